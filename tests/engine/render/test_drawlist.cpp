/*
 * Builds small scenes and checks what the renderer makes of them: which objects give draw items,
 * in what order and with what clip, and how much heap a warmed frame or digit text uses. Canvas
 * layers take their order through a component while sprite layers carry it in local z, and
 * DrawnNames turns a finished scene into the list of names that the ordering tests compare. A
 * Scene is declared before objects are created, since GameObject::Create is handed no scene. The
 * Sprites state is static and outlives a test, so the missing-sprite test puts its switch back and
 * the last test clears the cache first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AllocCounter.h"
#include "Fixtures.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteText.h"

using namespace engine;
using namespace rendertest;

namespace {

// The indices from drawOrder() point into the list, which itself need not be in draw order, so
// each name is read through list[i].
std::vector<std::string> DrawnNames(Scene& scene) {
    DrawList list;
    CollectDrawList(scene, list);
    std::vector<std::string> out;
    for (auto i : list.drawOrder()) out.push_back(SourceName(list[i]));
    return out;
}

// The order goes to the canvas component and the position is left alone. With a scale of 0.01, 100
// canvas units make one world unit, the same ratio as the camera's reference frame, where 540
// units cover 5.4.
GameObject* CanvasLayer(int order) {
    GameObject* o = GameObject::Create("LayerUI_" + std::to_string(order));
    o->AddComponent<TestCanvas>(order);
    o->transform().SetLocalScale({0.01f, 0.01f, 1});
    return o;
}

// The order is stored as local z, where LayerOrder reads it. It reaches a sprite when that sprite
// is attached with SetParentWithLayerOrder.
GameObject* SpriteLayer(int order) {
    GameObject* o = GameObject::Create("LayerUI_" + std::to_string(order));
    o->transform().SetLocalPosition({0, 0, static_cast<float>(order)});
    return o;
}

GameObject* Image(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, &parent->transform());
    o->AddComponent<TestImage>();
    return o;
}

// sortingOrder has to be set before attaching, because the layer's order is added to the value
// found at that moment: 5 under layer 40 becomes 45. Setting it afterwards would wipe out the
// layer's share. With a null layer the object stays at the root and keeps its own order.
GameObject* SpriteObj(const std::string& name, int sortingOrder, Transform* layer, float z = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetLocalPosition({0, 0, z});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(SolidSprite("test/white16", 16, 16));
    r->sortingOrder = sortingOrder;
    if (layer) SetParentWithLayerOrder(*o, layer);
    return o;
}

}  // namespace

TEST(DrawOrder, CanvasesAndSpriteLayersInterleaveByOrder) {
    Scene scene;
    // Built in the same order as the game builds its layers, which is not draw order.
    GameObject* l1 = CanvasLayer(1);
    GameObject* l80 = CanvasLayer(80);
    GameObject* s40 = SpriteLayer(40);
    GameObject* s110 = SpriteLayer(110);
    GameObject* l130 = CanvasLayer(130);
    Image("A", l1);
    GameObject* b = Image("B", l80);
    Image("C", l80);
    Image("B1", b);  // child of B: after B, before C
    // S2 is attached first but ends at 5 + 40 = 45, after S1 at 0 + 40 = 40, so the order wins
    // over the tree position. Both fall between the canvases 1 and 80.
    SpriteObj("S2", 5, &s40->transform());
    SpriteObj("S1", 0, &s40->transform());
    SpriteObj("S3", 0, &s110->transform());
    Image("E", l130);
    EXPECT_EQ(DrawnNames(scene), (std::vector<std::string>{"A", "S1", "S2", "B", "B1", "C", "S3", "E"}));
}

// Attaching adds the layer's 40 once to every sprite and text below the object: 3 gives 43, -1
// gives 39, and the text's untouched 0 gives 40. The components must exist before the call, as it
// changes their stored orders there and then.
TEST(DrawOrder, LayerZIsAddedToTheSortingOrderOfTheWholeSubtree) {
    Scene scene;
    GameObject* layer = SpriteLayer(40);
    GameObject* effect = GameObject::Create("effect");
    auto* top = effect->AddComponent<SpriteRenderer>();
    top->sortingOrder = 3;
    GameObject* child = GameObject::Create("child", &effect->transform());
    auto* inner = child->AddComponent<SpriteRenderer>();
    inner->sortingOrder = -1;
    child->SetActive(false);  // parked children count too
    auto* text = child->AddComponent<SpriteText>();
    SetParentWithLayerOrder(*effect, &layer->transform());
    EXPECT_EQ(effect->transform().parent(), &layer->transform());
    EXPECT_EQ(top->sortingOrder, 43);
    EXPECT_EQ(inner->sortingOrder, 39);
    EXPECT_EQ(text->sortingOrder, 40);
    // The value -7.9 tells truncation from flooring or rounding, which would both give -8.
    GameObject* odd = SpriteLayer(0);
    odd->transform().SetLocalPosition({0, 0, -7.9f});
    EXPECT_EQ(LayerOrder(odd->transform()), -7);  // truncated toward zero
}

struct OrderCase {
    const char* name;
    int sortingOrder;
    float z;
};

// Three keys decide in turn. o0 comes first for its lower order although its z of 9 is the
// farthest; within order 1, z 1 goes before z 0; o1_a and o1_b tie on both, so the order they were
// created in must survive the sort.
TEST(DrawOrder, SortingOrderThenFartherFirstThenTreeOrder) {
    // Submitted in this (tree) order; expected draw order below.
    const OrderCase cases[] = {
        {"o2_near", 2, -1}, {"o1_a", 1, 0}, {"o2_far", 2, 5}, {"o1_b", 1, 0}, {"o0", 0, 9}, {"o1_far", 1, 1},
    };
    Scene scene;
    for (const auto& c : cases) SpriteObj(c.name, c.sortingOrder, nullptr, c.z);
    EXPECT_EQ(DrawnNames(scene), (std::vector<std::string>{"o0", "o1_far", "o1_a", "o1_b", "o2_far", "o2_near"}));
}

TEST(DrawOrder, UiItemsIgnoreZAndKeepTreeOrder) {
    Scene scene;
    GameObject* canvas = CanvasLayer(90);
    GameObject* a = Image("a", canvas);
    Image("b", canvas);
    // By the sprite rule a z of -50 would count as nearest and put "a" after "b". For canvas items
    // it must change nothing.
    a->transform().SetLocalPosition({0, 0, -50});
    EXPECT_EQ(DrawnNames(scene), (std::vector<std::string>{"a", "b"}));
}

// Covers three ways for an item to drop out or be cut: an inactive parent hides its children, a
// disabled component hides just itself, and nested masks narrow each other. The mask objects give
// no items of their own.
TEST(DrawOrder, InactiveOrDisabledDrawNothingAndMasksClipTheirSubtree) {
    Scene scene;
    GameObject* canvas = CanvasLayer(80);
    GameObject* off = Image("off", canvas);
    off->SetActive(false);
    Image("under_off", off);
    GameObject* disabled = Image("disabled", canvas);
    disabled->GetComponent<TestImage>()->SetEnabled(false);
    GameObject* masked = GameObject::Create("mask", &canvas->transform());
    // Rects are x, y, width, height. This one spans -1 to 1 on both axes and the inner one x 0 to
    // 5, y -5 to 0, so they share x 0 to 1, y -1 to 0, which is the {0, -1, 1, 1} expected below.
    masked->AddComponent<TestMask>()->world = {-1, -1, 2, 2};
    GameObject* inner = GameObject::Create("inner", &masked->transform());
    inner->AddComponent<TestMask>()->world = {0, -5, 5, 5};
    Image("clipped", inner);
    Image("free", canvas);

    // The list is built here instead of through DrawnNames because the clip fields of the items
    // are needed too.
    DrawList list;
    CollectDrawList(scene, list);
    std::vector<std::string> names;
    for (auto i : list.drawOrder()) names.push_back(SourceName(list[i]));
    // Has to stop the test on a mismatch, since the lines below index the first two entries of the
    // draw order.
    ASSERT_EQ(names, (std::vector<std::string>{"clipped", "free"}));
    const DrawItem& clipped = list[list.drawOrder()[0]];
    EXPECT_TRUE(clipped.clipped);
    EXPECT_EQ(clipped.clip, (Rect{0, -1, 1, 1}));
    EXPECT_FALSE(list[list.drawOrder()[1]].clipped);
}

TEST(DrawOrder, SpriteWithoutSpriteOrMissingSpriteDrawsNothingAndLogsOnce) {
    Scene scene;
    LogCapture log;
    GameObject* o = GameObject::Create("missing");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite("GameAtlas/NoSuchAtlas/nothing_here");
    // The same path is set twice on purpose: the second failed lookup must not add a second log
    // line.
    r->SetSprite("GameAtlas/NoSuchAtlas/nothing_here");
    GameObject::Create("empty")->AddComponent<SpriteRenderer>();
    EXPECT_TRUE(DrawnNames(scene).empty());
    EXPECT_EQ(log.Count("sprite not found: GameAtlas/NoSuchAtlas/nothing_here"), 1);

    // The debugging placeholder makes the gap visible, still logging once per path.
    Sprites::SetMissingPlaceholder(true);
    // The path is set once more so that the lookup runs with the placeholder switched on.
    r->SetSprite("GameAtlas/NoSuchAtlas/nothing_here");
    ASSERT_NE(r->sprite(), nullptr);
    EXPECT_EQ(DrawnNames(scene), (std::vector<std::string>{"missing"}));
    EXPECT_EQ(log.Count("sprite not found: GameAtlas/NoSuchAtlas/nothing_here"), 1);
    // The switch is static and would carry over into later tests. The Get after it shows that the
    // placeholder was not kept as the result for this path.
    Sprites::SetMissingPlaceholder(false);
    EXPECT_EQ(Sprites::Get("GameAtlas/NoSuchAtlas/nothing_here"), nullptr);
}

TEST(Camera, WorldReferenceAndScreenConversionsWithLetterbox) {
    struct Case {
        int w, h;
        Rect viewport;
    };
    // The viewport keeps 9:16 and is centred. At 1080x960 the height limits it: 960 * 9 / 16 = 540
    // wide, leaving (1080 - 540) / 2 = 270 on each side. At 540x1200 the width limits it: 960
    // high, leaving 120 above and below.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},
        {540, 960, {0, 0, 540, 960}},
        {1080, 960, {270, 0, 540, 960}},  // bars left and right
        {540, 1200, {0, 120, 540, 960}},  // bars above and below
    };
    for (const Case& c : cases) {
        Camera cam(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(cam.Viewport(), c.viewport);
        Vec2 centre = cam.WorldToScreen({0, 0});
        EXPECT_FLOAT_EQ(centre.x, c.viewport.x + c.viewport.w / 2);
        EXPECT_FLOAT_EQ(centre.y, c.viewport.y + c.viewport.h / 2);
        // World y points up and screen y down, so the visible world's upper left corner (-5.4,
        // 9.6) lands on the viewport's smallest x and y.
        Vec2 topLeft = cam.WorldToScreen({-5.4f, 9.6f});
        EXPECT_NEAR(topLeft.x, c.viewport.x, 1e-3);
        EXPECT_NEAR(topLeft.y, c.viewport.y, 1e-3);
        Vec2 back = cam.ScreenToWorld(cam.WorldToScreen({1.25f, -3.5f}));
        EXPECT_NEAR(back.x, 1.25f, 1e-4);
        EXPECT_NEAR(back.y, -3.5f, 1e-4);
        // Takes effect in the case with side bars, where x = 269 lies one pixel inside the left
        // bar. Where the viewport starts at 0 the second condition is already false.
        EXPECT_FALSE(cam.IsInViewport({c.viewport.x - 1, c.viewport.y + 10}) && c.viewport.x > 0);
    }
    // This window is half the 1080x1920 reference frame, hence 0.5 pixels per reference unit and
    // 540 / 10.8 = 50 per world unit. Reference coordinates start at the bottom left, so world (0,
    // 0) is (540, 960).
    Camera cam(540, 960);
    EXPECT_EQ(cam.WorldToReference({0, 0}), (Vec2{540, 960}));
    EXPECT_NEAR(cam.ReferenceToWorld({0, 0}).x, -5.4f, 1e-5);
    EXPECT_NEAR(cam.ReferenceToWorld({0, 0}).y, -9.6f, 1e-5);
    Vec2 ref = cam.ScreenToReference({0, 0});  // top-left pixel is the reference frame's top-left
    EXPECT_NEAR(ref.x, 0, 1e-3);
    EXPECT_NEAR(ref.y, 1920, 1e-3);
    EXPECT_FLOAT_EQ(cam.PixelsPerWorldUnit(), 50);
    EXPECT_FLOAT_EQ(cam.PixelsPerReferenceUnit(), 0.5f);
}

TEST(RenderComponents, TemplatesReadRendererFields) {
    // The JSON names component types and the sprite as plain strings, so both are registered
    // before the node is instantiated.
    RegisterRenderComponents();
    SolidSprite("test/tpl_sprite", 20, 10);
    Scene scene;
    auto node = nlohmann::json::parse(R"({
        "name": "thing", "position": [1, 2, 3],
        "components": [
            {"type": "SpriteRenderer", "sprite": "test/tpl_sprite", "color": "#FF000080", "sortingOrder": 7,
             "flipX": true, "material": "Grey", "drawMode": "Sliced", "size": [2, 3]},
            {"type": "LineRenderer", "positions": [[0, 0], [1, 0]], "width": 0.5, "useWorldSpace": false},
            {"type": "SpriteText", "text": "12", "alignment": "Left", "characterSpacing": -0.1}
        ]})");
    GameObject* o = Templates::InstantiateNode(node, nullptr, "test");
    ASSERT_NE(o, nullptr);
    auto* sr = o->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->sprite(), Sprites::Find("test/tpl_sprite"));
    EXPECT_EQ(sr->sortingOrder, 7);
    EXPECT_TRUE(sr->flipX);
    EXPECT_EQ(sr->material, Material::Grey);
    EXPECT_EQ(sr->drawMode, SpriteDrawMode::Sliced);
    EXPECT_EQ(sr->size, (Vec2{2, 3}));
    // The last colour byte is alpha: hex 80 is 128, so 128 / 255.
    EXPECT_NEAR(sr->color.a, 128 / 255.0f, 1e-6);
    auto* lr = o->GetComponent<LineRenderer>();
    ASSERT_NE(lr, nullptr);
    EXPECT_EQ(lr->positionCount(), 2);
    EXPECT_FLOAT_EQ(lr->startWidth, 0.5f);
    EXPECT_FALSE(lr->useWorldSpace);
    auto* st = o->GetComponent<SpriteText>();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->text(), "12");
    EXPECT_EQ(st->alignment, HAlign::Left);
}

TEST(DrawList, BuildingAnUnchangedSceneAllocatesNothingOnceWarm) {
    Scene scene;
    const Sprite* s = SolidSprite("test/alloc", 8, 8);
    GameObject* layer = SpriteLayer(40);
    for (int i = 0; i < 300; ++i) {
        GameObject* o = GameObject::Create("b" + std::to_string(i));
        // Lays out 20 columns and 15 rows half a unit apart, x from -5 to 4.5 and y from -9 to -2,
        // which keeps every sprite inside the camera's world area. The row relies on integer
        // division.
        o->transform().SetLocalPosition({(i % 20) * 0.5f - 5, (i / 20) * 0.5f - 9, 0});
        o->AddComponent<SpriteRenderer>()->SetSprite(s);
        SetParentWithLayerOrder(*o, &layer->transform());
    }
    GameObject* canvas = CanvasLayer(80);
    for (int i = 0; i < 20; ++i) {
        GameObject* t = GameObject::Create("t" + std::to_string(i), &canvas->transform());
        t->AddComponent<TestText>()->block.Set("Score " + std::to_string(i * 37), TextStyle{.fontSize = 30}, 400);
    }
    RenderSystem rs;
    NullBackend backend;
    // The first frames may grow buffers; the counter starts after them, so it sees just the
    // repeated frames.
    for (int i = 0; i < 3; ++i) rs.Render(scene, backend);
    testalloc::Counter counter;
    for (int i = 0; i < 5; ++i) rs.Render(scene, backend);
    EXPECT_EQ(counter.Allocations(), 0u);
    // 300 sprites and 20 texts, one item each. This proves that the zero above was not reached by
    // drawing nothing.
    EXPECT_EQ(rs.drawList().size(), 320u);
}

TEST(SpriteTextGlyphs, ANewTextFindsTheGlyphsAnEarlierOneLookedUp) {
    // Every virus carries a text of its own; a virus made in the middle of a battle must not build glyph
    // paths again (each is a heap string) for characters another text resolved already.
    Scene scene;
    const Texture* tex = Textures::White();
    // A glyph's path is the atlas, a slash, the prefix and the character, as in "Glyphs/g_7". The
    // ten share one texture and so one width, which is why four digits later measure 4/10 of the
    // full text.
    for (char c : std::string("0123456789")) Sprites::Register(std::string("Glyphs/g_") + c, tex);
    GameObject* first = GameObject::Create("first");
    auto* a = first->AddComponent<SpriteText>();
    a->atlas = "Glyphs";
    a->prefix = "g_";
    a->SetText("0123456789");
    EXPECT_GT(a->width(), 0);
    GameObject* second = GameObject::Create("second");
    auto* b = second->AddComponent<SpriteText>();
    // Atlas and prefix are assigned before the counter starts, so it covers the glyph lookup and
    // layout alone.
    b->atlas = "Glyphs";
    b->prefix = "g_";
    testalloc::Counter counter;
    b->SetText("9876");
    EXPECT_EQ(counter.Allocations(), 0u);
    EXPECT_FLOAT_EQ(b->width(), a->width() * 4 / 10);
    // A cleared sprite cache is noticed: the glyphs are looked up again, not read from freed sprites.
    Sprites::ClearCache();
    // Clearing also dropped the registered glyphs, so a correct new lookup finds none and the
    // width is 0. A width above 0 would come from stale entries.
    b->SetText("12");
    EXPECT_EQ(b->width(), 0);
}

// A hit count shows new digits all through a battle; its glyph set is loaded with its template.
TEST(SpriteTexts, NewDigitsOfAWarmedGlyphSetAllocateNothing) {
    Scene scene;
    // Starts from an empty cache so that WarmGlyphs has to supply the glyphs itself, not find
    // those of an earlier test.
    Sprites::ClearCache();
    auto* text = GameObject::Create("bingdu_text")->AddComponent<SpriteText>();
    EXPECT_GE(SpriteText::WarmGlyphs(text->atlas, text->prefix), 11) << "the digits and the point are built";
    // The first text is set before counting starts, and its width serves as the measure for the
    // check further down.
    text->SetText("1");
    const float one = text->width();
    ASSERT_GT(one, 0);
    const char* const shown[] = {"2", "34", "567", "8.9", "1.25", "99999", "0"};
    testalloc::Counter counter;
    for (const char* t : shown) text->SetText(t);
    text->SetText("0");  // the same again
    EXPECT_EQ(counter.Allocations(), 0u);
    text->SetText("8.9");
    EXPECT_GT(text->width(), 2 * one);  // every glyph found
    // A text made later with the same default atlas and prefix must come out equally wide without
    // any warming of its own.
    auto* other = GameObject::Create("other")->AddComponent<SpriteText>();
    other->SetText("8.9");
    EXPECT_FLOAT_EQ(other->width(), text->width());
}
