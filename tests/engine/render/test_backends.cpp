/*
 * Small scenes are rendered through RenderSystem into one of two targets. NullBackend records draw
 * items, whose triangles are checked for area, bounds, uv and colour in world units. An offscreen
 * SdlBackend really draws, and single pixels are read back at positions worked out from the camera
 * scale. Each test declares its Scene before creating objects, because GameObject::Create is not
 * told which scene to use. Sprites go into shared registries by name, so the tests use distinct
 * names.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Fixtures.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteText.h"

using namespace engine;
using namespace rendertest;

namespace {

// Takes each three vertices as one triangle and adds half the absolute cross product, so winding
// does not matter. Overlapping triangles count twice, which is why a matching area together with
// matching bounds also speaks against overlap.
float Area(const std::vector<Vertex>& tris) {
    float a = 0;
    // Adding 2 to i, rather than subtracting it from the size, keeps an empty list from wrapping
    // the unsigned value.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        a += std::fabs(Vec2::Cross(tris[i + 1].position - tris[i].position, tris[i + 2].position - tris[i].position)) * 0.5f;
    }
    return a;
}

struct Bounds {
    // The limits start inside out so that the first vertex sets both. An empty list leaves mn
    // above mx.
    Vec2 mn{1e9f, 1e9f}, mx{-1e9f, -1e9f};
};
Bounds BoundsOf(const std::vector<Vertex>& v) {
    Bounds b;
    for (const auto& x : v) {
        b.mn = {std::min(b.mn.x, x.position.x), std::min(b.mn.y, x.position.y)};
        b.mx = {std::max(b.mx.x, x.position.x), std::max(b.mx.y, x.position.y)};
    }
    return b;
}

// An item that draws one DrawItem as given (for primitives the UI builds).
struct RawItem : Drawable {
    DrawItem item;
    void Submit(DrawContext& ctx) override {
        DrawItem& it = ctx.AddUi(item.kind, *this);
        // Assigning the template replaces the whole item, including what AddUi filled in. The
        // sequence number is therefore kept aside and put back, and the source is set again so
        // that the item still names its component.
        std::uint32_t seq = it.seq;
        it = item;
        it.seq = seq;
        it.source = this;
    }
};

// Recording is switched on before the render so that the items are there to inspect afterwards.
// They hold pointers to textures, text blocks and components, so the scene must outlive the use of
// the returned backend.
NullBackend RenderNull(Scene& scene) {
    NullBackend nb;
    nb.record = true;
    RenderSystem rs;
    rs.Render(scene, nb);
    return nb;
}

std::filesystem::path TempDir(const char* name) {
    // The process id keeps test programs running at the same time apart, and the name separates
    // the tests within one process.
    auto d = std::filesystem::temp_directory_path() / ("cb_render_" + std::to_string(getpid()) + "_" + name);
    std::filesystem::create_directories(d);
    return d;
}

void WritePng(const std::filesystem::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    std::filesystem::create_directories(file.parent_path());
    // RGBA32 fixes the bytes in memory as r, g, b, a on either endianness.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

}  // namespace

TEST(NullBackend, RecordsASpriteWithItsWorldQuad) {
    Scene scene;
    const Sprite* s = SolidSprite("test/nb_sprite", 200, 100);
    GameObject* o = GameObject::Create("ship");
    o->transform().SetLocalPosition({1, 2, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(s);
    r->sortingOrder = 42;
    r->color = {1, 0.5f, 0.25f, 1};
    NullBackend nb = RenderNull(scene);
    ASSERT_EQ(nb.items().size(), 1u);
    const DrawItem& it = nb.items()[0];
    EXPECT_EQ(it.kind, DrawKind::Quad);
    EXPECT_EQ(it.order, 42);
    EXPECT_EQ(it.texture, s->texture);
    EXPECT_EQ(it.rect, (Rect{-1, -0.5f, 2, 1}));  // 100 pixels per world unit, centred pivot
    auto tris = nb.Triangles(0);
    ASSERT_EQ(tris.size(), 6u);
    // The 2 x 1 quad is centred on (1, 2), so it spans x 0 to 2 and y 1.5 to 2.5.
    Bounds b = BoundsOf(tris);
    EXPECT_EQ(b.mn, (Vec2{0, 1.5f}));
    EXPECT_EQ(b.mx, (Vec2{2, 2.5f}));
    EXPECT_EQ(tris[0].color, r->color);
}

TEST(NullBackend, RecordsASlicedImageWithFixedBorders) {
    Scene scene;
    const float border[4] = {10, 20, 30, 40};
    const Sprite* s = SolidSprite("test/nb_sliced", 100, 100, 0xFFFFFFFFu, border);
    GameObject* o = GameObject::Create("panel");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(s);
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {4, 2};
    NullBackend nb = RenderNull(scene);
    ASSERT_EQ(nb.items().size(), 1u);
    const DrawItem& it = nb.items()[0];
    EXPECT_EQ(it.kind, DrawKind::Sliced);
    // Borders are given in pixels and recorded in world units: 10 pixels become 0.1 and 40 become
    // 0.4. Index 0 is the left border and index 1 the bottom one.
    EXPECT_FLOAT_EQ(it.border[0], 0.1f);
    EXPECT_FLOAT_EQ(it.border[3], 0.4f);
    auto tris = nb.Triangles(0);
    // Three columns by three rows make nine cells of two triangles each. Together they must fill
    // the 4 x 2 size exactly, giving area 8.
    EXPECT_EQ(tris.size(), 9u * 6u);
    EXPECT_NEAR(Area(tris), 8.0f, 1e-4);
    // The corner cells keep the border size: the lower-left cell spans 0.1 x 0.2 world units.
    int lowerLeft = 0;
    // Looks for the inner corner of the lower-left cell at (-1.9, -0.8). Its uv is the border's
    // share of the 100-pixel texture, 10/100 and 20/100, however far the panel is stretched.
    for (const auto& v : tris) {
        if (std::fabs(v.position.x - (-2 + 0.1f)) < 1e-5f && std::fabs(v.position.y - (-1 + 0.2f)) < 1e-5f) {
            ++lowerLeft;
            EXPECT_NEAR(v.uv.x, 0.1f, 1e-5);
            EXPECT_NEAR(v.uv.y, 0.2f, 1e-5);
        }
    }
    // Without this the checks in the loop would pass when no vertex matched.
    EXPECT_GT(lowerLeft, 0);
}

TEST(NullBackend, FilledQuadsCoverTheirShare) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect expectBounds;  // of a 2 x 2 square centred on the origin
    };
    const Case cases[] = {
        {FillMethod::Radial360, 2, true, 0.25f, {0, 0, 1, 1}},    // from the top, clockwise: upper right
        {FillMethod::Radial360, 2, false, 0.25f, {-1, 0, 1, 1}},  // counter-clockwise: upper left
        {FillMethod::Radial360, 0, true, 0.5f, {-1, -1, 1, 2}},   // from the bottom, clockwise: left half
        {FillMethod::Radial360, 1, true, 0.125f, {0, -1, 1, 1}},  // from the right, clockwise: below
        {FillMethod::Radial360, 2, true, 0.75f, {-1, -1, 2, 2}},
        {FillMethod::Radial360, 3, false, 1.0f, {-1, -1, 2, 2}},
        {FillMethod::Horizontal, 0, true, 0.25f, {-1, -1, 0.5f, 2}},
        {FillMethod::Horizontal, 1, true, 0.25f, {0.5f, -1, 0.5f, 2}},
        {FillMethod::Vertical, 0, true, 0.5f, {-1, -1, 2, 1}},
        {FillMethod::Vertical, 1, true, 0.5f, {-1, 0, 2, 1}},
        {FillMethod::Radial90, 0, true, 0.5f, {-1, -1, 2, 2}},
        {FillMethod::Radial180, 0, true, 0.5f, {-1, -1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) + " amount " +
                     std::to_string(c.amount));
        Scene scene;
        auto* raw = GameObject::Create("fill")->AddComponent<RawItem>();
        raw->item.kind = DrawKind::Filled;
        raw->item.rect = {-1, -1, 2, 2};
        raw->item.fillMethod = c.method;
        raw->item.fillOrigin = static_cast<std::uint8_t>(c.origin);
        raw->item.fillClockwise = c.clockwise;
        raw->item.fillAmount = c.amount;
        NullBackend nb = RenderNull(scene);
        ASSERT_EQ(nb.items().size(), 1u);
        auto tris = nb.Triangles(0);
        // The full square has area 4. Bounds alone could not tell a half-filled Radial90, a
        // triangle of area 2 that still touches all four sides, from a full square.
        EXPECT_NEAR(Area(tris), 4.0f * c.amount, 1e-4);
        Bounds b = BoundsOf(tris);
        EXPECT_NEAR(b.mn.x, c.expectBounds.x, 1e-4);
        EXPECT_NEAR(b.mn.y, c.expectBounds.y, 1e-4);
        EXPECT_NEAR(b.mx.x, c.expectBounds.xMax(), 1e-4);
        EXPECT_NEAR(b.mx.y, c.expectBounds.yMax(), 1e-4);
        // uv follows position over the full rect
        for (const auto& v : tris) {
            // A partial fill crops the texture instead of squeezing it: a vertex at x 0 has u 0.5
            // whatever the amount.
            EXPECT_NEAR(v.uv.x, (v.position.x + 1) / 2, 1e-4);
            EXPECT_NEAR(v.uv.y, (v.position.y + 1) / 2, 1e-4);
        }
    }
}

TEST(NullBackend, RecordsTextAsATexturedQuadPlacedByAlignment) {
    Scene scene;
    GameObject* o = GameObject::Create("label");
    o->transform().SetLocalScale({0.01f, 0.01f, 1});
    auto* t = o->AddComponent<TestText>();
    TextStyle style{.fontSize = 40, .color = {1, 1, 0, 1}, .hAlign = HAlign::Right, .vAlign = VAlign::Bottom};
    t->block.Set("Collect", style, 400);
    NullBackend nb = RenderNull(scene);
    ASSERT_EQ(nb.items().size(), 1u);
    const DrawItem& it = nb.items()[0];
    EXPECT_EQ(it.kind, DrawKind::Text);
    EXPECT_EQ(it.text, &t->block);
    ASSERT_NE(it.texture, nullptr);
    EXPECT_EQ(it.color, style.color);
    // The text's size depends on the font, so the expected rectangle is derived from the measured
    // size instead of fixed numbers.
    Vec2 size = t->block.preferredSize();
    EXPECT_NEAR(it.rect.x, 200 - size.x, 1e-3);  // right edge of the 400-wide rect
    EXPECT_NEAR(it.rect.yMax(), -50 + size.y, 1e-3);  // sits on the bottom
    Bounds b = BoundsOf(nb.Triangles(0));
    EXPECT_NEAR(b.mx.x, 2.0f + (it.rect.xMax() - 200) * 0.01f, 1e-3);  // scaled into world units
}

TEST(NullBackend, RecordsGlyphTextCentred) {
    Scene scene;
    SolidSprite("test/glyphs/n_1", 40, 60);
    SolidSprite("test/glyphs/n_2", 60, 60);
    auto* st = GameObject::Create("hits")->AddComponent<SpriteText>();
    st->atlas = "test/glyphs";
    st->prefix = "n_";
    st->characterSpacing = 0.1f;
    st->SetText("12");
    // Spacing goes between glyphs and not after the last: 0.4 + 0.1 + 0.6 is 1.1, so the run
    // starts at -0.55. The second glyph begins 0.4 + 0.1 further on and ends at 0.55.
    EXPECT_FLOAT_EQ(st->width(), 0.4f + 0.6f + 0.1f);
    NullBackend nb = RenderNull(scene);
    ASSERT_EQ(nb.items().size(), 2u);
    EXPECT_NEAR(nb.items()[0].rect.x, -0.55f, 1e-5);
    EXPECT_NEAR(nb.items()[1].rect.x, -0.55f + 0.5f, 1e-5);
    EXPECT_NEAR(nb.items()[1].rect.xMax(), 0.55f, 1e-5);
}

TEST(Sprites, LoadByPathWithSidecarAndGreyVariant) {
    auto root = TempDir("sprites");
    WritePng(root / "GameAtlas/TestAtlas/box.png", 40, 20, 255, 0, 0);
    WritePng(root / "GameAtlas/TestAtlas/box_grey.png", 40, 20, 90, 90, 90);
    WritePng(root / "GameAtlas/TestAtlas/plain.png", 10, 10, 0, 0, 255);
    // The temporary stream closes at the end of this statement, so the sidecar is completely
    // written before the sprite is loaded.
    std::ofstream(root / "GameAtlas/TestAtlas/box.json") << R"({"border": [4, 3, 2, 1], "pivot": [0, 1]})";
    Resources::AddRoot(root);

    const Sprite* box = Sprites::Get("GameAtlas/MainAtlas/../TestAtlas/box");
    EXPECT_EQ(box, nullptr);  // unsafe paths never resolve
    box = Sprites::Get("GameAtlas/TestAtlas", "box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vec2{0.4f, 0.2f}));
    EXPECT_EQ(box->pivot, (Vec2{0, 1}));
    EXPECT_FLOAT_EQ(box->border[0], 4);
    EXPECT_FLOAT_EQ(box->border[3], 1);
    const Texture* grey = box->TextureFor(Material::Grey);
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(grey, box->texture);
    // The colour file has 255 in its red byte, so 90 shows that the pixels come from the grey
    // file.
    EXPECT_EQ(static_cast<const Uint8*>(grey->surface()->pixels)[0], 90);
    EXPECT_EQ(box->TextureFor(Material::Normal), box->texture);

    // Without a grey file the grey texture is made from the colour pixels.
    const Sprite* plain = Sprites::Get("GameAtlas/TestAtlas/plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->pivot, (Vec2{0.5f, 0.5f}));
    const Uint8* px = static_cast<const Uint8*>(plain->TextureFor(Material::Grey)->surface()->pixels);
    EXPECT_EQ(px[0], px[1]);
    EXPECT_EQ(px[1], px[2]);
    EXPECT_EQ(Sprites::Get("GameAtlas/TestAtlas/plain"), plain);  // cached
    std::filesystem::remove_all(root);
}

class Offscreen : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so the test body does not run with a null backend.
    void SetUp() override {
        backend = SdlBackend::CreateOffscreen(540, 960);
        ASSERT_NE(backend, nullptr);
    }
    SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        // Rows are pitch bytes apart, which can be more than four times the width. There is no
        // bounds check: x and y must lie inside a surface with four bytes per pixel in r, g, b, a
        // order.
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(Offscreen, ColouredQuadsLandWhereTheCameraPutsThem) {
    Scene scene;
    const Sprite* white = SolidSprite("test/sdl_white", 100, 100);  // one world unit square
    auto quad = [&](const char* name, Vec3 pos, Color c, int order, float scale = 1) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetLocalPosition(pos);
        o->transform().SetLocalScale({scale, scale, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(white);
        r->color = c;
        r->sortingOrder = order;
        return o;
    };
    // Red covers pixels 145 to 195 across, and the half-size blue square 170 to 195. The probe at
    // 150 therefore sees red alone and the one at 182 sees whichever is drawn last.
    quad("red", {-2, 0, 0}, {1, 0, 0, 1}, 0);
    quad("green", {2, 3, 0}, {0, 1, 0, 1}, 0, 2);
    quad("blue_over_red", {-1.75f, 0, 0}, {0, 0, 1, 1}, 1, 0.5f);  // on top by sorting order
    // With the highest order and no overlap with the others, this white square would show at its
    // probe if inactive objects were submitted.
    GameObject* hidden = quad("hidden", {0, -5, 0}, {1, 1, 1, 1}, 5);
    hidden->SetActive(false);
    RenderSystem rs;
    rs.clearColor = Color::FromBytes(10, 20, 30);
    rs.Render(scene, *backend);
    // The caller owns the returned surface and frees it after the probes.
    SDL_Surface* s = backend->ReadPixels();
    ASSERT_NE(s, nullptr);
    // 50 pixels per world unit; the origin is at (270, 480).
    struct Probe {
        int x, y;
        Uint8 r, g, b;
    };
    const Probe probes[] = {
        {170 - 20, 480, 255, 0, 0},  // red, left of the blue square
        {182, 480, 0, 0, 255},       // blue covers red's right part
        {370, 330, 0, 255, 0},       // green centre
        {370 + 45, 330 - 45, 0, 255, 0},
        {370 + 55, 330, 10, 20, 30},  // just outside green
        {270, 730, 10, 20, 30},       // where the inactive one would be
        {5, 5, 10, 20, 30},
    };
    for (const Probe& p : probes) {
        SDL_Color c = Pixel(s, p.x, p.y);
        EXPECT_EQ((int)c.r, p.r) << p.x << "," << p.y;
        EXPECT_EQ((int)c.g, p.g) << p.x << "," << p.y;
        EXPECT_EQ((int)c.b, p.b) << p.x << "," << p.y;
    }
    SDL_FreeSurface(s);
}

TEST_F(Offscreen, ClipRectsLetterboxAndScreenshot) {
    auto wide = SdlBackend::CreateOffscreen(600, 960);  // 30-pixel bars left and right
    ASSERT_NE(wide, nullptr);
    Scene scene;
    GameObject* mask = GameObject::Create("mask");
    mask->AddComponent<TestMask>()->world = {0, 0, 1, 1};
    // The image has to be a child of the mask, because a clip reaches only the subtree of the
    // object that sets it.
    GameObject* img = GameObject::Create("img", &mask->transform());
    img->transform().SetLocalScale({0.01f, 0.01f, 1});
    auto* im = img->AddComponent<TestImage>();
    im->size = {400, 400};  // 4 x 4 world units, clipped to the unit square above the origin
    im->color = {1, 1, 1, 1};
    RenderSystem rs;
    rs.clearColor = Color::FromBytes(0, 0, 80);
    rs.Render(scene, *wide);
    SDL_Surface* s = wide->ReadPixels();
    ASSERT_NE(s, nullptr);
    // The frame's origin is at (300, 480).
    EXPECT_EQ(Pixel(s, 300 + 25, 480 - 25).r, 255);  // inside the clip
    // White has full red and the clear colour has none, so red alone tells image from background.
    // The clip covers pixels 300 to 350 across and 430 to 480 down, and each probe lies half a
    // unit from the origin on both axes.
    EXPECT_EQ(Pixel(s, 300 - 25, 480 - 25).r, 0);    // left of it
    EXPECT_EQ(Pixel(s, 300 + 25, 480 + 25).r, 0);    // below it
    EXPECT_EQ(Pixel(s, 300 - 25, 480 + 25).b, 80);   // the clear colour
    // Blue 0 instead of 80 shows that the clear colour stays within the frame and does not reach
    // the bars.
    EXPECT_EQ(Pixel(s, 10, 480).b, 0);               // a black bar
    SDL_FreeSurface(s);

    auto file = TempDir("shot") / "frame.png";
    ASSERT_TRUE(wide->SaveScreenshot(file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    // The saved picture has the full output width, bars included, not the 540 pixels of the frame.
    EXPECT_EQ(png->w, 600);
    EXPECT_EQ(png->h, 960);
    SDL_FreeSurface(png);
    std::filesystem::remove_all(file.parent_path());

    // The capture has to exist before the refused screenshot so that it catches the message.
    LogCapture log;
    NullBackend nb;
    EXPECT_FALSE(nb.SaveScreenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains("screenshot"));
}

TEST_F(Offscreen, GreyAdditiveTextAndParticlesDrawWithoutErrors) {
    Scene scene;
    const Sprite* red = SolidSprite("test/sdl_red", 100, 100, 0xFF0000FFu);
    GameObject* g = GameObject::Create("grey");
    g->transform().SetLocalPosition({-3, 6, 0});
    auto* gr = g->AddComponent<SpriteRenderer>();
    gr->SetSprite(red);
    gr->material = Material::Grey;
    GameObject* t = GameObject::Create("text");
    t->transform().SetLocalScale({0.01f, 0.01f, 1});
    t->AddComponent<TestText>()->block.Set("<color=#FFFFFF>HELLO</color>", TextStyle{.fontSize = 60}, 0);
    RenderSystem rs;
    rs.Render(scene, *backend);
    SDL_Surface* s = backend->ReadPixels();
    ASSERT_NE(s, nullptr);
    SDL_Color grey = Pixel(s, 270 - 150, 480 - 300);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // Equal channels would also hold for black, so the grey must have some brightness too.
    EXPECT_GT(grey.r, 40);
    int lit = 0;  // some text pixels around the centre
    for (int y = 440; y < 520; ++y)
        for (int x = 170; x < 370; ++x) lit += Pixel(s, x, y).r > 200;
    // The limit is loose on purpose: it asks for visible near-white text without depending on
    // exact glyph shapes.
    EXPECT_GT(lit, 100);
    SDL_FreeSurface(s);
}

TEST(NullBackend, UvRectsBeyondTheTextureRepeatIt) {
    Scene scene;
    auto* raw = GameObject::Create("raw")->AddComponent<RawItem>();
    raw->item.kind = DrawKind::Quad;
    raw->item.texture = Textures::White();
    raw->item.rect = {0, 0, 4, 1};
    raw->item.uv = {0.5f, 0, 2, 1};  // half, one whole, half
    NullBackend nb = RenderNull(scene);
    ASSERT_EQ(nb.items().size(), 1u);
    auto tris = nb.Triangles(0);
    // The uv rectangle runs from 0.5 to 2.5 over four units, crossing whole numbers at x 1 and x
    // 3. Those seams cut the quad into three pieces of six vertices each.
    ASSERT_EQ(tris.size(), 3u * 6u);
    EXPECT_NEAR(Area(tris), 4.0f, 1e-4);
    for (const auto& v : tris) {
        EXPECT_GE(v.uv.x, -1e-4f);
        EXPECT_LE(v.uv.x, 1 + 1e-4f);
        // u advances half a texture per world unit, restarting at each seam
        float expected = std::fmod(0.5f + v.position.x * 0.5f, 1.0f);
        // A seam has two valid values: at x 1 the left piece ends with u 1 while the next starts
        // with 0. fmod yields only the 0, so u 1 is accepted separately.
        EXPECT_TRUE(std::fabs(v.uv.x - expected) < 1e-4f || std::fabs(v.uv.x - 1.0f) < 1e-4f) << v.position.x;
    }
}

TEST(NullBackend, LinesInWorldAndLocalSpace) {
    struct Case {
        bool world;
        Vec2 expectMin, expectMax;
    };
    const Case cases[] = {
        {true, {0, -0.25f}, {2, 0.25f}},
        {false, {10, 4.75f}, {12, 5.25f}},  // follows the object at (10, 5)
    };
    for (const Case& c : cases) {
        Scene scene;
        GameObject* o = GameObject::Create("beam");
        o->transform().SetLocalPosition({10, 5, 0});
        auto* lr = o->AddComponent<LineRenderer>();
        lr->positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        lr->SetWidth(0.5f);
        lr->startColor = {1, 0, 0, 1};
        lr->endColor = {0, 0, 1, 1};
        lr->useWorldSpace = c.world;
        NullBackend nb = RenderNull(scene);
        ASSERT_EQ(nb.items().size(), 1u);
        EXPECT_EQ(nb.items()[0].kind, DrawKind::Mesh);
        auto tris = nb.Triangles(0);
        // Three points make two segments of six vertices each. A length of 2 and a width of 0.5
        // give area 1, with 0.25 on either side of the line.
        EXPECT_EQ(tris.size(), 2u * 6u);
        EXPECT_NEAR(Area(tris), 1.0f, 1e-4);
        Bounds b = BoundsOf(tris);
        EXPECT_NEAR(b.mn.x, c.expectMin.x, 1e-4);
        EXPECT_NEAR(b.mn.y, c.expectMin.y, 1e-4);
        EXPECT_NEAR(b.mx.x, c.expectMax.x, 1e-4);
        EXPECT_NEAR(b.mx.y, c.expectMax.y, 1e-4);
        for (const auto& v : tris) {
            // Dividing by the line's length of 2 gives 0 at the start and 1 at the end. The middle
            // point must be half red and half blue, so the ramp spans the whole line and does not
            // restart per segment.
            float f = (v.position.x - b.mn.x) / 2;  // colour ramps along the line
            EXPECT_NEAR(v.color.r, 1 - f, 1e-4);
            EXPECT_NEAR(v.color.b, f, 1e-4);
        }
    }
}

TEST_F(Offscreen, RotatedAndSlicedSpritesGoThroughGeometry) {
    Scene scene;
    const float border[4] = {20, 20, 20, 20};
    auto tex = std::make_unique<Texture>(100, 100, "test/frame");
    SDL_Surface* fs = tex->surface();
    SDL_FillRect(fs, nullptr, SDL_MapRGBA(fs->format, 255, 0, 0, 255));  // red frame
    SDL_Rect inner{20, 20, 60, 60};
    SDL_FillRect(fs, &inner, SDL_MapRGBA(fs->format, 0, 255, 0, 255));  // green inside
    // Textures takes ownership here, leaving tex empty, and the sprite is registered with the
    // pointer that Add returns.
    const Sprite* frame = Sprites::Register("test/frame", Textures::Add("test/frame", std::move(tex)), {0.5f, 0.5f}, border);
    const Sprite* white = SolidSprite("test/sdl_white2", 100, 100);

    GameObject* d = GameObject::Create("diamond");
    d->transform().SetLocalPosition({-2, 4, 0});
    d->transform().SetLocalScale({2, 2, 1});
    d->transform().SetLocalRotation(45);
    d->AddComponent<SpriteRenderer>()->SetSprite(white);

    GameObject* p = GameObject::Create("panel");
    p->transform().SetLocalPosition({1, -4, 0});
    auto* pr = p->AddComponent<SpriteRenderer>();
    pr->SetSprite(frame);
    pr->drawMode = SpriteDrawMode::Sliced;
    pr->size = {4, 2};

    RenderSystem rs;
    rs.Render(scene, *backend);
    SDL_Surface* s = backend->ReadPixels();
    ASSERT_NE(s, nullptr);
    auto at = [&](Vec2 world) {
        // The camera has the same size as the backend, so its world-to-screen mapping gives the
        // pixel to read.
        Camera cam(540, 960);
        Vec2 px = cam.WorldToScreen(world);
        return Pixel(s, static_cast<int>(px.x), static_cast<int>(px.y));
    };
    EXPECT_EQ(at({-2 + 1.3f, 4}).r, 255);   // a diamond reaches 1.41 along the axes
    // The offsets add up to 1.8, beyond the diamond's 1.41, though an unrotated square of half
    // width 1 would cover this point.
    EXPECT_EQ(at({-2 + 0.9f, 4 + 0.9f}).r, 0);  // but not the square's corner
    // The sliced frame keeps its 0.2-unit border at 4 x 2 units.
    EXPECT_EQ(at({1 - 1.9f, -4}).r, 255);
    EXPECT_EQ(at({1 - 1.9f, -4}).g, 0);
    // The panel's left edge is at x -1 and its border ends at -0.8, so -0.7 is already green.
    // Plain stretching would widen the border to 0.8 and leave this point red.
    EXPECT_EQ(at({1 - 1.7f, -4}).g, 255);
    EXPECT_EQ(at({1, -4 + 0.9f}).r, 255);
    // The same holds vertically: the border takes the top 0.2, while stretching would make it 0.4
    // and turn this point red.
    EXPECT_EQ(at({1, -4 + 0.7f}).g, 255);
    SDL_FreeSurface(s);
}
