#pragma once
// Layout groups: place the active children of an object in a column, a row or a grid, every frame after
// the updates (so items added or shown this frame are placed before the draw). With `fitContent` the
// object's own rect grows to hold them (scroll contents).
//
// Column: children span the width (inside the padding), stacked from the top with their own heights.
// Row: children span the height, laid left to right with their own widths. Grid: `cellSize` cells, left
// to right then top to bottom, `constraintCount` columns (0: as many as fit the width).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LayoutKind : std::uint8_t { Vertical, Horizontal, Grid };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    explicit LayoutGroup(LayoutKind kind = LayoutKind::Vertical);

    LayoutKind kind;
    Padding padding;
    Vec2 spacing{};  // x between columns, y between rows (Vertical uses y, Horizontal x)
    Vec2 cellSize{100, 100};
    int constraintCount = 0;
    bool fitContent = false;

    /// Places the children now.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
    void Deserialize(const nlohmann::json& fields) override;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(LayoutKind::Vertical) {}
};
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(LayoutKind::Horizontal) {}
};
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() : LayoutGroup(LayoutKind::Grid) {}
};

}  // namespace engine
