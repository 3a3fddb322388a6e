#pragma once
// The exact tests by shape kind, through one table. A box is a polygon to the pass; a collider's kind
// is fixed when it registers. Adding a kind: its world shape in Shapes2D (bounds, containment, overlap,
// contact and segment functions against every kind, both orders), a ShapeKind and a member of
// WorldShape::Storage, the collider type with its case in Collider2D::GetWorldShape, its line in KindOf
// and its row and column in the tables of ShapeTable.cpp. The pass itself names no kind but the circle,
// whose pairs with circles it tests inline.
#include "engine/physics/Collider2D.h"
#include "engine/physics/Shapes2D.h"

namespace engine::physics {

inline ShapeKind KindOf(Collider2D::Type type) {
    switch (type) {
        case Collider2D::Type::Circle: return ShapeKind::Circle;
        case Collider2D::Type::Box:
        case Collider2D::Type::Polygon: return ShapeKind::Polygon;
    }
    return ShapeKind::Polygon;
}

/// A world shape and its kind.
struct ShapeRef {
    ShapeKind kind;
    const void* shape;
};
inline ShapeRef RefOf(const WorldShape& s) { return {s.kind, &s.shape}; }

struct ShapeOps {
    Aabb (*bounds)(const void* shape);
    bool (*contains)(const void* shape, Vec2 p);
    bool (*raycast)(const void* shape, Vec2 p, Vec2 d, float& fraction, Vec2& normal);
};
struct PairOps {
    bool (*overlap)(const void* a, const void* b);
    bool (*collide)(const void* a, const void* b, Contact2D& out);  // normal from a towards b
};
extern const ShapeOps kShapeOps[kShapeKinds];
extern const PairOps kPairOps[kShapeKinds][kShapeKinds];

inline Aabb BoundsOf(ShapeRef s) { return kShapeOps[static_cast<int>(s.kind)].bounds(s.shape); }
inline bool Overlap(ShapeRef a, ShapeRef b) {
    return kPairOps[static_cast<int>(a.kind)][static_cast<int>(b.kind)].overlap(a.shape, b.shape);
}
inline bool Collide(ShapeRef a, ShapeRef b, Contact2D& out) {
    return kPairOps[static_cast<int>(a.kind)][static_cast<int>(b.kind)].collide(a.shape, b.shape, out);
}
inline bool Raycast(ShapeRef s, Vec2 p, Vec2 d, float& fraction, Vec2& normal) {
    return kShapeOps[static_cast<int>(s.kind)].raycast(s.shape, p, d, fraction, normal);
}

}  // namespace engine::physics
