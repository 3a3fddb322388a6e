// The game-flow command: state changes and the order of its sends for each notification.
#include <gtest/gtest.h>

#include "CoreTestUtil.h"
#include "engine/io/Prefs.h"
#include "engine/time/Time.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/GamingProxy.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameClock.h"
#include "game/data/GameData.h"
#include "game/data/MaxWeaponManager.h"
#include "game/data/TaskManager.h"
#include "game/services/AnalyticsManager.h"

using namespace coretest;
using CN = CommandNotifications;

namespace {
// The body defaults to an empty std::any for notifications that carry no data.
void Send(const std::string& name, std::any body = {}) { GameFacade::Instance().SendNotification(name, std::move(body)); }
bool Shown(const char* key) { return UIManager::Instance().GetView<BaseView>(key)->IsShow(); }
// Gives the position of the first match, or -1 when the name was not sent, so tests can check
// order, presence and absence with one helper.
int Index(const std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}
}  // namespace

class GameFlow : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // No NPC lines: levels start at once.
        ConfigManager::Instance().NpcLevelStruct.clear();
    }
    /// From the main screen into a running level.
    void StartLevel() {
        // The send is synchronous: with no NPC line to wait for, the state is already Gaming when
        // it returns.
        Send(CN::GAME_START);
        ASSERT_EQ(GameData::GameState, GameStateType::Gaming);
    }
};

// With today's mission set already drawn (before the first main screen), so the login can count.
class GameFlowWithTasks : public GameFlow {
protected:
    // The stored values must be in place before Init reads them, and Init must run before the
    // first main screen, which counts the login. Types 1 to 6 fill slots 0 to 5, each with no
    // progress and no reward taken.
    void BeforeFirstFrame() override {
        for (int i = 0; i < 6; ++i) {
            engine::Prefs::SetInt("TaskType_" + std::to_string(i), i + 1);
            engine::Prefs::SetInt("TaskProgress_" + std::to_string(i), 0);
            engine::Prefs::SetInt("TaskReward_" + std::to_string(i), 0);
        }
        // A second has 10,000,000 ticks, so this is one hour ahead: 3600 times 10,000,000 is
        // 36,000,000,000 ticks. The LL suffix is needed because that product does not fit in 32
        // bits.
        GameData::SetTaskTime(GameClock::LocalTicks() + 3600LL * 10000000LL);
        GameData::SetTaskRefresh(1);
        TaskManager::Instance().list.clear();
        TaskManager::Instance().Init();
    }
};

TEST_F(GameFlowWithTasks, FirstMainScreenAtStartUp) {
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
    EXPECT_GE(log->IndexOf("Event GameBaseLoadSuc type@新手登录首页"), 0);
    EXPECT_GE(log->IndexOf("EventValue GameBaseLoadTime"), 0);
    EXPECT_EQ(log->Count("LeaderSpawn"), 1);
    // The daily login counts once.
    const int login = TaskManager::Instance().GetIndex(TaskType::DailyLogin);
    // Stops the test when the mission is absent, since -1 cast to size_t would index far outside
    // the list.
    ASSERT_GE(login, 0);
    EXPECT_EQ(TaskManager::Instance().GetList()[static_cast<size_t>(login)].progress, 1);
    EXPECT_TRUE(Shown(ViewNames::MAIN_VIEW));
    EXPECT_TRUE(Shown(ViewNames::BATTLE_VIEW));
    EXPECT_TRUE(Shown(ViewNames::BACKGROUND_VIEW));
    EXPECT_TRUE(Shown(ViewNames::TIP_VIEW));
}

