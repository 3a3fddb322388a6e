// Offline earnings, free diamonds and the side bar on the main screen; the reward, common and update
// dialogs; the daily task screen. Driven through the whole game with pointer taps and the harness clock.
#include <gtest/gtest.h>

#include "common/TinyHttpServer.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <thread>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/TaskManager.h"
#include "game/data/WalletCredit.h"
#include "game/screens/dialog/DialogMediator.h"
#include "game/screens/dialog/DialogView.h"
#include "game/screens/main/MainMediator.h"
#include "game/screens/main/MainView.h"
#include "game/screens/tasks/DailyTaskMediator.h"
#include "game/screens/tasks/DailyTaskView.h"
#include "game/screens/tasks/UITaskItem.h"
#include "game/services/ServiceEvents.h"
#include "game/services/ServiceOptions.h"
#include "game/services/StoreLink.h"

namespace {

using UN = UINotifications;
using VN = ViewNames;
// Harness steps per second of game time. Seconds() multiplies by it, so a wait of 0.2 s is 12
// frames.
constexpr int kFps = 60;
// In milliseconds, the unit of GetTimestamp(); Expected() takes seconds, so times are divided by
// 1000 on the way there.
constexpr std::int64_t kHour = 3'600'000;

// The earning of `seconds` away at offline level 0, worked out from the table as the game defines it:
// started 10-second steps times the rate, halves to even, capped at a full day's steps.
int Expected(std::int64_t seconds) {
    // Gold for one 10-second step, kept in float as the cap below depends on it. at(0) throws if
    // the table has no level 0, so the config must be loaded first.
    const float rate = static_cast<float>(ConfigManager::Instance().CoinLevelJson.at(0).OffLine) / 10.0f;
    // A step counts as soon as it has begun: 1200 s are 120 steps, 1201 s are already 121, and
    // 3610 s are 361.
    const double steps = std::ceil(static_cast<double>(static_cast<float>(seconds)) / 10.0);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Plain rounding would be one
    // coin off on such amounts.
    const double gold = GameUtils::RoundHalfEven(steps * static_cast<double>(rate));
    // 8640 steps are 24 hours of 10 seconds. The product is formed in float and widened
    // afterwards; multiplying in double could floor to another whole number.
    const double cap = std::floor(static_cast<double>(static_cast<float>(8640) * rate));
    // There is no lower bound, so `seconds` has to be zero or more. The test with the clock set
    // back compares with a literal 0 instead.
    return static_cast<int>(std::min(gold, cap));
}

// The reference cast throws std::bad_cast when the current clock is of another kind, so call it
// while a FixedClock is installed. Moving this clock lets a test jump to a reset or past a
// cool-down without stepping the frames between.
engine::FixedClock& Clock() { return dynamic_cast<engine::FixedClock&>(engine::Clock::Current()); }

// Holds one whole game per test. A typical test saves a player with StartClosedFor, taps widgets
// through TapOn, lets frames pass with Seconds, and then compares the saved wallet with the amount
// worked out beforehand. The saved values matter more than the labels, because they are what a
// restart brings back.
class OfflineAndTasks : public ::testing::Test {
protected:
    // A fatal failure in here makes gtest skip the test body, so the tests can rely on a booted
    // game with two frames behind it.
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        // Videos count as watched unless a test says otherwise; the tests of skipped videos change
        // this later.
        game.SetVideo(VideoMode::Finished);
    }
    // The time scale is a static that outlives the fixture. A value left by a dialog or a level
    // would slow or stop the next test in the same process.
    void TearDown() override { engine::Time::timeScale = 1; }

    /// A saved player at shown level `level` whose offline clock started `awayMs` ago, started afresh.
    void StartClosedFor(std::int64_t awayMs, int level = 10, float coins = 1000) {
        // The stored level counts from zero while `level` is the number the player sees: shown
        // level 10 is stored as 9.
        engine::Prefs::SetInt("CurLevel", level - 1);
        engine::Prefs::SetInt("PlayerType", 1);
        engine::Prefs::SetInt("TutorialState", 3);
        engine::Prefs::SetFloat("CurCoin", coins);
        // A negative `awayMs` puts the record in the future, which is how a clock set back is
        // imitated.
        GameData::SetLongPref("OfflineTimeRecord", GameData::GetTimestamp() - awayMs);
        // The values above are written to the store first and take effect through this restart. A
        // failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(game.Restart());
        game.Step(3);
        // Set again after the restart, so a mode chosen earlier in a test does not carry over into
        // the next round of a loop.
        game.SetVideo(VideoMode::Finished);
        // The view and mediator pointers belong to one run of the game and must be fetched anew
        // after a restart.
        Bind();
    }
    // A test that restarts the game itself has to call this before it touches `main` or
    // `mainMediator` again. Tests that look just at saved values afterwards can do without.
    void Bind() {
        main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
        mainMediator = GameFacade::Instance().RetrieveMediator<MainMediator>(UN::MAIN);
        ASSERT_NE(main, nullptr);
        ASSERT_NE(mainMediator, nullptr);
    }
    // Looked up at each call instead of being kept, so it also holds after a restart. The result
    // may be null while no dialog has been opened, hence the `Dialog() && Dialog()->IsShow()`
    // checks.
    DialogView* Dialog() const { return UIManager::Instance().GetView<DialogView>(VN::DIALOG_VIEW); }
    DailyTaskView* Tasks() const { return UIManager::Instance().GetView<DailyTaskView>(VN::TASK_VIEW); }
    static DailyTaskMediator* TaskMediator() {
        return GameFacade::Instance().RetrieveMediator<DailyTaskMediator>(UN::DAILYTASK);
    }
    // Adding one half rounds to the nearest frame, so a float product slightly below a whole
    // number does not lose one: 1.05 s gives 63 frames, 3.02 s gives 181.
    void Seconds(float s) { game.Step(static_cast<int>(s * kFps + 0.5f)); }

    /// A tap on the middle of a widget, in screen units (y from the bottom).
    void TapOn(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        // An inactive widget fails here under its own name. A disabled button passes, which lets
        // the tests tap one and check that nothing happens.
        ASSERT_TRUE(c->gameObject().activeInHierarchy()) << c->gameObject().name();
        // World units become screen units at 100 to one, with the world's origin at the screen's
        // middle (540, 960). A widget at (-4, 8.5) is tapped at (140, 1810). The position is read
        // at this moment, so a panel or bar that is still moving must be given time to settle
        // first.
        const engine::Vec3 p = c->transform().position();
        game.Tap({p.x * 100 + 540, p.y * 100 + 960});
    }
    // Reads the saved store and not GameData::CurCoin, so a credit that exists in memory alone
    // does not satisfy a test.
    double SavedCoins() const { return game.SavedNumber("CurCoin"); }
    double SavedDiamonds() const { return game.SavedNumber("CurDiamond", 0); }

