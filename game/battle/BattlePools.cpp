#include "game/battle/BattlePools.h"

#include <algorithm>

#include "game/battle/BallManager.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/coins/CoinValueManager.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/rewards/FloatPiecePool.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"
#include "game/services/NativeBridge.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/items/ItemManagers.h"
#include "game/battle/levels/LevelCommon.h"
#include "game/battle/viruses/VenomBlaster.h"

void FillBattlePools(LevelCommon& level) {
    const std::map<std::string, int> viruses = level.VirusesAtMost();
    for (const auto& [path, count] : viruses) level.Reserve(path, count);

    EffectManager& effects = EffectManager::Instance();
    // The hit sparks and the explosions, each to its action's cap.
    effects.ReserveActions();
    // One blast per last-generation blaster at most.
    constexpr int kBlaster = 8;
    if (auto it = viruses.find(BallManager::GetVenomPath(kBlaster)); it != viruses.end())
        effects.Reserve(VenomBlaster::EXPLO_NAME, VenomBlaster::EXPLO_PATH, it->second);

    ItemSpawnManager::Instance().ReserveForLevel();

    // Kill coins: up to the coin table's largest count per kill, and one more per hit while the coin
    // bullet can drop; every virus of the field may die at once.
    int field = 0;
    for (const auto& [path, count] : viruses) field += count;
    int perKill = std::max(static_cast<int>(CoinValueManager::Instance().rateList().size()) - 1, 0);
    const std::vector<int> weights = DropItemManager::Instance().DropItemWeight();
    constexpr size_t kCoinBullet = static_cast<size_t>(ItemKind::CoinBullet) - 1;
    if (kCoinBullet < weights.size() && weights[kCoinBullet] > 0 && DropItemManager::Instance().DropItemCount() > 0) ++perKill;
    FloatPiecePool::Instance().Reserve(ResPath::FLOATCOIN, FloatRewards::BattleLayer(), field * perKill);
    // Every kill is recorded for the level's report.
    GameData::CoinInCurrentLevel.reserve(static_cast<size_t>(field));
    // The main gun's bullets, for the gun the ship starts the level with.
    if (Player* ship = RoleManager::Instance().GetLeaderObj())
        BulletManager::Instance().Reserve(GameData::PlayerBulletType, GameData::PlayerBulletResPath,
                                          ship->BulletsInFlightAtMost());
    // The kills vibrate through the device bridge; made now rather than at the first kill.
    NativeBridge::Instance();
}