TEST_F(GameFlow, GameStartEntersTheLevel) {
    // Any value but 0 would do; it makes the check below prove a reset and not an untouched
    // default.
    GameData::ReviveCount = 4;
    size_t from = game->Trace().size();
    StartLevel();
    auto names = NamesFrom(from);
    EXPECT_EQ(GameData::ReviveCount, 0);
    EXPECT_FALSE(Shown(ViewNames::MAIN_VIEW));
    EXPECT_EQ(GameData::PlayerType, 1);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerType"), 1);
    EXPECT_EQ(log->Count("BallInit 0"), 1);
    // rfind with position 0 can match only at the start of the string, so this finds the first
    // call that begins with the event name.
    auto start = std::find_if(log->calls.begin(), log->calls.end(),
                              [](const std::string& c) { return c.rfind("Event StartBattle ", 0) == 0; });
    // Must stop the test on failure, because the lines below dereference the iterator.
    ASSERT_NE(start, log->calls.end());
    EXPECT_NE(start->find("lvId@0"), std::string::npos);  // the common parameters come first
    EXPECT_EQ(start->substr(start->size() - std::string(" type@新手战斗").size()), " type@新手战斗");
    // Order of the sends; at actual level 1 in the tutorial the step comes before the dialogue check.
    int wall = Index(names, "BATTLE_WALL_ACTIVE"), hide = Index(names, "MAIN_HIDE"),
        step = Index(names, "TUTORIAL_SET_STEP"), check = Index(names, "DIALOGUE_CHECK_START");
    // Index 0 is GAME_START itself, so the wall is the first thing the command sends.
    EXPECT_EQ(wall, 1);
    EXPECT_LT(wall, hide);
    EXPECT_LT(hide, step);
    EXPECT_LT(step, check);
    // The spawner starts 1 s after the level-start action.
    game->Step(59);
    // At 60 frames per second the timer is one frame short after 59 steps and fires on the 60th,
    // so both sides of the limit are tested.
    EXPECT_EQ(log->Count("BallStart"), 0);
    game->Step(1);
    EXPECT_EQ(log->Count("BallStart"), 1);
}

TEST_F(GameFlow, GameStartWithoutTheTutorialSendsNoStep) {
    // Only the tutorial state differs from the test above; the level is still actual level 1.
    GameData::TutorialState = 3;
    size_t from = game->Trace().size();
    StartLevel();
    EXPECT_EQ(Index(NamesFrom(from), "TUTORIAL_SET_STEP"), -1);
}

TEST_F(GameFlow, GamePassAdvancesAndStoresTheLevelBeforeThePassScreen) {
    StartLevel();
    // A fail count of 2 and a slowed clock give the pass something to undo; both are checked after
    // the send.
    GameData::FailCount = 2;
    engine::Time::timeScale = 0.1f;
    size_t from = game->Trace().size();
    Send(CN::GAME_PASS);
    EXPECT_EQ(GameData::GameState, GameStateType::Result);
    EXPECT_EQ(GameData::CurLevel, 1);
    EXPECT_EQ(engine::Prefs::GetInt("CurLevel"), 1);
    EXPECT_EQ(GameData::SlotProgress, 1);
    EXPECT_EQ(GameData::FailCount, 0);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The event reports the finished level and the fails before it: lvId is 0 although CurLevel is
    // now 1, and failedtimes is 2 although FailCount is now 0. It therefore has to be logged
    // before those values change.
    EXPECT_GE(log->IndexOf("Event BattleSuc failedtimes@2 lvId@0"), 0);
    EXPECT_GE(log->IndexOf("BulletClean"), 0);
    // The pass screen follows after 90 frames, which is 1.5 seconds, while the level was stored at
    // once. A player who leaves in between keeps the progress.
    game->Step(89);
    EXPECT_EQ(Index(NamesFrom(from), "BATTLE_PASS_GAME"), -1);
    game->Step(1);
    EXPECT_GE(Index(NamesFrom(from), "BATTLE_PASS_GAME"), 0);
}

