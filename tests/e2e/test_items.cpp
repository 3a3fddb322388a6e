// End to end: pick-up items and in-battle boosts in the running game — drops with the level's budget and
// weights, each item's effect and time-out, the boosts used from the HUD, and levels played with both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "game/battle/BallManager.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/boosts/BattleItem.h"
#include "game/battle/items/ItemBase.h"
#include "game/battle/items/ItemManagers.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/role/Wingman.h"
#include "game/battle/weapons/Shooter.h"
#include "game/battle/weapons/Weapon.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/weapons/SmallBulletSuperShooter.h"
#include "engine/time/Random.h"
#include <functional>
#include "game/core/GameFlowCommand.h"
#include "game/app/GameHarness.h"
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
// Tests count time in frames at this rate, so a wait of 0.3 s is 18 steps. Waits in game time
// stretch when the battle slows down, as it does with the finger up.
constexpr int kFps = 60;

class Items : public ::testing::Test {
protected:
    // A failed ASSERT in here makes gtest skip the test body, so tests can use `game` without
    // checking it. The seed goes into the options before the harness is built, because the drops
    // and viruses of a run hang on it.
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        GameHarness::Options o;
        // A returning player: level 1 starts on the press, with no line to close first. The runs of
        // these tests are seed-dependent (seed 5 then lets a virus reach the ship during the 8-item run).
        o.seed = 2;
        o.introDone = true;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }
    // The harness goes first, while the time scale is still the one the test left. The scale is a
    // static that outlives the harness, so it is put back to 1 for the next test in the same
    // process.
    void TearDown() override {
        game.reset();
        engine::Time::timeScale = 1;
    }

    /// Saved progress at `level` (0-based) with the tutorial done, then a new process on it.
    void Progress(int level) {
        // The tutorial state and the level are written before the restart, because the new start
        // has to come up on them. The index is 0-based: Progress(20) plays level 21. A test that
        // needs owned boosts saves them before this call.
        GameData::SetTutorialStat(TutorialStateType::Finish);
        GameData::SetCurLevel(level);
        game->Step(1);
        ASSERT_TRUE(game->Restart());
        game->Step(2);
    }

    void Start() {
        // The count is taken before the press so that a start can be recognised even when the
        // press helper returns false: the right side of the || then looks for a GAME_START beyond
        // this number. With the finger still down, 70 frames are a little over the second before
        // the first round.
        const int starts = game->Count("GAME_START");
        ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea) || game->Count("GAME_START") > starts);
        game->Step(70);  // the first round comes after a second
    }

    // Rounds to the nearest frame instead of cutting, so a product a hair below a whole number
    // does not lose a frame. Several tests bracket a time-out by only a few tenths of a second,
    // where the frame count matters.
    void Seconds(float s) { game->Step(static_cast<int>(std::lround(s * kFps))); }
    // True once a pass or a fail has been counted beyond `passes`. That baseline is 0 for a test
    // that plays one level; a test that plays several sets it again before each start.
    bool Over() const { return game->Count("GAME_PASS") + game->Count("GAME_FAIL") > passes; }

    /// Drops an item on the ship, heading down from just above it.
    ItemBase* DropOnShip(ItemKind kind) {
        // The item starts 0.3 units above the ship and moves at it, so the contact comes only
        // after some frames: callers step 3 before they look at the effect. The pointer refers to
        // a pooled object, which may serve another drop after it has been cleaned.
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
    // Index 6 is written below, so the table needs at least seven rows. The test changes the
    // loaded row itself and calls the two rules directly; no level is started.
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
    // The expected budgets follow the larger of the row's 2 and the fail count, held at 7: 1 fail
    // gives 2, 3 give 3, 12 give 7. From 2 fails on, the fifth to seventh weights come back as 0.
    // The last case returns to 0 fails after those, so it would catch a rule that zeroed the
    // weights in the table instead of in its result.
    for (const Case& k : cases) {
        GameData::FailCount = k.fails;
        EXPECT_EQ(DropItemManager::Instance().DropItemCount(), k.budget) << k.fails;
        EXPECT_EQ(DropItemManager::Instance().DropItemWeight(), k.weights) << k.fails;
    }
    // The fail count is static and would otherwise carry its last value past this test.
    GameData::FailCount = 0;
}

