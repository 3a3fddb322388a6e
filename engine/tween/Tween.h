#pragma once
// Tweens and sequences: pooled, advanced once per frame by Tweens::Update (the main loop calls it after
// the routines), and addressed through small generation-checked handles.
//
//   _tweem = DOLocalMove(transform(), {0, 3, 0}, 0.5f).SetEase(Ease::InQuad).OnComplete([this] { Arrived(); });
//   Sequence s = Tweens::NewSequence();
//   s.Append(DOScale(parent, 1.35f, 1)).AppendCallback([this] { Exploding(); }).OnUpdate([this] { Vibrate(); });
//   Tweens::Kill(&transform());            // every tween whose target is this transform
//   _tweem.Kill();                         // safe even when the tween ended long ago
//
// Semantics follow the common tweening libraries of component engines:
// - A tween starts on the first update after it was made (or after its delay); its start value is read
//   then, so consecutive tweens on one property chain naturally. Tweens made during an update (from a
//   callback) first advance on the next update. Tweens update in the order they were made.
// - The delay runs once, before the first loop. Time left over when a delay or a loop ends carries into
//   what follows. At the end the exact end value is written (the start value for an even yoyo count).
// - Defaults: ease Tweens::defaultEase (OutQuad; sequences Linear), one loop, auto-kill on completion.
// - Loops: -1 is endless. Yoyo plays every other loop backwards; Incremental adds the change each loop.
// - Killing the target's GameObject (the owner; set by the DO* helpers, or SetLink) kills its tweens, and
//   a tween nested in a sequence takes the whole sequence with it, so a tween never writes to a freed
//   object. Handles of killed tweens turn inert: every call on them is a no-op, queries answer "inactive".
// - Tweens nested in a sequence belong to it: they cannot be killed, paused or completed on their own,
//   are not found by the by-target calls, and their endless loops become one loop.
// - Sequence callbacks (AppendCallback, InsertCallback) run only while the sequence plays, not when it is
//   completed or moved with Complete/Goto; its OnComplete runs in every case.
// - Callbacks may make, kill, complete or restart any tween, the running one included.
//
// Storage: each callback (and each getter/setter of a property tween) is a SmallFunction with
// kTweenCallbackBytes (48) bytes inline: a lambda capturing up to six pointers, or a std::function, fits
// and costs no allocation. A bigger capture costs one heap block per tween. Once the pool has grown to
// the number of live tweens, making, running and killing tweens allocates nothing (paths and shakes keep
// their point buffers between uses, so they allocate only when a longer one comes along).
//
// Adding a property tween for another module (images, texts, canvas groups, rect transforms):
//
//   inline Tween DOFade(Image& image, float alpha, float duration) {
//       return Tweens::To<float>(&image, &image.gameObject(),
//           [](const void* t) { return static_cast<const Image*>(t)->color().a; },
//           [](void* t, float a) { auto* i = static_cast<Image*>(t); Color c = i->color(); c.a = a; i->SetColor(c); },
//           alpha, duration);
//   }
//
// The target pointer is the key of Tweens::Kill(&image) and friends; the owner is what auto-kills it.
// Value types: float, int (rounded half to even), Vec2, Vec3, Color.
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/core/SmallFunction.h"