TEST_F(GameFlow, GameFailPausesAndOffersTheReviveOneSecondLater) {
    // Revives used, the limit, whether diamonds suffice, the platform and the expected send. With
    // revives left, as in 0 of 1 or 2 of 3, the offer is CONTINUE_INIT, or DIAMOND_CONTINUE_INIT
    // when diamonds suffice. At the limit, 1 of 1, android without diamonds gets
    // CONTINUE_INIT_NOAD and iphone with diamonds gets DIE_INIT.
    struct Case {
        int reviveCount, reviveMax;
        bool affordable;
        const char* platform;
        const char* expected;
    };
    for (Case c : {Case{0, 1, false, "android", "CONTINUE_INIT"}, Case{0, 1, true, "android", "DIAMOND_CONTINUE_INIT"},
                   Case{1, 1, false, "android", "CONTINUE_INIT_NOAD"}, Case{1, 1, true, "iphone", "DIE_INIT"},
                   Case{2, 3, false, "iphone", "CONTINUE_INIT"}}) {
        SCOPED_TRACE(c.expected);
        GameData::GameState = GameStateType::Gaming;
        GameData::ReviveCount = c.reviveCount;
        GameData::ReviveCountMax = c.reviveMax;
        // Diamonds enough for a paid revive, or none.
        GameData::CurDiamond = c.affordable ? 1e6f : 0;
        SetPlatform(c.platform);
        // The previous case left this screen open, which would break the check that it is still
        // hidden after 59 frames.
        UIManager::Instance().HideView(ViewNames::RESULT_VIEW);
        // IndexOf must find the drops of this case and not those of an earlier one.
        log->calls.clear();
        size_t from = game->Trace().size();
        Send(CN::GAME_FAIL);
        // A fail does not end the level: the state stays Gaming so that a revive can go on, and
        // changes to Result only when GAME_RESULT gives up.
        EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
        EXPECT_GE(log->IndexOf("Event GetADSFailed type@2"), 0);
        // The three drops at the ship, in order.
        int a = log->IndexOf("LeaderDropItems 2"), b = log->IndexOf("LeaderDropItems 1"),
            d = log->IndexOf("LeaderDropItems 3");
        EXPECT_TRUE(a >= 0 && a < b && b < d);
        EXPECT_GE(log->IndexOf("BallPause"), 0);
        game->Step(59);
        EXPECT_FALSE(Shown(ViewNames::RESULT_VIEW));
        game->Step(1);
        EXPECT_TRUE(Shown(ViewNames::RESULT_VIEW));
        auto names = NamesFrom(from);
        EXPECT_GE(Index(names, c.expected), 0);
        SetPlatform("android");
    }
}

TEST_F(GameFlow, APassOrAFailSetsTheChanceOfTheMaxWeaponOffer) {
    struct Case {
        const char* end;
        int chance;  // a pass 10, a first fail of the day 100
    };
    for (Case c : {Case{CN::GAME_PASS, MaxWeaponManager::WIN_RATE}, Case{CN::GAME_FAIL, 100}}) {
        SCOPED_TRACE(c.end);
        // CurLevel counts from 0, so FIRST_LEVEL - 1 stands for actual level FIRST_LEVEL.
        GameData::CurLevel = MaxWeaponManager::FIRST_LEVEL - 1;
        // With no offer counted today, the fail case is the first of the day and gets chance 100.
        MaxWeaponManager::Instance().MaxOpenToday = 0;
        // The chance is written into the first config entry. It starts at -1, which neither case
        // expects, so a value that was never written fails.
        ConfigManager::Instance().CommonJson = {::CommonStruct{-1}};
        StartLevel();
        Send(c.end);
        EXPECT_EQ(ConfigManager::Instance().CommonJson.front().Value, c.chance);
        // The next case starts a level again and needs the state a main screen would have.
        GameData::GameState = GameStateType::Main;
    }
}

TEST_F(GameFlow, GameContinueRevives) {
    StartLevel();
    Send(CN::GAME_FAIL);
    // Death is set by hand, so that the revive has a dead player with no hearts to bring back.
    GameData::IsDie = true;
    GameData::CurHeart = 0;
    Send(CN::GAME_CONTINUE, 0);
    // The revive itself uses up one of the allowed revives; GAME_FAIL does not count it.
    EXPECT_EQ(GameData::ReviveCount, 1);
    EXPECT_FALSE(GameData::IsDie);
    EXPECT_EQ(GameData::CurHeart, 1);
    EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
    EXPECT_GE(log->IndexOf("BallContinue"), 0);
    EXPECT_GE(log->IndexOf("WingmanPlay"), 0);
}