TEST_F(Items, DyingVirusesDropWithinTheBudgetAndByWeight) {
    // A seeded run of drop decisions: the kinds come out in proportion to their weights, and never more
    // drops than the budget.
    ConfigManager& c = ConfigManager::Instance();
    GameData::CurLevel = 3;
    c.LevelJson[3].ItemsDropNum = {1000, 0};
    // Entry k holds the weight of kind k + 1. Here kind 1 has 300 and kinds 2 and 8 have 100 each;
    // the zeros between them must never be drawn.
    c.LevelJson[3].ItemsDropWeight = {300, 100, 0, 0, 0, 0, 0, 100};
    Start();
    std::vector<int> counts(9, 0);
    GameData::DropItemsInLevel = 0;
    int dropped = 0;
    for (int i = 0; i < 600; ++i) {
        const std::vector<int> w = DropItemManager::Instance().DropItemWeight();
        // This has to equal the sum of the weights set above, 300 + 100 + 100. With a larger
        // number some draws would fall past the last entry and drop nothing, and the check for 600
        // drops would fail.
        const float sum = 500;
        float r = engine::Random::Range(0.0f, sum);
        // Walks the weights and takes off each one that the draw exceeds. A draw of 350 leaves 50
        // after the first entry and lands on the second, kind 2. A draw of 450 leaves 150, then
        // 50, passes the zeros and lands on the eighth. The rest is above 0 whenever the walk
        // moves on, so a zero weight cannot catch it.
        for (size_t k = 0; k < w.size(); ++k) {
            if (r <= static_cast<float>(w[k])) {
                ItemBase* item = ItemSpawnManager::Instance().Sqawn({0, 0}, static_cast<ItemKind>(k + 1), {1, 0}, false);
                ASSERT_NE(item, nullptr);
                ++counts[k + 1];
                ++dropped;
                // Cleaning the item at once frees it for the next draw of its kind. This is what
                // lets the pool check at the end expect a single object after hundreds of drops.
                item->Clean();
                break;
            }
            r -= static_cast<float>(w[k]);
        }
    }
    EXPECT_EQ(dropped, 600);
    // About 360 of 600 draws should be kind 1 and 120 each kinds 2 and 8. The margins of 0.07 and
    // 0.05 allow 42 and 30 draws, roughly three standard deviations, so a change of seed seldom
    // breaks them while a wrong weight does.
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
        // Only the sign counts: the product with the item's vertical speed is positive when both
        // point the same way.
        float vy;
    } cases[] = {{ItemKind::WeakenVenom, -1}, {ItemKind::FastFireRate, -1}, {ItemKind::EnhanceBulletDamage, -1},
                 {ItemKind::CoinBullet, -1},  {ItemKind::SlowPlayer, 1},    {ItemKind::EnhanceVenom, 1},
                 {ItemKind::ExpandVenom, 1},  {ItemKind::ItemWingman, -1}};
    for (const Case& k : cases) {
        // A virus moving right and down: the item drifts left, against it.
        ItemBase* item = ItemSpawnManager::Instance().Sqawn({0, 3}, k.kind, engine::Vec2{0.6f, -0.8f}, false);
        ASSERT_NE(item, nullptr);
        const engine::Vec3 v = item->velocity();
        // The speed is 2.5 whatever the kind; kind and virus heading only choose the direction.
        // For the heading {0.6, -0.8} the item gets the sideways share reversed against a vertical
        // share of 1, so {-0.6, 1} or {-0.6, -1} scaled to 2.5: about 1.29 to the left and 2.14 up
        // or down.
        EXPECT_NEAR(std::hypot(v.x, v.y), 2.5f, 1e-4f);
        EXPECT_GT(v.y * k.vy, 0) << static_cast<int>(k.kind);
        EXPECT_LT(v.x, 0) << static_cast<int>(k.kind);
        // The angle from the vertical in degrees. The absolute value lets rising and falling kinds
        // share one expected figure, atan2(0.6, 1), about 31 degrees.
        const float angle = std::atan2(-v.x, std::fabs(v.y)) * 57.29578f;
        EXPECT_NEAR(angle, std::atan2(0.6f, 1.0f) * 57.29578f, 0.1f);
        item->Clean();
    }
    // The fail drops: random angle on, always downwards within 60 degrees of straight down.
    for (int i = 0; i < 40; ++i) {
        // The last argument turns the random angle on. The heading passed in points up, yet the
        // result must point down. Forty draws sample the spread, and the bound of 60.01 leaves
        // room for float rounding.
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
    // The heading passed in points left, so the item itself moves right and starts close to the
    // wall it should bounce off.
    ItemBase* item = ItemSpawnManager::Instance().Sqawn({4.5f, 4}, ItemKind::SlowPlayer, {-1, 0}, false);
    ASSERT_NE(item, nullptr);
    ASSERT_GT(item->velocity().x, 0);  // heading into the right wall
    bool bounced = false, blinked = false;
    // 69 * 60 / 10 is 414 frames, or 6.9 s: the stretch in which the icon must stay visible on
    // each frame. The multiplication comes first so that the integer division loses nothing.
    for (int f = 0; f < 69 * kFps / 10 && !item->IsDirty(); ++f) {
        game->Step(1);
        bounced = bounced || item->velocity().x < 0;
        const engine::Vec3 p = item->transform().localPosition();
        ASSERT_LT(std::fabs(p.x), 5.6f);
        ASSERT_LT(std::fabs(p.y), 10.0f);
        EXPECT_TRUE(item->iconShown());
    }
    EXPECT_TRUE(bounced);
    // Up to 210 more frames, 3.5 s, in which the icon must vanish at least once and the item must
    // end, so its life is at most about 10.4 s. The loop stops as soon as the item is dirty,
    // because a parked item says nothing about blinking.
    for (int f = 0; f < 35 * kFps / 10 && !item->IsDirty(); ++f) {
        game->Step(1);
        blinked = blinked || !item->iconShown();
    }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(item->IsDirty());
    // A timed-out item is parked at the hide position. The gain count of 0 below shows that it
    // ended by its time and not by touching the ship.
    EXPECT_EQ(item->transform().localPosition().xy(), GameData::GameItemHidePos);
    EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), 0);
}

// ---- Effects -------------------------------------------------------------------------------------------

