#pragma once
// The sprite layer 40 that battle objects join: the root object the view manager builds for it, made
// here when missing (battle tests and tools run without screens).
namespace engine {
class Transform;
}

class BattleLayer {
public:
    static constexpr int ORDER = 40;
    static engine::Transform* Sprite();
    /// Half the reference height in world units (the top of the field).
    static float OriginalHeightHalf();
};
