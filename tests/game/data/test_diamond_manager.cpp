/*
 * Checks how diamonds are earned, spent and turned into coins through the DiamondManager
 * singleton. A test sets the wallet, price or clock, calls the manager, then compares the balance
 * in GameData and, where it matters, the copy in Prefs, the messages in sent and the analytics
 * hooks in fake. The two parameterised suites run one body over a table of amounts. EconomyTest
 * resets the managers around each test, because the singleton's state would otherwise carry over.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "game/data/DiamondManager.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

class Diamonds : public EconomyTest {
protected:
    DiamondManager& dm() { return DiamondManager::Instance(); }
};

struct ExchangeCase {
    float price;
    int diamonds;
    float coins;
};

class Exchange : public Diamonds, public ::testing::WithParamInterface<ExchangeCase> {};

// Ten diamonds buy the full price and the product is rounded up once: 3 at 1234 is 370.2, so 371.
// Rounding per diamond would give 3 x 124 = 372. Zero and negative counts give 0.
TEST_P(Exchange, PaysAShareOfTheFirePowerPriceRoundedUp) {
    SetFirePrice(GetParam().price);
    EXPECT_EQ(dm().CalDiamondExchangeGold(GetParam().diamonds), GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Cases, Exchange,
                         ::testing::Values(ExchangeCase{1234, 0, 0}, ExchangeCase{1234, -5, 0},
                                           ExchangeCase{1234, 10, 1234}, ExchangeCase{1234, 3, 371},
                                           ExchangeCase{1234, 1, 124}, ExchangeCase{50, 1, 5},
                                           ExchangeCase{55, 1, 6}));

TEST_F(Diamonds, ExchangeNeedsTheDiamonds) {
    SetFirePrice(1234);
    GameData::SetCurDiamond(9);
    GameData::SetCurCoin(10);
    EXPECT_FALSE(dm().DiamondExchangeGold(10));
    EXPECT_FALSE(dm().DiamondExchangeGold(0));
    EXPECT_FALSE(dm().DiamondExchangeGold(-3));
    EXPECT_EQ(GameData::CurDiamond, 9.0f);

    std::vector<float> report;
    fake.on.DiamondExchange = [&](int n, float oldD, float gold, float oldGold) {
        report = {static_cast<float>(n), oldD, gold, oldGold};
    };
    // Drops the messages sent so far, so that the exact list below holds just those of the
    // successful exchange, diamonds before coins.
    sent.clear();
    EXPECT_TRUE(dm().DiamondExchangeGold(3));
    EXPECT_EQ(GameData::CurDiamond, 6.0f);
    EXPECT_EQ(GameData::CurCoin, 381.0f);
    EXPECT_EQ(Prefs::GetFloat("CurDiamond", 0), 6.0f);
    EXPECT_EQ(Prefs::GetFloat("CurCoin", 0), 381.0f);
    EXPECT_EQ(report, (std::vector<float>{3, 9, 371, 10}));
    EXPECT_EQ(sent, (std::vector<std::string>{"SET_DIAMOND", "SET_COIN", "PROPERTY_GOLD_REFRESH_GUIDE"}));
}

TEST_F(Diamonds, PaidRevivesCostTenMoreEachTimeInARun) {
    GameData::SetCurDiamond(100);
    std::vector<int> costs;
    // Packs two arguments into one number: 2020 is the second revive at a cost of 20. The three
    // costs sum to 60, which leaves 40 of 100.
    fake.on.DiamondRelive = [&](int times, float, int cost) { costs.push_back(times * 1000 + cost); };
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(dm().IsEnough(dm().CalCostDiamondRetry()));
        dm().SetUseDiamondRetry();
    }
    EXPECT_EQ(costs, (std::vector<int>{1010, 2020, 3030}));
    EXPECT_EQ(GameData::CurDiamond, 40.0f);
    EXPECT_TRUE(dm().IsUseDiamondRetry);
    dm().Clean();
    EXPECT_EQ(dm().CalCostDiamondRetry(), 10);
    EXPECT_FALSE(dm().IsUseDiamondRetry);
}

struct SpendCase {
    float have;
    int spend;
    bool ok;
    float left;
};

class Spend : public Diamonds, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(Spend, RefusesMoreThanOwned) {
    GameData::SetCurDiamond(GetParam().have);
    EXPECT_EQ(dm().ComsumeDiamond(GetParam().spend), GetParam().ok);
    EXPECT_EQ(GameData::CurDiamond, GetParam().left);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetFloat("CurDiamond", -1), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Cases, Spend,
                         ::testing::Values(SpendCase{50, 50, true, 0}, SpendCase{50, 51, false, 50},
                                           SpendCase{50, 0, true, 50}, SpendCase{50, -10, false, 50},
                                           SpendCase{0.5f, 1, false, 0.5f}));

TEST_F(Diamonds, VideoDiamondsCoolDownForThirtyMinutes) {
    EXPECT_TRUE(dm().IsCanGotShowVideoReward());
    EXPECT_EQ(dm().RemainGetShowVideoRewardTime(), 0);
    int reports = 0;
    fake.on.GotDiamondByVideo = [&] { ++reports; };
    dm().DoGotShowVideoReward();
    EXPECT_EQ(GameData::CurDiamond, 10.0f);
    EXPECT_EQ(Prefs::GetString("GotShowVideoRewardTime", ""), std::to_string(kNowMs));
    EXPECT_EQ(reports, 1);

    // One millisecond short still shows 1, since the remaining time is rounded up to whole
    // seconds.
    SetNow(kNowMs + 1799999);
    EXPECT_EQ(dm().RemainGetShowVideoRewardTime(), 1);
    dm().DoGotShowVideoReward();
    EXPECT_EQ(GameData::CurDiamond, 10.0f);
    SetNow(kNowMs + 1800000);
    // At exactly 1800000 ms the countdown reads 0 but the reward is still closed; it opens one
    // millisecond later.
    EXPECT_FALSE(dm().IsCanGotShowVideoReward());
    EXPECT_EQ(dm().RemainGetShowVideoRewardTime(), 0);
    SetNow(kNowMs + 1800001);
    EXPECT_TRUE(dm().IsCanGotShowVideoReward());
    dm().DoGotShowVideoReward();
    EXPECT_EQ(GameData::CurDiamond, 20.0f);
    EXPECT_EQ(reports, 2);

    Restart();
    EXPECT_EQ(dm().GotShowVideoRewardTime, kNowMs + 1800001);
    EXPECT_FALSE(dm().IsCanGotShowVideoReward());
}

TEST_F(Diamonds, ShareAndFreeGrants) {
    EXPECT_EQ(dm().ShareDiamond(), 10);
    dm().FreeDiamond();
    EXPECT_EQ(GameData::CurDiamond, 110.0f);
    EXPECT_EQ(Prefs::GetFloat("CurDiamond", 0), 110.0f);
    EXPECT_EQ(Count("SET_DIAMOND"), 2);
}

}  // namespace
