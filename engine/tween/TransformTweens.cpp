/*
 * Builds the tweens of a Transform by filling in a spec and handing it to the creators in
 * tween_detail. The public functions choose a property and some fixed options, then go through one
 * of three helpers: Lerp for moves, scales and turns, Vibrate for punches and shakes, Path for
 * curves. The helpers reach the transform through a getter and a setter that pack its values into
 * a Val4. Those closures hold a plain pointer to the transform, so they must not run after it is
 * gone; the owner set in each spec ties the tween to the GameObject's life.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

using tween_detail::Val4;

// Vectors fill the first three components; the fourth is unused and stays 0.
Val4 V3(const Vec3& v) { return {{v.x, v.y, v.z, 0}}; }
Vec3 ToV3(const Val4& v) { return {v.v[0], v.v[1], v.v[2]}; }
// A single value sits in component 0 whichever axis it belongs to, so the PosY setter also reads
// v[0].
Val4 V1(float f) { return {{f, 0, 0, 0}}; }

// Selects the getter, the setter and the component count. A new entry needs a case in MakeGetter
// and in MakeSetter, and one in CountOf too if it has three components, since the default there is
// 1.
enum class Prop { Pos, PosX, PosY, LocalPos, LocalPosX, LocalPosY, Scale, ScaleX, ScaleY, Rot, LocalRot };

// The closure reads the transform when it is called, not when it is made, so it gives the value of
// that moment.
tween_detail::Getter MakeGetter(Transform* t, Prop p) {
    switch (p) {
        case Prop::Pos: return [t] { return V3(t->position()); };
        case Prop::PosX: return [t] { return V1(t->position().x); };
        case Prop::PosY: return [t] { return V1(t->position().y); };
        case Prop::LocalPos: return [t] { return V3(t->localPosition()); };
        case Prop::LocalPosX: return [t] { return V1(t->localPosition().x); };
        case Prop::LocalPosY: return [t] { return V1(t->localPosition().y); };
        case Prop::Scale: return [t] { return V3(t->localScale()); };
        case Prop::ScaleX: return [t] { return V1(t->localScale().x); };
        case Prop::ScaleY: return [t] { return V1(t->localScale().y); };
        case Prop::Rot: return [t] { return V1(t->rotation()); };
        case Prop::LocalRot: return [t] { return V1(t->localRotation()); };
    }
    // Reached only for a value outside the enum; the result is an empty getter, which Tween::From
    // tests for.
    return {};
}

// Counterpart of MakeGetter: for the same Prop both must use the same space and the same component
// layout, or a tween would write back something other than what it read.
tween_detail::Setter MakeSetter(Transform* t, Prop p) {
    switch (p) {
        case Prop::Pos: return [t](const Val4& v) { t->SetPosition(ToV3(v)); };
        case Prop::PosX:
            return [t](const Val4& v) {
                // The position is read afresh on every write and only x is replaced. A vector kept
                // from an earlier call would undo what a PosY tween or other code did to the other
                // axes in the meantime.
                Vec3 q = t->position();
                q.x = v.v[0];
                t->SetPosition(q);
            };
        case Prop::PosY:
            return [t](const Val4& v) {
                Vec3 q = t->position();
                q.y = v.v[0];
                t->SetPosition(q);
            };
        case Prop::LocalPos: return [t](const Val4& v) { t->SetLocalPosition(ToV3(v)); };
        case Prop::LocalPosX:
            return [t](const Val4& v) {
                Vec3 q = t->localPosition();
                q.x = v.v[0];
                t->SetLocalPosition(q);
            };
        case Prop::LocalPosY:
            return [t](const Val4& v) {
                Vec3 q = t->localPosition();
                q.y = v.v[0];
                t->SetLocalPosition(q);
            };
        case Prop::Scale: return [t](const Val4& v) { t->SetLocalScale(ToV3(v)); };
        case Prop::ScaleX:
            return [t](const Val4& v) {
                Vec3 q = t->localScale();
                q.x = v.v[0];
                t->SetLocalScale(q);
            };
        case Prop::ScaleY:
            return [t](const Val4& v) {
                Vec3 q = t->localScale();
                q.y = v.v[0];
                t->SetLocalScale(q);
            };
        case Prop::Rot: return [t](const Val4& v) { t->SetRotation(v.v[0]); };
        case Prop::LocalRot: return [t](const Val4& v) { t->SetLocalRotation(v.v[0]); };
    }
    return {};
}

// Number of leading Val4 components in use. Loops over the components, such as those in
// Tween::From, stop there.
int CountOf(Prop p) {
    switch (p) {
        case Prop::Pos:
        case Prop::LocalPos:
        case Prop::Scale: return 3;
        default: return 1;
    }
}

// Shared by the move, scale and rotate functions. `rotation` marks the value as an angle, and
// `mode` then says how to turn towards it; the other callers leave both at their defaults.
Tween Lerp(Transform& t, Prop p, const Val4& to, float duration, bool snapping = false, bool rotation = false,
           RotateMode mode = RotateMode::Fast) {
    tween_detail::LerpSpec s;
    s.getter = MakeGetter(&t, p);
    s.setter = MakeSetter(&t, p);
    s.end = to;
    s.count = CountOf(p);
    s.isRotation = rotation;
    s.rotateMode = mode;
    s.duration = duration;
    s.target = &t;
    s.owner = &t.gameObject();
    Tween tw = tween_detail::CreateLerp(std::move(s));
    // Snapping is not put in the spec but switched on afterwards through the handle.
    return snapping ? tw.SetSnapping(true) : tw;
}

// Punch and shake share one spec, told apart by `shake`. The punch callers pass randomness 0 and
// always fade out; the shake callers pass elasticity 1 and let their caller decide on fading.
Tween Vibrate(Transform& t, Prop p, bool shake, float duration, const Vec3& amount, int vibrato, float randomness,
              float elasticity, bool fadeOut, bool snapping) {
    tween_detail::VibrateSpec s;
    s.getter = MakeGetter(&t, p);
    s.setter = MakeSetter(&t, p);
    s.count = CountOf(p);
    s.shake = shake;
    s.duration = duration;
    s.amount = amount;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.elasticity = elasticity;
    s.fadeOut = fadeOut;
    s.snapping = snapping;
    s.target = &t;
    s.owner = &t.gameObject();
    return tween_detail::CreateVibrate(std::move(s));
}

Tween Path(Transform& t, bool local, std::span<const Vec3> points, float duration, PathType type, int resolution) {
    tween_detail::PathSpec s;
    s.getter = MakeGetter(&t, local ? Prop::LocalPos : Prop::Pos);
    s.setter = MakeSetter(&t, local ? Prop::LocalPos : Prop::Pos);
    // The angle setter has to use the same space as the position setter. Under a rotated parent, a
    // local path with a world angle would face the wrong way.
    Transform* tp = &t;
    if (local) {
        s.rotationSetter = [tp](float deg) { tp->SetLocalRotation(deg); };
    } else {
        s.rotationSetter = [tp](float deg) { tp->SetRotation(deg); };
    }
    s.points = points;
    s.duration = duration;
    s.type = type;
    s.resolution = resolution;
    s.target = &t;
    s.owner = &t.gameObject();
    return tween_detail::CreatePath(std::move(s));
}

}  // namespace

Tween DOMove(Transform& t, const Vec3& to, float duration, bool snapping) {
    return Lerp(t, Prop::Pos, V3(to), duration, snapping);
}
Tween DOMoveX(Transform& t, float to, float duration, bool snapping) {
    return Lerp(t, Prop::PosX, V1(to), duration, snapping);
}
Tween DOMoveY(Transform& t, float to, float duration, bool snapping) {
    return Lerp(t, Prop::PosY, V1(to), duration, snapping);
}
Tween DOLocalMove(Transform& t, const Vec3& to, float duration, bool snapping) {
    return Lerp(t, Prop::LocalPos, V3(to), duration, snapping);
}
Tween DOLocalMoveX(Transform& t, float to, float duration, bool snapping) {
    return Lerp(t, Prop::LocalPosX, V1(to), duration, snapping);
}
Tween DOLocalMoveY(Transform& t, float to, float duration, bool snapping) {
    return Lerp(t, Prop::LocalPosY, V1(to), duration, snapping);
}

Tween DOScale(Transform& t, const Vec3& to, float duration) { return Lerp(t, Prop::Scale, V3(to), duration); }
// Uniform scaling writes z as well as x and y.
Tween DOScale(Transform& t, float to, float duration) { return Lerp(t, Prop::Scale, V3({to, to, to}), duration); }
Tween DOScaleX(Transform& t, float to, float duration) { return Lerp(t, Prop::ScaleX, V1(to), duration); }
Tween DOScaleY(Transform& t, float to, float duration) { return Lerp(t, Prop::ScaleY, V1(to), duration); }

Tween DORotate(Transform& t, float degrees, float duration, RotateMode mode) {
    // The `false` is snapping, which the rotate functions do not offer; the `true` marks the value
    // as an angle so that `mode` applies.
    return Lerp(t, Prop::Rot, V1(degrees), duration, false, true, mode);
}
Tween DOLocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return Lerp(t, Prop::LocalRot, V1(degrees), duration, false, true, mode);
}

Tween DOPunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity,
                      bool snapping) {
    // Works on the local position, so a parent can move during the punch and still carry the
    // object along.
    return Vibrate(t, Prop::LocalPos, false, duration, punch, vibrato, 0, elasticity, true, snapping);
}
Tween DOPunchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    return Vibrate(t, Prop::Scale, false, duration, punch, vibrato, 0, elasticity, true, false);
}
Tween DOPunchRotation(Transform& t, float punchDegrees, float duration, int vibrato, float elasticity) {
    // LocalRot has one component, so the degrees go in x and the other two are ignored.
    return Vibrate(t, Prop::LocalRot, false, duration, {punchDegrees, 0, 0}, vibrato, 0, elasticity, true, false);
}
Tween DOShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return Vibrate(t, Prop::LocalPos, true, duration, strength, vibrato, randomness, 1, fadeOut, snapping);
}
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    // The strength goes to x and y only; z stays 0 so the draw depth does not jitter. Naming Vec3
    // picks the other overload.
    return DOShakePosition(t, duration, Vec3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, float strengthDegrees, int vibrato, float randomness,
                      bool fadeOut) {
    return Vibrate(t, Prop::LocalRot, true, duration, {strengthDegrees, 0, 0}, vibrato, randomness, 1, fadeOut,
                   false);
}
Tween DOShakeScale(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                   bool fadeOut) {
    return Vibrate(t, Prop::Scale, true, duration, strength, vibrato, randomness, 1, fadeOut, false);
}

Tween DOPath(Transform& t, std::span<const Vec3> points, float duration, PathType type, int resolution) {
    // The flag chooses world space here and the parent's space in DOLocalPath, for the points as
    // well as for the facing angle.
    return Path(t, false, points, duration, type, resolution);
}
Tween DOLocalPath(Transform& t, std::span<const Vec3> points, float duration, PathType type, int resolution) {
    return Path(t, true, points, duration, type, resolution);
}

}  // namespace engine
