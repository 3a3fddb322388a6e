/*
 * Holds the adapters between the battle and the rest of the game. BattleSide turns the core's
 * calls into calls on the battle's managers, while BattleGameSide, ItemsSide and BoostsSide answer
 * what the battle asks of the game, the pick-up items and the boosts. Install registers the
 * component types and supplies the boost factory; Connect attaches the three outward sides and
 * Disconnect detaches them. Manager singletons are fetched at the moment of each call, so no
 * adapter here holds a pointer that a reset could leave stale.
 */
#include "game/battle/BattleConnections.h"

#include "engine/core/Transform.h"
#include "game/battle/BallManager.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/coins/CoinDrops.h"
#include "game/battle/coins/CoinValueManager.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/effects/IEffectAction.h"
#include "game/battle/effects/PlayerUpgradeEffect.h"
#include "game/battle/boosts/BattleItem.h"
#include "game/battle/items/ItemKinds.h"
#include "game/battle/items/ItemManagers.h"
#include "game/battle/items/ItemTest.h"
#include "game/battle/rewards/FloatPiecePool.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/battle/rewards/RewardComponents.h"
#include "game/battle/role/RoleComponents.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomRegistry.h"
#include "game/core/AudioManager.h"
#include "game/core/UIManager.h"
#include "game/data/BattleItemData.h"
#include "game/data/BattleItemManager.h"
#include "game/data/GameData.h"
#include "game/data/ResetRegistry.h"
#include "game/data/TaskManager.h"
#include "game/services/NativeBridge.h"
#include "game/services/ServiceOptions.h"

// ---- BattleSide: the core's calls into the battle ---------------------------------------------------

void BattleSide::BallInit(int curLevel, const LevelStruct& row) { BallManager::Instance().Init(curLevel, row); }
// Until BallInit has run, this and the four calls below do nothing, because BallManager has no
// current level yet.
void BattleSide::BallStart() { BallManager::Instance().Start(); }
void BattleSide::BallClean() { BallManager::Instance().Clean(); }
void BattleSide::BallPause() { BallManager::Instance().Pause(); }
void BattleSide::BallContinue() { BallManager::Instance().Continue(); }
void BattleSide::BallStop() { BallManager::Instance().Stop(); }

void BattleSide::RoleReset(bool full) { RoleManager::Instance().Reset(full); }
void BattleSide::LeaderSpawn() { RoleManager::Instance().LeaderSpawn(); }
void BattleSide::LeaderRest() { RoleManager::Instance().LeaderRest(); }
void BattleSide::SetWeaponsShooting(bool on) { RoleManager::Instance().SetWeaponsShooting(on); }
void BattleSide::LeaderScale() { RoleManager::Instance().LeaderScale(); }
void BattleSide::PauseLeader(bool a, bool b) { RoleManager::Instance().PauseLeader(a, b); }
void BattleSide::LeaderHurt() { RoleManager::Instance().LeaderHurt(); }
void BattleSide::WingmanPause() { RoleManager::Instance().WingmanPause(); }
void BattleSide::LeaderDropItems(ItemKind kind) { RoleManager::Instance().LeaderDropItems(kind); }
void BattleSide::ContinueLeader(bool a, bool b) { RoleManager::Instance().ContinueLeader(a, b); }
void BattleSide::WingmanPlay() { RoleManager::Instance().WingmanPlay(); }
void BattleSide::WingmanOut() { RoleManager::Instance().WingmanOut(); }
void BattleSide::ChangeLeaderWeapon() { RoleManager::Instance().ChangeLeaderWeapon(); }

// The height is relative to the leader's parent. Without a leader, the player's start height is
// returned instead.
float BattleSide::LeaderLocalY() {
    if (engine::Transform* leader = RoleManager::Instance().GetLeader()) return leader->localPosition().y;
    return GameData::Player_InitPos.y;
}

void BattleSide::BulletClean() { BulletManager::Instance().Clean(); }
void BattleSide::CleanAllItems() { BattleConnections::Items().CleanAllItems(); }
// SpawnEffect casts its id the same way, so an action added here is looked up under the same key.
void BattleSide::AddEffAction(int id, const char* actionClass) {
    EffectManager::Instance().AddEffAction(static_cast<unsigned>(id), actionClass);
}

void BattleSide::SpawnUpgradeEffect(engine::Vec3 position, float scale) {
    // The effect object is gone when this method returns, so nothing that Spawn leaves running may
    // point back to it.
    PlayerUpgradeEffect flash;
    flash.Spawn(position, {scale, scale, scale});
}

// The start, duration and layer order have no effect here, so changing them at a call site alters
// nothing. The completion callback is handed over by move.
void BattleSide::FloatByCircle(const std::string& templatePath, int count, engine::Vec2 /*start*/, engine::Vec2 target,
                               float /*duration*/, int /*layerOrder*/, std::function<void()> onComplete) {
    // Every core burst starts at the screen centre on the reward layer.
    FloatRewards::FlyPieces(templatePath, count, target, std::move(onComplete));
}

// ---- BattleGameSide: the viruses' and the level's calls out -----------------------------------------

