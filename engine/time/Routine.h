#pragma once
// Routines: C++20 coroutines that wait across frames.
//
//   Routine Blink(SpriteRenderer* r) {
//       for (;;) { r->enabled = !r->enabled; co_await WaitSeconds{0.5f}; }
//   }
//   component->StartCoroutine(Blink(renderer));
//
// A started routine runs at once up to its first wait. Waits are checked once per frame by the owner's
// RoutineRunner: NextFrame resumes on the next tick; WaitSeconds accumulates scaled time and
// WaitRealSeconds unscaled time, starting with the next tick, and resume on the first tick at which the
// accumulated time reaches the length (the excess is dropped); WaitUntil resumes on the first tick at which
// its predicate holds. `co_await OtherRoutine()` runs the child to completion first.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct NextFrame {};
struct WaitSeconds {
    float seconds = 0;
};
struct WaitRealSeconds {
    float seconds = 0;
};
struct WaitUntil {
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : std::uint8_t { None, NextFrame, Scaled, Real, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double length = 0;
        double elapsed = 0;
        std::function<bool()> until;
        Handle child;  // a routine this one awaits
        bool stopped = false;  // never resumed again; set on the whole chain when its owner stops it

        // A routine's frame comes back to a free list of its size when it ends, and the next routine of
        // that size (a gun re-armed when the finger comes down again) takes it instead of the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(NextFrame) {
            SetWait(WaitKind::NextFrame, 0);
            return {};
        }
        Suspend await_transform(WaitSeconds w) {
            SetWait(WaitKind::Scaled, w.seconds);
            return {};
        }
        Suspend await_transform(WaitRealSeconds w) {
            SetWait(WaitKind::Real, w.seconds);
            return {};
        }
        Suspend await_transform(WaitUntil w) {
            SetWait(WaitKind::Until, 0);
            until = std::move(w.predicate);
            return {};
        }
        struct ChildAwaiter {
            promise_type* parent;
            Handle childHandle;
            bool await_ready() noexcept;
            void await_suspend(Handle) noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& r) { return ChildAwaiter{this, r.Release()}; }

    private:
        void SetWait(WaitKind k, double len) {
            wait = k;
            length = len;
            elapsed = 0;
            until = nullptr;
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = o._h;
            o._h = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }

    bool Valid() const { return static_cast<bool>(_h); }
    Handle Release() {
        Handle h = _h;
        _h = {};
        return h;
    }

    /// Advances a suspended routine by one tick; returns true once it has finished. A stopped routine
    /// is never resumed.
    static bool Step(Handle h, float dt, float unscaledDt);
    /// Marks a routine and the routines it awaits as stopped.
    static void MarkStopped(Handle h);

private:
    explicit Routine(Handle h) : _h(h) {}
    Handle _h;
};

/// Identifies a started routine for StopCoroutine; 0 is "none".
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

/// The routines of one owner. Stopping is safe from inside a running routine: the frame is destroyed once
/// it is no longer running.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    /// Runs the routine up to its first wait; returns its id (or none when it finished at once).
    RoutineId Start(Routine r);
    void Stop(RoutineId id);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    /// Resumes the routines whose waits are over. Routines started during the tick first advance next tick.
    void Tick(float dt, float unscaledDt);
    bool Empty() const { return _live == 0; }
    int Count() const { return _live; }
    /// Room for `count` entries, stopped ones not yet collected included.
    void Reserve(std::size_t count) { _entries.reserve(count); }

private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        bool dead;
    };
    void Collect();

    std::vector<Entry> _entries;
    int _running = 0;  // depth of resumes in progress
    int _live = 0;
    bool _needsCollect = false;
    static inline std::uint64_t s_nextId = 1;
};

}  // namespace engine