    /// Saves a valid mission set of these types and progress for today, as a stored set is read back.
    void SeedTasks(const std::array<int, 6>& types, const std::array<int, 6>& progress, const std::array<int, 6>& claimed = {}) {
        // One slot takes three keys that share its index: type, progress and claimed state. Init
        // expects them to belong together, so all three are written even where they are zero.
        for (int i = 0; i < 6; ++i) {
            engine::Prefs::SetInt("TaskType_" + std::to_string(i), types[static_cast<size_t>(i)]);
            engine::Prefs::SetInt("TaskProgress_" + std::to_string(i), progress[static_cast<size_t>(i)]);
            engine::Prefs::SetInt("TaskReward_" + std::to_string(i), claimed[static_cast<size_t>(i)]);
        }
        // Emptied so that Init builds the set from the keys written above instead of keeping
        // missions already in memory. Keys, empty list and refresh value all have to be in place
        // before Init runs.
        TaskManager::Instance().list.clear();
        GameData::SetTaskRefresh(1);
        TaskManager::Instance().Init();
    }
    void ExtendSideBar() {
        // At some levels the bar comes out on its own, so the button is tapped just when the bar
        // is still in. That makes the helper fit to call in either state.
        if (!mainMediator->IsExtend()) TapOn(main->btnExtend);
        // Gives the slide time to end; TapOn takes a button's position as it is at the tap.
        Seconds(0.4f);
        ASSERT_TRUE(mainMediator->IsExtend());
    }
    void OpenTaskScreen() {
        ExtendSideBar();
        TapOn(main->btnTask);
        game.Step(2);
        ASSERT_NE(Tasks(), nullptr);
        ASSERT_TRUE(Tasks()->IsShow());
        ASSERT_NE(TaskMediator(), nullptr);
        // Five ordinary missions and the final one. Row() indexes this list, so a shorter one has
        // to stop the test here.
        ASSERT_EQ(TaskMediator()->items().size(), 6u);
    }
    /// Steps until the task screen's fade-in (0.2 s) is over, so a picture shows the finished screen.
    void WaitTasksFadedIn() {
        auto* group = Tasks()->Root()->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        // The loop ends after one second even if the fade never finishes, and the assertion after
        // it then reports the failure instead of a hang.
        for (int f = 0; f < kFps && group->alpha() < 1; ++f) game.Step(1);
        ASSERT_FLOAT_EQ(group->alpha(), 1.0f);
    }
    /// Writes `file` next to the test binary: the main screen with the screens of these tests above it
    /// (the toasts and the screens of other layers are left out of the picture).
    void Shoot(const std::string& file) {
        // The pictures are for looking at and are compared with nothing. Without an offscreen
        // backend no file is written and the test goes on.
        UIManager& ui = UIManager::Instance();
        for (int order : {100, 120, 130}) ui.GetLayerTran(order).gameObject().SetActive(false);
        if (auto backend = engine::SdlBackend::CreateOffscreen(540, 960)) {
            game.app().renderSystem().Render(game.app().scene(), *backend);
            backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/" + file);
        }
        // The test continues after the picture, and later dialogs and taps need these layers back.
        // They are all switched on, whatever their state was before.
        for (int order : {100, 120, 130}) ui.GetLayerTran(order).gameObject().SetActive(true);
    }

    // gtest builds a new fixture for each test, so each one starts from its own returning player.
    // The member is constructed here but the game runs from SetUp's Boot() on.
    GameHarness game{GameHarness::ReturningPlayer()};
    // Not owned, and null until Bind() has run. Tests that never call StartClosedFor, such as
    // those of the dialogs, must not use it.
    MainView* main = nullptr;
    MainMediator* mainMediator = nullptr;
};

// ---- Offline earnings ----------------------------------------------------------------------------------

TEST_F(OfflineAndTasks, TheCollectorShowsTheEarningOfTheTimeAwayCappedAtADay) {
    struct Case {
        std::int64_t away;
        const char* time;
        float fill;
    };
    // The label counts down what is left of the day while the bar fills up: one hour away reads
    // 23:00 at 1/24, and 48 hours read 00:00 with a full bar, the same as 24 would.
    for (const Case& c : {Case{kHour, "23:00", 1.0f / 24}, Case{12 * kHour, "12:00", 0.5f}, Case{48 * kHour, "00:00", 1}}) {
        SCOPED_TRACE(c.away / kHour);
        StartClosedFor(c.away);
        EXPECT_EQ(GameData::OffLineCoin, Expected(c.away / 1000));
        EXPECT_EQ(main->txtOfflineCost->text(), GameUtils::FloatToUnit(static_cast<float>(Expected(c.away / 1000))));
        EXPECT_EQ(main->txtOfflineTime->text(), c.time);
        EXPECT_NEAR(main->imgYellowBg->fillAmount(), c.fill, 1e-3);
    }
    // 48 hours pay no more than 24.
    EXPECT_EQ(Expected(48 * 3600), Expected(24 * 3600));
}

TEST_F(OfflineAndTasks, TheCollectorRecomputesEveryTenSecondsAndTheTimeEveryMinute) {
    StartClosedFor(kHour);
    const int start = GameData::OffLineCoin;
    // Half of the ten-second period, so the period's own progress image stands near one half. It
    // is a different image from the day's bar checked in the test above.
    Seconds(5);
    EXPECT_NEAR(main->imgProgress->fillAmount(), 0.5f, 0.05f);
    // Takes the total to 10.1 s, just past the recompute.
    Seconds(5.1f);
    EXPECT_EQ(GameData::OffLineCoin, Expected(3600 + 10));
    // Equality is allowed because rounding can hide one step: at 0.1 gold a step, 360 and 361
    // steps both come to 36.
    EXPECT_GE(GameData::OffLineCoin, start);
    EXPECT_EQ(main->txtOfflineCost->text(), GameUtils::CoinParse(GameData::OffLineCoin));
    EXPECT_EQ(main->txtOfflineTime->text(), "23:00");
    // Now 60.1 s since the start. The minute label has to change here, and it had to stay the same
    // at 10.1 s.
    Seconds(50);
    EXPECT_EQ(main->txtOfflineTime->text(), "22:59");
}

TEST_F(OfflineAndTasks, AClockSetBackShowsNothingAndNeverANegativeAmount) {
    // Five hours in the future: the elapsed time is negative and has to be treated as none.
    StartClosedFor(-5 * kHour);
    EXPECT_EQ(GameData::OffLineCoin, 0);
    EXPECT_EQ(main->txtOfflineCost->text(), "0");
    // A full day is left, not 29 hours, which the plain subtraction would give.
    EXPECT_EQ(main->txtOfflineTime->text(), "24:00");
    const double before = SavedCoins();
    TapOn(main->btnOffline);
    // Two seconds are longer than a coin burst, so a late credit would show up too.
    game.Step(kFps * 2);
    EXPECT_EQ(SavedCoins(), before);
    EXPECT_FALSE(Dialog() && Dialog()->IsShow());
}

