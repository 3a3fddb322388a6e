#pragma once
// The collision world behind PhysicsWorld. A pass runs in four stages, each in its own file:
//
//   Sync.cpp        proxies   -> layer lists   each live collider's cached shape brought up to date
//                                              with its transform, its box filed under its layer
//   Grid.cpp        layer lists -> grids       entries (what the pair loops read) and cell grids,
//                                              made only for the layers that need them
//   PairFinder.cpp  grids     -> _current      overlapping pairs: self pairs swept or gridded, cross
//                                              pairs by probing a union of the grids a layer meets
//   PairSet.cpp     _current  -> _events       pairs sorted by key and merged with _previous into
//                                              enter and stay events; _current becomes _previous
//   Dispatch.cpp    _events   -> callbacks     in pair order, dropping events gone stale meanwhile
//
// Registry.cpp holds what colliders call between passes, Queries.cpp the overlap and segment
// queries, Validate.cpp the check of every invariant written below.
//
// The copies of a collider's box, and what keeps each equal to its source:
//   Proxy::circle / the pooled shape and Proxy::box   equal the collider's world shape and its bounds
//       whenever !dirty and tfVersion == the transform's version (dirty is set by every setter of a
//       shape field, tfVersion moves with every transform change);
//   Layer::boxes[i]       equal the cached box of proxy slots[i] as of this pass's sync;
//   Layer::entries[i]     equal boxes[i] and the proxy's fields, when entriesPass == _pass;
//   Layer::items/itemBoxes  a cell grid of entries (itemBoxes in target form), when builtPass == _pass
//       (static layers: while !_staticDirty, whatever the pass);
//   Union::grid           the entries of the layers in its masks, spread by `margin`; kept from pass to
//       pass only when all of them are static and staticBuild == _staticBuilds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/internal/Lanes.h"
#include "engine/physics/internal/ShapeTable.h"

namespace engine::physics {

struct alignas(64) Proxy {
    // What the pass reads, kept within one cache line; the transform is a member of the object.
    GameObject* object = nullptr;
    Collider2D* collider = nullptr;  // null exactly when the slot is free
    unsigned tfVersion = 0;          // the transform version the cached shape was made from
    std::uint32_t serial = 0;        // registration order, unique; 0 exactly when the slot is free
    // Moves whenever the collider leaves the pass (disabled, deactivated, restarted): a pair holds the
    // epochs it was found with, so an overlap across a move is new, and a pending event stale.
    std::uint32_t epoch = 0;
    CircleShape circle{};  // the world circle, for a circle
    Vec2 localOffset{};    // the collider's fields, cached so a move needs no look at the collider
    float localRadius = 0;
    std::int8_t layer = -1;  // the layer the last sync filed it under
    ShapeKind kind = ShapeKind::Circle;
    bool trigger = false, isStatic = false;
    bool dirty = true;    // a field above (other than the shape) must be read again from the collider
    bool inGrid = false;  // live, with a shape whose box overlaps the grid bounds
    // The rest.
    std::int32_t liveIndex = -1;  // its place in World::_live, or -1 when out of the pass
    std::int32_t shapeSlot = -1;  // into World::_shapes for a kind other than the circle
    Aabb box{};                   // the cached bounds for a kind other than the circle
    std::uint32_t queryStamp = 0;  // == World::_queryStamp once the current query has seen it
    const Transform& transform() const { return object->transform(); }
    Aabb Box() const { return kind == ShapeKind::Circle ? engine::BoundsOf(circle) : box; }
};
static_assert(offsetof(Proxy, liveIndex) <= 64, "the pass's fields fit one cache line");

enum : std::uint32_t { kCircleFlag = 2, kTriggerFlag = 4 };
enum : std::uint8_t { kCollision = 0, kTrigger = 1 };
enum : std::uint8_t { kTriggerEnter = 0, kTriggerStay = 1, kCollisionEnter = 2 };

// What the pair loops read of a collider, packed so that most tests never touch the proxy.
struct CellItem {
    Aabb box;
    Vec2 center;  // a circle's
    float radius;
    std::int32_t proxy;
    std::uint32_t serial, epoch;
    const GameObject* object;
    std::uint32_t flags;  // kCircleFlag, kTriggerFlag
};

// One layer's colliders of this pass, and a grid of them built only when something needs it: a layer
// of many small colliders that ignore each other (bullets) is never gridded; it probes the grids of
// the few layers it meets.
struct Layer {
    // Grow-only storage, so filling it needs no construction: the first `count` are this pass's.
    std::vector<Aabb> boxes;          // what the loops stream through
    std::vector<std::int32_t> slots;  // their proxies
    size_t count = 0;
    std::vector<CellItem> entries;    // made only for a layer that is gridded or swept
    std::uint32_t entriesPass = 0;
    std::vector<std::int32_t> start;  // cells + 1 offsets into items
    std::vector<CellItem> items;      // only grows: its first start.back() are this build's
    std::vector<Lanes> itemBoxes;     // the items' boxes in target form, padded by two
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
    std::uint8_t kind;  // kCollision, kTrigger
};
struct PendingEvent {
    PairRec pair;
    std::uint8_t type;  // kTriggerEnter, kTriggerStay, kCollisionEnter
    Contact2D contact;  // from A towards B, for collisions
};

// The grid's cell mapping by value, so loops that also write keep it in registers.
struct CellMap {
    float minX, minY, inv;
    int cols, rows;
    // Clamped without branches (NaN and negatives to 0), the same cells as clamping after truncation.
    int X(float x) const { return Clamp((x - minX) * inv, cols); }
    int Y(float y) const { return Clamp((y - minY) * inv, rows); }
    // The cell of a box's centre, as X and Y would give it.
    int CenterCell(Lanes box) const {
        int cx, cy;
        physics::CenterCell(box, minX, minY, inv, static_cast<float>(cols - 1), static_cast<float>(rows - 1), cx, cy);
        return cy * cols + cx;
    }
    static int Clamp(float f, int count) {
        const float low = 0.0f < f ? f : 0.0f;
        const float last = static_cast<float>(count - 1);
        return static_cast<int>(low < last ? low : last);
    }
};

class World {
public:
    explicit World(const PhysicsSettings& settings);

