/*
 * Shows a blast effect at a point and parks the bullet again through a timer one frame long.
 * SetProperty comes before OnStart, which passes the current scale to the effect.
 */
#include "game/battle/bullets/RockBombBullet.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/effects/EffectManager.h"

namespace {
constexpr unsigned kHitEffect = 5;
}

void RockBombBullet::Awake() { AwakeInit(); }

void RockBombBullet::SetProperty(float damage, float scale) {
    atk = damage;
    _scale = scale;
    transform().SetLocalScale({scale, scale, 0});
}

void RockBombBullet::OnStart(engine::Vec2 position) {
    transform().SetLocalPosition({position.x, position.y, 0});
    if (IEffectAction* a = EffectManager::Instance().GetEffAction(kHitEffect))
        a->Spawn(engine::Vec3(position), transform().localScale());
    if (_timer.IsRunning()) _timer.Cancel();
    _timer = engine::Timer::Register({.duration = engine::Time::deltaTime,
                                      .onComplete = [this] { Clean(); },
                                      .owner = this});
}

void RockBombBullet::Clean() {
    // When something else parks the blast early, the old timer must not cut short its next launch.
    if (_timer.IsRunning()) _timer.Cancel();
    Bullet::Clean();
}
