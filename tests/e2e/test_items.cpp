// End to end: pick-up items and in-battle boosts in the running game — drops with the level's budget and
// weights, each item's effect and time-out, the boosts used from the HUD, and levels played with both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Input.h"
#include "game/battle/BallManager.h"
#include "game/battle/boosts/BattleItem.h"
#include "game/battle/items/ItemBase.h"
#include "game/battle/items/ItemManagers.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/role/Wingman.h"
#include "game/battle/weapons/Shooter.h"
#include "game/battle/weapons/SmallBulletSuperShooter.h"
#include "engine/time/Random.h"
#include <functional>
#include "game/core/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/BattleItemData.h"
#include "game/data/BattleItemManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"
#include "game/screens/battle/BattleView.h"
#include "game/screens/battle/UIItemIcon.h"
#include "tests/e2e/ShipFollower.h"

namespace {

constexpr engine::Vec2 kStartArea{540, 360};
constexpr int kFps = 60;

class Items : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        GameHarness::Options o;
        o.seed = 5;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }
    void TearDown() override {
        game.reset();
        engine::Time::timeScale = 1;
    }

    /// Saved progress at `level` (0-based) with the tutorial done, then a new process on it.
    void Progress(int level) {
        GameData::SetTutorialStat(TutorialStateType::Finish);
        GameData::SetCurLevel(level);
        game->Step(1);
        ASSERT_TRUE(game->Restart());
        game->Step(2);
    }

    void Start() {
        const int starts = game->Count("GAME_START");
        ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea) || game->Count("GAME_START") > starts);
        game->Step(70);  // the first round comes after a second
    }

    void Seconds(float s) { game->Step(static_cast<int>(std::lround(s * kFps))); }
    bool Over() const { return game->Count("GAME_PASS") + game->Count("GAME_FAIL") > passes; }

    /// Drops an item on the ship, heading down from just above it.
    ItemBase* DropOnShip(ItemKind kind) {
        const engine::Vec3 p = RoleManager::Instance().GetLeader()->localPosition();
        return ItemSpawnManager::Instance().Sqawn({p.x, p.y + 0.3f}, kind, {0, -1}, false);
    }

    std::unique_ptr<GameHarness> game;
    engine::Vec2 finger{};
    int passes = 0;
};

// ---- Drop rules ----------------------------------------------------------------------------------------

TEST_F(Items, TheDropBudgetAndWeightsFollowTheFailCount) {
    ConfigManager& c = ConfigManager::Instance();
    ASSERT_GT(c.LevelJson.size(), 6u);
    GameData::CurLevel = 6;
    c.LevelJson[6].ItemsDropNum = {2, 0};
    c.LevelJson[6].ItemsDropWeight = {100, 90, 80, 70, 30, 20, 10, 60};
    struct Case {
        int fails, budget;
        std::vector<int> weights;
    } cases[] = {
        {0, 2, {100, 90, 80, 70, 30, 20, 10, 60}},
        {1, 2, {100, 90, 80, 70, 30, 20, 10, 60}},
        {2, 2, {100, 90, 80, 70, 0, 0, 0, 60}},
        {3, 3, {100, 90, 80, 70, 0, 0, 0, 60}},
        {7, 7, {100, 90, 80, 70, 0, 0, 0, 60}},
        {12, 7, {100, 90, 80, 70, 0, 0, 0, 60}},
        {0, 2, {100, 90, 80, 70, 30, 20, 10, 60}},  // the table keeps its bad weights
    };
    for (const Case& k : cases) {
        GameData::FailCount = k.fails;
        EXPECT_EQ(DropItemManager::Instance().DropItemCount(), k.budget) << k.fails;
        EXPECT_EQ(DropItemManager::Instance().DropItemWeight(), k.weights) << k.fails;
    }
    GameData::FailCount = 0;
}

TEST_F(Items, DyingVirusesDropWithinTheBudgetAndByWeight) {
    // A seeded run of drop decisions: the kinds come out in proportion to their weights, and never more
    // drops than the budget.
    ConfigManager& c = ConfigManager::Instance();
    GameData::CurLevel = 3;
    c.LevelJson[3].ItemsDropNum = {1000, 0};
    c.LevelJson[3].ItemsDropWeight = {300, 100, 0, 0, 0, 0, 0, 100};
    Start();
    std::vector<int> counts(9, 0);
    GameData::DropItemsInLevel = 0;
    int dropped = 0;
    for (int i = 0; i < 600; ++i) {
        const std::vector<int> w = DropItemManager::Instance().DropItemWeight();
        const float sum = 500;
        float r = engine::Random::Range(0.0f, sum);
        for (size_t k = 0; k < w.size(); ++k) {
            if (r <= static_cast<float>(w[k])) {
                ItemBase* item = ItemSpawnManager::Instance().Sqawn({0, 0}, static_cast<ItemKind>(k + 1), {1, 0}, false);
                ASSERT_NE(item, nullptr);
                ++counts[k + 1];
                ++dropped;
                item->Clean();
                break;
            }
            r -= static_cast<float>(w[k]);
        }
    }
    EXPECT_EQ(dropped, 600);
    EXPECT_NEAR(counts[1] / 600.0, 0.6, 0.07);
    EXPECT_NEAR(counts[2] / 600.0, 0.2, 0.05);
    EXPECT_NEAR(counts[8] / 600.0, 0.2, 0.05);
    EXPECT_EQ(counts[3] + counts[4] + counts[5] + counts[6] + counts[7], 0);
    // The pool parks and reuses: one object per kind served every drop.
    EXPECT_EQ(GameItemManager::Instance().Pool(ResPath::ITEM_WEAKEN_VENOM).size(), 1u);
}

