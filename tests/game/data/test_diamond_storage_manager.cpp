/*
 * Checks the diamond saving box: filling it, paying it out, its random shares and its reload from
 * Prefs. The box holds at most 600 and can be paid out from 450; a payout moves the whole total
 * into the wallet in GameData and empties the box. The tests set the total directly, act through
 * the singleton and compare box, wallet and stored value.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/data/DiamondStorageManager.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

class SavingBox : public EconomyTest {
protected:
    DiamondStorageManager& box() { return DiamondStorageManager::Instance(); }
};

struct FillCase {
    int before, add, after;
    bool payable;
    float process;
};

class Fill : public SavingBox, public ::testing::WithParamInterface<FillCase> {};

// 445 + 5 reaches 450, which is payable and 450 / 600 = 0.75 full, while 598 + 7 stops at 600 and
// the extra 5 are lost. A negative amount changes nothing.
TEST_P(Fill, StopsAtTheCapacity) {
    box().SetTotalDiamond(GetParam().before);
    EXPECT_EQ(box().AddStorageDiamond(GetParam().add), GetParam().payable);
    EXPECT_EQ(box().GetTotalDiamond(), GetParam().after);
    EXPECT_EQ(Prefs::GetInt("TotalStorageDiamond", -1), GetParam().after);
    EXPECT_FLOAT_EQ(box().GetProcess(), GetParam().process);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fill,
                         ::testing::Values(FillCase{598, 7, 600, true, 1}, FillCase{0, 5, 5, false, 5.0f / 600},
                                           FillCase{444, 5, 449, false, 449.0f / 600},
                                           FillCase{445, 5, 450, true, 0.75f}, FillCase{600, 8, 600, true, 1},
                                           FillCase{100, -50, 100, false, 100.0f / 600}));

TEST_F(SavingBox, PaysOutFromFourHundredFifty) {
    box().SetTotalDiamond(449);
    box().PayOutAndClean();
    EXPECT_EQ(GameData::CurDiamond, 0.0f);
    EXPECT_EQ(box().GetTotalDiamond(), 449);
    box().SetTotalDiamond(450);
    EXPECT_TRUE(box().IsCanPayOut());
    box().PayOutAndClean();
    EXPECT_EQ(GameData::CurDiamond, 450.0f);
    EXPECT_EQ(box().GetTotalDiamond(), 0);
    EXPECT_EQ(Prefs::GetInt("TotalStorageDiamond", -1), 0);
    EXPECT_EQ(Prefs::GetFloat("CurDiamond", 0), 450.0f);
}

TEST_F(SavingBox, AVideoSharePaysTheWalletNotTheBox) {
    int reported = 0;
    fake.on.ShowVideoDiamondStorage = [&](int n) { reported = n; };
    box().SetTotalDiamond(100);
    box().ShowVideoAndClean(7);
    EXPECT_EQ(GameData::CurDiamond, 7.0f);
    EXPECT_EQ(box().GetTotalDiamond(), 100);
    EXPECT_EQ(reported, 7);
    EXPECT_EQ(Count("SET_DIAMOND"), 1);
}

TEST_F(SavingBox, SharesAreFiveToEight) {
    std::set<int> seen;
    // The fixture fixes the seed, so the draws repeat from run to run. Comparing whole sets
    // catches a missing 8 as well as a stray 9.
    for (int i = 0; i < 400; ++i) seen.insert(box().RandomDiamond());
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8}));
}

TEST_F(SavingBox, SurvivesARestart) {
    box().SetTotalDiamond(321);
    Restart();
    EXPECT_EQ(box().GetTotalDiamond(), 321);
}

}  // namespace
