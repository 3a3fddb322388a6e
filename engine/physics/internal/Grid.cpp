// The broad phase's grids: a layer's entries (what the pair loops read of each collider) and a uniform
// grid of them, built by a counting sort by cell.
#include <algorithm>

#include "engine/physics/internal/World.h"

namespace engine::physics {

void World::Build(Layer& l, Vec2 margin) {
    // Each collider is filed in every cell its box, spread by `margin`, touches.
    const CellMap cm = Cells();
    const int cols = cm.cols;
    const size_t size = static_cast<size_t>(_cells) + 1;
    l.start.assign(size, 0);
    std::int32_t* start = l.start.data();
    const size_t n = l.count;
    const Aabb* boxes = l.boxes.data();
    for (size_t i = 0; i < n; ++i) {
        const Aabb& b = boxes[i];
        const int x0 = cm.X(b.min.x - margin.x), x1 = cm.X(b.max.x + margin.x), y1 = cm.Y(b.max.y + margin.y);
        for (int y = cm.Y(b.min.y - margin.y); y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) ++start[y * cols + x + 1];
        }
    }
    for (size_t i = 1; i < size; ++i) start[i] += start[i - 1];
    _cursor.assign(l.start.begin(), l.start.end() - 1);
    // Grown, never shrunk, so a rebuild never re-initialises them; the boxes keep two spare slots.
    if (l.items.size() < static_cast<size_t>(l.start.back())) {
        l.items.resize(static_cast<size_t>(l.start.back()));
        l.itemBoxes.resize(static_cast<size_t>(l.start.back()) + 2);
    }
    std::int32_t* cursor = _cursor.data();
    CellItem* items = l.items.data();
    Lanes* itemBoxes = l.itemBoxes.data();
    const CellItem* entries = l.entries.data();
    for (size_t i = 0; i < n; ++i) {
        const Aabb& b = boxes[i];
        const int x0 = cm.X(b.min.x - margin.x), x1 = cm.X(b.max.x + margin.x), y1 = cm.Y(b.max.y + margin.y);
        const Lanes target = Target(b);
        for (int y = cm.Y(b.min.y - margin.y); y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const std::int32_t at = cursor[y * cols + x]++;
                items[at] = entries[i];
                itemBoxes[at] = target;
            }
        }
    }
    l.builtPass = _pass;
}

const Layer& World::Built(Layer& l) {
    if (l.builtPass != _pass) {
        Entries(l);
        Build(l);
    }
    return l;
}

const std::vector<CellItem>& World::Entries(Layer& l) {
    // A layer that only probes (the bullets) never needs its entries: its candidates read the proxies.
    if (l.entriesPass == _pass) return l.entries;
    l.entriesPass = _pass;
    l.entries.clear();
    const size_t n = l.count;
    for (size_t i = 0; i < n; ++i) {
        const std::int32_t slot = l.slots[i];
        const Proxy& p = _proxies[static_cast<size_t>(slot)];
        const std::uint32_t flags = (p.kind == ShapeKind::Circle ? kCircleFlag : 0u) | (p.trigger ? kTriggerFlag : 0u);
        l.entries.push_back(CellItem{l.boxes[i], p.circle.center, p.circle.radius, slot, p.serial, p.epoch, p.object, flags});
    }
    return l.entries;
}

void World::BuildStatic() {
    for (Layer& l : _static) {
        if (l.count || !l.start.empty()) {
            Entries(l);
            Build(l);
        }
    }
    ++_staticBuilds;
    _staticDirty = false;
}

}  // namespace engine::physics
