/*
 * Positions an object's active children by rewriting their RectTransforms, then optionally resizes
 * the object around them. One pass walks the children with a running cursor for columns and rows,
 * or a slot index for grids, and the same totals give the size to fit. Values are written only
 * when they differ, so repeating the pass on a settled layout is mostly reads.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Setters re-lay out the subtree, so only what differs is written.
void Place(RectTransform& rt, Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 size, Vec2 pos) {
    if (rt.anchorMin() != amin || rt.anchorMax() != amax) rt.SetAnchors(amin, amax);
    if (rt.pivot() != pivot) rt.SetPivot(pivot);
    if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
    if (rt.anchoredPosition() != pos) rt.SetAnchoredPosition(pos);
}

}  // namespace

LayoutGroup::LayoutGroup(LayoutKind k) : kind(k) { _wantsUpdate = false; }

void LayoutGroup::Arrange() {
    RectTransform& self = EnsureRectTransform(gameObject());
    const Padding& p = padding;
    float cursor = 0;
    int index = 0;
    int columns = constraintCount;
    if (kind == LayoutKind::Grid && columns <= 0) {
        // n cells need only n - 1 gaps, so one gap is added to the width before dividing: inner
        // 320, cell 100 and gap 10 give 330 / 110 = 3 columns. The divisor is held at 1 or more,
        // and so is the column count, which is used below in % and /.
        float inner = self.rect().w - p.left - p.right;
        columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x) / std::max(1.0f, cellSize.x + spacing.x))));
    }
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        // Skipped children advance neither index nor cursor, so they leave no hole.
        if (!go.activeSelf()) continue;
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        switch (kind) {
            case LayoutKind::Vertical: {
                float h = rt->sizeDelta().y;
                if (index > 0) cursor += spacing.y;
                // The width is stretched, so the size delta is a negative inset and the shift
                // recentres it: padding 20 left and 10 right gives -30 and +5, which in a 200 wide
                // parent spans 20 to 190.
                Place(*rt, {0, 1}, {1, 1}, {0.5f, 1}, {-(p.left + p.right), h},
                      {(p.left - p.right) * 0.5f, -(p.top + cursor)});
                cursor += h;
                break;
            }
            case LayoutKind::Horizontal: {
                float w = rt->sizeDelta().x;
                if (index > 0) cursor += spacing.x;
                Place(*rt, {0, 0}, {0, 1}, {0, 0.5f}, {w, -(p.top + p.bottom)},
                      {p.left + cursor, (p.bottom - p.top) * 0.5f});
                cursor += w;
                break;
            }
            case LayoutKind::Grid: {
                int col = index % columns, row = index / columns;
                Place(*rt, {0, 1}, {0, 1}, {0, 1}, cellSize,
                      {p.left + col * (cellSize.x + spacing.x), -(p.top + row * (cellSize.y + spacing.y))});
                break;
            }
        }
        ++index;
    }
    if (!fitContent) return;
    float need = 0;
    switch (kind) {
        case LayoutKind::Vertical: need = p.top + p.bottom + cursor; break;
        case LayoutKind::Horizontal: need = p.left + p.right + cursor; break;
        case LayoutKind::Grid: {
            // Rounds up: 7 items in 3 columns give 9 / 3 = 3 rows. An empty grid fits to its
            // padding alone.
            int rows = index == 0 ? 0 : (index + columns - 1) / columns;
            need = p.top + p.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
            break;
        }
    }
    // A grid fits only its height, so this can't alter the width its column count came from.
    int axis = kind == LayoutKind::Horizontal ? 0 : 1;
    if (std::fabs((axis == 0 ? self.rect().w : self.rect().h) - need) > 1e-3f) self.SetSizeWithCurrentAnchors(axis, need);
}

void LayoutGroup::Deserialize(const nlohmann::json& f) {
    if (auto it = f.find("padding"); it != f.end()) {
        std::vector<float> v;
        FromJson(*it, v);
        if (v.size() != 4) throw std::invalid_argument("\"padding\" must be [left, right, top, bottom]");
        padding = {v[0], v[1], v[2], v[3]};
    }
    if (auto it = f.find("spacing"); it != f.end()) {
        if (it->is_number()) {
            float s = it->get<float>();
            spacing = {s, s};
        } else {
            FromJson(*it, spacing);
        }
    }
    ReadField(f, "cellSize", cellSize);
    ReadField(f, "constraintCount", constraintCount);
    ReadField(f, "fitContent", fitContent);
}

}  // namespace engine
