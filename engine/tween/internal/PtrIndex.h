/*
 * Maps non-null pointers to a head and a tail index in a hash table with linear probing. The size
 * is a power of two, so _mask wraps the probe, and Insert keeps at least half the entries free, so
 * each search meets a null key and stops. What Find and Insert hand out holds only until the next
 * Insert, Reserve or Erase, since growing and erasing move entries.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::tween_detail {

/// Pointer -> first and last slot of an intrusive list; open addressing with backward-shift deletion,
/// so it only allocates when it grows.
class PtrIndex {
public:
    struct Ends {
        std::int32_t head = -1, tail = -1;
    };
    Ends* Find(const void* key) {
        if (_entries.empty()) return nullptr;
        for (std::size_t i = Hash(key);; i = (i + 1) & _mask) {
            Entry& e = _entries[i];
            if (!e.key) return nullptr;
            if (e.key == key) return &e.ends;
        }
    }
    Ends& Insert(const void* key) {
        // 64 entries take 32 keys; the 33rd doubles the table.
        if ((_count + 1) * 2 > _entries.size()) Grow();
        for (std::size_t i = Hash(key);; i = (i + 1) & _mask) {
            Entry& e = _entries[i];
            if (e.key == key) return e.ends;
            if (!e.key) {
                e.key = key;
                e.ends = {};
                ++_count;
                return e.ends;
            }
        }
    }
    void Erase(const void* key) {
        if (_entries.empty()) return;
        std::size_t i = Hash(key);
        for (;; i = (i + 1) & _mask) {
            if (!_entries[i].key) return;
            if (_entries[i].key == key) break;
        }
        // Shift later members of the cluster back so lookups never meet a false gap.
        for (std::size_t j = (i + 1) & _mask;; j = (j + 1) & _mask) {
            if (!_entries[j].key) break;
            std::size_t home = Hash(_entries[j].key);
            // True when the entry's home lies after the gap, going round the table, so it can
            // still be found where it stands. With two keys of home 5 at 5 and 6, erasing the
            // first moves the second to 5.
            bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (between) continue;
            _entries[i] = _entries[j];
            i = j;
        }
        _entries[i] = {};
        --_count;
    }
    void Reserve(std::size_t keys) {
        while (keys * 2 > _entries.size()) Grow();
    }

private:
    struct Entry {
        const void* key = nullptr;
        Ends ends;
    };
    std::size_t Hash(const void* p) const {
        auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
        // Pointers to aligned objects share zero low bits; this mixes higher bits into those the
        // mask keeps.
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<std::size_t>(x) & _mask;
    }
    void Grow() {
        std::vector<Entry> old;
        old.swap(_entries);
        _entries.assign(old.empty() ? 64 : old.size() * 2, Entry{});
        _mask = _entries.size() - 1;
        _count = 0;
        for (const Entry& e : old) {
            if (e.key) Insert(e.key) = e.ends;
        }
    }
    std::vector<Entry> _entries;
    std::size_t _mask = 0;
    std::size_t _count = 0;
};

}  // namespace engine::tween_detail
