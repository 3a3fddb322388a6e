#pragma once
// Side weapon 2's fire ball: flies straight at its lean, bursts after climbing 7 units.
#include "engine/core/Math.h"
#include "game/battle/bullets/Bullet.h"

class IEffectAction;

class FireBallBullet : public Bullet {
public:
    /// How far up a ball climbs before it bursts.
    static constexpr float BURST_DISTANCE = 7;
    /// It is gone past either side of the field.
    static constexpr float SIDE_X = 5.4f;
    FireBallBullet() : Bullet(true) {}
    void Awake() override;
    void Update() override;

    void SetProperty(float damage, float speed);
    void SetMoveSpeed(float angle);
    void ScaleTween();

    float moveDistance() const { return _moveDistance; }
    engine::Vec3 velocity() const { return _curMoveSpeed; }

    void OnTriggerLogic(float value) override;
    void Clean() override;

private:
    float _wideHalf = 0;
    float _topPos = 9.6f;
    float _moveDistance = 0;
    engine::Vec2 _scaleTo{0.5f, 0.5f};
    engine::Vec2 _scaleFrom{1.2f, 1.2f};
};