namespace engine {

class GameObject;
class Tween;
class Sequence;

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

/// How a rotation tween reaches its angle: the shortest way, exactly from start to end (beyond 360), or
/// by adding the given angle to the start.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360, LocalAxisAdd };

enum class PathType : std::uint8_t { Linear, CatmullRom };

/// Which local axis a path tween turns along the path (SetOrientToPath).
enum class PathAxis : std::uint8_t { Right, Up };

inline constexpr std::size_t kTweenCallbackBytes = 48;
using TweenCallback = SmallFunction<void(), kTweenCallbackBytes>;
using EaseCurve = SmallFunction<float(float), kTweenCallbackBytes>;

namespace tween_detail {

/// Every tweened value travels as up to four floats.
struct Val4 {
    float v[4] = {0, 0, 0, 0};
};
using Getter = SmallFunction<Val4(), kTweenCallbackBytes>;
using Setter = SmallFunction<void(const Val4&), kTweenCallbackBytes>;

template <class T>
struct ValueTraits;
template <>
struct ValueTraits<float> {
    static constexpr int kCount = 1;
    static constexpr bool kInt = false;
    static Val4 To(float v) { return {{v, 0, 0, 0}}; }
    static float From(const Val4& v) { return v.v[0]; }
};
template <>
struct ValueTraits<int> {
    static constexpr int kCount = 1;
    static constexpr bool kInt = true;
    static Val4 To(int v) { return {{static_cast<float>(v), 0, 0, 0}}; }
    static int From(const Val4& v) { return static_cast<int>(v.v[0]); }
};
template <>
struct ValueTraits<Vec2> {
    static constexpr int kCount = 2;
    static constexpr bool kInt = false;
    static Val4 To(Vec2 v) { return {{v.x, v.y, 0, 0}}; }
    static Vec2 From(const Val4& v) { return {v.v[0], v.v[1]}; }
};
template <>
struct ValueTraits<Vec3> {
    static constexpr int kCount = 3;
    static constexpr bool kInt = false;
    static Val4 To(const Vec3& v) { return {{v.x, v.y, v.z, 0}}; }
    static Vec3 From(const Val4& v) { return {v.v[0], v.v[1], v.v[2]}; }
};
template <>
struct ValueTraits<Color> {
    static constexpr int kCount = 4;
    static constexpr bool kInt = false;
    static Val4 To(const Color& c) { return {{c.r, c.g, c.b, c.a}}; }
    static Color From(const Val4& v) { return {v.v[0], v.v[1], v.v[2], v.v[3]}; }
};

struct LerpSpec {
    Getter getter;  // empty for value tweens (the start is given)
    Setter setter;
    Val4 start;
    Val4 end;
    int count = 1;
    bool isInt = false;
    bool hasStart = false;
    bool isRotation = false;
    RotateMode rotateMode = RotateMode::Fast;
    float duration = 0;
    const void* target = nullptr;
    GameObject* owner = nullptr;
};
Tween CreateLerp(LerpSpec&& desc);

struct VibrateSpec {
    Getter getter;
    Setter setter;
    int count = 3;
    bool shake = true;  // shake (random) or punch (back and forth)
    float duration = 0;
    Vec3 amount;        // shake strength per axis, or punch direction and size
    int vibrato = 10;
    float randomness = 90;  // shake: degrees of deviation per step
    float elasticity = 1;   // punch: how far it swings back, 0..1
    bool fadeOut = true;
    bool snapping = false;
    const void* target = nullptr;
    GameObject* owner = nullptr;
};
Tween CreateVibrate(VibrateSpec&& desc);

struct PathSpec {
    Getter getter;  // position, 3 floats
    Setter setter;
    SmallFunction<void(float), kTweenCallbackBytes> rotationSetter;  // for SetOrientToPath
    std::span<const Vec3> points;
    float duration = 0;
    PathType type = PathType::CatmullRom;
    int resolution = 10;
    const void* target = nullptr;
    GameObject* owner = nullptr;
};
Tween CreatePath(PathSpec&& desc);

void SetStart(std::uint32_t index, std::uint32_t generation, const Val4& from);

struct Access;

}  // namespace tween_detail

/// Options, callbacks, controls and queries shared by tweens and sequences. All calls on a handle whose
/// tween is gone do nothing.
template <class Self>
class TweenControls {
public:
    // Options (take effect at once; loops, delay and speed only before the tween starts).
    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshootOrAmplitude) const;
    Self SetEase(Ease ease, float amplitude, float period) const;
    /// A custom curve: progress 0..1 in, eased progress out.
    Self SetEase(EaseCurve curve) const;
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self SetDelay(float seconds) const;
    /// The end value is taken as an offset from the start value.
    Self SetRelative(bool relative = true) const;
    /// When off, a completed tween stays alive (idle) until killed, so it can be restarted.
    Self SetAutoKill(bool autoKill) const;
    /// Advance on unscaled (real) time instead of game time.
    Self SetIgnoreTimeScale(bool ignore = true) const;
    /// The conventional name of SetIgnoreTimeScale.
    Self SetUpdate(bool ignoreTimeScale) const { return SetIgnoreTimeScale(ignoreTimeScale); }
    /// The duration given at creation is a speed (units, or degrees, per second).
    Self SetSpeedBased(bool speedBased = true) const;
    /// Values are rounded to whole numbers.
    Self SetSnapping(bool snapping = true) const;
    /// Multiplies the time this tween advances by.
    Self SetTimeScale(float scale) const;
    /// The key of Tweens::Kill(target) and friends.
    Self SetTarget(const void* target) const;
    /// Kill this tween when `owner` is destroyed.
    Self SetLink(GameObject& owner) const;