TEST_F(OfflineAndTasks, TwoHoursAwayTheDialogCollectRaisesTheSavedCoinsOnceAndARestartKeepsIt) {
    StartClosedFor(2 * kHour);
    const int amount = Expected(7200);
    // With an amount of zero the checks below would hold even if nothing were ever paid.
    ASSERT_GT(amount, 0);
    ASSERT_EQ(GameData::OffLineCoin, amount);
    const double before = SavedCoins();
    // Two hours are beyond the 20-minute limit, so the tap opens the dialog instead of paying at
    // once.
    TapOn(main->btnOffline);
    game.Step(2);
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(Dialog()->IsShow());
    EXPECT_TRUE(Dialog()->tranReward->gameObject().activeSelf());
    EXPECT_EQ(Dialog()->txtTitle->text(), "Daily earnings:" + GameUtils::CoinParse(amount));
    EXPECT_EQ(Dialog()->txtRightCollect->text(), "Collect x4");
    Seconds(0.4f);  // the panel's pop
    TapOn(Dialog()->btnLeft);
    EXPECT_FALSE(Dialog()->IsShow());
    // Saved at the tap; the counter follows when the coins land.
    EXPECT_DOUBLE_EQ(SavedCoins(), before + amount);
    // The amount still in the air: the saved coins already include it, while the shown counter
    // does not. It returns to 0 when the pieces land.
    EXPECT_EQ(mainMediator->CollectingCoins(), amount);
    // Count() runs over the whole trace, so the figure before the landing is needed to see that
    // the landing sent one more.
    const int setCoin = game.Count(UN::SET_COIN);
    Seconds(1.1f);
    EXPECT_GT(game.Count(UN::SET_COIN), setCoin);
    // The claim started the offline clock again, so a whole day is left.
    EXPECT_EQ(main->txtOfflineTime->text(), "24:00");
    EXPECT_EQ(mainMediator->CollectingCoins(), 0);
    // A second tap finds nothing to collect.
    TapOn(main->btnOffline);
    Seconds(2);
    EXPECT_DOUBLE_EQ(SavedCoins(), before + amount);
    // The restart reads the store back. It would reveal a credit that was never saved as well as
    // one paid out a second time at the start.
    ASSERT_TRUE(game.Restart());
    game.Step(3);
    EXPECT_DOUBLE_EQ(SavedCoins(), before + amount);
    EXPECT_FLOAT_EQ(GameData::CurCoin, static_cast<float>(before + amount));
}

TEST_F(OfflineAndTasks, UpToTwentyMinutesAwayCollectsAtOnceAndLongerOpensTheDialog) {
    // The two sides of the limit: 1200 s still belong to the direct collect, 1201 s to the dialog.
    for (std::int64_t seconds : {1200, 1201}) {
        SCOPED_TRACE(seconds);
        StartClosedFor(seconds * 1000);
        const int amount = Expected(seconds);
        const double before = SavedCoins();
        TapOn(main->btnOffline);
        const bool dialog = Dialog() && Dialog()->IsShow();
        EXPECT_EQ(dialog, seconds > 1200);
        // An opened dialog has paid nothing yet; without a dialog the whole amount is saved by the
        // tap itself.
        EXPECT_DOUBLE_EQ(SavedCoins(), dialog ? before : before + amount);
    }
}

TEST_F(OfflineAndTasks, TheVideoCollectPaysFourTimesWhatWasShownEvenAfterTheCollectorTicked) {
    StartClosedFor(3 * kHour);
    const int shown = GameData::OffLineCoin;
    const double before = SavedCoins();
    TapOn(main->btnOffline);
    Seconds(12);  // a recompute period passes while the dialog is open
    // The amount is frozen while the dialog is up. Otherwise the player would be paid for a figure
    // other than the one on the panel.
    EXPECT_EQ(GameData::OffLineCoin, shown);
    TapOn(Dialog()->btnRight);
    Seconds(0.2f);  // the video answers on a later frame
    EXPECT_DOUBLE_EQ(SavedCoins(), before + 4.0 * shown);
    // One payout notification for the quadrupled amount, not four and not one plain plus one
    // bonus.
    EXPECT_EQ(game.Count(UN::MAIN_GET_OFFLINE), 1);
    // Lets the coins land, since the landing must not credit them again.
    Seconds(1.2f);
    EXPECT_DOUBLE_EQ(SavedCoins(), before + 4.0 * shown);
}

TEST_F(OfflineAndTasks, AVideoNotWatchedPaysThePlainAmountAndCloseClaimsNothing) {
    StartClosedFor(2 * kHour);
    const int shown = GameData::OffLineCoin;
    const double before = SavedCoins();
    TapOn(main->btnOffline);
    Seconds(0.4f);
    TapOn(Dialog()->btnClose);
    EXPECT_FALSE(Dialog()->IsShow());
    // Closing reports back to the main screen, which lets the collector be tapped again; the
    // second half of the test depends on it.
    EXPECT_EQ(game.Count(UN::MAIN_SET_CLICK_OFFLINE_STATE), 1);
    EXPECT_DOUBLE_EQ(SavedCoins(), before);
    // Open again: the player may collect; a skipped video pays the plain amount.
    game.SetVideo(VideoMode::Skipped);
    TapOn(main->btnOffline);
    Seconds(0.4f);
    ASSERT_TRUE(Dialog()->IsShow());
    TapOn(Dialog()->btnRight);
    Seconds(0.2f);
    EXPECT_DOUBLE_EQ(SavedCoins(), before + GameData::OffLineCoin + shown);
}

TEST_F(OfflineAndTasks, AKillDuringTheBurstKeepsTheCoinsAndNeverPaysAgain) {
    // Both buttons are covered, as the video pays on a later frame than the plain collect.
    for (bool video : {false, true}) {
        SCOPED_TRACE(video);
        StartClosedFor(2 * kHour);
        const int amount = GameData::OffLineCoin;
        const double before = SavedCoins();
        TapOn(main->btnOffline);
        Seconds(0.4f);
        TapOn(video ? Dialog()->btnRight : Dialog()->btnLeft);
        // Ten frames are about 0.17 s: long enough for the video's answer and well short of the
        // landing.
        game.Step(10);  // paid; the pieces are still flying
        // Makes sure the restart really falls into the burst. After the landing the test would
        // prove nothing about an interruption.
        ASSERT_NE(mainMediator->CollectingCoins(), 0);
        ASSERT_TRUE(game.Restart());
        game.Step(3);
        Bind();
        EXPECT_DOUBLE_EQ(SavedCoins(), before + (video ? 4.0 : 1.0) * amount);
        // The offline clock restarted with the credit: nothing is waiting to be collected twice.
        EXPECT_EQ(GameData::OffLineCoin, 0);
        TapOn(main->btnOffline);
        Seconds(2);
        EXPECT_DOUBLE_EQ(SavedCoins(), before + (video ? 4.0 : 1.0) * amount);
    }
}

