// Floating pieces: battle coins landing on the HUD counter, parking and reuse, and reward bursts.
#include <stdexcept>

#include "test_coin_fixture.h"
#include "game/core/CoreConnections.h"
#include "game/data/EconomyManagers.h"
#include "game/screens/ScreenConnections.h"
#include "engine/io/Prefs.h"
#include "game/battle/rewards/FloatDiamond.h"
#include "game/data/WalletCredit.h"

using namespace battletest;

namespace {
// A fixed landing point, set through CoinCounterPos, keeps the distances in these tests
// independent of the default counter position.
const engine::Vec2 kCounter{-4.2f, 8.9f};

// Lists the coin pieces under one layer, parked ones included, which lets the reuse test compare
// the list before and after a second spawn.
std::vector<FloatCoin*> Coins(engine::Transform* layer) {
    return FloatPiecePool::Instance().Pieces(ResPath::FLOATCOIN, layer);
}
}  // namespace

// Each piece carries the value divided by the count, rounded down, and the remainder is not
// credited: 10 over 3 pieces gives 3 each, 9 in all. With the coin bullet each piece carries the
// full value, so the same virus yields 30.
TEST_F(CoinTest, VirusCoinsShareTheValueAndCreditOnArrival) {
    struct Case {
        float value;
        int count;
        bool coinBullet;
        float credited;
    } cases[] = {{10, 3, false, 9}, {10, 3, true, 30}, {7, 1, false, 7}, {5, 2, false, 4}};
    FloatRewards::CoinCounterPos = [] { return kCounter; };
    for (const Case& c : cases) {
        // The run's coins and the recorded messages are cleared for each case, or the totals would
        // add up across cases.
        GameData::CurGetCoin = 0;
        GameData::IsPlayerCoinBullet = c.coinBullet;
        sent.clear();
        FloatRewards::SpawnFloatCoin(c.value, c.count, {1, 1});
        EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), c.count);
        EXPECT_EQ(Count("SET_TEMPCOIN"), 0) << "nothing is credited before the pieces land";
        UntilLanded();
        EXPECT_FLOAT_EQ(GameData::CurGetCoin, c.credited) << c.value << "/" << c.count;
        // Messages go out per piece, not per virus, so three landings give three of each.
        EXPECT_EQ(Count("SET_TEMPCOIN"), c.count);
        EXPECT_EQ(Count("BATTLE_VIEW_GET_COIN_ANI"), c.count);
    }
}

TEST_F(CoinTest, WorthlessVirusSpawnsNothing) {
    FloatRewards::SpawnFloatCoin(0, 3, {0, 0});
    FloatRewards::SpawnCoinBulletCoin(0, {0, 0});
    // Zero value must stop before the pool is asked for anything. The 60 frames that follow would
    // reveal a message sent late.
    EXPECT_EQ(FloatPiecePool::Instance().MadeCount(), 0);
    Frames(60);
    EXPECT_TRUE(sent.empty());
}

// Starting at 12 shows that a landing adds to the run's coins and does not replace them: 12 + 7 =
// 19.
TEST_F(CoinTest, ArrivalAddsExactlyThePieceValueAtTheCounterAndParks) {
    FloatRewards::CoinCounterPos = [] { return kCounter; };
    GameData::CurGetCoin = 12;
    FloatRewards::SpawnFloatCoin(7, 1, {2, -3});
    std::vector<FloatCoin*> pieces = Coins(hooks->layer);
    ASSERT_EQ(pieces.size(), 1u);
    auto* gold = dynamic_cast<FloatGold*>(pieces[0]);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->count(), 7);
    EXPECT_TRUE(gold->isAddCoin());
    EXPECT_EQ(&gold->transform().parent()->gameObject(), &hooks->layer->gameObject());

    // The last position before landing is the counter.
    engine::Vec2 last{};
    int frames = 0;
    while (!gold->IsDirty() && frames < 600) {
        // Read before the frame runs, because landing moves the piece to its hiding place in the
        // same frame and the counter position would be lost. The limit of 600 frames ends the loop
        // for a piece that doesn't land, and the assertion after it then fails.
        last = gold->transform().position().xy();
        Frame();
        ++frames;
    }
    ASSERT_TRUE(gold->IsDirty());
    EXPECT_LT(engine::Vec2::Distance(last, kCounter), 0.05f);
    EXPECT_FLOAT_EQ(GameData::CurGetCoin, 19);
    EXPECT_EQ(Count("SET_TEMPCOIN"), 1);
    EXPECT_EQ(audio, (std::vector<std::string>{"coin"}));
    EXPECT_EQ(gold->transform().localPosition().xy(), GameData::GameItemHidePos);

    // A parked piece never lands twice.
    gold->Clean();
    Frames(30);
    EXPECT_FLOAT_EQ(GameData::CurGetCoin, 19);
    EXPECT_EQ(Count("SET_TEMPCOIN"), 1);
}

