// Coin value and odds of a level, kill drops and coin-bullet drops.
#include <cmath>

#include "test_coin_fixture.h"
#include "game/battle/coins/CoinDrops.h"
#include "game/battle/coins/CoinValueManager.h"

using namespace battletest;

namespace {
/// The next draw of 0..99 that GetCoinIndex will make, without using it up.
int PeekDraw() {
    // Saves the generator's state, draws and puts the state back. The peek is right only if the
    // code under test makes this same draw next, so nothing random may run in between.
    auto s = engine::Random::GetState();
    int r = engine::Random::Range(0, 100);
    engine::Random::SetState(s);
    return r;
}
}  // namespace

TEST_F(CoinTest, RatesFollowFirePowerLevelAndFailures) {
    struct Case {
        // p and l count from 1 and f is the number of failures. GameData counts the first two from
        // 0, hence the - 1 below.
        int p, l, f;
        std::vector<int> rates;
    } cases[] = {
        {1, 1, 0, {25, 50, 75, 100}},
        {11, 20, 3, {18, 36, 96, 100}},
        {1, 10, 0, {0, 0, 50, 100}},
        {1, 1, 4, {33, 66, 99, 99}},
    };
    for (const Case& c : cases) {
        GameData::FirePowerLevel = c.p - 1;
        GameData::CurLevel = c.l - 1;
        GameData::FailCount = c.f;
        // Init works the rates out from GameData, so it has to follow the three assignments.
        CoinValueManager::Instance().Init();
        EXPECT_EQ(CoinValueManager::Instance().rateList(), c.rates) << c.p << " " << c.l << " " << c.f;
    }
}

TEST_F(CoinTest, DrawPicksFirstRateReachingIt) {
    GameData::CurLevel = 9;  // P 1, L 10: rates 0, 0, 50, 100
    CoinValueManager::Instance().Init();
    int seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        const int r = PeekDraw();
        const int c = CoinValueManager::Instance().GetCoinIndex();
        // The first rate not below the draw wins. A draw of 0 stops at the first rate, 1 to 50 at
        // the third and 51 to 99 at the fourth. The second rate equals the first, so index 1
        // cannot come up.
        EXPECT_EQ(c, r == 0 ? 0 : (r <= 50 ? 2 : 3)) << r;
        ++seen[c];
    }
    EXPECT_EQ(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

TEST_F(CoinTest, CoinValueOfLevel) {
    EXPECT_FLOAT_EQ(CoinValueManager::LevelFactor(1), 1.0f);
    EXPECT_FLOAT_EQ(CoinValueManager::LevelFactor(111), 1.0f);
    EXPECT_NEAR(CoinValueManager::LevelFactor(200), 1.162f, 0.001f);
    GameData::CoinCountLevel = 0;
    // Zero-based, so this is level 200, the one passed to LevelFactor below.
    GameData::CurLevel = 199;
    CoinValueManager::Instance().Init();
    const float unit = GameData::GetCoinValueTxt(ConfigManager::Instance().CoinLevelJson.at(0));
    EXPECT_FLOAT_EQ(CoinValueManager::Instance().GetCoinLevelValue(), unit * CoinValueManager::LevelFactor(200));
}

TEST_F(CoinTest, KillDropsZeroToThreePiecesOfTheLevelValue) {
    GameData::CurLevel = 0;  // rates 25, 50, 75, 100
    CoinValueManager::Instance().Init();
    const float v = CoinValueManager::Instance().GetCoinLevelValue();
    ASSERT_GE(v, 1.0f);
    VenomCommon* venom = SpawnRow(1, 1, {1, 2, 0});
    ASSERT_NE(venom, nullptr);
    venom->Pause();
    int seen[4] = {};
    int expectedCoins = 0;
    for (int i = 0; i < 24; ++i) {
        const int r = PeekDraw();
        // The limits are inclusive: a draw of 25 still drops nothing, 26 drops one piece.
        const int c = r <= 25 ? 0 : r <= 50 ? 1 : r <= 75 ? 2 : 3;
        // Earlier pieces are still flying, as no frame runs in this loop, so only the difference
        // belongs to this kill.
        const int before = FloatPiecePool::Instance().FlyingCount();
        CoinDrops::Kill(*venom);
        EXPECT_EQ(FloatPiecePool::Instance().FlyingCount() - before, c);
        ASSERT_EQ(GameData::CoinInCurrentLevel.size(), static_cast<size_t>(i + 1));
        // A kill that drops nothing is recorded too, with a 0.
        EXPECT_EQ(GameData::CoinInCurrentLevel.back(), c);
        // Each piece is worth the level value cut to a whole number, and the cut is made per
        // piece: with a value of 1.5, three pieces give 3 and not 4. The divisor of 1 avoids
        // dividing by zero when nothing drops.
        expectedCoins += c * static_cast<int>(v * static_cast<float>(c) / static_cast<float>(c == 0 ? 1 : c));
        ++seen[c];
    }
    for (int c = 0; c < 4; ++c) EXPECT_GT(seen[c], 0) << c;
    // The pieces have to land before the total is compared.
    UntilLanded();
    EXPECT_FLOAT_EQ(GameData::CurGetCoin, static_cast<float>(expectedCoins));
}

TEST_F(CoinTest, SpawnedChildrenDropNoKillCoinsButCoinBulletCoins) {
    CoinValueManager::Instance().Init();
    UseLevel();
    VenomCommon* child = BallManager::Instance().CreateOne({0, 0, 0}, 1, 5, 1);
    ASSERT_NE(child, nullptr);
    child->Pause();
    // Repeated because a single kill may drop nothing by its draw alone.
    for (int i = 0; i < 20; ++i) CoinDrops::Kill(*child);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 0);
    EXPECT_TRUE(GameData::CoinInCurrentLevel.empty());
    GameData::IsPlayerCoinBullet = true;
    CoinDrops::Hit(*child);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 1);
}

