/*
 * Checks the easing functions as plain mappings from progress to value: both ends exactly,
 * mid-curve values against a table, the optional overshoot argument, and the conversion between
 * curves and names. The loops over all curves rely on the Ease values running from 0 to kEaseCount
 * - 1 without gaps.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i < kEaseCount; ++i) {
        auto e = static_cast<Ease>(i);
        // Equality is exact because a curve built from powers or sines could land a rounding error
        // away from 0 or 1. Progress outside that range is clamped: -0.5 gives 0 and 1.5 gives 1,
        // even for curves that overshoot in between.
        EXPECT_EQ(EvaluateEase(e, 0), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1), 1.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f) << EaseName(e);
    }
}

TEST(Ease, MidpointsMatchTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values below 0 or above 1 are legitimate between the ends: InBack at 0.5 is 2.70158 * 0.125
    // - 1.70158 * 0.25 = -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.5f, 0.5f},       {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.25f, -0.09968184f}, {Ease::InElastic, 0.5f, -0.05288374f},
        {Ease::OutElastic, 0.5f, 0.97836626f}, {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-6f) << EaseName(c.ease) << " at " << c.t;
    }
}

TEST(Ease, OvershootShapesBack) {
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0), 0.875f, 1e-6f);  // no overshoot: a cubic
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 3), EvaluateEase(Ease::OutBack, 0.7f));
}

TEST(Ease, NamesRoundTrip) {
    for (int i = 0; i < kEaseCount; ++i) {
        auto e = static_cast<Ease>(i);
        ASSERT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
    // Lookup is case-sensitive, and a name that matches no curve gives an empty optional.
    EXPECT_FALSE(EaseFromName("outquad").has_value());
}
