/*
 * Tests the Pcg32 generator and the static Random functions, which map its 32-bit outputs to
 * integers, floats and points. Random keeps one state shared by its callers, so the tests seed it
 * before drawing. Exact values pin the mapping, while loops over many draws check bounds and
 * spread.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/time/Random.h"

using namespace engine;

TEST(Random, Pcg32MatchesTheReferenceSequence) {
    // The reference implementation's demo: seed 42, stream 54.
    Pcg32 rng(42, 54);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t e : expected) EXPECT_EQ(rng.Next(), e);
}

TEST(Random, SeedRepeatsTheSequence) {
    Random::Seed(1234);
    std::vector<int> a;
    for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 1000));
    const float f = Random::Range(-3.0f, 3.0f);
    Random::Seed(1234);
    std::vector<int> b;
    for (int i = 0; i < 100; ++i) b.push_back(Random::Range(0, 1000));
    EXPECT_EQ(a, b);
    // Equal only if the integer draws before it used up the same number of outputs in both passes.
    EXPECT_EQ(Random::Range(-3.0f, 3.0f), f);
    Random::Seed(1235);
    std::vector<int> c;
    for (int i = 0; i < 100; ++i) c.push_back(Random::Range(0, 1000));
    EXPECT_NE(a, c);

    const Pcg32::State saved = Random::GetState();
    const std::uint32_t next = Random::Next();
    Random::SetState(saved);
    EXPECT_EQ(Random::Next(), next);
}

TEST(Random, PinnedValuesStayTheSameEverywhere) {
    // Our own mapping: these must never change with the compiler or the standard library.
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 100), 31);
    EXPECT_EQ(Random::Range(170, 190), 175);
    EXPECT_EQ(Random::Range(-60, 60), -5);
    EXPECT_FLOAT_EQ(Random::Range(2.5f, 4.3f), 2.94656134f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.791880071f);
    EXPECT_EQ(Random::Next(), 3038208902u);
    // Lemire's bounded draw of the first output of the reference seed: (0xa15c02b7 * 100) >> 32.
    Pcg32 ref(42, 54);
    // The high 32 bits of the product are the result. The output is about 0.630 of 2^32, so this
    // draw gives 63.
    EXPECT_EQ(ref.Below(100), static_cast<std::uint32_t>((0xa15c02b7ULL * 100) >> 32));
}

TEST(Random, IntegerRangeExcludesTheUpperBound) {
    Random::Seed(99);
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 4}, {-80, -30}, {170, 190}, {-60, 60}, {5, 9}};
    for (const Case& c : cases) {
        // One counter per value, to show that the whole range turns up. The widest range has 120
        // values, so about 33 draws fall on each.
        std::vector<int> seen(static_cast<size_t>(c.b - c.a), 0);
        for (int i = 0; i < 4000; ++i) {
            const int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            ++seen[static_cast<size_t>(v - c.a)];
        }
        for (int n : seen) EXPECT_GT(n, 0) << c.a << ".." << c.b;
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(7, 8), 7);
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which does not fit in an int.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, IntegerRangeIsUniform) {
    Random::Seed(5);
    int counts[4] = {};
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[Random::Range(0, 4)];
    for (int c : counts) {
        // About 10000 hits are expected per value, with limits of 9500 and 10500. The fixed seed
        // makes the outcome repeatable.
        EXPECT_GT(c, n / 4 * 95 / 100);
        EXPECT_LT(c, n / 4 * 105 / 100);
    }
}

TEST(Random, FloatRangeIncludesBothBounds) {
    Random::Seed(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(2.5f, 4.3f);
        ASSERT_GE(v, 2.5f);
        ASSERT_LE(v, 4.3f);
        const float w = Random::Value();
        ASSERT_GE(w, 0.0f);
        ASSERT_LE(w, 1.0f);
        const float r = Random::Range(10.0f, -10.0f);  // reversed bounds: between the two
        ASSERT_GE(r, -10.0f);
        ASSERT_LE(r, 10.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);

    // The extreme outputs of the generator land exactly on the bounds.
    EXPECT_EQ(Pcg32::UnitFrom(0u), 0.0);
    EXPECT_EQ(Pcg32::UnitFrom(0xFFFFFFFFu), 1.0);
    struct Case {
        float a, b;
    };
    for (Case c : {Case{2.5f, 4.3f}, Case{-1.0f, 1.0f}, Case{0.5f, 0.75f}, Case{10.0f, -10.0f}, Case{1e-7f, 3e7f}}) {
        // A fraction of 0 gives the first argument and 1 the second, also when reversed: 10 and
        // -10 give 10 at 0. The comparison is exact, so rounding must not miss a bound.
        EXPECT_EQ(Pcg32::Between(c.a, c.b, 0.0), c.a);
        EXPECT_EQ(Pcg32::Between(c.a, c.b, 1.0), c.b);
        EXPECT_EQ(Pcg32::Between(c.a, c.b, Pcg32::UnitFrom(0xFFFFFFFFu)), c.b);
    }
}

TEST(Random, InsideUnitCircle) {
    Random::Seed(11);
    for (int i = 0; i < 2000; ++i) {
        const Vec2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.SqrLength(), 1.0f);
        const Vec2 q = Random::OnUnitCircle();
        // The coordinates carry float rounding, so the length is only near 1.
        ASSERT_NEAR(q.Length(), 1.0f, 1e-5f);
    }
}
