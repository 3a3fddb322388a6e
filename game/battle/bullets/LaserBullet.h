#pragma once
// The laser beam: stretched from its base to the top, flashes wide and shrinks away.
#include "engine/core/Math.h"
#include "game/battle/bullets/Bullet.h"

namespace engine {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine

class LaserBullet : public Bullet {
public:
    /// It flashes wide for this long, then shrinks away for ZOOM_OUT_TIME and parks; a hit ends it no sooner.
    static constexpr float ZOOM_IN_TIME = 0.1f;
    static constexpr float ZOOM_OUT_TIME = 0.3f;
    LaserBullet() : Bullet(true) {}
    void Awake() override;
    void SetProperty(float damage) { atk = damage; }
    void SetSize(float width);
    void OnStart();
    void Clean() override;

    engine::SpriteRenderer* sprRenderer = nullptr;
    engine::BoxCollider2D* collider2d = nullptr;

private:
    engine::Vec3 _origin{0, 1, 1};
};
