#pragma once
// Multicast event: listeners run in the order they were added. Adding or removing listeners while the
// event is being raised is safe: a removed listener is not called again, an added one first runs on the
// next raise (a raise nested in this one included). A listener may remove itself while it runs.
//
// A listener is stored in its entry, so adding one allocates nothing when its callable is small and the
// list has room (Reserve). During a raise the running entries never move: a removed entry is only
// marked, and erased once the outermost raise ends; an add goes in place while the list has room, and
// otherwise waits in a side list that joins the main one when the raise ends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/SmallFunction.h"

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
        if (_raising && (!_waiting.empty() || _listeners.size() == _listeners.capacity())) {
            // Growing the list now would move the entries being called.
            _waiting.push_back(std::make_unique<Entry>(Entry{id.value, std::move(fn)}));
        } else {
            _listeners.push_back(Entry{id.value, std::move(fn)});
        }
        return id;
    }
    void RemoveListener(ListenerId id) {
        if (!id) return;
        for (auto& l : _listeners) {
            if (l.id == id.value) Drop(l);
        }
        for (auto& l : _waiting) {
            if (l->id == id.value) Drop(*l);
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : _listeners) Drop(l);
        for (auto& l : _waiting) Drop(*l);
        Compact();
    }
    void Invoke(Args... args) {
        ++_raising;
        const size_t n = _listeners.size(), waiting = _waiting.size();
        for (size_t i = 0; i < n; ++i) {
            Entry& e = _listeners[i];  // stays put: nothing reallocates the list during a raise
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
    /// Room for `n` listeners, so that adding up to that many (in a raise too) allocates nothing.
    void Reserve(size_t n) {
        if (!_raising) _listeners.reserve(n);
    }

private:
    struct Entry {
        std::uint64_t id;  // 0 once removed
        Listener fn;
    };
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
            std::erase_if(_listeners, [](const Entry& e) { return e.id == 0; });
            std::erase_if(_waiting, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
            _holes = 0;
        }
        if (!_waiting.empty()) {
            for (auto& e : _waiting) _listeners.push_back(std::move(*e));
            _waiting.clear();
        }
    }
    std::vector<Entry> _listeners;
    std::vector<std::unique_ptr<Entry>> _waiting;  // added during a raise while the list was full
    std::uint64_t _nextId = 1;
    int _raising = 0;
    size_t _holes = 0;
    size_t _count = 0;  // live listeners
};

}  // namespace engine
