// Checks the invariants written in World.h against a recount from the colliders themselves. Slow on
// purpose: the tests call it after every pass of their randomised scenes.
#include <algorithm>
#include <bit>
#include <string>

#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

// Exact comparison without a tolerance: a cached box must equal the recomputed one, not just lie
// near it. A NaN in either box counts as a difference.
bool SameBox(const Aabb& a, const Aabb& b) {
    return a.min.x == b.min.x && a.min.y == b.min.y && a.max.x == b.max.x && a.max.y == b.max.y;
}
std::string At(const char* what, size_t i) { return std::string(what) + " " + std::to_string(i); }

}  // namespace

// Returns the first broken invariant, or an empty string when none is found. The proxies go first
// because the later checks index and compare through them.
std::string World::Validate() const {
    std::string error = ValidateProxies();
    if (error.empty()) error = ValidateLayers();
    if (error.empty()) error = ValidatePairs();
    return error;
}

std::string World::ValidateProxies() const {
    size_t live = 0, free = 0;
    for (size_t i = 0; i < _proxies.size(); ++i) {
        const Proxy& p = _proxies[i];
        // Catches both mismatches: a free slot that kept its serial and a used slot whose serial
        // is 0.
        if ((p.collider == nullptr) != (p.serial == 0)) return At("proxy: free slot without a zero serial", i);
        if (!p.collider) {
            ++free;
            if (p.liveIndex >= 0 || p.shapeSlot >= 0 || p.inGrid) return At("proxy: a free slot still in use", i);
            continue;
        }
        if (p.object != &p.collider->gameObject() || p.kind != KindOf(p.collider->type()))
            return At("proxy: object or kind differs from its collider's", i);
        if (p.serial > _nextSerial) return At("proxy: serial not yet handed out", i);
        // Two equal answers are the error: a circle that holds a pooled shape slot, or another
        // kind that holds none.
        if ((p.kind == ShapeKind::Circle) == (p.shapeSlot >= 0)) return At("proxy: shape slot for the wrong kind", i);
        if (p.liveIndex >= 0) {
            ++live;
            // Each live proxy must be found at its own place in _live. With the equal counts
            // checked after the loop, this leaves no entry in the list that belongs to no live
            // proxy.
            if (static_cast<size_t>(p.liveIndex) >= _live.size() || _live[static_cast<size_t>(p.liveIndex)] != static_cast<int>(i))
                return At("proxy: live index not its place in the live list", i);
        } else if (p.inGrid) {
            return At("proxy: idle but in the grid", i);
        }
        if (p.dirty || p.tfVersion != p.transform().version()) continue;  // the cache is not claimed current
        if (p.trigger != p.collider->isTrigger() || p.isStatic != p.collider->isStatic() || !(p.localOffset == p.collider->offset()))
            return At("proxy: cached collider fields differ", i);
        WorldShape shape;
        const bool hasShape = p.collider->GetWorldShape(shape);
        // Compared only when there is a shape, since UpdateShape leaves a polygon's old box in
        // place when GetWorldShape fails. An idle collider is passed over because sync walks only
        // the live list.
        if (p.liveIndex >= 0 && hasShape && !SameBox(p.Box(), engine::BoundsOf(shape)))
            return At("proxy: cached box differs from the collider's world shape", i);
        const Aabb grid = _gridBounds;
        const Aabb b = p.Box();
        // ApplySettings marks every proxy dirty when it sets new bounds, so a proxy that gets this
        // far is not judged against bounds its last sync did not use.
        if (p.liveIndex >= 0 && p.inGrid != (hasShape && b.Overlaps(grid))) return At("proxy: inGrid differs from the shape and the bounds", i);
    }
    if (live != _live.size()) return "proxy: the live list holds slots that are not live";
    if (free != _freeProxies.size()) return "proxy: free list and free slots differ";
    for (std::int32_t slot : _freeProxies) {
        if (slot < 0 || static_cast<size_t>(slot) >= _proxies.size() || _proxies[static_cast<size_t>(slot)].collider)
            return At("proxy: free list names a used slot", static_cast<size_t>(slot));
    }
    return {};
}

