/*
 * Checks how rects are placed: from anchors, pivot, size and offsets, by layout groups, and from
 * the JSON of a screen node. The table test covers the basic formula with one case per kind of
 * anchoring, and the tests after it change a parent, a transform or a size and look at what
 * follows. Local results are in UI units and world results in hundredths of them, on a root canvas
 * of 1080 by 1920 whose centre is the origin.
 */
#include <optional>

#include "UiTestUtil.h"
#include "engine/core/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiScreen.h"

using namespace engine;
using uitest::UiTest;

namespace {

// One row of the table: the values to set, then the expected results. `rect` is measured from the
// pivot, so its x and y are negative when the pivot isn't at the bottom left.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot;
    Vec2 anchored, sizeDelta;
    std::optional<std::pair<Vec2, Vec2>> offsets;  // applied after the rest
    Rect rect;                                     // expected, local UI units
    Vec2 worldMin, worldMax;                       // expected world corners 0 and 2
};

// Compares both axes with a tolerance of 0.001; `what` tells in a failure message which corner or
// value was wrong.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

class LayoutTable : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

TEST_P(LayoutTable, RectAndWorldCorners) {
    const LayoutCase& c = GetParam();
    GameObject* canvas = MakeCanvas("Canvas", 1);
    GameObject* go = GameObject::Create("W", &canvas->transform());
    RectTransform& rt = EnsureRectTransform(*go);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchored);
    // Offsets set the edges relative to the anchors and so change both size and position; set
    // earlier, they would be overwritten by the two calls above.
    if (c.offsets) {
        rt.SetOffsetMin(c.offsets->first);
        rt.SetOffsetMax(c.offsets->second);
    }
    Rect r = rt.rect();
    EXPECT_NEAR(r.x, c.rect.x, 1e-3f);
    EXPECT_NEAR(r.y, c.rect.y, 1e-3f);
    EXPECT_NEAR(r.w, c.rect.w, 1e-3f);
    EXPECT_NEAR(r.h, c.rect.h, 1e-3f);
    Vec3 corners[4];
    rt.GetWorldCorners(corners);
    // Corners run clockwise from the bottom left. The table names only two of them, and the other
    // two are put together from their coordinates.
    ExpectNear(corners[0].xy(), c.worldMin, "bottom left");
    ExpectNear(corners[1].xy(), {c.worldMin.x, c.worldMax.y}, "top left");
    ExpectNear(corners[2].xy(), c.worldMax, "top right");
    ExpectNear(corners[3].xy(), {c.worldMax.x, c.worldMin.y}, "bottom right");
    // Reading the offsets back must give the values that were set, although they are expressed
    // through size and position.
    if (c.offsets) {
        ExpectNear(rt.offsetMin(), c.offsets->first, "offsetMin");
        ExpectNear(rt.offsetMax(), c.offsets->second, "offsetMax");
    }
}