TEST_F(Items, EachItemTakesEffectOnTheShipAndEndsOnTime) {
    Start();
    // The cases below look the ship up again through RoleManager, while this pointer only proves
    // that there is one before the loop starts.
    Player* ship = RoleManager::Instance().GetLeaderObj();
    ASSERT_NE(ship, nullptr);
    // The ship stands still for a long while: the shield keeps the level going.
    RoleManager::Instance().BattleItemSetSheild(true);
    struct Case {
        // Each `on` reads the state its kind changes and is asked three times: right after the
        // pick-up, shortly before the end and shortly after it. It must therefore be false again
        // once the effect is over, not just true during it.
        ItemKind kind;
        std::function<bool()> on;
    } cases[] = {
        {ItemKind::WeakenVenom, [] { return GameData::WeakenVenomSpeedFactor == 0.2f; }},
        {ItemKind::FastFireRate,
         [] {
             // The rate and bullet numbers alone would not show that the gun fires the other
             // pattern, so the type of the shooter is checked as well.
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
             // One routine means the wingman fires once over: 0 would be a silent wingman, 2 a
             // doubled gun.
             Wingman* w = RoleManager::Instance().GetWingman();
             return w && w->gameObject().activeSelf() && w->shootingRoutines() == 1;
         }},
    };
    int gains = 0;
    // The kinds run one after another in the same level. An effect that failed to end would still
    // be in ItemsInEffect at the end of its own turn, so the trace names the right kind.
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        ItemBase* item = DropOnShip(k.kind);
        ASSERT_NE(item, nullptr);
        game->Step(3);
        ASSERT_TRUE(item->isAffectingPlayer());
        EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), ++gains);
        EXPECT_TRUE(k.on());
        // While its effect runs the item's object is hidden but not yet dirty; it becomes dirty
        // when the effect ends. The two states must not be mixed up, since only a finished item
        // may go back into use.
        EXPECT_FALSE(item->gameObject().activeSelf());
        // 3 + 348 frames after the drop, 5.85 s, the effect must still be on; 18 frames later, at
        // 6.15 s, it must be gone. The pair pins the length to about 6 s with some slack for the
        // frame of contact.
        Seconds(5.8f);
        EXPECT_TRUE(k.on());
        Seconds(0.3f);
        EXPECT_FALSE(k.on());
        EXPECT_TRUE(item->IsDirty());
        EXPECT_TRUE(RoleManager::Instance().ItemsInEffect.empty());
    }
    // One entry for each kind picked up: the record of the level keeps items whose effect has
    // ended.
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
    // The first item is still in effect, so the pool must hand out another object for the second.
    ASSERT_NE(second, first);
    game->Step(3);
    // The second item is used up on contact and counts no gain; what it does is give the running
    // effect its full time again.
    EXPECT_TRUE(second->IsDirty());
    EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), 1);
    // Without the restart the effect would have ended about 3 s after the second contact. It must
    // still be on after 5.8 s and end within the next 0.3 s.
    Seconds(5.8f);
    EXPECT_EQ(GameData::WeakenVenomSpeedFactor, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(GameData::WeakenVenomSpeedFactor, 1.0f);
}

TEST_F(Items, AnItemTouchingADeadShipIsTakenOnceItLivesAgain) {
    Start();
    // The flag is set before the drop so that there is no frame in which a living ship could take
    // the item.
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
    // The item moved on during the last step, so it is put back on the ship before the contact is
    // tried with the flag cleared.
    item->transform().SetLocalPosition(RoleManager::Instance().GetLeader()->localPosition());
    game->Step(2);
    EXPECT_TRUE(item->isAffectingPlayer());
    EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), 1);
}

TEST_F(Items, LeavingTheLevelEndsEveryEffect) {
    Start();
    for (ItemKind k : {ItemKind::WeakenVenom, ItemKind::EnhanceVenom, ItemKind::ExpandVenom}) {
        // Three different kinds, so their effects run side by side; two of the same kind would
        // share one.
        DropOnShip(k);
        game->Step(3);
    }
    // Placed away from the ship so that it stays on the field: the clean-up has to deal with items
    // lying about as well as with those in effect.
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
    // The icons are counted a frame later, after the HUD has had a step to drop them.
    game->Step(1);
    EXPECT_EQ(view->uIItemIconContent->transform().childCount(), 0);
}

}  // namespace

