#pragma once
// World-space shapes and the exact tests between them: overlap, first contact (normal and point) and
// segment hits. Overlap is strict: shapes that only touch do not overlap.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Aabb {
    Vec2 min, max;
    bool Overlaps(const Aabb& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

inline constexpr int kMaxPolygonVertices = 16;

struct CircleShape {
    Vec2 center;
    float radius = 0;
};

/// Convex polygon, counter-clockwise, with the outward unit normal of each edge i -> i + 1.
struct PolygonShape {
    int count = 0;
    Vec2 vertices[kMaxPolygonVertices];
    Vec2 normals[kMaxPolygonVertices];
    /// Takes convex counter-clockwise points; false (and count 0) when fewer than three or degenerate.
    bool Set(const Vec2* points, int n);
};

/// The kinds of world shape. A collider's type maps to one (a box is a polygon); the collision pass
/// reaches each kind's functions through the tables of physics/internal/ShapeTable.
enum class ShapeKind : std::uint8_t { Circle, Polygon };
inline constexpr int kShapeKinds = 2;

/// A world shape of any kind: `kind` names the member of `shape` in use.
struct WorldShape {
    ShapeKind kind = ShapeKind::Circle;
    union Storage {
        CircleShape circle;
        PolygonShape polygon;
        Storage() : circle{} {}
    } shape;
};

/// The first contact between two shapes: `normal` is a unit vector from the first shape towards the
/// second, `point` lies midway between their surfaces, `depth` is the penetration (> 0).
struct Contact2D {
    Vec2 normal{0, 1};
    Vec2 point;
    float depth = 0;
};

inline bool Overlaps(const CircleShape& a, const CircleShape& b) {
    const float r = a.radius + b.radius;
    return (b.center - a.center).SqrLength() < r * r;
}
bool Overlaps(const PolygonShape& a, const CircleShape& b);
bool Overlaps(const PolygonShape& a, const PolygonShape& b);

bool Collide(const CircleShape& a, const CircleShape& b, Contact2D& out);
bool Collide(const PolygonShape& a, const CircleShape& b, Contact2D& out);
bool Collide(const PolygonShape& a, const PolygonShape& b, Contact2D& out);

bool Contains(const CircleShape& s, Vec2 p);
bool Contains(const PolygonShape& s, Vec2 p);

/// Segment p -> p + d. On a hit, `fraction` in [0, 1] is where it enters and `normal` the surface normal
/// there; a segment that starts inside reports fraction 0 and the normal against its direction.
bool Raycast(const CircleShape& s, Vec2 p, Vec2 d, float& fraction, Vec2& normal);
bool Raycast(const PolygonShape& s, Vec2 p, Vec2 d, float& fraction, Vec2& normal);

inline Aabb BoundsOf(const CircleShape& s) {
    const Vec2 r{s.radius, s.radius};
    return {s.center - r, s.center + r};
}
Aabb BoundsOf(const PolygonShape& s);

/// By the shape's kind.
Aabb BoundsOf(const WorldShape& s);
bool Contains(const WorldShape& s, Vec2 p);

/// Convex hull of `n` points into `out` (capacity n), counter-clockwise, collinear points dropped.
int ConvexHull(const Vec2* points, int n, Vec2* out);

}  // namespace engine
