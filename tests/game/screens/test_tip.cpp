// Toasts in the whole game: queued in arrival order, each 0.5 s in, 1 s held, 0.5 s out on game time,
// the banner hidden when the queue runs empty; and what the banner looks like.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/screens/tip/TipMediator.h"
#include "game/screens/tip/TipView.h"

namespace {

class Tip : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        view = UIManager::Instance().GetView<TipView>(ViewNames::TIP_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->tranAnimTip, nullptr);
        ASSERT_NE(view->AnimTipGroup(), nullptr);
        mediator = GameFacade::Instance().RetrieveMediator<TipMediator>(UINotifications::TIP);
        ASSERT_NE(mediator, nullptr);
    }
    void TearDown() override { engine::Time::timeScale = 1; }

    static void Post(const std::string& text) { GameFacade::Instance().SendNotification(UINotifications::TIP_ANIM, text); }
    bool Shown() const { return view->tranAnimTip->gameObject().activeSelf(); }
    float Alpha() const { return view->AnimTipGroup()->alpha(); }
    const std::string& Text() const { return view->txtAnimTip->text(); }
    /// Steps until frame `f` counted from the post (frames are 1/60 s).
    void StepTo(int f) {
        game.Step(f - _at);
        _at = f;
    }

    GameHarness game;
    TipView* view = nullptr;
    TipMediator* mediator = nullptr;

private:
    int _at = 0;
};

}  // namespace

TEST_F(Tip, StartsHiddenOnTheTopLayer) {
    EXPECT_TRUE(view->IsShow());
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(mediator->Queue().empty());
    EXPECT_EQ(view->Root()->transform().parent(), &UIManager::Instance().GetLayerTran(UIManager::LAYER_UI_130));
}

TEST_F(Tip, TwoToastsInOneFrameShowOneAfterTheOther) {
    Post("first");
    Post("second");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "first");
    EXPECT_EQ(mediator->Queue().size(), 2u);
    StepTo(15);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    StepTo(30);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepTo(90);  // held for a second
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepTo(105);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    StepTo(118);
    EXPECT_EQ(Text(), "first");
    EXPECT_TRUE(Shown());
    StepTo(122);  // 2 s after the post the second one begins
    EXPECT_EQ(Text(), "second");
    EXPECT_EQ(mediator->Queue().size(), 1u);
    EXPECT_LT(Alpha(), 0.2f);
    EXPECT_TRUE(Shown());
    StepTo(155);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepTo(238);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "second");
    StepTo(242);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(mediator->Queue().empty());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(Tip, AToastDuringAFadeOutWaitsForIt) {
    Post("a");
    StepTo(100);
    EXPECT_LT(Alpha(), 1.0f);
    Post("b");
    EXPECT_EQ(Text(), "a");
    StepTo(118);
    EXPECT_EQ(Text(), "a");
    StepTo(122);
    EXPECT_EQ(Text(), "b");
    StepTo(238);
    EXPECT_TRUE(Shown());
    StepTo(242);
    EXPECT_FALSE(Shown());

    // A later toast shows the banner again.
    Post("c");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "c");
}

TEST_F(Tip, AnEmptyTextIsShownLikeAnyOther) {
    Post("");
    Post("after");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "");
    StepTo(60);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepTo(122);
    EXPECT_EQ(Text(), "after");
    StepTo(242);
    EXPECT_FALSE(Shown());
}

TEST_F(Tip, InSlowMotionAToastLastsTenTimesAsLong) {
    engine::Time::timeScale = 0.1f;
    Post("slow");
    StepTo(30);
    EXPECT_LT(Alpha(), 0.3f);
    StepTo(300);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepTo(1190);
    EXPECT_TRUE(Shown());
    EXPECT_GT(Alpha(), 0.0f);
    StepTo(1210);
    EXPECT_FALSE(Shown());
}

TEST_F(Tip, TheBannerIsAReadablePanelAboveEverything) {
    Post("Mission complete");
    StepTo(40);
    // Only the background and the toast: the layers between them are left out of the picture.
    UIManager& ui = UIManager::Instance();
    for (int order : {60, 80, 90, 100, 120})
        ui.GetLayerTran(order).gameObject().SetActive(false);
    auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
    ASSERT_NE(backend, nullptr);
    game.app().renderSystem().Render(game.app().scene(), *backend);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(backend->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/screens_tip.png");

    auto pixel = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + 4 * x;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The banner: 880 x 150 UI units, centred 100 above the middle, i.e. pixels x 50..490, y 392..468.
    int bright = 0, dark = 0, total = 0;
    for (int y = 400; y <= 460; y += 2)
        for (int x = 70; x <= 470; x += 2) {
            auto c = pixel(x, y);
            ++total;
            if (c[0] > 200 && c[1] > 200 && c[2] > 200) ++bright;
            if (c[0] < 60 && c[1] < 70 && c[2] < 110) ++dark;
        }
    // White letters on a dark panel: some text, mostly panel.
    EXPECT_GT(bright, total / 50) << bright << " of " << total;
    EXPECT_GT(dark, total / 2) << dark << " of " << total;
    // The panel's corners are rounded: the very corner shows the background through.
    auto corner = pixel(51, 393);
    auto inside = pixel(75, 410);
    EXPECT_NE(corner, inside);
}

TEST_F(Tip, ATextShowingOrWaitingIsNotQueuedAgain) {
    Post("Not enough diamonds");
    Post("Not enough diamonds");  // the same as the one showing
    Post("other");
    Post("other");  // the same as one waiting
    EXPECT_EQ(mediator->Queue(), (std::vector<std::string>{"Not enough diamonds", "other"}));
    StepTo(122);
    EXPECT_EQ(Text(), "other");
    Post("Not enough diamonds");  // gone from the queue, so it shows again later
    EXPECT_EQ(mediator->Queue(), (std::vector<std::string>{"other", "Not enough diamonds"}));
}
