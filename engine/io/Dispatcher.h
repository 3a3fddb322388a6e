#pragma once
// The main-thread dispatcher: the only way a worker thread reaches game state. Any thread enqueues an
// action; the main loop drains the queue once per frame. A drain runs exactly the actions queued before
// it began, in order; actions queued while it runs (by an action or another thread) wait for the next
// drain, so a self-re-enqueueing action cannot stall a frame.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
public:
    using Action = std::function<void()>;

    /// The game's dispatcher, drained by the main loop.
    static Dispatcher& Main();

    /// Thread-safe. Empty actions are ignored.
    void Enqueue(Action action);
    /// Runs the actions queued so far on the calling thread and returns how many ran. An action that
    /// throws is logged and the rest still run. A drain started from inside an action does nothing.
    std::size_t Drain();
    /// Actions waiting for the next drain.
    std::size_t Pending() const;
    /// Drops every waiting action without running it (for shutdown and tests).
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Action> _queue;
    std::vector<Action> _running;  // kept between drains so a steady frame does not allocate
    bool _draining = false;
};

}  // namespace engine