TEST_F(GameFlow, GameResultGivesUp) {
    StartLevel();
    Send(CN::GAME_FAIL);
    // Starts at the cap: a plain increment would give 6, so staying at 5 shows the limit at work.
    GameData::SlotProgress = 5;
    size_t from = game->Trace().size();
    Send(CN::GAME_RESULT);
    EXPECT_EQ(GameData::GameState, GameStateType::Result);
    EXPECT_FALSE(GameData::IsDie);
    EXPECT_EQ(GameData::FailCount, 1);
    EXPECT_EQ(GameData::SlotProgress, 5);  // capped
    EXPECT_GE(Index(NamesFrom(from), "BATTLE_END_GAME"), 0);
    EXPECT_GE(log->IndexOf("LevelFail 1"), 0);
    EXPECT_LT(log->IndexOf("BallStop"), log->IndexOf("WingmanOut"));
}

TEST_F(GameFlow, GameMainAfterAResultResetsTheRunAndDoesNotRespawn) {
    StartLevel();
    Send(CN::GAME_PASS);
    // Leftovers of a run. The main screen clears the coins, the hits and the hurt flag, but sets
    // the free upgrades to 1, not 0.
    GameData::CurGetCoin = 40;
    GameData::HitCount = 7;
    GameData::FreeUpGradeCount = 2;
    GameData::IsHurt = true;
    // Counted before the send and compared after it, because boot has already logged one spawn.
    // Coming from Result, GAME_MAIN skips the first-main-screen branch that would spawn again.
    int spawns = log->Count("LeaderSpawn");
    // The load event has one of two labels, so both are added up and the check holds whichever
    // applies.
    int loads = log->Count("Event GameBaseLoadSuc type@登录首页") + log->Count("Event GameBaseLoadSuc type@新手登录首页");
    size_t from = game->Trace().size();
    Send(CN::GAME_MAIN);
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
    EXPECT_EQ(GameData::CurGetCoin, 0.0f);
    EXPECT_EQ(GameData::HitCount, 0);
    EXPECT_EQ(GameData::FreeUpGradeCount, 1);
    EXPECT_FALSE(GameData::IsHurt);
    EXPECT_EQ(log->Count("LeaderSpawn"), spawns);
    EXPECT_EQ(log->Count("Event GameBaseLoadSuc type@登录首页") + log->Count("Event GameBaseLoadSuc type@新手登录首页"),
              loads);
    EXPECT_GE(log->IndexOf("RoleReset 1"), 0);
    auto names = NamesFrom(from);
    EXPECT_LT(Index(names, "BG_CHANGE"), Index(names, "MAIN_INIT"));
    EXPECT_LT(Index(names, "MAIN_INIT"), Index(names, "PORPERTY_SHOW"));
    EXPECT_LT(Index(names, "PORPERTY_SHOW"), Index(names, "BATTLE_INIT"));
    EXPECT_LT(Index(names, "BATTLE_INIT"), Index(names, "MAIN_TASK_TIP"));
    EXPECT_TRUE(Shown(ViewNames::MAIN_VIEW));
}

TEST_F(GameFlow, RatingPromptOnReturnFromAResult) {
    // CurLevel 10 and 20 bring the prompt on android, 0 and 21 do not. It also stays away on
    // iphone, when IsEvaluate is 1, and when the rejected level is the current actual level:
    // CurLevel 20 is actual level 21, which equals the reject value 21. A reject of -1 matches no
    // level here.
    struct Case {
        int curLevel, isEvaluate, reject;
        const char* platform;
        bool shown;
    };
    for (Case c : {Case{20, 0, -1, "android", true}, Case{0, 0, -1, "android", false},
                   Case{21, 0, -1, "android", false}, Case{20, 0, -1, "iphone", false},
                   Case{20, 1, -1, "android", false}, Case{20, 0, 21, "android", false},
                   Case{10, 0, -1, "android", true}}) {
        SCOPED_TRACE(c.curLevel);
        // A prompt opened by an earlier case would otherwise still count as shown.
        UIManager::Instance().HideView(ViewNames::GRADE_VIEW);
        // Set for every case, because GAME_MAIN moves the state on to Main.
        GameData::GameState = GameStateType::Result;
        GameData::CurLevel = c.curLevel;
        GameData::IsEvaluate = c.isEvaluate;
        GameData::ActualLevelReject = c.reject;
        SetPlatform(c.platform);
        Send(CN::GAME_MAIN);
        EXPECT_EQ(Shown(ViewNames::GRADE_VIEW), c.shown);
        SetPlatform("android");
    }
}

