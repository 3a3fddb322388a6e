#pragma once
// Collider components. A collider takes part in the collision pass while it is enabled on an active
// object; its layer and tag are its object's. Shapes follow the object's world transform: boxes and
// polygons rotate, scale and shear with it; a circle's radius scales by the larger absolute world scale
// axis. A shape scaled to nothing (zero radius or area) counts as absent.
//
// Template fields: "offset" [x, y], "isTrigger", "isStatic", "enabled", and per shape "radius",
// "size" [w, h] or "points" [[x, y], ...].
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Shapes2D.h"

namespace engine {

class PhysicsWorld;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;       // unit, pointing towards the collider that receives the callback
    float separation;  // negative: how deep the shapes overlap
};

/// What OnCollisionEnter2D receives.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider (named as in common engines)
    GameObject* gameObject = nullptr;     // the other object
    int contactCount = 1;
    ContactPoint2D contacts[1]{};
    const ContactPoint2D& GetContact(int /*index*/) const { return contacts[0]; }
};

class Collider2D : public Component {
public:
    enum class Type : std::uint8_t { Circle, Box, Polygon };

    ~Collider2D() override;

    Type type() const { return _type; }

    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Forgets the overlaps the collider is in: the next pass reports each as new. For pooled objects
    /// that are parked and taken again without being deactivated.
    void RestartContacts();
    /// Static colliders (walls) are never tested against each other.
    bool isStatic() const { return _isStatic; }
    void SetStatic(bool isStatic);

    int layer() const { return gameObject().layer(); }
    const std::string& tag() const { return gameObject().tag(); }
    bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

    /// World bounds from the current transform; empty (min == max == position) when absent.
    Aabb bounds() const;
    /// Whether the world point lies in the shape (edges included), from the current transform.
    bool OverlapPoint(Vec2 point) const;
    /// The shape in world space from the current transform; false when absent.
    bool GetWorldShape(WorldShape& out) const;

    void Deserialize(const nlohmann::json& fields) override;
    // A collider is what touches, never what reacts; the pass does not call these on it.
    void OnTriggerEnter2D(Collider2D&) final {}
    void OnTriggerStay2D(Collider2D&) final {}
    void OnCollisionEnter2D(const Collision2D&) final {}
    // Subclasses overriding these must call the base: they keep the collider registered.
    void Awake() override;
    // Joins the world in the order objects first activate, which the pair order follows.
    bool WakesAsleep() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Collider2D(Type type);
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void Detach();

    Type _type;
    Vec2 _offset{};
    bool _isTrigger = false;
    bool _isStatic = false;
    PhysicsWorld* _world = nullptr;
    int _proxy = -1;
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Type::Circle) {}
    float radius() const { return _radius; }
    void SetRadius(float radius);
    void Deserialize(const nlohmann::json& fields) override;

private:
    float _radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Type::Box) {}
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);
    void Deserialize(const nlohmann::json& fields) override;

private:
    Vec2 _size{1, 1};
};

/// A convex polygon; the points are replaced by their convex hull (at most kMaxPolygonVertices).
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::span<const Vec2> points);
    void Deserialize(const nlohmann::json& fields) override;
    /// The local convex hull actually used.
    std::span<const Vec2> hull() const { return {_hull, static_cast<size_t>(_hullCount)}; }

private:
    std::vector<Vec2> _points;
    Vec2 _hull[kMaxPolygonVertices];
    int _hullCount = 0;
};

}  // namespace engine
