// The persistent pair set: this pass's pairs sorted by key, then merged with the last pass's into the
// events (a trigger pair enters or stays, a solid pair only enters); then they become the last pass's.
#include <algorithm>
#include <bit>

#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

bool KeyLess(const PairRec& x, const PairRec& y) { return x.key < y.key; }

template <class It>
void InsertionSort(It first, It last) {
    for (It i = first + (first != last); i < last; ++i) {
        const PairRec r = *i;
        It j = i;
        for (; j > first && r.key < j[-1].key; --j) *j = j[-1];
        *j = r;
    }
}

}  // namespace

void World::SortPairs() {
    const size_t n = _current.size();
    PairRec* const pairs = _current.data();
    if (std::is_sorted(pairs, pairs + n, KeyLess)) return;
    if (n < 64) {
        std::sort(pairs, pairs + n, KeyLess);
        return;
    }
    // Each probing pass emits its pairs in probe order, which is often close to key order: when every
    // pass's segment is (nearly) sorted, each is put in order on its own and the segments are merged.
    if (SortSegments()) {
        MergeSegments();
    } else {
        BucketSort();
    }
}

bool World::SortSegments() {
    const size_t n = _current.size();
    PairRec* const pairs = _current.data();
    if (_segmentCount > kMaxSegments || _segmentEnds[_segmentCount - 1] != n) return false;
    for (size_t g = 0, b = 0; g < _segmentCount; b = _segmentEnds[g++]) {
        PairRec* const first = pairs + b;
        PairRec* const last = pairs + _segmentEnds[g];
        if (last - first <= 64) {
            std::sort(first, last, KeyLess);
            continue;
        }
        // Insertion sort while it stays cheap; a segment far from order goes to the bucket sort.
        size_t budget = 4 * static_cast<size_t>(last - first);
        for (PairRec* i = first + 1; i < last; ++i) {
            if (!KeyLess(*i, i[-1])) continue;
            const PairRec r = *i;
            PairRec* j = i;
            for (; j > first && KeyLess(r, j[-1]) && budget > 0; --j, --budget) *j = j[-1];
            *j = r;
            if (budget == 0) return false;
        }
    }
    return true;
}

void World::MergeSegments() {
    const size_t n = _current.size();
    PairRec* const pairs = _current.data();
    // Runs of sorted segments, empty ones dropped and neighbours already in order joined.
    size_t bounds[kMaxSegments + 1];
    size_t runs = 0;
    bounds[0] = 0;
    for (size_t g = 0; g < _segmentCount; ++g) {
        const size_t end = _segmentEnds[g];
        if (end == bounds[runs]) continue;
        if (runs > 0 && pairs[bounds[runs] - 1].key < pairs[bounds[runs]].key) {
            bounds[runs] = end;
        } else {
            bounds[++runs] = end;
        }
    }
    _sortScratch.resize(n);
    PairRec* from = pairs;
    PairRec* to = _sortScratch.data();
    while (runs > 1) {
        size_t merged = 0;
        for (size_t r = 0; r < runs; r += 2) {
            const size_t b = bounds[r], m = bounds[std::min(r + 1, runs)], e = bounds[std::min(r + 2, runs)];
            std::merge(from + b, from + m, from + m, from + e, to + b, KeyLess);
            bounds[merged++] = b;
        }
        bounds[merged] = n;
        runs = merged;
        std::swap(from, to);
    }
    if (from != pairs) std::swap(_current, _sortScratch);
}

void World::BucketSort() {
    // Keys are unique, so any sort gives the same order. One counting pass on the top bits of the lower
    // serial, about two pairs a bucket, then each small bucket sorted on its own.
    const size_t n = _current.size();
    const PairRec* const pairs = _current.data();
    const int bucketBits = std::clamp(static_cast<int>(std::bit_width(n)) - 1, 6, 14);
    const int shift = std::max(0, static_cast<int>(std::bit_width(_nextSerial)) - bucketBits);
    const size_t buckets = size_t{1} << bucketBits;
    _sortBuckets.assign(buckets + 1, 0u);
    _sortScratch.resize(n);
    std::uint32_t* count = _sortBuckets.data();
    auto bucket = [shift](const PairRec& r) { return static_cast<size_t>((r.key >> 32) >> shift); };
    for (size_t i = 0; i < n; ++i) ++count[bucket(pairs[i]) + 1];
    for (size_t b = 1; b <= buckets; ++b) count[b] += count[b - 1];
    PairRec* const out = _sortScratch.data();
    for (size_t i = 0; i < n; ++i) out[count[bucket(pairs[i])]++] = pairs[i];
    // count[b] is now the end of bucket b.
    size_t begin = 0;
    for (size_t b = 0; b < buckets; ++b) {
        const size_t end = count[b];
        if (end - begin > 24) {
            std::sort(out + begin, out + end, KeyLess);
        } else {
            InsertionSort(out + begin, out + end);
        }
        begin = end;
    }
    std::swap(_current, _sortScratch);
}

void World::Merge() {
    _events.clear();
    if (_events.capacity() < _current.size()) _events.reserve(2 * _current.size());
    size_t i = 0;
    const size_t np = _previous.size();
    const PairRec* const previous = _previous.data();
    // Whether a pair goes on is as random as the scene: decided without branches where it is cheap.
    for (const PairRec& cur : _current) {
        while (i < np && previous[i].key < cur.key) ++i;  // ended
        const PairRec& prev = i < np ? previous[i] : cur;
        const bool same = (i < np) & (prev.key == cur.key);
        const bool continued =
            same & (prev.epochA == cur.epochA) & (prev.epochB == cur.epochB) & (prev.kind == cur.kind);
        i += same;
        // Written in place: a temporary would be stored in pieces and read back whole, which stalls.
        if (cur.kind == kTrigger) {
            PendingEvent& ev = _events.emplace_back();
            ev.pair = cur;
            ev.type = continued ? kTriggerStay : kTriggerEnter;
        } else if (!continued) {
            PendingEvent& ev = _events.emplace_back();
            ev.pair = cur;
            ev.type = kCollisionEnter;
            Collide(ShapeOf(_proxies[static_cast<size_t>(cur.proxyA)]), ShapeOf(_proxies[static_cast<size_t>(cur.proxyB)]),
                    ev.contact);
        }
    }
    // The pair lists trade places every pass; kept at one capacity, none of them grows on a later pass
    // unless the pair count itself reaches a new high.
    const size_t capacity = std::max({_previous.capacity(), _current.capacity(), _sortScratch.capacity()});
    for (std::vector<PairRec>* list : {&_previous, &_current, &_sortScratch}) list->reserve(capacity);
    std::swap(_previous, _current);
    _current.clear();
}

bool World::IsTouching(int slotA, int slotB) const {
    std::uint64_t x = _proxies[static_cast<size_t>(slotA)].serial, y = _proxies[static_cast<size_t>(slotB)].serial;
    if (x > y) std::swap(x, y);
    const std::uint64_t key = (x << 32) | y;
    auto it = std::lower_bound(_previous.begin(), _previous.end(), key,
                               [](const PairRec& r, std::uint64_t k) { return r.key < k; });
    return it != _previous.end() && it->key == key;
}

}  // namespace engine::physics
