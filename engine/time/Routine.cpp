/*
 * Recycles coroutine frames and advances routines from tick to tick. A runner holds one entry per
 * started routine; an awaited child hangs off its parent's promise, and the recursive Step reaches
 * it from there. Stopping marks the chain and the entry, and Collect destroys the frames later,
 * once _running is back to 0. The free lists are shared by the routines of all runners and have no
 * lock, so frames must be created and destroyed on one thread.
 */
#include "engine/time/Routine.h"

#include <exception>
#include <string>

#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// The frames of ended routines, one list per frame size; a handful of sizes is ever in use, past
// that a frame goes back to the heap. A freed frame holds the link to the next one.
struct FreeFrames {
    std::size_t size = 0;  // 0: a slot not taken yet
    void* head = nullptr;
};
constexpr std::size_t kFrameSizes = 32;
FreeFrames s_freeFrames[kFrameSizes];

// Slots are taken from the front and not given back, so the first slot of size 0 ends the search.
// Only operator delete passes take: a size without a slot has no freed frame to reuse.
FreeFrames* FramesOf(std::size_t size, bool take) {
    for (FreeFrames& f : s_freeFrames) {
        if (f.size == size) return &f;
        if (f.size == 0) {
            if (!take) return nullptr;
            f.size = size;
            return &f;
        }
    }
    return nullptr;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (FreeFrames* f = FramesOf(size, false); f && f->head) {
        void* frame = f->head;
        // The link lies in the frame's own first bytes, so it must be read before a new coroutine
        // is built over them.
        f->head = *static_cast<void**>(frame);
        return frame;
    }
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (FreeFrames* f = FramesOf(size, true)) {
        *static_cast<void**>(frame) = f->head;
        f->head = frame;
        return;
    }
    ::operator delete(frame, size);
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        // Rethrowing lets the handlers below see the exception's type. After this function returns
        // the coroutine reaches its final suspend, so an awaiting parent resumes as after a normal
        // end.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed: unknown exception");
    }
}

bool Routine::promise_type::ChildAwaiter::await_ready() noexcept {
    if (!childHandle) return true;
    // The child starts inside the parent's co_await. If it ends without waiting, the parent goes
    // on without suspending; otherwise it is linked below for Step to advance.
    childHandle.resume();
    if (childHandle.done()) {
        childHandle.destroy();
        return true;
    }
    parent->wait = WaitKind::None;
    parent->child = childHandle;
    return false;
}

bool Routine::Step(Handle h, float dt, float unscaledDt) {
    if (!h || h.done()) return true;
    promise_type& p = h.promise();
    if (p.stopped) return false;
    if (p.child) {
        // The recursion goes down to the innermost routine, whose wait is the one that counts.
        // When a child ends, its parent resumes in the same tick.
        if (Step(p.child, dt, unscaledDt)) {
            // The child's last steps may have stopped this routine (by disabling its owner, say).
            if (p.stopped) return false;
            p.child.destroy();
            // Cleared before the resume: the parent may await another child at once, and a stale
            // handle would be destroyed again by ~promise_type.
            p.child = {};
            h.resume();
        }
        return h.done();
    }
    bool go = false;
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: go = true; break;
        case WaitKind::Scaled:
            // With a length of 0.5 and steps of 0.2, elapsed goes 0.2, 0.4, 0.6, and the third
            // tick resumes.
            p.elapsed += dt;
            go = Time::Reached(p.elapsed, p.length);
            break;
        case WaitKind::Real:
            p.elapsed += unscaledDt;
            go = Time::Reached(p.elapsed, p.length);
            break;
        case WaitKind::Until: go = !p.until || p.until(); break;
    }
    if (go && !p.stopped) {  // a predicate may stop its own routine
        // Must come before the resume, because the next co_await stores its own wait here.
        p.wait = WaitKind::None;
        h.resume();
    }
    return h.done();
}

void Routine::MarkStopped(Handle h) {
    for (; h && !h.done(); h = h.promise().child) h.promise().stopped = true;
}

RoutineRunner::~RoutineRunner() {
    for (Entry& e : _entries) {
        // Destroying the outer frame also destroys the children it awaits, through ~promise_type.
        if (e.handle) e.handle.destroy();
    }
}

RoutineId RoutineRunner::Start(Routine r) {
    Routine::Handle h = r.Release();
    if (!h) return {};
    std::uint64_t id = s_nextId++;
    // The entry exists before the first resume so that a StopAll from the routine's body finds it.
    // Raising _running holds off Collect meanwhile, which keeps both the index and the frame
    // valid.
    _entries.push_back({id, h, false});
    ++_live;
    size_t index = _entries.size() - 1;
    ++_running;
    h.resume();
    --_running;
    Entry& e = _entries[index];  // the vector may have grown meanwhile
    RoutineId result{id};
    if (!e.dead && h.done()) {
        e.dead = true;
        --_live;
        _needsCollect = true;
    }
    if (e.dead) result = {};
    if (_running == 0) Collect();
    return result;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& e : _entries) {
        if (e.id == id.value && !e.dead) {
            Routine::MarkStopped(e.handle);
            e.dead = true;
            --_live;
            _needsCollect = true;
        }
    }
    if (_running == 0) Collect();
}

void RoutineRunner::StopAll() {
    for (Entry& e : _entries) {
        if (!e.dead) {
            Routine::MarkStopped(e.handle);
            e.dead = true;
            --_live;
            _needsCollect = true;
        }
    }
    if (_running == 0) Collect();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    for (const Entry& e : _entries) {
        if (e.id == id.value) return !e.dead;
    }
    return false;
}

void RoutineRunner::Tick(float dt, float unscaledDt) {
    const size_t count = _entries.size();  // routines started meanwhile wait for the next tick
    ++_running;
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].dead) continue;
        Routine::Handle h = _entries[i].handle;
        bool finished = Routine::Step(h, dt, unscaledDt);
        Entry& e = _entries[i];
        // An entry stopped during its own step is already dead and was taken off _live then, so it
        // must not be counted twice.
        if (finished && !e.dead) {
            e.dead = true;
            --_live;
            _needsCollect = true;
        }
    }
    --_running;
    if (_running == 0) Collect();
}

void RoutineRunner::Collect() {
    if (!_needsCollect) return;
    _needsCollect = false;
    size_t w = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].dead) {
            if (_entries[i].handle) _entries[i].handle.destroy();
        } else {
            // Survivors move down in start order: from A, dead B, C, the entry C moves to index 1
            // and the size becomes 2.
            _entries[w++] = _entries[i];
        }
    }
    _entries.resize(w);
}

}  // namespace engine
