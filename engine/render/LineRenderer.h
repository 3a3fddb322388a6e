#pragma once
// A polyline of quads with a width and a colour ramp, in world or local space.
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer();

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    const Sprite* sprite = nullptr;  // stretched along each segment; untextured when null

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }

    /// "positions", "useWorldSpace", "loop", "startWidth", "endWidth", "width", "startColor", "endColor",
    /// "color", "sprite", plus the base's.
    void Deserialize(const nlohmann::json& fields) override;
    void Submit(DrawContext& ctx) override;

private:
    std::vector<Vec2> _strip;  // the frame's points in world units, reused
};

}  // namespace engine