    // Callbacks, each replacing the previous one.
    Self OnStart(TweenCallback cb) const;         // once, when it first starts (after the delay)
    Self OnUpdate(TweenCallback cb) const;        // after every step that moved it
    Self OnStepComplete(TweenCallback cb) const;  // at the end of every loop
    Self OnComplete(TweenCallback cb) const;      // at the end of the last loop
    Self OnKill(TweenCallback cb) const;          // when it is killed, by any means

    // Controls.
    /// With complete, the end state is written (and OnComplete runs) first, unless it loops forever.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    /// Back to the start values and playing again, the delay included unless told otherwise.
    void Restart(bool includeDelay = true) const;
    /// Back to the start values, paused.
    void Rewind() const;
    /// Jumps to the end; endless loops are left alone.
    void Complete() const;
    /// Jumps to a time (seconds, loops included), then plays or pauses.
    void Goto(float seconds, bool andPlay = false) const;

    // Queries.
    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused, not complete (true during its delay)
    bool IsComplete() const;
    bool IsNested() const;   // owned by a sequence
    float Elapsed(bool includeLoops = true) const;
    /// One loop, or all loops (infinity for endless ones). A speed-based tween knows it once started.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    const void* target() const;

    bool operator==(const TweenControls&) const = default;

protected:
    TweenControls() = default;
    TweenControls(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
    Self self() const { return Self(_index, _generation); }
    friend struct tween_detail::Access;

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;  // 0: no tween
};

/// A handle to a tween or a sequence. Default-constructed handles refer to nothing.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

    /// Go from `end` to the current value instead; the target jumps there at once.
    Tween From(bool relative = false) const;
    /// Start from this value (jumping there at once) instead of the current one.
    template <class T>
    Tween From(const T& value) const {
        tween_detail::SetStart(_index, _generation, tween_detail::ValueTraits<T>::To(value));
        return *this;
    }
    /// Path tweens: turn the target's axis along the path, looking this far ahead (fraction of the path).
    Tween SetOrientToPath(float lookAhead = 0.01f, PathAxis axis = PathAxis::Right) const;

private:
    friend class TweenControls<Tween>;
    friend class Sequence;
    friend struct tween_detail::Access;
    Tween(std::uint32_t index, std::uint32_t generation) : TweenControls(index, generation) {}
};

/// A timeline of nested tweens and callbacks. It is built before it starts (the first update after it
/// was made); later additions are refused with a warning.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    operator Tween() const { return Tween(_index, _generation); }  // NOLINT: a sequence is a tween

    /// At the current end.
    Sequence Append(Tween tween) const;
    /// At the start time of the tween appended, joined, inserted or prepended last.
    Sequence Join(Tween tween) const;
    /// At a time from the start; the sequence grows to fit it.
    Sequence Insert(float atSeconds, Tween tween) const;
    /// At the start, moving everything else later by its length.
    Sequence Prepend(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback cb) const;
    Sequence InsertCallback(float atSeconds, TweenCallback cb) const;
    Sequence PrependCallback(TweenCallback cb) const;

private:
    friend class TweenControls<Sequence>;
    friend struct tween_detail::Access;
    Sequence(std::uint32_t index, std::uint32_t generation) : TweenControls(index, generation) {}
};

/// The tween manager: one per process, advanced once per frame.
class Tweens {
public:
    static inline Ease defaultEase = Ease::OutQuad;
    static inline bool defaultAutoKill = true;
    static inline LoopType defaultLoopType = LoopType::Restart;

    /// Advances every playing tween by `dt` (game time) or `unscaledDt` (ignore-time-scale tweens).
    static void Update(float dt, float unscaledDt);

    static Sequence NewSequence();

