/*
 * Flies a bullet straight up until it reaches the top border, then steers it each frame towards
 * the object it was launched from and parks it on arrival. SetProperty arms each launch; Update
 * runs the two legs, and ReturnPoint looks the launcher up again by id on every homing frame.
 */
#include "game/battle/bullets/BoomerangBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/role/BattleLayer.h"

void BoomerangBullet::Awake() {
    AwakeInit();
    sprRenderer = _renderers.empty() ? nullptr : _renderers[0];
    _isBack = false;
    _borderTop = BattleLayer::OriginalHeightHalf();
}

void BoomerangBullet::SetProperty(float damage, float scale, float speed, engine::Transform* returnPoint) {
    atk = damage;
    _speed = speed;
    transform().SetLocalScale({scale, scale, 0});
    _curMoveSpeed = {0, speed, 0};
    // Clean leaves this flag as it was, so a reused boomerang relies on this reset to climb again.
    _isBack = false;
    _player = returnPoint ? returnPoint->gameObject().GetInstanceID() : 0;
    if (sprRenderer) {
        engine::Transform& st = sprRenderer->transform();
        // The spin loops without end, so any earlier one is killed before a new one starts.
        engine::DOKill(st);
        engine::DOLocalRotate(st, 200, 0.1f, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
    }
}

engine::Transform* BoomerangBullet::ReturnPoint() const {
    if (!_player || !engine::Scene::HasCurrent()) return nullptr;
    engine::GameObject* go = engine::Scene::Current().FindById(_player);
    return go ? &go->transform() : nullptr;
}

void BoomerangBullet::Update() {
    if (isDirty) return;
    const float dt = engine::Time::deltaTime;
    engine::Transform& t = transform();
    if (!_isBack) {
        if (t.localPosition().y >= _borderTop) _isBack = true;
        // On the climb _curMoveSpeed is units per second; on the way back it holds one frame's
        // displacement.
        t.SetLocalPosition(t.localPosition() + _curMoveSpeed * dt);
        return;
    }
    engine::Transform* back = ReturnPoint();
    if (!back) {
        // Its weapon is gone: nothing to come back to.
        Clean();
        return;
    }
    const engine::Vec2 pos = t.position().xy();
    const engine::Vec2 target = back->position().xy();
    const engine::Vec2 d = (target - pos).Normalized();
    const float a = engine::Vec2::Angle({0, 1}, d);
    // The angle from straight up carries no side, so a target to the right takes the negative
    // turn.
    const engine::Vec2 step = engine::Vec2{0, 1}.Rotated(pos.x < target.x ? -a : a) * (_speed * dt);
    _curMoveSpeed = engine::Vec3(step);
    t.SetLocalPosition(t.localPosition() + _curMoveSpeed);
    if (engine::Vec2::Distance(target, t.position().xy()) <= 0.5f) Clean();
}

void BoomerangBullet::Clean() {
    if (sprRenderer) {
        engine::DOKill(sprRenderer->transform());
        sprRenderer->transform().SetLocalRotation(0);
    }
    Bullet::Clean();
}
