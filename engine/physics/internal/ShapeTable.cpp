/*
 * Fills the tables that let the pass run an exact shape test from a kind and an untyped pointer.
 * Each template casts the pointer back to its shape type and forwards to the engine's function.
 * The casts check nothing, so a table row must sit at the index of its ShapeKind value.
 */
#include "engine/physics/internal/ShapeTable.h"

namespace engine::physics {
namespace {

// The second order of each mixed pair, so that every table entry reads the same.
bool Overlaps(const CircleShape& a, const PolygonShape& b) { return engine::Overlaps(b, a); }
// The polygon-first test gives a normal from the polygon towards the circle, but PairOps promises
// one from a towards b, here the circle. A normal of (0, 1) therefore comes out as (0, -1).
bool Collide(const CircleShape& a, const PolygonShape& b, Contact2D& out) {
    if (!engine::Collide(b, a, out)) return false;
    out.normal = -out.normal;
    return true;
}
using engine::Collide;
using engine::Overlaps;

template <class S>
Aabb BoundsFn(const void* s) {
    return engine::BoundsOf(*static_cast<const S*>(s));
}
template <class S>
bool ContainsFn(const void* s, Vec2 p) {
    return engine::Contains(*static_cast<const S*>(s), p);
}
template <class S>
bool RaycastFn(const void* s, Vec2 p, Vec2 d, float& fraction, Vec2& normal) {
    return engine::Raycast(*static_cast<const S*>(s), p, d, fraction, normal);
}
template <class A, class B>
bool OverlapFn(const void* a, const void* b) {
    return Overlaps(*static_cast<const A*>(a), *static_cast<const B*>(b));
}
template <class A, class B>
bool CollideFn(const void* a, const void* b, Contact2D& out) {
    // Left unqualified so that the circle-then-polygon overload above is considered beside the
    // engine's own.
    return Collide(*static_cast<const A*>(a), *static_cast<const B*>(b), out);
}
template <class A, class B>
constexpr PairOps Pair() {
    return {&OverlapFn<A, B>, &CollideFn<A, B>};
}

}  // namespace

// In ShapeKind order.
const ShapeOps kShapeOps[kShapeKinds] = {
    {&BoundsFn<CircleShape>, &ContainsFn<CircleShape>, &RaycastFn<CircleShape>},
    {&BoundsFn<PolygonShape>, &ContainsFn<PolygonShape>, &RaycastFn<PolygonShape>},
};
// The row is the kind of a and the column the kind of b.
const PairOps kPairOps[kShapeKinds][kShapeKinds] = {
    {Pair<CircleShape, CircleShape>(), Pair<CircleShape, PolygonShape>()},
    {Pair<PolygonShape, CircleShape>(), Pair<PolygonShape, PolygonShape>()},
};

}  // namespace engine::physics

namespace engine {

Aabb BoundsOf(const WorldShape& s) { return physics::BoundsOf(physics::RefOf(s)); }
bool Contains(const WorldShape& s, Vec2 p) {
    return physics::kShapeOps[static_cast<int>(s.kind)].contains(&s.shape, p);
}

}  // namespace engine
