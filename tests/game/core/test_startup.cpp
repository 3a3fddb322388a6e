// Start-up: the two routines, the scene settings and the web-service answer.
#include <gtest/gtest.h>

#include "CoreTestUtil.h"
#include "engine/app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/io/Prefs.h"
#include "game/core/AudioManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/GameManager.h"
#include "game/data/GameUtils.h"
#include "game/screens/background/BackgroundView.h"
#include "game/screens/background/OldBackgroundView.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"

using namespace coretest;
using VN = ViewNames;

namespace {
// Reads the audio recorder, which counts starts of the track whatever its volume.
int BgmPlays() { return engine::AudioSystem::Main().Recorder()->CountPlays("bgm_1"); }
}  // namespace

class StartUp : public RecordedTest {
protected:
    // Prepares a game without booting it, so a test can still act before Boot. The platform is set
    // before the harness is built, and urlController is turned off whatever the caller passes, so
    // no web-service request decides the result. Tests that call Restart keep the default store.
    std::unique_ptr<GameHarness> Make(StartSceneSettings scene = {}, std::string platform = "android",
                                      bool memory = false) {
        GameHarness::Options o;
        o.memoryStore = memory;
        scene.urlController = false;
        o.game.scene = scene;
        UseFakes(o.game);
        SetPlatform(platform);
        return std::make_unique<GameHarness>(o);
    }
};

TEST_F(StartUp, AFirstRunRegistersEveryViewAndTheTutorialWithoutAStep) {
    auto game = Make();
    ASSERT_TRUE(game->Boot());
    game->Step(2);
    UIManager& ui = UIManager::Instance();
    for (const char* key : {VN::BACKGROUND_VIEW, VN::MAIN_VIEW, VN::BATTLE_VIEW, VN::RESULT_VIEW, VN::PROPERTY_VIEW,
                            VN::DIALOG_VIEW, VN::GRADE_VIEW, VN::TASK_VIEW, VN::TIP_VIEW, VN::CONVERSION_VIEW,
                            VN::SHOP_VIEW, VN::PROPSHOP_VIEW, VN::LUCK_BOX_DRAW_VIEW, VN::DIALOGUE_VIEW,
                            VN::LEVEL_VIEW, VN::STORY_VIEW, VN::TUTORIAL_VIEW})
        EXPECT_TRUE(ui.HasView(key)) << key;
    // The tester's screen is registered only when the scene has isTest set, which the default
    // settings do not.
    EXPECT_FALSE(ui.HasView(VN::TEST_VIEW));
    EXPECT_EQ(game->Count("TUTORIAL_SET_STEP"), 0);
    EXPECT_NE(ui.GetView<OldBackgroundView>(VN::BACKGROUND_VIEW), nullptr);
    EXPECT_EQ(BgmPlays(), 1);
    // The effect actions are registered last, in id order.
    int first = log->IndexOf("AddEffAction 1 VenomBombEffect");
    // Stops the test before a missing entry, -1, is cast to an index.
    ASSERT_GE(first, 0);
    // Id 1 sits at first and id 7 exactly six calls later, so no other call may come between them.
    EXPECT_EQ(log->calls[static_cast<size_t>(first) + 6], "AddEffAction 7 Weapon1HitEffAction");
}

TEST_F(StartUp, TutorialStateOneSendsTheStepAfterARestart) {
    auto game = Make();
    ASSERT_TRUE(game->Boot());
    game->Step(2);
    // Written between the two runs: the restarted game reads the stored state while starting up,
    // as it would for a returning player.
    engine::Prefs::SetInt("TutorialState", 1);
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    EXPECT_EQ(game->Count("TUTORIAL_SET_STEP"), 1);
    // The step needs the main screen to be set up, so it must come after GAME_MAIN in the trace.
    EXPECT_GT(game->IndexOf("TUTORIAL_SET_STEP"), game->IndexOf("GAME_MAIN"));
}

