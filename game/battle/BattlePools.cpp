#include "game/battle/BattlePools.h"

#include "game/battle/BallManager.h"
#include "game/battle/effects/EffectManager.h"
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
}
