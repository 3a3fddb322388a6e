#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Prefetch.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

enum : std::uint8_t { kCollision = 0, kTrigger = 1 };
enum : std::uint8_t { kTriggerEnter = 0, kTriggerStay = 1, kCollisionEnter = 2 };

constexpr size_t kPrefetchStage = 8;  // events between two prefetch stages
constexpr size_t kPrefetchAhead = 8;  // candidates ahead
constexpr size_t kSyncAhead = 6;

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : _settings(settings) {
    std::fill(std::begin(_matrix), std::end(_matrix), kAllLayers);
    ApplySettings();
}

void PhysicsWorld::Configure(const PhysicsSettings& settings) {
    _settings = settings;
    _settingsDirty = true;
    if (!_stepping) ApplySettings();
}

void PhysicsWorld::ApplySettings() {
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

void PhysicsWorld::Reset() {
    ++_changes;
    std::fill(std::begin(_matrix), std::end(_matrix), kAllLayers);
    _previous.clear();
    _current.clear();
    _events.clear();
    _stats = {};
    Configure(PhysicsSettings{});
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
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

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (_matrix[a] & (1u << b)) == 0;
}

std::uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const { return ValidLayer(layer) ? _matrix[layer] : 0; }

// ---- registration ----

int PhysicsWorld::Register(Collider2D& collider) {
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
    p.type = collider.type();
    if (p.type != Collider2D::Type::Circle) {
        if (!_freePolygons.empty()) {
            p.polygon = _freePolygons.back();
            _freePolygons.pop_back();
        } else {
            p.polygon = static_cast<int>(_polygons.size());
            _polygons.emplace_back();
        }
    }
    return slot;
}

void PhysicsWorld::Unregister(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= _proxies.size()) return;
    SetLive(slot, false);
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (!p.collider) return;
    ++_changes;
    if (p.polygon >= 0) _freePolygons.push_back(p.polygon);
    p.polygon = -1;
    p.collider = nullptr;
    p.object = nullptr;
    p.serial = 0;
    p.inGrid = false;
    _freeProxies.push_back(slot);
    std::push_heap(_freeProxies.begin(), _freeProxies.end(), std::greater<>());
}

void PhysicsWorld::SetLive(int slot, bool live) {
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

void PhysicsWorld::MarkDirty(int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < _proxies.size()) _proxies[static_cast<size_t>(slot)].dirty = true;
}

void PhysicsWorld::RestartContacts(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= _proxies.size()) return;
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (!p.collider) return;
    // A new epoch makes every pair it is in new to the next pass, and stale for the rest of this one.
    ++_changes;
    ++p.epoch;
    if (p.isStatic && p.inGrid) _staticDirty = true;  // the kept wall grids hold the old epoch
}

// ---- the pass ----

int PhysicsWorld::CellX(float x) const { return Cells().X(x); }

int PhysicsWorld::CellY(float y) const { return Cells().Y(y); }

void PhysicsWorld::ReadCollider(Proxy& p) {
    p.dirty = false;
    p.trigger = p.collider->isTrigger();
    p.isStatic = p.collider->isStatic();
    p.localOffset = p.collider->offset();
    if (p.type == Collider2D::Type::Circle) p.localRadius = static_cast<const CircleCollider2D*>(p.collider)->radius();
}

inline bool PhysicsWorld::UpdateShape(Proxy& p, Lanes& box) {
    if (p.dirty) ReadCollider(p);
    if (p.type == Collider2D::Type::Circle) {
        // The same arithmetic as Collider2D::GetWorldShape, without reading the collider; written out
        // so the compiler works the centre once and builds the box from it in one register.
        const Affine2& m = p.transform().worldMatrix();
        const Vec3 s = p.transform().lossyScale();
        const Vec2 o = p.localOffset;
        const float x = m.a * o.x + m.c * o.y + m.tx, y = m.b * o.x + m.d * o.y + m.ty;
        const float r = p.localRadius * std::max(std::fabs(s.x), std::fabs(s.y));
        p.circle = CircleShape{{x, y}, r};
        box = Lanes{x, y, x, y} + Lanes{-r, -r, r, r};
        return r > 0;
    }
    PolygonShape& poly = _polygons[static_cast<size_t>(p.polygon)];
    CircleShape unused;
    const bool hasShape = p.collider->GetWorldShape(unused, poly);
    if (hasShape) p.box = BoundsOf(poly);
    box = Load(p.box);
    return hasShape;
}