TEST_F(OfflineAndTasks, AHugeOfflineAmountTimesFourDoesNotWrap) {
    StartClosedFor(2 * kHour);
    // Four times this is 4,000,000,000, above the largest 32-bit int of 2,147,483,647. The payment
    // is expected to stop at that bound instead of turning negative.
    GameData::OffLineCoin = 1'000'000'000;
    TapOn(main->btnOffline);
    Seconds(0.4f);
    auto* dialog = GameFacade::Instance().RetrieveMediator<DialogMediator>(UN::DIALOG);
    ASSERT_NE(dialog, nullptr);
    const double before = SavedCoins();
    TapOn(Dialog()->btnRight);
    Seconds(0.2f);
    // The wallet is a float, so the expected sum goes through the same rounding. Near 2^31 floats
    // lie 256 apart: with 1000 coins before, 2147484647 becomes 2147484672.
    EXPECT_DOUBLE_EQ(SavedCoins(), static_cast<double>(static_cast<float>(before + 2147483647.0)));
}

// ---- Free diamonds and the side bar ---------------------------------------------------------------------

TEST_F(OfflineAndTasks, FreeDiamondsComeFromAVideoThenCountDownHalfAnHour) {
    StartClosedFor(0, 9);
    ExtendSideBar();
    EXPECT_TRUE(main->txtDiamondOfflineFree->gameObject().activeSelf());
    EXPECT_FALSE(main->txtDiamondOfflineTime->gameObject().activeSelf());
    EXPECT_TRUE(main->btnDiamondOffline->enabled());
    const double before = SavedDiamonds();
    TapOn(main->btnDiamondOffline);
    // The video's answer comes on a later frame, so the credit cannot be checked straight after
    // the tap.
    Seconds(0.2f);
    // Saved with its cool-down when the video ends; a kill now would keep them.
    EXPECT_DOUBLE_EQ(SavedDiamonds(), before + 10);
    // The cool-down has to be saved along with the diamonds; with the credit alone, a restart
    // would offer the video again.
    EXPECT_GT(game.SavedKeys().count("GotShowVideoRewardTime"), 0u);
    Seconds(1.0f);
    // The label follows the landing of the pieces, about a second after the saved value.
    EXPECT_EQ(main->txtDiamond->text(), GameUtils::FloatToUnit(static_cast<float>(before + 10)));
    EXPECT_TRUE(main->txtDiamondOfflineTime->gameObject().activeSelf());
    EXPECT_FALSE(main->btnDiamondOffline->enabled());
    const std::string first = main->txtDiamondOfflineTime->text();
    // Two readings are accepted because the check can fall on either side of a whole second.
    EXPECT_TRUE(first == "00:29:59" || first == "00:30:00") << first;
    Seconds(2);
    EXPECT_NE(main->txtDiamondOfflineTime->text(), first);
    // A press during the wait does nothing.
    main->btnDiamondOffline->onClick.Invoke();
    // Invoking the event directly bypasses the disabled button, so it is the handler's own check
    // of the cool-down that is tried here.
    Seconds(1);
    EXPECT_DOUBLE_EQ(SavedDiamonds(), before + 10);
    // Half an hour later the button is free again.
    Clock().AdvanceMs(30 * 60 * 1000);
    // The jump passes without any frames, so the screen is initialised again to look at the new
    // time.
    GameFacade::Instance().SendNotification(UN::MAIN_INIT);
    EXPECT_TRUE(main->txtDiamondOfflineFree->gameObject().activeSelf());
    EXPECT_TRUE(main->btnDiamondOffline->enabled());
}

TEST_F(OfflineAndTasks, AtLevelEightTheSideBarComesOutWithAFingerOnTheFreeDiamonds) {
    StartClosedFor(0, 8);
    Seconds(0.5f);
    // Nothing tapped the bar; reaching this level is enough to bring it out.
    EXPECT_TRUE(mainMediator->IsExtend());
    EXPECT_TRUE(main->tranDiamondOfflineTip->gameObject().activeSelf());
    EXPECT_TRUE(main->btnTask->gameObject().activeSelf());
    // The press hides the finger.
    TapOn(main->btnDiamondOffline);
    EXPECT_FALSE(main->tranDiamondOfflineTip->gameObject().activeSelf());
    // Below level 8 there is no side bar and no free diamonds.
    StartClosedFor(0, 7);
    // One level lower, the same start leaves both the bar and the offer switched off.
    EXPECT_FALSE(main->btnExtend->gameObject().activeSelf());
    EXPECT_FALSE(main->tranDiamondOffline->gameObject().activeSelf());
}

TEST_F(OfflineAndTasks, RateAndCarOpenOnlyValidatedStoreLinks) {
    StartClosedFor(0, 9);
    ExtendSideBar();
    // The record is shared by the whole process, and opens from earlier would shift the indices
    // used below.
    ServiceEvents::ClearRecorded();
    TapOn(main->btnRate);
    TapOn(main->btnCar);
    auto opened = ServiceEvents::Of("host", "OpenURL");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0]["allowed"].get<bool>());
    EXPECT_TRUE(opened[1]["allowed"].get<bool>());
    // A link that is not https on an allowed host is refused.
    GameData::GARDE_URL = "http://evil.example/app";
    TapOn(main->btnRate);
    opened = ServiceEvents::Of("host", "OpenURL");
    // A refused link is recorded as well, with `allowed` false. Three records therefore do not
    // mean that three pages were opened.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_FALSE(opened[2]["allowed"].get<bool>());
}

