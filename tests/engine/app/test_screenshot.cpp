// A demo screen drawn headless by the software renderer lands its widgets where the layout puts them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
    return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// UI units (origin bottom left of 1080 x 1920) to pixels of a 540 x 960 output.
SDL_Point Out(float ux, float uy) { return {static_cast<int>(ux * 0.5f), static_cast<int>(960 - uy * 0.5f)}; }

}  // namespace

TEST(ScreenshotTest, DemoScreenShowsItsWidgetsWhereTheLayoutPutsThem) {
    Scene scene;
    RegisterUiComponents();
    GameObject* canvas = GameObject::Create("MainCanvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(1);
    GameObject* root = UiScreen::Load("GameUI/Demo/ui_demoview", &canvas->transform());
    ASSERT_NE(root, nullptr);

    // Let the screen's opening animation finish.
    Time::Reset();
    for (int i = 0; i < 30; ++i) {
        Time::BeginFrame(1.0f / 60);
        scene.RunUpdates();
        scene.RunLateUpdates();
    }

    auto backend = SdlBackend::CreateOffscreen(540, 960);
    ASSERT_NE(backend, nullptr);
    RenderSystem rs;
    rs.clearColor = Color::Black();
    rs.Render(scene, *backend);
    SDL_Surface* s = backend->ReadPixels();
    ASSERT_NE(s, nullptr);

    // Background image over the whole screen.
    SDL_Point corner = Out(20, 1000);
    EXPECT_TRUE(Near(PixelAt(s, corner.x, corner.y), {0x1B, 0x24, 0x40}));
    // The start button: 400 x 140, centred 300 units above the bottom middle (its lower half is
    // covered by the input fields of the demo).
    for (auto [ux, uy] : {std::pair{350.f, 360.f}, {730.f, 360.f}, {600.f, 362.f}}) {
        SDL_Point p = Out(ux, uy);
        Rgb c = PixelAt(s, p.x, p.y);
        EXPECT_TRUE(Near(c, {0x3F, 0xA3, 0x4D}, 30)) << ux << "," << uy << " -> " << c.r << "," << c.g << "," << c.b;
    }
    // Just above and beside the button the background shows again.
    for (auto [ux, uy] : {std::pair{540.f, 385.f}, {320.f, 360.f}}) {
        SDL_Point p = Out(ux, uy);
        EXPECT_TRUE(Near(PixelAt(s, p.x, p.y), {0x1B, 0x24, 0x40})) << ux << "," << uy;
    }
    // The radial fill at a quarter shows the top-right quadrant of its 300-unit square only.
    SDL_Point filled = Out(540 + 75, 1360 + 75), empty = Out(540 - 75, 1360 - 75);
    EXPECT_TRUE(Near(PixelAt(s, filled.x, filled.y), {0xFF, 0xD0, 0x40}));
    EXPECT_TRUE(Near(PixelAt(s, empty.x, empty.y), {0x1B, 0x24, 0x40}));
    // The title band at the top holds light text pixels over the background.
    int light = 0;
    for (int y = Out(0, 1920 - 40).y; y < Out(0, 1920 - 200).y; ++y) {
        for (int x = 60; x < 480; ++x) {
            Rgb c = PixelAt(s, x, y);
            if (c.r > 180 && c.g > 180) ++light;
        }
    }
    EXPECT_GT(light, 100);
    SDL_FreeSurface(s);

    // The PNG a player's --screenshot would write is there and not empty.
    const std::string png = (std::filesystem::temp_directory_path() / "cellburst_demo_shot.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    if (!std::getenv("CELLBURST_KEEP_SHOT")) std::filesystem::remove(png);
}
