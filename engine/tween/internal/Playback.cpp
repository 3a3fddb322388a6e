// The frame update and time: a tween's delays, loops and jumps, and a sequence's timeline.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/tween/internal/Manager.h"

namespace engine::tween_detail {

// The callback is moved out while it runs, so it may kill its tween or replace itself.
bool Manager::Fire(std::int32_t i, TweenCallback Slot::* member) {
    // False means the slot no longer holds this tween, and the caller must stop using it. A killed
    // slot may already hold another tween when cb returns; only the generation, read before the
    // call, tells them apart.
    Slot& s = S(i);
    if (!(s.*member)) return true;
    std::uint32_t gen = s.generation;
    TweenCallback cb = std::move(s.*member);
    cb();
    if (!Alive(i, gen)) return false;
    if (!(s.*member)) s.*member = std::move(cb);
    return true;
}
void Manager::Prefetch(std::int32_t i) const {
    if (i < 0) return;
    const char* p = reinterpret_cast<const char*>(slots[static_cast<std::size_t>(i)].get());
    PrefetchLines(p, std::make_index_sequence<kPrefetchLines>{});
}

void Manager::Update(float dt, float unscaledDt) {
    if (updating) {
        Log::Warn("tween: Tweens::Update called from inside a tween callback; ignored");
        return;
    }
    Scope scope(*this);
    updating = true;
    // The count is fixed before the loop, so roots appended by callbacks wait for the next update.
    const std::size_t n = roots.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Slots live apart on the heap and thousands update a frame: ask for the next ones early.
        if (k + kPrefetchAhead < n) Prefetch(roots[k + kPrefetchAhead]);
        const std::int32_t i = roots[k];
        // A negative entry is a hole. Holes are closed only after the loop, so the positions still
        // to visit don't shift.
        if (i < 0) continue;
        Slot& s = S(i);
        if (!s.alive || !s.playing || s.isComplete) continue;
        const double delta = static_cast<double>(s.ignoreTimeScale ? unscaledDt : dt) * s.timeScale;
        Advance(i, delta);
    }
    updating = false;
    if (rootHoles) CompactRoots();
}
float Manager::EaseOf(Slot& s, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (s.customEase) return s.customEase(t);
    return EvaluateEase(s.ease, t, s.overshoot, s.period);
}

void Manager::Advance(std::int32_t i, double delta) {
    Slot& s = S(i);
    std::uint32_t gen = s.generation;
    if (!s.delayComplete) {
        s.elapsedDelay += delta;
        if (s.elapsedDelay + kEps < s.delay) return;
        // What is left of the frame after the delay goes into play: delay 0.5, waited 0.4 and
        // delta 0.25 make 0.65, which leaves 0.15. The max covers a delay reached only within
        // kEps.
        delta = std::max(0.0, s.elapsedDelay - s.delay);
        s.elapsedDelay = s.delay;
        s.delayComplete = true;
    }
    if (!s.started) {
        Startup(i);
        if (!Alive(i, gen)) return;
    }
    double toPos = s.position;
    int toLoops = s.completedLoops;
    // Read after Startup, which may turn a speed into a duration.
    const double d = s.duration;
    if (d <= 0) {
        toPos = 0;
        // With no length, a finite tween finishes all its loops at once and an endless one counts
        // one loop per update.
        toLoops = s.loops < 0 ? s.completedLoops + 1 : s.loops;
    } else {
        if (toPos >= d && toLoops > 0) toPos = 0;  // parked on a loop's end: the next loop starts here
        toPos += delta;
        // One long frame can pass several loops: with duration 1, position 0.9 and delta 2.3 make
        // 3.2, so up to three loops are added and 0.2 is left.
        while (toPos + kEps >= d && (s.loops < 0 || toLoops < s.loops)) {
            toPos -= d;
            ++toLoops;
        }
        if (toPos < 0) toPos = 0;
        if (s.loops >= 0 && toLoops >= s.loops) toPos = d;
    }
    DoGoto(i, toPos, toLoops, Mode::Update);
}

