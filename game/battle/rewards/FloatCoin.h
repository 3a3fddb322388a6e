#pragma once
// Base of the floating reward pieces: a pooled field object that flies from where a reward appears to
// the counter that takes it, then parks at GameData::GameItemHidePos until it is taken again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class FloatCoin : public engine::Component {
public:
    FloatCoin();

    /// Parked in its pool, free to be taken.
    bool IsDirty() const { return _isDirty; }

    /// Start at `start` (local), fly `distance` along `angle` degrees (0 is up) in `duration` s, then on to
    /// the world position `target` at 10 units per second and arrive. `speed` is ignored by every piece.
    virtual void Moving(engine::Vec2 start, float angle, float speed, engine::Vec2 target, float distance,
                        float duration);
    /// Taken from the pool: no longer parked.
    virtual void SetInit() { _isDirty = false; }
    /// The arrival: the piece stops and parks.
    virtual void Clean();

    void Awake() override;

    /// Seconds the second leg takes to cover `distance` world units.
    static constexpr float RECOVER_SPEED = 10.0f;

protected:
    /// The shared two-leg flight; Clean runs when it ends.
    void FlyTwoLegs(engine::Vec2 start, float angle, engine::Vec2 target, float distance, float duration);
    void KillTweens();
    void Park();

    bool _isDirty = true;
    engine::Transform* _tran = nullptr;
    std::vector<engine::SpriteRenderer*> _renderers;
};