TEST_F(GameFlow, ALevelOutsideTheTableLogsAndNeverStartsTheSpawner) {
    // The two nearest indexes outside the table: its size is one past the last row, and -1 is one
    // before the first.
    for (int level : {static_cast<int>(ConfigManager::Instance().LevelJson.size()), -1}) {
        SCOPED_TRACE(level);
        GameData::GameState = GameStateType::Main;
        GameData::CurLevel = level;
        log->calls.clear();
        engine::LogCapture logs;
        Send(CN::GAME_START);
        EXPECT_TRUE(logs.Contains("levelJson is null:" + std::to_string(level)));
        EXPECT_EQ(log->Count("BallInit " + std::to_string(level)), 0);
        // Twice the one-second start delay, so a spawner timer that had been set would have fired
        // by now.
        game->Step(120);
        EXPECT_EQ(log->Count("BallStart"), 0);
        // Still usable: give up and get back to the main screen.
        Send(CN::GAME_FAIL);
        // One frame more than the 60 after which the revive screen opens, so giving up happens
        // from that screen.
        game->Step(61);
        Send(CN::GAME_RESULT);
        size_t from = game->Trace().size();
        Send(CN::GAME_MAIN);
        EXPECT_EQ(GameData::GameState, GameStateType::Main);
        EXPECT_GE(Index(NamesFrom(from), "MAIN_INIT"), 0);
        EXPECT_TRUE(Shown(ViewNames::MAIN_VIEW));
    }
}

TEST_F(GameFlow, ReviveLimitFromTheAbValue) {
    // The answer text is read as a ReviveType, which sets the limit: "3" gives 3 and "0" gives
    // 99999. The empty text and "x1" are no numbers and fall back to One with limit 1. "7" is kept
    // as the type, but has no limit of its own and gets 1. In Record mode the answer is ignored.
    struct Case {
        GameTestMode mode;
        const char* answer;
        ReviveType type;
        int max;
    };
    for (Case c : {Case{GameTestMode::NoTest, "", ReviveType::One, 1}, Case{GameTestMode::NoTest, "3", ReviveType::Three, 3},
                   Case{GameTestMode::NoTest, "0", ReviveType::UnLimite, 99999},
                   Case{GameTestMode::NoTest, "x1", ReviveType::One, 1},
                   Case{GameTestMode::NoTest, "7", static_cast<ReviveType>(7), 1},
                   Case{GameTestMode::Record, "0", ReviveType::One, 5}}) {
        SCOPED_TRACE(c.answer);
        GameData::GameTest = c.mode;
        GameData::ReviveType = ReviveType::One;
        // No answer leads to 5, so a NoTest case must overwrite it, while the Record case passes
        // only if it is left alone.
        GameData::ReviveCountMax = 5;
        // Has to come before SetLevelData, which turns the answer into the type and the limit.
        AnalyticsManager::Instance().SetABTestValue(GameData::REVIVE_STATE_KEY, c.answer);
        GameFacade::Instance().RetrieveProxy<GamingProxy>(GamingProxy::NAME)->SetLevelData();
        EXPECT_EQ(GameData::ReviveType, c.type);
        EXPECT_EQ(GameData::ReviveCountMax, c.max);
    }
    // The mode is static state, and the last case leaves it at Record.
    GameData::GameTest = GameTestMode::NoTest;
}
