/*
 * Plays the flash through EffectManager's pool, then sets its scale on each spawn, so a reused
 * object takes this caller's size.
 */
#include "game/battle/effects/PlayerUpgradeEffect.h"

#include "engine/core/GameObject.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/widgets/EffectBehaviour.h"

void PlayerUpgradeEffect::Spawn(const engine::Vec3& position, const engine::Vec3& scale) {
    if (EffectBehaviour* e = EffectManager::Instance().PooledSpawn("eff_player_upgarde", "GameEffect/Player/UpGrade/eff_player_upgarde", true, position))
        e->transform().SetLocalScale(scale);
}
