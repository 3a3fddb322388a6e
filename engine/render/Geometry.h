#pragma once
// Turns draw items into world-space triangles; shared by the back ends.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Appends the item's triangles: vertices to `vertices`, indices (into `vertices`) to `indices`.
/// `list` supplies the vertices of Mesh items.
void Tessellate(const DrawItem& item, const DrawList* list, std::vector<Vertex>& vertices,
                std::vector<std::uint32_t>& indices);

/// How a polyline strip looks: width and colour ramp from its start to its end, a tint, and the sprite's UV
/// rectangle stretched along it.
struct LineStripStyle {
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White(), tint = Color::White();
    Rect uv{0, 0, 1, 1};
};

/// Appends a mitred triangle strip through `points` (in the strip's own space, mapped to world units by
/// `toWorld`) to `list`; returns {first index, index count}, or a count of 0 when the line has no length.
struct LineStripRange {
    std::uint32_t firstIndex = 0, indexCount = 0;
};
LineStripRange AddLineStrip(DrawList& list, std::span<const Vec2> points, const Affine2& toWorld,
                            const LineStripStyle& style);

}  // namespace engine