void PhysicsWorld::Sync() {
    if (_settingsDirty) ApplySettings();
    if (++_pass == 0) _pass = 1;
    for (std::uint32_t m = _dynamicLayers; m; m &= m - 1) _dynamic[std::countr_zero(m)].count = 0;
    for (std::uint32_t m = _staticLayers; m; m &= m - 1) _static[std::countr_zero(m)].count = 0;
    const std::uint32_t staticBefore = _staticLayers;
    // Locals, not members: the loop's stores would otherwise force them to be re-read every time.
    std::uint32_t dynamicLayers = 0, staticLayers = 0;
    bool staticDirty = false;
    const Lanes grid = Flip(_gridBounds);
    Proxy* const proxies = _proxies.data();
    const std::int32_t* const live = _live.data();
    const size_t liveCount = _live.size();
    // Neighbours in the live list mostly share a layer, so the layer being filled is written through
    // local cursors, switched only when the layer changes.
    Layer* into = nullptr;
    int intoCode = -1;
    Aabb* boxOut = nullptr;
    std::int32_t* slotOut = nullptr;
    size_t at = 0;
    for (size_t li = 0; li < liveCount; ++li) {
        const std::int32_t slot = live[li];
        // The objects lie all over the heap: ask for the coming ones early (addresses only). What is read
        // of one, its layer and its transform's world state, shares the line the transform starts on.
        if (li + kSyncAhead < liveCount) Prefetch(&proxies[static_cast<size_t>(live[li + kSyncAhead])].transform());
        Proxy& p = proxies[static_cast<size_t>(slot)];
        // Worked on in locals: the proxy's flag stores would otherwise force its shape to be re-read.
        Lanes box;  // (min.x, min.y, max.x, max.y)
        bool inGrid;
        const unsigned version = p.transform().version();
        if (p.dirty || version != p.tfVersion) {
            const bool wasInStaticGrid = p.isStatic && p.inGrid;
            p.tfVersion = version;
            const bool hasShape = UpdateShape(p, box);
            inGrid = hasShape & AllLess(box * Lanes{1, 1, -1, -1}, grid);
            p.inGrid = inGrid;
            staticDirty |= wasInStaticGrid || (p.isStatic && inGrid);
        } else {
            inGrid = p.inGrid;
            box = Load(p.Box());
        }
        if (!inGrid) continue;
        const int layer = p.object->layer() & 31;
        const bool isStatic = p.isStatic;
        if (layer != p.layer) {
            p.layer = static_cast<std::int8_t>(layer);
            staticDirty |= isStatic;
        }
        const int code = layer | (isStatic ? 32 : 0);
        if (code != intoCode) [[unlikely]] {
            if (into) into->count = at;
            intoCode = code;
            into = (isStatic ? _static : _dynamic) + layer;
            (isStatic ? staticLayers : dynamicLayers) |= 1u << layer;
            // Room for every collider still to come, so the loop never checks; storage only grows.
            const size_t need = into->count + (liveCount - li);
            if (into->boxes.size() < need) {
                into->boxes.resize(need);
                into->slots.resize(need);
            }
            boxOut = into->boxes.data();
            slotOut = into->slots.data();
            at = into->count;
        }
        std::memcpy(static_cast<void*>(&boxOut[at]), &box, sizeof box);
        slotOut[at] = slot;
        ++at;
    }
    if (into) into->count = at;
    _dynamicLayers = dynamicLayers;
    _staticLayers = staticLayers;
    if (staticDirty) _staticDirty = true;
    if (_staticLayers != staticBefore) _staticDirty = true;
}

void PhysicsWorld::Build(Layer& l, Vec2 margin) {
    // A counting sort of the layer's colliders by cell; each spreads `margin` beyond its box.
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
        const Lanes flipped = Flip(b);
        for (int y = cm.Y(b.min.y - margin.y); y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const std::int32_t at = cursor[y * cols + x]++;
                items[at] = entries[i];
                itemBoxes[at] = flipped;
            }
        }
    }
    l.builtPass = _pass;
}

const PhysicsWorld::Layer& PhysicsWorld::Built(Layer& l) {
    if (l.builtPass != _pass) {
        Entries(l);
        Build(l);
    }
    return l;
}

const std::vector<PhysicsWorld::CellItem>& PhysicsWorld::Entries(Layer& l) {
    if (l.entriesPass == _pass) return l.entries;
    l.entriesPass = _pass;
    l.entries.clear();
    const size_t n = l.count;
    for (size_t i = 0; i < n; ++i) {
        const std::int32_t slot = l.slots[i];
        const Proxy& p = _proxies[static_cast<size_t>(slot)];
        const std::uint32_t flags =
            (p.type == Collider2D::Type::Circle ? kCircle : 0u) | (p.trigger ? kTriggerFlag : 0u);
        l.entries.push_back(CellItem{l.boxes[i], p.circle.center, p.circle.radius, slot, p.serial, p.epoch, p.object, flags});
    }
    return l.entries;
}

bool PhysicsWorld::OverlapProxies(const Proxy& a, const Proxy& b) const {
    using T = Collider2D::Type;
    const bool ca = a.type == T::Circle, cb = b.type == T::Circle;
    if (ca && cb) return Overlaps(a.circle, b.circle);
    if (cb) return Overlaps(_polygons[static_cast<size_t>(a.polygon)], b.circle);
    if (ca) return Overlaps(_polygons[static_cast<size_t>(b.polygon)], a.circle);
    return Overlaps(_polygons[static_cast<size_t>(a.polygon)], _polygons[static_cast<size_t>(b.polygon)]);
}

bool PhysicsWorld::CollideProxies(const Proxy& a, const Proxy& b, Contact2D& out) const {
    using T = Collider2D::Type;
    const bool ca = a.type == T::Circle, cb = b.type == T::Circle;
    if (ca && cb) return Collide(a.circle, b.circle, out);
    if (cb) return Collide(_polygons[static_cast<size_t>(a.polygon)], b.circle, out);
    if (ca) {
        if (!Collide(_polygons[static_cast<size_t>(b.polygon)], a.circle, out)) return false;
        out.normal = -out.normal;
        return true;
    }
    return Collide(_polygons[static_cast<size_t>(a.polygon)], _polygons[static_cast<size_t>(b.polygon)], out);
}

