/*
 * Answers geometric questions about world-space circles and convex polygons: whether two overlap,
 * where they touch, whether a point is inside and where a segment enters. The polygon tests
 * measure signed distances along outward edge normals, negative meaning inside, and
 * PolygonShape::Set derives those normals from counter-clockwise points. ConvexHull produces
 * points in that order from an unordered set. The overlap and contact tests need a polygon that
 * Set has accepted, because they index edges modulo its count. No state is kept between calls.
 */
#include "engine/physics/Shapes2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// In squared units: Set compares it with twice an area, the circle Raycast with a squared length,
// so there a segment shorter than about 3e-5 has no length.
constexpr float kDegenerate = 1e-9f;

// Largest signed distance of the circle centre from an edge line, and that edge.
float MaxSeparation(const PolygonShape& p, Vec2 c, int& edge) {
    float best = -INFINITY;
    edge = 0;
    for (int i = 0; i < p.count; ++i) {
        // The normal has unit length, so the dot product is a true distance. For the square (0,
        // 0)-(1, 1) and centre (1.5, 0.5) the right edge gives 0.5 and the left -1.5; the right
        // edge wins.
        float s = Vec2::Dot(p.normals[i], c - p.vertices[i]);
        if (s > best) {
            best = s;
            edge = i;
        }
    }
    return best;
}

// Largest separation of `b` from any edge of `a`, the edge, and b's deepest vertex against it.
float EdgeSeparation(const PolygonShape& a, const PolygonShape& b, int& edge, int& vertex) {
    // For each edge of `a` the deepest vertex of `b` counts, and the largest of those values is
    // kept. A result of 0 or more means that edge's line separates the shapes. Only a's normals
    // are tried, so callers run it both ways round.
    float best = -INFINITY;
    edge = vertex = 0;
    for (int i = 0; i < a.count; ++i) {
        const Vec2 n = a.normals[i], v = a.vertices[i];
        float deepest = INFINITY;
        int dv = 0;
        for (int j = 0; j < b.count; ++j) {
            float s = Vec2::Dot(n, b.vertices[j] - v);
            if (s < deepest) {
                deepest = s;
                dv = j;
            }
        }
        if (deepest > best) {
            best = deepest;
            edge = i;
            vertex = dv;
        }
    }
    return best;
}

}  // namespace

bool PolygonShape::Set(const Vec2* points, int n) {
    // Cleared first, so a rejected set leaves an empty polygon even if some vertices were already
    // overwritten.
    count = 0;
    if (n < 3 || n > kMaxPolygonVertices) return false;
    float area2 = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n];
        Vec2 e = b - a;
        float len = e.Length();
        if (len < 1e-6f) return false;
        vertices[i] = a;
        // The edge turned clockwise points outward on a counter-clockwise polygon: a bottom edge
        // running (1, 0) gets the normal (0, -1).
        normals[i] = {e.y / len, -e.x / len};
        area2 += Vec2::Cross(a, b);
    }
    // The sum is twice the signed area: 2 for a counter-clockwise unit square, -2 for the same
    // points clockwise, so wrong winding is rejected along with slivers.
    if (area2 <= kDegenerate) return false;
    count = n;
    return true;
}

bool Overlaps(const PolygonShape& a, const CircleShape& b) {
    int edge;
    float s = MaxSeparation(a, b.center, edge);
    if (s >= b.radius) return false;
    if (s <= 0) return true;
    const Vec2 v1 = a.vertices[edge], v2 = a.vertices[(edge + 1) % a.count];
    const float r2 = b.radius * b.radius;
    // Beyond either end of the edge the corner is nearest, and the line distance understates the
    // gap. With the square (0, 0)-(1, 1), centre (1.3, 1.4) and radius 0.45, the top edge gives
    // 0.4 but the corner is 0.5 away: no overlap.
    if (Vec2::Dot(b.center - v1, v2 - v1) <= 0) return (b.center - v1).SqrLength() < r2;
    if (Vec2::Dot(b.center - v2, v1 - v2) <= 0) return (b.center - v2).SqrLength() < r2;
    return true;  // the face region: s < radius
}

