#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Template.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

enum : std::uint8_t { kCollision = 0, kTrigger = 1 };
enum : std::uint8_t { kTriggerEnter = 0, kTriggerStay = 1, kCollisionEnter = 2 };

bool PairLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 < a2 || (a1 == a2 && b1 < b2);
}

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
    const size_t cells = static_cast<size_t>(_cols) * static_cast<size_t>(_rows);
    _dyn.start.assign(cells + 1, 0);
    _static.start.assign(cells + 1, 0);
    _dyn.items.clear();
    _static.items.clear();
    for (Proxy& p : _proxies) {
        p.dirty = true;
        p.inGrid = false;
    }
    _staticDirty = true;
    _settingsDirty = false;
}

void PhysicsWorld::Reset() {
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
        slot = _freeProxies.back();
        _freeProxies.pop_back();
    } else {
        slot = static_cast<int>(_proxies.size());
        _proxies.emplace_back();
    }
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    const std::uint32_t epoch = p.epoch + 1;
    p = Proxy{};
    p.epoch = epoch;
    p.collider = &collider;
    p.object = &collider.gameObject();
    p.transform = &p.object->transform();
    p.id = collider.GetInstanceID();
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
    if (p.polygon >= 0) _freePolygons.push_back(p.polygon);
    p.polygon = -1;
    p.collider = nullptr;
    p.object = nullptr;
    p.transform = nullptr;
    p.inGrid = false;
    _freeProxies.push_back(slot);
}

