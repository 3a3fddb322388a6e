#include "game/battle/BattlePools.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/BallManager.h"
#include "game/battle/BattleCapacity.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/Spares.h"
#include "game/battle/role/BattleLayer.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/coins/CoinValueManager.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/role/RolePools.h"
#include "game/battle/rewards/FloatPiecePool.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"
#include "game/services/NativeBridge.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/items/ItemManagers.h"
#include "game/battle/levels/LevelCommon.h"
#include "game/battle/viruses/VenomBlaster.h"
#include "game/battle/boosts/BattleItem.h"
#include "game/battle/items/ItemKinds.h"
#include "game/battle/weapons/SmallBulletSuperShooter.h"
#include "game/battle/weapons/Weapon.h"
#include "game/data/BattleItemManager.h"

namespace {

bool CanDrop(const std::vector<int>& weights, bool drops, ItemKind kind) {
    const size_t i = static_cast<size_t>(kind) - 1;
    return drops && i < weights.size() && weights[i] > 0;
}

// The bullets in flight of every gun the level can see: the main gun at the fastest the fast-fire item
// and boost can make it (twice when a wingman can drop: it fires the same pattern) and the side weapons
// that shoot (a slot that only shows its pod has none), with the blasts their bullets burst into.
void ReserveGunBullets(const std::vector<int>& weights, bool drops) {
    Player* ship = RoleManager::Instance().GetLeaderObj();
    if (!ship) return;
    std::map<BulletType, std::pair<std::string_view, int>> need;
    auto add = [&need](const Shooter& shooter, int bullets) {
        BulletType key{};
        std::string_view path;
        if (!shooter.BulletPool(key, path)) return;
        auto& [p, count] = need[key];
        p = path;
        count += bullets;
        if (!shooter.BurstPool(key, path)) return;
        auto& [burstPath, bursts] = need[key];
        burstPath = path;
        bursts += bullets;
    };

    ShooterVO gun = RoleManager::Instance().CreateShooterVO();
    int times = 1, extra = 0;
    if (CanDrop(weights, drops, ItemKind::FastFireRate)) {
        times *= ItemFastFireRate::BULLET_TIMES;
        extra += ItemFastFireRate::ADD_FIRE_SPEED;
    }
    if (BattleItemManager::Instance().CheckItemNums(BattleItemFireRate::ID)) {
        times *= BattleItemFireRate::BULLET_TIMES;
        extra += BattleItemFireRate::ADD_FIRE_SPEED;
    }
    if (times > 1 || extra > 0) gun.FireBulletCount = SmallBulletSuperShooter::BoostedCount(gun.FireBulletCount, times, extra);
    SmallBulletShooter fastest;
    fastest.Init(gun, nullptr);
    // The ship's own pattern may be faster still (a level started while a boost runs).
    const int mainGun = std::max(fastest.BulletsInFlightAtMost(fastest.distance()), ship->BulletsInFlightAtMost());
    if (ship->shooter()) add(*ship->shooter(), (CanDrop(weights, drops, ItemKind::ItemWingman) ? 2 : 1) * mainGun);
    for (int slot = 0; slot < 2; ++slot)
        if (Weapon* w = ship->weapon(slot); w && w->Fires() && w->shooter())
            add(*w->shooter(), w->shooter()->BulletsInFlightAtMost(w->shooter()->distance()));
    for (const auto& [key, entry] : need) BulletManager::Instance().Reserve(key, entry.first, entry.second);
}

// Spares join the battle's layers in play; each layer gets room for all of them, so its list of
// children never grows then.
void MakeRoomForSpares() {
    const engine::Transform* holder = spares::Holder();
    if (!holder) return;
    engine::Transform* layers[] = {BattleConnections::Game().BattleLayer(), BattleLayer::Sprite(),
                                   FloatRewards::BattleLayer()};
    for (size_t i = 0; i < std::size(layers); ++i) {
        engine::Transform* layer = layers[i];
        if (!layer || std::find(layers, layers + i, layer) != layers + i) continue;
        layer->ReserveChildren(layer->childCount() + holder->childCount());
    }
}

}  // namespace

void FillBattlePools(LevelCommon& level) {
    const std::map<std::string, int> viruses = level.VirusesAtMost();
    for (const auto& [path, count] : viruses) level.Reserve(path, count);
    level.PrepareVirusParts();

    EffectManager& effects = EffectManager::Instance();
    // The hit sparks and the explosions, each to its action's cap.
    effects.ReserveActions();
    // One blast per last-generation blaster at most.
    constexpr int kBlaster = 8;
    if (auto it = viruses.find(BallManager::GetVenomPath(kBlaster)); it != viruses.end()) {
        effects.Reserve(VenomBlaster::EXPLO_NAME, VenomBlaster::EXPLO_PATH, it->second);
        // A blast is far larger than a grid cell: its pairs' grid needs room for the viruses it spreads.
        if (const engine::GameObject* blast = effects.PeekSpare(VenomBlaster::EXPLO_NAME))
            if (const auto* c = blast->GetComponentInChildren<engine::CircleCollider2D>(true))
                engine::Physics2D::world().ReserveProbe(c->gameObject().layer(), c->radius());
    }

    ItemSpawnManager::Instance().ReserveForLevel();

    // Kill coins: up to the coin table's largest count per kill, and one more per hit while the coin
    // bullet can drop; every virus of the field may die at once.
    int field = 0;
    for (const auto& [path, count] : viruses) field += count;
    int perKill = std::max(static_cast<int>(CoinValueManager::Instance().rateList().size()) - 1, 0);
    const std::vector<int> weights = DropItemManager::Instance().DropItemWeight();
    const bool drops = DropItemManager::Instance().DropItemCount() > 0;
    if (CanDrop(weights, drops, ItemKind::CoinBullet)) ++perKill;
    FloatPiecePool::Instance().Reserve(ResPath::FLOATCOIN, FloatRewards::BattleLayer(), field * perKill);
    // Every kill is recorded for the level's report.
    GameData::CoinInCurrentLevel.reserve(static_cast<size_t>(field));
    ReserveGunBullets(weights, drops);
    FillRolePools(level, CanDrop(weights, drops, ItemKind::ItemWingman));
    // The kills vibrate through the device bridge; made now rather than at the first kill.
    NativeBridge::Instance();
    MakeRoomForSpares();
    ReservePlayLists(level);
}
