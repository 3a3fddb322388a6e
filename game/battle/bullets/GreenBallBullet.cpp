/*
 * Sends a spinning ball upwards, turning it inwards whenever its edge passes a side wall, and
 * parks it above the top or when its hits run out. Init starts the spin and Clean stops it and
 * refills the hit count.
 */
#include "game/battle/bullets/GreenBallBullet.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/role/BattleAudio.h"

void GreenBallBullet::Awake() {
    AwakeInit();
    spriteRenderer = _renderers.empty() ? nullptr : _renderers[0];
    const engine::Sprite* sp = spriteRenderer ? spriteRenderer->sprite() : nullptr;
    _spriteWideHalf = sp ? sp->size().x * 0.5f : 0.0f;
    _wideHalf = _spriteWideHalf;
}

void GreenBallBullet::Init() {
    Bullet::Init();
    if (!spriteRenderer) return;
    engine::Transform& st = spriteRenderer->transform();
    engine::DOKill(st);
    engine::DOLocalRotate(st, 30, 1, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

void GreenBallBullet::SetProperty(float damage, float scale, float speed) {
    atk = damage;
    _speed = speed;
    transform().SetLocalScale({scale, scale, 0});
    // A sprite 1 unit wide at scale 1.5 gives 0.75, so the ball turns at x = 4.65 either way.
    _wideHalf = _spriteWideHalf * scale;
}

void GreenBallBullet::SetMoveSpeed(float k) {
    // k multiplies the 20 degree lean: 1 and -1 lean to opposite sides. The left wall passes -20,
    // giving -400 degrees, the same heading as -40. The heading is set outright, so repeating it
    // while still outside does no harm.
    _curMoveSpeed = engine::Vec3(engine::Vec2{0, 1}.Rotated(_angle * k) * _speed);
}

void GreenBallBullet::Update() {
    if (isDirty) return;
    engine::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + _curMoveSpeed * engine::Time::deltaTime);
    const engine::Vec3 p = t.localPosition();
    if (p.y >= _wideHalf + 9.6f) {
        Clean();
    } else if (p.x < _wideHalf - 5.4f) {
        SetMoveSpeed(-_angle);
    } else if (p.x > 5.4f - _wideHalf) {
        SetMoveSpeed(_angle);
    }
}

void GreenBallBullet::OnTriggerLogic(float /*value*/) {
    if (--_count <= 0) Clean();
}

void GreenBallBullet::PlaySound() { BattleAudio::PlaySound("fu1"); }

void GreenBallBullet::Clean() {
    if (spriteRenderer) engine::DOKill(spriteRenderer->transform());
    _count = 3;
    Bullet::Clean();
}