void PhysicsWorld::SetLive(int slot, bool live) {
    if (slot < 0 || static_cast<size_t>(slot) >= _proxies.size()) return;
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (!p.collider) return;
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

// ---- the pass ----

int PhysicsWorld::CellX(float x) const {
    float f = (x - _gridBounds.min.x) * _invCell;
    if (!(f >= 0)) return 0;
    return f >= static_cast<float>(_cols) ? _cols - 1 : static_cast<int>(f);
}

int PhysicsWorld::CellY(float y) const {
    float f = (y - _gridBounds.min.y) * _invCell;
    if (!(f >= 0)) return 0;
    return f >= static_cast<float>(_rows) ? _rows - 1 : static_cast<int>(f);
}

bool PhysicsWorld::UpdateShape(Proxy& p) {
    if (p.type == Collider2D::Type::Circle) {
        PolygonShape unused;
        if (!p.collider->GetWorldShape(p.circle, unused)) return false;
        p.box = BoundsOf(p.circle);
        return true;
    }
    PolygonShape& poly = _polygons[static_cast<size_t>(p.polygon)];
    CircleShape unused;
    if (!p.collider->GetWorldShape(unused, poly)) return false;
    p.box = BoundsOf(poly);
    return true;
}

void PhysicsWorld::Sync() {
    if (_settingsDirty) ApplySettings();
    _dynamic.clear();
    _statics.clear();
    for (const std::int32_t slot : _live) {
        Proxy& p = _proxies[static_cast<size_t>(slot)];
        const unsigned version = p.transform->version();
        if (p.dirty || version != p.tfVersion) {
            const bool wasInStaticGrid = p.isStatic && p.inGrid;
            p.tfVersion = version;
            p.dirty = false;
            p.trigger = p.collider->isTrigger();
            p.isStatic = p.collider->isStatic();
            p.hasShape = UpdateShape(p);
            p.inGrid = p.hasShape && p.box.Overlaps(_gridBounds);
            if (p.inGrid) {
                p.cx0 = CellX(p.box.min.x);
                p.cx1 = CellX(p.box.max.x);
                p.cy0 = CellY(p.box.min.y);
                p.cy1 = CellY(p.box.max.y);
            }
            if (wasInStaticGrid || (p.isStatic && p.inGrid)) _staticDirty = true;
        }
        if (!p.inGrid) continue;
        const int layer = p.object->layer() & 31;
        if (layer != p.layer) {
            p.layer = layer;
            p.layerBit = 1u << layer;
            if (p.isStatic) _staticDirty = true;
        }
        (p.isStatic ? _statics : _dynamic).push_back(slot);
    }
    _synced = true;
}

void PhysicsWorld::BuildDynamicGrid() {
    Grid& g = _dyn;
    std::fill(g.start.begin(), g.start.end(), 0);
    for (const std::int32_t slot : _dynamic) {
        const Proxy& p = _proxies[static_cast<size_t>(slot)];
        for (int y = p.cy0; y <= p.cy1; ++y) {
            for (int x = p.cx0; x <= p.cx1; ++x) ++g.start[static_cast<size_t>(y * _cols + x + 1)];
        }
    }
    for (size_t i = 1; i < g.start.size(); ++i) g.start[i] += g.start[i - 1];
    _cursor.assign(g.start.begin(), g.start.end() - 1);
    g.items.resize(static_cast<size_t>(g.start.back()));
    for (const std::int32_t slot : _dynamic) {
        const Proxy& p = _proxies[static_cast<size_t>(slot)];
        const CellItem item{p.box, slot, p.layerBit, _matrix[p.layer],
                            (p.cx0 != p.cx1 || p.cy0 != p.cy1) ? 1u : 0u};
        for (int y = p.cy0; y <= p.cy1; ++y) {
            for (int x = p.cx0; x <= p.cx1; ++x) g.items[static_cast<size_t>(_cursor[static_cast<size_t>(y * _cols + x)]++)] = item;
        }
    }
}

void PhysicsWorld::BuildStaticGrid() {
    // The same counting sort as the dynamic grid, rebuilt only when a static collider changes.
    std::swap(_dynamic, _statics);
    std::swap(_dyn, _static);
    BuildDynamicGrid();
    std::swap(_dyn, _static);
    std::swap(_dynamic, _statics);
    _staticDirty = false;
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

void PhysicsWorld::AddCandidate(const CellItem& a, const CellItem& b, int cell) {
    if (a.multiCell | b.multiCell) {
        // A pair sharing several cells is handled in the one holding the corner of their overlap.
        const float ix = std::max(a.box.min.x, b.box.min.x), iy = std::max(a.box.min.y, b.box.min.y);
        if (CellY(iy) * _cols + CellX(ix) != cell) return;
    }
    const Proxy& pa = _proxies[static_cast<size_t>(a.proxy)];
    const Proxy& pb = _proxies[static_cast<size_t>(b.proxy)];
    if (pa.object == pb.object) return;
    ++_stats.candidates;
    if (!OverlapProxies(pa, pb)) return;
    const bool aFirst = pa.id < pb.id;
    const Proxy& lo = aFirst ? pa : pb;
    const Proxy& hi = aFirst ? pb : pa;
    _current.push_back(PairRec{lo.id, hi.id, aFirst ? a.proxy : b.proxy, aFirst ? b.proxy : a.proxy, lo.epoch, hi.epoch,
                               (pa.trigger || pb.trigger) ? kTrigger : kCollision});
}

void PhysicsWorld::FindPairs() {
    _current.clear();
    _stats.candidates = 0;
    const int cells = _cols * _rows;
    const std::int32_t* ds = _dyn.start.data();
    const std::int32_t* ss = _static.start.data();
    const CellItem* di = _dyn.items.data();
    const CellItem* si = _static.items.data();
    for (int c = 0; c < cells; ++c) {
        const int d0 = ds[c], d1 = ds[c + 1];
        if (d0 == d1) continue;
        const int s0 = ss[c], s1 = ss[c + 1];
        for (int i = d0; i < d1; ++i) {
            const CellItem& a = di[i];
            for (int j = i + 1; j < d1; ++j) {
                const CellItem& b = di[j];
                if ((a.collideMask & b.layerBit) && a.box.Overlaps(b.box)) AddCandidate(a, b, c);
            }
            for (int k = s0; k < s1; ++k) {
                const CellItem& b = si[k];
                if ((a.collideMask & b.layerBit) && a.box.Overlaps(b.box)) AddCandidate(a, b, c);
            }
        }
    }
    std::sort(_current.begin(), _current.end(),
              [](const PairRec& x, const PairRec& y) { return PairLess(x.idA, x.idB, y.idA, y.idB); });
}

void PhysicsWorld::Merge() {
    _events.clear();
    size_t i = 0;
    const size_t np = _previous.size();
    for (const PairRec& cur : _current) {
        while (i < np && PairLess(_previous[i].idA, _previous[i].idB, cur.idA, cur.idB)) ++i;  // ended
        bool continued = false;
        if (i < np && _previous[i].idA == cur.idA && _previous[i].idB == cur.idB) {
            const PairRec& prev = _previous[i++];
            continued = prev.epochA == cur.epochA && prev.epochB == cur.epochB && prev.kind == cur.kind;
        }
        if (cur.kind == kTrigger) {
            _events.push_back(PendingEvent{cur, continued ? kTriggerStay : kTriggerEnter, {}});
        } else if (!continued) {
            PendingEvent ev{cur, kCollisionEnter, {}};
            CollideProxies(_proxies[static_cast<size_t>(cur.proxyA)], _proxies[static_cast<size_t>(cur.proxyB)],
                           ev.contact);
            _events.push_back(ev);
        }
    }
    std::swap(_previous, _current);
    _current.clear();
}

bool PhysicsWorld::ProxyValid(int slot, std::uint64_t id) const {
    const Proxy& p = _proxies[static_cast<size_t>(slot)];
    return p.collider && p.id == id && p.liveIndex >= 0 && !p.collider->IsDestroyed();
}

bool PhysicsWorld::EventValid(const PairRec& pair) const {
    const Proxy& a = _proxies[static_cast<size_t>(pair.proxyA)];
    const Proxy& b = _proxies[static_cast<size_t>(pair.proxyB)];
    return ProxyValid(pair.proxyA, pair.idA) && ProxyValid(pair.proxyB, pair.idB) && a.epoch == pair.epochA &&
           b.epoch == pair.epochB;
}

void PhysicsWorld::Dispatch() {
    for (size_t e = 0; e < _events.size(); ++e) {
        const PendingEvent ev = _events[e];  // a callback may reset the world
        for (int side = 0; side < 2; ++side) {
            const int self = side == 0 ? ev.pair.proxyA : ev.pair.proxyB;
            const int other = side == 0 ? ev.pair.proxyB : ev.pair.proxyA;
            if (!EventValid(ev.pair)) break;
            Collider2D* selfCollider = _proxies[static_cast<size_t>(self)].collider;
            Collider2D* otherCollider = _proxies[static_cast<size_t>(other)].collider;
            GameObject& go = selfCollider->gameObject();
            Collision2D collision;
            if (ev.type == kCollisionEnter) {
                collision.collider = otherCollider;
                collision.otherCollider = selfCollider;
                collision.gameObject = &otherCollider->gameObject();
                // The contact's normal runs from A to B; each side gets it pointing at itself.
                const Vec2 n = side == 0 ? -ev.contact.normal : ev.contact.normal;
                collision.contacts[0] = ContactPoint2D{ev.contact.point, n, -ev.contact.depth};
            }
            // By index: a callback may add components to the object.
            for (size_t k = 0; k < go.components().size(); ++k) {
                if (!EventValid(ev.pair)) break;
                Component* c = go.components()[k].get();
                if (c->IsDestroyed()) continue;
                switch (ev.type) {
                    case kTriggerEnter: c->OnTriggerEnter2D(*otherCollider); break;
                    case kTriggerStay: c->OnTriggerStay2D(*otherCollider); break;
                    default: c->OnCollisionEnter2D(collision); break;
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
    Sync();
    BuildDynamicGrid();
    if (_staticDirty) BuildStaticGrid();
    FindPairs();
    Merge();
    _stats.colliders = static_cast<int>(_live.size());
    _stats.inGrid = static_cast<int>(_dynamic.size() + _statics.size());
    _stats.pairs = static_cast<int>(_previous.size());
    _stats.events = static_cast<int>(_events.size());
    Dispatch();
    _events.clear();
}

void PhysicsWorld::SyncTransforms() {
    if (_stepping) return;  // mid-dispatch the grid must stay as the pass left it
    Sync();
    BuildDynamicGrid();
    if (_staticDirty) BuildStaticGrid();
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    std::uint64_t x = a.GetInstanceID(), y = b.GetInstanceID();
    if (x > y) std::swap(x, y);
    auto it = std::lower_bound(_previous.begin(), _previous.end(), std::pair{x, y},
                               [](const PairRec& r, const std::pair<std::uint64_t, std::uint64_t>& k) {
                                   return PairLess(r.idA, r.idB, k.first, k.second);
                               });
    return it != _previous.end() && it->idA == x && it->idB == y;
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

bool PhysicsWorld::QueryCandidate(int slot, std::uint32_t layerMask) {
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (p.queryStamp == _queryStamp) return false;
    p.queryStamp = _queryStamp;
    return p.collider && p.inGrid && p.liveIndex >= 0 && (p.layerBit & layerMask) && !p.collider->IsDestroyed();
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> results) {
    if (++_queryStamp == 0) {
        for (Proxy& p : _proxies) p.queryStamp = 0;
        _queryStamp = 1;
    }
    _queryHits.clear();
    const CircleShape q{center, std::max(radius, 0.0f)};
    const Aabb qb = BoundsOf(q);
    auto visit = [&](const Grid& g, int cell) {
        for (int i = g.start[static_cast<size_t>(cell)]; i < g.start[static_cast<size_t>(cell) + 1]; ++i) {
            const int slot = g.items[static_cast<size_t>(i)].proxy;
            if (!QueryCandidate(slot, layerMask)) continue;
            const Proxy& p = _proxies[static_cast<size_t>(slot)];
            if (p.box.max.x < qb.min.x || p.box.min.x > qb.max.x || p.box.max.y < qb.min.y || p.box.min.y > qb.max.y)
                continue;
            const bool hit = p.type == Collider2D::Type::Circle
                                 ? Overlaps(p.circle, q)
                                 : Overlaps(_polygons[static_cast<size_t>(p.polygon)], q);
            if (hit) _queryHits.push_back(QueryHit{p.id, slot, 0, {}});
        }
    };
    ForCellsInBox(qb, [&](int cell) {
        visit(_dyn, cell);
        visit(_static, cell);
    });
    std::sort(_queryHits.begin(), _queryHits.end(), [](const QueryHit& a, const QueryHit& b) { return a.id < b.id; });
    const size_t n = std::min(results.size(), _queryHits.size());
    for (size_t i = 0; i < n; ++i) results[i] = _proxies[static_cast<size_t>(_queryHits[i].proxy)].collider;
    return static_cast<int>(n);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    Collider2D* first = nullptr;
    return OverlapCircle(center, radius, layerMask, std::span<Collider2D*>(&first, 1)) ? first : nullptr;
}

void PhysicsWorld::CollectSegment(Vec2 start, Vec2 end, std::uint32_t layerMask) {
    if (++_queryStamp == 0) {
        for (Proxy& p : _proxies) p.queryStamp = 0;
        _queryStamp = 1;
    }
    _queryHits.clear();
    const Vec2 d = end - start;
    const Aabb sb{{std::min(start.x, end.x), std::min(start.y, end.y)}, {std::max(start.x, end.x), std::max(start.y, end.y)}};
    auto visit = [&](const Grid& g, int cell) {
        for (int i = g.start[static_cast<size_t>(cell)]; i < g.start[static_cast<size_t>(cell) + 1]; ++i) {
            const int slot = g.items[static_cast<size_t>(i)].proxy;
            if (!QueryCandidate(slot, layerMask)) continue;
            const Proxy& p = _proxies[static_cast<size_t>(slot)];
            if (p.box.max.x < sb.min.x || p.box.min.x > sb.max.x || p.box.max.y < sb.min.y || p.box.min.y > sb.max.y)
                continue;
            float t;
            Vec2 n;
            const bool hit = p.type == Collider2D::Type::Circle
                                 ? engine::Raycast(p.circle, start, d, t, n)
                                 : engine::Raycast(_polygons[static_cast<size_t>(p.polygon)], start, d, t, n);
            if (hit) _queryHits.push_back(QueryHit{p.id, slot, t, n});
        }
    };
    ForCellsOnSegment(start, end, [&](int cell) {
        visit(_dyn, cell);
        visit(_static, cell);
    });
    std::sort(_queryHits.begin(), _queryHits.end(), [](const QueryHit& a, const QueryHit& b) {
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.id < b.id);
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
