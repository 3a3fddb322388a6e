#pragma once
// Random numbers: one seedable source for the whole game, the same sequence on every compiler and
// standard library (our own PCG32 generator and our own mapping to ranges, no std distributions).
//
//   int angle = Random::Range(170, 190);       // 170..189
//   float r = Random::Range(2.5f, 4.3f);       // 2.5..4.3, both ends possible
//   if (Random::Value() < chance) ...          // 0..1, both ends possible
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// PCG32 (XSH-RR, 64-bit state). Usable on its own for a private stream.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed = 0, std::uint64_t stream = 0x2545F4914F6CDD1DULL) { Seed(seed, stream); }

    void Seed(std::uint64_t seed, std::uint64_t stream = 0x2545F4914F6CDD1DULL) {
        _state = 0;
        _inc = (stream << 1u) | 1u;
        Next();
        _state += seed;
        Next();
    }
    std::uint32_t Next() {
        const std::uint64_t old = _state;
        _state = old * 6364136223846793005ULL + _inc;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    /// Uniform in [0, bound); 0 when bound is 0. Unbiased (Lemire's multiply-and-reject).
    std::uint32_t Below(std::uint32_t bound);
    /// Integer in [a, b); a when b <= a.
    int Range(int a, int b);
    /// Float between a and b, both ends possible.
    float Range(float a, float b);
    /// Uniform in [0, 1], both ends possible.
    double Unit() { return UnitFrom(Next()); }

    /// The maps behind Unit and Range(float): raw 0 gives 0 and 0xFFFFFFFF gives 1; t = 0 gives a and
    /// t = 1 gives b, exactly.
    static constexpr double UnitFrom(std::uint32_t raw) { return raw / 4294967295.0; }
    static float Between(float a, float b, double t);

    struct State {
        std::uint64_t state, inc;
        bool operator==(const State&) const = default;
    };
    State GetState() const { return {_state, _inc}; }
    void SetState(State s) {
        _state = s.state;
        _inc = s.inc | 1u;
    }

private:
    std::uint64_t _state = 0;
    std::uint64_t _inc = 1;
};

/// The game's random source. Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed) { Source().Seed(seed); }
    /// Integer in [a, b); returns a when b <= a.
    static int Range(int a, int b) { return Source().Range(a, b); }
    /// Float in [a, b], both ends possible (also when a > b: between the two).
    static float Range(float a, float b) { return Source().Range(a, b); }
    /// Float in [0, 1], both ends possible.
    static float Value() { return static_cast<float>(Source().Unit()); }
    /// A uniform point of the unit disc.
    static Vec2 InsideUnitCircle();
    /// A uniform point of the unit circle.
    static Vec2 OnUnitCircle() { return InsideUnitCircleNonZero().Normalized(); }
    /// Raw 32 bits.
    static std::uint32_t Next() { return Source().Next(); }

    /// Saves and restores the sequence position (for tests and replays).
    static Pcg32::State GetState() { return Source().GetState(); }
    static void SetState(Pcg32::State s) { Source().SetState(s); }

    static Pcg32& Source();

private:
    static Vec2 InsideUnitCircleNonZero();
};

}  // namespace engine
