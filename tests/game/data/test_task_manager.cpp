/*
 * Checks the daily mission set that TaskManager keeps in six slots. Init takes the stored set
 * while it is valid and otherwise draws a new one: slots 0, 1 and 5 are fixed, slots 2 to 4 are
 * random. AddProgress then counts events, and ClaimReward pays for finished slots. Progress,
 * claims and coins are saved as they change, so a Restart() followed by Init has to find them
 * again. A set ends at the next 05:00 local time, which the tests reach by moving the clock with
 * SetLocal.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Log.h"
#include "game/data/TaskManager.h"
#include "game/data/WalletCredit.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

class Tasks : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        SetLocal(2025, 12, 30, 10);
        GameData::CurLevel = 9;
    }
    TaskManager& tm() { return TaskManager::Instance(); }

    // Stores a valid set with the given middle types, valid until tomorrow 05:00.
    void StoreSet(const std::array<int, 6>& types, const std::array<int, 6>& progress = {}) {
        for (int i = 0; i < 6; ++i) {
            Prefs::SetInt("TaskType_" + std::to_string(i), types[static_cast<size_t>(i)]);
            Prefs::SetInt("TaskProgress_" + std::to_string(i), progress[static_cast<size_t>(i)]);
            Prefs::SetInt("TaskReward_" + std::to_string(i), 0);
        }
        // Init keeps a stored set only if this flag is 1, the reset time lies ahead and the slots
        // hold known types, so all three are prepared here.
        GameData::SetTaskRefresh(1);
        GameData::SetTaskTime(DateTime::FromParts(2025, 12, 31, 5).Ticks);
        // The reward base: 1K is 1000 coins, so slot 0 with its rate of 0.2 pays 200.
        GameData::SetTaskFirePowerCost("1K");
    }
    // -1 tells a slot that was never written from one with no progress.
    int StoredProgress(int slot) { return Prefs::GetInt("TaskProgress_" + std::to_string(slot), -1); }
};

TEST_F(Tasks, FirstSetAndLoginCompletesAtOnce) {
    tm().Init();
    const auto& list = tm().GetList();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].type, TaskType::DailyLogin);
    EXPECT_EQ(list[1].type, TaskType::Revive_3);
    EXPECT_EQ(list[5].type, TaskType::FinishTask_5);
    std::set<TaskType> middle;
    // The drawn types come from 3 to 7 and must differ from each other, which the set size of 3
    // below proves.
    for (int i = 2; i <= 4; ++i) {
        int t = static_cast<int>(list[static_cast<size_t>(i)].type);
        EXPECT_GE(t, 3);
        EXPECT_LE(t, 7);
        middle.insert(list[static_cast<size_t>(i)].type);
        EXPECT_EQ(list[static_cast<size_t>(i)].index, i);
    }
    EXPECT_EQ(middle.size(), 3u);
    EXPECT_EQ(GameData::TaskRefresh, 1);

    // Drops what Init itself sent, so the single body below belongs to the finished login.
    sent.clear();
    bodies.clear();
    tm().AddProgress(TaskType::DailyLogin, 1);
    EXPECT_TRUE(list[0].isFinish());
    // Finishing another mission counts one step toward the last slot, which needs five.
    EXPECT_EQ(list[5].progress, 1);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].first, "TIP_ANIM");
    // any_cast needs the exact type: a body sent as a plain character pointer would throw here.
    EXPECT_EQ(std::any_cast<std::string>(bodies[0].second), "Login game   <color=#FFDB00>Complete!</color>");
    EXPECT_TRUE(tm().IsReward());
    EXPECT_TRUE(tm().IsReward(0));
    EXPECT_FALSE(tm().IsReward(5));
}

TEST_F(Tasks, MiddleTypesFollowTheSeed) {
    engine::Random::Seed(77);
    tm().Init();
    // A copy, because the reset below discards the manager's own list.
    std::vector<TaskType> first = tm().taskMiddle;
    EconomyManagers::ResetAll();
    // Without clearing the flag, Init would reload the stored set, and the comparison would pass
    // with no second draw.
    GameData::SetTaskRefresh(0);
    engine::Random::Seed(77);
    tm().Init();
    EXPECT_EQ(tm().taskMiddle, first);
}

TEST_F(Tasks, ASetWithoutAMissionIgnoresItsEvents) {
    StoreSet({1, 2, 3, 5, 7, 8});
    tm().Init();
    // GetIndex gives the slot, not the type number: type 5 is stored in slot 3. A type that is not
    // in today's set gives -1, and its events are dropped.
    EXPECT_EQ(tm().GetIndex(TaskType::GetItem_20), 3);
    EXPECT_EQ(tm().GetIndex(TaskType::UpGrade_5), -1);
    tm().AddProgress(TaskType::UpGrade_5, 1);
    tm().AddProgress(TaskType::PassLevel_5, 1);
    for (const TaskVO& vo : tm().GetList()) EXPECT_EQ(vo.progress, 0);
}

TEST_F(Tasks, CountingStopsAtTheTargetAndIsStoredAtOnce) {
    StoreSet({1, 2, 3, 5, 7, 8});
    tm().Init();
    for (int i = 0; i < 300; ++i) tm().AddProgress(TaskType::Destroy_1000, 1);
    // Written as it changes: a process ended now keeps the 300.
    EXPECT_EQ(StoredProgress(4), 300);
    // 300 + 1200 = 1500 events against a target of 1000: the count stops at 1000 both in memory
    // and in the store.
    for (int i = 0; i < 1200; ++i) tm().AddProgress(TaskType::Destroy_1000, 1);
    EXPECT_EQ(tm().GetList()[4].progress, 1000);
    EXPECT_EQ(StoredProgress(4), 1000);
    // The 500 events past the target must not finish the mission again, or slot 5 would count more
    // than one.
    EXPECT_EQ(tm().GetList()[5].progress, 1);
    EXPECT_EQ(StoredProgress(5), 1);

    Restart();
    tm().Init();
    EXPECT_EQ(tm().GetList()[4].progress, 1000);
    EXPECT_EQ(tm().GetList()[5].progress, 1);
}

TEST_F(Tasks, FinishingFiveMissionsFinishesTheLastOne) {
    std::vector<int> finished;
    int attribution = 0;
    fake.on.FinishMission = [&](int type) { finished.push_back(type); };
    fake.on.AttributionFinishMission = [&] { ++attribution; };
    // Slots 2 to 4 start one event short of their targets (2 of 3, 19 of 20, 999 of 1000), so a
    // single event finishes each.
    StoreSet({1, 2, 3, 5, 7, 8}, {0, 0, 2, 19, 999, 0});
    tm().Init();
    tm().AddProgress(TaskType::DailyLogin, 1);
    for (int i = 0; i < 3; ++i) tm().AddProgress(TaskType::Revive_3, 1);
    tm().AddProgress(TaskType::CoinReward_3, 1);
    tm().AddProgress(TaskType::GetItem_20, 1);
    // Four missions are done here; the virus mission is the fifth.
    EXPECT_FALSE(tm().GetList()[5].isFinish());
    tm().AddProgress(TaskType::Destroy_1000, 1);
    EXPECT_TRUE(tm().GetList()[5].isFinish());
    // The reports carry type numbers in order of finishing. Type 8 follows 7 directly, because the
    // fifth completion finishes the last mission within the same call.
    EXPECT_EQ(finished, (std::vector<int>{1, 2, 3, 5, 7, 8}));
    // Six missions finish, but this report goes out only once.
    EXPECT_EQ(attribution, 1);
    EXPECT_EQ(Count("TIP_ANIM"), 6);
}

struct BaseCase {
    int firePowerLevel;
    const char* base;
    float slot0Reward;  // rate 0.2
    float slot5Reward;  // rate 1.5
};

class RewardBase : public Tasks, public ::testing::WithParamInterface<BaseCase> {};

// Small tables: FirePower row r costs 50 x (r + 1); 30 rows.
TEST_P(RewardBase, IsTheFirePowerPriceOfRowTwentyOrMore) {
    // Must come before Init, which fixes the base price when it draws the set.
    GameData::FirePowerLevel = GetParam().firePowerLevel;
    tm().Init();
    EXPECT_EQ(GameData::TaskFirePowerCost, GetParam().base);
    EXPECT_EQ(Prefs::GetString("TaskFirePowerCost", ""), GetParam().base);
    // Rewards come from the shortened text, not from the exact price: row 20 costs 50 * 21 = 1050,
    // is kept as 1.0K and pays 1000 * 0.2 = 200 rather than 210.
    EXPECT_FLOAT_EQ(tm().GetRewardCoin(0), GetParam().slot0Reward);
    EXPECT_FLOAT_EQ(tm().GetRewardCoin(5), GetParam().slot5Reward);
    // A slot outside 0 to 5 is worth nothing.
    EXPECT_EQ(tm().GetRewardCoin(6), 0.0f);
    EXPECT_EQ(tm().GetRewardCoin(-1), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardBase,
                         ::testing::Values(BaseCase{3, "1.0K", 200, 1500},    // row 20: 1050, cut to 1.0K
                                           BaseCase{20, "1.0K", 200, 1500},   // the same row
                                           BaseCase{25, "1.3K", 260, 1950},   // row 25: 1300
                                           BaseCase{99, "1.5K", 300, 2250})); // past the table: row 29

// Local time of day at Init, with the day of the reset and the seconds left that must follow from
// it.
struct ResetCase {
    int hour, minute, second;
    int day;    // of the next reset, December 2025 (31 = tomorrow)
    int secondsLeft;
};

class NextReset : public Tasks, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(NextReset, IsTheNextFiveOClock) {
    const ResetCase& c = GetParam();
    SetLocal(2025, 12, 30, c.hour, c.minute, c.second, 0, 180);
    tm().Init();
    // At 05:00:00 exactly the reset is already tomorrow's, a full 86400 seconds away. At 23:59:59
    // one second remains to midnight plus five hours, so 18001.
    EXPECT_EQ(GameData::TaskTime, DateTime::FromParts(2025, 12, c.day, 5).Ticks);
    EXPECT_EQ(tm().GetTime(), c.secondsLeft);
    EXPECT_EQ(tm().refreshTime.Ticks, GameData::TaskTime);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextReset,
                         ::testing::Values(ResetCase{0, 0, 0, 30, 5 * 3600}, ResetCase{4, 59, 0, 30, 60},
                                           ResetCase{4, 59, 59, 30, 1}, ResetCase{5, 0, 0, 31, 86400},
                                           ResetCase{5, 0, 1, 31, 86399}, ResetCase{23, 59, 59, 31, 5 * 3600 + 1}));

TEST_F(Tasks, TheSetLastsUntilFiveOClock) {
    SetLocal(2025, 12, 30, 4, 0);
    tm().Init();
    tm().AddProgress(TaskType::Revive_3, 1);
    std::vector<TaskType> middle = tm().taskMiddle;

    // One millisecond before five the set is still valid, so a second Init keeps the progress.
    SetLocal(2025, 12, 30, 4, 59, 59, 999);
    tm().Init();
    EXPECT_EQ(tm().GetList()[1].progress, 1);

    // The limit itself belongs to the new day: at 05:00 sharp Init draws a new set and clears the
    // progress in the store as well.
    SetLocal(2025, 12, 30, 5, 0);
    tm().Init();
    EXPECT_EQ(tm().GetList()[1].progress, 0);
    EXPECT_EQ(GameData::TaskTime, DateTime::FromParts(2025, 12, 31, 5).Ticks);
    EXPECT_EQ(StoredProgress(1), 0);
}

class BrokenType : public Tasks, public ::testing::WithParamInterface<int> {};

// One unknown type spoils the whole set: the progress of 1 and 2 in the legal slots 0 and 1 is
// dropped too, not carried into the new draw.
TEST_P(BrokenType, DrawsANewSetWithAnErrorLine) {
    StoreSet({1, 2, 3, GetParam(), 7, 8}, {1, 2, 0, 0, 0, 0});
    engine::LogCapture log;
    tm().Init();
    EXPECT_TRUE(log.Contains("[TaskManager] stored mission type " + std::to_string(GetParam()) + " in slot 3"));
    const auto& list = tm().GetList();
    ASSERT_EQ(list.size(), 6u);
    for (const TaskVO& vo : list) {
        EXPECT_TRUE(TaskManager::IsKnownType(static_cast<int>(vo.type)));
        EXPECT_EQ(vo.progress, 0);
    }
    // The new type is written over the bad one, so the next Init won't meet it again.
    EXPECT_EQ(Prefs::GetInt("TaskType_3", -1), static_cast<int>(list[3].type));
    EXPECT_FALSE(tm().GetAllTaskProgress().empty());
}

// Known types are 1 to 8, so 0 and 9 are the nearest values outside.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenType, ::testing::Values(0, 9, -1, 1000));

// The flag and the time claim a valid set, but the slot keys are missing; Init must check the
// slots as well instead of trusting the flag.
TEST_F(Tasks, AValidFlagWithoutStoredSlotsDrawsANewSet) {
    GameData::SetTaskRefresh(1);
    GameData::SetTaskTime(DateTime::FromParts(2025, 12, 31, 5).Ticks);
    tm().Init();
    EXPECT_EQ(tm().GetList().size(), 6u);
    EXPECT_EQ(tm().GetList()[0].type, TaskType::DailyLogin);
}

TEST_F(Tasks, AClaimCreditsTheCoinsWithTheClaim) {
    StoreSet({1, 2, 3, 5, 7, 8});
    tm().Init();
    GameData::SetCurCoin(100);
    sent.clear();
    // An unfinished mission pays 0 and is not marked as claimed, so the later claim still works.
    EXPECT_EQ(tm().ClaimReward(0, 1), 0.0f);  // not finished
    tm().AddProgress(TaskType::DailyLogin, 1);
    // The second argument multiplies the reward: 4 * 1000 * 0.2 = 800, which takes the wallet from
    // 100 to 900.
    float coins = tm().ClaimReward(0, 4);
    EXPECT_FLOAT_EQ(coins, 4 * 1000 * 0.2f);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 900);
    // Saved with the claim; the burst only announces it.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("CurCoin", 0), 900);
    // The claim mark is stored along with the coins; saving only one of them would let a restart
    // lose the payment or repeat it.
    EXPECT_EQ(Prefs::GetInt("TaskReward_0", 0), 1);
    EXPECT_EQ(Count("SET_COIN"), 0);
    WalletCredit::AnnounceCoins();
    EXPECT_EQ(Count("SET_COIN"), 1);
    EXPECT_EQ(Count("PROPERTY_GOLD_REFRESH_GUIDE"), 1);
    EXPECT_EQ(tm().ClaimReward(0, 4), 0.0f);  // claimed once only
    EXPECT_FALSE(tm().IsReward(0));
    // Slot 5 stands at 1 of 5, so with slot 0 claimed nothing is left to collect.
    EXPECT_FALSE(tm().IsReward());

    Restart();
    tm().Init();
    EXPECT_EQ(GameData::CurCoin, 900);
    EXPECT_EQ(tm().GetList()[0].rewardState, 1);
}

TEST_F(Tasks, UnlawfulSlotsChangeNothing) {
    StoreSet({1, 2, 3, 5, 7, 8});
    tm().Init();
    engine::LogCapture log;
    // Slots end at 5, so 6 is the first one past the end; it is logged and changes nothing.
    tm().SetRewardState(6);
    tm().SetRewardState(-1);
    EXPECT_TRUE(log.Contains("[TaskManager] SetRewardState: no mission in slot 6"));
    EXPECT_FALSE(tm().IsReward(6));
    EXPECT_EQ(tm().ClaimReward(9, 1), 0.0f);
}

TEST_F(Tasks, ProgressTextListsOpenMissions) {
    StoreSet({1, 2, 3, 5, 7, 8}, {1, 2, 0, 0, 10, 1});
    tm().Init();
    // The finished login mission is left out and the others follow in slot order, each line ending
    // in a space and a newline.
    EXPECT_EQ(tm().GetAllTaskProgress(),
              "Revive 3 times 2/3 \nClaim coin bonus 3 times 0/3 \nCollect 20 items 0/20 \n"
              "Destroy 1000 viruses 10/1000 \nComplete all 5 missions 1/5 \n");
}

TEST_F(Tasks, NoSetBeforeInit) {
    // Before Init there is no list, so the event is dropped without failing, and the queries
    // answer empty, false and -1.
    tm().AddProgress(TaskType::DailyLogin, 1);
    EXPECT_TRUE(tm().GetList().empty());
    EXPECT_FALSE(tm().IsReward());
    EXPECT_EQ(tm().GetIndex(TaskType::DailyLogin), -1);
}

}  // namespace