TEST_F(OfflineAndTasks, TheLuckyDrawButtonCountsDownToFiveInTheMorningOnceUsed) {
    StartClosedFor(0, 27);
    ExtendSideBar();
    ASSERT_TRUE(main->btnLuckDrawBox->gameObject().activeSelf());
    // The count-down checks below mean something just when the draw was still open at the start.
    ASSERT_TRUE(LuckyDrawManager::Instance().CanLuckyDraw());
    EXPECT_TRUE(main->btnLuckDrawBox->enabled());
    EXPECT_EQ(main->txtLuckDrawBoxTime->text(), "");
    TapOn(main->btnLuckDrawBox);
    EXPECT_EQ(game.Count(UN::LUCK_DRAW_BOX_INIT), 1);
    // The draw screen would cover the main screen, whose button is what this test looks at.
    UIManager::Instance().HideView(VN::LUCK_BOX_DRAW_VIEW);
    LuckyDrawManager::Instance().SetLuckyBoxTime(1);  // today's draw used
    GameFacade::Instance().SendNotification(UN::MAIN_INIT);
    EXPECT_FALSE(main->btnLuckDrawBox->enabled());
    EXPECT_TRUE(main->imgLuckDrawBoxLock->gameObject().activeSelf());
    EXPECT_FALSE(main->imgLuckDrawBoxUnLock->gameObject().activeSelf());
    const std::string first = main->txtLuckDrawBoxTime->text();
    // The clock moves with the steps alone, so the expected text can be computed here from the
    // same moment.
    EXPECT_EQ(first, GameUtils::ParseSecondToHHMMSS(static_cast<int>(GameUtils::GetNextDayTime())));
    // 63 frames, just past one tick of the count-down.
    Seconds(1.05f);
    EXPECT_NE(main->txtLuckDrawBoxTime->text(), first);
    EXPECT_EQ(main->txtLuckDrawBoxTime->text(), GameUtils::ParseSecondToHHMMSS(static_cast<int>(GameUtils::GetNextDayTime())));
    // The init counts the bar as collapsed; bring it out again for the picture.
    mainMediator->OnClickExtend();
    Seconds(0.4f);
    Shoot("screens_main_lucky_wait.png");
    // Leaving the main screen stops the count.
    UIManager::Instance().HideView(VN::MAIN_VIEW, UN::MAIN_HIDE);
    const std::string left = main->txtLuckDrawBoxTime->text();
    // Two seconds would be two ticks if the count were still running behind the hidden screen.
    Seconds(2);
    EXPECT_EQ(main->txtLuckDrawBoxTime->text(), left);
}

// ---- Dialogs --------------------------------------------------------------------------------------------

