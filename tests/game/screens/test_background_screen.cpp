// The background as drawn: headless pictures through the software renderer show the level's art over
// the whole 1080 x 1920 frame, zoomed in, zoomed out and drifted to its limit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"
#include "game/screens/background/BackgroundView.h"
#include "game/screens/background/OldBackgroundView.h"
#include "game/services/ServiceOptions.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Signed ints rather than bytes, so differences can go below zero and a value such as -100 can
// stand for no colour at all.
struct Rgb {
    int r, g, b;
};

// Expects four bytes per pixel with red, green and blue first. Rows are found through the pitch,
// which may be larger than the width times four. Nothing checks x and y, so the caller has to keep
// them inside the surface.
Rgb PixelAt(const SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
    return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

constexpr int kW = 540, kH = 960;  // the headless picture: half the reference size
// Must stay equal to the renderer's clearColor set in the tests: a pixel close to it counts as not
// covered by the background.
const Rgb kClear{255, 0, 255};

/// Leaves only the background view in the picture: every other layer, and the other screens of its own.
void OnlyTheBackground() {
    UIManager& ui = UIManager::Instance();
    // The background's own layer is not in this list, because switching it off would hide the
    // background too; its other children are hidden one by one below. Nothing is switched on
    // again, so the harness stays in this state, and calling this twice changes nothing more.
    for (int order : {60, 80, 90, 100, 120, 130, 40, 110}) ui.GetLayerTran(order).gameObject().SetActive(false);
    engine::GameObject* bg = ui.GetView<BaseView>(ViewNames::BACKGROUND_VIEW)->Root();
    for (engine::Transform* t : ui.GetLayerTran(UIManager::LAYER_LONG).children())
        if (&t->gameObject() != bg) t->gameObject().SetActive(false);
}

class BackgroundScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        game.app().renderSystem().clearColor = {1, 0, 1, 1};
    }
    void TearDown() override { GameData::TouchPos = {}; }

    Surface Shot(const std::string& name) {
        auto backend = engine::SdlBackend::CreateOffscreen(kW, kH);
        // With no backend the result is a null surface, which callers must check before reading
        // pixels. Otherwise the returned pointer owns the pixels and frees them through SDL.
        if (!backend) return {nullptr, SDL_FreeSurface};
        OnlyTheBackground();
        game.app().renderSystem().Render(game.app().scene(), *backend);
        backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/screens_" + name + ".png");
        return {backend->ReadPixels(), SDL_FreeSurface};
    }

    /// Samples a grid over the picture (edges included) and compares each pixel with the texture pixel
    /// that the background's rect puts there.
    void ExpectArtEverywhere(const SDL_Surface* shot, const engine::Texture& tex, engine::Vec2 offset, float scale) {
        SDL_Surface* art = tex.surface();
        ASSERT_NE(art, nullptr);
        int samples = 0, matches = 0;
        for (int gy = 0; gy <= 24; ++gy)
            for (int gx = 0; gx <= 12; ++gx) {
                // Scaling by kW - 1 and kH - 1 puts the last samples on pixels 539 and 959, so the
                // outermost edges are tested. The grid has 13 * 25 = 325 samples.
                int px = gx * (kW - 1) / 12, py = gy * (kH - 1) / 24;
                Rgb got = PixelAt(shot, px, py);
                EXPECT_FALSE(Near(got, kClear, 8)) << "uncovered at " << px << "," << py;
                // Picture pixel -> UI units from the centre -> the rect's local units -> texture pixel.
                float ux = (static_cast<float>(px) + 0.5f) * 2 - 540, uy = 960 - (static_cast<float>(py) + 0.5f) * 2;
                // Undoes the drift, then the zoom. At scale 1.5 without drift, px 0 is ux -539 and
                // lx about -359, which lands about a sixth of the way into the art.
                float lx = (ux - offset.x) / scale, ly = (uy - offset.y) / scale;
                int tx = static_cast<int>((lx + 540) / 1080 * static_cast<float>(art->w));
                // UI y grows upwards and texture rows grow downwards, hence the subtraction.
                int ty = static_cast<int>((960 - ly) / 1920 * static_cast<float>(art->h));
                // A sample outside the art means that the rect does not reach this pixel. The
                // assertion leaves this helper only, not the calling test.
                ASSERT_TRUE(tx >= 0 && tx < art->w && ty >= 0 && ty < art->h) << px << "," << py;
                ++samples;
                if (Near(got, PixelAt(art, tx, ty), 28)) ++matches;
            }
        // Filtering blurs the fine stars a little; nearly every sample shows the art.
        EXPECT_GE(matches * 100, samples * 95) << matches << " of " << samples;
    }

    GameHarness game;
};

}  // namespace

