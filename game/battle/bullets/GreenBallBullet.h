#pragma once
// The green ball: bounces between the side walls on its way up and parks after its third hit.
#include "game/battle/bullets/Bullet.h"

namespace engine {
class SpriteRenderer;
}

class GreenBallBullet : public Bullet {
public:
    GreenBallBullet() : Bullet(true) {}
    void Awake() override;
    void Update() override;
    void Init() override;

    void SetProperty(float damage, float scale, float speed);
    void SetMoveSpeed(float k);
    int count() const { return _count; }

    void OnTriggerLogic(float value) override;
    void PlaySound() override;
    void Clean() override;

    engine::SpriteRenderer* spriteRenderer = nullptr;

private:
    int _count = 3;
    float _wideHalf = 0;
    float _spriteWideHalf = 0;
    float _angle = 20;
};