[[gnu::always_inline]] inline void PhysicsWorld::AddCandidate(const CellItem& a, const CellItem& b, int cell) {
    if (cell >= 0) {
        // A pair sharing several cells is handled in the one holding the corner of their overlap.
        const float ix = std::max(a.box.min.x, b.box.min.x), iy = std::max(a.box.min.y, b.box.min.y);
        if (CellY(iy) * _cols + CellX(ix) != cell) return;
    }
    ++_stats.candidates;
    if (a.object == b.object) return;
    if (a.flags & b.flags & kCircle) {
        const float r = a.radius + b.radius;
        if ((b.center - a.center).SqrLength() >= r * r) return;
    } else if (!OverlapProxies(_proxies[static_cast<size_t>(a.proxy)], _proxies[static_cast<size_t>(b.proxy)])) {
        return;
    }
    const bool aFirst = a.serial < b.serial;
    const CellItem& lo = aFirst ? a : b;
    const CellItem& hi = aFirst ? b : a;
    _current.push_back(PairRec{(static_cast<std::uint64_t>(lo.serial) << 32) | hi.serial, lo.proxy, hi.proxy, lo.epoch,
                               hi.epoch, ((a.flags | b.flags) & kTriggerFlag) ? kTrigger : kCollision});
}

void PhysicsWorld::SelfPairs(Layer& layer) {
    const size_t n = layer.count;
    if (n <= kSweepMax) {
        Entries(layer);
        // A few colliders (the viruses): sorted by left edge and swept, cheaper than a grid's every cell.
        _sweep.resize(n);
        SweepItem* order = _sweep.data();
        const CellItem* entries = layer.entries.data();
        for (size_t i = 0; i < n; ++i) order[i] = SweepItem{entries[i].box.min.x, static_cast<std::uint32_t>(i)};
        std::sort(order, order + n, [](const SweepItem& x, const SweepItem& y) {
            return x.minX < y.minX || (x.minX == y.minX && x.index < y.index);
        });
        for (size_t i = 0; i < n; ++i) {
            const CellItem& a = entries[order[i].index];
            // Later items start further right; once one starts past a's right edge, so do the rest.
            for (size_t j = i + 1; j < n && order[j].minX < a.box.max.x; ++j) {
                const CellItem& b = entries[order[j].index];
                if (a.box.Overlaps(b.box)) AddCandidate(a, b, -1);
            }
        }
        return;
    }
    const Layer& l = Built(layer);
    const std::int32_t* start = l.start.data();
    const CellItem* items = l.items.data();
    for (int c = 0; c < _cells; ++c) {
        const int a1 = start[c + 1];
        for (int i = start[c]; i < a1; ++i) {
            for (int j = i + 1; j < a1; ++j) {
                if (items[i].box.Overlaps(items[j].box)) AddCandidate(items[i], items[j], c);
            }
        }
    }
}

