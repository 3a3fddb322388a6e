/*
 * Computes easing curves and converts between Ease values and their names. EvaluateEase settles
 * the two ends first and then picks a formula by curve; the bounce and elastic curves share the
 * helpers above it. Between the ends, back and elastic curves may leave the range 0 to 1, so
 * callers must not rely on a bounded result. The name table serves both directions of the lookup.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPiF = 3.14159265358979323846f;
constexpr float kTwoPi = 6.28318530717958647692f;

// Four arcs of one parabola, each shifted to its own low point. The factor 7.5625 is 2.75 squared,
// so the first arc reaches 1 at t = 1/2.75. The second has its low point of 0.75 at 1.5/2.75 and
// rises by 0.25 to either side, so it meets its neighbours at 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The out curve turned by half a turn: time and value both run backwards.
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Amplitude below 1 makes no sense for elastic curves; it is raised to 1 as the usual libraries do.
void ElasticShape(float& amplitude, float& period, float& s, float defaultPeriod) {
    if (period == 0) period = defaultPeriod;
    if (amplitude < 1) {
        amplitude = 1;
        // The general formula below gives the same for amplitude 1, as asin(1) is a quarter of a
        // full turn.
        s = period / 4;
    } else {
        // The shift s makes amplitude * sin(s * 2pi / period) equal 1, which is what lets the
        // curves meet their end values. Amplitude 2 gives asin(0.5), a twelfth of a turn, so s =
        // period / 12.
        s = period / kTwoPi * std::asin(1 / amplitude);
    }
}

// The position is the numeric value of the Ease, so the order here must match the enumerators.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",    "OutQuad",      "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",   "OutQuart",  "InOutQuart",   "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",   "InOutExpo", "InCirc",       "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",   "InOutElastic", "InBack", "OutBack",      "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

// The overshoot parameter is the amplitude for elastic curves and the pull-back for back curves;
// period matters to elastic curves only, where 0 picks a default.
float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // Exact ends matter: InExpo's formula would give about 0.001 at 0. The bounds also keep the
    // square roots of the circular curves off negative numbers.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPiF * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad:
            // The InOut curves double t and draw the in shape at half height, then the out shape.
            // Here 0.25 becomes 0.5 and gives 0.125, while 0.75 gives 0.875.
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1; return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            // Now t runs from -1 to 0, so the cube is negative and adding 2 lifts it: 0.75 becomes
            // -0.5 and gives 0.5 * 1.875 = 0.9375.
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart: return t * t * t * t;
        // An even power loses the sign of t - 1, hence the negation that the cubic and quintic
        // forms do without.
        case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            t *= 2;
            if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
        case Ease::InCirc: return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            // Local copies, since ElasticShape rewrites its arguments.
            float a = overshoot, p = period, s = 0;
            ElasticShape(a, p, s, 0.3f);
            t -= 1;
            return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            float a = overshoot, p = period, s = 0;
            ElasticShape(a, p, s, 0.3f);
            return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
        }
        case Ease::InOutElastic: {
            float a = overshoot, p = period, s = 0;
            ElasticShape(a, p, s, 0.3f * 1.5f);
            // Now t runs from -1 to 1 and the halves meet at 0, where both formulas give 0.5.
            t = t * 2 - 1;
            if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
        }
        // Negative while t is below overshoot / (overshoot + 1). With overshoot 1, t = 0.25 gives
        // 0.0625 * -0.5 = -0.03125.
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: t -= 1; return t * t * ((overshoot + 1) * t + overshoot) + 1;
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2) * 0.5f;
            return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    }
    // Reached only by a value that matches no case; it is treated as linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    // A value beyond the table yields an empty view instead of reading past the end.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case; an unknown name gives nullopt, so the caller chooses
        // the fallback.
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
