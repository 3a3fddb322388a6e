#pragma once
// Multicast event: listeners run in the order they were added. Adding or removing listeners while the
// event is being raised is safe: a removed listener is not called again, an added one first runs on the
// next raise (a raise nested in this one included). A listener may remove itself while it runs.
//
// A listener is stored in its entry, and the first entry in the event itself, so adding one allocates
// nothing when its callable is small and the list has room (the first always has; Reserve for more).
// During a raise the running entries never move: a removed entry is only marked, and erased once the
// outermost raise ends; an add goes in place while the list has room, and otherwise waits in a side
// list that joins the main one when the raise ends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/SmallFunction.h"

namespace engine {

struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

template <class... Args>
class Event {
public:
    // Room for a std::function or a lambda holding a few pointers.
    using Listener = SmallFunction<void(Args...), 48>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId AddListener(Listener fn) {
        ListenerId id{_nextId++};
        if (!fn) return id;  // nothing to call
        ++_count;
        if (!_hasFirst) {
            // Empty, or emptied by compaction: nothing in the list can be running.
            if (!_raising || _rest.empty()) {
                _first = Entry{id.value, std::move(fn)};
                _hasFirst = true;
                return id;
            }
        }
        if (_raising && (!_waiting.empty() || _rest.size() == _rest.capacity())) {
            // Growing the list now would move the entries being called.
            _waiting.push_back(std::make_unique<Entry>(Entry{id.value, std::move(fn)}));
        } else {
            _rest.push_back(Entry{id.value, std::move(fn)});
        }
        return id;
    }
    void RemoveListener(ListenerId id) {
        if (!id) return;
        ForEach([&](Entry& e) {
            if (e.id == id.value) Drop(e);
        });
        Compact();
    }
    void RemoveAllListeners() {
        ForEach([&](Entry& e) { Drop(e); });
        Compact();
    }
    void Invoke(Args... args) {
        ++_raising;
        // Entries stay put: nothing reallocates or shifts the lists during a raise.
        const bool first = _hasFirst;
        const size_t n = _rest.size(), waiting = _waiting.size();
        if (first && _first.id) _first.fn(args...);
        for (size_t i = 0; i < n; ++i) {
            Entry& e = _rest[i];
            if (e.id) e.fn(args...);
        }
        for (size_t i = 0; i < waiting; ++i) {
            Entry& e = *_waiting[i];
            if (e.id) e.fn(args...);
        }
        --_raising;
        Compact();
    }
    size_t Count() const { return _count; }
    /// Room for `n` listeners, so that adding up to that many (in a raise too) allocates nothing. The
    /// first listener always has room.
    void Reserve(size_t n) {
        if (!_raising && n > 1) _rest.reserve(n - 1);
    }

private:
    struct Entry {
        std::uint64_t id = 0;  // 0 once removed
        Listener fn;
    };
    template <class F>
    void ForEach(F&& f) {
        if (_hasFirst) f(_first);
        for (auto& e : _rest) f(e);
        for (auto& e : _waiting) f(*e);
    }
    void Drop(Entry& e) {
        if (!e.id) return;
        e.id = 0;
        ++_holes;
        --_count;
    }
    void Compact() {
        if (_raising) return;
        if (_holes) {
            // Only now are removed callables destroyed: one may have been running when it was removed.
            std::erase_if(_rest, [](const Entry& e) { return e.id == 0; });
            std::erase_if(_waiting, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
            if (_hasFirst && _first.id == 0) {
                _first.fn = nullptr;
                _hasFirst = false;
            }
            _holes = 0;
        }
        for (auto& e : _waiting) _rest.push_back(std::move(*e));
        _waiting.clear();
        if (!_hasFirst && !_rest.empty()) {
            // The next in order takes the first place; the rest shift down within their room.
            _first = std::move(_rest.front());
            _rest.erase(_rest.begin());
            _hasFirst = true;
        }
    }

    // The listeners in order: the first in place (no heap for an event with one listener), then the rest.
    Entry _first;
    bool _hasFirst = false;
    std::vector<Entry> _rest;
    std::vector<std::unique_ptr<Entry>> _waiting;  // added during a raise while the list was full
    std::uint64_t _nextId = 1;
    int _raising = 0;
    size_t _holes = 0;
    size_t _count = 0;  // live listeners
};

}  // namespace engine
