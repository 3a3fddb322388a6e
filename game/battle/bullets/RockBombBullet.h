#pragma once
// The rocket's blast: lives for one frame and hurts every virus it touches once.
#include "engine/core/Math.h"
#include "engine/time/Timer.h"
#include "game/battle/bullets/Bullet.h"

class RockBombBullet : public Bullet {
public:
    RockBombBullet() : Bullet(true) {}
    void Awake() override;
    void SetProperty(float damage, float scale);
    void OnStart(engine::Vec2 position);
    float scale() const { return _scale; }

    void OnTriggerLogic(float /*value*/) override {}
    void Clean() override;

private:
    float _scale = 0;
    engine::Timer _timer;
};
