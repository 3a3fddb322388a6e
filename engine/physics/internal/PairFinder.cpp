// The overlapping pairs of this pass, into _current. For each pair of layers that meet, the smaller
// side is gridded and the larger probes it, so a pair is found once; a small layer meeting itself is
// swept along x. Each probing pass's output is a segment of _current, for the sort that follows.
#include <algorithm>
#include <bit>

#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {


PairRec MakePair(std::uint32_t serialA, std::int32_t proxyA, std::uint32_t epochA, std::uint32_t serialB,
                 std::int32_t proxyB, std::uint32_t epochB, bool trigger) {
    const bool aFirst = serialA < serialB;
    const std::uint32_t lo = aFirst ? serialA : serialB, hi = aFirst ? serialB : serialA;
    return PairRec{(static_cast<std::uint64_t>(lo) << 32) | hi, aFirst ? proxyA : proxyB, aFirst ? proxyB : proxyA,
                   aFirst ? epochA : epochB, aFirst ? epochB : epochA, trigger ? kTrigger : kCollision};
}

}  // namespace

[[gnu::always_inline]] inline void World::AddCandidate(const CellItem& a, const CellItem& b, int cell) {
    if (cell >= 0) {
        // A pair sharing several cells is handled in the one holding the corner of their overlap.
        const CellMap cm = Cells();
        const float ix = std::max(a.box.min.x, b.box.min.x), iy = std::max(a.box.min.y, b.box.min.y);
        if (cm.Y(iy) * _cols + cm.X(ix) != cell) return;
    }
    ++_stats.candidates;
    if (a.object == b.object) return;
    if (a.flags & b.flags & kCircleFlag) {
        const float r = a.radius + b.radius;
        if ((b.center - a.center).SqrLength() >= r * r) return;
    } else if (!OverlapProxies(_proxies[static_cast<size_t>(a.proxy)], _proxies[static_cast<size_t>(b.proxy)])) {
        return;
    }
    _current.push_back(MakePair(a.serial, a.proxy, a.epoch, b.serial, b.proxy, b.epoch, (a.flags | b.flags) & kTriggerFlag));
}

