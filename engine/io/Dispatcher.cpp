/*
 * Collects closures from any thread under one mutex and runs them in batches on the thread that
 * calls Drain. Drain swaps the waiting queue with a second vector, so the lock covers the swap and
 * not the actions.
 */
#include "engine/io/Dispatcher.h"

#include <exception>
#include <string>

#include "engine/io/Log.h"

namespace engine {

Dispatcher& Dispatcher::Main() {
    static Dispatcher main;
    return main;
}

void Dispatcher::Enqueue(Action action) {
    if (!action) return;
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
}

std::size_t Dispatcher::Drain() {
    {
        std::lock_guard lock(_mutex);
        // A nested Drain must stop here, before the swap would replace the vector being iterated.
        if (_draining || _queue.empty()) return 0;
        _draining = true;
        _running.swap(_queue);
    }
    // Runs without the lock so actions can enqueue more.
    std::size_t ran = 0;
    for (Action& action : _running) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("dispatched action failed: ") + e.what());
        } catch (...) {
            Log::Error("dispatched action failed: unknown exception");
        }
        action = nullptr;  // release captures now, not at the next drain
        ++ran;
    }
    _running.clear();
    std::lock_guard lock(_mutex);
    _draining = false;
    return ran;
}

std::size_t Dispatcher::Pending() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void Dispatcher::Clear() {
    // Declared outside the lock's scope, so captures are destroyed after unlocking and may
    // themselves call Enqueue without deadlock.
    std::vector<Action> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_queue);
    }
}

}  // namespace engine