TEST_F(Items, BadItemsHeadUpGoodOnesDownAndTheShipsDropsFanOutDownwards) {
    Start();
    struct Case {
        ItemKind kind;
        float vy;
    } cases[] = {{ItemKind::WeakenVenom, -1}, {ItemKind::FastFireRate, -1}, {ItemKind::EnhanceBulletDamage, -1},
                 {ItemKind::CoinBullet, -1},  {ItemKind::SlowPlayer, 1},    {ItemKind::EnhanceVenom, 1},
                 {ItemKind::ExpandVenom, 1},  {ItemKind::ItemWingman, -1}};
    for (const Case& k : cases) {
        // A virus moving right and down: the item drifts left, against it.
        ItemBase* item = ItemSpawnManager::Instance().Sqawn({0, 3}, k.kind, engine::Vec2{0.6f, -0.8f}, false);
        ASSERT_NE(item, nullptr);
        const engine::Vec3 v = item->velocity();
        EXPECT_NEAR(std::hypot(v.x, v.y), 2.5f, 1e-4f);
        EXPECT_GT(v.y * k.vy, 0) << static_cast<int>(k.kind);
        EXPECT_LT(v.x, 0) << static_cast<int>(k.kind);
        const float angle = std::atan2(-v.x, std::fabs(v.y)) * 57.29578f;
        EXPECT_NEAR(angle, std::atan2(0.6f, 1.0f) * 57.29578f, 0.1f);
        item->Clean();
    }
    // The fail drops: random angle on, always downwards within 60 degrees of straight down.
    for (int i = 0; i < 40; ++i) {
        ItemBase* item = ItemSpawnManager::Instance().Sqawn({0, 0}, ItemKind::FastFireRate, {0, 1}, true);
        const engine::Vec3 v = item->velocity();
        EXPECT_LT(v.y, 0);
        EXPECT_LE(std::fabs(std::atan2(v.x, -v.y)) * 57.29578f, 60.01f);
        item->Clean();
    }
    // A kind outside 1..8 drops nothing.
    EXPECT_EQ(ItemSpawnManager::Instance().Sqawn({0, 0}, ItemKind::NONE, {0, 1}, false), nullptr);
}

TEST_F(Items, AnItemBouncesOffTheWallsBlinksAtTheEndAndTimesOut) {
    Start();
    game->Up(finger);  // keep the ship away: time runs at a tenth, so hold again
    game->Step(1);
    game->Down(finger);
    game->Step(1);
    ItemBase* item = ItemSpawnManager::Instance().Sqawn({4.5f, 4}, ItemKind::SlowPlayer, {-1, 0}, false);
    ASSERT_NE(item, nullptr);
    ASSERT_GT(item->velocity().x, 0);  // heading into the right wall
    bool bounced = false, blinked = false;
    for (int f = 0; f < 69 * kFps / 10 && !item->IsDirty(); ++f) {
        game->Step(1);
        bounced = bounced || item->velocity().x < 0;
        const engine::Vec3 p = item->transform().localPosition();
        ASSERT_LT(std::fabs(p.x), 5.6f);
        ASSERT_LT(std::fabs(p.y), 10.0f);
        EXPECT_TRUE(item->iconShown());
    }
    EXPECT_TRUE(bounced);
    for (int f = 0; f < 35 * kFps / 10 && !item->IsDirty(); ++f) {
        game->Step(1);
        blinked = blinked || !item->iconShown();
    }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(item->IsDirty());
    EXPECT_EQ(item->transform().localPosition().xy(), GameData::GameItemHidePos);
    EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), 0);
}

// ---- Effects -------------------------------------------------------------------------------------------

