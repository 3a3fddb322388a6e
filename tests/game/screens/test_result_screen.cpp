// The result screen in the whole game: the revive offer after a death (countdown, video, diamonds, give-up),
// the reward panel's multipliers and their saved credit, and video answers that never lock a panel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Time.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/DiamondManager.h"
#include "game/data/GameData.h"
#include "game/screens/result/ResultMediator.h"
#include "game/screens/result/ResultView.h"
#include "game/services/AdManager.h"
#include "game/services/DesktopVideoService.h"
#include "game/services/Services.h"

namespace {

using UN = UINotifications;
using CN = CommandNotifications;
using VN = ViewNames;
using Panel = ResultMediator::PanelType;

// Step counts frames while the tests think in seconds; this is the rate between them, so half a
// second is 30 frames.
constexpr int kFps = 60;

// Runs the result screen inside a booted game with a video service whose answer each test can
// choose. Die reaches the revive offer through the real start and fail commands, while Pass opens
// the reward panel directly with chosen coins and slot progress. Both call Bind, after which a
// test presses buttons, lets frames pass and checks the panel, the notification counts and the
// saved values.
class ResultScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        // Videos are watched to the end unless a test says otherwise; a test for another answer
        // calls SetVideo again before it presses the button.
        SetVideo(VideoMode::Finished);
    }
    // The time scale is static and outlives the fixture, so a value left by one test would change
    // the timing of the next.
    void TearDown() override { engine::Time::timeScale = 1; }

    static void SetVideo(VideoMode mode) {
        // The mode can only be set on the desktop service; with any other implementation the cast
        // gives null and the assertion reports it.
        auto* video = dynamic_cast<DesktopVideoService*>(&Services::Video());
        ASSERT_NE(video, nullptr);
        video->SetMode(mode);
    }
    // The view and mediator are looked up after the screen has been shown, so Die and Pass call
    // this last or right after ShowView.
    void Bind() {
        view = UIManager::Instance().GetView<ResultView>(VN::RESULT_VIEW);
        ASSERT_NE(view, nullptr);
        mediator = GameFacade::Instance().RetrieveMediator<ResultMediator>(UN::RESULT);
        ASSERT_NE(mediator, nullptr);
    }
    /// A level that starts and ends with the ship touched; the screen opens 1 s later.
    void Die(float diamonds) {
        // The balance has to be in place before the fail, because it decides the offer: 0 gives
        // the video revive alone, 100 gives the video and the diamond revive side by side.
        GameData::CurDiamond = diamonds;
        GameFacade::Instance().SendNotification(CN::GAME_START);
        game.Step(2);
        GameFacade::Instance().SendNotification(CN::GAME_FAIL);
        // One second of delay plus two spare frames, so the screen is open when Bind looks for it.
        // The times in the tests count from about here.
        game.Step(kFps + 2);
        Bind();
        ASSERT_TRUE(view->IsShow());
    }
    /// The reward panel of a passed level with `coins` earned in the run.
    void Pass(float coins, int slotProgress) {
        GameData::CurGetCoin = coins;
        // Memory and the saved value start equal at 1000, so a later check of each one shows
        // whether a credit reached both.
        GameData::CurCoin = 1000;
        engine::Prefs::SetFloat("CurCoin", 1000);
        GameData::SlotProgress = slotProgress;
        UIManager::Instance().ShowView(VN::RESULT_VIEW, UN::PASS_INIT);
        Bind();
        game.Step(1);
    }
    // The added half rounds to the nearest frame. The cast alone cuts off, so a product such as
    // 0.6 * 60 landing just under 36 would lose a frame and shift the tight time checks.
    void Seconds(float s) { game.Step(static_cast<int>(s * kFps + 0.5f)); }
    // The default of -1 tells a value that was not saved from a saved 0.
    static float SavedCoins() { return engine::Prefs::GetFloat("CurCoin", -1); }

    GameHarness game{GameHarness::ReturningPlayer()};  // no opening story over the result screen
    ResultView* view = nullptr;
    ResultMediator* mediator = nullptr;
};

