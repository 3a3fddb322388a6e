/*
 * Follows a prize from the weighted draw to the payout. RandomVo picks a row from the list,
 * LuckyDraw spends the day's draw and keeps the prize under PENDING_KEY, and AddLuckyDraw grants
 * it. If the game ends between the last two, the next start grants the kept prize once. The tests
 * fix the random generator by seed or raw state, then look at the balances in GameData and their
 * saved copies in Prefs.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "game/data/BattleItemData.h"
#include "game/data/LuckyDrawManager.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

// Generator states whose next raw output is 0 and 0xFFFFFFFF: a float draw then lands exactly on the
// low and the high end of its range.
constexpr engine::Pcg32::State kRawZero{0, 1};
// Bits 41 to 58 are set. PCG xors the state with itself shifted right by 18, which sets bits 23 to
// 58, then shifts right by 27 and keeps 32 bits, now all ones. The top five bits are zero, so the
// final rotation changes nothing.
constexpr engine::Pcg32::State kRawMax{((1ULL << 59) - 1) & ~((1ULL << 41) - 1), 1};

class LuckyDraw : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        GameData::InitPlayerPrefs();
    }
    LuckyDrawManager& ld() { return LuckyDrawManager::Instance(); }
    // Replaces the list with one row per rate and numbers the rows from 1 in addNum, so a test can
    // tell from the prize which row was drawn.
    void Rates(std::initializer_list<float> rates) {
        ld().list.clear();
        int i = 0;
        for (float r : rates) ld().list.push_back({6, 0, static_cast<float>(++i), r});
    }
};

TEST_F(LuckyDraw, TheRawEndsReachTheRangeEnds) {
    engine::Random::SetState(kRawMax);
    // The float range includes its upper end, which is what makes the boundary tests below
    // possible.
    EXPECT_EQ(engine::Random::Range(0.0f, 4.4f), 4.4f);
    engine::Random::SetState(kRawZero);
    EXPECT_EQ(engine::Random::Range(0.0f, 4.4f), 0.0f);
}

TEST_F(LuckyDraw, WeightsDecideTheChances) {
    Rates({1, 1, 2});
    int counts[3] = {};
    engine::Random::Seed(99);
    // The weights add up to 4, so the rows should get a quarter, a quarter and a half of the
    // draws. The tolerance of 0.04 is about five standard deviations for 4000 draws, and the fixed
    // seed makes the run repeatable.
    for (int i = 0; i < 4000; ++i) ++counts[static_cast<int>(ld().RandomVo()->addNum) - 1];
    EXPECT_NEAR(counts[2] / 4000.0, 0.5, 0.04);
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.04);
}

TEST_F(LuckyDraw, ARateOfZeroIsDrawnOnlyAtItsBoundary) {
    Rates({0, 1});
    // A draw of exactly 0 is still within the first row, whose rate is 0. Anything above 0 passes
    // on to the second row.
    engine::Random::SetState(kRawZero);
    EXPECT_EQ(ld().RandomVo()->addNum, 1.0f);
    engine::Random::Seed(5);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(ld().RandomVo()->addNum, 2.0f);
}

TEST_F(LuckyDraw, AFullTableAlwaysGivesAPrize) {
    // 4.4 - 3.3 leaves a hair more than 1.1 in float: the walk would fall past the last row.
    Rates({3.3f, 1.1f});
    engine::Random::SetState(kRawMax);
    auto vo = ld().RandomVo();
    ASSERT_TRUE(vo.has_value());
    EXPECT_EQ(vo->addNum, 2.0f);
    // The draw lands on the total of 3. The last row has rate 0 and must not serve as the
    // fallback, so row 2 is expected.
    Rates({1, 2, 0});
    engine::Random::SetState(kRawMax);
    EXPECT_EQ(ld().RandomVo()->addNum, 2.0f);  // the last row that can be drawn
}

TEST_F(LuckyDraw, AnEmptyTableGivesNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(ld().RandomVo().has_value());
    EXPECT_TRUE(log.Contains("[LuckyDrawManager]RandomVo , random luckydraw vo failed."));
    EXPECT_FALSE(ld().LuckyDraw().has_value());
    EXPECT_TRUE(ld().CanLuckyDraw());  // the day's draw is kept for a filled list
    EXPECT_FALSE(Prefs::HasKey("IsLuckyBox"));
}

TEST_F(LuckyDraw, OnceADay) {
    ld().InitList();
    EXPECT_EQ(ld().list.size(), 8u);
    EXPECT_TRUE(ld().CanLuckyDraw());
    EXPECT_TRUE(ld().LuckyDraw().has_value());
    EXPECT_EQ(Prefs::GetInt("IsLuckyBox", 0), 1);
    EXPECT_FALSE(ld().LuckyDraw().has_value());
    EXPECT_EQ(ld().IsLuckyBox, 1);
    ld().InitList();  // a second list in one run keeps the chances
    // InitList appends to the list. Eight rows become sixteen with each rate doubled up, so the
    // share of a prize stays the same.
    EXPECT_EQ(ld().list.size(), 16u);
}

TEST_F(LuckyDraw, CoinPrizeIsAMultipleOfTheFirePowerPrice) {
    SetFirePrice(500);
    std::string reported;
    fake.on.DrawItem = [&](int type, const std::string& n) { reported = std::to_string(type) + ":" + n; };
    // Type 6 pays addNum times the fire price, here 3 * 500 = 1500. The last value, the rate,
    // plays no part in the payout.
    ld().AddLuckyDraw({6, 0, 3, 10});
    // Saved with the confirmation; the pieces announce it when they land.
    EXPECT_EQ(GameData::CurCoin, 1500.0f);
    EXPECT_EQ(Prefs::GetFloat("CurCoin", 0), 1500.0f);
    EXPECT_EQ(Count("SET_COIN"), 0);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].path, "GameObject/Item/FloatCoin");
    EXPECT_EQ(bursts[0].count, 20);
    LandBursts();
    EXPECT_EQ(Count("SET_COIN"), 1);
    EXPECT_EQ(GameData::CurCoin, 1500.0f);
    EXPECT_EQ(reported, "6:3");
}

TEST_F(LuckyDraw, DiamondPrizeIsAlwaysAHundred) {
    // The row asks for 50, but type 8 pays 100 whatever addNum says.
    ld().AddLuckyDraw({8, 0, 50, 5});
    EXPECT_EQ(GameData::CurDiamond, 100.0f);
    EXPECT_EQ(Prefs::GetFloat("CurDiamond", 0), 100.0f);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].path, "GameObject/Item/FloatDiamond");
    LandBursts();
    EXPECT_EQ(Count("SET_DIAMOND"), 1);
}

TEST_F(LuckyDraw, ItemPrizeIsTruncatedAndSilent) {
    std::string reported;
    fake.on.DrawItem = [&](int type, const std::string& n) { reported = std::to_string(type) + ":" + n; };
    // An addNum of 2.9 gives 2 items and a burst of 2 pieces, while the reported value keeps the
    // 2.9.
    ld().AddLuckyDraw({1, 3, 2.9f, 10});
    EXPECT_EQ(GameData::BattleItemData->GetOwnBattleItem(3), 2);
    EXPECT_EQ(Prefs::GetInt("BattleItem3", 0), 2);
    EXPECT_EQ(Count("MAIN_PROPSHOP_TIP"), 0);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].path, "GameObject/Item/FloatProp");
    EXPECT_EQ(bursts[0].count, 2);
    EXPECT_EQ(reported, "1:2.9");
}

TEST_F(LuckyDraw, AnotherPrizeKindGrantsNothing) {
    ld().AddLuckyDraw({3, 0, 7, 1});
    EXPECT_EQ(GameData::CurCoin, 0.0f);
    EXPECT_EQ(GameData::CurDiamond, 0.0f);
    EXPECT_TRUE(bursts.empty());
}

TEST_F(LuckyDraw, APrizeDrawnButNotConfirmedIsGrantedAtTheNextStart) {
    // With a single row the outcome of the draw is certain, so the amount after the restart can be
    // checked exactly.
    ld().list = {{6, 0, 3, 1}};
    SetFirePrice(500);
    ASSERT_TRUE(ld().LuckyDraw().has_value());
    EXPECT_TRUE(Prefs::HasKey(LuckyDrawManager::PENDING_KEY));
    engine::LogCapture log;
    Restart();
    EXPECT_EQ(GameData::CurCoin, 1500.0f);
    EXPECT_EQ(Prefs::GetFloat("CurCoin", 0), 1500.0f);
    EXPECT_FALSE(Prefs::HasKey(LuckyDrawManager::PENDING_KEY));
    EXPECT_FALSE(ld().CanLuckyDraw());
    EXPECT_TRUE(log.Contains("[LuckyDrawManager] granting the prize drawn before the last end"));
    // The second restart shows that the pending record was removed along with the payout. Had it
    // stayed, the balance would rise to 3000.
    Restart();
    EXPECT_EQ(GameData::CurCoin, 1500.0f);  // once only
}

TEST_F(LuckyDraw, APendingItemPrizeIsGrantedAtTheNextStart) {
    ld().list = {{1, 5, 3, 1}};
    ASSERT_TRUE(ld().LuckyDraw().has_value());
    Restart();
    EXPECT_EQ(GameData::BattleItemData->GetOwnBattleItem(5), 3);
}

TEST_F(LuckyDraw, AConfirmedPrizeIsNotGrantedAgain) {
    ld().list = {{8, 0, 50, 1}};
    auto vo = ld().LuckyDraw();
    ASSERT_TRUE(vo.has_value());
    // Granting the prize also has to drop the pending record, or the restart would pay again and
    // leave 200 diamonds.
    ld().AddLuckyDraw(*vo);
    Restart();
    EXPECT_EQ(GameData::CurDiamond, 100.0f);
}

TEST_F(LuckyDraw, AnUnreadablePendingPrizeIsDropped) {
    // This is well-formed JSON, but its type is text where the draw uses a number, so it parses
    // and still cannot be read as a prize.
    Prefs::SetString(LuckyDrawManager::PENDING_KEY, "{\"type\":\"x\"}");
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains("[LuckyDrawManager] unreadable pending prize"));
    // The bad record is removed as well as skipped, so it does not come up again at later starts.
    EXPECT_FALSE(Prefs::HasKey(LuckyDrawManager::PENDING_KEY));
    EXPECT_EQ(GameData::CurCoin, 0.0f);
}

}  // namespace