void PhysicsWorld::CrossPairs(const Layer& probe, const Layer& grid) {
    // The grid's items spread by the probe layer's largest half extents, so each probe looks only in
    // the cell of its centre, and finds each pair once. The test outcomes are as random as the scene,
    // so both loops run without branches on them: the box tests keep overlapping candidates, the exact
    // tests keep overlapping pairs.
    const CellMap cm = Cells();
    const std::int32_t* start = grid.start.data();
    const CellItem* items = grid.items.data();
    const Lanes* itemBoxes = grid.itemBoxes.data();
    const Aabb* boxes = probe.boxes.data();
    const std::int32_t* slots = probe.slots.data();
    const Proxy* proxies = _proxies.data();
    const size_t n = probe.count;
    // Every probe tests the first two items of its cell whatever the count (the item boxes are padded),
    // so the loop's length rarely depends on the scene; only crowded cells take the second loop.
    // Room for the fixed tests of every probe still to come is kept, so only a crowded cell checks.
    constexpr int kFixed = 2;
    if (_candidates.size() < n * kFixed) _candidates.resize(n * kFixed);
    Candidate* out = _candidates.data();
    // The cells first, in a loop of their own: its iterations are independent, so the processor
    // overlaps many of them, where the lookups below would stall on each one's arithmetic.
    if (_probeCells.size() < n) _probeCells.resize(n);
    std::int32_t* const cells = _probeCells.data();
    for (size_t i = 0; i < n; ++i) cells[i] = cm.CenterCell(Load(boxes[i]));
    size_t nc = 0;
    for (size_t i = 0; i < n; ++i) {
        const Lanes box = Load(boxes[i]);
        const int c = cells[i];
        const int k0 = start[c], k1 = start[c + 1];
        const Lanes a = box * Lanes{1, 1, -1, -1};
        auto overlaps = [&](int k) { return AllLess(a, itemBoxes[k]); };
        // Both fixed tests are worked out before either is kept, so the count advances once a probe.
        const size_t v0 = (k0 < k1) & overlaps(k0), v1 = (k0 + 1 < k1) & overlaps(k0 + 1);
        const auto self = static_cast<std::uint32_t>(i);
        out[nc] = Candidate{self, static_cast<std::uint32_t>(k0)};
        out[nc + v0] = Candidate{self, static_cast<std::uint32_t>(k0 + 1)};
        nc += v0 + v1;
        if (k1 - k0 > kFixed) [[unlikely]] {
            const size_t need = nc + static_cast<size_t>(k1 - k0 - kFixed) + kFixed * (n - i - 1);
            if (_candidates.size() < need) {
                _candidates.resize(2 * need);
                out = _candidates.data();
            }
            for (int k = k0 + kFixed; k < k1; ++k) {
                out[nc] = Candidate{self, static_cast<std::uint32_t>(k)};
                nc += overlaps(k);
            }
        }
    }
    _stats.candidates += static_cast<int>(nc);
    if (_found.size() < nc) _found.resize(nc);
    PairRec* found = _found.data();
    const Candidate* cand = _candidates.data();
    size_t m = 0;
    for (size_t j = 0; j < nc; ++j) {
        // The probes' proxies were last read by the sync, long enough ago to have left the cache.
        if (j + kPrefetchAhead < nc) Prefetch(&proxies[static_cast<size_t>(slots[cand[j + kPrefetchAhead].probe])]);
        const std::int32_t slotA = slots[cand[j].probe];
        const Proxy& a = proxies[static_cast<size_t>(slotA)];
        const CellItem& b = items[cand[j].item];
        bool hit;
        if ((a.type == Collider2D::Type::Circle) & ((b.flags & kCircle) != 0)) {
            const float r = a.circle.radius + b.radius;
            hit = ((b.center - a.circle.center).SqrLength() < r * r) & (a.object != b.object);
        } else {
            hit = a.object != b.object && OverlapProxies(a, proxies[static_cast<size_t>(b.proxy)]);
        }
        const bool aFirst = a.serial < b.serial;
        const std::uint32_t loSerial = aFirst ? a.serial : b.serial, hiSerial = aFirst ? b.serial : a.serial;
        const std::int32_t loProxy = aFirst ? slotA : b.proxy, hiProxy = aFirst ? b.proxy : slotA;
        const std::uint32_t loEpoch = aFirst ? a.epoch : b.epoch, hiEpoch = aFirst ? b.epoch : a.epoch;
        found[m] = PairRec{(static_cast<std::uint64_t>(loSerial) << 32) | hiSerial, loProxy, hiProxy, loEpoch, hiEpoch,
                           (a.trigger || (b.flags & kTriggerFlag)) ? kTrigger : kCollision};
        m += hit;
    }
    _current.insert(_current.end(), found, found + m);
}

void PhysicsWorld::EndSegment() {
    if (_segmentCount < kMaxSegments) _segmentEnds[_segmentCount] = _current.size();
    ++_segmentCount;
}

void PhysicsWorld::FindPairs() {
    _current.clear();
    _segmentCount = 0;
    _stats.candidates = 0;
    // Each layer pair is tested once: the smaller layer is gridded and the larger one looks itself up in
    // it; static layers are always the grid. A layer looks itself up once in the union of all it meets.
    // Partners by code: a layer number, plus 32 for a static layer.
    std::uint8_t partners[32][64];
    int counts[32] = {};
    for (std::uint32_t m = _dynamicLayers; m; m &= m - 1) {
        const int l = std::countr_zero(m);
        const std::uint32_t meets = _matrix[l];
        Layer& mine = _dynamic[l];
        if (meets & (1u << l)) {
            SelfPairs(mine);
            EndSegment();
        }
        for (std::uint32_t n = _dynamicLayers & meets & ~((2u << l) - 1); n; n &= n - 1) {
            const int k = std::countr_zero(n);
            Layer& other = _dynamic[k];
            if (mine.count <= other.count) {
                partners[k][counts[k]++] = static_cast<std::uint8_t>(l);
            } else {
                partners[l][counts[l]++] = static_cast<std::uint8_t>(k);
            }
        }
        for (std::uint32_t n = _staticLayers & meets; n; n &= n - 1)
            partners[l][counts[l]++] = static_cast<std::uint8_t>(32 + std::countr_zero(n));
    }
    for (std::uint32_t m = _dynamicLayers; m; m &= m - 1) {
        const int l = std::countr_zero(m);
        if (counts[l] == 0) continue;
        const Layer& mine = _dynamic[l];
        // The grid spreads its items by the probes' largest half extents.
        Lanes extent{0, 0, 0, 0};  // largest (width, height), twice over
        for (size_t i = 0; i < mine.count; ++i) {
            const Lanes b = Load(mine.boxes[i]);  // (min.x, min.y, max.x, max.y)
            const Lanes size = __builtin_shufflevector(b, b, 2, 3, 2, 3) - b;
            extent = extent < size ? size : extent;
        }
        const Vec2 margin{extent[0] * 0.5f, extent[1] * 0.5f};
        Union& u = _unions[l];
        std::uint32_t dynamicMask = 0, staticMask = 0;
        for (int i = 0; i < counts[l]; ++i) {
            const int code = partners[l][i];
            (code >= 32 ? staticMask : dynamicMask) |= 1u << (code & 31);
        }
        // A union of walls alone stays valid until the walls or the probes' sizes change.
        const bool reuse = u.built && dynamicMask == 0 && u.dynamicMask == 0 && u.staticMask == staticMask &&
                           u.staticBuild == _staticBuilds && u.margin.x == margin.x && u.margin.y == margin.y;
        if (!reuse) {
            Layer& grid = u.grid;
            grid.count = 0;
            grid.entries.clear();
            for (int i = 0; i < counts[l]; ++i) {
                const int code = partners[l][i];
                Layer& part = code >= 32 ? _static[code & 31] : _dynamic[code];
                if (grid.boxes.size() < grid.count + part.count) grid.boxes.resize(grid.count + part.count);
                std::copy_n(part.boxes.data(), part.count, grid.boxes.data() + grid.count);
                grid.count += part.count;
                const std::vector<CellItem>& entries = Entries(part);
                grid.entries.insert(grid.entries.end(), entries.begin(), entries.end());
            }
            Build(grid, margin);
            u.built = true;
            u.dynamicMask = dynamicMask;
            u.staticMask = staticMask;
            u.staticBuild = _staticBuilds;
            u.margin = margin;
        }
        CrossPairs(mine, u.grid);
        EndSegment();
    }
    EndSegment();  // closes the list even when no pass ran
    SortPairs();
}

