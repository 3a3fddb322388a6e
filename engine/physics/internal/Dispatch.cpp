// The pass as a whole, and its last stage: the events' callbacks, in pair order, each side's
// components in turn, dropping an event whose collider was disabled, restarted or destroyed meanwhile.
#include <algorithm>
#include <bit>

#include "engine/core/Prefetch.h"
#include "engine/io/Log.h"
#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

constexpr size_t kPrefetchStage = 8;  // events between two prefetch stages

}  // namespace

void World::Step() {
    if (_stepping) {
        Log::Warn("Physics2D: Step called from a contact callback; ignored");
        return;
    }
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_stepping};
    _stepping = true;
    SyncTransforms();
    FindPairs();
    Merge();
    _stats.colliders = static_cast<int>(_live.size());
    _stats.inGrid = 0;
    for (std::uint32_t m = _dynamicLayers; m; m &= m - 1) _stats.inGrid += static_cast<int>(_dynamic[std::countr_zero(m)].count);
    for (std::uint32_t m = _staticLayers; m; m &= m - 1) _stats.inGrid += static_cast<int>(_static[std::countr_zero(m)].count);
    _stats.pairs = static_cast<int>(_previous.size());
    _stats.events = static_cast<int>(_events.size());
    Dispatch();
    _events.clear();
}

void World::SyncTransforms() {
    if (_stepping && !_events.empty()) return;  // mid-dispatch the grid stays as the pass left it
    Sync();
    if (_staticDirty) BuildStatic();
}

inline bool World::EventValid(const PairRec& pair) const {
    const Proxy& a = _proxies[static_cast<size_t>(pair.proxyA)];
    const Proxy& b = _proxies[static_cast<size_t>(pair.proxyB)];
    return a.serial == static_cast<std::uint32_t>(pair.key >> 32) && a.epoch == pair.epochA && a.liveIndex >= 0 &&
           b.serial == static_cast<std::uint32_t>(pair.key) && b.epoch == pair.epochB && b.liveIndex >= 0 &&
           !a.collider->IsDestroyed() && !b.collider->IsDestroyed();
}

[[gnu::always_inline]] inline void World::PrefetchEvents(size_t e) {
    // The colliders, objects and components of the coming events lie all over the heap; ask for them
    // early, one pointer hop a stage, so each stage reads only what an earlier stage fetched.
    const size_t count = _events.size();
    if (e + 4 * kPrefetchStage < count) {
        const PairRec& far = _events[e + 4 * kPrefetchStage].pair;
        Prefetch(&_proxies[static_cast<size_t>(far.proxyA)]);
        Prefetch(&_proxies[static_cast<size_t>(far.proxyB)]);
    }
    auto ahead = [&](size_t stage, auto&& fn) {
        if (e + stage * kPrefetchStage >= count) return;
        const PairRec& pair = _events[e + stage * kPrefetchStage].pair;
        for (const std::int32_t slot : {pair.proxyA, pair.proxyB}) {
            const Proxy& p = _proxies[static_cast<size_t>(slot)];
            if (p.collider) fn(p);
        }
    };
    ahead(3, [](const Proxy& p) {
        p.collider->Prefetch();
        Prefetch(&p.object->components());
    });
    ahead(2, [](const Proxy& p) { Prefetch(p.object->components().data()); });
    ahead(1, [](const Proxy& p) {
        const auto& components = p.object->components();
        const size_t n = std::min<size_t>(components.size(), 4);
        for (size_t k = 0; k < n; ++k) components[k]->Prefetch();
    });
}

[[gnu::always_inline]] inline bool World::DispatchSide(const PendingEvent& ev, int side, Collider2D* const (&colliders)[2],
                         GameObject* const (&objects)[2], std::uint32_t& seen) {
    Collider2D* const self = colliders[side];
    Collider2D& other = *colliders[1 - side];
    auto stillValid = [&] {
        if (_changes == seen) return !colliders[0]->IsDestroyed() && !colliders[1]->IsDestroyed();
        seen = _changes;
        return EventValid(ev.pair);
    };
    // Every component but the collider, by index: a callback may add components to the object.
    auto each = [&](auto&& call) {
        const auto& components = objects[side]->components();
        for (size_t k = 0; k < components.size(); ++k) {
            Component* c = components[k].get();
            if (c == self || c->IsDestroyed()) continue;
            call(*c);
            if (!stillValid()) return false;
        }
        return true;
    };
    if (ev.type == kTriggerEnter) return each([&](Component& c) { c.OnTriggerEnter2D(other); });
    if (ev.type == kTriggerStay) return each([&](Component& c) { c.OnTriggerStay2D(other); });
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = self;
    collision.gameObject = objects[1 - side];
    // The contact's normal runs from A to B; each side gets it pointing at itself.
    const Vec2 n = side == 0 ? -ev.contact.normal : ev.contact.normal;
    collision.contacts[0] = ContactPoint2D{ev.contact.point, n, -ev.contact.depth};
    return each([&](Component& c) { c.OnCollisionEnter2D(collision); });
}

void World::Dispatch() {
    const std::uint32_t found = _changes;
    for (size_t e = 0; e < _events.size(); ++e) {
        PrefetchEvents(e);
        const PendingEvent ev = _events[e];  // a callback may reset the world
        // Every pair was valid when found; until a collider joins, leaves or changes state, only the two
        // colliders' destroy flags can have moved. So it is checked here and after every callback.
        if (_changes != found && !EventValid(ev.pair)) continue;
        const Proxy& pa = _proxies[static_cast<size_t>(ev.pair.proxyA)];
        const Proxy& pb = _proxies[static_cast<size_t>(ev.pair.proxyB)];
        Collider2D* const colliders[2] = {pa.collider, pb.collider};
        GameObject* const objects[2] = {pa.object, pb.object};
        if (colliders[0]->IsDestroyed() || colliders[1]->IsDestroyed()) continue;
        std::uint32_t seen = _changes;
        for (int side = 0; side < 2; ++side) {
            if (!DispatchSide(ev, side, colliders, objects, seen)) break;
        }
    }
}

}  // namespace engine::physics
