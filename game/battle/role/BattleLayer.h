#pragma once
// The sprite layer 40 that battle objects join: the view manager's when it has built its layers, else a
// root object of the same name (battle tests and tools run without screens).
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
