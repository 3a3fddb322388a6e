// The game facade: the command map, the proxies, and delivery of sends.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CoreTestUtil.h"
#include "engine/io/Prefs.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/GamingProxy.h"
#include "game/core/PropertyProxy.h"
#include "game/core/UpgradeProxy.h"
#include "game/data/GameData.h"

using namespace coretest;
using CN = CommandNotifications;

namespace {
// Counts constructions, runs and destructions over all objects in static fields, which outlive the
// commands themselves.
struct CountingCommand : engine::SimpleCommand {
    static inline int made = 0;
    static inline int executed = 0;
    static inline int dropped = 0;
    // Kept per object, unlike the static counts: a command used for a second send would find 1
    // here and fail the check in Execute.
    int runs = 0;
    CountingCommand() { ++made; }
    ~CountingCommand() override { ++dropped; }
    void Execute(const engine::Notification&) override {
        EXPECT_EQ(runs++, 0);  // each object runs once
        ++executed;
    }
};
}  // namespace

TEST(GameFacadeMap, EveryMappedNameHasItsCommandAndTaskRefreshHasNone) {
    // Drops any facade left by an earlier test, so that Instance builds a new one with the full
    // command map. The reset at the end does the same for the tests that follow.
    engine::Facade::ResetInstance();
    GameFacade& f = GameFacade::Instance();
    for (const char* name :
         {CN::GAME_MAIN, CN::GAME_START, CN::GAME_PASS, CN::GAME_FAIL, CN::GAME_CONTINUE, CN::GAME_RESULT,
          CN::GAME_AD_UPGRADE, CN::MAIN_PORPERTY_UPGRADE, CN::WEAPON_PORPERTY_UPGRADE, CN::COIN_PORPERTY_UPGRADE,
          CN::MAIN_PORPERTY_UPGRADE_FREE, CN::WEAPON_PORPERTY_UPGRADE_FREE, CN::COIN_PORPERTY_UPGRADE_FREE,
          CN::PORPERTY_SHOW, CN::PORPERTY_UPGRADE_FREE_FAIL, CN::TUTORIAL_SET_STEP, CN::DIALOGUE_CHECK_START,
          CN::DIALOGUE_CHECK_RESULT, CN::TASK_GETREWARD, CN::TASK_UPGRADE, CN::TASK_GETREWARD_FINAL,
          CN::TASK_COIN_MULT})
        EXPECT_TRUE(f.HasCommand(name)) << name;
    // The name exists as a notification without a command behind it, so sending it reaches
    // mediators only.
    EXPECT_FALSE(f.HasCommand(CN::TASK_REFRESH));
    // The text differs from the constant's name, which matters to anyone who compares trace
    // entries or sends by literal.
    EXPECT_STREQ(CN::DIALOGUE_CHECK_RESULT, "DIALOGUE_CHECK");
    engine::Facade::ResetInstance();
}

TEST(GameFacadeMap, ThreeProxiesByName) {
    engine::Facade::ResetInstance();
    GameFacade& f = GameFacade::Instance();
    EXPECT_NE(f.RetrieveProxy<GamingProxy>("GAMING"), nullptr);
    EXPECT_NE(f.RetrieveProxy<UpgradeProxy>("MAIN"), nullptr);
    EXPECT_NE(f.RetrieveProxy<PropertyProxy>("PROPERTY"), nullptr);
    engine::Facade::ResetInstance();
}

TEST(GameFacadeMap, TwoThreadsAskingFirstGetOneFacade) {
    // Starting without an instance lets both threads ask for the first one. The pointers are
    // compared after both joins, when each has been stored.
    engine::Facade::ResetInstance();
    std::atomic<GameFacade*> a{nullptr}, b{nullptr};
    std::thread t1([&] { a = &GameFacade::Instance(); });
    std::thread t2([&] { b = &GameFacade::Instance(); });
    t1.join();
    t2.join();
    EXPECT_EQ(a.load(), b.load());
    engine::Facade::ResetInstance();
}

TEST(GameFacadeMap, AFreshCommandPerSend) {
    engine::Facade::ResetInstance();
    GameFacade& f = GameFacade::Instance();
    f.RegisterCommand<CountingCommand>("COUNT_ME");
    // Zeroed after the registration, so the counts cover the three sends alone.
    CountingCommand::made = CountingCommand::executed = CountingCommand::dropped = 0;
    for (int i = 0; i < 3; ++i) {
        f.SendNotification("COUNT_ME");
        // Checked inside the loop: after send i the count must already be i + 1, which shows that
        // each command is destroyed before SendNotification returns and not later in one batch.
        EXPECT_EQ(CountingCommand::dropped, i + 1);  // nothing is kept after the send
    }
    EXPECT_EQ(CountingCommand::made, 3);
    EXPECT_EQ(CountingCommand::executed, 3);
    engine::Facade::ResetInstance();
}

class FacadeDelivery : public BootedGameTest {};

TEST_F(FacadeDelivery, GameMainTwiceRunsTheWholeMainScreenSetUpTwice) {
    // Marks the end of the trace, so that NamesFrom(from) returns only what is sent from here on
    // and the sends of the boot stay out of the counts.
    size_t from = game->Trace().size();
    int spawnsBefore = log->Count("LeaderSpawn");
    GameFacade::Instance().SendNotification(CN::GAME_MAIN);
    GameFacade::Instance().SendNotification(CN::GAME_MAIN);
    auto names = NamesFrom(from);
    EXPECT_EQ(std::count(names.begin(), names.end(), "MAIN_INIT"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "PORPERTY_SHOW"), 2);
    // State Main both times: the first-main-screen branch runs again.
    EXPECT_EQ(log->Count("LeaderSpawn") - spawnsBefore, 2);
}

TEST_F(FacadeDelivery, TaskRefreshAndAdUpgradeChangeNothing) {
    for (const char* name : {CN::TASK_REFRESH, CN::GAME_AD_UPGRADE}) {
        SCOPED_TRACE(name);
        // Lets a frame pass before the marks are taken, so that work due in it is not blamed on
        // the send.
        game->Step(1);
        size_t traceBefore = game->Trace().size();
        size_t callsBefore = log->calls.size();
        auto state = GameData::GameState;
        int level = GameData::CurLevel;
        float coins = GameData::CurCoin;
        GameFacade::Instance().SendNotification(name);
        // Two seconds of frames, enough to expose a delayed follow-up such as the one-second
        // timers of the game flow.
        game->Step(120);
        ASSERT_EQ(game->Trace().size(), traceBefore + 1);  // only the send itself
        EXPECT_EQ(game->Trace().back().name, name);
        EXPECT_EQ(log->calls.size(), callsBefore);
        EXPECT_EQ(GameData::GameState, state);
        EXPECT_EQ(GameData::CurLevel, level);
        EXPECT_EQ(GameData::CurCoin, coins);
    }
}

TEST_F(FacadeDelivery, CoinSetterReachesTheFacade) {
    size_t from = game->Trace().size();
    GameData::SetCurCoin(50);
    auto names = NamesFrom(from);
    // The exact size matters: a setter that sent a third notification would fail here. It also
    // guards the two index reads below.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "SET_COIN");
    EXPECT_EQ(names[1], "PROPERTY_GOLD_REFRESH_GUIDE");
    // The setter also writes the value to the store, without a separate save call.
    EXPECT_EQ(engine::Prefs::GetFloat("CurCoin"), 50.0f);
}
