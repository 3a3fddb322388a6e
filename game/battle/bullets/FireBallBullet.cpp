/*
 * Moves a ball along a fixed heading and parks it when it has climbed far enough, leaves the field
 * or hits something. SetProperty must precede SetMoveSpeed, which builds the velocity from the
 * stored speed.
 */
#include "game/battle/bullets/FireBallBullet.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/effects/EffectManager.h"

namespace {
constexpr unsigned kHitEffect = 3;
}  // namespace

void FireBallBullet::Awake() {
    AwakeInit();
    const engine::Sprite* sp = _renderers.empty() ? nullptr : _renderers[0]->sprite();
    _wideHalf = sp ? sp->size().x * 0.5f : 0.0f;
    _topPos = _wideHalf + 9.6f;
}

void FireBallBullet::SetProperty(float damage, float speed) {
    atk = damage;
    _speed = speed;
}

void FireBallBullet::SetMoveSpeed(float angle) {
    transform().SetLocalRotation(angle);
    _curMoveSpeed = engine::Vec3(engine::Vec2{0, 1}.Rotated(angle) * _speed);
}

void FireBallBullet::ScaleTween() {
    // Starts at half size and grows to 1.2 within 0.2 seconds.
    transform().SetLocalScale({_scaleTo.x, _scaleTo.y, 0});
    engine::DOScale(transform(), {_scaleFrom.x, _scaleFrom.y, 0}, 0.2f);
}

void FireBallBullet::Update() {
    if (isDirty) return;
    const engine::Vec3 step = _curMoveSpeed * engine::Time::deltaTime;
    engine::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + step);
    // Only the upward part counts: leaning 30 degrees, a ball travels about 8.1 units to climb 7.
    _moveDistance += step.y;
    const engine::Vec3 p = t.localPosition();
    if (_moveDistance >= BURST_DISTANCE) {
        if (IEffectAction* a = EffectManager::Instance().GetEffAction(kHitEffect)) a->Spawn(p);
        Clean();
    } else if (p.y >= _topPos || p.x < -SIDE_X || p.x > SIDE_X) {
        Clean();
    }
}

void FireBallBullet::OnTriggerLogic(float /*value*/) { Clean(); }

void FireBallBullet::Clean() {
    // A parked ball could otherwise still be scaled by its old tween.
    engine::DOKill(transform());
    _moveDistance = 0;
    Bullet::Clean();
}
