#pragma once
// Value types shared by the draw list, the back ends and the renderers.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Axis-aligned rectangle, y up (world and local spaces); (x, y) is the lower-left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    constexpr bool operator==(const Rect&) const = default;
    static constexpr Rect MinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    /// The overlap of two rects; zero-sized (never negative) when they do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

/// How an item's pixels combine with the frame. Grey draws the sprite's grey variant.
enum class Material : std::uint8_t { Normal, Grey, Additive };

/// "Normal", "Grey"/"Gray", "Additive" (any case); Normal for anything else.
Material ParseMaterial(std::string_view name);
const char* MaterialName(Material m);

/// Image fill modes. Origins as in common UI kits: Horizontal 0 left / 1 right; Vertical 0 bottom /
/// 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left; Radial90 0 bottom-left, 1 top-left, 2 top-right,
/// 3 bottom-right; Radial180 0 bottom, 1 left, 2 top, 3 right.
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

/// A world-space vertex. uv (0, 0) is the texture's lower-left corner.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

}  // namespace engine