void Manager::DoGoto(std::int32_t i, double toPos, int toLoops, Mode mode) {
    Slot& s = S(i);
    const std::uint32_t gen = s.generation;
    if (!s.started) {
        if (mode == Mode::Rewind) return;
        Startup(i);
        if (!Alive(i, gen)) return;
    }
    if (!s.startFired && mode != Mode::Rewind) {
        s.startFired = true;
        if (!Fire(i, &Slot::onStart)) return;
    }
    const int prevLoops = s.completedLoops;
    // Kept so that onComplete fires on the change to complete, not again when a finished tween is
    // sent to its end once more.
    const bool wasComplete = s.isComplete;
    if (s.loops >= 0) {
        toLoops = std::min(toLoops, s.loops);
        s.isComplete = toLoops == s.loops;
    } else {
        s.isComplete = false;
    }
    const int steps = mode == Mode::Update && toLoops > prevLoops ? toLoops - prevLoops : 0;
    s.completedLoops = toLoops;
    s.position = toPos;
    if (s.position > s.duration) {
        s.position = s.duration;
    } else if (s.position <= 0) {
        // Position 0 after at least one loop is stored as the end of the loop just finished: with
        // duration 2, toLoops 1 and toPos 0 park at 2. Advance, ApplyValue and ApplySequence all
        // read a parked tween that way.
        s.position = s.completedLoops > 0 || s.isComplete ? s.duration : 0;
    }
    if (s.kind == Kind::Sequence) {
        ApplySequence(i, mode);
    } else {
        ApplyValue(s);
    }
    if (!Alive(i, gen) || mode == Mode::Rewind) return;
    if (!Fire(i, &Slot::onUpdate)) return;
    for (int k = 0; k < steps; ++k) {
        if (!Fire(i, &Slot::onStepComplete)) return;
    }
    if (s.isComplete && !wasComplete && !Fire(i, &Slot::onComplete)) return;
    // Nested tweens stay, so their sequence can rewind them and play them again.
    if (s.parent < 0 && s.isComplete && s.autoKill) KillTree(i);
}

// Converts a time on the whole timeline (loops included) to loops and position.
void Manager::Split(const Slot& s, double full, int& loops, double& pos) {
    const int total = s.loops < 0 ? std::numeric_limits<int>::max() : s.loops;
    if (s.duration <= 0) {
        loops = full < 0 ? 0 : total;
        pos = 0;
        return;
    }
    if (full < 0) full = 0;
    if (s.loops >= 0 && full + kEps >= s.duration * s.loops) {
        loops = s.loops;
        pos = s.duration;
        return;
    }
    // With duration 2 and three loops, 5 gives two loops and position 1. 4 gives two loops and
    // position 2, the parked form that DoGoto stores, so GotoChild can compare the results
    // directly.
    double n = std::floor(full / s.duration);
    pos = full - n * s.duration;
    if (pos + kEps >= s.duration) {
        n += 1;
        pos = 0;
    }
    if (pos < 0) pos = 0;
    loops = static_cast<int>(std::min<double>(n, total));
    if (loops > 0 && pos <= 0) pos = s.duration;
}