// Take offCentrePivot: its anchor is the middle of the bottom edge, (0, -960), and the position
// (100, 300) puts the pivot at (100, -660). A quarter of the width 400 lies to the left, so the
// left edge is at 0, and three quarters of the height 200 lie below, so the bottom is at -810, or
// -8.1 in the world. The last argument names the tests after their case; GoogleTest needs these
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTable,
    ::testing::Values(
        LayoutCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {},
                   {-100, -50, 200, 100}, {-1, -0.5f}, {1, 0.5f}},
        LayoutCase{"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {},
                   {0, 0, 100, 50}, {-5.3f, -9.4f}, {-4.3f, -8.9f}},
        LayoutCase{"topRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {},
                   {-100, -100, 100, 100}, {4.3f, 8.5f}, {5.3f, 9.5f}},
        LayoutCase{"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {},
                   {-540, -960, 1080, 1920}, {-5.4f, -9.6f}, {5.4f, 9.6f}},
        LayoutCase{"stretchOffsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
                   std::make_pair(Vec2{10, 20}, Vec2{-30, -40}), {-520, -930, 1040, 1860}, {-5.3f, -9.4f},
                   {5.1f, 9.2f}},
        LayoutCase{"topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-100, 200}, {},
                   {-490, -200, 980, 200}, {-4.9f, 7.1f}, {4.9f, 9.1f}},
        LayoutCase{"offCentrePivot", {0.5f, 0}, {0.5f, 0}, {0.25f, 0.75f}, {100, 300}, {400, 200}, {},
                   {-100, -150, 400, 200}, {0, -8.1f}, {4, -6.1f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixes the numbers that the other tests build on: the canvas size, its centre at the origin and
// 100 UI units to one world unit. The fixture's At depends on the same size.
TEST_F(UiTest, RootCanvasIsTheBattleSpace) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& rt = *canvas->GetComponent<RectTransform>();
    EXPECT_EQ(rt.rect(), (Rect{-540, -960, 1080, 1920}));
    Vec3 c[4];
    rt.GetWorldCorners(c);
    ExpectNear(c[0].xy(), {-5.4f, -9.6f}, "bl");
    ExpectNear(c[2].xy(), {5.4f, 9.6f}, "tr");
}

TEST_F(UiTest, ChildrenFollowTheParentsRect) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
    GameObject* corner = GameObject::Create("Corner", &panel.transform());
    RectTransform& c = EnsureRectTransform(*corner);
    c.SetAnchors({1, 1}, {1, 1});
    c.SetPivot({1, 1});
    c.SetSizeDelta({50, 50});
    c.SetAnchoredPosition({0, 0});
    GameObject* fill = GameObject::Create("Fill", &panel.transform());
    RectTransform& f = EnsureRectTransform(*fill);
    f.Stretch();

    // The panel's new top right corner is at (300, 100), and the child anchored there moves with
    // it. Its anchored position stays 0 because that is measured from the anchor.
    panel.SetSizeDelta({600, 200});
    EXPECT_NEAR(corner->transform().localPosition().x, 300, 1e-3f);
    EXPECT_NEAR(corner->transform().localPosition().y, 100, 1e-3f);
    EXPECT_EQ(f.rect(), (Rect{-300, -100, 600, 200}));
    EXPECT_EQ(c.anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    GameObject* go = GameObject::Create("W", &canvas->transform());
    RectTransform& rt = EnsureRectTransform(*go);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition({10, 10});
    go->transform().SetLocalPosition({-500, -900, 0});  // a tween of the local position
    // The anchor is the canvas corner at (-540, -960), so the local position (-500, -900) lies 40
    // and 60 away from it.
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{40, 60}));
}

TEST_F(UiTest, ReparentingWithoutWorldPositionKeepsAnchoredPosition) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& a = MakeRect(canvas, "A", {-200, 0}, {100, 100});
    RectTransform& b = MakeRect(canvas, "B", {200, 0}, {300, 300});
    GameObject* item = GameObject::Create("Item", &a.transform());
    RectTransform& rt = EnsureRectTransform(*item);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition({5, 5});
    // With false the anchored position is kept and the world position changes. The new parent's
    // corner is at -150, so x becomes -150 + 5 = -145.
    item->transform().SetParent(&b.transform(), false);
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{5, 5}));
    EXPECT_NEAR(item->transform().localPosition().x, -145, 1e-3f);

    Vec3 before = item->transform().position();
    // With true it is the other way round: the item stays where it is in the world and the
    // anchored position is worked out again. The parents are 400 apart, and their left edges
    // differ by another 100 because of their sizes, which gives 5 + 400 - 100 = 305.
    item->transform().SetParent(&a.transform(), true);
    Vec3 after = item->transform().position();
    EXPECT_NEAR(before.x, after.x, 1e-4f);
    EXPECT_NEAR(rt.anchoredPosition().x, 5 + 400 - 100, 1e-2f);
}

