/*
 * Plays the impact wave and grows its collider along with it. Spawn remembers the collider of the
 * latest instance by id, so colliderImpactWave returns null once that object is gone.
 */
#include "game/battle/effects/ImpactWaveEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/widgets/EffectBehaviour.h"

EffectBehaviour* ImpactWaveEffect::Spawn(const engine::Vec3& position) {
    // No cap applies here, and the wave sits 0.5 above the given position.
    EffectBehaviour* e = EffectManager::Instance().PooledSpawn(_order, _resPath, true, position + engine::Vec3{0, 0.5f, 0});
    if (!e) return nullptr;
    // The pool is shared by the revive and the boost: look the collider up on the instance in use.
    engine::Transform* c = e->transform().Find("ColliderImpactWave");
    _colliderImpactWave = c ? c->gameObject().GetInstanceID() : 0;
    if (!c) return e;
    // A reused instance may still have a tween on its collider, which would fight the new one over
    // the scale.
    engine::DOKill(*c);
    c->SetLocalScale({1, 0, 1});
    // The height grows from 0 to full in 2.7 seconds, then the collider collapses to nothing.
    engine::DOScaleY(*c, 1, 2.7f).OnComplete([c] { c->SetLocalScale({0, 0, 0}); });
    return e;
}

engine::Transform* ImpactWaveEffect::colliderImpactWave() const {
    if (!_colliderImpactWave || !engine::Scene::HasCurrent()) return nullptr;
    engine::GameObject* go = engine::Scene::Current().FindById(_colliderImpactWave);
    return go ? &go->transform() : nullptr;
}
