/*
 * Turns draw items into triangles and builds line strips as mesh data. Tessellate picks a shape
 * routine by item kind, and each routine appends to the caller's vertex and index buffers,
 * offsetting its indices by the vertices already there, so many items can share one pair of
 * buffers. Rect shapes are laid out in local units and transformed to world space vertex by
 * vertex. AddLineStrip works earlier in the frame: it writes world-space vertices into the
 * DrawList, which Tessellate later copies out for mesh items.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Makes a vertex from a local point by taking the point's fraction across the item's full rect and
// reading the same fraction of the uv rect. Part of a rect therefore shows the matching part of
// the picture.
struct Mapper {
    const DrawItem& it;
    float u0, v0, uw, vh;
    Vertex Make(float x, float y) const {
        // A rect with no width or height uses fraction 0 instead of dividing by zero.
        float fx = it.rect.w != 0 ? (x - it.rect.x) / it.rect.w : 0;
        float fy = it.rect.h != 0 ? (y - it.rect.y) / it.rect.h : 0;
        // Flipping mirrors the picture, not the shape: a point a quarter of the way across samples
        // three quarters.
        if (it.flipX) fx = 1 - fx;
        if (it.flipY) fy = 1 - fy;
        return {it.transform.Apply({x, y}), it.color, {u0 + fx * uw, v0 + fy * vh}};
    }
};

Mapper MapperOf(const DrawItem& it) { return {it, it.uv.x, it.uv.y, it.uv.w, it.uv.h}; }

// Corners must come in order around the quad, since the triangles 0-1-2 and 0-2-3 share the
// diagonal from `a` to `c`.
void Quad(std::vector<Vertex>& v, std::vector<std::uint32_t>& idx, const Vertex& a, const Vertex& b,
          const Vertex& c, const Vertex& d) {
    auto base = static_cast<std::uint32_t>(v.size());
    v.push_back(a);
    v.push_back(b);
    v.push_back(c);
    v.push_back(d);
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
}

void SimpleQuad(const DrawItem& it, float x0, float y0, float x1, float y1, std::vector<Vertex>& v,
                std::vector<std::uint32_t>& idx) {
    Mapper m = MapperOf(it);
    Quad(v, idx, m.Make(x0, y0), m.Make(x0, y1), m.Make(x1, y1), m.Make(x1, y0));
}

// A quad whose uv rect leaves 0..1 repeats the texture: one cell per whole texture crossed.
bool Tiled(const DrawItem& it, std::vector<Vertex>& v, std::vector<std::uint32_t>& idx) {
    // A false result means nothing was appended and the caller should draw one plain quad. The
    // tolerance keeps a uv rect that rounding pushed just past 1 from being split.
    const Rect& uv = it.uv;
    constexpr float e = 1e-4f;
    if (uv.x >= -e && uv.y >= -e && uv.xMax() <= 1 + e && uv.yMax() <= 1 + e) return false;
    if (uv.w <= 0 || uv.h <= 0) return false;
    // Counts the whole-number cells touched: uv from -0.5 to 1.5 gives 2 - (-1) = 3, cut at 0 and
    // 1.
    const float cellsX = std::ceil(uv.xMax() - e) - std::floor(uv.x + e);
    const float cellsY = std::ceil(uv.yMax() - e) - std::floor(uv.y + e);
    if (cellsX * cellsY > 256) return false;  // absurd repeats: stretch instead
    const Rect& r = it.rect;
    for (float v0 = uv.y; v0 < uv.yMax() - e;) {
        // Adding the tolerance before the floor makes a start of 0.99999 count as 1, so the next
        // cut is at 2 and no sliver cell appears.
        float v1 = std::min(uv.yMax(), std::floor(v0 + e) + 1);
        for (float u0 = uv.x; u0 < uv.xMax() - e;) {
            float u1 = std::min(uv.xMax(), std::floor(u0 + e) + 1);
            // Removing the whole part brings each cell back to about 0..1, so repeating does not
            // depend on the sampler's wrap mode. A cell from 1 to 1.5 samples 0 to 0.5.
            const float base = std::floor(u0 + e), baseV = std::floor(v0 + e);
            float x0 = r.x + (u0 - uv.x) / uv.w * r.w, x1 = r.x + (u1 - uv.x) / uv.w * r.w;
            float y0 = r.y + (v0 - uv.y) / uv.h * r.h, y1 = r.y + (v1 - uv.y) / uv.h * r.h;
            auto mk = [&](float x, float y, float u, float vv) {
                return Vertex{it.transform.Apply({x, y}), it.color, {u - base, vv - baseV}};
            };
            Quad(v, idx, mk(x0, y0, u0, v0), mk(x0, y1, u0, v1), mk(x1, y1, u1, v1), mk(x1, y0, u1, v0));
            u0 = u1;
        }
        v0 = v1;
    }
    return true;
}

// Cuts the rect along four x and four y lines into up to nine quads, so corners keep their size
// while edges and centre stretch.
void Sliced(const DrawItem& it, std::vector<Vertex>& v, std::vector<std::uint32_t>& idx) {
    const Rect& r = it.rect;
    float l = it.border[0], b = it.border[1], rr = it.border[2], t = it.border[3];
    // Borders wider than the rect shrink in proportion, as common UI kits do.
    if (l + rr > std::fabs(r.w) && l + rr > 0) {
        // Borders of 30 and 50 on a width of 40 scale by 0.5 to 15 and 25. The uv borders are
        // untouched, so the whole corner picture is squeezed in.
        float s = std::fabs(r.w) / (l + rr);
        l *= s;
        rr *= s;
    }
    if (b + t > std::fabs(r.h) && b + t > 0) {
        float s = std::fabs(r.h) / (b + t);
        b *= s;
        t *= s;
    }
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    const float us[4] = {it.uv.x, it.uv.x + it.uvBorder[0], it.uv.x + it.uv.w - it.uvBorder[2], it.uv.x + it.uv.w};
    const float vs[4] = {it.uv.y, it.uv.y + it.uvBorder[1], it.uv.y + it.uv.h - it.uvBorder[3], it.uv.y + it.uv.h};
    auto mk = [&](int i, int j) {
        // A flip reads the uv lines from the opposite end, while the positions stay in ascending
        // order.
        int ui = it.flipX ? 3 - i : i;
        int vj = it.flipY ? 3 - j : j;
        return Vertex{it.transform.Apply({xs[i], ys[j]}), it.color, {us[ui], vs[vj]}};
    };
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Drops cells without area, such as those of a zero border or the middle column when
            // the borders take up the full width.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Quad(v, idx, mk(i, j), mk(i, j + 1), mk(i + 1, j + 1), mk(i + 1, j));
        }
    }
}

// Distance from c along d to the rect's boundary (c inside or on the rect, d pointing inwards).
float ExitDistance(const Rect& r, Vec2 c, Vec2 d) {
    // Only the side that `d` heads towards on each axis can be hit, and the nearer hit wins.
    // Near-zero components are skipped to avoid huge quotients; if both are, the result is 0. From
    // the centre of a unit square along the diagonal, both axes give about 0.707, which lands on
    // the corner.
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    return t < 1e29f ? std::max(0.0f, t) : 0.0f;
}

// Draws a triangle fan from a pivot to points on the rect's boundary: the start angle, each corner
// passed, and the end angle. Without the corner points, a triangle would cut straight across a
// corner. Angles are in degrees, counter-clockwise from the x axis.
void Radial(const DrawItem& it, std::vector<Vertex>& v, std::vector<std::uint32_t>& idx) {
    const Rect& r = it.rect;
    // Masking keeps any origin value inside the four-entry tables.
    const int o = it.fillOrigin & 3;
    Vec2 c;
    float startCw = 0, range = 360;  // start angle of a clockwise fill, and the sweep of a full fill
    switch (it.fillMethod) {
        case FillMethod::Radial90: {
            // Origin 0 pivots on the lower-left corner; a clockwise fill starts pointing up at 90
            // and ends pointing right at 0.
            static constexpr float starts[4] = {90, 0, 270, 180};
            const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
            c = corners[o];
            startCw = starts[o];
            range = 90;
            break;
        }
        case FillMethod::Radial180: {
            // Origin 0 pivots on the middle of the bottom edge and sweeps clockwise from left,
            // 180, over the top to right, 0.
            static constexpr float starts[4] = {180, 90, 0, 270};
            const Vec2 mids[4] = {{r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
            c = mids[o];
            startCw = starts[o];
            range = 180;
            break;
        }
        default: {
            static constexpr float starts[4] = {-90, 0, 90, 180};
            c = r.center();
            startCw = starts[o];
            range = 360;
            break;
        }
    }
    float amount = std::clamp(it.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    float sweep = amount * range;
    // A counter-clockwise fill starts at the far end of the clockwise one: for the lower-left
    // corner, 90 - 90 = 0, rising to 90. A full circle has no far end, so it keeps the same start.
    float a0 = it.fillClockwise ? startCw : startCw - range;
    float dir = it.fillClockwise ? -1.0f : 1.0f;
    if (!it.fillClockwise && range == 360) a0 = startCw;

    // Angles (relative to a0 along the fill) at which the boundary turns a corner.
    std::array<float, 6> rel{};
    // Six slots suffice: the start, at most four corners and the end.
    int n = 0;
    rel[n++] = 0;
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    for (const Vec2& k : corners) {
        Vec2 d = k - c;
        // A corner that is itself the pivot has no direction.
        if (d.SqrLength() < 1e-12f) continue;
        float ang = std::atan2(d.y, d.x) * kRad2Deg;
        float relAng = (ang - a0) * dir;
        // fmod keeps the sign, so negative results are lifted into 0..360. For a clockwise fill of
        // a square from 90, the upper-right corner at 45 gives 45, and the upper-left at 135 gives
        // -45, then 315.
        relAng = std::fmod(relAng, 360.0f);
        if (relAng < 0) relAng += 360.0f;
        // Corners beyond the sweep are not reached, and those at either end would only repeat the
        // end points.
        if (relAng > 1e-4f && relAng < sweep - 1e-4f) rel[n++] = relAng;
    }
    rel[n++] = sweep;
    // At most four corners between the ends: insertion sort.
    for (int i = 2; i < n - 1; ++i) {
        for (int j = i; j > 1 && rel[j - 1] > rel[j]; --j) std::swap(rel[j - 1], rel[j]);
    }

    Mapper m = MapperOf(it);
    auto base = static_cast<std::uint32_t>(v.size());
    v.push_back(m.Make(c.x, c.y));
    for (int i = 0; i < n; ++i) {
        float a = (a0 + dir * rel[i]) * kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        Vec2 p = c + d * ExitDistance(r, c, d);
        v.push_back(m.Make(p.x, p.y));
    }
    // The pivot is at `base`, so n boundary points make n - 1 triangles. Half a square from the
    // top passes two corners, giving four points and three triangles.
    for (int i = 0; i + 1 < n; ++i) {
        idx.push_back(base);
        idx.push_back(base + 1 + i);
        idx.push_back(base + 2 + i);
    }
}

// Straight fills shrink the quad, and since uv follows position in the full rect, the picture is
// cropped rather than squeezed. A width of 200 at 0.25 covers 0 to 50, or 150 to 200 for origin 1.
// Other origins fill from the left or bottom.
void Filled(const DrawItem& it, std::vector<Vertex>& v, std::vector<std::uint32_t>& idx) {
    float amount = std::clamp(it.fillAmount, 0.0f, 1.0f);
    const Rect& r = it.rect;
    switch (it.fillMethod) {
        case FillMethod::Horizontal:
            if (amount <= 0) return;
            if (it.fillOrigin == 1) SimpleQuad(it, r.xMax() - r.w * amount, r.y, r.xMax(), r.yMax(), v, idx);
            else SimpleQuad(it, r.x, r.y, r.x + r.w * amount, r.yMax(), v, idx);
            return;
        case FillMethod::Vertical:
            if (amount <= 0) return;
            if (it.fillOrigin == 1) SimpleQuad(it, r.x, r.yMax() - r.h * amount, r.xMax(), r.yMax(), v, idx);
            else SimpleQuad(it, r.x, r.y, r.xMax(), r.y + r.h * amount, v, idx);
            return;
        default:
            Radial(it, v, idx);
            return;
    }
}

}  // namespace

// Appends one item's triangles. An item with nothing to draw leaves both buffers unchanged.
void Tessellate(const DrawItem& item, const DrawList* list, std::vector<Vertex>& vertices,
                std::vector<std::uint32_t>& indices) {
    switch (item.kind) {
        case DrawKind::Quad:
            if (Tiled(item, vertices, indices)) return;
            SimpleQuad(item, item.rect.x, item.rect.y, item.rect.xMax(), item.rect.yMax(), vertices, indices);
            return;
        case DrawKind::Text:
            SimpleQuad(item, item.rect.x, item.rect.y, item.rect.xMax(), item.rect.yMax(), vertices, indices);
            return;
        case DrawKind::Sliced: Sliced(item, vertices, indices); return;
        case DrawKind::Filled: Filled(item, vertices, indices); return;
        case DrawKind::Mesh: {
            // Only mesh items read the list, so the other kinds work with a null one.
            if (!list) return;
            auto src = list->indices();
            auto verts = list->vertices();
            if (item.firstIndex + item.indexCount > src.size()) return;
            // Mesh vertices are world space already; copy the ones referenced, re-indexed.
            auto base = static_cast<std::uint32_t>(vertices.size());
            // The span from the lowest to the highest referenced vertex is copied whole, gaps
            // included, so each index needs just one shift. Indices 8, 9, 11 with base 4 copy
            // vertices 8 to 11 and become 4, 5, 7.
            std::uint32_t lo = UINT32_MAX, hi = 0;
            for (std::uint32_t k = 0; k < item.indexCount; ++k) {
                lo = std::min(lo, src[item.firstIndex + k]);
                hi = std::max(hi, src[item.firstIndex + k]);
            }
            // A mesh that refers past the last vertex is dropped whole, before anything is
            // appended.
            if (item.indexCount == 0 || hi >= verts.size()) return;
            for (std::uint32_t k = lo; k <= hi; ++k) {
                Vertex vx = verts[k];
                // The tint goes on a copy, so the list's vertices keep their own colours and can
                // be tessellated again.
                vx.color = {vx.color.r * item.color.r, vx.color.g * item.color.g, vx.color.b * item.color.b,
                            vx.color.a * item.color.a};
                vertices.push_back(vx);
            }
            for (std::uint32_t k = 0; k < item.indexCount; ++k) indices.push_back(base + src[item.firstIndex + k] - lo);
            return;
        }
    }
}

// Lays two vertices per point, one on each side of the line, and joins neighbouring pairs with two
// triangles. The returned range indexes the list and suits a mesh item. Fewer than two points, or
// points that all coincide, return an empty range and add nothing; this also keeps the division by
// `total` valid.
LineStripRange AddLineStrip(DrawList& list, std::span<const Vec2> points, const Affine2& toWorld,
                            const LineStripStyle& style) {
    const int pts = static_cast<int>(points.size());
    if (pts < 2) return {};
    // Segment lengths for the colour, width and u ramps.
    float total = 0;
    for (int i = 1; i < pts; ++i) total += Vec2::Distance(points[i - 1], points[i]);
    if (total <= 0) return {};

    Vertex* v = nullptr;
    const std::uint32_t first = list.AddVertices(static_cast<std::uint32_t>(pts * 2), &v);
    const Rect& uv = style.uv;
    float along = 0;
    for (int i = 0; i < pts; ++i) {
        const Vec2 p = points[i];
        if (i > 0) along += Vec2::Distance(points[i - 1], p);
        Vec2 dPrev = i > 0 ? (p - points[i - 1]).Normalized() : Vec2{};
        Vec2 dNext = i + 1 < pts ? (points[i + 1] - p).Normalized() : Vec2{};
        Vec2 dir = (dPrev + dNext).Normalized();
        // A turn straight back makes the two directions cancel, so one segment's own direction is
        // used.
        if (dir.SqrLength() == 0) dir = dNext.SqrLength() > 0 ? dNext : dPrev;
        Vec2 normal{-dir.y, dir.x};
        // Mitre joins, limited so sharp turns do not spike.
        float scale = 1;
        // The dot product is the cosine of half the turn. A 90-degree turn gives 0.707 and widens
        // the joint by 1.41, which keeps the segments at full width; turns sharper than 120
        // degrees stop at 2.
        if (i > 0 && i + 1 < pts) scale = 1.0f / std::max(0.5f, Vec2::Dot(normal, Vec2{-dPrev.y, dPrev.x}));
        const float f = along / total;
        const float w = Lerp(style.startWidth, style.endWidth, f) * 0.5f * scale;
        const Color c = Color::Lerp(style.startColor, style.endColor, f) * style.tint;
        const float u = uv.x + uv.w * f;
        v[2 * i] = {toWorld.Apply(p + normal * w), c, {u, uv.y + uv.h}};
        v[2 * i + 1] = {toWorld.Apply(p - normal * w), c, {u, uv.y}};
    }
    std::uint32_t* idx = nullptr;
    const auto count = static_cast<std::uint32_t>((pts - 1) * 6);
    const std::uint32_t firstIndex = list.AddIndices(count, &idx);
    for (int i = 0; i + 1 < pts; ++i) {
        // `a` and `b` are this point's two sides, `c` and `d` the next point's. Adding `first`
        // makes the indices absolute already, so they are written directly, with no base added
        // later.
        const std::uint32_t a = first + 2 * static_cast<std::uint32_t>(i), b = a + 1, c = a + 2, d = a + 3;
        const std::uint32_t q[6] = {a, b, d, a, d, c};
        for (int k = 0; k < 6; ++k) idx[6 * i + k] = q[k];
    }
    return {firstIndex, count};
}

}  // namespace engine
