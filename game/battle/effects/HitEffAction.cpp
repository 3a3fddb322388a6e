/*
 * Spawns one named hit effect through the shared pool and counts the instances it caused to be
 * made, so that their number stays within the cap.
 */
#include "game/battle/effects/HitEffAction.h"

#include "engine/core/GameObject.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/widgets/EffectBehaviour.h"

// The path is built from _order, which must stay declared before _resPath to be initialised first.
HitEffAction::HitEffAction(std::string name, int countMax)
    : _order(std::move(name)), _resPath("GameEffect/HitEffect/" + _order), _countMax(countMax) {}

EffectBehaviour* HitEffAction::SpawnEffect(const engine::Vec3& position) {
    const bool canCreate = _count < _countMax;
    // Asked before the spawn, which activates the free instance; only a spawn without one raises
    // the count.
    const bool hadFree = EffectManager::Instance().GetEffect(_order) != nullptr;
    EffectBehaviour* e = EffectManager::Instance().PooledSpawn(_order, _resPath, canCreate, position);
    if (e && !hadFree) ++_count;
    return e;
}

void HitEffAction::Spawn(const engine::Vec3& position, const engine::Vec3& scale) {
    if (EffectBehaviour* e = SpawnEffect(position)) e->transform().SetLocalScale(scale);
}

void HitEffAction::Spawn(const engine::Vec3& position) { SpawnEffect(position); }

void HitEffAction::Reserve() { EffectManager::Instance().Reserve(_order, _resPath, _countMax); }