TEST_F(CoinTest, LastGenerationDeathGoesThroughTheHook) {
    struct DropHooks : RecordingHooks {
        void DropCoins(VenomCommon& v) override { CoinDrops::Kill(v); }
    };
    auto h = std::make_unique<DropHooks>();
    // The layer is taken over from the old hooks before the pointer to them is replaced.
    h->layer = hooks->layer;
    hooks = h.get();
    RecordingHooks::Connect(*h);
    // Moving the pointer leaves the object where it is, so hooks and the connection stay valid
    // while the fixture now keeps it alive.
    ownHooks = std::move(h);
    GameData::CurLevel = 9;  // no single-piece drops: 0, 2 or 3
    CoinValueManager::Instance().Init();
    VenomCommon* venom = SpawnRow(1, 1, {0, 0, 0});
    ASSERT_NE(venom, nullptr);
    venom->Pause();
    // Taken right before the killing hit, so the coin draw has to be the first one that the death
    // makes.
    const int r = PeekDraw();
    venom->Hitting(5);
    EXPECT_TRUE(venom->GetIsDie());
    ASSERT_EQ(GameData::CoinInCurrentLevel.size(), 1u);
    EXPECT_EQ(GameData::CoinInCurrentLevel[0], r == 0 ? 0 : (r <= 50 ? 2 : 3));
}

// The level divided by the show value, held between 1 and 100: 20 / 4 = 5, 2 / 4 is raised to 1
// and 300 / 1 is cut to 100. A show value of 0 gives 1 instead of a division by zero.
TEST_F(CoinTest, CoinBulletCountByLevelAndShowValue) {
    EXPECT_EQ(CoinDrops::CoinBulletCount(20, 4), 5);
    EXPECT_EQ(CoinDrops::CoinBulletCount(2, 4), 1);
    EXPECT_EQ(CoinDrops::CoinBulletCount(3, 8), 1);
    EXPECT_EQ(CoinDrops::CoinBulletCount(300, 1), 100);
    EXPECT_EQ(CoinDrops::CoinBulletCount(20, 0), 1);
}

TEST_F(CoinTest, CoinBulletDropsOncePerTenthOfASecond) {
    VenomCommon* venom = SpawnRow(3, 50, {0, 0, 0});  // ShowValue 4
    ASSERT_NE(venom, nullptr);
    // Level 20 with show value 4 makes each piece worth 5.
    GameData::CurLevel = 20;
    CoinDrops::Hit(*venom);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 0) << "only while the coin bullet runs";

    GameData::IsPlayerCoinBullet = true;
    CoinDrops::Hit(*venom);
    // A second hit in the same frame falls within the tenth of a second and drops nothing.
    CoinDrops::Hit(*venom);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 1);
    // Three frames are 0.05 s, still too early for another piece.
    Frames(3);
    CoinDrops::Hit(*venom);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 1);
    Frames(4);  // 7 frames > 0.1 s
    CoinDrops::Hit(*venom);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 2);
    UntilLanded();
    EXPECT_FLOAT_EQ(GameData::CurGetCoin, 10);  // 5 + 5
    // One event for each piece that landed.
    EXPECT_EQ(Count("SET_TEMPCOIN"), 2);
}
