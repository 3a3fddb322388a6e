// The kinds of tween: property lerps, punches and shakes, paths; how each starts and writes its value.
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

void Manager::Startup(std::int32_t i) {
    Slot& s = S(i);
    // Set before any getter runs, so a call that comes back to this tween doesn't start it twice.
    // StartLerp and StartPath must run once, as they may replace a speed in duration with a time.
    s.started = true;
    switch (s.kind) {
        case Kind::Lerp: StartLerp(s); break;
        case Kind::Vibrate:
            if (s.getter) s.start = s.getter();
            break;
        case Kind::Path: StartPath(s); break;
        case Kind::Sequence:
            // Steps are mostly appended in time order: an insertion sort, stable and without the
            // buffer a library stable sort asks the heap for.
            for (std::size_t k = 1; k < s.items.size(); ++k) {
                // The strict comparison leaves items with equal times in the order they were
                // added, and RunCycle walks them in that order.
                if (!(s.items[k].at < s.items[k - 1].at)) continue;
                Item moving = std::move(s.items[k]);
                std::size_t j = k;
                for (; j > 0 && moving.at < s.items[j - 1].at; --j) s.items[j] = std::move(s.items[j - 1]);
                s.items[j] = std::move(moving);
            }
            break;
    }
}

void Manager::StartLerp(Slot& s) {
    // The start is read only now, so the tween picks up from the value as it is when play begins.
    // A start given beforehand is kept.
    if (!s.hasStart && s.getter) s.start = s.getter();
    float len2 = 0;
    for (int c = 0; c < s.count; ++c) {
        if (s.isRotation && s.rotateMode == RotateMode::LocalAxisAdd) {
            s.end.v[c] = s.start.v[c] + s.given.v[c];
        } else {
            s.end.v[c] = s.relative ? s.start.v[c] + s.given.v[c] : s.given.v[c];
        }
        float ch = s.end.v[c] - s.start.v[c];
        // Takes the shorter way round: from 350 to 10 the difference is -340, and the remainder
        // makes it 20. The end stays 10, a whole turn from 370, so the last write shows the same
        // angle.
        if (s.isRotation && s.rotateMode == RotateMode::Fast) ch = std::remainder(ch, 360.0f);
        s.change.v[c] = ch;
        len2 += ch * ch;
    }
    // Until here duration holds a speed: a change of (3, 4) at speed 2 gives 5 / 2 = 2.5 seconds.
    // A speed of 0 or less gives duration 0.
    if (s.speedBased) s.duration = s.duration > 0 ? std::sqrt(len2) / s.duration : 0;
}

void Manager::StartPath(Slot& s) {
    if (s.getter) {
        Val4 p = s.getter();
        s.points[0] = Vec3{p.v[0], p.v[1], p.v[2]};
    }
    const std::size_t m = s.points.size();
    // A straight segment needs no subdivision. PathAt must work out the same res, because it turns
    // an index into times back into a segment.
    const int res = s.pathType == PathType::Linear ? 1 : std::max(1, s.resolution);
    // Running lengths along the path, one entry per sample after the leading 0: three points at
    // resolution 10 give 21 entries.
    s.times.clear();
    s.times.push_back(0);
    if (m >= 2) {
        Vec3 prev = s.points[0];
        float sum = 0;
        for (std::size_t seg = 0; seg + 1 < m; ++seg) {
            for (int k = 1; k <= res; ++k) {
                Vec3 p = PathPoint(s, seg, static_cast<float>(k) / static_cast<float>(res));
                sum += Vec3::Distance(prev, p);
                s.times.push_back(sum);
                prev = p;
            }
        }
    }
    if (s.speedBased) s.duration = s.duration > 0 ? s.times.back() / s.duration : 0;
}

