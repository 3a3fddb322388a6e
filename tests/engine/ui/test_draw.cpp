/*
 * Checks what the UI hands to the renderer. Each test builds widgets, lets CollectDrawList fill a
 * list from the scene and then looks up the entries by the component they came from. World values
 * in the expectations are UI units divided by 100.
 */
#include "UiTestUtil.h"
#include "engine/render/DrawList.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Returns the first item that came from `c`, or null if it draws nothing. The pointer leads into
// the list, so look the item up again after the list has been collected anew.
const DrawItem* ItemOf(const DrawList& list, const Component* c) {
    for (const DrawItem& it : list.items()) {
        if (it.source == c) return &it;
    }
    return nullptr;
}

// drawOrder() holds indices into the list, from the back to the front, so they are resolved here
// to the components.
std::vector<const Component*> DrawOrder(const DrawList& list) {
    std::vector<const Component*> out;
    for (std::uint32_t i : list.drawOrder()) out.push_back(list[i].source);
    return out;
}

}  // namespace

// The layer with order 90 is created before the one with order 1, so creation order alone would
// give the wrong result. Within a layer a parent comes before its child, and siblings follow their
// order in the tree.
TEST_F(UiTest, DrawOrderFollowsCanvasOrderThenTree) {
    GameObject* main = MakeCanvas("MainCanvas", 0);
    GameObject* high = MakeLayer(main, "LayerUI_90", 90);
    GameObject* low = MakeLayer(main, "LayerUI_1", 1);
    Image* h1 = MakeImage(high, "H1");
    Image* h2 = MakeImage(high, "H2");
    Image* l1 = MakeImage(low, "L1");
    Image* child = MakeImage(&l1->gameObject(), "L1Child");
    DrawList list;
    CollectDrawList(scene, list);
    EXPECT_EQ(DrawOrder(list), (std::vector<const Component*>{l1, child, h1, h2}));
    EXPECT_EQ(ItemOf(list, h1)->order, 90);
    EXPECT_EQ(ItemOf(list, l1)->order, 1);

    h1->transform().SetAsLastSibling();
    // The same list is used again and must hold just the new four items, not the old ones as well.
    CollectDrawList(scene, list);
    EXPECT_EQ(DrawOrder(list), (std::vector<const Component*>{l1, child, h2, h1}));
}

TEST_F(UiTest, DrawItemsCarryGeometryAlphaClipAndMaterial) {
    GameObject* canvas = MakeCanvas("Canvas", 80);
    RectTransform& panel = MakeRect(canvas, "Panel", {100, 0}, {400, 200});
    auto* group = panel.gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // The mask still clips its children when its own graphic is hidden; the graphic is then
    // missing from the list.
    panel.gameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    Image* maskGraphic = panel.gameObject().AddComponent<Image>();
    Image* img = MakeImage(&panel.gameObject(), "Icon", {0, 0}, {100, 100});
    img->SetColor({1, 1, 1, 0.8f});
    img->SetMaterial(Material::Grey);
    img->SetType(ImageType::Filled);
    img->SetFillMethod(FillMethod::Vertical);
    img->SetFillAmount(0.3f);
    Image* invisible = MakeImage(&panel.gameObject(), "Gone", {0, 0}, {10, 10});
    invisible->SetAlpha(0);
    RaycastArea* area = panel.gameObject().AddComponent<RaycastArea>();

    DrawList list;
    CollectDrawList(scene, list);
    // Three things give no item: the hidden mask graphic, an image with alpha 0 and an area that
    // exists only for hits.
    EXPECT_EQ(ItemOf(list, maskGraphic), nullptr);
    EXPECT_EQ(ItemOf(list, invisible), nullptr);
    EXPECT_EQ(ItemOf(list, area), nullptr);
    const DrawItem* it = ItemOf(list, img);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->kind, DrawKind::Filled);
    EXPECT_EQ(it->fillMethod, FillMethod::Vertical);
    EXPECT_FLOAT_EQ(it->fillAmount, 0.3f);
    EXPECT_EQ(it->material, Material::Grey);
    EXPECT_EQ(it->order, 80);
    // The image's own alpha of 0.8 times the group's 0.5.
    EXPECT_NEAR(it->color.a, 0.4f, 1e-5f);
    EXPECT_TRUE(it->clipped);
    // The panel is 400 wide around x 100, so it spans -100 to 300. In world units the clip starts
    // at -1 and is 4 wide.
    EXPECT_NEAR(it->clip.x, -1, 1e-5f);
    EXPECT_NEAR(it->clip.w, 4, 1e-5f);
    Vec2 corners[4];
    it->WorldCorners(corners);
    // The icon is centred in the panel and 100 wide, so it spans x 50 to 150 and y -50 to 50.
    // Corner 0 is the bottom left and corner 2 the top right.
    EXPECT_NEAR(corners[0].x, 0.5f, 1e-5f);
    EXPECT_NEAR(corners[2].y, 0.5f, 1e-5f);

    // A group listed after the graphic on the same object still fades it.
    Image* late = MakeImage(canvas, "Late");
    late->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.25f);
    CollectDrawList(scene, list);
    EXPECT_NEAR(ItemOf(list, late)->color.a, 0.25f, 1e-5f);
}

TEST_F(UiTest, ButtonTintMultipliesTheImageColour) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Button* b = MakeButton(canvas, "B", {0, 0}, {100, 100}, nullptr);
    Image* img = b->GetComponent<Image>();
    img->SetColor({0.5f, 1, 1, 1});
    // The disabled tint is multiplied into the image's own colour: red 0.5 becomes 0.5 * 0.78 =
    // 0.39, and alpha 1 becomes 0.5. No frame has to run before the list shows it.
    b->SetInteractable(false);
    DrawList list;
    CollectDrawList(scene, list);
    const DrawItem* it = ItemOf(list, img);
    ASSERT_NE(it, nullptr);
    EXPECT_NEAR(it->color.r, 0.5f * 0.78f, 1e-5f);
    EXPECT_NEAR(it->color.a, 0.5f, 1e-5f);
}

TEST_F(UiTest, UiLineDrawsInTheCanvasOrder) {
    GameObject* canvas = MakeCanvas("Canvas", 80);
    RectTransform& icon = MakeRect(canvas, "Icon", {100, 0}, {100, 100});
    auto* line = icon.gameObject().AddComponent<UiLineRenderer>();
    line->positions = {{0, 0}, {100, 0}, {100, 100}};
    line->SetWidth(10);
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    DrawList list;
    CollectDrawList(scene, list);
    const DrawItem* it = ItemOf(list, line);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->kind, DrawKind::Mesh);
    EXPECT_EQ(it->order, 80);
    // Three points make two segments, each with two triangles of three indices: 2 * 2 * 3 = 12.
    EXPECT_EQ(it->indexCount, 12u);
    auto verts = list.vertices();
    // The first pair straddles the start point in world units, half the width to each side.
    EXPECT_NEAR(verts[0].position.x, 1, 1e-4f);
    // A width of 10 units is 0.1 in the world, so the two vertices lie 0.05 above and below the
    // line.
    EXPECT_NEAR(verts[0].position.y, 0.05f, 1e-4f);
    EXPECT_NEAR(verts[1].position.y, -0.05f, 1e-4f);
    EXPECT_EQ(verts[0].color, (Color{1, 0, 0, 1}));
    // The line runs from x 100 to 200 here, so this point lies on it, yet a line takes no hits.
    EXPECT_FALSE(EventSystem::Raycast(At({150, 0})).isValid());
}