TEST_F(StartUp, MusicDependsOnTheTestModeAndTheSwitch) {
    // The mode decides whether the track starts, and the switch only sets the volume. NoTest with
    // music off still counts one play, at volume 0, while Record with music on counts none, at
    // volume 1. The isTest flag affects neither.
    struct Case {
        GameTestMode mode;
        bool isTest;
        bool musicOff;
        int plays;
        float volume;
    };
    for (Case c : {Case{GameTestMode::Record, false, false, 0, 1}, Case{GameTestMode::NoTest, false, true, 1, 0},
                   Case{GameTestMode::NoTest, true, false, 1, 1}, Case{GameTestMode::GreenColor, true, true, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        StartSceneSettings s;
        s.testState = c.mode;
        s.isTest = c.isTest;
        auto game = Make(s);
        ASSERT_TRUE(game->Boot());
        game->Step(1);
        // The stored value is inverted: 1 means the music is off. It is written after a first boot
        // and takes effect with the restart.
        engine::Prefs::SetInt("IsMusice", c.musicOff ? 1 : 0);
        ASSERT_TRUE(game->Restart());
        game->Step(2);
        EXPECT_EQ(BgmPlays(), c.plays);
        EXPECT_EQ(AudioManager::Instance().volumeBgm(), c.volume);
        // The same switch governs the sound effects, so both volumes are expected to be equal.
        EXPECT_EQ(AudioManager::Instance().volumeSound(), c.volume);
        EXPECT_EQ(GameData::GameTest, c.mode);
        EXPECT_EQ(GameData::IsGameManagerTest, c.isTest);
        EXPECT_EQ(UIManager::Instance().HasView(VN::TEST_VIEW), c.isTest);
        if (c.isTest) {
            EXPECT_TRUE(UIManager::Instance().GetView<BaseView>(VN::TEST_VIEW)->IsShow());
        }
        // A test mode's data set-up gives the tester unlimited coins.
        EXPECT_EQ(GameData::CurCoin == GameUtils::UnitToFloat("10Y"), c.mode != GameTestMode::NoTest);
        // The log outlives each game of this loop, so it is emptied for the next case.
        log->calls.clear();
    }
}

TEST_F(StartUp, TheBackgroundClassFollowsThePlatform) {
    for (const char* platform : {"android", "iphone"}) {
        SCOPED_TRACE(platform);
        auto game = Make({}, platform, true);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
        bool iphone = std::string(platform) == "iphone";
        // Both classes register under the same key, and GetView returns null when the view is not
        // of the requested class. Each platform must therefore satisfy exactly one of these two
        // checks.
        EXPECT_EQ(UIManager::Instance().GetView<BackgroundView>(VN::BACKGROUND_VIEW) != nullptr, iphone);
        EXPECT_EQ(UIManager::Instance().GetView<OldBackgroundView>(VN::BACKGROUND_VIEW) != nullptr, !iphone);
        // The iPhone build also opens the level map on every main screen.
        EXPECT_EQ(game->Count("LEVEL_VIEW_SHOW"), iphone ? 1 : 0);
    }
}

TEST_F(StartUp, AStoreLinkOpensTheDownloadDialogEvenInABattle) {
    auto game = Make({}, "android", true);
    ASSERT_TRUE(game->Boot());
    game->Step(2);
    GameFacade::Instance().SendNotification(CommandNotifications::GAME_START);
    // A copy, since the field it comes from is overwritten by the second answer.
    std::string builtIn = GameData::GARDE_URL;
    // An empty answer means there is no new link: the built-in one stays and no dialog opens.
    GameManager::TestAction("");
    EXPECT_EQ(game->Count("DIALOG_DOWNLOAD"), 0);
    EXPECT_EQ(GameData::GARDE_URL, builtIn);
    // A link replaces the stored one and opens the dialog at once, although the state is Gaming by
    // now.
    GameManager::TestAction("https://play.google.com/store/apps/details?id=x");
    EXPECT_EQ(GameData::GARDE_URL, "https://play.google.com/store/apps/details?id=x");
    EXPECT_EQ(game->Count("DIALOG_DOWNLOAD"), 1);
    EXPECT_TRUE(UIManager::Instance().GetView<BaseView>(VN::DIALOG_VIEW)->IsShow());
}

TEST(StartSceneSettingsFile, KeysAndTheirFaults) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // testState may be a name or a number, so 2 gives RecordUnlimitCoin. An unknown name, a value
    // of the wrong type, a list in place of an object and cut-off text each log an error and leave
    // the defaults, with urlController true and the rest off. Missing keys are no error.
    struct Case {
        const char* json;
        bool url, isTest, withOutSDK;
        GameTestMode mode;
        bool error;
    };
    for (Case c : {Case{R"({})", true, false, false, GameTestMode::NoTest, false},
                   Case{R"({"urlController":false,"isTest":true,"withOutSDK":true,"testState":"GreenColor"})", false,
                        true, true, GameTestMode::GreenColor, false},
                   Case{R"({"testState":2})", true, false, false, GameTestMode::RecordUnlimitCoin, false},
                   Case{R"({"testState":"Loud","isTest":"yes"})", true, false, false, GameTestMode::NoTest, true},
                   Case{R"([1,2])", true, false, false, GameTestMode::NoTest, true},
                   Case{R"({"isTest":)", true, false, false, GameTestMode::NoTest, true}}) {
        SCOPED_TRACE(c.json);
        engine::LogCapture logs;
        StartSceneSettings s = StartSceneSettings::FromJsonText(c.json, "test");
        EXPECT_EQ(s.urlController, c.url);
        EXPECT_EQ(s.isTest, c.isTest);
        EXPECT_EQ(s.withOutSDK, c.withOutSDK);
        EXPECT_EQ(s.testState, c.mode);
        EXPECT_EQ(logs.Contains("start settings"), c.error);
    }
}

TEST(StartSceneSettingsFile, TheFlagsOverrideTheFile) {
    GameOptions o;
    StartSceneSettings file;
    file.testState = GameTestMode::Record;
    o.scene = file;
    o.tester = true;
    // NoTest is also the default mode, yet given as a flag it must beat the Record of the file. A
    // flag that was set is thus told apart from one that was not.
    o.testMode = GameTestMode::NoTest;
    StartSceneSettings s = GameApp::SceneSettings(o);
    EXPECT_TRUE(s.isTest);
    EXPECT_EQ(s.testState, GameTestMode::NoTest);
}

TEST(GameFlags, ValuesAndRefusals) {
    // Both "--test-mode X" and "--test-mode=X" are accepted. Parsing refuses an unknown mode,
    // language or platform, and "--trace" without its value.
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    for (const Case& c : {Case{{"--tester", "--test-mode", "RecordUnlimitCoin", "--lang", "ko"}, true},
                          Case{{"--test-mode=GreenColor"}, true},
                          Case{{"--test-mode", "Loud"}, false}, Case{{"--lang", "C"}, false},
                          Case{{"--trace"}, false}, Case{{"--platform", "iphone"}, true},
                          Case{{"--platform", "pager"}, false}}) {
        SCOPED_TRACE(c.args.back());
        // New options and a new parser for each case, because DeclareFlags ties the flags to this
        // object and parsing writes into it.
        GameOptions o;
        engine::CommandLine cl;
        GameApp::DeclareFlags(cl, o);
        std::string error;
        EXPECT_EQ(cl.Parse(c.args, error), c.ok) << error;
        // Only the first case has five arguments, so its length picks it out for the value checks.
        if (c.args.size() == 5) {
            EXPECT_TRUE(o.tester);
            EXPECT_EQ(o.testMode, GameTestMode::RecordUnlimitCoin);
            EXPECT_EQ(o.lang, "ko");
        }
    }
    // Puts the platform back after the iphone case, since later tests in the same process expect
    // android.
    SetPlatform("android");
}
