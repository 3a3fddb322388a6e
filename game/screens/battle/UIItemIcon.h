#pragma once
// The strip of running-effect icons: each child glides to its slot, so the icons close ranks when
// one goes.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class UIItemIcon : public engine::Component {
public:
    static constexpr float SLOT_Y = 550.0f;

    UIItemIcon() { _wantsLateUpdate = false; }

    engine::Vec2 GridSize{};
    float ApproachSpeed = 4.0f;

    /// Puts `child` under the strip as the last icon, straight on its slot.
    void AppendChild(engine::Transform& child);
    /// Anchored position of slot `index`.
    engine::Vec2 GetAnchoredPos(int index) const;

    void Awake() override;
    void Update() override;
    /// "GridSize" [x, y], "ApproachSpeed".
    void Deserialize(const nlohmann::json& fields) override;

private:
    engine::RectTransform* _rectTran = nullptr;
};