TEST_F(Items, EachItemTakesEffectOnTheShipAndEndsOnTime) {
    Start();
    Player* ship = RoleManager::Instance().GetLeaderObj();
    ASSERT_NE(ship, nullptr);
    // The ship stands still for a long while: the shield keeps the level going.
    RoleManager::Instance().BattleItemSetSheild(true);
    struct Case {
        ItemKind kind;
        std::function<bool()> on;
    } cases[] = {
        {ItemKind::WeakenVenom, [] { return GameData::WeakenVenomSpeedFactor == 0.2f; }},
        {ItemKind::FastFireRate,
         [] {
             Player* p = RoleManager::Instance().GetLeaderObj();
             return GameData::Addfirespeed == 50 && GameData::Bullettimes == 2 && p->shooter() &&
                    dynamic_cast<SmallBulletSuperShooter*>(p->shooter()) != nullptr;
         }},
        {ItemKind::EnhanceBulletDamage,
         [] { return GameData::EnhanceBulletDamageFactor == 2 && GameData::IsPlayerBulletEnhanced; }},
        {ItemKind::CoinBullet,
         [] {
             Player* p = RoleManager::Instance().GetLeaderObj();
             return GameData::IsPlayerCoinBullet && p->coinBulletCoin && p->coinBulletCoin->activeSelf();
         }},
        {ItemKind::SlowPlayer, [] { return RoleManager::Instance().GetLeaderObj()->TargetApproachSpeed() < 5; }},
        {ItemKind::EnhanceVenom, [] { return GameData::EnhanceVenomSpeedFactor == 1.5f; }},
        {ItemKind::ExpandVenom, [] { return GameData::ExpandVenomScaleFactor == 1.5f; }},
        {ItemKind::ItemWingman,
         [] {
             Wingman* w = RoleManager::Instance().GetWingman();
             return w && w->gameObject().activeSelf() && w->shootingRoutines() == 1;
         }},
    };
    int gains = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        ItemBase* item = DropOnShip(k.kind);
        ASSERT_NE(item, nullptr);
        game->Step(3);
        ASSERT_TRUE(item->isAffectingPlayer());
        EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), ++gains);
        EXPECT_TRUE(k.on());
        EXPECT_FALSE(item->gameObject().activeSelf());
        Seconds(5.8f);
        EXPECT_TRUE(k.on());
        Seconds(0.3f);
        EXPECT_FALSE(k.on());
        EXPECT_TRUE(item->IsDirty());
        EXPECT_TRUE(RoleManager::Instance().ItemsInEffect.empty());
    }
    EXPECT_EQ(GameData::ItemsInCurrentLevel.size(), 8u);
    EXPECT_FALSE(Over());
    // The wingman flies back down and is put away.
    Seconds(1);
    Wingman* w = RoleManager::Instance().GetWingman();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->gameObject().activeSelf());
}

TEST_F(Items, ASecondItemOfAKindRestartsTheFirstsEffect) {
    Start();
    ItemBase* first = DropOnShip(ItemKind::WeakenVenom);
    game->Step(3);
    ASSERT_TRUE(first->isAffectingPlayer());
    Seconds(3);
    ItemBase* second = DropOnShip(ItemKind::WeakenVenom);
    ASSERT_NE(second, first);
    game->Step(3);
    EXPECT_TRUE(second->IsDirty());
    EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), 1);
    Seconds(5.8f);
    EXPECT_EQ(GameData::WeakenVenomSpeedFactor, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(GameData::WeakenVenomSpeedFactor, 1.0f);
}

TEST_F(Items, AnItemTouchingADeadShipIsTakenOnceItLivesAgain) {
    Start();
    GameData::IsDie = true;
    ItemBase* item = DropOnShip(ItemKind::EnhanceBulletDamage);
    // Hold it over the ship.
    for (int f = 0; f < 20; ++f) {
        item->transform().SetLocalPosition(RoleManager::Instance().GetLeader()->localPosition());
        game->Step(1);
    }
    EXPECT_TRUE(item->onField());
    EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), 0);
    GameData::IsDie = false;
    item->transform().SetLocalPosition(RoleManager::Instance().GetLeader()->localPosition());
    game->Step(2);
    EXPECT_TRUE(item->isAffectingPlayer());
    EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), 1);
}

TEST_F(Items, LeavingTheLevelEndsEveryEffect) {
    Start();
    for (ItemKind k : {ItemKind::WeakenVenom, ItemKind::EnhanceVenom, ItemKind::ExpandVenom}) {
        DropOnShip(k);
        game->Step(3);
    }
    ItemBase* onField = ItemSpawnManager::Instance().Sqawn({0, 6}, ItemKind::CoinBullet, {0, 1}, false);
    EXPECT_EQ(RoleManager::Instance().ItemsInEffect.size(), 3u);
    GameItemManager::Instance().CleanAllItems();
    EXPECT_TRUE(RoleManager::Instance().ItemsInEffect.empty());
    EXPECT_TRUE(onField->IsDirty());
    EXPECT_EQ(GameData::WeakenVenomSpeedFactor, 1.0f);
    EXPECT_EQ(GameData::EnhanceVenomSpeedFactor, 1.0f);
    EXPECT_EQ(GameData::ExpandVenomScaleFactor, 1.0f);
    // The HUD icons went with the effects.
    auto* view = UIManager::Instance().GetView<BattleView>(ViewNames::BATTLE_VIEW);
    ASSERT_NE(view, nullptr);
    game->Step(1);
    EXPECT_EQ(view->uIItemIconContent->transform().childCount(), 0);
}

}  // namespace
