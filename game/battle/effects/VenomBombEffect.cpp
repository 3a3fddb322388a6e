/*
 * Plays one random burst per explosion and passes the same index to the chips, so burst and tint
 * match.
 */
#include "game/battle/effects/VenomBombEffect.h"

#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/widgets/EffectBehaviour.h"

void VenomBombEffect::Reserve() {
    EffectManager::Instance().Reserve(_order, _resPath, COUNT_MAX);
    _chipEffect.Reserve();
}

void VenomBombEffect::Spawn(const engine::Vec3& position, const engine::Vec3& scale) {
    EffectManager& m = EffectManager::Instance();
    // Looked up before spawning, so only an explosion that found no free object raises _count;
    // from 10 on the flag passed is false.
    const bool hadFree = m.GetEffect(_order) != nullptr;
    EffectBehaviour* e = m.PooledSpawn(_order, _resPath, _count <= 9, position);
    if (!e) return;
    if (!hadFree) ++_count;
    e->transform().SetLocalScale(scale);
    const int a = engine::Random::Range(0, _length);
    _lastAnim = a;
    e->Play(_animNames[static_cast<size_t>(a)]);
    _chipEffect.Spawn(position, scale, a);
}
