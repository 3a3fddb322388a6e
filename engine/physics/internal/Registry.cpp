// Settings, the layer matrix, and what colliders call between passes: joining, leaving, going live or
// idle, changing a shape field.
#include <algorithm>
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