TEST_F(UiTest, ScaleAndRotationComeFromTheTransform) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& rt = MakeRect(canvas, "W", {100, 0}, {100, 50});
    rt.transform().SetLocalScale({2, 2, 1});
    Vec3 c[4];
    rt.GetWorldCorners(c);
    // Scaling works around the pivot at x 100: the width of 100 becomes 200 and spans 0 to 200.
    ExpectNear(c[0].xy(), {0, -0.5f}, "scaled bl");
    ExpectNear(c[2].xy(), {2, 0.5f}, "scaled tr");
    rt.transform().SetLocalScale({1, 1, 1});
    rt.transform().SetLocalRotation(90);
    rt.GetWorldCorners(c);
    // The corner was at (-50, -25) from the pivot, and a quarter turn anticlockwise takes it to
    // (25, -50), which is (1.25, -0.5) in the world.
    ExpectNear(c[0].xy(), {1.25f, -0.5f}, "rotated bl");
    // This point is 40 above the pivot, outside the unrotated rect, whose half height is 25. It is
    // inside only because the long side now stands upright.
    EXPECT_TRUE(rt.ContainsWorldPoint({1.2f, 0.4f}));
    EXPECT_TRUE(rt.ContainsScreenPoint({540 + 120, 960 + 40}));
    // 30 units up on the screen are 30 units along the local x axis after the turn.
    EXPECT_NEAR(rt.ScreenToLocal({540 + 100, 960 + 30}).x, 30, 1e-3f);
    EXPECT_FALSE(rt.ContainsWorldPoint({1.4f, 0}));
}

TEST_F(UiTest, NativeSizeAndSizeWithAnchors) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& rt = MakeRect(canvas, "W", {0, 0}, {10, 10});
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetSizeWithCurrentAnchors(0, 500);
    // Axis 0 is the width. The anchors span the parent's 1080 units, so a width of 500 is stored
    // as a size delta of 500 - 1080 = -580.
    EXPECT_FLOAT_EQ(rt.rect().w, 500);
    EXPECT_FLOAT_EQ(rt.sizeDelta().x, 500 - 1080);
}

TEST_F(UiTest, LayoutGroupsPlaceActiveChildren) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& list = MakeRect(canvas, "Content", {0, 0}, {400, 10});
    auto* column = list.gameObject().AddComponent<VerticalLayoutGroup>();
    column->padding = {10, 20, 5, 5};
    column->spacing = {0, 8};
    column->fitContent = true;
    RectTransform& a = MakeRect(&list.gameObject(), "a", {}, {50, 100});
    RectTransform& hidden = MakeRect(&list.gameObject(), "hidden", {}, {50, 100});
    RectTransform& b = MakeRect(&list.gameObject(), "b", {}, {50, 60});
    hidden.gameObject().SetActive(false);
    column->Arrange();
    // The hidden child takes up neither its height nor a second spacing, and fitContent sets the
    // list to the sum.
    EXPECT_EQ(list.rect().h, 5 + 100 + 8 + 60 + 5);
    // Children are stretched to the width between the paddings: 400 - 10 - 20 = 370.
    EXPECT_EQ(a.rect().w, 370);
    // Top edges: the column's top minus padding, then below a and the spacing.
    Vec3 ca[4], cb[4];
    a.GetWorldCorners(ca);
    b.GetWorldCorners(cb);
    // The list is centred on the origin, so its top edge is half its height above 0, and world
    // values times 100 can be compared with it directly.
    float top = list.rect().h / 2;
    EXPECT_NEAR(ca[1].y * 100, top - 5, 1e-2f);
    EXPECT_NEAR(cb[1].y * 100, top - 5 - 100 - 8, 1e-2f);
    EXPECT_NEAR(ca[1].x * 100, -200 + 10, 1e-2f);

    RectTransform& grid = MakeRect(canvas, "Grid", {0, 0}, {330, 10});
    auto* g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->fitContent = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&MakeRect(&grid.gameObject(), "c" + std::to_string(i), {}, {1, 1}));
    g->Arrange();
    // Three cells and two gaps need 320 of the 330 units; a fourth column would need 430. Cell 4
    // is therefore in the second row and second column, at 100 + 10 to the right and 50 + 10 down,
    // where down is negative.
    EXPECT_EQ(cells[4]->anchoredPosition(), (Vec2{110, -60}));  // three columns fit 330
    EXPECT_EQ(cells[2]->anchoredPosition(), (Vec2{220, 0}));
    EXPECT_EQ(cells[0]->sizeDelta(), (Vec2{100, 50}));
    // Two rows of 50 and one gap of 10.
    EXPECT_EQ(grid.rect().h, 110);
}