Vec3 Manager::PathPoint(const Slot& s, std::size_t seg, float t) {
    const std::vector<Vec3>& p = s.points;
    const std::size_t m = p.size();
    const Vec3& p1 = p[seg];
    const Vec3& p2 = p[seg + 1];
    if (s.pathType == PathType::Linear) return Vec3::Lerp(p1, p2, t);
    // Missing neighbours at the ends are mirrored, so the curve leaves and arrives straight.
    Vec3 p0 = seg > 0 ? p[seg - 1] : p1 + (p1 - p2);
    Vec3 p3 = seg + 2 < m ? p[seg + 2] : p2 + (p2 - p1);
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// Turns a fraction of the length into a point, so the speed doesn't depend on how far apart the
// points are. Values outside 0 to 1, as an overshooting ease gives, stay on the end points.
Vec3 Manager::PathAt(const Slot& s, float u) {
    const std::size_t m = s.points.size();
    if (m < 2 || u <= 0) return s.points[0];
    if (u >= 1) return s.points[m - 1];
    const int res = s.pathType == PathType::Linear ? 1 : std::max(1, s.resolution);
    const std::size_t segs = m - 1;
    const float total = s.times.back();
    double param;
    if (total <= 0) {
        // All points coincide, so lengths can't guide the search; each segment gets an equal
        // share.
        param = static_cast<double>(u) * static_cast<double>(segs);
    } else {
        const float len = u * total;
        auto it = std::upper_bound(s.times.begin(), s.times.end(), len);
        std::size_t k = static_cast<std::size_t>(it - s.times.begin());
        k = k == 0 ? 0 : k - 1;
        if (k + 1 >= s.times.size()) k = s.times.size() - 2;
        const float a = s.times[k], b = s.times[k + 1];
        const float f = b > a ? (len - a) / (b - a) : 0;
        // With resolution 10, a length halfway between samples 12 and 13 gives 12.5 / 10 = 1.25,
        // which is segment 1 at t = 0.25.
        param = (static_cast<double>(k) + f) / res;
    }
    std::size_t seg = static_cast<std::size_t>(param);
    if (seg >= segs) seg = segs - 1;
    return PathPoint(s, seg, static_cast<float>(param - static_cast<double>(seg)));
}
void Manager::ApplyValue(Slot& s) {
    // Odd loops run backwards. A parked tween's completedLoops already counts the loop on display,
    // so the test flips: at the end of the second loop, 2 is even, t becomes 0 and the start value
    // is written.
    const bool inverse = s.loopType == LoopType::Yoyo &&
                         (s.position < s.duration ? s.completedLoops % 2 != 0 : s.completedLoops % 2 == 0);
    const double t = inverse ? s.duration - s.position : s.position;
    float frac = s.duration > 0 ? static_cast<float>(t / s.duration) : (inverse ? 0.0f : 1.0f);
    frac = std::clamp(frac, 0.0f, 1.0f);
    int inc = 0;
    if (s.loopType == LoopType::Incremental) {
        // With start 0 and change 10, a tween parked at the end of its second loop has inc 1 and
        // the value 10 + 10 = 20.
        inc = s.position >= s.duration && s.completedLoops > 0 ? s.completedLoops - 1 : s.completedLoops;
    }
    Val4 out;
    switch (s.kind) {
        case Kind::Lerp: {
            if (frac >= 1) {
                out = s.end;
            } else if (frac <= 0) {
                out = s.start;
            } else {
                const float e = EaseOf(s, frac);
                for (int c = 0; c < s.count; ++c) out.v[c] = s.start.v[c] + s.change.v[c] * e;
            }
            if (inc > 0) {
                for (int c = 0; c < s.count; ++c) {
                    double off = static_cast<double>(s.change.v[c]) * inc;
                    // Endless spins would lose precision; whole turns change nothing on screen.
                    if (s.isRotation) off = std::fmod(off, 360.0);
                    out.v[c] = static_cast<float>(static_cast<double>(out.v[c]) + off);
                }
            }
            break;
        }
        case Kind::Vibrate: {
            out = s.start;
            // Both ends give the bare start value, so the motion leaves no offset behind.
            if (frac > 0 && frac < 1 && !s.times.empty()) {
                auto it = std::upper_bound(s.times.begin(), s.times.end(), frac);
                std::size_t k = static_cast<std::size_t>(it - s.times.begin());
                if (k >= s.times.size()) k = s.times.size() - 1;
                const float a = k > 0 ? s.times[k - 1] : 0.0f;
                const float b = s.times[k];
                // The ease runs anew in each swing. With times 0.2, 0.5 and 1, a frac of 0.35 is
                // halfway from points[0] to points[1].
                const float e = EaseOf(s, b > a ? (frac - a) / (b - a) : 1.0f);
                const Vec3 from = k > 0 ? s.points[k - 1] : Vec3{};
                const Vec3 off = Vec3::Lerp(from, s.points[k], e);
                const float o[3] = {off.x, off.y, off.z};
                for (int c = 0; c < s.count && c < 3; ++c) out.v[c] += o[c];
            }
            break;
        }
        case Kind::Path: {
            const float u = frac >= 1 ? 1.0f : EaseOf(s, frac);
            const Vec3 p = PathAt(s, u);
            out = Val4{{p.x, p.y, p.z, 0}};
            if (s.orient && s.rotationSetter) {
                Vec3 dir = PathAt(s, std::min(1.0f, u + s.lookAhead)) - p;
                // At the end of the path the point ahead is the same point, so the direction comes
                // from the one behind. If that gives none either, the rotation is left as it is.
                if (dir.xy().SqrLength() < 1e-12f) dir = p - PathAt(s, std::max(0.0f, u - s.lookAhead));
                if (dir.xy().SqrLength() >= 1e-12f) {
                    float angle = std::atan2(dir.y, dir.x) * kRad2Deg;
                    // atan2 measures from the right, so moving straight up gives 90, and an object
                    // that points up when unrotated needs 0.
                    if (s.axis == PathAxis::Up) angle -= 90;
                    s.rotationSetter(angle);
                }
            }
            break;
        }
        case Kind::Sequence: return;
    }
    if (s.isInt || s.snapping) {
        for (int c = 0; c < s.count; ++c) out.v[c] = std::nearbyint(out.v[c]);  // half to even
    }
    if (s.setter) s.setter(out);
}

Tween CreateLerp(LerpSpec&& desc) {
    Manager& m = M();
    const std::int32_t i = m.Create(Kind::Lerp, desc.target, desc.owner, desc.duration);
    if (i < 0) return {};
    Slot& s = m.S(i);
    s.getter = std::move(desc.getter);
    s.setter = std::move(desc.setter);
    s.start = desc.start;
    s.given = desc.end;
    s.count = desc.count;
    s.isInt = desc.isInt;
    s.hasStart = desc.hasStart;
    s.isRotation = desc.isRotation;
    s.rotateMode = desc.rotateMode;
    return m.Handle(i);
}

namespace {
Vec3 ClampMagnitude(const Vec3& v, float max) {
    const float len = v.Length();
    return len > max && len > 0 ? v * (max / len) : v;
}
}  // namespace

Tween CreateVibrate(VibrateSpec&& desc) {
    Manager& m = M();
    const std::int32_t i = m.Create(Kind::Vibrate, desc.target, desc.owner, desc.duration);
    if (i < 0) return {};
    Slot& s = m.S(i);
    s.getter = std::move(desc.getter);
    s.setter = std::move(desc.setter);
    s.count = desc.count;
    s.snapping = desc.snapping;
    const float dur = s.duration;
    int n = static_cast<int>(static_cast<float>(desc.vibrato) * dur);
    // A vibrato of 10 over 0.5 seconds gives 5 swings. Two are the least, as the last one always
    // returns to zero offset.
    if (n < 2) n = 2;
    // Segment lengths: equal, or growing towards the end when the motion fades out (a punch always does).
    float sum = 0;
    for (int k = 0; k < n; ++k) {
        const bool growing = !desc.shake || desc.fadeOut;
        sum += growing ? static_cast<float>(k + 1) / static_cast<float>(n) : 1.0f / static_cast<float>(n);
        // With four growing segments the sums are 0.25, 0.75, 1.5 and 2.5, which the division
        // below turns into 0.1, 0.3, 0.6 and 1.
        s.times.push_back(sum);
    }
    for (float& t : s.times) t /= sum;
    // Exactly 1 despite rounding, so each frac below 1 falls inside a segment.
    s.times.back() = 1;
    if (desc.shake) {
        Vec3 strength = desc.amount;
        strength.z = 0;  // shakes stay in the plane
        float magnitude = strength.Length();
        const float decay = magnitude / static_cast<float>(n);
        float angle = m.Random(0, 360);
        for (int k = 0; k < n; ++k) {
            if (k == n - 1) {
                s.points.emplace_back();
                break;
            }
            // Half a turn plus a random spread sends each swing to the other side; randomness 0
            // keeps them all on one line.
            if (k > 0) angle = angle - 180 + m.Random(-desc.randomness, desc.randomness);
            const Vec3 to{std::cos(angle * kDeg2Rad) * magnitude, std::sin(angle * kDeg2Rad) * magnitude, 0};
            // Each axis is limited by its own strength, so an amount with y = 0 shakes only
            // sideways.
            s.points.emplace_back(ClampMagnitude(to, std::fabs(strength.x)).x,
                                  ClampMagnitude(to, std::fabs(strength.y)).y, 0.0f);
            if (desc.fadeOut) {
                // Magnitude 10 over five swings goes 10, 8, 6, 4 and then the closing zero.
                magnitude -= decay;
                strength = ClampMagnitude(strength, magnitude);
            }
        }
    } else {
        const float elasticity = std::clamp(desc.elasticity, 0.0f, 1.0f);
        float strength = desc.amount.Length();
        const float decay = strength / static_cast<float>(n);
        for (int k = 0; k < n; ++k) {
            if (k == n - 1) {
                s.points.emplace_back();
            } else if (k == 0) {
                s.points.push_back(desc.amount);
            } else if (k % 2 != 0) {
                // Every other swing goes the opposite way, scaled by elasticity: amount 10, five
                // swings and elasticity 0.5 give 10, -4, 6, -2, 0. With elasticity 0 the value
                // doesn't swing past the start.
                s.points.push_back(-ClampMagnitude(desc.amount, strength * elasticity));
            } else {
                s.points.push_back(ClampMagnitude(desc.amount, strength));
            }
            strength -= decay;
        }
    }
    return m.Handle(i);
}

Tween CreatePath(PathSpec&& desc) {
    Manager& m = M();
    const std::int32_t i = m.Create(Kind::Path, desc.target, desc.owner, desc.duration);
    if (i < 0) return {};
    Slot& s = m.S(i);
    s.getter = std::move(desc.getter);
    s.setter = std::move(desc.setter);
    s.rotationSetter = std::move(desc.rotationSetter);
    s.count = 3;
    s.pathType = desc.type;
    s.resolution = desc.resolution;
    s.points.emplace_back();  // the start, read when the tween starts
    s.points.insert(s.points.end(), desc.points.begin(), desc.points.end());
    return m.Handle(i);
}

void SetStart(std::uint32_t index, std::uint32_t generation, const Val4& from) {
    Manager& m = M();
    Slot* s = m.Resolve(index, generation);
    // Once started, start, end and change are fixed together, so a late call is dropped, as is one
    // whose handle no longer resolves.
    if (!s || s->started || s->kind != Kind::Lerp) return;
    Manager::Scope scope(m);
    s->start = from;
    s->hasStart = true;
    Val4 out = from;
    if (s->isInt || s->snapping) {
        for (int c = 0; c < s->count; ++c) out.v[c] = std::nearbyint(out.v[c]);
    }
    // Written at once, so the value already shows during a delay. It is rounded as in ApplyValue,
    // so the first step causes no jump.
    if (s->setter) s->setter(out);
}

}  // namespace engine::tween_detail
