#pragma once
// Tweens of a Transform. Their target is the transform (Tweens::Kill(&transform) stops them) and their
// owner its GameObject (destroying it kills them). Positions are Vec3 (z is the draw depth); rotations
// are degrees about z.
#include <span>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// Position. The single-axis forms touch only that axis, so tweens of x and y can run side by side.
Tween DOMove(Transform& t, const Vec3& to, float duration, bool snapping = false);
Tween DOMoveX(Transform& t, float to, float duration, bool snapping = false);
Tween DOMoveY(Transform& t, float to, float duration, bool snapping = false);
Tween DOLocalMove(Transform& t, const Vec3& to, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& t, float to, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& t, float to, float duration, bool snapping = false);

// Local scale.
Tween DOScale(Transform& t, const Vec3& to, float duration);
Tween DOScale(Transform& t, float to, float duration);  // uniform
Tween DOScaleX(Transform& t, float to, float duration);
Tween DOScaleY(Transform& t, float to, float duration);

// Rotation about z. Fast takes the short way; FastBeyond360 turns from the current angle to `degrees`
// exactly; LocalAxisAdd turns by `degrees` (a spin: DOLocalRotate(t, 200, 0.1f, LocalAxisAdd)
// .SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear)).
Tween DORotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);

// Punches (swing back and forth around the current value) and shakes (random jitter); both end on the
// value they started from. Local space.
Tween DOPunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, float punchDegrees, float duration, int vibrato = 10, float elasticity = 1);
Tween DOShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strengthDegrees = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, const Vec3& strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// Paths through `points` from the current position (which is the first point of the curve), at an even
// speed along the curve; `resolution` samples per segment measure it. The points are copied.
Tween DOPath(Transform& t, std::span<const Vec3> points, float duration, PathType type = PathType::CatmullRom,
             int resolution = 10);
Tween DOLocalPath(Transform& t, std::span<const Vec3> points, float duration,
                  PathType type = PathType::CatmullRom, int resolution = 10);

// By-target controls for a transform.
inline int DOKill(Transform& t, bool complete = false) { return Tweens::Kill(&t, complete); }
inline int DOPause(Transform& t) { return Tweens::Pause(&t); }
inline int DOPlay(Transform& t) { return Tweens::Play(&t); }
inline int DOComplete(Transform& t) { return Tweens::Complete(&t); }
inline int DORestart(Transform& t) { return Tweens::Restart(&t); }

}  // namespace engine