engine::Transform* BattleGameSide::BattleLayer() { return &UIManager::Instance().GetLayerTran(UIManager::LAYER_SPRITE); }
// Screen_WF counts only once it is positive: 4.8 gives 4.8, while 0 gives the 5.4 default, so the
// result is never zero or negative.
float BattleGameSide::ScreenHalfWidth() { return UIManager::Screen_WF > 0 ? UIManager::Screen_WF : 5.4f; }
void BattleGameSide::LayerShake(int order, float duration, engine::Vec3 strength, int vibrato, float randomness,
                                bool fadeOut) {
    UIManager::Instance().LayerShake(order, duration, strength, vibrato, randomness, fadeOut);
}
bool BattleGameSide::IsIOS() { return ServiceOptions::Current().IsIPhone(); }
void BattleGameSide::PlaySound(const std::string& name) { AudioManager::Instance().PlaySound(name); }
void BattleGameSide::Shake(int flag) { NativeBridge::Instance().Shake(flag); }
void BattleGameSide::ShowVibratorNoDelay(int milliseconds) { NativeBridge::Instance().ShowVibratorNoDelay(milliseconds); }
void BattleGameSide::AddTaskProgress(TaskType task, int amount) { TaskManager::Instance().AddProgress(task, amount); }
void BattleGameSide::CoinValueInit() { CoinValueManager::Instance().Init(); }
void BattleGameSide::DropCoins(VenomCommon& venom) { CoinDrops::Kill(venom); }
void BattleGameSide::HitCoin(VenomCommon& venom) { CoinDrops::Hit(venom); }
// An id with no action spawns nothing. The 2D values are laid flat: position (2, 3) with scale
// (0.5, 0.5) becomes (2, 3, 0) with (0.5, 0.5, 1).
void BattleGameSide::SpawnEffect(int id, engine::Vec2 position, engine::Vec2 scale) {
    if (IEffectAction* action = EffectManager::Instance().GetEffAction(static_cast<unsigned>(id)))
        action->Spawn({position.x, position.y, 0}, {scale.x, scale.y, 1});
}

// ---- The pick-up items and the boosts ------------------------------------------------------------------

int ItemsSide::DropItemCount() { return DropItemManager::Instance().DropItemCount(); }
const std::vector<int>& ItemsSide::DropItemWeight() { return DropItemManager::Instance().DropItemWeight(); }
// Only x and y of the position are passed on. The kind must already be a valid ItemKind number, as
// the cast does no checking.
void ItemsSide::SpawnItem(engine::Vec3 localPos, int kind, engine::Vec2 dir, bool randomAngle) {
    ItemSpawnManager::Instance().Sqawn(localPos.xy(), static_cast<ItemKind>(kind), dir, randomAngle);
}
// The three outputs are written only when the result is true; on false the caller's variables keep
// their values.
bool ItemsSide::ItemTest(int& testItem, int& minVenomLevel, float& chance) {
    // The leading :: is needed because the method's own name hides the ItemTest type in here.
    const ::ItemTest* t = ::ItemTest::Instance;
    if (!t) return false;
    testItem = static_cast<int>(t->TestItem);
    minVenomLevel = t->MinVenomLevel;
    chance = t->Chance;
    return true;
}
void ItemsSide::CleanAllItems() { GameItemManager::Instance().CleanAllItems(); }

// Without battle-item data the factor is 1, which leaves a multiplied damage as it was; the speed
// factor below follows the same rule.
float BoostsSide::BattleEnhanceBulletDamageFactor() {
    return GameData::BattleItemData ? static_cast<float>(GameData::BattleItemData->BattleEnhanceBulletDamageFactor) : 1.0f;
}
float BoostsSide::BattleItemWeakenVenomSpeedFactor() {
    return GameData::BattleItemData ? GameData::BattleItemData->BattleItemWeakenVenomSpeedFactor : 1.0f;
}

// ---- BattleConnections ------------------------------------------------------------------------------

namespace {
bool s_boostFactoryInstalled = false;
}  // namespace

// On a repeated call the factory already in place is kept and the flag stays as it was.
void BattleConnections::Install() {
    RegisterRoleComponents();
    RegisterVenomComponents();
    RegisterItemComponents();
    // The boost objects of the battle-item stock (kept when a test made its own).
    if (!BattleItemManager::BoostFactory) {
        BattleItemManager::BoostFactory = [](const BattleItemStruct& row) -> std::shared_ptr<BattleItemBoost> {
            return BattleItem::Make(row);
        };
        s_boostFactoryInstalled = true;
    }
    // Coins and floating rewards: the pieces' components.
    RegisterRewardComponents();
}

void BattleConnections::Connect(BattleToGame& game, BattleToItems& items, BattleToBoosts& boosts) {
    _game.Connect(game);
    _items.Connect(items);
    _boosts.Connect(boosts);
}

// Undoes Connect only; the registered components and the boost factory stay.
void BattleConnections::Disconnect() {
    _game.Disconnect();
    _items.Disconnect();
    _boosts.Disconnect();
}

namespace {
// A factory that a test set before Install leaves the flag false, so the reset returns early and
// keeps it. One supplied by Install is removed and the flag cleared, which lets the next Install
// supply it again.
[[maybe_unused]] const bool kResetBoosts = ResetRegistry::Add(ResetRegistry::kBattle, "boost factory", [] {
    if (!s_boostFactoryInstalled) return;
    BattleItemManager::BoostFactory = nullptr;
    s_boostFactoryInstalled = false;
});
}  // namespace
