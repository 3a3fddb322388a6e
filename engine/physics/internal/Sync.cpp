// The pass's first stage: every live collider's cached shape brought up to date with its transform and
// its box filed under its layer (dynamic or static), for the grids and pair loops that follow.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Prefetch.h"
#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

constexpr size_t kSyncAhead = 6;  // colliders ahead whose transforms are asked for

// Where the layer being filled is written: neighbours in the live list mostly share a layer, so the
// loop writes through these and switches only when the layer changes. Kept in registers.
struct LayerCursor {
    Layer* into = nullptr;
    int code = -1;  // layer, plus 32 for a static one
    Aabb* boxes = nullptr;
    std::int32_t* slots = nullptr;
    size_t at = 0;

    [[gnu::always_inline]] void Switch(Layer* layer, int newCode, size_t still) {
        if (into) into->count = at;
        code = newCode;
        into = layer;
        // Room for every collider still to come, so the loop never checks; storage only grows.
        const size_t need = into->count + still;
        if (into->boxes.size() < need) {
            into->boxes.resize(need);
            into->slots.resize(need);
        }
        boxes = into->boxes.data();
        slots = into->slots.data();
        at = into->count;
    }
    [[gnu::always_inline]] void Put(Lanes box, std::int32_t slot) {
        Store(boxes[at], box);
        slots[at] = slot;
        ++at;
    }
    void Close() {
        if (into) into->count = at;
    }
};

}  // namespace

void World::ReadCollider(Proxy& p) {
    p.dirty = false;
    p.trigger = p.collider->isTrigger();
    p.isStatic = p.collider->isStatic();
    p.localOffset = p.collider->offset();
    if (p.kind == ShapeKind::Circle) p.localRadius = static_cast<const CircleCollider2D*>(p.collider)->radius();
}

[[gnu::always_inline]] inline bool World::UpdateShape(Proxy& p, Lanes& box) {
    if (p.dirty) ReadCollider(p);
    if (p.kind == ShapeKind::Circle) {
        // The same arithmetic as Collider2D::GetWorldShape, without reading the collider; written out
        // so the compiler works the centre once and builds the box from it in one register.
        const Affine2& m = p.transform().worldMatrix();
        const Vec3 s = p.transform().lossyScale();
        const Vec2 o = p.localOffset;
        const float x = m.a * o.x + m.c * o.y + m.tx, y = m.b * o.x + m.d * o.y + m.ty;
        const float r = p.localRadius * std::max(std::fabs(s.x), std::fabs(s.y));
        p.circle = CircleShape{{x, y}, r};
        box = CircleBox(x, y, r);
        return r > 0;
    }
    WorldShape& shape = _shapes[static_cast<size_t>(p.shapeSlot)];
    const bool hasShape = p.collider->GetWorldShape(shape);
    if (hasShape) p.box = BoundsOf(shape);
    box = Load(p.box);
    return hasShape;
}

// Brings one proxy up to date; its box comes back in box form. Whether it lies in the grid.
[[gnu::always_inline]] inline bool World::SyncProxy(Proxy& p, Lanes& box, Lanes grid, bool& staticDirty) {
    // Worked on in locals: the proxy's flag stores would otherwise force its shape to be re-read.
    const unsigned version = p.transform().version();
    if (!p.dirty && version == p.tfVersion) {
        box = Load(p.Box());
        return p.inGrid;
    }
    const bool wasInStaticGrid = p.isStatic && p.inGrid;
    p.tfVersion = version;
    const bool hasShape = UpdateShape(p, box);
    const bool inGrid = hasShape & AllLess(Probe(box), grid);
    p.inGrid = inGrid;
    staticDirty |= wasInStaticGrid || (p.isStatic && inGrid);
    return inGrid;
}

void World::Sync() {
    if (_settingsDirty) ApplySettings();
    if (++_pass == 0) _pass = 1;
    _syncChanges = _changes;
    for (std::uint32_t m = _dynamicLayers; m; m &= m - 1) _dynamic[std::countr_zero(m)].count = 0;
    for (std::uint32_t m = _staticLayers; m; m &= m - 1) _static[std::countr_zero(m)].count = 0;
    // Locals, not members: the loop's stores would otherwise force them to be re-read every time.
    std::uint32_t dynamicLayers = 0, staticLayers = 0;
    bool staticDirty = false;
    const Lanes grid = Target(_gridBounds);
    Proxy* const proxies = _proxies.data();
    const std::int32_t* const live = _live.data();
    const size_t liveCount = _live.size();
    LayerCursor cursor;
    for (size_t li = 0; li < liveCount; ++li) {
        const std::int32_t slot = live[li];
        // The objects lie all over the heap: ask for the coming ones early (addresses only). What is read
        // of one, its layer and its transform's world state, shares the line the transform starts on.
        if (li + kSyncAhead < liveCount) Prefetch(&proxies[static_cast<size_t>(live[li + kSyncAhead])].transform());
        Proxy& p = proxies[static_cast<size_t>(slot)];
        Lanes box;
        if (!SyncProxy(p, box, grid, staticDirty)) continue;
        const int layer = p.object->layer() & 31;
        const bool isStatic = p.isStatic;
        if (layer != p.layer) {
            p.layer = static_cast<std::int8_t>(layer);
            staticDirty |= isStatic;
        }
        const int code = layer | (isStatic ? 32 : 0);
        if (code != cursor.code) [[unlikely]] {
            cursor.Switch((isStatic ? _static : _dynamic) + layer, code, liveCount - li);
            (isStatic ? staticLayers : dynamicLayers) |= 1u << layer;
        }
        cursor.Put(box, slot);
    }
    cursor.Close();
    if (staticDirty || staticLayers != _staticLayers) _staticDirty = true;
    _dynamicLayers = dynamicLayers;
    _staticLayers = staticLayers;
}

}  // namespace engine::physics