TEST_F(OfflineAndTasks, TheCommonDialogRunsItsCallbackOnlyOnConfirm) {
    // Counts over both rounds. The first round cancels, the second confirms, so a total of 1
    // proves that cancelling ran nothing. The callback holds a reference to it, so it has to
    // outlive the dialog's use.
    int calls = 0;
    for (bool confirm : {false, true}) {
        UIManager::Instance().ShowView(VN::DIALOG_VIEW, UN::DIALOG_COMMON, DialogData{[&calls] { ++calls; }, "Play level 12?"}, nullptr);
        Seconds(0.4f);
        ASSERT_TRUE(Dialog()->tranDialog->gameObject().activeSelf());
        EXPECT_FALSE(Dialog()->tranReward->gameObject().activeSelf());
        EXPECT_EQ(Dialog()->txtDialogContent->text(), "Play level 12?");
        if (!confirm) Shoot("screens_dialog_common.png");
        // In this dialog the left button confirms and the right one cancels.
        TapOn(confirm ? Dialog()->btnDialogLeft : Dialog()->btnDialogRight);
        EXPECT_FALSE(Dialog()->IsShow());
        EXPECT_FALSE(Dialog()->tranDialog->gameObject().activeSelf());
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(OfflineAndTasks, AReplyThatIsNotAStoreLinkNeverOpensTheUpdateDialog) {
    // Each reply breaks another rule: the scheme is not https, the host is a foreign one, the
    // store's name stands before an @ and is therefore user info and not the host, the text is a
    // script, and lastly there is no text.
    for (const char* reply : {"http://play.google.com/store/apps/details?id=x", "https://evil.example/x",
                              "https://play.google.com@evil.example/", "javascript:alert(1)", ""}) {
        GameManager::TestAction(StoreLink::FromReply(reply));
        EXPECT_FALSE(Dialog() && Dialog()->IsShow()) << reply;
    }
    // Also covers a dialog that was asked for but not shown, which the check in the loop would
    // miss.
    EXPECT_EQ(game.Count(UN::DIALOG_DOWNLOAD), 0);
    GameManager::TestAction(StoreLink::FromReply("https://play.google.com/store/apps/details?id=com.cellburst.game2"));
    ASSERT_TRUE(Dialog()->IsShow());
    EXPECT_TRUE(Dialog()->tranDownload->gameObject().activeSelf());
    Seconds(0.4f);
    Shoot("screens_dialog_download.png");
    // It cannot be dismissed; its button opens the page each time.
    TapOn(Dialog()->dialogBlackGround);
    EXPECT_TRUE(Dialog()->IsShow());
    ServiceEvents::ClearRecorded();
    TapOn(Dialog()->btnDonwload);
    TapOn(Dialog()->btnDonwload);
    auto opened = ServiceEvents::Of("host", "OpenURL");
    // Two taps, two opens: the dialog stays up after the first one and its button stays usable.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0]["allowed"].get<bool>());
}

// Does without the fixture because each case needs a game of its own, booted after the service
// address has been set. The reply travels through a real local HTTP server, so this covers the
// request and its handling as well as the link check.
TEST(OfflineAndTasksWeb, TheWebServicesReplyOpensTheUpdateDialogOnlyForAStoreLink) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    struct Case {
        const char* reply;
        bool opens;
    };
    // A copy, since the options are shared by the process and are changed in each round. It is put
    // back at the end so that later tests do not ask a server that is gone.
    const ServiceOptions saved = ServiceOptions::Current();
    for (const Case& c : {Case{"http://play.google.com/store/apps/details?id=x", false},
                          Case{"https://evil.example/app", false}, Case{"not a link at all", false},
                          Case{"https://play.google.com/store/apps/details?id=com.cellburst.game", true}}) {
        SCOPED_TRACE(c.reply);
        // Gives the case's reply to whatever is requested. It is declared before the harness, so
        // it is destroyed after it and outlives the game that talks to it.
        testhttp::TinyServer server([&c](const testhttp::Received&) { return testhttp::Reply(200, c.reply); });
        // Has to come before the game boots, so that the request goes to the local server.
        ASSERT_EQ(ServiceOptions::Current().ApplySvc("web=" + server.Url("")), "");
        GameHarness::Options o;
        o.memoryStore = true;
        o.introDone = true;
        StartSceneSettings scene;
        scene.urlController = true;
        o.game.scene = scene;
        GameHarness game(o);
        ASSERT_TRUE(game.Boot());
        ServiceEvents::ClearRecorded();  // the reply is handled in a later frame
        // Frames until the answer has been handled; the bound only turns a hang into a failure.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The answer arrives in real time while the game advances by steps, so neither a fixed
        // number of frames nor the harness clock can be relied on. The short sleep leaves the
        // server time to answer.
        while (ServiceEvents::Of("http", "StoreLink").empty() && std::chrono::steady_clock::now() < deadline) {
            game.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.Step(2);
        const auto handled = ServiceEvents::Of("http", "StoreLink");
        // A refused reply is recorded too, so the loop above ends for both outcomes and `accepted`
        // tells them apart.
        ASSERT_EQ(handled.size(), 1u);
        EXPECT_EQ(handled[0]["accepted"].get<bool>(), c.opens);
        auto* dialog = UIManager::Instance().GetView<DialogView>(VN::DIALOG_VIEW);
        EXPECT_EQ(game.Count(UN::DIALOG_DOWNLOAD), c.opens ? 1 : 0);
        // For a refused reply the view may never have been created, and null then counts as not
        // shown.
        EXPECT_EQ(dialog && dialog->IsShow(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(dialog->tranDownload->gameObject().activeSelf());
        }
    }
    ServiceOptions::Current() = saved;
}

TEST(OfflineAndTasksWallet, AMultipliedCreditNeverTurnsTheWalletIntoInfinity) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Step(2);
    // Half the largest float plus the largest float is beyond the range and would become infinity.
    // An infinite wallet could never be spent down again, so the sum is expected to stay at the
    // largest float.
    GameData::SetCurCoin(std::numeric_limits<float>::max() / 2);
    WalletCredit::AddCoins(std::numeric_limits<float>::max(), false);
    EXPECT_TRUE(std::isfinite(GameData::CurCoin));
    EXPECT_EQ(GameData::CurCoin, std::numeric_limits<float>::max());
    // The stored value is checked as well, since it is what the next start would load.
    EXPECT_TRUE(std::isfinite(static_cast<float>(game.SavedNumber("CurCoin"))));
}

// ---- Daily task screen ----------------------------------------------------------------------------------

float Reward(int slot) { return TaskManager::Instance().GetRewardCoin(slot); }
// The row of a mission slot, 0 to 5, looked up again at each call. Null without the mediator; at()
// throws for a slot the list does not have, so the task screen has to be open.
velmoraGame::UITaskItem* Row(int slot) {
    auto* m = GameFacade::Instance().RetrieveMediator<DailyTaskMediator>(UINotifications::DAILYTASK);
    return m ? m->items().at(static_cast<size_t>(slot)) : nullptr;
}
// The sprite is how a claimable button differs to the eye from one that is not. The text is empty
// if the button has no image or the image no sprite.
std::string ButtonSprite(const velmoraGame::UITaskItem* row) {
    auto* img = row->btnReward->gameObject().GetComponent<engine::Image>();
    return img && img->sprite() ? img->sprite()->name : "";
}

TEST_F(OfflineAndTasks, ACompleteMissionClaimedFromTheTaskScreenPaysOnceAndARestartKeepsIt) {
    StartClosedFor(0, 10);
    // Slots 0 and 2 have reached their targets, slot 3 stands at 2 of 5, and the final mission in
    // slot 5 counts those two finished ones.
    SeedTasks({1, 2, 3, 4, 5, 8}, {1, 0, 3, 2, 0, 2});
    OpenTaskScreen();
    Seconds(0.3f);
    EXPECT_EQ(Tasks()->txtTitle->text(), "DAILY MISSIONS");
    EXPECT_EQ(Row(0)->txtProgress->text(), "1/1");
    EXPECT_EQ(Row(3)->txtProgress->text(), "2/5");
    EXPECT_EQ(Row(0)->txtNum->text(), "1");
    EXPECT_EQ(Row(0)->txtTitle->text(), "Login game");
    EXPECT_EQ(Row(2)->txtTitle->text(), "Claim coin bonus 3 times");
    EXPECT_EQ(Row(2)->txtReward->text(), GameUtils::FloatToUnit(0.4f * GameUtils::UnitToFloat(GameData::TaskFirePowerCost)));
    EXPECT_TRUE(Row(2)->btnReward->enabled());
    EXPECT_FALSE(Row(3)->btnReward->enabled());
    EXPECT_EQ(ButtonSprite(Row(2)), "GameAtlas/MainAtlas/anniu_b_1");
    EXPECT_EQ(ButtonSprite(Row(3)), "GameAtlas/MainAtlas/anniu_b_3");
    // The reward is the mission's rate times the day's base: 0.4 x 8.5K reads 3.4K.
    const std::string base = GameData::TaskFirePowerCost;
    GameData::TaskFirePowerCost = "8.5K";
    GameFacade::Instance().SendNotification(UN::TASK_INIT);
    EXPECT_EQ(Row(2)->txtReward->text(), "3.4K");
    // The claim below is worked out from this base, so the real one has to be back, and the rows
    // drawn again, before the tap.
    GameData::TaskFirePowerCost = base;
    GameFacade::Instance().SendNotification(UN::TASK_INIT);
    EXPECT_TRUE(Row(5)->isSpecial());
    // The final mission carries a star in place of a number, and its button image stays off until
    // the five others are done.
    EXPECT_EQ(Row(5)->txtNum->text(), "");
    EXPECT_TRUE(Row(5)->objStar->activeSelf());
    EXPECT_FALSE(Row(5)->objBtnImage->activeSelf());
    Shoot("screens_tasks_claimable.png");

    // A tap on an unfinished mission's button sends nothing.
    TapOn(Row(3)->btnReward);
    EXPECT_EQ(game.Count("TASK_GETREWARD"), 0);

    // Taken before the claim, so the expected sum does not depend on what the claim changes.
    const float reward = Reward(2);
    const double before = SavedCoins();
    TapOn(Row(2)->btnReward);
    ASSERT_TRUE(Dialog()->IsShow());
    EXPECT_EQ(Dialog()->txtTitle->text(), "Mission reward:" + GameUtils::FloatToUnit(reward));
    Seconds(0.4f);
    Shoot("screens_dialog_task.png");
    TapOn(Dialog()->btnLeft);
    // Added in float, like the wallet itself. A sum in double could differ in the last digits and
    // fail the exact comparison.
    EXPECT_DOUBLE_EQ(SavedCoins(), static_cast<double>(static_cast<float>(before) + reward));
    EXPECT_FALSE(Row(2)->btnReward->gameObject().activeSelf());
    EXPECT_EQ(game.Count(UN::TASK_REWARD), 1);
    Seconds(1.2f);
    Shoot("screens_tasks_claimed.png");
    EXPECT_DOUBLE_EQ(SavedCoins(), static_cast<double>(static_cast<float>(before) + reward));
    // Claimed: a second claim of the same slot does nothing.
    GameFacade::Instance().SendNotification("TASK_GETREWARD", 2);
    EXPECT_FALSE(Dialog()->IsShow());

    ASSERT_TRUE(game.Restart());
    game.Step(3);
    EXPECT_DOUBLE_EQ(SavedCoins(), static_cast<double>(static_cast<float>(before) + reward));
    // The default of -1 keeps a missing key apart from a stored 0; 1 is the claimed state.
    EXPECT_EQ(engine::Prefs::GetInt("TaskReward_2", -1), 1);
}

TEST_F(OfflineAndTasks, TheVideoClaimPaysFourTimesAndCountsACoinBonus) {
    StartClosedFor(0, 10);
    SeedTasks({1, 2, 3, 4, 5, 8}, {1, 0, 0, 0, 0, 1});
    OpenTaskScreen();
    const float reward = Reward(0);
    const double before = SavedCoins();
    TapOn(Row(0)->btnReward);
    Seconds(0.4f);
    TapOn(Dialog()->btnRight);
    Seconds(0.2f);
    // The factor is applied to the reward before the one float addition, as four separate
    // additions could round differently.
    EXPECT_DOUBLE_EQ(SavedCoins(), static_cast<double>(static_cast<float>(before) + 4 * reward));
    EXPECT_EQ(game.Count("TASK_COIN_MULT"), 1);
    // Slot 2 holds the mission of claiming coin bonuses, so a multiplied claim in slot 0 moves it
    // from 0 to 1 of 3.
    EXPECT_EQ(TaskManager::Instance().GetList()[2].progress, 1);
    EXPECT_EQ(Row(2)->txtProgress->text(), "1/3");
}

TEST_F(OfflineAndTasks, TwoClaimsWithinASecondEachPayTheirOwnMission) {
    StartClosedFor(0, 10);
    SeedTasks({1, 2, 3, 4, 5, 8}, {1, 3, 0, 0, 0, 2});
    OpenTaskScreen();
    const double before = SavedCoins();
    const float r0 = Reward(0), r1 = Reward(1);
    // With equal rewards, paying one mission twice and the other not at all would give the same
    // sum and go unnoticed.
    ASSERT_NE(r0, r1);
    TapOn(Row(0)->btnReward);
    Seconds(0.4f);
    TapOn(Dialog()->btnLeft);
    // Five frames are less than a tenth of a second. The second claim has to keep its own slot and
    // amount while the first is still in flight.
    game.Step(5);  // the first burst is still in the air
    TapOn(Row(1)->btnReward);
    Seconds(0.4f);
    TapOn(Dialog()->btnLeft);
    Seconds(1.5f);
    // Two float additions may each round, so a hundredth is allowed here.
    EXPECT_NEAR(SavedCoins(), before + r0 + r1, 0.01);
    EXPECT_EQ(engine::Prefs::GetInt("TaskReward_0", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("TaskReward_1", -1), 1);
}

TEST_F(OfflineAndTasks, AKillDuringAnyClaimsBurstKeepsTheCreditOnceAndTheClaimSpent) {
    enum class Claim { MissionPlain, MissionVideo, FinalMission, FreeDiamonds };
    for (Claim claim : {Claim::MissionPlain, Claim::MissionVideo, Claim::FinalMission, Claim::FreeDiamonds}) {
        SCOPED_TRACE(static_cast<int>(claim));
        StartClosedFor(0, 10);
        // All six missions are complete; slots 1 to 4 are already claimed. That leaves slot 0 for
        // the two ordinary claims and slot 5 for the final one.
        SeedTasks({1, 2, 3, 4, 5, 8}, {1, 3, 3, 5, 20, 5}, {0, 1, 1, 1, 1, 0});
        const double coins = SavedCoins(), diamonds = SavedDiamonds();
        double wantCoins = coins, wantDiamonds = diamonds;
        if (claim == Claim::FreeDiamonds) {
            ExtendSideBar();
            TapOn(main->btnDiamondOffline);
            wantDiamonds += 10;
        } else {
            OpenTaskScreen();
            const int slot = claim == Claim::FinalMission ? 5 : 0;
            const float reward = Reward(slot) * (claim == Claim::MissionVideo ? 4.0f : 1.0f);
            TapOn(Row(slot)->btnReward);
            // The final mission goes straight to its video, so there is no dialog button to press.
            if (claim != Claim::FinalMission) {
                Seconds(0.4f);
                TapOn(claim == Claim::MissionPlain ? Dialog()->btnLeft : Dialog()->btnRight);
            }
            wantCoins = static_cast<double>(static_cast<float>(coins) + reward);
        }
        // Twelve frames are 0.2 s, after the video's answer and before the pieces land.
        game.Step(12);  // the answer is in; the pieces are still flying
        ASSERT_TRUE(game.Restart());
        game.Step(3);
        Bind();
        EXPECT_DOUBLE_EQ(SavedCoins(), wantCoins);
        EXPECT_DOUBLE_EQ(SavedDiamonds(), wantDiamonds);
        // Spent: nothing is claimable twice after the restart.
        TaskManager::Instance().Init();
        // The missions are read again from the store just above, so what is checked is the saved
        // claim and not the one in memory.
        if (claim == Claim::FreeDiamonds) {
            EXPECT_FALSE(DiamondManager::Instance().IsCanGotShowVideoReward());
        } else {
            EXPECT_FALSE(TaskManager::Instance().IsReward(claim == Claim::FinalMission ? 5 : 0));
        }
        Seconds(2);
        EXPECT_DOUBLE_EQ(SavedCoins(), wantCoins);
        EXPECT_DOUBLE_EQ(SavedDiamonds(), wantDiamonds);
    }
}

TEST_F(OfflineAndTasks, EveryMissionTypeCountsToItsTargetAndPaysItsRate) {
    struct Set {
        std::array<int, 6> types;
    };
    // Together the two sets cover types 1 to 7 in the ordinary slots; type 8 is the final mission
    // in both.
    for (const Set& set : {Set{{1, 2, 3, 4, 5, 8}}, Set{{1, 2, 6, 7, 3, 8}}}) {
        StartClosedFor(0, 10);
        SeedTasks(set.types, {0, 0, 0, 0, 0, 0});
        OpenTaskScreen();
        // Type 4 sits in slot 3 in the first set alone, so this keeps the second round from
        // overwriting the pictures.
        if (set.types[3] == 4) {
            WaitTasksFadedIn();
            Shoot("screens_tasks_empty.png");
        }
        for (int slot = 0; slot < 5; ++slot) {
            const auto type = static_cast<TaskType>(set.types[static_cast<size_t>(slot)]);
            SCOPED_TRACE(static_cast<int>(type));
            const int target = TaskManager::TargetOf(type);
            EXPECT_EQ(Row(slot)->txtProgress->text(), "0/" + std::to_string(target));
            // One short of the target, the last count at which the button must stay off. For a
            // target of 1 this adds nothing and the row still reads 0/1.
            TaskManager::Instance().AddProgress(type, target - 1);
            // Progress added directly to the manager reaches the rows when they are initialised
            // again.
            GameFacade::Instance().SendNotification(UN::TASK_INIT);
            EXPECT_EQ(Row(slot)->txtProgress->text(), std::to_string(target - 1) + "/" + std::to_string(target));
            EXPECT_FALSE(Row(slot)->btnReward->enabled());
            TaskManager::Instance().AddProgress(type, 5);  // counting stops at the target
            GameFacade::Instance().SendNotification(UN::TASK_INIT);
            EXPECT_EQ(Row(slot)->txtProgress->text(), std::to_string(target) + "/" + std::to_string(target));
            EXPECT_TRUE(Row(slot)->btnReward->enabled());
            if (slot == 2 && set.types[3] == 4) Shoot("screens_tasks_progress.png");
            const double before = SavedCoins();
            const float reward = Reward(slot);
            EXPECT_FLOAT_EQ(reward, TaskManager::RateOf(type) * GameUtils::UnitToFloat(GameData::TaskFirePowerCost));
            TapOn(Row(slot)->btnReward);
            Seconds(0.4f);
            TapOn(Dialog()->btnLeft);
            EXPECT_DOUBLE_EQ(SavedCoins(), static_cast<double>(static_cast<float>(before) + reward));
            Seconds(0.5f);
        }
        // Nothing added to the final mission directly: it follows from the five ordinary ones
        // being finished.
        EXPECT_EQ(Row(5)->txtProgress->text(), "5/5");
    }
}

TEST_F(OfflineAndTasks, TheFinalMissionPaysAfterAVideoOnly) {
    StartClosedFor(0, 10);
    SeedTasks({1, 2, 3, 4, 5, 8}, {1, 3, 3, 5, 20, 5}, {1, 1, 1, 1, 1, 0});
    OpenTaskScreen();
    EXPECT_TRUE(Row(5)->objBtnImage->activeSelf());
    EXPECT_TRUE(Row(5)->btnReward->enabled());
    Seconds(0.3f);
    Shoot("screens_tasks_final.png");
    const float reward = Reward(5);
    const double before = SavedCoins();
    // Unlike an ordinary collect, which falls back to the plain amount, a skipped video pays
    // nothing here and leaves the mission open for another try.
    game.SetVideo(VideoMode::Skipped);
    TapOn(Row(5)->btnReward);
    Seconds(0.3f);
    EXPECT_DOUBLE_EQ(SavedCoins(), before);
    EXPECT_TRUE(TaskManager::Instance().IsReward(5));
    game.SetVideo(VideoMode::Finished);
    TapOn(Row(5)->btnReward);
    Seconds(0.3f);
    EXPECT_DOUBLE_EQ(SavedCoins(), static_cast<double>(static_cast<float>(before) + reward));
    EXPECT_FALSE(Row(5)->btnReward->gameObject().activeSelf());
    Seconds(1.2f);
    EXPECT_DOUBLE_EQ(SavedCoins(), static_cast<double>(static_cast<float>(before) + reward));
}

TEST_F(OfflineAndTasks, TheCountdownRenewsTheMissionsAtFiveWithTheScreenOpen) {
    StartClosedFor(0, 10);
    // Slot 0 is claimed and slot 1 finished, so a renewal is visible in both the claimed state and
    // the progress.
    SeedTasks({1, 2, 3, 4, 5, 8}, {1, 3, 0, 0, 0, 2}, {1, 0, 0, 0, 0, 0});
    // Three seconds before the reset.
    const int left = TaskManager::Instance().GetTime();
    // The jump comes before the screen opens, so its countdown starts at three and runs through
    // the reset in stepped frames.
    Clock().AdvanceMs(static_cast<std::int64_t>(left - 3) * 1000);
    ASSERT_EQ(TaskManager::Instance().GetTime(), 3);
    OpenTaskScreen();
    EXPECT_EQ(Tasks()->txtTime->text(), "00:00:03");
    EXPECT_FALSE(Row(0)->btnReward->gameObject().activeSelf());
    Seconds(1);
    EXPECT_EQ(Tasks()->txtTime->text(), "00:00:02");
    Seconds(2);
    // Zero is shown for a whole second; the new set comes with the next tick.
    EXPECT_EQ(Tasks()->txtTime->text(), "00:00:00");
    Seconds(1);
    // A new day's set: the claimed login is open again and nothing carries over.
    const auto& list = TaskManager::Instance().GetList();
    EXPECT_EQ(list[0].rewardState, 0);
    EXPECT_EQ(list[1].progress, 0);
    EXPECT_TRUE(Row(0)->btnReward->gameObject().activeSelf());
    EXPECT_EQ(Row(1)->txtProgress->text(), "0/3");
    const std::string t = Tasks()->txtTime->text();
    // The new day's countdown may have ticked once already when it is read.
    EXPECT_TRUE(t == "23:59:58" || t == "23:59:59") << t;
}

TEST_F(OfflineAndTasks, ASecondOpeningNeverLeavesASecondCountdownAndClosingStopsIt) {
    StartClosedFor(0, 10);
    OpenTaskScreen();
    // Initialises the open screen a second time. If the first countdown kept running, three
    // seconds would take six off.
    GameFacade::Instance().SendNotification(UN::TASK_INIT);
    const int start = TaskMediator()->curTime();
    // 181 frames, just past the third tick, so the result does not hang on a tick at the very
    // edge.
    Seconds(3.02f);
    EXPECT_EQ(TaskMediator()->curTime(), start - 3);
    TapOn(Tasks()->btnClose);
    EXPECT_FALSE(Tasks()->IsShow());
    EXPECT_FALSE(TaskMediator()->timerRunning());
    const int closed = TaskMediator()->curTime();
    Seconds(2);
    EXPECT_EQ(TaskMediator()->curTime(), closed);
    // Hidden by other means, the countdown stops too.
    UIManager::Instance().ShowView(VN::TASK_VIEW, UN::TASK_INIT);
    EXPECT_TRUE(TaskMediator()->timerRunning());
    // No notification is sent along with this hide, so the countdown has to end with the view and
    // not with the close button's handler.
    UIManager::Instance().HideView(VN::TASK_VIEW);
    EXPECT_FALSE(TaskMediator()->timerRunning());
}

TEST_F(OfflineAndTasks, ScreenshotsOfTheOfflineDialogAndTheSideBar) {
    StartClosedFor(2 * kHour, 27);
    // Sets the field and sends the notification by hand, so the label changes for the picture
    // without the setter being involved.
    GameData::CurDiamond = 35;
    GameFacade::Instance().SendNotification(UN::SET_DIAMOND);
    ExtendSideBar();
    Seconds(1);
    Shoot("screens_main_sidebar.png");
    TapOn(main->btnOffline);
    Seconds(0.5f);
    Shoot("screens_dialog_offline.png");
    TapOn(Dialog()->btnLeft);
    // Caught halfway, with the coins in flight; the second after it lets them land before the next
    // picture.
    Seconds(0.5f);
    Shoot("screens_main_offline_burst.png");
    Seconds(1);
    TapOn(main->btnDiamondOffline);
    Seconds(1.5f);
    Shoot("screens_main_diamond_wait.png");
}

}  // namespace
