// Settings, the layer matrix, and what colliders call between passes: joining, leaving, going live or
// idle, changing a shape field.
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string>

#include "engine/io/Log.h"
#include "engine/physics/internal/World.h"

namespace engine::physics {

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

World::World(const PhysicsSettings& settings) : _settings(settings) {
    std::fill(std::begin(_matrix), std::end(_matrix), kAllLayers);
    ApplySettings();
}

void World::Configure(const PhysicsSettings& settings) {
    _settings = settings;
    _settingsDirty = true;
    if (!_stepping) ApplySettings();
}

void World::ApplySettings() {
    PhysicsSettings& s = _settings;
    if (!(s.cellSize > 0.01f)) {
        Log::Warn("Physics2D: cell size " + std::to_string(s.cellSize) + " is too small; using 0.6");
        s.cellSize = 0.6f;
    }
    if (!(s.gridMax.x > s.gridMin.x) || !(s.gridMax.y > s.gridMin.y)) {
        Log::Warn("Physics2D: empty grid bounds; using the defaults");
        s.gridMin = PhysicsSettings{}.gridMin;
        s.gridMax = PhysicsSettings{}.gridMax;
    }
    _cols = std::clamp(static_cast<int>(std::ceil((s.gridMax.x - s.gridMin.x) / s.cellSize)), 1, 4096);
    _rows = std::clamp(static_cast<int>(std::ceil((s.gridMax.y - s.gridMin.y) / s.cellSize)), 1, 4096);
    if (static_cast<long>(_cols) * _rows > (1 << 20)) {
        Log::Warn("Physics2D: grid too fine; capping its cell count");
        _rows = std::max(1, (1 << 20) / _cols);
    }
    _invCell = 1.0f / s.cellSize;
    _gridBounds = {s.gridMin, s.gridMax};
    _cells = _cols * _rows;
    // Every grid and cached shape was made for the old mapping.
    for (Layer& l : _dynamic) l.builtPass = 0;
    for (Layer& l : _static) l.builtPass = 0;
    for (Union& u : _unions) u.built = false;
    for (Proxy& p : _proxies) {
        p.dirty = true;
        p.inGrid = false;
    }
    _staticDirty = true;
    _settingsDirty = false;
    ReserveLists();
}

void World::Reserve(int colliders, int pairs, std::uint32_t layers) {
    _reserved.colliders = std::max(_reserved.colliders, static_cast<size_t>(std::max(0, colliders)));
    _reserved.pairs = std::max(_reserved.pairs, static_cast<size_t>(std::max(0, pairs)));
    _reserved.layers |= layers;
    ReserveLists();
}

// Every list a pass fills, grown to what the reserve can put in it. The grow-only lists that the loops
// write through a pointer (their size is their room) are resized; the rest are reserved.
void World::ReserveProbe(int layer, float halfExtent) {
    if (!ValidLayer(layer) || !(halfExtent > 0)) return;
    float& probe = _reserved.probe[layer];
    probe = std::max(probe, halfExtent);
    ReserveLists();
}

void World::ReserveLists() {
    const size_t n = _reserved.colliders, pairs = _reserved.pairs;
    if (n == 0 && pairs == 0) return;
    const size_t cells = static_cast<size_t>(_cells) + 1;
    auto grow = [](auto& list, size_t size) {
        if (list.size() < size) list.resize(size);
    };
    _proxies.reserve(n);
    _freeProxies.reserve(n);
    _live.reserve(n);
    _shapes.reserve(n);
    _freeShapes.reserve(n);
    for (std::vector<PairRec>* list : {&_previous, &_current, &_sortScratch}) list->reserve(pairs);
    _events.reserve(pairs);
    const int bucketBits = std::clamp(static_cast<int>(std::bit_width(pairs)) - 1, 6, 14);
    _sortBuckets.reserve((size_t{1} << bucketBits) + 1);
    // A probe's candidates: its box pairs so far, a crowded cell's items and two fixed tests a probe.
    grow(_candidates, pairs + 3 * n);
    grow(_found, pairs);
    grow(_probeCells, n);
    grow(_sweep, std::min(n, kSweepMax));
    _cursor.reserve(cells);
    _queryHits.reserve(n);
    // A collider no bigger than a cell is filed in at most four of a layer's cells, and in nine of a
    // union's, whose items are spread by half a probe's size.
    auto layer = [&](Layer& l, size_t filed) {
        grow(l.boxes, n);
        grow(l.slots, n);
        l.entries.reserve(n);
        l.start.reserve(cells);
        grow(l.items, filed * n);
        grow(l.itemBoxes, filed * n + 2);
    };
    // A probe half `h` across spreads each item over (cell + 2h) / cell cells a side, plus one for the
    // cell boundary it may straddle.
    const float cell = 1.0f / _invCell;
    for (std::uint32_t m = _reserved.layers; m; m &= m - 1) {
        const int l = std::countr_zero(m);
        layer(_dynamic[l], 4);
        layer(_static[l], 4);
        const size_t side = static_cast<size_t>(std::ceil((cell + 2 * _reserved.probe[l]) / cell)) + 1;
        layer(_unions[l].grid, std::max<size_t>(9, side * side));
    }
}

void World::Reset() {
    ++_changes;
    std::fill(std::begin(_matrix), std::end(_matrix), kAllLayers);
    _previous.clear();
    _current.clear();
    _events.clear();
    _stats = {};
    Configure(PhysicsSettings{});
}

void World::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Warn("Physics2D: IgnoreLayerCollision with a layer outside 0..31");
        return;
    }
    if (ignore) {
        _matrix[a] &= ~(1u << b);
        _matrix[b] &= ~(1u << a);
    } else {
        _matrix[a] |= 1u << b;
        _matrix[b] |= 1u << a;
    }
}