TEST_F(BackgroundScreen, TheArtFillsTheFrameOnTheMainScreen) {
    auto* view = UIManager::Instance().GetView<OldBackgroundView>(ViewNames::BACKGROUND_VIEW);
    ASSERT_NE(view, nullptr);
    const engine::Texture* tex = engine::Textures::Load(ResPath::BACKGROUNDS[0]);
    ASSERT_NE(tex, nullptr);
    ASSERT_EQ(view->RImgBg->texture(), tex);
    Surface shot = Shot("background_main");
    ASSERT_NE(shot, nullptr);
    ExpectArtEverywhere(shot.get(), *tex, {0, 0}, 1.5f);
}

TEST_F(BackgroundScreen, ZoomedOutAndDriftedToTheLimitTheArtStillFillsTheFrame) {
    auto* view = UIManager::Instance().GetView<OldBackgroundView>(ViewNames::BACKGROUND_VIEW);
    ASSERT_NE(view, nullptr);
    GameFacade::Instance().SendNotification(UINotifications::BG_CHANGE_TEST, 4);
    // The drift does not start before the first zoom, so this has to precede the frames below.
    GameFacade::Instance().SendNotification(UINotifications::BG_ZOOM, false);
    GameData::TouchPos = {1, 1};
    // On the diagonal each axis moves about 0.495 a frame and needs 61 frames to reach 30, so 120
    // are enough for both the drift and the zoom.
    game.Step(120);
    engine::Vec2 at = view->TranBgs[0]->anchoredPosition();
    ASSERT_NEAR(at.x, -30.0f, 0.01f);
    ASSERT_NEAR(at.y, -30.0f, 0.01f);
    const engine::Texture* tex = engine::Textures::Load(ResPath::BACKGROUNDS[4]);
    ASSERT_NE(tex, nullptr);
    Surface shot = Shot("background_battle");
    ASSERT_NE(shot, nullptr);
    // At scale 1.1 the half width is 594. Shifted by 30 it still reaches 564 on the far side,
    // beyond the screen's 540; vertically 1026 remains against 960.
    ExpectArtEverywhere(shot.get(), *tex, at, 1.1f);
}

TEST_F(BackgroundScreen, EverySevenBackgroundsIsDifferentArt) {
    // No real channel is within 3 of -100, so the first background always passes. After that each
    // one is compared with the one just before it.
    Rgb previous{-100, -100, -100};
    for (int index = 0; index < 7; ++index) {
        GameFacade::Instance().SendNotification(UINotifications::BG_CHANGE_TEST, index);
        Surface shot = Shot("background_" + std::to_string(index + 1));
        ASSERT_NE(shot, nullptr);
        // Averaged colour of a band across the middle.
        long r = 0, g = 0, b = 0, n = 0;
        // Every sixth pixel of the middle row, 90 samples in all.
        for (int x = 0; x < kW; x += 6) {
            Rgb c = PixelAt(shot.get(), x, kH / 2);
            r += c.r, g += c.g, b += c.b, ++n;
        }
        Rgb mean{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
        EXPECT_FALSE(Near(mean, previous, 3)) << index;
        previous = mean;
    }
}

TEST(IPhoneBackgroundScreen, TheSetFillsTheFrame) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Set before the harness boots, as the platform decides which background is built.
    ServiceOptions::Current().platform = DevicePlatform::IPhone;
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Step(2);
    game.app().renderSystem().clearColor = {1, 0, 1, 1};
    GameFacade::Instance().SendNotification(UINotifications::BG_ZOOM, false);
    // Twice the length of the zoom, so the picture shows the set at its smallest scale.
    game.Step(60);
    OnlyTheBackground();
    auto backend = engine::SdlBackend::CreateOffscreen(kW, kH);
    ASSERT_NE(backend, nullptr);
    game.app().renderSystem().Render(game.app().scene(), *backend);
    backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/screens_background_iphone.png");
    Surface shot(backend->ReadPixels(), SDL_FreeSurface);
    ServiceOptions::Current().platform = DevicePlatform::Android;
    ASSERT_NE(shot, nullptr);
    for (int py = 0; py < kH; py += 40)
        for (int px = 0; px < kW; px += 30) EXPECT_FALSE(Near(PixelAt(shot.get(), px, py), kClear, 8)) << px << "," << py;
    // The grid above ends at px 510 and py 920, so the four corners are checked separately.
    for (int py : {0, kH - 1})
        for (int px : {0, kW - 1}) EXPECT_FALSE(Near(PixelAt(shot.get(), px, py), kClear, 8)) << px << "," << py;
}
