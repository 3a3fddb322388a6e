/*
 * Maps raw PCG32 output to integer ranges, float ranges and disc points. The static Random calls
 * share one generator, so each draw shifts the results of later ones.
 */
#include "engine/time/Random.h"

#include <algorithm>

namespace engine {

std::uint32_t Pcg32::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, 4 for a bound of 6; redrawing when low is under it evens out the
        // results. It is always below bound, so the outer test usually skips the division.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(Next()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32u);
}

int Pcg32::Range(int a, int b) {
    if (b <= a) return a;
    // Subtracting in 64 bits avoids int overflow when a is very negative and b very large.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
}

float Pcg32::Range(float a, float b) { return Between(a, b, Unit()); }

float Pcg32::Between(float a, float b, double t) {
    // Written so that t = 0 gives a and t = 1 gives b exactly.
    double r = (1.0 - t) * static_cast<double>(a) + t * static_cast<double>(b);
    const double lo = std::min(a, b), hi = std::max(a, b);
    // Keeps rounding from stepping past either end, also when a > b.
    r = std::clamp(r, lo, hi);
    return static_cast<float>(r);
}

Pcg32& Random::Source() {
    static Pcg32 source(0);
    return source;
}

Vec2 Random::InsideUnitCircle() {
    // Rejection from the square keeps to exact arithmetic, so every platform draws the same points.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vec2 Random::InsideUnitCircleNonZero() {
    for (;;) {
        Vec2 p = InsideUnitCircle();
        // Too short a vector gives no dependable direction to normalise.
        if (p.SqrLength() > 1e-6f) return p;
    }
}

}  // namespace engine