void PhysicsWorld::SortPairs() {
    const size_t n = _current.size();
    PairRec* const pairs = _current.data();
    auto less = [](const PairRec& x, const PairRec& y) { return x.key < y.key; };
    if (std::is_sorted(pairs, pairs + n, less)) return;
    if (n < 64) {
        std::sort(pairs, pairs + n, less);
        return;
    }
    // Each probing pass emits its pairs in probe order, which is often close to key order: when every
    // pass's segment is (nearly) sorted, each is put in order on its own and the segments are merged.
    bool segmented = _segmentCount <= kMaxSegments && _segmentEnds[_segmentCount - 1] == n;
    for (size_t g = 0, b = 0; segmented && g < _segmentCount; b = _segmentEnds[g++]) {
        PairRec* const first = pairs + b;
        PairRec* const last = pairs + _segmentEnds[g];
        if (last - first <= 64) {
            std::sort(first, last, less);
            continue;
        }
        // Insertion sort while it stays cheap; a segment far from order goes to the full sort below.
        size_t budget = 4 * static_cast<size_t>(last - first);
        for (PairRec* i = first + 1; i < last && segmented; ++i) {
            if (!less(*i, i[-1])) continue;
            const PairRec r = *i;
            PairRec* j = i;
            for (; j > first && less(r, j[-1]) && budget > 0; --j, --budget) *j = j[-1];
            *j = r;
            segmented = budget > 0;
        }
    }
    if (segmented) {
        size_t bounds[kMaxSegments + 1];
        size_t runs = 0;
        bounds[0] = 0;
        for (size_t g = 0; g < _segmentCount; ++g) {
            const size_t end = _segmentEnds[g];
            if (end == bounds[runs]) continue;  // an empty segment
            if (runs > 0 && pairs[bounds[runs] - 1].key < pairs[bounds[runs]].key) {
                bounds[runs] = end;  // carries on the run before it
            } else {
                bounds[++runs] = end;
            }
        }
        _sortScratch.resize(n);
        PairRec* from = pairs;
        PairRec* to = _sortScratch.data();
        while (runs > 1) {
            size_t merged = 0;
            for (size_t r = 0; r < runs; r += 2) {
                const size_t b = bounds[r], m = bounds[std::min(r + 1, runs)], e = bounds[std::min(r + 2, runs)];
                std::merge(from + b, from + m, from + m, from + e, to + b, less);
                bounds[merged++] = b;
            }
            bounds[merged] = n;
            runs = merged;
            std::swap(from, to);
        }
        if (from != pairs) std::swap(_current, _sortScratch);
        return;
    }
    // Keys are unique, so any sort gives the same order. One counting pass on the top bits of the lower
    // serial, about two pairs a bucket, then each small bucket sorted on its own.
    const int bucketBits = std::clamp(static_cast<int>(std::bit_width(n)) - 1, 6, 14);
    const int shift = std::max(0, static_cast<int>(std::bit_width(_nextSerial)) - bucketBits);
    const size_t buckets = size_t{1} << bucketBits;
    _sortBuckets.assign(buckets + 1, 0u);
    _sortScratch.resize(n);
    std::uint32_t* count = _sortBuckets.data();
    auto bucket = [shift](const PairRec& r) { return static_cast<size_t>((r.key >> 32) >> shift); };
    for (size_t i = 0; i < n; ++i) ++count[bucket(pairs[i]) + 1];
    for (size_t b = 1; b <= buckets; ++b) count[b] += count[b - 1];
    PairRec* const out = _sortScratch.data();
    for (size_t i = 0; i < n; ++i) out[count[bucket(pairs[i])]++] = pairs[i];
    // count[b] is now the end of bucket b.
    size_t begin = 0;
    for (size_t b = 0; b < buckets; ++b) {
        const size_t end = count[b];
        if (end - begin > 24) {
            std::sort(out + begin, out + end, less);
        } else {
            for (size_t i = begin + 1; i < end; ++i) {
                const PairRec r = out[i];
                size_t j = i;
                for (; j > begin && r.key < out[j - 1].key; --j) out[j] = out[j - 1];
                out[j] = r;
            }
        }
        begin = end;
    }
    std::swap(_current, _sortScratch);
}

