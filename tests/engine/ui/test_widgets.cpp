/*
 * Checks what widgets hand to the renderer: the tests set up a canvas, then collect the scene into
 * a DrawList instead of drawing it. ItemOf finds the entry a component produced, so its kind,
 * rectangle, colour or uv can be compared with worked values. Sprite swapping is checked through
 * simulated presses, and text updates through an allocation counter. Sprites made here go into
 * shared registries under a "Test/" prefix, each with its own name.
 */
#include <memory>

#include "UiTestUtil.h"
#include "common/AllocCounter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"

using namespace engine;
using uitest::UiTest;

namespace {

// The texture registry takes over the texture and hands back a plain pointer, which the sprite
// then refers to. A null border registers a sprite without slicing; otherwise 10 is kept on each
// side.
const Sprite* MakeSprite(const char* name, int w, int h, bool sliced = false) {
    const Texture* tex = Textures::Add(std::string("Test/") + name, std::make_unique<Texture>(w, h, name));
    const float border[4] = {10, 10, 10, 10};
    return Sprites::Register(std::string("Test/") + name, tex, {0.5f, 0.5f}, sliced ? border : nullptr);
}

// Returns the first item the component produced, or null if it drew nothing. The pointer leads
// into the list, so read it before the list is collected again.
const DrawItem* ItemOf(const DrawList& list, const Component* c) {
    for (const DrawItem& it : list.items()) {
        if (it.source == c) return &it;
    }
    return nullptr;
}

}  // namespace

TEST_F(UiTest, ImageTypesNativeSizeAndAspect) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    const Sprite* wide = MakeSprite("wide", 200, 100);
    const Sprite* panel = MakeSprite("panel", 64, 64, true);
    Image* img = MakeImage(canvas, "Img", {0, 0}, {10, 10});
    img->SetSprite(wide);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform().sizeDelta(), (Vec2{200, 100}));

    img->rectTransform().SetSizeDelta({300, 300});
    img->SetPreserveAspect(true);
    // The 2:1 sprite is fitted into the 300 x 300 box: full width, height 300 / 2 = 150, centred,
    // hence y from -75.
    EXPECT_EQ(img->DrawRect(), (Rect{-150, -75, 300, 150}));

    Image* sliced = MakeImage(canvas, "Sliced", {0, 0}, {400, 100});
    sliced->SetSprite(panel);
    sliced->SetType(ImageType::Sliced);
    Image* plain = MakeImage(canvas, "Plain", {0, 0}, {50, 50});  // no sprite: a flat colour
    plain->SetColor({1, 0, 0, 1});
    DrawList list;
    CollectDrawList(scene, list);
    EXPECT_EQ(ItemOf(list, img)->kind, DrawKind::Quad);
    EXPECT_EQ(ItemOf(list, img)->rect, (Rect{-150, -75, 300, 150}));
    EXPECT_EQ(ItemOf(list, sliced)->kind, DrawKind::Sliced);
    EXPECT_EQ(ItemOf(list, sliced)->rect, (Rect{-200, -50, 400, 100}));
    EXPECT_EQ(ItemOf(list, plain)->color, (Color{1, 0, 0, 1}));
}

TEST_F(UiTest, SpriteSwapShowsTheStateSprites) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    const Sprite* normal = MakeSprite("btn", 100, 50);
    const Sprite* pressed = MakeSprite("btn_pressed", 100, 50);
    const Sprite* disabled = MakeSprite("btn_disabled", 100, 50);
    Button* b = MakeButton(canvas, "B", {0, 0}, {200, 100}, nullptr);
    Image* img = b->GetComponent<Image>();
    img->SetSprite(normal);
    b->spriteState.pressedSprite = pressed;
    b->spriteState.disabledSprite = disabled;
    b->SetTransition(Transition::SpriteSwap);
    // activeSprite is what is shown now, sprite the assigned one; a swap changes only the first,
    // which is how release can bring back the normal picture.
    EXPECT_EQ(img->activeSprite(), normal);
    Down(At({0, 0}));
    EXPECT_EQ(img->activeSprite(), pressed);
    Up(At({0, 0}));
    EXPECT_EQ(img->activeSprite(), normal);
    b->SetInteractable(false);
    EXPECT_EQ(img->activeSprite(), disabled);
    EXPECT_EQ(img->sprite(), normal);
}

TEST_F(UiTest, TextDrawsAndBestFitShrinks) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Text* t = MakeRect(canvas, "Txt", {0, 0}, {200, 60}).gameObject().AddComponent<Text>();
    t->SetText("A rather long label");
    t->SetWrap(false);
    t->SetBestFit(true, 10, 60);
    t->SetAlpha(0.5f);
    DrawList list;
    CollectDrawList(scene, list);
    const DrawItem* it = ItemOf(list, t);
    // Without a font the text yields no draw item, so there is nothing to measure.
    if (!it) GTEST_SKIP() << "no font available";
    EXPECT_EQ(it->kind, DrawKind::Text);
    EXPECT_NEAR(it->color.a, 0.5f, 1e-5f);
    EXPECT_LT(t->shownFontSize(), 60);
    EXPECT_GE(t->shownFontSize(), 10);
    // The half unit above the box width of 200 allows for rounding in the measured width.
    EXPECT_LE(t->preferredWidth(), 200.5f);
    // A short text is limited by the height only.
    float longSize = t->shownFontSize();
    t->SetText("A");
    CollectDrawList(scene, list);
    EXPECT_GT(t->shownFontSize(), longSize);
}

TEST_F(UiTest, RawImageUvRectScrolls) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RawImage* raw = MakeRect(canvas, "RImgBg", {0, 0}, {1080, 1920}).gameObject().AddComponent<RawImage>();
    raw->SetTexture(Textures::White());
    Rect uv = raw->uvRect();
    // Only the origin moves; width and height stay 1, so the whole texture is still shown, shifted
    // by a quarter.
    uv.y += 0.25f;
    raw->SetUvRect(uv);
    DrawList list;
    CollectDrawList(scene, list);
    EXPECT_EQ(ItemOf(list, raw)->uv, (Rect{0, 0.25f, 1, 1}));
    EXPECT_EQ(ItemOf(list, raw)->texture, Textures::White());
}

TEST_F(UiTest, AChangingTextKeepsItsBufferAndAllocatesNothing) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Text* t = MakeRect(canvas, "Txt", {0, 0}, {400, 60}).gameObject().AddComponent<Text>();
    // The longest text comes first, 20 characters against 19 and 18 later, so the buffer is
    // already large enough for the loop.
    t->SetText("Virus to clear: 100%");
    const std::string shorter = "Virus to clear: 9%";
    std::string longer = "Virus to clear: 99%";
    // Counting starts after both strings exist, since building them may allocate.
    testalloc::Counter counter;
    for (int i = 0; i < 100; ++i) {
        t->SetText(i % 2 ? shorter : longer);
        // The argument may refer to the very buffer being written, so this must neither damage the
        // text nor allocate.
        t->SetText(t->text());  // its own text
    }
    EXPECT_EQ(counter.Allocations(), 0u);
    // The last pass has i = 99, which is odd and so sets the shorter text.
    EXPECT_EQ(t->text(), shorter);
}
