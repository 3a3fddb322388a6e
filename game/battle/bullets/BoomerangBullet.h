#pragma once
// Side weapon 1's boomerang: flies up to the top, then homes back to its weapon; never parks on a hit.
#include <cstdint>

#include "game/battle/bullets/Bullet.h"

namespace engine {
class SpriteRenderer;
}

class BoomerangBullet : public Bullet {
public:
    BoomerangBullet() : Bullet(true) {}
    void Awake() override;
    void Update() override;

    void SetProperty(float damage, float scale, float speed, engine::Transform* returnPoint);
    bool isBack() const { return _isBack; }
    engine::Vec3 velocity() const { return _curMoveSpeed; }

    void Clean() override;

    engine::SpriteRenderer* sprRenderer = nullptr;

private:
    engine::Transform* ReturnPoint() const;

    bool _isBack = false;
    float _borderTop = 9.6f;
    std::uint64_t _player = 0;  // by id: weapons are rebuilt on a weapon change
};
