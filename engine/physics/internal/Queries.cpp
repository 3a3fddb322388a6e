// Overlap-circle and segment queries against the grids as the last pass (or SyncTransforms) left them.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/internal/World.h"

namespace engine::physics {

template <class Fn>
void World::ForCellsInBox(const Aabb& box, Fn&& fn) const {
    // Cell numbers are clamped to the grid, so without this test a box wholly outside would scan
    // the border cells.
    if (box.max.x < _gridBounds.min.x || box.min.x > _gridBounds.max.x || box.max.y < _gridBounds.min.y ||
        box.min.y > _gridBounds.max.y)
        return;
    const CellMap cm = Cells();
    const int x0 = cm.X(box.min.x), x1 = cm.X(box.max.x), y0 = cm.Y(box.min.y), y1 = cm.Y(box.max.y);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) fn(y * _cols + x);
    }
}

// Calls fn once for each cell near the part of the segment inside the grid, by column and then by
// row; a segment that misses the grid calls nothing.
template <class Fn>
void World::ForCellsOnSegment(Vec2 a, Vec2 b, Fn&& fn) const {
    // Clip to the grid (Liang-Barsky), then walk it column by column.
    Vec2 d = b - a;
    float t0 = 0, t1 = 1;
    // The point a + d * t is inside side i while p[i] * t <= q[i]. With a.x = -2, d.x = 8 and a
    // left side at 0, p is -8 and q is -2, so the segment enters at t = 0.25.
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - _gridBounds.min.x, _gridBounds.max.x - a.x, a.y - _gridBounds.min.y,
                        _gridBounds.max.y - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, so there is no crossing to divide for: the segment is either
        // wholly outside it or not limited by it. A zero-length segment takes this path for all
        // four sides.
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
    const CellMap cm = Cells();
    const Vec2 s = a + d * t0, e = a + d * t1;
    const float xmin = std::min(s.x, e.x), xmax = std::max(s.x, e.x);
    const int cx0 = cm.X(xmin), cx1 = cm.X(xmax);
    // The slack widens each column's rows by a thousandth of a cell, so that rounding at a row
    // border does not lose a cell.
    const float cell = _settings.cellSize, slack = cell * 1e-3f;
    for (int cx = cx0; cx <= cx1; ++cx) {
        float ylo, yhi;
        // One column holds the whole height range, and a nearly vertical segment must not be
        // divided by its tiny d.x.
        if (std::fabs(d.x) < 1e-9f || cx0 == cx1) {
            ylo = std::min(s.y, e.y);
            yhi = std::max(s.y, e.y);
        } else {
            // The heights where the segment enters and leaves this column. With cells of 1 from
            // origin 0, a diagonal from (0.5, 0.5) to (2.5, 2.5) crosses column 1 from y = 1 to 2,
            // which the slack extends to rows 0 to 2.
            const float left = std::max(xmin, _gridBounds.min.x + static_cast<float>(cx) * cell);
            const float right = std::min(xmax, _gridBounds.min.x + static_cast<float>(cx + 1) * cell);
            const float ya = a.y + d.y * ((left - a.x) / d.x), yb = a.y + d.y * ((right - a.x) / d.x);
            ylo = std::min(ya, yb);
            yhi = std::max(ya, yb);
        }
        const int cy0 = cm.Y(ylo - slack), cy1 = cm.Y(yhi + slack);
        for (int cy = cy0; cy <= cy1; ++cy) fn(cy * _cols + cx);
    }
}

// A new stamp makes every earlier mark stale without touching the proxies. When the counter wraps
// to 0 the marks are cleared, or an old one could match again. The hit list is shared, so a
// query's hits last only until the next query.
void World::NextQuery() {
    if (++_queryStamp == 0) {
        for (Proxy& p : _proxies) p.queryStamp = 0;
        _queryStamp = 1;
    }
    _queryHits.clear();
}

// True at most once per slot and query, since a collider is filed in several cells. The mark is
// set before the filters, so a rejected slot is not examined again either.
bool World::QueryCandidate(int slot, std::uint32_t layerMask) {
    Proxy& p = _proxies[static_cast<size_t>(slot)];
    if (p.queryStamp == _queryStamp) return false;
    p.queryStamp = _queryStamp;
    return p.collider && p.inGrid && p.liveIndex >= 0 && ((1u << p.layer) & layerMask) && !p.collider->IsDestroyed();
}