// Taking a piece straight from the pool lets the test choose the angle. Up turned 90 degrees to
// the left is (-1, 0), so two units from (1, 1) end at (-1, 1), after 15 frames.
TEST_F(CoinTest, FirstLegGoesTwoUnitsOutAlongTheAngle) {
    FloatRewards::CoinCounterPos = [] { return kCounter; };
    FloatGold* gold = FloatPiecePool::Instance().Take<FloatGold>(ResPath::FLOATCOIN, hooks->layer);
    ASSERT_NE(gold, nullptr);
    gold->SetInit(1);
    gold->Moving({1, 1}, 90, 0.35f);  // 90 degrees turns "up" to the left
    Frames(15);                       // 0.25 s
    EXPECT_NEAR(gold->transform().localPosition().x, -1, 1e-3f);
    EXPECT_NEAR(gold->transform().localPosition().y, 1, 1e-3f);
    EXPECT_FALSE(gold->IsDirty());
    // Then 10 units per second to the counter.
    const float rest = engine::Vec2::Distance({-1, 1}, kCounter) / 10;
    // From (-1, 1) to the counter is about 8.52 units, or 0.852 s at 10 units per second. That is
    // 51.1 frames, rounded up to 52, so the piece still flies after 51 and lands on the next.
    const int more = static_cast<int>(std::ceil(rest * 60));
    Frames(more - 1);
    EXPECT_FALSE(gold->IsDirty());
    Frames(1);
    EXPECT_TRUE(gold->IsDirty());
}

TEST_F(CoinTest, ParkedPiecesAreReused) {
    FloatRewards::SpawnFloatCoin(9, 3, {0, 0});
    EXPECT_EQ(FloatPiecePool::Instance().MadeCount(), 3);
    std::vector<FloatCoin*> first = Coins(hooks->layer);
    UntilLanded();
    for (FloatCoin* p : first) {
        EXPECT_TRUE(p->IsDirty());
        EXPECT_EQ(p->transform().localPosition().xy(), engine::Vec2(5000, 5000));
    }
    FloatRewards::SpawnFloatCoin(6, 2, {0, 0});
    // Three parked pieces cover the two asked for, so the number made stays at 3 and the list
    // holds the same pointers in the same order.
    EXPECT_EQ(FloatPiecePool::Instance().MadeCount(), 3);
    EXPECT_EQ(Coins(hooks->layer), first);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 2);
    // A fresh scene drops the pieces of the old one instead of handing them out.
    UntilLanded();
    // The old scene is destroyed before the new one is built; a plain assignment would have both
    // alive for a moment. The layer went with it, so the hook needs a new one before the next
    // spawn.
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    engine::GameObject* layer = engine::GameObject::Create("Layer40");
    hooks->layer = &layer->transform();
    FloatRewards::SpawnFloatCoin(3, 1, {0, 0});
    // One more than before although three pieces had been parked, which shows that none of them
    // was taken over from the old scene.
    EXPECT_EQ(FloatPiecePool::Instance().MadeCount(), 4);
}

// The coin is still in the air after 29 frames and lands on the 30th, exactly 0.5 s, with its
// whole value credited.
TEST_F(CoinTest, CoinBulletCoinTakesAHalfSecondPath) {
    FloatRewards::CoinCounterPos = [] { return kCounter; };
    FloatRewards::SpawnCoinBulletCoin(5, {2, 0});
    ASSERT_EQ(FloatPiecePool::Instance().FlyingCount(), 1);
    Frames(29);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 1);
    Frames(1);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 0);
    EXPECT_FLOAT_EQ(GameData::CurGetCoin, 5);
}

// The default is checked loosely, as left of -3 and above 7. Once GameData holds a position, that
// exact value has to come back.
TEST_F(CoinTest, DefaultCounterIsTopLeftUntilTheHudSetsIt) {
    const engine::Vec2 d = FloatRewards::CoinRecoverPos();
    EXPECT_LT(d.x, -3);
    EXPECT_GT(d.y, 7);
    GameData::CoinRecoverPos = {-3.5f, 8.5f};
    EXPECT_EQ(FloatRewards::CoinRecoverPos(), engine::Vec2(-3.5f, 8.5f));
}