bool Overlaps(const PolygonShape& a, const PolygonShape& b) {
    int e, v;
    if (EdgeSeparation(a, b, e, v) >= 0) return false;
    return EdgeSeparation(b, a, e, v) < 0;
}

bool Collide(const CircleShape& a, const CircleShape& b, Contact2D& out) {
    Vec2 d = b.center - a.center;
    float r = a.radius + b.radius, d2 = d.SqrLength();
    if (d2 >= r * r) return false;
    float dist = std::sqrt(d2);
    // Coincident centres have no direction, so up is used instead of dividing by zero.
    out.normal = dist > 1e-6f ? d / dist : Vec2{0, 1};
    Vec2 pa = a.center + out.normal * a.radius, pb = b.center - out.normal * b.radius;
    out.point = (pa + pb) * 0.5f;
    out.depth = r - dist;
    return true;
}

bool Collide(const PolygonShape& a, const CircleShape& b, Contact2D& out) {
    int edge;
    const Vec2 c = b.center;
    float s = MaxSeparation(a, c, edge);
    if (s >= b.radius) return false;
    const Vec2 v1 = a.vertices[edge], v2 = a.vertices[(edge + 1) % a.count];
    Vec2 surface;  // closest point of the polygon's boundary
    if (s <= 0) {
        // Centre inside: push out through the nearest edge.
        out.normal = a.normals[edge];
        // `s` is zero or negative here, so subtracting it moves the centre outward onto the edge.
        surface = c - out.normal * s;
    } else if (Vec2::Dot(c - v1, v2 - v1) <= 0 || Vec2::Dot(c - v2, v1 - v2) <= 0) {
        surface = Vec2::Dot(c - v1, v2 - v1) <= 0 ? v1 : v2;
        Vec2 d = c - surface;
        float d2 = d.SqrLength();
        if (d2 >= b.radius * b.radius) return false;
        float dist = std::sqrt(d2);
        out.normal = dist > 1e-6f ? d / dist : a.normals[edge];
        // From here `s` is the distance to the corner, so the shared depth formula below also
        // holds for this case.
        s = dist;
    } else {
        out.normal = a.normals[edge];
        surface = c - out.normal * s;
    }
    Vec2 deepest = c - out.normal * b.radius;
    out.point = (surface + deepest) * 0.5f;
    // With the centre inside, the depth exceeds the radius: radius 0.5 and s = -0.2 give 0.7.
    out.depth = b.radius - s;
    return true;
}

bool Collide(const PolygonShape& a, const PolygonShape& b, Contact2D& out) {
    int ea, va, eb, vb;
    float sa = EdgeSeparation(a, b, ea, va);
    if (sa >= 0) return false;
    float sb = EdgeSeparation(b, a, eb, vb);
    if (sb >= 0) return false;
    // Prefer a's faces unless b's give clearly less penetration, so the choice is stable.
    if (sb > sa + 1e-4f) {
        Vec2 n = b.normals[eb];
        Vec2 w = a.vertices[vb];
        // b's face normal points towards a, while the contact normal must run from a to b.
        out.normal = -n;
        // `vb` indexes a's vertices. That vertex lies -sb inside b's face, so half that distance
        // outward is midway between the surfaces.
        out.point = w - n * (sb * 0.5f);
        out.depth = -sb;
    } else {
        Vec2 n = a.normals[ea];
        Vec2 w = b.vertices[va];
        out.normal = n;
        out.point = w - n * (sa * 0.5f);
        out.depth = -sa;
    }
    return true;
}

bool Contains(const CircleShape& s, Vec2 p) { return (p - s.center).SqrLength() <= s.radius * s.radius; }

