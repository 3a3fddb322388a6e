/*
 * Carries out the calls made on tween handles and the global Tweens functions. A handle is
 * resolved to a Slot of the shared manager through Access::Get; once that slot is no longer its
 * own, setters and commands do nothing and queries return a default. Setters just write fields of
 * the slot. Handle commands such as Kill, Complete and Goto open a Manager::Scope first and then
 * work by slot index. The global functions go through the manager's ForTarget, where a null target
 * stands for all tweens.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/tween/internal/Manager.h"

namespace engine {

// ---- handles --------------------------------------------------------------------------------------

using tween_detail::Access;
using tween_detail::M;
using tween_detail::Slot;

// Declares `s` in the calling method, so it can be used once per scope. Methods returning void
// leave `ret` empty.
#define TWEEN_SLOT_OR_RETURN(ret)           \
    Slot* s = Access::Get(*this);           \
    if (!s) return ret;

// Only the curve changes: an overshoot or period set by an earlier call stays in the slot. The
// custom curve is dropped so that it does not linger beside the named one.
template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->ease = ease;
    s->customEase = nullptr;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->ease = ease;
    s->overshoot = overshootOrAmplitude;
    s->customEase = nullptr;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetEase(Ease ease, float amplitude, float period) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->ease = ease;
    s->overshoot = amplitude;
    s->period = period;
    s->customEase = nullptr;
    return self();
}
// The named ease, overshoot and period keep their values; a later SetEase with a name clears the
// custom curve again.
template <class Self>
Self TweenControls<Self>::SetEase(EaseCurve curve) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->customEase = std::move(curve);
    return self();
}
template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
    TWEEN_SLOT_OR_RETURN(self());
    // Once nested, the loop count is already part of the item's end time in the parent, so
    // changing it would break the timeline.
    if (s->started || s->parent >= 0) return self();
    // Any negative count is stored as -1, meaning endless, and 0 becomes 1.
    s->loops = loops < 0 ? -1 : std::max(1, loops);
    s->loopType = type;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    TWEEN_SLOT_OR_RETURN(self());
    // For a nested tween, Nest has already folded the delay into its position.
    if (s->started || s->parent >= 0) return self();
    s->delay = std::max(0.0f, seconds);
    s->elapsedDelay = 0;
    // With no delay there is nothing to wait for, so it counts as over from the start.
    s->delayComplete = s->delay <= 0;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetRelative(bool relative) const {
    TWEEN_SLOT_OR_RETURN(self());
    if (!s->started) s->relative = relative;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->autoKill = autoKill;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetIgnoreTimeScale(bool ignore) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->ignoreTimeScale = ignore;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetSpeedBased(bool speedBased) const {
    TWEEN_SLOT_OR_RETURN(self());
    // Sequences and punches or shakes ignore the setting without a message; a nested tween warns,
    // because its parent has already fixed its length.
    if (s->started || s->kind == tween_detail::Kind::Sequence || s->kind == tween_detail::Kind::Vibrate) return self();
    if (s->parent >= 0) {
        Log::Warn("tween: a nested tween cannot be speed based");
        return self();
    }
    s->speedBased = speedBased;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetSnapping(bool snapping) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->snapping = snapping;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetTimeScale(float scale) const {
    TWEEN_SLOT_OR_RETURN(self());
    // Negative scales become 0, so this cannot make a tween run backwards.
    s->timeScale = std::max(0.0f, scale);
    return self();
}
template <class Self>
Self TweenControls<Self>::SetTarget(const void* target) const {
    TWEEN_SLOT_OR_RETURN(self());
    auto& m = M();
    const std::int32_t i = Access::Index(*this);
    // The by-target lists are keyed by the target, so the tween must leave the old list before the
    // field changes and join the new one after.
    m.UnlinkTarget(i);
    s->target = target;
    m.LinkTarget(i);
    return self();
}
template <class Self>
Self TweenControls<Self>::SetLink(GameObject& owner) const {
    TWEEN_SLOT_OR_RETURN(self());
    auto& m = M();
    const std::int32_t i = Access::Index(*this);
    // The destruction that would have killed the tween has already happened, so it is killed at
    // once instead of being linked to a dead owner.
    if (owner.IsDestroyed()) {
        Kill();
        return self();
    }
    // Same order as in SetTarget: unlink under the old owner, link under the new one.
    m.UnlinkOwner(i);
    s->owner = &owner;
    m.LinkOwner(i);
    return self();
}

// Writes out one setter per callback slot. Setting a callback replaces the earlier one; they do
// not add up.
#define TWEEN_CALLBACK_SETTER(Name, member)                 \
    template <class Self>                                   \
    Self TweenControls<Self>::Name(TweenCallback cb) const { \
        TWEEN_SLOT_OR_RETURN(self());                       \
        s->member = std::move(cb);                          \
        return self();                                      \
    }
TWEEN_CALLBACK_SETTER(OnStart, onStart)
TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
TWEEN_CALLBACK_SETTER(OnKill, onKill)
#undef TWEEN_CALLBACK_SETTER

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    tween_detail::Manager::Scope scope(m);
    m.Kill(Access::Index(*this), complete);
}
template <class Self>
void TweenControls<Self>::Pause() const {
    TWEEN_SLOT_OR_RETURN();
    // A nested tween is left as it is, since its sequence drives it.
    if (!M().Nested(*s, "paused")) s->playing = false;
}
template <class Self>
void TweenControls<Self>::Play() const {
    TWEEN_SLOT_OR_RETURN();
    if (!M().Nested(*s, "played")) s->playing = true;
}
template <class Self>
void TweenControls<Self>::TogglePause() const {
    TWEEN_SLOT_OR_RETURN();
    if (!M().Nested(*s, "paused")) s->playing = !s->playing;
}
template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    if (m.Nested(*s, "restarted")) return;
    tween_detail::Manager::Scope scope(m);
    m.Rewind(Access::Index(*this), includeDelay);
    // The handle is resolved again because the tween may be gone after Rewind; `s` must not be
    // used here.
    if (Slot* r = Access::Get(*this)) r->playing = true;
}
template <class Self>
void TweenControls<Self>::Rewind() const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    if (m.Nested(*s, "rewound")) return;
    tween_detail::Manager::Scope scope(m);
    m.Rewind(Access::Index(*this), true);
    // The difference from Restart: the tween stays paused at its beginning until it is played.
    if (Slot* r = Access::Get(*this)) r->playing = false;
}
template <class Self>
void TweenControls<Self>::Complete() const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    tween_detail::Manager::Scope scope(m);
    m.Complete(Access::Index(*this));
}
template <class Self>
void TweenControls<Self>::Goto(float seconds, bool andPlay) const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    tween_detail::Manager::Scope scope(m);
    m.Goto(Access::Index(*this), seconds, andPlay);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    // Paused tweens, and completed ones that have not been killed, still count as active.
    return Access::Get(*this) != nullptr;
}
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    TWEEN_SLOT_OR_RETURN(false);
    // The playing flag alone is not enough: Play() sets it without looking at isComplete.
    return s->playing && !s->isComplete;
}
template <class Self>
bool TweenControls<Self>::IsComplete() const {
    TWEEN_SLOT_OR_RETURN(false);
    return s->isComplete;
}
template <class Self>
bool TweenControls<Self>::IsNested() const {
    TWEEN_SLOT_OR_RETURN(false);
    return s->parent >= 0;
}
template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    TWEEN_SLOT_OR_RETURN(0.0f);
    if (!s->started) return 0;
    if (!includeLoops) return static_cast<float>(s->position);
    const double d = s->duration;
    // A position resting at the end belongs to a loop already counted. With duration 2, 3
    // completed loops and position 2, the result is 6, not 8. In mid-loop, 1 completed loop and
    // position 0.5 give 2.5.
    if (s->position >= d && s->completedLoops > 0) return static_cast<float>(s->completedLoops * d);
    return static_cast<float>(s->completedLoops * d + s->position);
}
template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    TWEEN_SLOT_OR_RETURN(0.0f);
    if (!includeLoops) return s->duration;
    // Endless tweens report infinity, so callers should be ready for a value that is not finite.
    // The delay is not included in either form.
    if (s->loops < 0) return std::numeric_limits<float>::infinity();
    return s->duration * static_cast<float>(s->loops);
}
template <class Self>
float TweenControls<Self>::Delay() const {
    TWEEN_SLOT_OR_RETURN(0.0f);
    return s->delay;
}
template <class Self>
int TweenControls<Self>::Loops() const {
    TWEEN_SLOT_OR_RETURN(0);
    return s->loops;
}
template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    TWEEN_SLOT_OR_RETURN(0);
    return s->completedLoops;
}
template <class Self>
const void* TweenControls<Self>::target() const {
    TWEEN_SLOT_OR_RETURN(nullptr);
    return s->target;
}

// The method bodies exist only in this source file, so these two lines provide the code other
// files link to. Another handle type would need its own line.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// Turns the tween round: the given value becomes the start and the current one the end. With x at
// 2, DOMoveX to 5 followed by From() runs from 5 to 2; with `relative` it runs from 7 to 2. Only
// an unstarted value tween can be turned; others come back unchanged.
Tween Tween::From(bool relative) const {
    TWEEN_SLOT_OR_RETURN(*this);
    if (s->started || s->kind != tween_detail::Kind::Lerp || !s->getter) return *this;
    auto& m = M();
    tween_detail::Manager::Scope scope(m);
    // Read now, so the tween ends on the value held when From was called, even if the property
    // changes before it plays.
    tween_detail::Val4 current = s->getter();
    tween_detail::Val4 from = s->given;
    if (relative) {
        for (int c = 0; c < s->count; ++c) from.v[c] += current.v[c];
    }
    if (s->isRotation && s->rotateMode == RotateMode::LocalAxisAdd) {
        // An added angle is an offset by nature: start that far off and turn back exactly.
        if (!relative) {
            // Skipped when `relative` is set, as the loop above has already added the current
            // angle. From 30 degrees with 90 given, the start is 120 either way.
            for (int c = 0; c < s->count; ++c) from.v[c] += current.v[c];
        }
        s->rotateMode = RotateMode::FastBeyond360;
    }
    // The new end is an absolute value, so the relative flag must go; otherwise it would be taken
    // as an offset.
    s->given = current;
    s->relative = false;
    tween_detail::SetStart(_index, _generation, from);
    return *this;
}

Tween Tween::SetOrientToPath(float lookAhead, PathAxis axis) const {
    TWEEN_SLOT_OR_RETURN(*this);
    if (s->kind != tween_detail::Kind::Path) return *this;
    s->orient = true;
    // A look-ahead of 0 is raised to 0.0001, so the point to face stays distinct from the current
    // one; 1 is the upper limit.
    s->lookAhead = std::clamp(lookAhead, 0.0001f, 1.0f);
    s->axis = axis;
    return *this;
}

// ---- manager --------------------------------------------------------------------------------------

void Tweens::Update(float dt, float unscaledDt) { M().Update(dt, unscaledDt); }

Sequence Tweens::NewSequence() {
    return Access::MakeSequence(M().Create(tween_detail::Kind::Sequence, nullptr, nullptr, 0));
}

// A sequence holding just an interval, with the callback as its completion. A negative delay
// counts as 0.
Sequence Tweens::DelayedCall(float delay, TweenCallback cb, bool ignoreTimeScale) {
    return NewSequence().AppendInterval(delay).OnComplete(std::move(cb)).SetIgnoreTimeScale(ignoreTimeScale);
}

int Tweens::Kill(const void* target, bool complete) {
    // Needed because ForTarget takes null to mean every tween: without this test, Kill(nullptr)
    // would act like KillAll. The other by-target functions guard in the same way.
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) { m.Kill(i, complete); });
}
int Tweens::Pause(const void* target) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) { m.S(i).playing = false; });
}
int Tweens::Play(const void* target) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) { m.S(i).playing = true; });
}
int Tweens::Complete(const void* target) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) { m.Complete(i); });
}
int Tweens::Restart(const void* target) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) {
        // Rewind may end the tween, and its slot may then serve another one. The generation taken
        // beforehand keeps the flag from being set on that stranger.
        const std::uint32_t gen = m.S(i).generation;
        m.Rewind(i, true);
        if (m.Alive(i, gen)) m.S(i).playing = true;
    });
}
// Walks the target's linked list without changing it. Nest unlinks a tween from its target, so one
// that joins a sequence drops out of the count.
int Tweens::Count(const void* target, bool playingOnly) {
    if (!target) return 0;
    auto& m = M();
    auto* e = m.targets.Find(target);
    int n = 0;
    // An unknown target starts at -1, which ends the loop at once.
    for (std::int32_t i = e ? e->head : -1; i >= 0; i = m.S(i).tNext) {
        const Slot& s = m.S(i);
        if (!playingOnly || (s.playing && !s.isComplete)) ++n;
    }
    return n;
}
int Tweens::KillAll(bool complete) {
    auto& m = M();
    return m.ForTarget(nullptr, [&](std::int32_t i) { m.Kill(i, complete); });
}
int Tweens::PauseAll() {
    auto& m = M();
    return m.ForTarget(nullptr, [&](std::int32_t i) { m.S(i).playing = false; });
}
int Tweens::PlayAll() {
    auto& m = M();
    return m.ForTarget(nullptr, [&](std::int32_t i) { m.S(i).playing = true; });
}
int Tweens::ActiveCount() {
    auto& m = M();
    // Killed tweens leave holes in the root list until it is tidied, so they are subtracted.
    // Nested tweens are not roots: a sequence counts as one, however much it holds.
    return static_cast<int>(m.roots.size() - m.rootHoles);
}
// Counts all slots, in use or free.
int Tweens::PoolSize() { return static_cast<int>(M().slots.size()); }

// Allocates ahead so that playing tweens later needs fewer allocations. Calls only ever raise the
// sizes, and negative arguments count as 0.
void Tweens::Reserve(int tweens, int pathPoints, int sequenceSteps, int pathResolution) {
    auto& m = M();
    const std::size_t want = static_cast<std::size_t>(std::max(0, tweens));
    // A path through n points holds its start too, and n * resolution + 1 lengths along the curve.
    const std::size_t points = static_cast<std::size_t>(std::max(0, pathPoints));
    const std::size_t res = static_cast<std::size_t>(std::max(1, pathResolution));
    // For 4 points at resolution 10 this makes room for 5 points and 41 lengths.
    m.warmPoints = std::max(m.warmPoints, points + 1);
    m.warmTimes = std::max(m.warmTimes, points * res + 1);
    m.warmItems = std::max(m.warmItems, static_cast<std::size_t>(std::max(0, sequenceSteps)));
    m.slots.reserve(want);
    // Slots from an earlier call are warmed again, since the sizes may have grown.
    for (auto& slot : m.slots) m.Warm(*slot);
    // Each new slot goes straight to the free list. Slots sit behind unique_ptr, so a Slot pointer
    // stays valid when the vector grows.
    while (m.slots.size() < want) {
        m.slots.push_back(std::make_unique<Slot>());
        m.Warm(*m.slots.back());
        m.freeList.push_back(static_cast<std::int32_t>(m.slots.size() - 1));
    }
    m.freeList.reserve(want);
    m.pending.reserve(want);
    // Holes left by killed tweens are closed only between updates, once they are many: up to `want`
    // holes, and every tween an update makes from the free slots.
    m.roots.reserve(2 * want + 66);
    // A by-target call lists every root; a kill from its callbacks lists a tree on top.
    m.scratch.reserve(3 * want + 64);
    m.targets.Reserve(want);
    m.owners.Reserve(want);
}

// A seed of 0 is swapped for a fixed nonzero constant, so it too gives a repeatable sequence.
void Tweens::SetRandomSeed(std::uint32_t seed) { M().rng = seed ? seed : 0x9E3779B9u; }

}  // namespace engine