void Manager::GotoChild(std::int32_t c, double full, Mode mode) {
    Slot& s = S(c);
    int loops;
    double pos;
    Split(s, full, loops, pos);
    // An unstarted child goes on even at position 0, so that normal play starts it. One that is
    // already there is left alone, and its onUpdate doesn't fire again.
    if (s.started && loops == s.completedLoops && pos == s.position) return;
    DoGoto(c, pos, loops, mode);
}
// Moves the sequence's timeline to its current loop and position, running what lies in between.
void Manager::ApplySequence(std::int32_t i, Mode mode) {
    Slot& s = S(i);
    const std::uint32_t gen = s.generation;
    const bool cbs = mode == Mode::Update;
    const double d = s.duration;
    // Index of the loop on display: parked at the end of the first loop, completedLoops is 1 but
    // the loop shown is 0.
    const int shown = s.position >= d && s.completedLoops > 0 ? s.completedLoops - 1 : s.completedLoops;
    if (shown < s.timelineLoop) {
        s.timelineLoop = shown;  // jumped back (rewind, restart, goto)
    } else {
        bool first = true;
        while (s.timelineLoop < shown) {
            // A jump or rewind finishes the cycle it is in and skips those between, whereas normal
            // play runs each one so that its callbacks fire.
            if (mode != Mode::Update && !first) {
                s.timelineLoop = shown;
                break;
            }
            first = false;
            const bool inv = s.loopType == LoopType::Yoyo && s.timelineLoop % 2 == 1;
            const double endOfCycle = inv ? 0 : d;
            if (!RunCycle(i, s.timeline, endOfCycle, cbs, mode)) return;
            s.timeline = endOfCycle;
            ++s.timelineLoop;
            if (s.loopType != LoopType::Yoyo) {
                // Silently puts the nested tweens back to their start; fresh then lets callbacks
                // at time 0 fire again in the new cycle.
                if (!RunCycle(i, d, 0, false, Mode::Rewind)) return;
                s.timeline = 0;
                s.fresh = true;
            }
        }
    }
    const bool inv = s.loopType == LoopType::Yoyo && shown % 2 == 1;
    // In a backward yoyo loop of duration 4, position 1 means timeline 3. The ease then bends the
    // timeline as a whole, on top of the children's own eases.
    double target = inv ? d - s.position : s.position;
    if (d > 0 && (s.ease != Ease::Linear || s.customEase)) target = d * EaseOf(s, static_cast<float>(target / d));
    if (!RunCycle(i, s.timeline, target, cbs, mode)) return;
    if (Alive(i, gen)) s.timeline = target;
}

// Runs the timeline from `from` to `to` (either way): nested tweens follow, callbacks passed fire.
bool Manager::RunCycle(std::int32_t i, double from, double to, bool cbs, Mode mode) {
    Slot& s = S(i);
    const std::uint32_t gen = s.generation;
    const bool includeFrom = s.fresh;
    s.fresh = false;
    const std::size_t n = s.items.size();
    if (to >= from) {
        for (std::size_t k = 0; k < n; ++k) {
            Item& it = s.items[k];
            // Times within kEps count as reached, as loop ends do; the same slack on `from` keeps a
            // callback from firing twice.
            if (it.slot < 0) {
                // Moving from 1 to 1.5 fires a callback at 1.5 but not one at 1, which belonged to
                // the step before; fresh lets the one at `from` in.
                const bool after = includeFrom ? it.at >= from : it.at > from + kEps;
                if (cbs && it.callback && after && it.at <= to + kEps) {
                    if (!FireItem(i, k)) return false;
                }
                continue;
            }
            // A nested tween lying wholly between `from` and `to` is visited too, and Split holds
            // it at its end.
            if (it.at > to + kEps || it.end < from) continue;
            GotoChild(it.slot, to - it.at, mode);
            if (!Alive(i, gen)) return false;
        }
    } else {
        // Reverse order matters when two tweens write the same value: the earlier one writes last,
        // so its start value remains.
        for (std::size_t k = n; k-- > 0;) {
            Item& it = s.items[k];
            if (it.slot < 0) {
                if (cbs && it.callback && it.at < from - kEps && it.at >= to - kEps) {
                    if (!FireItem(i, k)) return false;
                }
                continue;
            }
            if (it.at > from || it.end < to) continue;
            GotoChild(it.slot, to - it.at, mode);
            if (!Alive(i, gen)) return false;
        }
    }
    return true;
}

bool Manager::FireItem(std::int32_t i, std::size_t k) {
    const std::uint32_t gen = S(i).generation;
    TweenCallback cb = std::move(S(i).items[k].callback);
    cb();
    if (!Alive(i, gen)) return false;
    S(i).items[k].callback = std::move(cb);
    return true;
}
}  // namespace engine::tween_detail
