#pragma once
// Side weapon 5's bolt: zig-zags up inside a 2-unit band around its launch x, bursts into a net on a hit.
#include "game/battle/bullets/Bullet.h"

class ThunderBullet : public Bullet {
public:
    /// It parks once its bottom edge has passed this height; it leaves at +-45 degrees and every turn keeps that lean.
    static constexpr float TOP_Y = 9.6f;
    static constexpr float LEAN = 45.0f;
    /// The sprite its half width is measured from (its first renderer).
    static constexpr const char* SPRITE = "GameAtlas/BattleAtlas/bullet_weapon5";
    ThunderBullet() : Bullet(true) {}
    void Awake() override;
    void Update() override;

    void SetProperty(float damage, float scale, float netScale, float speed, float startAngle);
    void OnStart();

    float startAngle() const { return _startAngle; }
    float netScale() const { return _netScale; }
    engine::Vec3 velocity() const { return _curMoveSpeed; }

    void OnTriggerLogic(float value) override;

private:
    void BuildVelocity();

    float _wideHalf = 0;
    float _spriteWideHalf = 0;
    float _netScale = 0;
    float _startAngle = 0;
    float _tempPlayerShootPos = 0;
};
