#pragma once
// The thunder net: damages only the first virus it touches, and is parked when its burst ends; the next
// launch restores its damage.
#include "game/battle/bullets/Bullet.h"

namespace engine {
class Collider2D;
}
class AnimatorWidget;

class ThunderBombBullet : public Bullet {
public:
    ThunderBombBullet() : Bullet(true) {}
    static constexpr const char* NAME = "anim_bullet_bomb_5";

    void Awake() override;
    void SetProperty(float damage, float scale);
    void OnTriggerLogic(float value) override;

    engine::Collider2D* range = nullptr;
    AnimatorWidget* anim = nullptr;
};