bool World::GetIgnoreLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (_matrix[a] & (1u << b)) == 0;
}

std::uint32_t World::GetLayerCollisionMask(int layer) const { return ValidLayer(layer) ? _matrix[layer] : 0; }

int World::Register(Collider2D& collider) {
    int slot;
    if (!_freeProxies.empty()) {
        // The lowest free slot, so colliders made one after another sit in ascending order, whatever
        // order the earlier ones left in: the pass walks the proxies as a forward stream.
        std::pop_heap(_freeProxies.begin(), _freeProxies.end(), std::greater<>());
        slot = _freeProxies.back();
        _freeProxies.pop_back();
    } else {
        slot = static_cast<int>(_proxies.size());
        _proxies.emplace_back();
    }
    ++_changes;
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    const std::uint32_t epoch = p.epoch + 1;
    p = Proxy{};
    p.epoch = epoch;
    p.collider = &collider;
    p.object = &collider.gameObject();
    p.serial = ++_nextSerial;
    p.kind = KindOf(collider.type());
    if (p.kind != ShapeKind::Circle) {
        if (!_freeShapes.empty()) {
            p.shapeSlot = _freeShapes.back();
            _freeShapes.pop_back();
        } else {
            p.shapeSlot = static_cast<int>(_shapes.size());
            _shapes.emplace_back();
        }
    }
    return slot;
}

void World::Unregister(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= _proxies.size()) return;
    SetLive(slot, false);
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (!p.collider) return;
    ++_changes;
    if (p.shapeSlot >= 0) _freeShapes.push_back(p.shapeSlot);
    p.shapeSlot = -1;
    p.collider = nullptr;
    p.object = nullptr;
    p.serial = 0;
    p.inGrid = false;
    _freeProxies.push_back(slot);
    std::push_heap(_freeProxies.begin(), _freeProxies.end(), std::greater<>());
}

void World::SetLive(int slot, bool live) {
    if (slot < 0 || static_cast<size_t>(slot) >= _proxies.size()) return;
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (!p.collider) return;
    ++_changes;
    if (live) {
        if (p.liveIndex >= 0) return;
        p.liveIndex = static_cast<int>(_live.size());
        _live.push_back(slot);
        p.dirty = true;
        return;
    }
    if (p.liveIndex < 0) return;
    const int last = _live.back();
    _live[static_cast<size_t>(p.liveIndex)] = last;
    _proxies[static_cast<size_t>(last)].liveIndex = p.liveIndex;
    _live.pop_back();
    p.liveIndex = -1;
    ++p.epoch;
    if (p.isStatic && p.inGrid) _staticDirty = true;
    p.inGrid = false;
}

void World::MarkDirty(int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < _proxies.size()) _proxies[static_cast<size_t>(slot)].dirty = true;
}

void World::RestartContacts(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= _proxies.size()) return;
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (!p.collider) return;
    // A new epoch makes every pair it is in new to the next pass, and stale for the rest of this one.
    ++_changes;
    ++p.epoch;
    if (p.isStatic && p.inGrid) _staticDirty = true;  // the kept wall grids hold the old epoch
}

}  // namespace engine::physics
