/*
 * Spawns a hit effect through HitEffAction, then turns its first sprite to a whole angle from 0 to
 * 359 degrees.
 */
#include "game/battle/effects/MainHitEffAction.h"

#include "engine/core/Transform.h"
#include "engine/time/Random.h"
#include "game/battle/widgets/EffectBehaviour.h"

void MainHitEffAction::Spawn(const engine::Vec3& position) {
    EffectBehaviour* e = SpawnEffect(position);
    if (!e) return;
    if (engine::Transform* t = e->GetSpriteRenderer(0)) t->SetLocalRotation(static_cast<float>(engine::Random::Range(0, 360)));
}
