#pragma once
// The four walls the viruses bounce off: static boxes just outside the 10.8 x 19.2 field, tagged
// "WallTop", "WallLeft", "WallRight" and "WallButtom". The battle screen's wall node builds them.
#include <array>

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

class BattleWalls {
public:
    static constexpr float kThickness = 1.0f;
    /// Side walls reach this far above and below the field, past where viruses re-enter.
    static constexpr float kSideOverhang = 2.0f;

    /// Builds the walls under `parent` (top, left, right, bottom) and returns their colliders.
    static std::array<engine::BoxCollider2D*, 4> Build(engine::Transform& parent);
};