void PhysicsWorld::Merge() {
    _events.clear();
    if (_events.capacity() < _current.size()) _events.reserve(2 * _current.size());
    size_t i = 0;
    const size_t np = _previous.size();
    const PairRec* const previous = _previous.data();
    // Whether a pair goes on is as random as the scene: decided without branches where it is cheap.
    for (const PairRec& cur : _current) {
        while (i < np && previous[i].key < cur.key) ++i;  // ended
        const PairRec& prev = i < np ? previous[i] : cur;
        const bool same = (i < np) & (prev.key == cur.key);
        const bool continued =
            same & (prev.epochA == cur.epochA) & (prev.epochB == cur.epochB) & (prev.kind == cur.kind);
        i += same;
        // Written in place: a temporary would be stored in pieces and read back whole, which stalls.
        if (cur.kind == kTrigger) {
            PendingEvent& ev = _events.emplace_back();
            ev.pair = cur;
            ev.type = continued ? kTriggerStay : kTriggerEnter;
        } else if (!continued) {
            PendingEvent& ev = _events.emplace_back();
            ev.pair = cur;
            ev.type = kCollisionEnter;
            CollideProxies(_proxies[static_cast<size_t>(cur.proxyA)], _proxies[static_cast<size_t>(cur.proxyB)],
                           ev.contact);
        }
    }
    // The pair lists trade places every pass; kept at one capacity, none of them grows on a later pass
    // unless the pair count itself reaches a new high.
    const size_t capacity = std::max({_previous.capacity(), _current.capacity(), _sortScratch.capacity()});
    for (std::vector<PairRec>* list : {&_previous, &_current, &_sortScratch}) list->reserve(capacity);
    std::swap(_previous, _current);
    _current.clear();
}

inline bool PhysicsWorld::EventValid(const PairRec& pair) const {
    const Proxy& a = _proxies[static_cast<size_t>(pair.proxyA)];
    const Proxy& b = _proxies[static_cast<size_t>(pair.proxyB)];
    return a.serial == static_cast<std::uint32_t>(pair.key >> 32) && a.epoch == pair.epochA && a.liveIndex >= 0 &&
           b.serial == static_cast<std::uint32_t>(pair.key) && b.epoch == pair.epochB && b.liveIndex >= 0 &&
           !a.collider->IsDestroyed() && !b.collider->IsDestroyed();
}

void PhysicsWorld::Dispatch() {
    const std::uint32_t found = _changes;
    for (size_t e = 0; e < _events.size(); ++e) {
        // The colliders, objects and components of the coming events lie all over the heap; ask for them
        // early, one pointer hop a stage, so each stage reads only what an earlier stage fetched.
        const size_t count = _events.size();
        if (e + 4 * kPrefetchStage < count) {
            const PairRec& far = _events[e + 4 * kPrefetchStage].pair;
            Prefetch(&_proxies[static_cast<size_t>(far.proxyA)]);
            Prefetch(&_proxies[static_cast<size_t>(far.proxyB)]);
        }
        auto ahead = [&](size_t stage, auto&& fn) {
            if (e + stage * kPrefetchStage >= count) return;
            const PairRec& pair = _events[e + stage * kPrefetchStage].pair;
            for (const std::int32_t slot : {pair.proxyA, pair.proxyB}) {
                const Proxy& p = _proxies[static_cast<size_t>(slot)];
                if (p.collider) fn(p);
            }
        };
        ahead(3, [](const Proxy& p) {
            p.collider->Prefetch();
            Prefetch(&p.object->components());
        });
        ahead(2, [](const Proxy& p) { Prefetch(p.object->components().data()); });
        ahead(1, [](const Proxy& p) {
            const auto& components = p.object->components();
            const size_t n = std::min<size_t>(components.size(), 4);
            for (size_t k = 0; k < n; ++k) components[k]->Prefetch();
        });
        const PendingEvent ev = _events[e];  // a callback may reset the world
        // Every pair was valid when found; until a collider joins, leaves or changes state, only the two
        // colliders' destroy flags can have moved. So it is checked here and after every callback.
        if (_changes != found && !EventValid(ev.pair)) continue;
        const Proxy& pa = _proxies[static_cast<size_t>(ev.pair.proxyA)];
        const Proxy& pb = _proxies[static_cast<size_t>(ev.pair.proxyB)];
        Collider2D* const colliders[2] = {pa.collider, pb.collider};
        GameObject* const objects[2] = {pa.object, pb.object};
        if (colliders[0]->IsDestroyed() || colliders[1]->IsDestroyed()) continue;
        std::uint32_t seen = _changes;
        auto stillValid = [&] {
            if (_changes == seen) return !colliders[0]->IsDestroyed() && !colliders[1]->IsDestroyed();
            seen = _changes;
            return EventValid(ev.pair);
        };
        bool valid = true;
        for (int side = 0; side < 2 && valid; ++side) {
            Collider2D* const selfCollider = colliders[side];
            Collider2D& otherCollider = *colliders[1 - side];
            const auto& components = objects[side]->components();
            // By index: a callback may add components to the object.
            if (ev.type == kCollisionEnter) {
                Collision2D collision;
                collision.collider = &otherCollider;
                collision.otherCollider = selfCollider;
                collision.gameObject = objects[1 - side];
                // The contact's normal runs from A to B; each side gets it pointing at itself.
                const Vec2 n = side == 0 ? -ev.contact.normal : ev.contact.normal;
                collision.contacts[0] = ContactPoint2D{ev.contact.point, n, -ev.contact.depth};
                for (size_t k = 0; k < components.size() && valid; ++k) {
                    Component* c = components[k].get();
                    if (c == selfCollider || c->IsDestroyed()) continue;
                    c->OnCollisionEnter2D(collision);
                    valid = stillValid();
                }
            } else if (ev.type == kTriggerEnter) {
                for (size_t k = 0; k < components.size() && valid; ++k) {
                    Component* c = components[k].get();
                    if (c == selfCollider || c->IsDestroyed()) continue;
                    c->OnTriggerEnter2D(otherCollider);
                    valid = stillValid();
                }
            } else {
                for (size_t k = 0; k < components.size() && valid; ++k) {
                    Component* c = components[k].get();
                    if (c == selfCollider || c->IsDestroyed()) continue;
                    c->OnTriggerStay2D(otherCollider);
                    valid = stillValid();
                }
            }
        }
    }
}