std::string World::ValidateLayers() const {
    // The lists are as the last sync made them: checked only while no collider has come, gone or changed
    // state since, and each entry against its proxy only while that one's cache is current.
    if (_changes != _syncChanges || _settingsDirty) return {};
    size_t filed = 0;
    // The low five bits are the layer and bit 5 marks the static lists, as in Sync: code 37 is
    // static layer 5.
    for (int code = 0; code < 64; ++code) {
        const bool isStatic = code >= 32;
        const Layer& l = (isStatic ? _static : _dynamic)[code & 31];
        if (!(((isStatic ? _staticLayers : _dynamicLayers) >> (code & 31)) & 1u)) continue;
        filed += l.count;
        // Entries are made only for layers that are gridded or swept, so a list from an earlier
        // pass is not compared.
        const bool entriesCurrent = l.entriesPass == _pass;
        for (size_t i = 0; i < l.count; ++i) {
            const Proxy& p = _proxies[static_cast<size_t>(l.slots[i])];
            if (!p.collider || p.liveIndex < 0 || !p.inGrid || p.layer != (code & 31) || p.isStatic != isStatic)
                return At("layer: a filed collider is not live in the grid under that layer", i);
            if (p.dirty || p.tfVersion != p.transform().version()) continue;
            if (!SameBox(l.boxes[i], p.Box())) return At("layer: box differs from its proxy's", i);
            if (!entriesCurrent) continue;
            const CellItem& e = l.entries[i];
            if (e.proxy != l.slots[i] || e.serial != p.serial || e.epoch != p.epoch || !SameBox(e.box, l.boxes[i]))
                return At("layer: entry differs from its proxy", i);
        }
    }
    size_t inGrid = 0;
    for (std::int32_t slot : _live) inGrid += _proxies[static_cast<size_t>(slot)].inGrid;
    // Every filed collider was found in the grid above, so a surplus here means one was filed
    // twice, and a shortfall means one was left out.
    if (filed != inGrid) return "layer: colliders in the grid and colliders filed differ";
    // A kept union of walls holds the walls as they are now.
    for (size_t l = 0; l < 32; ++l) {
        const Union& u = _unions[l];
        // Only a union of static layers alone, built from the current static grids, is kept
        // between passes; the others make no claim to match the walls now.
        if (!u.built || u.dynamicMask != 0 || u.staticBuild != _staticBuilds || _staticDirty) continue;
        size_t walls = 0;
        // Each step clears the lowest set bit, so a mask of 10100 in binary visits layer 2, then
        // layer 4.
        for (std::uint32_t m = u.staticMask; m; m &= m - 1) walls += _static[std::countr_zero(m)].count;
        if (u.grid.count != walls || u.grid.entries.size() != walls) return At("union: a kept wall grid misses walls, layer", l);
        for (const CellItem& e : u.grid.entries) {
            const Proxy& p = _proxies[static_cast<size_t>(e.proxy)];
            // Serial and epoch show whether the slot was reused or its contacts restarted since
            // the entry was made. The box is compared with the cached one, so a wall whose
            // transform has moved since the last sync does not fail here.
            if (!p.collider || !p.isStatic || !p.inGrid || p.serial != e.serial || p.epoch != e.epoch ||
                !((u.staticMask >> p.layer) & 1u) || !SameBox(e.box, p.Box()))
                return At("union: a kept wall grid differs from the walls, layer", l);
        }
    }
    return {};
}

std::string World::ValidatePairs() const {
    // Strict order also rules out duplicate keys. It does not depend on the colliders' present
    // state, so it is checked before the early return below.
    for (size_t i = 1; i < _previous.size(); ++i) {
        if (!(_previous[i - 1].key < _previous[i].key)) return At("pairs: not strictly in key order at", i);
    }
    if (_changes != _syncChanges || _settingsDirty) return {};
    // Every pair of the last pass, recounted from the proxies' caches by testing all of them.
    std::vector<std::uint64_t> expected;
    for (size_t i = 0; i < _live.size(); ++i) {
        const Proxy& a = _proxies[static_cast<size_t>(_live[i])];
        // One changed collider abandons the whole recount, because the totals can only be compared
        // when every pair is known. Testing a alone is enough, as the outer loop reaches every
        // live collider before anything is compared.
        if (a.dirty || a.tfVersion != a.transform().version()) return {};  // changed since: no recount
        if (!a.inGrid) continue;
        for (size_t j = 0; j < _live.size(); ++j) {
            const Proxy& b = _proxies[static_cast<size_t>(_live[j])];
            // _live is in no order, so both orders of a pair come up. Requiring the lower serial
            // in a keeps one of them and drops a collider paired with itself.
            if (a.serial >= b.serial || !b.inGrid || a.object == b.object || (a.isStatic && b.isStatic)) continue;
            // The matrix is read as it stands now, so a layer rule changed since the pass also
            // changes the pairs expected.
            if (!((_matrix[a.layer] >> b.layer) & 1u) || !a.Box().Overlaps(b.Box()) || !OverlapProxies(a, b)) continue;
            // The same key as PairRec: serials 3 and 7 give 0x300000007, which sorts by the lower
            // serial first, then the higher.
            expected.push_back((static_cast<std::uint64_t>(a.serial) << 32) | b.serial);
        }
    }
    std::sort(expected.begin(), expected.end());
    if (expected.size() != _previous.size()) {
        return "pairs: " + std::to_string(_previous.size()) + " tracked, " + std::to_string(expected.size()) + " overlapping";
    }
    // Both lists are now sorted and equally long, so they can be compared index by index.
    for (size_t i = 0; i < expected.size(); ++i) {
        const PairRec& r = _previous[i];
        if (r.key != expected[i]) return At("pairs: a tracked pair does not overlap, at", i);
        const Proxy& a = _proxies[static_cast<size_t>(r.proxyA)];
        const Proxy& b = _proxies[static_cast<size_t>(r.proxyB)];
        // The high half of the key must belong to proxyA and the low half, kept by the cast, to
        // proxyB. An epoch that differs means the pair was found before its collider left or
        // restarted.
        if (a.serial != (r.key >> 32) || b.serial != static_cast<std::uint32_t>(r.key) || a.epoch != r.epochA || b.epoch != r.epochB)
            return At("pairs: a pair's proxies or epochs differ from its colliders'", i);
        // One trigger is enough to make the pair a trigger pair.
        if (r.kind != ((a.trigger || b.trigger) ? kTrigger : kCollision)) return At("pairs: wrong kind at", i);
    }
    return {};
}

}  // namespace engine::physics