TEST_F(ResultScreen, AFailOffersTheVideoReviveWithANineSecondCountdownThenGivesUp) {
    Die(0);
    EXPECT_EQ(game.Count(UN::CONTINUE_INIT), 1);
    EXPECT_EQ(mediator->curType(), Panel::Continue);
    EXPECT_TRUE(view->tranContinue->gameObject().activeInHierarchy());
    EXPECT_FALSE(view->tranPass->gameObject().activeSelf());
    EXPECT_FALSE(view->btnDiamondContinue->gameObject().activeSelf());
    EXPECT_EQ(view->txtTime->text(), "9");
    // "No Thanks" cannot be pressed during the first 3 s.
    EXPECT_FALSE(view->btnAgain->interactable());
    EXPECT_FLOAT_EQ(view->cGAgain->alpha(), 0.0f);
    // This press and the one at 2.5 s fall inside the 3 s lock, so the panel must still be
    // Continue after both.
    view->btnAgain->Press();
    Seconds(2.5f);
    view->btnAgain->Press();
    EXPECT_EQ(mediator->curType(), Panel::Continue);
    // Now 3.1 s in: three ticks have passed, 9 has become 6, and the button has just opened. Its
    // fade is checked a second later, once it has ended.
    Seconds(0.6f);
    EXPECT_EQ(view->txtTime->text(), "6");
    EXPECT_TRUE(view->btnAgain->interactable());
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(view->cGAgain->alpha(), 1.0f);
    // Counts down to 0 and expires at the tenth tick: the player gives up.
    Seconds(5.6f);
    // At 2.5 + 0.6 + 1.0 + 5.6 = 9.7 s the ninth tick has brought the text to 0, but the offer
    // still stands.
    EXPECT_EQ(view->txtTime->text(), "0");
    EXPECT_EQ(mediator->curType(), Panel::Continue);
    // At 10.2 s the tenth tick has passed and the panel has changed, yet the result command waits
    // for the shake to end.
    Seconds(0.5f);
    EXPECT_EQ(mediator->curType(), Panel::Result);
    EXPECT_EQ(game.Count(CN::GAME_RESULT), 0);  // after the 0.8 s shake
    Seconds(1.0f);
    EXPECT_EQ(game.Count(CN::GAME_RESULT), 1);
    EXPECT_EQ(game.Count(CN::GAME_CONTINUE), 0);
}

TEST_F(ResultScreen, AReviveByVideoAnswersOnceAndContinuesTheBattle) {
    Die(0);
    view->btnContinue->Press();
    EXPECT_TRUE(mediator->isVideoOpen());
    EXPECT_FALSE(view->btnContinue->interactable());
    // The button was disabled by the first press, and the counts of exactly 1 below show that
    // neither of these presses added an answer.
    view->btnContinue->Press();  // while the request is open: nothing
    view->btnAgain->Press();
    Seconds(0.5f);
    EXPECT_FALSE(mediator->isVideoOpen());
    EXPECT_EQ(game.Count(UN::BATTLE_ROLE_REVIVE), 1);
    // An ASSERT, because the next line uses the position of this notification in the trace and
    // needs it to be there.
    ASSERT_EQ(game.Count(CN::GAME_CONTINUE), 1);
    EXPECT_EQ(game.Trace()[game.IndexOf(CN::GAME_CONTINUE)].body, "0");
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(GameData::ReviveCount, 1);
    // The countdown stopped with the revive.
    Seconds(11);
    EXPECT_EQ(game.Count(CN::GAME_RESULT), 0);
}

TEST_F(ResultScreen, AReviveByDiamondsPaysTheRisingPriceAndShortDiamondsOpenTheShop) {
    Die(100);
    EXPECT_EQ(game.Count(UN::DIAMOND_CONTINUE_INIT), 1);
    EXPECT_EQ(mediator->curType(), Panel::DiamondContinue);
    EXPECT_TRUE(view->btnContinue->gameObject().activeSelf());
    EXPECT_TRUE(view->btnDiamondContinue->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(view->btnContinue->transform().localPosition().x, 210.0f);
    EXPECT_FLOAT_EQ(view->btnDiamondContinue->transform().localPosition().x, -200.0f);
    EXPECT_EQ(view->txtDiamond->text(), "10");
    // Short of diamonds: the shop, and the offer stays.
    GameData::CurDiamond = 5;
    view->btnDiamondContinue->Press();
    EXPECT_EQ(game.Count(UN::SHOP_INIT), 1);
    EXPECT_EQ(mediator->curType(), Panel::DiamondContinue);
    GameData::CurDiamond = 100;
    view->btnDiamondContinue->Press();
    // The first revive costs 10, so 100 becomes 90 both in memory and in the saved value. The cost
    // for the next one, read at the end, has risen to 20.
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 90.0f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("CurDiamond", -1), 90.0f);
    EXPECT_EQ(game.Count(CN::GAME_CONTINUE), 1);
    EXPECT_EQ(game.Count(UN::BATTLE_ROLE_REVIVE), 1);
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(DiamondManager::Instance().CalCostDiamondRetry(), 20);
}

