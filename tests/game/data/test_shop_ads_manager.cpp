/*
 * Checks the shop rows that pay diamonds after a fixed number of videos. A watch adds one to the
 * selected row's saved count, and the last one pays, sets the count back to 0 and drops the
 * selection. The diamonds are credited and saved at once, but listeners hear of them only when
 * WalletCredit::AnnounceDiamonds is called.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "game/data/ShopAdsManager.h"
#include "game/data/WalletCredit.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

class ShopRows : public EconomyTest {
protected:
    ShopAdsManager& shop() { return ShopAdsManager::Instance(); }
    // Selects the row on each call because a payout resets tempIndex to -1. The result is 0 for a
    // counted video, the diamonds on a payout and -1 if nothing was counted.
    int Watch(int row) {
        shop().SetTempIndex(row);
        return shop().ShowVedioAndGetReward();
    }
};

struct RowCase {
    int row, need, diamonds;
};

class RowRun : public ShopRows, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowRun, PaysAfterItsVideosAndStartsAgain) {
    const RowCase& c = GetParam();
    std::vector<std::array<int, 3>> reports;
    fake.on.ShowVideoBuyDiamond = [&](int id, int times, int got) { reports.push_back({id, times, got}); };
    EXPECT_EQ(shop().GetAdsToBuyTimes(c.row), c.need);
    EXPECT_EQ(shop().GetAdsDiamondNum(c.row), c.diamonds);
    // Stops one video short of the payout: with a need of 4, the first three pay 0 and the fourth,
    // below, pays 25.
    for (int i = 1; i < c.need; ++i) {
        EXPECT_EQ(Watch(c.row), 0);
        EXPECT_EQ(shop().GetShowAdsTimes(c.row), i);
        EXPECT_EQ(Prefs::GetInt("Shop_ShowAdsTimes_" + std::to_string(c.row), -1), i);
    }
    sent.clear();
    EXPECT_EQ(Watch(c.row), c.diamonds);
    EXPECT_EQ(shop().GetShowAdsTimes(c.row), 0);
    EXPECT_EQ(Prefs::GetInt("Shop_ShowAdsTimes_" + std::to_string(c.row), -1), 0);
    // Credited and saved with the count; the burst only announces it.
    EXPECT_EQ(GameData::CurDiamond, static_cast<float>(c.diamonds));
    EXPECT_EQ(Prefs::GetFloat("CurDiamond", 0), static_cast<float>(c.diamonds));
    EXPECT_EQ(Count("SET_DIAMOND"), 0);
    WalletCredit::AnnounceDiamonds();
    EXPECT_EQ(Count("SET_DIAMOND"), 1);
    ASSERT_EQ(reports.size(), static_cast<size_t>(c.need));
    // Reports number the rows from 1 and carry the count before it is reset: row 0 ends with {1,
    // 4, 1}, the last 1 marking the payout.
    EXPECT_EQ(reports.back(), (std::array<int, 3>{c.row + 1, c.need, 1}));
    EXPECT_EQ(reports.front(), (std::array<int, 3>{c.row + 1, 1, 0}));
    EXPECT_EQ(shop().tempIndex, -1);
    EXPECT_EQ(Watch(c.row), 0);  // a new run begins
}

INSTANTIATE_TEST_SUITE_P(Cases, RowRun,
                         ::testing::Values(RowCase{0, 4, 25}, RowCase{1, 8, 50}, RowCase{2, 24, 150}));

TEST_F(ShopRows, NoRowOrAFullRowPaysNothing) {
    EXPECT_EQ(shop().ShowVedioAndGetReward(), -1);
    // With no row selected the getter answers 0, so its result alone can't tell row 0 from no
    // selection.
    EXPECT_EQ(shop().GetTempIndex(), 0);
    // Set by hand, since a normal run returns to 0 on reaching 8. A full row is refused, and its
    // selection stays.
    shop().showAdsTimes[1] = 8;
    shop().SetTempIndex(1);
    EXPECT_EQ(shop().ShowVedioAndGetReward(), -1);
    EXPECT_EQ(shop().GetTempIndex(), 1);
    EXPECT_EQ(GameData::CurDiamond, 0.0f);
}

TEST_F(ShopRows, UnlawfulRowsAreRefused) {
    engine::LogCapture log;
    shop().SetTempIndex(3);
    shop().SetTempIndex(-2);
    EXPECT_EQ(shop().tempIndex, -1);
    // Getters answer 0 for an unknown row, and the setter below writes no key for it.
    EXPECT_EQ(shop().GetShowAdsTimes(5), 0);
    EXPECT_EQ(shop().GetAdsToBuyTimes(-1), 0);
    EXPECT_EQ(shop().GetAdsDiamondNum(3), 0);
    shop().SetRemainAdsTimes(3, 1);
    EXPECT_TRUE(log.Contains("[ShopAdsManager] SetTempIndex: no row 3"));
    EXPECT_TRUE(log.Contains("[ShopAdsManager] SetRemainAdsTimes: no row 3"));
    EXPECT_FALSE(Prefs::HasKey("Shop_ShowAdsTimes_3"));
}

TEST_F(ShopRows, CountsSurviveARestart) {
    Watch(2);
    Watch(2);
    // The number given is the count of videos already shown, not of those left: 3 reads back as 3.
    shop().SetRemainAdsTimes(0, 3);
    Restart();
    EXPECT_EQ(shop().GetShowAdsTimes(2), 2);
    EXPECT_EQ(shop().GetShowAdsTimes(0), 3);
}

}  // namespace