void PhysicsWorld::Step() {
    if (_stepping) {
        Log::Warn("Physics2D: Step called from a contact callback; ignored");
        return;
    }
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_stepping};
    _stepping = true;
    SyncTransforms();
    FindPairs();
    Merge();
    _stats.colliders = static_cast<int>(_live.size());
    _stats.inGrid = 0;
    for (std::uint32_t m = _dynamicLayers; m; m &= m - 1) _stats.inGrid += static_cast<int>(_dynamic[std::countr_zero(m)].count);
    for (std::uint32_t m = _staticLayers; m; m &= m - 1) _stats.inGrid += static_cast<int>(_static[std::countr_zero(m)].count);
    _stats.pairs = static_cast<int>(_previous.size());
    _stats.events = static_cast<int>(_events.size());
    Dispatch();
    _events.clear();
}

void PhysicsWorld::SyncTransforms() {
    if (_stepping && !_events.empty()) return;  // mid-dispatch the grid stays as the pass left it
    Sync();
    if (_staticDirty) {
        for (Layer& l : _static) {
            if (l.count || !l.start.empty()) {
                Entries(l);
                Build(l);
            }
        }
        ++_staticBuilds;
        _staticDirty = false;
    }
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    if (a._proxy < 0 || b._proxy < 0 || a._world != this || b._world != this) return false;
    std::uint64_t x = _proxies[static_cast<size_t>(a._proxy)].serial, y = _proxies[static_cast<size_t>(b._proxy)].serial;
    if (x > y) std::swap(x, y);
    const std::uint64_t key = (x << 32) | y;
    auto it = std::lower_bound(_previous.begin(), _previous.end(), key,
                               [](const PairRec& r, std::uint64_t k) { return r.key < k; });
    return it != _previous.end() && it->key == key;
}

// ---- queries ----

template <class Fn>
void PhysicsWorld::ForCellsInBox(const Aabb& box, Fn&& fn) const {
    if (box.max.x < _gridBounds.min.x || box.min.x > _gridBounds.max.x || box.max.y < _gridBounds.min.y ||
        box.min.y > _gridBounds.max.y)
        return;
    const int x0 = CellX(box.min.x), x1 = CellX(box.max.x), y0 = CellY(box.min.y), y1 = CellY(box.max.y);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) fn(y * _cols + x);
    }
}

template <class Fn>
void PhysicsWorld::ForCellsOnSegment(Vec2 a, Vec2 b, Fn&& fn) const {
    // Clip to the grid (Liang-Barsky), then walk it column by column.
    Vec2 d = b - a;
    float t0 = 0, t1 = 1;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - _gridBounds.min.x, _gridBounds.max.x - a.x, a.y - _gridBounds.min.y,
                        _gridBounds.max.y - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return;
    }
    const Vec2 s = a + d * t0, e = a + d * t1;
    const float xmin = std::min(s.x, e.x), xmax = std::max(s.x, e.x);
    const int cx0 = CellX(xmin), cx1 = CellX(xmax);
    const float cell = _settings.cellSize, slack = cell * 1e-3f;
    for (int cx = cx0; cx <= cx1; ++cx) {
        float ylo, yhi;
        if (std::fabs(d.x) < 1e-9f || cx0 == cx1) {
            ylo = std::min(s.y, e.y);
            yhi = std::max(s.y, e.y);
        } else {
            const float left = std::max(xmin, _gridBounds.min.x + static_cast<float>(cx) * cell);
            const float right = std::min(xmax, _gridBounds.min.x + static_cast<float>(cx + 1) * cell);
            const float ya = a.y + d.y * ((left - a.x) / d.x), yb = a.y + d.y * ((right - a.x) / d.x);
            ylo = std::min(ya, yb);
            yhi = std::max(ya, yb);
        }
        const int cy0 = CellY(ylo - slack), cy1 = CellY(yhi + slack);
        for (int cy = cy0; cy <= cy1; ++cy) fn(cy * _cols + cx);
    }
}