TEST_F(ResultScreen, ExpiryOfTheDiamondOfferLeavesTheDiamondReviveAndNoThanks) {
    Die(100);
    Seconds(10.2f);
    // The tenth tick has just passed, and unlike the offer without diamonds the panel type stays
    // as it is instead of turning to Result.
    EXPECT_EQ(mediator->curType(), Panel::DiamondContinue);
    Seconds(0.6f);
    // By 10.8 s the video button is gone and the diamond button has moved from -200 to the middle,
    // hence the small tolerance on its position.
    EXPECT_FALSE(view->btnContinue->gameObject().activeSelf());
    EXPECT_NEAR(view->btnDiamondContinue->transform().localPosition().x, 0.0f, 0.01f);
    EXPECT_TRUE(view->btnAgain->interactable());
    EXPECT_EQ(game.Count(CN::GAME_RESULT), 0);
}

TEST_F(ResultScreen, NoThanksGivesUpOnceAfterTheShake) {
    Die(0);
    // Just past the 3 s lock; a press any earlier would be ignored.
    Seconds(3.1f);
    view->btnAgain->Press();
    view->btnAgain->Press();
    EXPECT_EQ(mediator->curType(), Panel::Result);
    EXPECT_FALSE(view->tranContinue->gameObject().activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(game.Count(CN::GAME_RESULT), 1);
    // Long enough for the old countdown to run out as well, so neither the second press nor the
    // expiry may add another result.
    Seconds(10);
    EXPECT_EQ(game.Count(CN::GAME_RESULT), 1);
    EXPECT_EQ(game.Count(CN::GAME_CONTINUE), 0);
}

TEST_F(ResultScreen, ARevivePanelNeverLocksWhenTheVideoIsNotWatched) {
    for (VideoMode mode : {VideoMode::Skipped, VideoMode::None, VideoMode::Failed}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // All three modes run in one game and the counts keep growing, so each round compares with
        // the count it started from. GAME_CONTINUE can be checked against 0 because no round may
        // revive.
        const int results = game.Count(CN::GAME_RESULT);
        Die(0);
        SetVideo(mode);
        view->btnContinue->Press();
        view->btnContinue->Press();
        Seconds(0.5f);
        EXPECT_FALSE(mediator->isVideoOpen());
        // As a skipped video counts: "No Thanks" is open again and the player gives up.
        EXPECT_TRUE(view->btnAgain->interactable());
        EXPECT_FLOAT_EQ(view->cGAgain->alpha(), 1.0f);
        EXPECT_EQ(mediator->curType(), Panel::Result);
        Seconds(1.0f);
        EXPECT_EQ(game.Count(CN::GAME_RESULT), results + 1);
        EXPECT_EQ(game.Count(CN::GAME_CONTINUE), 0);
        // Puts the shared state back for the next round: Die must open the screen anew and start a
        // level from the main state, not from the finished one.
        SetVideo(VideoMode::Finished);
        UIManager::Instance().HideView(VN::RESULT_VIEW);
        GameData::GameState = GameStateType::Main;
    }
}

struct Multiplier {
    const char* name;
    int slotProgress;
    // The total multiple of the run's coins that is paid. It is one more than the label on the
    // button, because the coins themselves are added to the bonus: x4 pays 5 times, x8 pays 9
    // times.
    int times;
};

class ResultMultipliers : public ResultScreen, public ::testing::WithParamInterface<Multiplier> {};

TEST_P(ResultMultipliers, CreditTheRunsCoinsExactlyOnceAndSaveThemAtOnce) {
    const Multiplier m = GetParam();
    Pass(100, m.slotProgress);
    // The multiple also picks the button: 1 collects plainly, 5 goes through the video and 9
    // through the slots.
    engine::Button* button = view->btnGetReward;
    if (m.times == 5) button = view->btnGetAdReward;
    if (m.times == 9) button = view->btnSlots;
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    EXPECT_EQ(view->txtReward->text(), "100");
    if (m.times == 5) {
        EXPECT_EQ(view->txtAdRate->text(), "x4");
        EXPECT_EQ(view->txtAdReward->text(), "400");
        // The two bonus buttons exclude each other: progress 2 shows the video button alone,
        // progress 5 the slots alone.
        EXPECT_FALSE(view->btnSlots->gameObject().activeSelf());
    }
    if (m.times == 9) {
        EXPECT_EQ(view->textSlotsRate->text(), "x8");
        EXPECT_EQ(view->textSlots->text(), "800");
        EXPECT_FALSE(view->btnGetAdReward->gameObject().activeSelf());
    }
    // Three presses and one credit. In the plain case all three hit the same button; in the others
    // the last one tries to collect while the video is still open.
    button->Press();
    button->Press();
    view->btnGetReward->Press();  // a collect while a request or a collection is open does nothing
    game.Step(3);
    // With 100 coins on top of 1000 the three cases end at 1100, 1500 and 1900.
    const float expected = 1000.0f + 100.0f * static_cast<float>(m.times);
    EXPECT_FLOAT_EQ(GameData::CurCoin, expected);
    EXPECT_FLOAT_EQ(SavedCoins(), expected);
    // The credit was already complete after three frames; these seconds let the panel close, and
    // the totals must not move again meanwhile.
    Seconds(3);
    EXPECT_FLOAT_EQ(GameData::CurCoin, expected);
    EXPECT_FLOAT_EQ(SavedCoins(), expected);
    EXPECT_GE(game.Count(UN::SET_COIN), 1);
    EXPECT_EQ(game.Count(UN::BATTLE_EXIT_GAME), 1);
    EXPECT_FALSE(view->IsShow());
    EXPECT_FALSE(mediator->isPlayCoin());
    if (m.times == 9) {
        // Using the slots spends the progress, so 5 goes back to 0.
        EXPECT_EQ(GameData::SlotProgress, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rewards, ResultMultipliers,
                         ::testing::Values(Multiplier{"collect", 0, 1}, Multiplier{"video", 2, 5},
                                           Multiplier{"slots", 5, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreen, AnUnwatchedCoinVideoLeavesThePanelOpenAndCollectStillPays) {
    SetVideo(VideoMode::Skipped);
    Pass(100, 0);
    view->btnGetAdReward->Press();
    EXPECT_TRUE(mediator->isVideoOpen());
    view->btnGetAdReward->Press();
    // Three frames are enough for the skipped answer to arrive and close the request.
    game.Step(3);
    EXPECT_FALSE(mediator->isVideoOpen());
    EXPECT_FALSE(mediator->isPlayCoin());
    EXPECT_FALSE(view->btnGetAdReward->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1000.0f);
    view->btnGetReward->Press();
    // No frame runs between the press and this check: the coins must be saved in the press itself,
    // so leaving during the coin animation can't lose them.
    EXPECT_FLOAT_EQ(SavedCoins(), 1100.0f);
    Seconds(2);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1100.0f);
}

TEST_F(ResultScreen, AnUnwatchedSlotVideoKeepsTheSlotAvailable) {
    SetVideo(VideoMode::Skipped);
    Pass(100, 5);
    // The second round shows that the first unwatched video left the button working and did not
    // use up the progress.
    for (int i = 0; i < 2; ++i) {
        view->btnSlots->Press();
        EXPECT_TRUE(mediator->isClickSlots());
        game.Step(3);
        EXPECT_FALSE(mediator->isClickSlots());
        EXPECT_TRUE(view->btnSlots->gameObject().activeSelf());
        EXPECT_TRUE(view->btnSlots->interactable());
    }
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1000.0f);
    EXPECT_EQ(GameData::SlotProgress, 5);
}

TEST_F(ResultScreen, ARunWithoutCoinsCreditsNothingAndClosesHalfASecondAfterCollect) {
    // Progress 5 would offer the slots in a run with coins; with 0 coins there is nothing to
    // multiply, so both bonus buttons are hidden.
    Pass(0, 5);
    EXPECT_FALSE(view->btnGetAdReward->gameObject().activeSelf());
    EXPECT_FALSE(view->btnSlots->gameObject().activeSelf());
    view->btnGetReward->Press();
    // The checks at 0.4 s and 0.6 s enclose the half second after which the panel closes.
    Seconds(0.4f);
    EXPECT_TRUE(view->IsShow());
    Seconds(0.2f);
    EXPECT_FALSE(view->IsShow());
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1000.0f);
}

TEST_F(ResultScreen, BothPanelsLoadEveryBoundPathAndRender) {
    // Set up before the screen is first opened, so that errors raised while its resources load are
    // in the captured text checked at the end.
    engine::LogCapture log;
    Die(0);
    // Past the 3 s lock, so the picture includes "No Thanks".
    Seconds(4);
    // Only the battle and this screen: the stand-in screens above are left out of the picture.
    for (int order : {90, 100, 120, 130}) UIManager::Instance().GetLayerTran(order).gameObject().SetActive(false);
    auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
    ASSERT_NE(backend, nullptr);
    game.app().renderSystem().Render(game.app().scene(), *backend);
    backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/screens_result_revive.png");
    GameData::CurLevel = 20;
    GameData::SlotProgress = 3;
    Pass(1234, 3);
    Seconds(0.5f);
    game.app().renderSystem().Render(game.app().scene(), *backend);
    backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/screens_result_pass.png");
    EXPECT_FALSE(log.Contains("resource error: GameUI/ResultView")) << log.Text();
    EXPECT_FALSE(view->txtAdNotice->gameObject().activeSelf());
    EXPECT_TRUE(view->tranDiamondStorage->gameObject().activeSelf());
}

}  // namespace