    // Registry.cpp
    void Configure(const PhysicsSettings& settings);
    const PhysicsSettings& settings() const { return _settings; }
    void Reset();
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    std::uint32_t GetLayerCollisionMask(int layer) const;
    int Register(Collider2D& collider);
    void Unregister(int slot);
    void SetLive(int slot, bool live);
    void MarkDirty(int slot);
    void RestartContacts(int slot);
    void Reserve(int colliders, int pairs, std::uint32_t layers);
    void ReserveProbe(int layer, float halfExtent);

    // Dispatch.cpp
    void Step();
    void SyncTransforms();

    // PairSet.cpp
    bool IsTouching(int slotA, int slotB) const;

    // Queries.cpp
    int OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> results);
    int LinecastAll(Vec2 start, Vec2 end, std::uint32_t layerMask, std::span<RaycastHit2D> results);

    // Validate.cpp
    std::string Validate() const;

    const PhysicsWorld::Stats& stats() const { return _stats; }

private:
    // Registry.cpp
    void ApplySettings();
    void ReserveLists();
    // Sync.cpp
    void Sync();
    bool UpdateShape(Proxy& p, Lanes& box);
    bool SyncProxy(Proxy& p, Lanes& box, Lanes grid, bool& staticDirty);
    void ReadCollider(Proxy& p);
    // Grid.cpp
    CellMap Cells() const { return {_gridBounds.min.x, _gridBounds.min.y, _invCell, _cols, _rows}; }
    void Build(Layer& layer, Vec2 margin = {});
    const Layer& Built(Layer& layer);
    const std::vector<CellItem>& Entries(Layer& layer);
    void BuildStatic();
    // PairFinder.cpp
    void FindPairs();
    void PlanPartners(std::uint8_t (&partners)[32][64], int (&counts)[32]);
    const Layer& UnionFor(int layer, const std::uint8_t* partners, int count);
    // Self pairs of a layer this small are swept along x instead of gridded.
    static constexpr size_t kSweepMax = 96;
    void SelfPairs(Layer& layer);
    void SweepPairs(Layer& layer);
    void CrossPairs(const Layer& probe, const Layer& grid);
    size_t ProbeCells(const Layer& probe, const Layer& grid);
    void ExactTests(const Layer& probe, const Layer& grid, size_t candidates);
    void AddCandidate(const CellItem& a, const CellItem& b, int cell);
    void EndSegment();
    // PairSet.cpp
    void SortPairs();
    bool SortSegments();
    void MergeSegments();
    void BucketSort();
    void Merge();
    // Dispatch.cpp
    void Dispatch();
    void PrefetchEvents(size_t e);
    bool DispatchSide(const PendingEvent& ev, int side, Collider2D* const (&colliders)[2],
                      GameObject* const (&objects)[2], std::uint32_t& seen);
    bool EventValid(const PairRec& pair) const;
    // Queries.cpp
    template <class Fn>
    void ForCellsInBox(const Aabb& box, Fn&& fn) const;
    template <class Fn>
    void ForCellsOnSegment(Vec2 a, Vec2 b, Fn&& fn) const;
    template <class Walk, class Fn>
    void ForQueryCandidates(std::uint32_t layerMask, const Aabb& box, Walk&& walk, Fn&& fn);
    bool QueryCandidate(int slot, std::uint32_t layerMask);
    void NextQuery();
    void CollectSegment(Vec2 start, Vec2 end, std::uint32_t layerMask);
    // Validate.cpp
    std::string ValidateProxies() const;
    std::string ValidateLayers() const;
    std::string ValidatePairs() const;

public:
    // The exact tests on two proxies' cached shapes.
    ShapeRef ShapeOf(const Proxy& p) const {
        return p.kind == ShapeKind::Circle ? ShapeRef{p.kind, &p.circle} : RefOf(_shapes[static_cast<size_t>(p.shapeSlot)]);
    }
    bool OverlapProxies(const Proxy& a, const Proxy& b) const { return Overlap(ShapeOf(a), ShapeOf(b)); }

private:
    // Settings; _settingsDirty until the grid mapping below is worked out from them.
    PhysicsSettings _settings;
    int _cols = 1, _rows = 1, _cells = 1;
    float _invCell = 1;
    Aabb _gridBounds{};
    bool _settingsDirty = true;
    std::uint32_t _matrix[32];  // the layers each layer collides with