// A node placed by its rect alone sits on its anchor reference, also under a parent whose pivot is not
// its centre (the top bar of most screens).
TEST_F(UiTest, ScreenNodeWithoutAnchoredPositionSitsOnItsAnchorReference) {
    RegisterUiComponents();
    GameObject* canvas = MakeCanvas("MainCanvas", 1);
    auto node = nlohmann::json::parse(R"({"name": "root",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [{"name": "TranTop",
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 240]},
            "children": [{"name": "TxtTitle",
                "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, 0]}}]}]})");
    GameObject* root = Templates::InstantiateNode(node, &canvas->transform(), "layout-test");
    ASSERT_NE(root, nullptr);
    UiScreen::ResetAndStretch(*root);
    Transform* title = root->transform().Find("TranTop/TxtTitle");
    ASSERT_NE(title, nullptr);
    // The bar's pivot is on its top edge and its height is 240, so its centre, where the title
    // sits, is 120 below the pivot. In the world that is 9.6 - 1.2 = 8.4, while the anchored
    // position stays 0.
    EXPECT_FLOAT_EQ(title->localPosition().y, -120);
    EXPECT_NEAR(title->position().y, 9.6f - 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(title->gameObject().GetComponent<RectTransform>()->anchoredPosition().y, 0);
}

TEST_F(UiTest, MovedChildKeepsItsAnchorWhenTheParentResizes) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {400, 100});
    GameObject* go = GameObject::Create("Top", &panel.transform());
    RectTransform& rt = EnsureRectTransform(*go);
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetAnchoredPosition({0, 0});
    go->transform().SetLocalPosition({0, 60, 0});  // a tween moved it 10 above the top edge
    // The top edge moves from 50 to 150. The child was 10 above it and must stay 10 above it, so
    // its local y becomes 160; a position fixed by the earlier move would have stayed at 60.
    panel.SetSizeDelta({400, 300});
    EXPECT_NEAR(go->transform().localPosition().y, 160, 1e-3f);
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, 10}));
}

// A wrong value in a rect must not stop a screen from being built: the node still appears, and the
// log names the source and the node.
TEST_F(UiTest, ScreenNodeWithAMistypedRectIsReportedAndBuilt) {
    RegisterUiComponents();
    GameObject* canvas = MakeCanvas("MainCanvas", 1);
    // Each entry breaks a different expectation: text instead of a pair, a pair with one number,
    // text inside a pair, an object as the scale and a number as a flag.
    const char* rects[] = {R"({"pivot": "top"})", R"({"anchorMin": [0]})", R"({"sizeDelta": [1, "a"]})",
                           R"({"scale": {"x": 1}})", R"({"stretch": 1})"};
    for (const char* rect : rects) {
        // A new capture for each rect, so that a message from an earlier one can't satisfy the
        // check.
        LogCapture log;
        auto node = nlohmann::json::parse(std::string(R"({"name": "root", "children": [{"name": "Bad", "rect": )") +
                                          rect + "}]}");
        GameObject* root = nullptr;
        EXPECT_NO_THROW(root = Templates::InstantiateNode(node, &canvas->transform(), "layout-test")) << rect;
        ASSERT_NE(root, nullptr) << rect;
        EXPECT_NE(root->transform().Find("Bad"), nullptr) << rect;
        EXPECT_TRUE(log.Contains("template error: layout-test: node Bad: ")) << rect;
    }
}

// A stretched node with offsets is inset from its parent's edges (a text box inside its card).
TEST_F(UiTest, OffsetsInsetAStretchedScreenNode) {
    RegisterUiComponents();
    GameObject* canvas = MakeCanvas("MainCanvas", 1);
    RectTransform& card = MakeRect(canvas, "Card", {0, 0}, {600, 200});
    auto node = nlohmann::json::parse(
        R"({"name": "Text", "rect": {"stretch": true, "offsetMin": [48, 16], "offsetMax": [-48, -16]}})");
    GameObject* text = Templates::InstantiateNode(node, &card.transform(), "layout-test");
    ASSERT_NE(text, nullptr);
    auto* rt = text->GetComponent<RectTransform>();
    // The insets of 48 on both sides leave 600 - 96 = 504, and those of 16 leave 200 - 32 = 168.
    // Being equal on opposite sides, they keep the text centred, so its anchored position is 0.
    EXPECT_FLOAT_EQ(rt->rect().w, 504);
    EXPECT_FLOAT_EQ(rt->rect().h, 168);
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{0, 0}));
}
