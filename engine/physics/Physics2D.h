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
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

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

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Grid bounds and cell size; takes effect at the next pass.
    void Configure(const PhysicsSettings& settings);
    const PhysicsSettings& settings() const { return _settings; }
    /// Back to a clean state: default settings, every layer colliding with every layer, no tracked
    /// pairs (overlaps that still exist enter again). Registered colliders stay.
    void Reset();

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// The layers that `layer` collides with, as a mask.
    std::uint32_t GetLayerCollisionMask(int layer) const;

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
    const Stats& stats() const { return _stats; }

    // Called by Collider2D.
    int Register(Collider2D& collider);
    void Unregister(int proxy);
    void SetLive(int proxy, bool live);
    void MarkDirty(int proxy);
    void RestartContacts(int proxy);

private:
    struct alignas(64) Proxy {
        // What the pass reads, kept within one cache line; the transform is a member of the object.
        GameObject* object = nullptr;
        Collider2D* collider = nullptr;  // null when the slot is free
        unsigned tfVersion = 0;
        std::uint32_t serial = 0;  // registration order; 0 for a free slot
        std::uint32_t epoch = 0;   // bumped whenever it leaves the pass, so a later overlap is new
        CircleShape circle{};
        Vec2 localOffset{};  // a circle's own fields, cached so a move needs no look at the collider
        float localRadius = 0;
        std::int8_t layer = -1;
        Collider2D::Type type = Collider2D::Type::Circle;
        bool trigger = false, isStatic = false, dirty = true, inGrid = false;
        // The rest.
        std::int32_t liveIndex = -1;
        std::int32_t polygon = -1;  // into _polygons, for boxes and polygons
        Aabb box{};                 // for boxes and polygons; a circle's comes from its shape
        std::uint32_t queryStamp = 0;
        const Transform& transform() const { return object->transform(); }
        Aabb Box() const { return type == Collider2D::Type::Circle ? BoundsOf(circle) : box; }
    };
    static_assert(offsetof(Proxy, liveIndex) <= 64, "the pass's fields fit one cache line");
    enum : std::uint32_t { kCircle = 2, kTriggerFlag = 4 };
    // A box as (max.x, max.y, -min.x, -min.y): against a probe's (min.x, min.y, -max.x, -max.y) the
    // strict overlap test is one four-wide compare.
    using Lanes = float __attribute__((vector_size(16)));
    using Ints = std::int32_t __attribute__((vector_size(16)));
    static Lanes Flip(const Aabb& b) { return Lanes{b.max.x, b.max.y, -b.min.x, -b.min.y}; }
    static_assert(sizeof(Aabb) == sizeof(Lanes));
    static Lanes Load(const Aabb& b) {
        Lanes v;
        std::memcpy(&v, &b, sizeof v);
        return v;
    }
    static bool AllLess(Lanes a, Lanes b) {
#if defined(__SSE__)
        return __builtin_ia32_movmskps(__builtin_ia32_cmpltps(a, b)) == 0xF;
#else
        const auto lt = a < b;
        std::uint64_t w[2];
        std::memcpy(w, &lt, sizeof w);
        return (w[0] & w[1]) == ~std::uint64_t{0};
#endif
    }
    // What the pair loops read, packed so that most tests never touch the proxy.
    struct CellItem {
        Aabb box;
        Vec2 center;
        float radius;
        std::int32_t proxy;
        std::uint32_t serial, epoch;
        const GameObject* object;
        std::uint32_t flags;
    };
    // One layer's colliders of this pass, and a grid of them built only when something needs it: a
    // layer of many small colliders that ignore each other (bullets) is never put in a grid; it looks
    // up the grids of the few layers it meets.
    struct Layer {
        // Grow-only storage, so filling it needs no construction: the first `count` are this pass's.
        std::vector<Aabb> boxes;          // what the loops stream through
        std::vector<std::int32_t> slots;  // their proxies
        size_t count = 0;
        std::vector<CellItem> entries;    // the rest, made only for a layer that is gridded or swept
        std::uint32_t entriesPass = 0;
        std::vector<std::int32_t> start;  // cells + 1 offsets into items
        std::vector<CellItem> items;      // only grows: its first start.back() are this build's
        std::vector<Lanes> itemBoxes;     // the items' boxes alone, flipped (see Flip), padded by two
        std::uint32_t builtPass = 0;
    };
    // The grids one layer meets, merged for a single lookup, and what they were built from.
    struct Union {
        Layer grid;
        bool built = false;
        std::uint32_t dynamicMask = 0, staticMask = 0;
        std::uint32_t staticBuild = 0;
        Vec2 margin{};
    };
    struct PairRec {
        std::uint64_t key;  // lower serial << 32 | higher serial
        std::int32_t proxyA, proxyB;
        std::uint32_t epochA, epochB;
        std::uint8_t kind;
    };
    struct PendingEvent {
        PairRec pair;
        std::uint8_t type;
        Contact2D contact;  // from A towards B, for collisions
    };

    void ApplySettings();
    void Sync();
    // Brings the proxy's shape up to date; the world box comes back as (min.x, min.y, max.x, max.y).
    bool UpdateShape(Proxy& p, Lanes& box);
    void ReadCollider(Proxy& p);
    // The grid's cell mapping by value, so loops that also write keep it in registers.
    struct CellMap {
        float minX, minY, inv;
        int cols, rows;
        // Clamped without branches (NaN and negatives to 0), the same cells as clamping after truncation.
        int X(float x) const { return Clamp((x - minX) * inv, cols); }
        int Y(float y) const { return Clamp((y - minY) * inv, rows); }
        // The cell of a box's centre, (min.x, min.y, max.x, max.y), as X and Y would give it.
        int CenterCell(Lanes box) const {
            const Lanes zero{0, 0, 0, 0};
            const Lanes f = ((box + __builtin_shufflevector(box, box, 2, 3, 0, 1)) * 0.5f - Lanes{minX, minY, minX, minY}) * inv;
            const Lanes low = zero < f ? f : zero;
            const Lanes last{static_cast<float>(cols - 1), static_cast<float>(rows - 1), 0, 0};
            const auto cell = __builtin_convertvector(low < last ? low : last, Ints);
            return cell[1] * cols + cell[0];
        }
        static int Clamp(float f, int count) {
            const float low = 0.0f < f ? f : 0.0f;
            const float last = static_cast<float>(count - 1);
            return static_cast<int>(low < last ? low : last);
        }
    };
    CellMap Cells() const { return {_gridBounds.min.x, _gridBounds.min.y, _invCell, _cols, _rows}; }
    void Build(Layer& layer, Vec2 margin = {});
    const Layer& Built(Layer& layer);
    // A layer that only probes (the bullets) never needs its entries: its candidates read the proxies.
    const std::vector<CellItem>& Entries(Layer& layer);
    void FindPairs();
    void SortPairs();
    void EndSegment();
    // Self pairs of a layer this small are swept along x instead of gridded.
    static constexpr size_t kSweepMax = 96;
    void SelfPairs(Layer& layer);
    void CrossPairs(const Layer& probe, const Layer& grid);
    void AddCandidate(const CellItem& a, const CellItem& b, int cell);
    void Merge();
    void Dispatch();
    bool EventValid(const PairRec& pair) const;
    bool OverlapProxies(const Proxy& a, const Proxy& b) const;
    bool CollideProxies(const Proxy& a, const Proxy& b, Contact2D& out) const;
    int CellX(float x) const;
    int CellY(float y) const;
    template <class Fn>
    void ForCellsInBox(const Aabb& box, Fn&& fn) const;
    template <class Fn>
    void ForCellsOnSegment(Vec2 a, Vec2 b, Fn&& fn) const;
    template <class Fn>
    void ForQueryLayers(std::uint32_t layerMask, Fn&& fn);
    bool QueryCandidate(int proxy, std::uint32_t layerMask);
    void NextQuery();
    void CollectSegment(Vec2 start, Vec2 end, std::uint32_t layerMask);

    PhysicsSettings _settings;
    int _cols = 1, _rows = 1, _cells = 1;
    float _invCell = 1;
    Aabb _gridBounds{};
    bool _settingsDirty = true;

    std::vector<Proxy> _proxies;
    std::vector<std::int32_t> _freeProxies;  // a min-heap: the lowest free slot is reused first
    std::uint32_t _nextSerial = 0;
    std::vector<PolygonShape> _polygons;
    std::vector<std::int32_t> _freePolygons;
    std::vector<std::int32_t> _live;
    Layer _dynamic[32], _static[32];
    Union _unions[32];             // by probing layer
    std::uint32_t _staticBuilds = 0;  // how many times the static grids were rebuilt
    std::uint32_t _dynamicLayers = 0, _staticLayers = 0;  // layers with colliders this pass
    std::uint32_t _pass = 0;
    bool _staticDirty = true;
    std::vector<std::int32_t> _cursor;
    std::vector<PairRec> _previous, _current, _sortScratch;
    std::vector<std::uint32_t> _sortBuckets;
    // Where each pairing pass's output ends in _current, for SortPairs.
    static constexpr size_t kMaxSegments = 8;
    size_t _segmentEnds[kMaxSegments];
    size_t _segmentCount = 0;
    struct Candidate {
        std::uint32_t probe, item;
    };
    struct SweepItem {
        float minX;
        std::uint32_t index;
    };
    std::vector<SweepItem> _sweep;       // grow-only scratch of the swept self pairs
    std::vector<Candidate> _candidates;  // grow-only scratch of the cross lookups
    std::vector<std::int32_t> _probeCells;  // likewise, each probe's cell
    std::vector<PairRec> _found;         // likewise
    std::vector<PendingEvent> _events;
    std::uint32_t _matrix[32];

    std::uint32_t _queryStamp = 0;
    struct QueryHit {
        std::uint32_t serial;
        std::int32_t proxy;
        float fraction;
        Vec2 normal;
    };
    std::vector<QueryHit> _queryHits;

    bool _stepping = false;
    std::uint32_t _changes = 0;  // bumped whenever a collider joins, leaves or goes live or idle
    Stats _stats;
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