    // Colliders. _live lists the slots of the colliders in the pass, in no order.
    std::vector<Proxy> _proxies;
    std::vector<std::int32_t> _freeProxies;  // a min-heap: the lowest free slot is reused first
    std::uint32_t _nextSerial = 0;
    std::vector<WorldShape> _shapes;  // the world shapes of the proxies that are not circles
    std::vector<std::int32_t> _freeShapes;
    std::vector<std::int32_t> _live;
    std::uint32_t _changes = 0;  // moves whenever a collider joins, leaves, goes live or idle, restarts

    // This pass's layers. _pass counts syncs (never 0); the masks name the layers with colliders.
    Layer _dynamic[32], _static[32];
    Union _unions[32];  // by probing layer
    std::uint32_t _dynamicLayers = 0, _staticLayers = 0;
    std::uint32_t _pass = 0;
    bool _staticDirty = true;         // a static collider moved, changed, came or went since the build
    std::uint32_t _staticBuilds = 0;  // how many times the static grids were built
    std::uint32_t _syncChanges = 0;   // _changes as the last sync saw it

    // Pairs: _previous is the last pass's, sorted by key; _current this pass's while it is found.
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
    // Grow-only scratch of the pair loops.
    std::vector<std::int32_t> _cursor;
    std::vector<SweepItem> _sweep;
    std::vector<Candidate> _candidates;
    std::vector<std::int32_t> _probeCells;
    std::vector<PairRec> _found;
    std::vector<PendingEvent> _events;
    bool _stepping = false;

    // Queries.
    std::uint32_t _queryStamp = 0;
    struct QueryHit {
        std::uint32_t serial;
        std::int32_t proxy;
        float fraction;
        Vec2 normal;
    };
    std::vector<QueryHit> _queryHits;

    // What Reserve asked for, kept so that a new grid mapping gets room for as many cells.
    struct Reserved {
        size_t colliders = 0, pairs = 0;
        std::uint32_t layers = 0;
        float probe[32] = {};  // the largest probe's half extent of each layer
    } _reserved;

    PhysicsWorld::Stats _stats;
    friend class engine::PhysicsWorld;
};

bool ValidLayer(int layer);

}  // namespace engine::physics