template <class Fn>
void PhysicsWorld::ForQueryLayers(std::uint32_t layerMask, Fn&& fn) {
    for (std::uint32_t m = _dynamicLayers & layerMask; m; m &= m - 1) fn(Built(_dynamic[std::countr_zero(m)]));
    for (std::uint32_t m = _staticLayers & layerMask; m; m &= m - 1) fn(static_cast<const Layer&>(_static[std::countr_zero(m)]));
}

void PhysicsWorld::NextQuery() {
    if (++_queryStamp == 0) {
        for (Proxy& p : _proxies) p.queryStamp = 0;
        _queryStamp = 1;
    }
    _queryHits.clear();
}

bool PhysicsWorld::QueryCandidate(int slot, std::uint32_t layerMask) {
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (p.queryStamp == _queryStamp) return false;
    p.queryStamp = _queryStamp;
    return p.collider && p.inGrid && p.liveIndex >= 0 && ((1u << p.layer) & layerMask) && !p.collider->IsDestroyed();
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> results) {
    NextQuery();
    const CircleShape q{center, std::max(radius, 0.0f)};
    const Aabb qb = BoundsOf(q);
    ForQueryLayers(layerMask, [&](const Layer& l) {
        ForCellsInBox(qb, [&](int cell) {
            for (int i = l.start[static_cast<size_t>(cell)]; i < l.start[static_cast<size_t>(cell) + 1]; ++i) {
            const int slot = l.items[static_cast<size_t>(i)].proxy;
            if (!QueryCandidate(slot, layerMask)) continue;
            const Proxy& p = _proxies[static_cast<size_t>(slot)];
            const Aabb box = p.Box();
            if (box.max.x < qb.min.x || box.min.x > qb.max.x || box.max.y < qb.min.y || box.min.y > qb.max.y)
                continue;
            const bool hit = p.type == Collider2D::Type::Circle
                                 ? Overlaps(p.circle, q)
                                 : Overlaps(_polygons[static_cast<size_t>(p.polygon)], q);
            if (hit) _queryHits.push_back(QueryHit{p.serial, slot, 0, {}});
            }
        });
    });
    std::sort(_queryHits.begin(), _queryHits.end(),
              [](const QueryHit& a, const QueryHit& b) { return a.serial < b.serial; });
    const size_t n = std::min(results.size(), _queryHits.size());
    for (size_t i = 0; i < n; ++i) results[i] = _proxies[static_cast<size_t>(_queryHits[i].proxy)].collider;
    return static_cast<int>(n);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    Collider2D* first = nullptr;
    return OverlapCircle(center, radius, layerMask, std::span<Collider2D*>(&first, 1)) ? first : nullptr;
}

void PhysicsWorld::CollectSegment(Vec2 start, Vec2 end, std::uint32_t layerMask) {
    NextQuery();
    const Vec2 d = end - start;
    const Aabb sb{{std::min(start.x, end.x), std::min(start.y, end.y)}, {std::max(start.x, end.x), std::max(start.y, end.y)}};
    ForQueryLayers(layerMask, [&](const Layer& l) {
        ForCellsOnSegment(start, end, [&](int cell) {
            for (int i = l.start[static_cast<size_t>(cell)]; i < l.start[static_cast<size_t>(cell) + 1]; ++i) {
            const int slot = l.items[static_cast<size_t>(i)].proxy;
            if (!QueryCandidate(slot, layerMask)) continue;
            const Proxy& p = _proxies[static_cast<size_t>(slot)];
            const Aabb box = p.Box();
            if (box.max.x < sb.min.x || box.min.x > sb.max.x || box.max.y < sb.min.y || box.min.y > sb.max.y)
                continue;
            float t;
            Vec2 n;
            const bool hit = p.type == Collider2D::Type::Circle
                                 ? engine::Raycast(p.circle, start, d, t, n)
                                 : engine::Raycast(_polygons[static_cast<size_t>(p.polygon)], start, d, t, n);
            if (hit) _queryHits.push_back(QueryHit{p.serial, slot, t, n});
            }
        });
    });
    std::sort(_queryHits.begin(), _queryHits.end(), [](const QueryHit& a, const QueryHit& b) {
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.serial < b.serial);
    });
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 start, Vec2 end, std::uint32_t layerMask) {
    RaycastHit2D hit;
    LinecastAll(start, end, layerMask, std::span<RaycastHit2D>(&hit, 1));
    return hit;
}

int PhysicsWorld::LinecastAll(Vec2 start, Vec2 end, std::uint32_t layerMask, std::span<RaycastHit2D> results) {
    CollectSegment(start, end, layerMask);
    const float length = (end - start).Length();
    const size_t n = std::min(results.size(), _queryHits.size());
    for (size_t i = 0; i < n; ++i) {
        const QueryHit& h = _queryHits[i];
        results[i] = RaycastHit2D{_proxies[static_cast<size_t>(h.proxy)].collider, start + (end - start) * h.fraction,
                                  h.normal, h.fraction * length, h.fraction};
    }
    return static_cast<int>(n);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    return Linecast(origin, origin + direction.Normalized() * distance, layerMask);
}

// ---- the game's world ----

PhysicsWorld& Physics2D::world() {
    // Never destroyed: colliders torn down at exit may still unregister from it.
    static PhysicsWorld* w = new PhysicsWorld();
    return *w;
}

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace engine
