#pragma once
// Side weapon 3's orb: spirals out to its orbit around the ship and circles until the general clean.
#include <cstdint>

#include "game/battle/bullets/Bullet.h"

class DefenseBullet : public Bullet {
public:
    DefenseBullet() : Bullet(true) {}
    static constexpr float MAX_RADIUS = 3.6f;
    static constexpr float MIN_RADIUS = 0.8f;
    static constexpr float MAX_ANGLE = 360;
    static constexpr float MIN_ANGLE = 90;

    void Awake() override;
    void Update() override;

    void SetProperty(float damage, float orbitSpeed, float dir);
    float dir() const { return _dir; }
    float angle() const { return _angle; }
    float curAngle() const { return _curAngle; }
    float curRadius() const { return _curRadius; }

    void Clean() override;

    engine::GameObject* trail = nullptr;

private:
    float _dir = 1;
    float _angle = 0;
    float _curAngle = 90;
    float _curRadius = 0;
    float _time = 0;
    std::uint64_t _target = 0;
};
