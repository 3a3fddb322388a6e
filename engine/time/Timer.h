#pragma once
// Timers: the delays, repeats and countdowns of the game, on scaled game time or on real time.
//
//   _passTimer = Timer::Register(1.5f, [] { Facade::Instance().SendNotification("BATTLE_PASS_GAME"); });
//   _spawnClock = Timer::Register({.duration = Time::deltaTime,
//                                  .onUpdate = [this](float elapsed) { UpdateSpawn(elapsed); },
//                                  .isLooped = true});
//   _shotTimer = Timer::Register({.duration = interval, .onComplete = [this] { OnComplete(); },
//                                 .isLooped = true, .owner = this});   // cancelled with this component
//   if (_shotTimer.IsRunning()) _shotTimer.Cancel();
//
// Timers::Update runs once per frame, in the timer phase, and updates the timers in registration order.
// A timer registered during a frame (in any phase, or from a timer callback) first advances in the next
// frame's update. Each update adds the frame's delta (scaled, or real for `useRealTime`) to the period's
// elapsed time, calls onUpdate with it, and ends the period on the first frame at which the elapsed time
// reaches the duration (Time::Reached): onUpdate then receives exactly the duration, onComplete runs, and a
// looped timer starts its next period from 0 (the excess is dropped). A duration of 0 or less ends at its
// first update. A paused timer neither advances nor calls back. Cancelling, pausing, or registering
// timers from inside any callback is safe; a timer cancelled or paused by its own onUpdate does not
// complete in that frame. During a one-shot timer's onComplete the timer already counts as completed.
//
// A timer with an owner (a GameObject or a Component) is cancelled when the owner is destroyed, without
// calling back. Owners that are merely inactive keep their timers running, as the game expects.
//
// Updating does not allocate. Registering reuses the memory of timers that ended (once no handle holds
// them); it allocates only when more timers are alive than ever before and than Timers::Reserve made
// room for, or for a callback too large for std::function's buffer.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class GameObject;
class Component;

/// What a timer is bound to: cancelled when it is destroyed.
struct TimerOwner {
    const void* key = nullptr;
    constexpr TimerOwner() = default;
    constexpr TimerOwner(std::nullptr_t) {}
    TimerOwner(const GameObject* object) : key(object) {}
    TimerOwner(const Component* component) : key(component) {}
};

struct TimerParams {
    float duration = 0;                          // seconds of one period
    std::function<void()> onComplete;            // at the end of each period
    std::function<void(float)> onUpdate;         // each update, with the period's elapsed seconds
    bool isLooped = false;
    bool useRealTime = false;                    // unscaled time instead of game time
    TimerOwner owner;
};

namespace detail {
struct TimerState;
}

/// A handle to a registered timer. Copies refer to the same timer; an empty handle is a timer that never
/// ran (every query is false except IsDone, and every action does nothing).
class Timer {
public:
    Timer() = default;

    static Timer Register(float duration, std::function<void()> onComplete,
                          std::function<void(float)> onUpdate = nullptr, bool isLooped = false,
                          bool useRealTime = false, TimerOwner owner = {});
    static Timer Register(TimerParams params);

    void Cancel();
    void Pause();
    void Resume();

    /// Registered and not yet done (a paused timer is still running).
    bool IsRunning() const;
    bool IsPaused() const;
    /// Completed (one-shot) or cancelled; true for an empty handle.
    bool IsDone() const;
    bool IsCompleted() const;
    bool IsCancelled() const;

    float Duration() const;
    bool IsLooped() const;
    bool UsesRealTime() const;
    /// Seconds elapsed in the current period (the duration once completed).
    float GetTimeElapsed() const;
    float GetTimeRemaining() const;
    /// Elapsed / duration, in [0, 1].
    float GetRatioComplete() const;

    explicit operator bool() const { return static_cast<bool>(_state); }
    bool operator==(const Timer& o) const { return _state == o._state; }

private:
    friend class Timers;
    explicit Timer(std::shared_ptr<detail::TimerState> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::TimerState> _state;
};

/// The registry that updates every timer. Main thread only.
class Timers {
public:
    /// Once per frame, in the timer phase, after Time::BeginFrame (which numbers the frames; without
    /// it each update counts as a frame of its own).
    static void Update();
    static void Update(float deltaTime, float unscaledDeltaTime);

    /// Room for `timers` more timers alive at once than now (registered, or done and still held by a
    /// handle), so that registering within it allocates nothing. Only ever raises the room.
    static void Reserve(std::size_t timers);

    static void CancelAll();
    static void PauseAll();
    static void ResumeAll();
    /// Cancels the timers bound to `owner`; Scene calls it for every object and component it destroys.
    static void OwnerDestroyed(TimerOwner owner);
    /// Timers not yet done.
    static std::size_t Count();
    /// Cancels everything and releases the callbacks (tests; safe from a callback too); the current
    /// frame counts as updated.
    static void Clear();
};

}  // namespace engine
