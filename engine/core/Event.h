#pragma once
// Multicast event: listeners run in the order they were added. Adding or removing listeners while the
// event is being raised is safe: a removed listener is not called again, an added one first runs on the
// next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener fn) {
        ListenerId id{_nextId++};
        _listeners.push_back({id.value, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& l : _listeners) {
            if (l.id == id.value && l.fn) {
                l.fn = nullptr;
                ++_holes;
            }
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : _listeners) {
            if (l.fn) {
                l.fn = nullptr;
                ++_holes;
            }
        }
        Compact();
    }
    void Invoke(Args... args) {
        ++_raising;
        const size_t n = _listeners.size();
        for (size_t i = 0; i < n; ++i) {
            if (_listeners[i].fn) {
                auto fn = _listeners[i].fn;  // keeps it alive should it remove itself while running
                (*fn)(args...);
            }
        }
        --_raising;
        Compact();
    }
    size_t Count() const { return _listeners.size() - _holes; }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> fn;
    };
    void Compact() {
        if (_raising || !_holes) return;
        std::erase_if(_listeners, [](const Entry& e) { return !e.fn; });
        _holes = 0;
    }
    std::vector<Entry> _listeners;
    std::uint64_t _nextId = 1;
    int _raising = 0;
    size_t _holes = 0;
};

}  // namespace engine
