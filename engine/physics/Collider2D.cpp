/*
 * Ties collider components to the physics world and computes their shapes in world space. Awake
 * registers a collider and keeps the world and a proxy id, through which later changes are
 * reported; setters store the value and mark the proxy dirty. GetWorldShape builds the current
 * shape from the transform and the local fields, and bounds and OverlapPoint work from its result.
 * Deserialize goes through the same setters, so loading on a registered collider also reaches the
 * world.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Collider2D::Collider2D(Type type) : _type(type) {
    // Colliders only answer the collision pass; keep them out of the update lists.
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

Collider2D::~Collider2D() { Detach(); }

// Runs from both OnDestroy and the destructor. Clearing the world and the id makes the second call
// do nothing, so a proxy is unregistered once.
void Collider2D::Detach() {
    if (_world && _proxy >= 0) _world->Unregister(_proxy);
    _proxy = -1;
    _world = nullptr;
}

// Without a registration, as before Awake or after Detach, there is nothing to mark and the
// setters only store their value.
void Collider2D::ShapeChanged() {
    if (_world && _proxy >= 0) _world->MarkDirty(_proxy);
}

void Collider2D::RestartContacts() {
    if (_world && _proxy >= 0) _world->RestartContacts(_proxy);
}

void Collider2D::SetOffset(Vec2 offset) {
    // An equal value returns early, so setting the same offset every frame does not keep marking
    // the proxy dirty.
    if (_offset == offset) return;
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetStatic(bool isStatic) {
    if (_isStatic == isStatic) return;
    _isStatic = isStatic;
    ShapeChanged();
}

void Collider2D::Deserialize(const nlohmann::json& fields) {
    Vec2 offset = _offset;
    // Starts from the current offset, so if the field is not read SetOffset sees no change.
    ReadField(fields, "offset", offset);
    SetOffset(offset);
    bool flag = _isTrigger;
    if (ReadField(fields, "isTrigger", flag)) SetIsTrigger(flag);
    flag = _isStatic;
    if (ReadField(fields, "isStatic", flag)) SetStatic(flag);
    flag = enabled();
    if (ReadField(fields, "enabled", flag)) SetEnabled(flag);
}

void Collider2D::Awake() {
    // A repeated Awake must not register again, since the first proxy id would be overwritten and
    // never unregistered.
    if (_world) return;
    _world = &Physics2D::world();
    _proxy = _world->Register(*this);
}

void Collider2D::OnEnable() {
    if (_world && _proxy >= 0) _world->SetLive(_proxy, true);
}

void Collider2D::OnDisable() {
    if (_world && _proxy >= 0) _world->SetLive(_proxy, false);
}

void Collider2D::OnDestroy() { Detach(); }

// Returns false when no usable shape results, for example a circle scaled to zero; callers must
// not use `out` then.
bool Collider2D::GetWorldShape(WorldShape& out) const {
    const Transform& t = transform();
    const Affine2& m = t.worldMatrix();
    switch (_type) {
        case Type::Circle: {
            out.kind = ShapeKind::Circle;
            CircleShape& circle = out.shape.circle;
            Vec3 s = t.lossyScale();
            circle.center = m.Apply(_offset);
            // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5
            // with scale (2, -3) gives 1.5.
            circle.radius = static_cast<const CircleCollider2D*>(this)->radius() *
                            std::max(std::fabs(s.x), std::fabs(s.y));
            return circle.radius > 0;
        }
        case Type::Box: {
            out.kind = ShapeKind::Polygon;
            Vec2 h = static_cast<const BoxCollider2D*>(this)->size() * 0.5f;
            // A negative size would swap corners and could reverse their winding, so only its
            // magnitude counts.
            h = {std::fabs(h.x), std::fabs(h.y)};
            Vec2 local[4] = {_offset + Vec2{-h.x, -h.y}, _offset + Vec2{h.x, -h.y}, _offset + Vec2{h.x, h.y},
                             _offset + Vec2{-h.x, h.y}};
            Vec2 world[4];
            // A negative determinant means the transform mirrors, as with scale (-1, 1), which
            // reverses the winding. Writing corners 0, 1, 2, 3 to slots 3, 2, 1, 0 restores it.
            const bool mirrored = m.a * m.d - m.b * m.c < 0;
            for (int i = 0; i < 4; ++i) world[mirrored ? 3 - i : i] = m.Apply(local[i]);
            return out.shape.polygon.Set(world, 4);
        }
        case Type::Polygon: {
            out.kind = ShapeKind::Polygon;
            auto hull = static_cast<const PolygonCollider2D*>(this)->hull();
            const int n = static_cast<int>(hull.size());
            // Large enough because SetPoints caps the hull at this count.
            Vec2 world[kMaxPolygonVertices];
            const bool mirrored = m.a * m.d - m.b * m.c < 0;
            // The offset is added before the matrix is applied, so it rotates and scales with the
            // object.
            for (int i = 0; i < n; ++i) world[mirrored ? n - 1 - i : i] = m.Apply(_offset + hull[static_cast<size_t>(i)]);
            return out.shape.polygon.Set(world, n);
        }
    }
    return false;
}

Aabb Collider2D::bounds() const {
    WorldShape shape;
    // Without a valid shape the result is a zero-size box at the transform's position.
    if (!GetWorldShape(shape)) {
        Vec2 at = transform().position().xy();
        return {at, at};
    }
    return BoundsOf(shape);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    WorldShape shape;
    return GetWorldShape(shape) && Contains(shape, point);
}

void CircleCollider2D::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::Deserialize(const nlohmann::json& fields) {
    Collider2D::Deserialize(fields);
    float r = _radius;
    if (ReadField(fields, "radius", r)) SetRadius(r);
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (_size == size) return;
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::Deserialize(const nlohmann::json& fields) {
    Collider2D::Deserialize(fields);
    Vec2 s = _size;
    if (ReadField(fields, "size", s)) SetSize(s);
}

PolygonCollider2D::PolygonCollider2D() : Collider2D(Type::Polygon) {
    // A unit square until told otherwise.
    const Vec2 square[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    SetPoints(square);
}

// Keeps the given points as they are, but collision uses their convex hull: four square corners
// plus a centre point store five points and a hull of four.
void PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
    _points.assign(points.begin(), points.end());
    std::vector<Vec2> hull(points.size());
    int n = ConvexHull(points.data(), static_cast<int>(points.size()), hull.data());
    if (n > kMaxPolygonVertices) {
        Log::Warn("PolygonCollider2D: " + std::to_string(n) + " hull points, keeping the first " +
                  std::to_string(kMaxPolygonVertices));
        // The hull is copied into a fixed array, so the count must be cut before the copy.
        n = kMaxPolygonVertices;
    }
    std::copy(hull.begin(), hull.begin() + n, _hull);
    _hullCount = n;
    ShapeChanged();
}

void PolygonCollider2D::Deserialize(const nlohmann::json& fields) {
    Collider2D::Deserialize(fields);
    std::vector<Vec2> pts;
    if (ReadField(fields, "points", pts)) SetPoints(pts);
}

}  // namespace engine