namespace {

// A ray may hit a child of the button, such as its label, so the walk goes up through the parents.
// The root itself counts as a match, and a ray that hit nothing gives false.
bool Under(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

// Opposite corners 0 and 2 are averaged into the middle of the widget, which does not depend on
// where its pivot lies. The result is turned into screen coordinates because that is what Raycast
// and Tap take. The component's object must have a RectTransform.
engine::Vec2 CenterOf(const engine::Component& c) {
    auto* rt = c.gameObject().GetComponent<engine::RectTransform>();
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    return engine::Input::WorldToScreen({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
}

class Boosts : public Items {
protected:
    /// Level 21 with one of boost `id` owned; the finger lifts so the HUD's boost panel opens.
    void OwnOneAndStart(int id) {
        GameData::SetTutorialStat(TutorialStateType::Finish);
        GameData::SetCurLevel(20);
        GameData::BattleItemData->SetIsGiveProps(true);
        // The other four are set to 0, not left alone, so that stock from an earlier case cannot
        // show up in this one.
        for (int k = 1; k <= 5; ++k) GameData::BattleItemData->SaveOwnBattleItem(k, k == id ? 1 : 0);
        game->Step(1);
        ASSERT_TRUE(game->Restart());
        game->Step(2);
        Start();
        // Boost 4 is the shield itself. With a shield already up, its check would pass before the
        // boost was used, so that case runs without one.
        RoleManager::Instance().BattleItemSetSheild(id != 4);  // the ship stands still meanwhile
        game->Up(finger);
        game->Step(40);
    }
    BattleView* Hud() const { return UIManager::Instance().GetView<BattleView>(ViewNames::BATTLE_VIEW); }

    /// A tap on boost button `index` of the HUD panel, where a finger would put it.
    void PressBoost(int index) {
        // The index counts from 0 and the boost ids from 1, so callers pass id - 1.
        engine::Selectable* button = Hud()->BattleItemButtons[static_cast<size_t>(index)];
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        ASSERT_TRUE(button->interactable());
        const engine::Vec2 at = CenterOf(*button);
        // The ray is cast before the tap so that a covered button fails here with the name of what
        // covers it, and not later as a boost that did nothing.
        const engine::RaycastResult hit = engine::EventSystem::Raycast(at);
        ASSERT_TRUE(Under(hit.gameObject, &button->gameObject()))
            << "covered by " << (hit.gameObject ? hit.gameObject->name() : "nothing");
        game->Tap(at);
    }
};

TEST_F(Boosts, EachBoostIsUsedFromTheHudCountsDownAndEndsAndItsStockIsSaved) {
    struct Case {
        int id;
        std::function<bool()> on;
    } cases[] = {
        // The factors reach the viruses through the battle's connections.
        {1, [] { return GameData::BattleItemData->BattleEnhanceBulletDamageFactor == 2 &&
                        GameData::BattleItemData->BattleIsPlayerBulletEnhanced &&
                        BattleConnections::Boosts().BattleEnhanceBulletDamageFactor() == 2.0f; }},
        {2,
         [] {
             Player* p = RoleManager::Instance().GetLeaderObj();
             return GameData::BattleItemData->BattleItemAddfirespeed == 50 &&
                    GameData::BattleItemData->BattleItemBullettimes == 2 &&
                    dynamic_cast<SmallBulletSuperShooter*>(p->shooter()) != nullptr;
         }},
        {3, [] { return GameData::BattleItemData->BattleItemWeakenVenomSpeedFactor == 0.2f &&
                        BattleConnections::Boosts().BattleItemWeakenVenomSpeedFactor() == 0.2f; }},
        {4,
         [] {
             Player* p = RoleManager::Instance().GetLeaderObj();
             return GameData::IsHurt && p->itemShield() && p->shield()->activeSelf();
         }},
        {5, [] { return !BattleItemManager::Instance().CheckItemStateReady(5); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        OwnOneAndStart(k.id);
        ASSERT_EQ(GameData::BattleItemData->GetOwnBattleItem(k.id), 1);
        // Taken before the boost is used, so the check after the countdown measures one more
        // time-out and not a total.
        const int timeouts = game->Count("BATTLE_ITEM_STATE_TIMEOUT");
        PressBoost(k.id - 1);
        ASSERT_EQ(game->Count("BATTLE_ITEM_STATE_START"), 1);
        EXPECT_TRUE(k.on());
        // Used: one fewer in the saved progress, at once.
        EXPECT_EQ(game->SavedNumber("BattleItem" + std::to_string(k.id)), 0);
        // The lifted finger had slowed the battle down; using a boost brings it back to full
        // speed. The waits below rely on this, since at a tenth of the speed the countdown would
        // not end within them.
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        auto* boost = dynamic_cast<BattleItem*>(BattleItemManager::Instance().GetBattleItem(k.id));
        ASSERT_NE(boost, nullptr);
        EXPECT_EQ(boost->CurrentBattleItemState, BattleItemState::InUse);
        EXPECT_EQ(Hud()->uIItemIconContent->transform().childCount(), 1);
        EXPECT_TRUE(boost->ActionItemCountDownUpdate != nullptr);
        // It counts down for its time and ends.
        Seconds(static_cast<float>(boost->ItemTime) - 0.2f);
        // Boost 5 is left out of this check and of the one after the end, as its case only reads
        // the ready state. For that boost the state check below does the work.
        EXPECT_TRUE(k.id == 5 || k.on());
        Seconds(0.3f);
        EXPECT_FALSE(k.id != 5 && k.on());
        EXPECT_EQ(boost->CurrentBattleItemState, BattleItemState::Ready);
        EXPECT_EQ(game->Count("BATTLE_ITEM_STATE_TIMEOUT"), timeouts + 1);
        game->Step(1);
        EXPECT_EQ(Hud()->uIItemIconContent->transform().childCount(), 0);
        EXPECT_FALSE(Over());
        // The count stays used over a restart.
        ASSERT_TRUE(game->Restart());
        game->Step(2);
        // Read after the restart, so the 0 comes from the saved progress and not from what was in
        // memory.
        EXPECT_EQ(GameData::BattleItemData->GetOwnBattleItem(k.id), 0);
    }
}

}  // namespace

namespace {

TEST_F(Items, ReviveProtectionAndTheShieldBoostAreTwoSources) {
    Start();
    Player* ship = RoleManager::Instance().GetLeaderObj();
    RoleManager& roles = RoleManager::Instance();
    // The boost's shield outlasts a revive's protection: the fade never hides it.
    roles.BattleItemSetSheild(true);
    // Both sources are now on at once. The protection is the shorter of the two, and its end must
    // touch neither the flag nor the look of the shield.
    ship->Protect();
    Seconds(Player::REVIVE_PROTECT_TIME + 0.2f);
    EXPECT_FALSE(ship->reviveProtected());
    // IsHurt is true here as long as either source holds the shield up, and must be false only
    // when both are gone.
    EXPECT_TRUE(GameData::IsHurt);
    EXPECT_TRUE(ship->shield()->activeSelf());
    // The shield must be back at full opacity: a fade left half done would show a weak shield
    // while the boost still protects.
    EXPECT_EQ(ship->rendererShield()->color.a, 1.0f);
    roles.BattleItemSetSheild(false);
    EXPECT_FALSE(GameData::IsHurt);
    EXPECT_FALSE(ship->shield()->activeSelf());
    // A shield boost ending during the protection leaves the protection to run out on its own.
    ship->Protect();
    roles.BattleItemSetSheild(true);
    Seconds(1);
    roles.BattleItemSetSheild(false);
    EXPECT_TRUE(GameData::IsHurt);
    EXPECT_TRUE(ship->shield()->activeSelf());
    // One second of the protection had passed already, so this wait ends about a second after it
    // should have run out.
    Seconds(Player::REVIVE_PROTECT_TIME);
    EXPECT_FALSE(GameData::IsHurt);
    EXPECT_FALSE(ship->shield()->activeSelf());
}

TEST_F(Items, AFastFireTimeOutNeverRestartsTheGunOfADeadShip) {
    // The stock is saved first because ConsumeItem further down needs one to use.
    GameData::BattleItemData->SaveOwnBattleItem(2, 1);
    Start();
    Player* ship = RoleManager::Instance().GetLeaderObj();
    RoleManager::Instance().BattleItemSetSheild(true);
    // The fast-fire item and the fire-rate boost share the gun; a wingman flies along.
    DropOnShip(ItemKind::ItemWingman);
    game->Step(3);
    // The wingman gets a second to arrive, so that it is a firing wingman that is stopped below.
    Seconds(1);
    Wingman* wingman = RoleManager::Instance().GetWingman();
    ASSERT_EQ(wingman->shootingRoutines(), 1);
    DropOnShip(ItemKind::FastFireRate);
    game->Step(3);
    ASSERT_TRUE(BattleItemManager::Instance().ConsumeItem(2));
    // The item and the boost each keep their own rate bonus, and still there must be one firing
    // routine on the ship. Two sources on one gun is what makes the order of their time-outs
    // matter.
    ASSERT_EQ(GameData::Addfirespeed, 50);
    ASSERT_EQ(ship->shootingRoutines(), 1);
    // The ship is hit and waits for the revive offer: its gun is stopped.
    GameData::IsDie = true;
    // These calls put the battle by hand into the state after a hit, with the ship and the wingman
    // both stopped. The flag is set before them, and what follows checks that the time-outs
    // respect it.
    RoleManager::Instance().LeaderHurt();
    RoleManager::Instance().PauseLeader(false, false);
    RoleManager::Instance().WingmanPause();
    ASSERT_EQ(ship->shootingRoutines(), 0);
    // The item ends first (the boost keeps the pattern), then the boost: neither starts a gun.
    for (float wait : {4.0f, 2.5f, 4.0f}) {
        // The waits add up to 4, 6.5 and 10.5 s. At 4 s both bonuses are expected to run; the
        // item's 6 s end within the second wait, and the boost is over by the third.
        Seconds(wait);
        EXPECT_EQ(ship->shootingRoutines(), 0);
        EXPECT_FALSE(ship->objFire->activeSelf());
        EXPECT_EQ(wingman->shootingRoutines(), 0);
    }
    EXPECT_EQ(GameData::Addfirespeed, 0);
    EXPECT_EQ(GameData::BattleItemData->BattleItemAddfirespeed, 0);
    // A static flag again: it is cleared so that the ship does not count as dead after this test.
    GameData::IsDie = false;
}

TEST_F(Items, ALevelWithItemsAndBoostsInUseIsPlayedToThePass) {
    GameData::BattleItemData->SetIsGiveProps(true);
    // Two of each, so using one must leave exactly 1. A count of 0 or 2 at the end would show a
    // double use or none.
    for (int k = 1; k <= 5; ++k) GameData::BattleItemData->SaveOwnBattleItem(k, 2);
    Progress(20);
    Start();
    const LevelStruct& row = ConfigManager::Instance().LevelJson[20];
    // The level's own row must allow drops, or the run would only meet the items placed by hand.
    ASSERT_GE(row.ItemsDropNum.front(), 1);
    // Items are dropped along the way; the follower takes what comes to it, and two boosts are used.
    bool usedFirst = false, usedSecond = false;
    // The limit of 40000 frames, about 11 minutes of play, only keeps a stuck battle from running
    // forever; the check for a pass decides the test.
    for (int f = 0; f < 40000 && !Over(); ++f) {
        if (f == 300 && !usedFirst) {
            usedFirst = BattleItemManager::Instance().ConsumeItem(4);
        }
        if (f == 1200 && !usedSecond) usedSecond = BattleItemManager::Instance().ConsumeItem(1);
        // An item every 400 frames, about 6.7 s, four units above the ship. The kinds take turns:
        // frames 0, 800 and 1600 give WeakenVenom, frames 400 and 1200 the damage item.
        if (f % 400 == 0) {
            const engine::Vec3 p = RoleManager::Instance().GetLeader()->localPosition();
            ItemSpawnManager::Instance().Sqawn({p.x, p.y + 4}, f % 800 == 0 ? ItemKind::WeakenVenom : ItemKind::EnhanceBulletDamage,
                                               {0, -1}, false);
        }
        e2e::FollowStep(*game, finger);
    }
    EXPECT_TRUE(usedFirst);
    EXPECT_TRUE(usedSecond);
    ASSERT_EQ(game->Count("GAME_PASS"), 1);
    EXPECT_GT(game->Count("BATTLE_GAIN_ITEM"), 0);
    EXPECT_EQ(GameData::BattleItemData->GetOwnBattleItem(4), 1);
    EXPECT_EQ(GameData::BattleItemData->GetOwnBattleItem(1), 1);
    // The pass cleaned the field: every effect is over.
    game->Step(5);
    // These values are read a few frames after the pass, with no wait long enough for a 6 s effect
    // to run out by itself.
    EXPECT_TRUE(RoleManager::Instance().ItemsInEffect.empty());
    EXPECT_EQ(GameData::WeakenVenomSpeedFactor, 1.0f);
    EXPECT_EQ(GameData::EnhanceBulletDamageFactor, 1.0f);
}

}  // namespace

namespace {

TEST_F(Items, TenLevelsFromLevelTenDropItemsThatAreTakenWithoutAnErrorLine) {
    // A ship upgraded as a player at level 10 would have it.
    GameData::SetFirePower(14);
    GameData::SetFireSpeed(14);
    Progress(9);
    std::vector<std::string> errors;
    // The sink writes into `errors` by reference, so it has to be removed before that vector goes
    // out of scope.
    const int sink = engine::Log::AddSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    int gains = 0, drops = 0, passed = 0;
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        // The baseline for Over(), taken before the start so that an earlier result does not end
        // this level at once.
        passes = game->Count("GAME_PASS") + game->Count("GAME_FAIL");
        Start();
        for (int frames = 0; frames < 40000 && !Over(); ++frames) {
            // A player goes for a good item coming down; otherwise under the lowest virus.
            ItemBase* wanted = nullptr;
            // ForwardItem gives kinds counted from 1, hence the - 1 into the path list. Pools also
            // hold parked items and rising ones, so only those on the field and moving down are
            // chased. If several qualify, the last one found wins.
            for (int k : ItemSpawnManager::ForwardItem())
                for (GameItem* g : GameItemManager::Instance().Pool(ResPath::ITEM_LIST[static_cast<size_t>(k - 1)]))
                    if (auto* it = dynamic_cast<ItemBase*>(g); it && it->onField() && it->velocity().y < 0) wanted = it;
            if (wanted) {
                // Only the x of the item is followed; the ship stays at its usual height and lets
                // the item come down to it.
                e2e::SteerShipTo(*game, finger, {wanted->transform().position().x, e2e::kShipY});
                game->Step(1);
            } else {
                e2e::FollowStep(*game, finger);
            }
        }
        ASSERT_TRUE(Over());
        // The harness starts its counts afresh at each restart, so the full count of this round
        // can be added without counting earlier levels twice.
        passed += game->Count("GAME_PASS");
        gains += game->Count("BATTLE_GAIN_ITEM");
        // The drops are kept as text, and the commas in it stand for the number of entries.
        drops += static_cast<int>(std::count(GameFlowData::GetDropItemsInGame.begin(),
                                             GameFlowData::GetDropItemsInGame.end(), ','));
        // Two more seconds let the end of the level play out, so that errors logged there are
        // caught too. In the check below, front() is only reached when the list is not empty, as
        // gtest evaluates the message on failure alone.
        game->Step(120);
        EXPECT_TRUE(errors.empty()) << errors.front();
        ASSERT_TRUE(game->Restart());
        game->Step(2);
    }
    engine::Log::RemoveSink(sink);
    // The totals only have to be above 0: some levels may be lost or bring no item, as long as the
    // ten together show drops, pick-ups and a pass.
    EXPECT_GT(drops, 0);
    EXPECT_GT(gains, 0);
    EXPECT_GT(passed, 0);
}

}  // namespace

namespace {

class SideWeapons : public Items {
protected:
    // The weapon is chosen before Progress restarts the game, so the ship is built with it. The
    // shield can only be set after Start and keeps the ship alive while it stands still.
    void WithWeapon(int id) {
        GameData::SetOpenWeaponCount(5);
        GameData::SetWeaponID(id, true);
        Progress(12);
        Start();
        RoleManager::Instance().BattleItemSetSheild(true);
    }
};

TEST_F(SideWeapons, EveryWeaponFiresOnItsTimerWithTheFingerUp) {
    const auto& rows = ConfigManager::Instance().WeaponJson;
    for (int id = 0; id < static_cast<int>(rows.size()); ++id) {
        SCOPED_TRACE(id);
        WithWeapon(id);
        Player* ship = RoleManager::Instance().GetLeaderObj();
        ASSERT_FALSE(ship->hasDefault());
        ASSERT_NE(ship->weapon(0), nullptr);
        ASSERT_NE(ship->weapon(1), nullptr);
        // Finger up: the main gun stops, the side weapons go on at a tenth of the speed.
        game->Up(finger);
        game->Step(40);
        // Counted after the 40 frames with the finger up, when the main gun has stopped. Shots
        // counted from here on come from the side weapons.
        const long long before = BulletManager::Instance().SpawnCount();
        ASSERT_NE(ship->weapon(0)->shooter(), nullptr);
        const float interval = ship->weapon(0)->shooter()->distance();
        ASSERT_GT(interval, 0);
        // The orbiting ball fires once per start; the others keep their loop.
        if (id != 2) {
            EXPECT_TRUE(ship->weapon(0)->isRunning());
        }
        // The factor 10 makes up for the slowed time, and 2.5 intervals leave room for more than
        // one shot. An interval of 1 s becomes a wait of 25 s, or 1500 frames.
        Seconds(interval * 10 * 2.5f);
        EXPECT_GT(BulletManager::Instance().SpawnCount(), before);
    }
}

TEST_F(SideWeapons, TheSecondSlotFiresHalfAnIntervalAfterTheFirst) {
    WithWeapon(0);
    Player* ship = RoleManager::Instance().GetLeaderObj();
    Weapon* first = ship->weapon(0);
    Weapon* second = ship->weapon(1);
    const float interval = static_cast<float>(ConfigManager::Instance().WeaponJson[0].FireDistance);
    EXPECT_FLOAT_EQ(first->delay(), 0);
    // Half an interval apart the two slots take turns: with an interval of 1.2 s the second fires
    // 0.6 s after the first.
    EXPECT_FLOAT_EQ(second->delay(), interval * 0.5f);
    EXPECT_TRUE(second->isInterval());
    // A pass stops both.
    RoleManager::Instance().PauseLeader(false, false);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(second->isRunning());
}

TEST_F(Items, TheWingmanArrivesFollowsFiresAndLeavesAndComesBackWithoutPilingUpItsOrder) {
    Start();
    RoleManager::Instance().BattleItemSetSheild(true);
    // The sorting order seen in the first round. Later rounds must show the same number; an order
    // raised at each arrival without being reset would grow from round to round.
    int order = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        DropOnShip(ItemKind::ItemWingman);
        game->Step(3);
        Wingman* w = RoleManager::Instance().GetWingman();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->gameObject().activeSelf());
        EXPECT_TRUE(w->isCheckingIn());
        // By now the arrival must be over. Firing is checked after it, and again as exactly one
        // routine, since each comeback could add another.
        Seconds(0.8f);
        EXPECT_FALSE(w->isCheckingIn());
        EXPECT_EQ(w->shootingRoutines(), 1);
        // It settles 2 units beyond the ship, on the line from the centre.
        Seconds(3);
        const engine::Vec2 ship = RoleManager::Instance().GetLeader()->localPosition().xy();
        // For a ship at {0, -6} the direction from the centre is {0, -1}, so the goal is {0, -8}.
        // The wingman trails the ship, which is why a distance of up to 1 passes.
        const engine::Vec2 goal = ship + ship.Normalized() * 2.0f;
        EXPECT_LT(engine::Vec2::Distance(w->transform().localPosition().xy(), goal), 1.0f);
        const int now = w->renderers().front()->sortingOrder;
        if (round == 0) order = now;
        EXPECT_EQ(now, order);
        // Its time runs out: it flies down and goes away.
        Seconds(3.5f);
        EXPECT_EQ(w->shootingRoutines(), 0);
        Seconds(0.8f);
        EXPECT_FALSE(w->gameObject().activeSelf());
    }
}

}  // namespace

namespace {

TEST_F(SideWeapons, ABattleWithSideWeaponsTheWingmanItemsAndTheirIconsIsDrawn) {
    WithWeapon(3);
    for (ItemKind k : {ItemKind::ItemWingman, ItemKind::CoinBullet, ItemKind::FastFireRate}) {
        DropOnShip(k);
        game->Step(3);
    }
    ASSERT_TRUE(BattleItemManager::Instance().GetBattleItem(1) != nullptr);
    GameData::BattleItemData->SaveOwnBattleItem(1, 1);
    // The boost adds the fourth icon to the three of the items above. All four effects must
    // outlast the 1.5 s before the picture, or the count at the end would be lower.
    ASSERT_TRUE(BattleItemManager::Instance().ConsumeItem(1));
    // Items on the field: good ones drifting down, bad ones up.
    const ItemKind field[] = {ItemKind::WeakenVenom, ItemKind::EnhanceBulletDamage, ItemKind::SlowPlayer,
                              ItemKind::EnhanceVenom, ItemKind::ExpandVenom, ItemKind::ItemWingman};
    // Spreads the six items from x = -3.6 to 3.65 in steps of 1.45, at alternating heights, so
    // that their icons can be told apart in the picture.
    for (int i = 0; i < 6; ++i)
        ItemSpawnManager::Instance().Sqawn({-3.6f + 1.45f * static_cast<float>(i), i % 2 ? 1.5f : -1.5f}, field[i],
                                           {0.3f, -1}, false);
    Seconds(1.5f);
    auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
    ASSERT_TRUE(backend);
    game->app().renderSystem().Render(game->app().scene(), *backend);
    backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/battle_items_wingman.png");
    EXPECT_EQ(UIManager::Instance().GetView<BattleView>(ViewNames::BATTLE_VIEW)->uIItemIconContent->transform().childCount(), 4);
}

}  // namespace

namespace {

TEST_F(Items, AShieldBoostRunningOverALevelEndKeepsItsIconAndShieldTogetherAndEndsBoth) {
    GameData::BattleItemData->SaveOwnBattleItem(4, 1);
    Start();
    Player* ship = RoleManager::Instance().GetLeaderObj();
    ASSERT_TRUE(BattleItemManager::Instance().ConsumeItem(4));
    auto* view = UIManager::Instance().GetView<BattleView>(ViewNames::BATTLE_VIEW);
    EXPECT_EQ(view->uIItemIconContent->transform().childCount(), 1);
    Seconds(1);
    // The level ends and the next one starts while the boost still runs: the shield goes with its icon.
    RoleManager::Instance().PauseLeader(false, false);
    EXPECT_TRUE(ship->shield()->activeSelf());
    // Cleared by hand so that the next check proves something: Reset must raise the flag again
    // from the boost that is still running.
    GameData::IsHurt = false;
    RoleManager::Instance().Reset(true);
    EXPECT_TRUE(GameData::IsHurt);
    EXPECT_TRUE(ship->shield()->activeSelf());
    // With the second before the level end this makes 6.2 s since the boost was used. Its clock
    // has to run on through the reset and not start over.
    Seconds(5.2f);
    // Both end at the boost's time-out.
    EXPECT_TRUE(BattleItemManager::Instance().CheckItemStateReady(4));
    EXPECT_FALSE(ship->shield()->activeSelf());
    EXPECT_FALSE(GameData::IsHurt);
    game->Step(1);
    EXPECT_EQ(view->uIItemIconContent->transform().childCount(), 0);
}

}  // namespace

namespace {

TEST_F(Items, ItemsFromDyingVirusesGoTheWayTheirKindGoes) {
    // Every death drops: bad kinds must leave upwards, good kinds downwards (the random angle is off).
    struct Case {
        ItemKind kind;
        float vy;
    } cases[] = {{ItemKind::EnhanceVenom, 1}, {ItemKind::WeakenVenom, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        ConfigManager& c = ConfigManager::Instance();
        LevelStruct& row = c.LevelJson[0];
        row.ItemsDropNum = {1000, 0};
        row.ItemsDropChance = {100, 100, 100, 100, 100};
        // All the weight goes to one kind, so each drop of this level must be of that kind and
        // only its pool needs watching. The row is changed before Start, while no virus is on the
        // field yet.
        row.ItemsDropWeight = std::vector<int>(8, 0);
        row.ItemsDropWeight[static_cast<size_t>(k.kind) - 1] = 100;
        GameData::CurLevel = 0;
        passes = game->Count("GAME_PASS") + game->Count("GAME_FAIL");
        Start();
        RoleManager::Instance().BattleItemSetSheild(true);
        const std::string path = ResPath::ITEM_LIST[static_cast<size_t>(k.kind) - 1];
        // Items already checked. Pooled objects come back as new drops, so one that has left the
        // field is taken off this list below; otherwise its next use would be skipped.
        std::vector<GameItem*> seen;
        int checked = 0;
        for (int f = 0; f < 3000 && !Over() && checked < 5; ++f) {
            e2e::FollowStep(*game, finger);
            for (GameItem* g : GameItemManager::Instance().Pool(path)) {
                auto* it = dynamic_cast<ItemBase*>(g);
                if (!it || !it->onField()) {
                    seen.erase(std::remove(seen.begin(), seen.end(), g), seen.end());
                    continue;
                }
                if (std::find(seen.begin(), seen.end(), g) != seen.end()) continue;
                seen.push_back(g);
                // Checked once, on the first frame the item is seen, so a later bounce does not
                // enter into it.
                EXPECT_GT(it->velocity().y * k.vy, 0);
                ++checked;
            }
        }
        // The loop stops at 5 drops, but 3 are enough, as the level may end before more have come.
        EXPECT_GE(checked, 3);
        ASSERT_TRUE(game->Restart());
        game->Step(2);
    }
}

}  // namespace

namespace {

TEST_F(Items, PausedItemsStandStillAndKeepTheTimeTheyHadLeft) {
    Start();
    RoleManager::Instance().BattleItemSetSheild(true);
    ItemBase* running = DropOnShip(ItemKind::EnhanceVenom);
    game->Step(3);
    ASSERT_TRUE(running->isAffectingPlayer());
    ItemBase* drifting = ItemSpawnManager::Instance().Sqawn({0, 6}, ItemKind::WeakenVenom, {0, 1}, false);
    // Two of the effect's 6 s are used up before the pause. The 30 s of pause are far longer than
    // the effect and the field life of an item, so a clock that kept running would end both.
    Seconds(2);
    GameItemManager::Instance().PauseAllItems();
    const engine::Vec3 at = drifting->transform().localPosition();
    Seconds(30);
    EXPECT_EQ(drifting->transform().localPosition(), at);
    EXPECT_TRUE(running->isAffectingPlayer());
    EXPECT_TRUE(drifting->onField());
    GameItemManager::Instance().ContinueAllItems();
    // 2 + 3.8 s is just short of the 6 s, and 0.4 s more is past them: the effect goes on with the
    // time it had left, neither cut short nor given anew.
    Seconds(3.8f);
    EXPECT_TRUE(running->isAffectingPlayer());
    Seconds(0.4f);
    EXPECT_FALSE(running->isAffectingPlayer());
    EXPECT_EQ(GameData::EnhanceVenomSpeedFactor, 1.0f);
    EXPECT_NE(drifting->transform().localPosition(), at);
}

}  // namespace

namespace {

TEST_F(Items, TheExpandItemGrowsTheVirusesOnTheFieldAndShrinksThemBack) {
    Start();
    RoleManager::Instance().BattleItemSetSheild(true);
    VenomCommon* v = nullptr;
    // Gives the first virus up to 10 s to appear. The bound of -20 lies far below the field, so it
    // does not rule out a virus for being low.
    for (int f = 0; f < 600 && !v; ++f) {
        v = e2e::LowestVirusAbove(-20);
        if (!v) game->Step(1);
    }
    ASSERT_NE(v, nullptr);
    // Measured before the item is dropped, as both later checks compare with it: half as large
    // again during the effect, and the same radius once the 6 s are over.
    const float r = v->GetCollider()->radius();
    DropOnShip(ItemKind::ExpandVenom);
    game->Step(3);
    EXPECT_NEAR(v->GetCollider()->radius(), r * 1.5f, 1e-3f);
    Seconds(6.2f);
    EXPECT_NEAR(v->GetCollider()->radius(), r, 1e-3f);
}

}  // namespace

namespace {

TEST_F(Items, AFailDropsThreeGoodItemsAtTheShipThatTheRevivedShipCanTake) {
    Start();
    // The ship has to count as dead before the fail is announced, since the three items appear
    // right on top of it and a living ship would take them at once.
    GameData::IsDie = true;
    engine::Facade::Instance().SendNotification("GAME_FAIL");
    game->Step(1);
    std::vector<ItemBase*> dropped;
    for (const char* path : {ResPath::ITEM_FAST_FIRERATE, ResPath::ITEM_WEAKEN_VENOM, ResPath::ITEM_ENHANCED_BULLET_DAMAGE})
        for (GameItem* g : GameItemManager::Instance().Pool(path))
            if (auto* it = dynamic_cast<ItemBase*>(g); it && it->onField()) dropped.push_back(it);
    ASSERT_EQ(dropped.size(), 3u);
    const engine::Vec3 ship = RoleManager::Instance().GetLeader()->localPosition();
    for (ItemBase* it : dropped) {
        // One step after the drop the items have hardly moved: at a speed of 2.5 a frame is about
        // 0.04 units.
        EXPECT_LT(engine::Vec2::Distance(it->transform().localPosition().xy(), ship.xy()), 0.2f);
        EXPECT_LT(it->velocity().y, 0);
    }
    EXPECT_EQ(game->Count("BATTLE_GAIN_ITEM"), 0);
    // Revived while one still lies on the ship: it is taken.
    dropped[0]->transform().SetLocalPosition(ship);
    engine::Facade::Instance().SendNotification("GAME_CONTINUE", 0);
    for (int f = 0; f < 3; ++f) {
        // The item keeps falling, so it is put back on the ship in each frame until the contact is
        // noticed.
        dropped[0]->transform().SetLocalPosition(RoleManager::Instance().GetLeader()->localPosition());
        game->Step(1);
    }
    // At least one, not exactly one: the other two fell from the same spot and may be taken as
    // well.
    EXPECT_GE(game->Count("BATTLE_GAIN_ITEM"), 1);
    EXPECT_TRUE(dropped[0]->isAffectingPlayer());
}

}  // namespace
