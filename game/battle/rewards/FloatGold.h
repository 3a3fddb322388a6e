#pragma once
// The coin piece. A battle coin adds its count to the run's coins when it lands; a piece started without
// a count is only a picture of a reward its screen credits itself.
#include <span>

#include "game/battle/rewards/FloatCoin.h"

namespace engine {
class Animator;
}

class FloatGold : public FloatCoin {
public:
    /// The spinning animation; the template's Animator on this object.
    engine::Animator* anim = nullptr;

    /// Animation only: lands without crediting.
    void SetInit() override;
    /// A battle coin worth `count`.
    void SetInit(int count);

    void Moving(engine::Vec2 start, float angle, float speed, engine::Vec2 target, float distance,
                float duration) override;
    /// A battle coin flying to the HUD counter: 2 units out in 0.25 s, then home.
    void Moving(engine::Vec2 start, float angle, float speed);
    /// A path flight from `start` through world `path` points in `duration` s.
    void Moving(engine::Vec2 start, float duration, std::span<const engine::Vec3> path);

    void Clean() override;
    void Awake() override;

    int count() const { return _count; }
    bool isAddCoin() const { return _isAddCoin; }

private:
    void SetAnimOn(bool on);

    int _count = 0;
    bool _isAddCoin = false;
};
