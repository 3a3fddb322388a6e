/*
 * Hands the smoke to EffectManager's pool at the given position and keeps no state itself.
 */
#include "game/battle/effects/PlayerDieSmokeEffect.h"

#include "game/battle/effects/EffectManager.h"

void PlayerDieSmokeEffect::Spawn(const engine::Vec3& position) {
    EffectManager::Instance().PooledSpawn("eff_player_die_smoke", "GameEffect/Player/Die/eff_player_die_smoke", true, position);
}