TEST_F(CoinTest, BurstCreditsOnceOneSecondOfGameTimeAfterItStarts) {
    // The data managers' bursts go through the screens' side of their connection.
    ScreensSide screens;
    GameData::CurCoin = 100;
    // A claim saves its coins, then the burst only announces them.
    WalletCredit::AddCoins(50, false);
    // The 150 is in the saved preferences before the burst starts, so the money does not depend on
    // the animation finishing.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("CurCoin", 0), 150);
    int announced = 0;
    screens.FlyPieces(ResPath::FLOATCOIN, 20, kCounter, [&] {
        ++announced;
        WalletCredit::AnnounceCoins();
    });
    engine::GameObject* burstLayer = scene->FindRoot("LayerUI_110");
    ASSERT_NE(burstLayer, nullptr);
    std::vector<FloatCoin*> pieces = Coins(&burstLayer->transform());
    EXPECT_EQ(pieces.size(), 20u);
    EXPECT_EQ(FloatPiecePool::Instance().FlyingCount(), 20);

    // The finger is lifted: game time runs at a tenth.
    engine::Time::timeScale = 0.1f;
    // At normal speed 60 frames would be the full second. The callback has to stay silent here,
    // which shows that the delay follows game time.
    Frames(60);
    EXPECT_EQ(announced, 0);
    Frames(530);  // 0.59 s of game time so far
    EXPECT_EQ(announced, 0);
    // At a tenth of normal speed, 590 frames make 0.983 s and 602 make 1.003 s, so the one-second
    // mark falls within these 12 frames.
    Frames(12);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Count("SET_COIN"), 1);
    engine::Time::timeScale = 1;
    UntilLanded();
    // Two more seconds at normal speed would expose a callback that runs again when the pieces
    // land.
    Frames(120);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Count("SET_COIN"), 1);
    // The pieces are a picture only: the run's coins and the wallet stay as the claim left them.
    EXPECT_FLOAT_EQ(GameData::CurGetCoin, 0);
    EXPECT_EQ(Count("SET_TEMPCOIN"), 0);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 150);
    for (FloatCoin* p : pieces) EXPECT_TRUE(p->IsDirty());
}

// The target is looked up by resource path, so coins and diamonds can fly to different counters.
// The pieces must be diamonds by class, report completion within 60 frames, park, and leave the
// battle coin counter's animation alone.
TEST_F(CoinTest, BurstOfDiamondsFliesToTheDiamondCounter) {
    const engine::Vec2 diamondCounter{-4, 7.5f};
    FloatRewards::MainCounterPos = [&](const std::string& path) {
        return path == ResPath::FLOATDIAMOND ? diamondCounter : kCounter;
    };
    bool done = false;
    FloatRewards::FlyPieces(ResPath::FLOATDIAMOND, 5, {}, [&] { done = true; });
    engine::Transform* layer = FloatRewards::BurstLayer();
    std::vector<FloatCoin*> pieces = FloatPiecePool::Instance().Pieces(ResPath::FLOATDIAMOND, layer);
    ASSERT_EQ(pieces.size(), 5u);
    for (FloatCoin* p : pieces) EXPECT_NE(dynamic_cast<FloatDiamond*>(p), nullptr);
    Frames(60);
    EXPECT_TRUE(done);
    UntilLanded();
    for (FloatCoin* p : pieces) EXPECT_TRUE(p->IsDirty());
    EXPECT_EQ(Count("BATTLE_VIEW_GET_COIN_ANI"), 0);
}

// Disconnecting first gives a known state, whatever ran before. The same call throws
// std::logic_error then and creates three pieces after Connect; a null callback is accepted.
TEST_F(CoinTest, DataManagersBurstsReachThePiecesOnceConnected) {
    // Unconnected, a manager's burst fails loudly instead of vanishing.
    EconomyManagers::Disconnect();
    EXPECT_THROW(EconomyManagers::Screens().FlyPieces(ResPath::FLOATCOIN, 1, {}, nullptr), std::logic_error);
    ScreensSide screens;
    DataServicesSide services;
    EconomyManagers::Connect(services, screens);
    EconomyManagers::Screens().FlyPieces(ResPath::FLOATCOIN, 3, kCounter, nullptr);
    engine::GameObject* burstLayer = scene->FindRoot("LayerUI_110");
    ASSERT_NE(burstLayer, nullptr);
    EXPECT_EQ(Coins(&burstLayer->transform()).size(), 3u);
    // Undone while the two local sides still exist, so the global connection does not outlast
    // them.
    EconomyManagers::Disconnect();
}
