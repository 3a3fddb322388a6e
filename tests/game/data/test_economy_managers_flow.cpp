// A day of play at the data level: the main-screen entry, a mission, its claim, the lucky draw, a
// restart on the same store, and the 05:00 boundary.
#include <gtest/gtest.h>

#include "game/data/BattleItemData.h"
#include "game/data/DailyRefreshManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/ShareManager.h"
#include "game/data/TaskManager.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

class EconomyFlow : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Prefs::SetInt("CurLevel", 29);
        SetLocal(2025, 12, 30, 21, 0, 0, 0, 60);
        GameData::InitPlayerPrefs();
        LuckyDrawManager::Instance().InitList();
    }
    // What the main screen's entry does with these managers, in its order.
    void EnterMain() {
        DailyRefreshManager::Instance().DoRefresh();
        DiamondManager::Instance().Clean();
        TaskManager::Instance().Init();
        TaskManager::Instance().AddProgress(TaskType::DailyLogin, 1);
    }
    TaskManager& tm() { return TaskManager::Instance(); }
    LuckyDrawManager& ld() { return LuckyDrawManager::Instance(); }
};

TEST_F(EconomyFlow, EverythingEarnedSurvivesARestart) {
    EnterMain();
    ASSERT_TRUE(tm().IsReward(0));
    float missionCoins = tm().ClaimReward(0, 1);  // 0.2 x "1.0K"
    EXPECT_FLOAT_EQ(missionCoins, 200);
    for (int i = 0; i < 2; ++i) tm().AddProgress(TaskType::Revive_3, 1);

    SetFirePrice(500);
    auto prize = ld().LuckyDraw();
    ASSERT_TRUE(prize.has_value());
    ld().AddLuckyDraw(*prize);
    const float coins = GameData::CurCoin;
    const float diamonds = GameData::CurDiamond;
    const int items = GameData::BattleItemData->GetOwnBattleItem(prize->itemId);
    EXPECT_GT(coins + diamonds + static_cast<float>(items), missionCoins);
    std::vector<TaskType> types;
    for (const TaskVO& vo : tm().GetList()) types.push_back(vo.type);
    // The bursts never land: the process ends first.

    Restart();
    LuckyDrawManager::Instance().InitList();
    EXPECT_EQ(GameData::CurCoin, coins);
    EXPECT_EQ(GameData::CurDiamond, diamonds);
    EXPECT_EQ(GameData::BattleItemData->GetOwnBattleItem(prize->itemId), items);
    EXPECT_FALSE(ld().CanLuckyDraw());
    EXPECT_FALSE(ld().LuckyDraw().has_value());

    EnterMain();
    ASSERT_EQ(tm().GetList().size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(tm().GetList()[i].type, types[i]);
    EXPECT_EQ(tm().GetList()[0].rewardState, 1);
    EXPECT_FALSE(tm().IsReward(0));
    EXPECT_EQ(tm().GetList()[1].progress, 2);
    EXPECT_EQ(tm().GetList()[5].progress, 1);
    EXPECT_EQ(GameData::CurCoin, coins);  // a claimed mission pays once
}

TEST_F(EconomyFlow, TheDayTurnsOnceAtFiveOClock) {
    EnterMain();  // first run: stores the reset point, resets nothing
    ShareManager::GotShareReward();
    ASSERT_TRUE(ld().LuckyDraw().has_value());
    GameData::UpdateADSTime(true);
    tm().AddProgress(TaskType::Revive_3, 1);
    const std::int64_t point = GameData::RefreshTime;

    SetLocal(2025, 12, 31, 4, 59, 59, 999, 60);
    EnterMain();
    EXPECT_EQ(GameData::RefreshTime, point);
    EXPECT_EQ(Prefs::GetInt("IsLuckyBox", 0), 1);
    EXPECT_EQ(Prefs::GetInt("IsShareToday", 0), 1);
    EXPECT_EQ(Prefs::GetInt("ShowVideoTimes", 0), 1);
    EXPECT_EQ(tm().GetList()[1].progress, 1);

    SetLocal(2025, 12, 31, 5, 0, 0, 0, 60);
    EnterMain();
    EXPECT_EQ(GameData::RefreshTime, point + 86400000);
    EXPECT_EQ(Prefs::GetInt("IsLuckyBox", 1), 0);
    EXPECT_EQ(Prefs::GetInt("IsShareToday", 1), 0);
    EXPECT_EQ(Prefs::GetInt("ShowVideoTimes", 1), 0);
    EXPECT_EQ(tm().GetList()[1].progress, 0);
    EXPECT_TRUE(tm().GetList()[0].isFinish());  // today's login

    // The new day's draw and share once, then not again that day.
    ASSERT_TRUE(ld().LuckyDraw().has_value());
    ShareManager::GotShareReward();
    const float diamonds = GameData::CurDiamond;
    SetLocal(2025, 12, 31, 23, 0, 0, 0, 60);
    EnterMain();
    ShareManager::GotShareReward();
    EXPECT_FALSE(ld().LuckyDraw().has_value());
    EXPECT_EQ(GameData::CurDiamond, diamonds);
}

TEST_F(EconomyFlow, DaysClosedResetOnce) {
    EnterMain();
    ASSERT_TRUE(ld().LuckyDraw().has_value());
    ShareManager::GotShareReward();

    // Closed for five days; the restart and every entry that day reset once between them.
    SetLocal(2026, 1, 4, 12, 0, 0, 0, 60);
    Restart();
    LuckyDrawManager::Instance().InitList();
    int resets = 0;
    for (int i = 0; i < 4; ++i) resets += DailyRefreshManager::Instance().DoRefresh();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(GameData::RefreshTime, LocalMs(2026, 1, 4, 5, 0, 0, 0, 60));
    ASSERT_TRUE(ld().LuckyDraw().has_value());
    EXPECT_FALSE(DailyRefreshManager::Instance().DoRefresh());
    EXPECT_FALSE(ld().LuckyDraw().has_value());
    TaskManager::Instance().Init();
    EXPECT_EQ(GameData::TaskTime, DateTime::FromParts(2026, 1, 5, 5).Ticks);
}

}  // namespace