bool Contains(const PolygonShape& s, Vec2 p) {
    if (s.count == 0) return false;
    for (int i = 0; i < s.count; ++i) {
        if (Vec2::Dot(s.normals[i], p - s.vertices[i]) > 0) return false;
    }
    return true;
}

bool Raycast(const CircleShape& s, Vec2 p, Vec2 d, float& fraction, Vec2& normal) {
    Vec2 m = p - s.center;
    float c = m.SqrLength() - s.radius * s.radius;
    if (c < 0) {
        fraction = 0;
        normal = (-d).Normalized();
        return true;
    }
    float a = d.SqrLength();
    if (a < kDegenerate) return false;
    float b = Vec2::Dot(m, d);
    float disc = b * b - a * c;
    if (disc < 0) return false;
    // The smaller root is the entry point. Radius 1 at the origin, p = (-3, 0), d = (4, 0): a =
    // 16, b = -12, c = 8, disc = 16, t = 0.5, which is (-1, 0).
    float t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return false;
    fraction = t;
    normal = (m + d * t).Normalized();
    return true;
}

bool Raycast(const PolygonShape& s, Vec2 p, Vec2 d, float& fraction, Vec2& normal) {
    if (s.count == 0) return false;
    float lower = 0, upper = 1;
    int index = -1;
    for (int i = 0; i < s.count; ++i) {
        // Clip the segment against the half plane of edge i: dot(n, p + t d - v) <= 0.
        float num = Vec2::Dot(s.normals[i], s.vertices[i] - p);
        float den = Vec2::Dot(s.normals[i], d);
        if (den == 0) {
            // The segment runs parallel to this edge, so it is either wholly outside its line or
            // not limited by it.
            if (num < 0) return false;
        } else if (den < 0 && num < lower * den) {
            // Entering this half plane raises the lower bound; the test multiplies by the negative
            // `den` rather than dividing, hence the `<`.
            lower = num / den;
            index = i;
        } else if (den > 0 && num < upper * den) {
            upper = num / den;
        }
        if (upper < lower) return false;
    }
    fraction = lower;
    // An index of -1 means no edge raised the lower bound above 0, so the segment starts within
    // the polygon.
    normal = index >= 0 ? s.normals[index] : (-d).Normalized();
    return true;
}

Aabb BoundsOf(const PolygonShape& s) {
    if (s.count == 0) return {};
    Aabb b{s.vertices[0], s.vertices[0]};
    for (int i = 1; i < s.count; ++i) {
        b.min.x = std::min(b.min.x, s.vertices[i].x);
        b.min.y = std::min(b.min.y, s.vertices[i].y);
        b.max.x = std::max(b.max.x, s.vertices[i].x);
        b.max.y = std::max(b.max.y, s.vertices[i].y);
    }
    return b;
}

int ConvexHull(const Vec2* points, int n, Vec2* out) {
    if (n <= 0) return 0;
    std::vector<Vec2> p(points, points + n);
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Equal points are neighbours only after the sort, which unique relies on.
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) {
        std::copy(p.begin(), p.end(), out);
        return static_cast<int>(p.size());
    }
    // Andrew's monotone chain.
    std::vector<Vec2> h(p.size() * 2);
    size_t k = 0;
    // The lower chain, left to right; a cross product of 0 or less is a clockwise or straight
    // turn, so the middle point is popped.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Vec2::Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0) --k;
        h[k++] = p[i];
    }
    // The upper chain runs back from the rightmost point, already stored; `t` keeps its pops from
    // eating into the lower chain. Collinear input such as (0, 0), (1, 0), (2, 0) ends with 2
    // points, which Set refuses.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Vec2::Cross(h[k - 1] - h[k - 2], p[i - 1] - h[k - 2]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    --k;  // the last point repeats the first
    std::copy(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(k), out);
    return static_cast<int>(std::min<size_t>(k, static_cast<size_t>(n)));
}

}  // namespace engine
