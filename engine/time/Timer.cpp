#include "engine/time/Timer.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include "engine/time/Time.h"

namespace engine {
namespace detail {

struct TimerState {
    float duration = 0;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    bool looped = false;
    bool realTime = false;
    const void* owner = nullptr;
    double elapsed = 0;
    std::int64_t registeredFrame = 0;
    bool paused = false;
    bool completed = false;
    bool cancelled = false;
    bool Done() const { return completed || cancelled; }
};

}  // namespace detail

namespace {

using detail::TimerState;

// Blocks of one state waiting for reuse (one size only, so one count), and the lock of the recycler's
// lists.
std::size_t g_statesFree = 0;
std::mutex& StatesLock() {
    static std::mutex m;
    return m;
}

// Memory of timers that ended, kept for the next ones: a timer registered during play reuses it (one
// size only: the state with its handle count). Handles may be dropped on any thread, hence the lock.
template <class T>
struct Recycled {
    using value_type = T;
    Recycled() = default;
    template <class U>
    Recycled(const Recycled<U>&) noexcept {}

    struct Block {
        Block* next;
    };
    static_assert(sizeof(T) >= sizeof(Block));
    static Block*& Free() {
        static Block* head = nullptr;
        return head;
    }
    static std::mutex& Lock() { return StatesLock(); }
    T* allocate(std::size_t n) {
        if (n == 1) {
            std::lock_guard<std::mutex> hold(Lock());
            if (Block* b = Free()) {
                Free() = b->next;
                --g_statesFree;
                return reinterpret_cast<T*>(b);
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        std::lock_guard<std::mutex> hold(Lock());
        auto* b = reinterpret_cast<Block*>(p);
        b->next = Free();
        Free() = b;
        ++g_statesFree;
    }
    friend bool operator==(const Recycled&, const Recycled&) { return true; }
};

struct Registry {
    std::vector<std::shared_ptr<TimerState>> timers;
    std::vector<std::shared_ptr<TimerState>> dead;  // kept for its capacity
    std::int64_t lastUpdateFrame = 0;
    int updating = 0;
    bool compacting = false;
    bool needsCompact = false;
    std::size_t owned = 0;  // entries with an owner, done or not
};

Registry& R() {
    // Never destroyed: objects torn down during exit may still cancel their timers.
    static Registry* r = new Registry();
    return *r;
}

void Compact() {
    Registry& r = R();
    if (r.updating || r.compacting || !r.needsCompact) return;
    r.needsCompact = false;
    r.compacting = true;
    std::size_t w = 0, owned = 0;
    for (std::size_t i = 0; i < r.timers.size(); ++i) {
        if (r.timers[i]->Done()) {
            r.dead.push_back(std::move(r.timers[i]));
            continue;
        }
        if (r.timers[i]->owner) ++owned;
        if (w != i) r.timers[w] = std::move(r.timers[i]);
        ++w;
    }
    r.timers.resize(w);
    r.owned = owned;
    // Drop the callbacks so that their captures (even of the handle itself) are released. Their
    // destructors may register or cancel timers; the list is consistent again by now.
    for (auto& s : r.dead) {
        s->onComplete = nullptr;
        s->onUpdate = nullptr;
    }
    r.dead.clear();
    r.compacting = false;
    if (r.needsCompact) Compact();
}

void MarkCancelled(TimerState& s) {
    if (s.Done()) return;
    s.cancelled = true;
    R().needsCompact = true;
}

}  // namespace

Timer Timer::Register(float duration, std::function<void()> onComplete, std::function<void(float)> onUpdate,
                      bool isLooped, bool useRealTime, TimerOwner owner) {
    return Register(TimerParams{duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime, owner});
}

std::shared_ptr<TimerState> NewState() { return std::allocate_shared<TimerState>(Recycled<TimerState>()); }

Timer Timer::Register(TimerParams p) {
    auto s = NewState();
    s->duration = p.duration;
    s->onComplete = std::move(p.onComplete);
    s->onUpdate = std::move(p.onUpdate);
    s->looped = p.isLooped;
    s->realTime = p.useRealTime;
    s->owner = p.owner.key;
    s->registeredFrame = Time::frameCount;
    Registry& r = R();
    if (s->owner) ++r.owned;
    // Leave room for the timers so that the next compaction never allocates.
    if (r.dead.capacity() < r.timers.size() + 1) r.dead.reserve(r.timers.capacity() + 1);
    r.timers.push_back(s);
    return Timer(std::move(s));
}

void Timers::Reserve(std::size_t timers) {
    Registry& r = R();
    r.timers.reserve(r.timers.size() + timers);
    r.dead.reserve(r.timers.capacity());
    {
        std::lock_guard<std::mutex> hold(StatesLock());
        if (g_statesFree >= timers) return;
    }
    // Made (the free blocks first) and dropped at once: then `timers` blocks wait in the recycler.
    std::vector<std::shared_ptr<TimerState>> made;
    made.reserve(timers);
    for (std::size_t i = 0; i < timers; ++i) made.push_back(NewState());
}

void Timer::Cancel() {
    if (_state) MarkCancelled(*_state);
}

void Timer::Pause() {
    if (_state && !_state->Done()) _state->paused = true;
}

void Timer::Resume() {
    if (_state && !_state->Done()) _state->paused = false;
}

bool Timer::IsRunning() const { return _state && !_state->Done(); }
bool Timer::IsPaused() const { return _state && !_state->Done() && _state->paused; }
bool Timer::IsDone() const { return !_state || _state->Done(); }
bool Timer::IsCompleted() const { return _state && _state->completed; }
bool Timer::IsCancelled() const { return _state && _state->cancelled; }
float Timer::Duration() const { return _state ? _state->duration : 0.0f; }
bool Timer::IsLooped() const { return _state && _state->looped; }
bool Timer::UsesRealTime() const { return _state && _state->realTime; }

float Timer::GetTimeElapsed() const {
    if (!_state) return 0;
    if (_state->completed) return _state->duration;
    return static_cast<float>(_state->elapsed);
}

float Timer::GetTimeRemaining() const {
    if (!_state) return 0;
    return std::max(0.0f, _state->duration - GetTimeElapsed());
}

float Timer::GetRatioComplete() const {
    if (!_state) return 0;
    if (_state->duration <= 0) return _state->completed ? 1.0f : 0.0f;
    return std::clamp(GetTimeElapsed() / _state->duration, 0.0f, 1.0f);
}

void Timers::Update() { Update(Time::deltaTime, Time::unscaledDeltaTime); }

void Timers::Update(float deltaTime, float unscaledDeltaTime) {
    Registry& r = R();
    if (r.updating) return;  // a callback that runs the timer phase again is ignored
    ++r.updating;
    // Timers registered earlier in this frame (before the timer phase) wait for the next one. A caller
    // that steps the registry without Time::BeginFrame gets each update treated as a new frame.
    const std::int64_t frame = Time::frameCount;
    const bool newFrame = frame != r.lastUpdateFrame;
    r.lastUpdateFrame = frame;
    const std::size_t count = r.timers.size();  // timers registered meanwhile wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // The vector may grow inside callbacks; the state itself stays put and alive until Compact.
        TimerState* s = r.timers[i].get();
        if (s->Done() || s->paused || (newFrame && s->registeredFrame == frame)) continue;
        s->elapsed += s->realTime ? unscaledDeltaTime : deltaTime;
        const bool reached = Time::Reached(s->elapsed, s->duration);
        if (s->onUpdate) s->onUpdate(reached ? s->duration : static_cast<float>(s->elapsed));
        if (!reached || s->Done() || s->paused) continue;
        if (s->looped) {
            s->elapsed = 0;
        } else {
            s->completed = true;
            r.needsCompact = true;
        }
        if (s->onComplete) s->onComplete();
    }
    --r.updating;
    Compact();
}

void Timers::CancelAll() {
    for (auto& s : R().timers) MarkCancelled(*s);
    Compact();
}

void Timers::PauseAll() {
    for (auto& s : R().timers) {
        if (!s->Done()) s->paused = true;
    }
}

void Timers::ResumeAll() {
    for (auto& s : R().timers) {
        if (!s->Done()) s->paused = false;
    }
}

void Timers::OwnerDestroyed(TimerOwner owner) {
    Registry& r = R();
    if (!owner.key || r.owned == 0) return;
    for (auto& s : r.timers) {
        if (s->owner == owner.key) {
            MarkCancelled(*s);
            s->owner = nullptr;  // the address may be reused by a later object
        }
    }
    Compact();
}

std::size_t Timers::Count() {
    std::size_t n = 0;
    for (const auto& s : R().timers) n += s->Done() ? 0 : 1;
    return n;
}

void Timers::Clear() {
    CancelAll();
    R().lastUpdateFrame = Time::frameCount;
}

}  // namespace engine
