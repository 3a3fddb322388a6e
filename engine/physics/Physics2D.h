#pragma once
// The collision world: a uniform-grid broad phase, exact overlap tests, a persistent set of overlapping
// pairs and the contact callbacks; plus overlap-circle and line queries by layer mask.
//
// Step() is the frame's collision pass. It brings every collider up to date with its transform, finds
// the overlapping pairs, compares them with the previous pass (pairs keyed by collider ids) and then
// dispatches in pair order (colliders ordered by when they joined the world, i.e. their Awake; the
// earlier one's object first). Every component of both objects is called except the colliders
// themselves; disabled components are called too, as in common engines, so one can re-enable itself.
//   - a pair with a trigger: OnTriggerEnter2D on the pass its overlap starts, OnTriggerStay2D on every
//     later pass while it lasts;
//   - two solid colliders: OnCollisionEnter2D when the overlap starts, with the first contact.
// Overlap ends are kept internally. Changes made by callbacks (moves, new colliders, disabling) take
// effect at the next pass; an event whose collider was disabled or destroyed meanwhile is dropped.
//
// Colliders wholly outside the grid bounds (pooled objects parked far away) never pair, are not found
// by queries and cost one version check per pass. Queries see the colliders as they were at the last
// pass (or the last SyncTransforms).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/physics/Collider2D.h"

namespace engine {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

struct PhysicsSettings {
    // The 10.8 x 19.2 field centred on the origin plus a margin for walls and objects entering it.
    Vec2 gridMin{-9.4f, -13.6f};
    Vec2 gridMax{9.4f, 13.6f};
    float cellSize = 0.6f;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

namespace physics {
class World;
}

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Grid bounds and cell size; takes effect at the next pass.
    void Configure(const PhysicsSettings& settings);
    const PhysicsSettings& settings() const;
    /// Back to a clean state: default settings, every layer colliding with every layer, no tracked
    /// pairs (overlaps that still exist enter again). Registered colliders stay.
    void Reset();

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// The layers that `layer` collides with, as a mask.
    std::uint32_t GetLayerCollisionMask(int layer) const;

    /// Room for `colliders` colliders at once (registered, live or not) and `pairs` pairs of them whose
    /// boxes overlap on layers that meet (the candidates the pass tests exactly; overlapping pairs are
    /// fewer), on the layers of `layers`. A run within these numbers, whose colliders are no bigger than
    /// a grid cell, then allocates nothing, whatever the layers take turns to hold. Calls only raise
    /// what earlier ones reserved; a new grid mapping keeps the room.
    void Reserve(int colliders, int pairs, std::uint32_t layers = kAllLayers);
    /// Room for a probe of `layer` as large as `halfExtent` (a circle's radius) besides the colliders
    /// reserved: the grid its pairs are found in spreads every partner by that much, so a large blast
    /// files each of them in many more cells. Calls only raise it.
    void ReserveProbe(int layer, float halfExtent);

    /// The collision pass and its callbacks; once per frame.
    void Step();
    /// Brings shapes and the grid up to date for queries without finding pairs or sending events.
    void SyncTransforms();

    /// Colliders (triggers included) on `layerMask` overlapping the circle, in world order; returns how
    /// many were written, at most results.size().
    int OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> results);
    /// The first such collider, or null.
    Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
    /// The nearest collider (triggers included) the segment hits; a collider containing `start` is hit at
    /// fraction 0 with the normal against the segment.
    RaycastHit2D Linecast(Vec2 start, Vec2 end, std::uint32_t layerMask = kAllLayers);
    /// Every hit along the segment, nearest first, at most results.size(); returns the count.
    int LinecastAll(Vec2 start, Vec2 end, std::uint32_t layerMask, std::span<RaycastHit2D> results);
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask = kAllLayers);

    /// Whether the two colliders overlapped at the last pass.
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    struct Stats {
        int colliders = 0;     // live colliders
        int inGrid = 0;        // of those, inside the grid with a shape
        int candidates = 0;    // pairs that reached an exact test
        int pairs = 0;         // overlapping pairs after the last pass
        int events = 0;        // callbacks queued by the last pass
    };
    const Stats& stats() const;

    /// Checks the world's internal invariants (the cached shapes, the layer lists and grids, the pair
    /// set); an empty string when they hold, else the first that does not. For tests and debugging:
    /// it costs a full recount of the pairs.
    std::string Validate() const;

    // Called by Collider2D.
    int Register(Collider2D& collider);
    void Unregister(int proxy);
    void SetLive(int proxy, bool live);
    void MarkDirty(int proxy);
    void RestartContacts(int proxy);

private:
    std::unique_ptr<physics::World> _world;
};

/// The game's collision world, and shortcuts to it.
class Physics2D {
public:
    static PhysicsWorld& world();
    static void Step() { world().Step(); }
    static void Reset() { world().Reset(); }
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) { world().IgnoreLayerCollision(a, b, ignore); }
    static bool GetIgnoreLayerCollision(int a, int b) { return world().GetIgnoreLayerCollision(a, b); }
    static int OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> results) {
        return world().OverlapCircle(center, radius, layerMask, results);
    }
    static Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers) {
        return world().OverlapCircle(center, radius, layerMask);
    }
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, std::uint32_t layerMask = kAllLayers) {
        return world().Linecast(start, end, layerMask);
    }
    static int LinecastAll(Vec2 start, Vec2 end, std::uint32_t layerMask, std::span<RaycastHit2D> results) {
        return world().LinecastAll(start, end, layerMask, results);
    }
};

/// Registers "CircleCollider2D", "BoxCollider2D" and "PolygonCollider2D" with the ComponentRegistry.
void RegisterPhysicsComponents();

}  // namespace engine