void World::SelfPairs(Layer& layer) {
    if (layer.count <= kSweepMax) {
        SweepPairs(layer);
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

void World::SweepPairs(Layer& layer) {
    // A few colliders (the viruses): sorted by left edge and swept, cheaper than a grid's every cell.
    const size_t n = layer.count;
    const CellItem* entries = Entries(layer).data();
    _sweep.resize(n);
    SweepItem* order = _sweep.data();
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
}

void World::CrossPairs(const Layer& probe, const Layer& grid) {
    // The grid's items are spread by the probe layer's largest half extents, so each probe looks only
    // in the cell of its centre, and finds each pair once. The test outcomes are as random as the
    // scene, so both stages run without branches on them: the box tests keep overlapping candidates,
    // the exact tests keep overlapping pairs.
    const size_t candidates = ProbeCells(probe, grid);
    _stats.candidates += static_cast<int>(candidates);
    ExactTests(probe, grid, candidates);
}

size_t World::ProbeCells(const Layer& probe, const Layer& grid) {
    const CellMap cm = Cells();
    const std::int32_t* start = grid.start.data();
    const Lanes* itemBoxes = grid.itemBoxes.data();
    const Aabb* boxes = probe.boxes.data();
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
        const Lanes a = Probe(Load(boxes[i]));
        const int c = cells[i];
        const int k0 = start[c], k1 = start[c + 1];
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
    return nc;
}

void World::ExactTests(const Layer& probe, const Layer& grid, size_t nc) {
    if (_found.size() < nc) _found.resize(nc);
    PairRec* found = _found.data();
    const Candidate* cand = _candidates.data();
    const CellItem* items = grid.items.data();
    const std::int32_t* slots = probe.slots.data();
    const Proxy* proxies = _proxies.data();
    size_t m = 0;
    for (size_t j = 0; j < nc; ++j) {
        const std::int32_t slotA = slots[cand[j].probe];
        const Proxy& a = proxies[static_cast<size_t>(slotA)];
        const CellItem& b = items[cand[j].item];
        bool hit;
        if ((a.kind == ShapeKind::Circle) & ((b.flags & kCircleFlag) != 0)) {
            const float r = a.circle.radius + b.radius;
            hit = ((b.center - a.circle.center).SqrLength() < r * r) & (a.object != b.object);
        } else {
            hit = a.object != b.object && OverlapProxies(a, proxies[static_cast<size_t>(b.proxy)]);
        }
        found[m] = MakePair(a.serial, slotA, a.epoch, b.serial, b.proxy, b.epoch, a.trigger || (b.flags & kTriggerFlag));
        m += hit;
    }
    _current.insert(_current.end(), found, found + m);
}

void World::EndSegment() {
    if (_segmentCount < kMaxSegments) _segmentEnds[_segmentCount] = _current.size();
    ++_segmentCount;
}

void World::PlanPartners(std::uint8_t (&partners)[32][64], int (&counts)[32]) {
    // Each layer pair is tested once: the smaller layer is gridded and the larger one probes it; static
    // layers are always the grid. Partners by code: a layer number, plus 32 for a static layer. Self
    // pairs have no partner: they are found here, in layer order.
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
            if (mine.count <= _dynamic[k].count) {
                partners[k][counts[k]++] = static_cast<std::uint8_t>(l);
            } else {
                partners[l][counts[l]++] = static_cast<std::uint8_t>(k);
            }
        }
        for (std::uint32_t n = _staticLayers & meets; n; n &= n - 1)
            partners[l][counts[l]++] = static_cast<std::uint8_t>(32 + std::countr_zero(n));
    }
}

const Layer& World::UnionFor(int l, const std::uint8_t* partners, int count) {
    const Layer& mine = _dynamic[l];
    // The grid spreads its items by the probes' largest half extents.
    Lanes extent = MakeLanes(0, 0, 0, 0);  // largest (width, height)
    for (size_t i = 0; i < mine.count; ++i) extent = Max(extent, Extent(Load(mine.boxes[i])));
    const Vec2 margin{Lane(extent, 0) * 0.5f, Lane(extent, 1) * 0.5f};
    Union& u = _unions[l];
    std::uint32_t dynamicMask = 0, staticMask = 0;
    for (int i = 0; i < count; ++i) (partners[i] >= 32 ? staticMask : dynamicMask) |= 1u << (partners[i] & 31);
    // A union of walls alone stays valid until the walls or the probes' sizes change.
    const bool reuse = u.built && dynamicMask == 0 && u.dynamicMask == 0 && u.staticMask == staticMask &&
                       u.staticBuild == _staticBuilds && u.margin.x == margin.x && u.margin.y == margin.y;
    if (reuse) return u.grid;
    Layer& grid = u.grid;
    grid.count = 0;
    grid.entries.clear();
    for (int i = 0; i < count; ++i) {
        Layer& part = partners[i] >= 32 ? _static[partners[i] & 31] : _dynamic[partners[i]];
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
    return u.grid;
}

void World::FindPairs() {
    _current.clear();
    _segmentCount = 0;
    _stats.candidates = 0;
    std::uint8_t partners[32][64];
    int counts[32] = {};
    PlanPartners(partners, counts);
    // A layer probes once, the union of all the grids it meets.
    for (std::uint32_t m = _dynamicLayers; m; m &= m - 1) {
        const int l = std::countr_zero(m);
        if (counts[l] == 0) continue;
        CrossPairs(_dynamic[l], UnionFor(l, partners[l], counts[l]));
        EndSegment();
    }
    EndSegment();  // closes the list even when no pass ran
    SortPairs();
}

}  // namespace engine::physics