// Each collider on the layers of the mask, in the cells `walk` visits, whose box meets `box`: once.
template <class Walk, class Fn>
void World::ForQueryCandidates(std::uint32_t layerMask, const Aabb& box, Walk&& walk, Fn&& fn) {
    auto visit = [&](const Layer& l, int cell) {
        for (int i = l.start[static_cast<size_t>(cell)]; i < l.start[static_cast<size_t>(cell) + 1]; ++i) {
            const int slot = l.items[static_cast<size_t>(i)].proxy;
            if (!QueryCandidate(slot, layerMask)) continue;
            const Proxy& p = _proxies[static_cast<size_t>(slot)];
            const Aabb b = p.Box();
            // Boxes that only touch are kept here, unlike in the strict box tests of the pair
            // search.
            if (b.max.x < box.min.x || b.min.x > box.max.x || b.max.y < box.min.y || b.min.y > box.max.y) continue;
            fn(slot, p);
        }
    };
    // A dynamic layer's grid may not have been built this pass, as when its few colliders were
    // swept, so Built makes it on demand; static grids are used as they stand.
    for (std::uint32_t m = _dynamicLayers & layerMask; m; m &= m - 1) walk(Built(_dynamic[std::countr_zero(m)]), visit);
    for (std::uint32_t m = _staticLayers & layerMask; m; m &= m - 1) walk(_static[std::countr_zero(m)], visit);
}

int World::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> results) {
    NextQuery();
    const CircleShape q{center, std::max(radius, 0.0f)};
    const Aabb qb = engine::BoundsOf(q);
    const ShapeRef query{ShapeKind::Circle, &q};
    ForQueryCandidates(
        layerMask, qb, [&](const Layer& l, auto& visit) { ForCellsInBox(qb, [&](int cell) { visit(l, cell); }); },
        [&](int slot, const Proxy& p) {
            if (Overlap(ShapeOf(p), query)) _queryHits.push_back(QueryHit{p.serial, slot, 0, {}});
        });
    // Serial order makes the result independent of the cell walk, and a short span receives the
    // lowest serials. The return value counts what was written: five hits and room for three give
    // 3.
    std::sort(_queryHits.begin(), _queryHits.end(),
              [](const QueryHit& a, const QueryHit& b) { return a.serial < b.serial; });
    const size_t n = std::min(results.size(), _queryHits.size());
    for (size_t i = 0; i < n; ++i) results[i] = _proxies[static_cast<size_t>(_queryHits[i].proxy)].collider;
    return static_cast<int>(n);
}

// Leaves the hits in _queryHits, nearest the start first, with equal fractions ordered by serial.
void World::CollectSegment(Vec2 start, Vec2 end, std::uint32_t layerMask) {
    NextQuery();
    const Aabb sb{{std::min(start.x, end.x), std::min(start.y, end.y)}, {std::max(start.x, end.x), std::max(start.y, end.y)}};
    const Vec2 d = end - start;
    ForQueryCandidates(
        layerMask, sb, [&](const Layer& l, auto& visit) { ForCellsOnSegment(start, end, [&](int cell) { visit(l, cell); }); },
        [&](int slot, const Proxy& p) {
            float t;
            Vec2 n;
            if (Raycast(ShapeOf(p), start, d, t, n)) _queryHits.push_back(QueryHit{p.serial, slot, t, n});
        });
    std::sort(_queryHits.begin(), _queryHits.end(), [](const QueryHit& a, const QueryHit& b) {
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.serial < b.serial);
    });
}

int World::LinecastAll(Vec2 start, Vec2 end, std::uint32_t layerMask, std::span<RaycastHit2D> results) {
    CollectSegment(start, end, layerMask);
    const float length = (end - start).Length();
    const size_t n = std::min(results.size(), _queryHits.size());
    for (size_t i = 0; i < n; ++i) {
        const QueryHit& h = _queryHits[i];
        // A fraction of 0.25 on a segment from (0, 0) to (8, 0) gives the point (2, 0) and the
        // distance 2.
        results[i] = RaycastHit2D{_proxies[static_cast<size_t>(h.proxy)].collider, start + (end - start) * h.fraction,
                                  h.normal, h.fraction * length, h.fraction};
    }
    return static_cast<int>(n);
}

}  // namespace engine::physics