    /// A tween of a property reached through function pointers: `get(target)` and `set(target, value)`.
    /// `owner` (may be null) kills it when destroyed.
    template <class T>
    static Tween To(void* target, GameObject* owner, std::type_identity_t<T> (*get)(const void*),
                    void (*set)(void*, std::type_identity_t<T>), const T& endValue, float duration) {
        using VT = tween_detail::ValueTraits<T>;
        tween_detail::LerpSpec s;
        s.getter = [get, target]() { return VT::To(get(target)); };
        s.setter = [set, target](const tween_detail::Val4& v) { set(target, VT::From(v)); };
        s.end = VT::To(endValue);
        s.count = VT::kCount;
        s.isInt = VT::kInt;
        s.duration = duration;
        s.target = target;
        s.owner = owner;
        return tween_detail::CreateLerp(std::move(s));
    }
    /// A tween of any value through a getter and a setter callable (no target, no owner: set them with
    /// SetTarget/SetLink when the callables point into an object).
    template <class T, class Get, class Set>
    static Tween To(Get getter, Set setter, const T& endValue, float duration) {
        using VT = tween_detail::ValueTraits<T>;
        tween_detail::LerpSpec s;
        s.getter = [g = std::move(getter)]() mutable { return VT::To(static_cast<T>(g())); };
        s.setter = [f = std::move(setter)](const tween_detail::Val4& v) mutable { f(VT::From(v)); };
        s.end = VT::To(endValue);
        s.count = VT::kCount;
        s.isInt = VT::kInt;
        s.duration = duration;
        return tween_detail::CreateLerp(std::move(s));
    }
    /// A value from `from` to `to`, fed to `onUpdate` at every step.
    template <class T, class F>
    static Tween Value(const T& from, const T& to, float duration, F onUpdate) {
        using VT = tween_detail::ValueTraits<T>;
        tween_detail::LerpSpec s;
        s.setter = [f = std::move(onUpdate)](const tween_detail::Val4& v) mutable { f(VT::From(v)); };
        s.start = VT::To(from);
        s.end = VT::To(to);
        s.hasStart = true;
        s.count = VT::kCount;
        s.isInt = VT::kInt;
        s.duration = duration;
        return tween_detail::CreateLerp(std::move(s));
    }
    /// Shakes a vector around its start value: `vibrato` moves per second, each turned from the last by
    /// about 180 degrees plus or minus `randomness`, within `strength` per axis, fading out if asked.
    /// Ends exactly on the start value. The random draws come from the tween manager's own generator.
    template <class Get, class Set>
    static Tween Shake(Get getter, Set setter, float duration, const Vec3& strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true) {
        tween_detail::VibrateSpec s;
        s.getter = [g = std::move(getter)]() mutable { return tween_detail::ValueTraits<Vec3>::To(g()); };
        s.setter = [f = std::move(setter)](const tween_detail::Val4& v) mutable {
            f(tween_detail::ValueTraits<Vec3>::From(v));
        };
        s.duration = duration;
        s.amount = strength;
        s.vibrato = vibrato;
        s.randomness = randomness;
        s.fadeOut = fadeOut;
        return tween_detail::CreateVibrate(std::move(s));
    }
    /// Punches a vector towards `punch` and lets it swing back and forth (`vibrato` per second, each swing
    /// back `elasticity` as far) until it settles on its start value.
    template <class Get, class Set>
    static Tween Punch(Get getter, Set setter, const Vec3& punch, float duration, int vibrato = 10,
                       float elasticity = 1) {
        tween_detail::VibrateSpec s;
        s.getter = [g = std::move(getter)]() mutable { return tween_detail::ValueTraits<Vec3>::To(g()); };
        s.setter = [f = std::move(setter)](const tween_detail::Val4& v) mutable {
            f(tween_detail::ValueTraits<Vec3>::From(v));
        };
        s.shake = false;
        s.duration = duration;
        s.amount = punch;
        s.vibrato = vibrato;
        s.elasticity = elasticity;
        return tween_detail::CreateVibrate(std::move(s));
    }
    /// Runs `cb` after `delay` seconds (a sequence with one interval).
    static Sequence DelayedCall(float delay, TweenCallback cb, bool ignoreTimeScale = false);

    // By target: top-level tweens and sequences whose target is `target`. Each returns how many it touched.
    static int Kill(const void* target, bool complete = false);
    static int Pause(const void* target);
    static int Play(const void* target);
    static int Complete(const void* target);
    static int Restart(const void* target);
    static int Count(const void* target, bool playingOnly = false);
    static bool IsTweening(const void* target) { return Count(target, true) > 0; }

    // All top-level tweens.
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();
    /// Live top-level tweens and sequences.
    static int ActiveCount();
    /// Tween objects made so far (live, nested and pooled).
    static int PoolSize();
    /// Grows the pool up front to `tweens` slots, each holding room for a path through `pathPoints`
    /// points (at `pathResolution` samples a segment), a punch or shake of up to 16 steps and a sequence
    /// of `sequenceSteps` tweens and callbacks. A run that never has more tweens at once (those killed
    /// during an update count until it ends) nor longer paths or sequences then allocates nothing.
    /// Calls only raise what earlier ones reserved.
    static void Reserve(int tweens, int pathPoints = 0, int sequenceSteps = 0, int pathResolution = 10);
    /// Seeds the generator that shakes draw from.
    static void SetRandomSeed(std::uint32_t seed);
};

}  // namespace engine
