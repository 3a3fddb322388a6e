/*
 * Runs a reward piece's flight as two chained tweens, the first in local space and the second in
 * world space, whose end calls Clean to park the piece.
 */
#include "game/battle/rewards/FloatCoin.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/GameData.h"

FloatCoin::FloatCoin() {
    // Tweens drive the flight; nothing runs per frame.
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void FloatCoin::Awake() {
    _tran = &transform();
    _renderers.clear();
    gameObject().GetComponentsInChildren(_renderers, true);
}

// Does nothing here: a piece that flies overrides this and calls FlyTwoLegs.
void FloatCoin::Moving(engine::Vec2, float, float, engine::Vec2, float, float) {}

void FloatCoin::Clean() {
    KillTweens();
    Park();
}

void FloatCoin::FlyTwoLegs(engine::Vec2 start, float angle, engine::Vec2 target, float distance, float duration) {
    engine::Transform& t = transform();
    // An earlier flight is ended first, or two tweens would pull at the same transform.
    KillTweens();
    const float z = t.localPosition().z;
    t.SetLocalPosition({start.x, start.y, z});
    // Angle 0 and distance 2 lead to the point 2 units above start.
    const engine::Vec2 out = start + engine::Vec2{0, 1}.Rotated(angle) * distance;
    engine::DOLocalMove(t, {out.x, out.y, z}, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, target] {
            engine::Transform& tr = transform();
            const engine::Vec3 at = tr.position();
            // Distance over speed gives the time: 5 units take 0.5 s.
            const float seconds = engine::Vec2::Distance(at.xy(), target) / RECOVER_SPEED;
            engine::DOMove(tr, {target.x, target.y, at.z}, seconds).OnComplete([this] { Clean(); });
        });
}

void FloatCoin::KillTweens() { engine::DOKill(transform()); }

void FloatCoin::Park() {
    transform().SetLocalPosition({GameData::GameItemHidePos.x, GameData::GameItemHidePos.y, 0});
    _isDirty = true;
}
