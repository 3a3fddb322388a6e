/*
 * Checks the helpers for number texts, rounding, clock texts, calendar arithmetic and screen
 * animation. The number and clock functions are pure, so tables of inputs and expected texts cover
 * them. The daily reset tests fix the game clock at chosen local times. The animation tests build
 * small parent and child rects in a scene and advance the tweens by hand in fixed steps, so that
 * positions can be compared at known moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DataFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameUtils.h"

namespace {

struct UnitCase {
    float value;
    const char* text;
};

class FloatToUnitCases : public ::testing::TestWithParam<UnitCase> {};

// The decimal is cut, not rounded: 1999 gives 1.9K. It is left out when the value is a whole
// multiple of its unit, so 1000 is 1K but 1001 is 1.0K. S is the last unit, which is why 1e30
// reads 1000S. Below 1000 the fraction is dropped, and -0.5 shows 0 without a minus sign.
TEST_P(FloatToUnitCases, CutsTheExactValueToOneDecimal) {
    EXPECT_EQ(GameUtils::FloatToUnit(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatToUnitCases,
    ::testing::Values(UnitCase{0, "0"}, UnitCase{0.7f, "0"}, UnitCase{12.7f, "12"}, UnitCase{250, "250"},
                      UnitCase{999, "999"}, UnitCase{999.99f, "999"}, UnitCase{1000, "1K"}, UnitCase{1001, "1.0K"},
                      UnitCase{1500, "1.5K"}, UnitCase{1999, "1.9K"}, UnitCase{16300, "16.3K"},
                      UnitCase{123456, "123.4K"}, UnitCase{999999, "999.9K"}, UnitCase{1000000, "1M"},
                      UnitCase{2300000, "2.3M"}, UnitCase{9999999, "9.9M"}, UnitCase{15000000, "15M"},
                      UnitCase{123450000, "123.4M"}, UnitCase{2.3e9f, "2.3B"}, UnitCase{1.63e10f, "16.3B"},
                      UnitCase{4.5e12f, "4.5T"}, UnitCase{7e15f, "7P"}, UnitCase{1.2e18f, "1.2E"},
                      UnitCase{3.3e21f, "3.3Z"}, UnitCase{9.9e24f, "9.9Y"}, UnitCase{1e27f, "1S"},
                      UnitCase{9.99e29f, "999S"}, UnitCase{1e30f, "1000S"}, UnitCase{-1999, "-1.9K"},
                      UnitCase{-12.7f, "-12"}, UnitCase{-0.5f, "0"}));

// NaN and infinity belong to no unit, so they get a plain "0" instead of reaching the scaling.
TEST(FloatToUnit, NonFiniteValuesShowZero) {
    EXPECT_EQ(GameUtils::FloatToUnit(std::nanf("")), "0");
    EXPECT_EQ(GameUtils::FloatToUnit(INFINITY), "0");
}

struct ParseCase {
    const char* text;
    float value;
};

class UnitToFloatCases : public ::testing::TestWithParam<ParseCase> {};

// A trailing E is a unit here and not an exponent: "2E" is 2e18, while "1e5" is rejected as
// malformed. The comparison is exact, so the scaling must give the same float as the literal.
TEST_P(UnitToFloatCases, AppliesTheSuffixInFloat) {
    EXPECT_EQ(GameUtils::UnitToFloat(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Values, UnitToFloatCases,
                         ::testing::Values(ParseCase{"250", 250}, ParseCase{"1.5K", 1500}, ParseCase{"12M", 12e6f},
                                           ParseCase{"2E", 2e18f}, ParseCase{"10Y", 1e25f},
                                           ParseCase{"0.5", 0.5f}, ParseCase{"-3K", -3000},
                                           ParseCase{"1.25S", 1.25e27f}, ParseCase{"16.3K", 16300}, ParseCase{"9.9B", 9.9e9f}));

TEST(UnitToFloat, MalformedTextLogsAndGivesZero) {
    engine::LogCapture log;
    // Stricter than strtof, which would accept " 12", "+5", "1e5", "inf" and "nan". UnitToFloat
    // gives 0 both for bad text and for "0"; TryUnitToFloat tells them apart by returning no
    // value.
    for (const char* bad : {"", "K", "-", ".", "abc", "1.5Q", "1,5K", " 12", "+5", "1e5", "1.5KK", "1..5", "inf", "nan"}) {
        EXPECT_FALSE(GameUtils::TryUnitToFloat(bad).has_value()) << bad;
        EXPECT_EQ(GameUtils::UnitToFloat(bad), 0.0f) << bad;
    }
    EXPECT_TRUE(log.Contains("UnitToFloat"));
}

// Because the formatter cuts, a parse that lands slightly below 2.3M would come back as 2.2M. The
// texts have at most one decimal; "1.25S" could not survive the trip.
TEST(UnitToFloat, RoundTripsTheFormatterOnTableValues) {
    for (const char* text : {"1.5K", "16.3K", "2.3M", "123.4M", "9.9B", "7.7T", "1K", "250", "999.9K"})
        EXPECT_EQ(GameUtils::FloatToUnit(GameUtils::UnitToFloat(text)), text);
}

TEST(CoinParse, CompactOfflineText) {
    EXPECT_EQ(GameUtils::CoinParse(0), "0");
    EXPECT_EQ(GameUtils::CoinParse(1000), "1000");
    // A unit starts above its threshold, so 1000 stays plain while 1001 gets the K. Unlike
    // FloatToUnit, this one rounds.
    EXPECT_EQ(GameUtils::CoinParse(1001), "1.0K");
    EXPECT_EQ(GameUtils::CoinParse(1250), "1.3K");  // halves away from zero
    EXPECT_EQ(GameUtils::CoinParse(1999), "2.0K");
    EXPECT_EQ(GameUtils::CoinParse(1000001), "1.0M");
    // Y stands for steps of ten million in this format, 25000000 / 10000000 = 2.5, and not for
    // 1e24 as in FloatToUnit.
    EXPECT_EQ(GameUtils::CoinParse(25000000), "2.5Y");
    EXPECT_EQ(GameUtils::CoinParse(2147483647), "214.7Y");
}

TEST(UnitNumbers, CompareAndSubtract) {
    // The second field is the power of ten and has to agree with the suffix. 1.5K beats 900
    // although 1.5 is the smaller number, so the power must take part in the comparison.
    UnitNumber a{1.5f, 3, "K"}, b{900, 0, ""}, c{1.5f, 3, "K"};
    EXPECT_EQ(GameUtils::Compare(a, b), 1);
    EXPECT_EQ(GameUtils::Compare(b, a), -1);
    EXPECT_EQ(GameUtils::Compare(a, c), 0);
    UnitNumber zero = GameUtils::UnitSub(a, c);
    EXPECT_EQ(zero.Value, 0);
    EXPECT_EQ(zero.Name, "");
    // Operands are brought to a common scale: 2M - 500K = 1.5M. The result then picks its own
    // unit, so 1.2K - 1.5K becomes -300 with power 0.
    UnitNumber d = GameUtils::UnitSub(UnitNumber{2, 6, "M"}, UnitNumber{500, 3, "K"});
    EXPECT_FLOAT_EQ(d.Value, 1.5f);
    EXPECT_EQ(d.Number, 6);
    EXPECT_EQ(d.ToString(), "1.5M");
    UnitNumber e = GameUtils::UnitSub(UnitNumber{1.2f, 3, "K"}, UnitNumber{1.5f, 3, "K"});
    EXPECT_FLOAT_EQ(e.Value, -300);
    EXPECT_EQ(e.Number, 0);
    // Hit counts round up, 2.1 to 3, and negative ones become 0.
    EXPECT_EQ(GameUtils::HitCountParse(2.1f), 3);
    EXPECT_EQ(GameUtils::HitCountParse(-4), 0);
}

TEST(GameMath, RoundHalfEvenAndTruncation) {
    // Ties go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, where std::round would give 1
    // and 3.
    EXPECT_EQ(GameUtils::RoundHalfEven(0.5), 0);
    EXPECT_EQ(GameUtils::RoundHalfEven(1.5), 2);
    EXPECT_EQ(GameUtils::RoundHalfEven(2.5), 2);
    EXPECT_EQ(GameUtils::RoundHalfEven(-2.5), -2);
    EXPECT_EQ(GameUtils::RoundHalfEven(2.5000001), 3);
    EXPECT_EQ(GameUtils::TruncToInt(-2.9), -2);
    // Casting 1e20 or NaN straight to int is undefined behaviour in C++, so these inputs need
    // their own handling: the int maximum and 0.
    EXPECT_EQ(GameUtils::TruncToInt(1e20), 2147483647);
    EXPECT_EQ(GameUtils::TruncToInt(std::nan("")), 0);
}

struct ClockCase {
    int seconds;
    const char* hhmmss;
    const char* hhmm;
};

class ClockTexts : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTexts, HoursMinutesSeconds) {
    EXPECT_EQ(GameUtils::ParseSecondToHHMMSS(GetParam().seconds), GetParam().hhmmss);
    // Gives hours and minutes, despite its name: 3725 s is 1 h 2 min 5 s and shows as 01:02, with
    // the seconds dropped. Hours do not wrap at 24, and negative input shows zeros.
    EXPECT_EQ(GameUtils::ParseSecondToMMSS(GetParam().seconds), GetParam().hhmm);
}

INSTANTIATE_TEST_SUITE_P(Values, ClockTexts,
                         ::testing::Values(ClockCase{-5, "00:00:00", "00:00"}, ClockCase{0, "00:00:00", "00:00"},
                                           ClockCase{3599, "00:59:59", "00:59"}, ClockCase{3725, "01:02:05", "01:02"},
                                           ClockCase{86400, "24:00:00", "24:00"},
                                           ClockCase{360000, "100:00:00", "100:00"}));

TEST(ClockTexts, Milliseconds) {
    // Seconds and hundredths: 12345 ms is 12.345 s, cut to 12:34.
    EXPECT_EQ(GameUtils::ParseMillisecond(12345), "12:34");
    EXPECT_EQ(GameUtils::ParseMillisecond(5050), "05:05");
    EXPECT_EQ(GameUtils::ParseMillisecond(0), "00:00");
}

class DailyTime : public DataTest {};

TEST_F(DailyTime, NextResetAtFiveLocal) {
    // Local time = UTC + 2 h.
    const std::int64_t offset = 2 * 3600 * 1000;
    // Sets the clock to a local time on 30 December. The clock takes UTC milliseconds plus the
    // offset, so the offset is subtracted first.
    auto at = [&](int h, int m, int s) {
        DateTime local = DateTime::FromParts(2025, 12, 30, h, m, s);
        GameClock::SetFixed((local.Ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond - offset, offset);
    };
    at(4, 59, 59);
    EXPECT_DOUBLE_EQ(GameUtils::GetNextDayTime(), 1.0);
    at(5, 0, 0);
    // At exactly five the reset counts as reached, so a full day remains and not 0.
    EXPECT_DOUBLE_EQ(GameUtils::GetNextDayTime(), 86400.0);
    at(23, 0, 0);
    EXPECT_DOUBLE_EQ(GameUtils::GetNextDayTime(), 6 * 3600.0);
    // The clock stays at midnight on the 30th for the remaining checks that depend on the current
    // day.
    at(0, 0, 0);
    EXPECT_DOUBLE_EQ(GameUtils::GetNextDayTime(), 5 * 3600.0);
    // Local date-times convert to unix milliseconds with the offset.
    DateTime local = DateTime::FromParts(2025, 12, 30, 12, 0, 0);
    // 12:00 local is 10:00 UTC, ten hours after kNowMs.
    EXPECT_EQ(GameUtils::GetTimestamp(local), kNowMs + 10 * 3600 * 1000);
    EXPECT_EQ(GameUtils::GetTargetTime(1, 5), DateTime::FromParts(2025, 12, 31, 5));
    // Out-of-range hours still give a date: -1 falls back to today's midnight and 24 gives the
    // next one.
    EXPECT_EQ(DateUtil::Instance().parseDateTimeByHour(-1), DateTime::FromParts(2025, 12, 30));
    EXPECT_EQ(DateUtil::Instance().parseDateTimeByHour(24), DateTime::FromParts(2025, 12, 31));
}

TEST(DateTimeCalendar, PartsRoundTripAcrossLeapYears) {
    DateTime t = DateTime::FromParts(2024, 2, 29, 13, 14, 15, 16);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 14);
    EXPECT_EQ(t.Second(), 15);
    EXPECT_EQ(t.Millisecond(), 16);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks, DateTime::UnixEpochTicks);
    // Ticks count from the first day of year 1, so the unix epoch is a large offset and not 0.
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks, 0);
    // Month 13 carries over into January of the next year.
    EXPECT_EQ(DateTime::FromParts(2025, 13, 1), DateTime::FromParts(2026, 1, 1));
    EXPECT_TRUE(DateUtil::Instance().IsSameDay(t, t.Date()));
    EXPECT_FALSE(DateUtil::Instance().IsSameDay(t, t.AddDays(1)));
}

TEST(GameUtilsSmall, DirectionsAndArrays) {
    EXPECT_EQ(GameUtils::GetDir(0), 1);
    EXPECT_EQ(GameUtils::GetDir(1), -1);
    std::vector<int> empty, one{1};
    // The element type has to be written out, as it cannot be deduced from nullptr.
    EXPECT_TRUE(GameUtils::IsArryNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(GameUtils::IsArryNullOrEmpty(empty));
    EXPECT_FALSE(GameUtils::IsArryNullOrEmpty(one));
}

// ---- Transform and tween helpers of the screens --------------------------------------------------------

class UiHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        // Tweens and time are global, so leftovers from an earlier test would move during this
        // one's steps.
        engine::Time::Reset();
        engine::Tweens::KillAll();
    }
    // Runs before the scene member is destroyed, so tweens are dropped while their targets still
    // exist.
    void TearDown() override { engine::Tweens::KillAll(); }
    static void Step(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) engine::Tweens::Update(dt, dt);
    }
    /// A rect under a 400 x 200 parent.
    engine::RectTransform& Rect(engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
        engine::GameObject* parent = engine::GameObject::Create("parent");
        engine::EnsureRectTransform(*parent).SetSizeDelta({400, 200});
        engine::GameObject* child = engine::GameObject::Create("child", &parent->transform());
        engine::RectTransform& r = engine::EnsureRectTransform(*child);
        r.SetAnchors(anchorMin, anchorMax);
        return r;
    }
    engine::Scene scene;
};

TEST_F(UiHelpers, StretchZeroesBothCornerOffsetsAndKeepsTheAnchors) {
    struct Case {
        engine::Vec2 anchorMin, anchorMax;
        engine::Vec2 size;  // after
    };
    for (const Case& c : {Case{{0, 0}, {1, 1}, {400, 200}}, Case{{0, 0.5f}, {1, 0.5f}, {400, 0}},
                          Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}}}) {
        engine::RectTransform& r = Rect(c.anchorMin, c.anchorMax);
        // Offsets start away from zero so that the reset shows. With both at zero the size is the
        // anchor span times the parent: 1 x 400 by 0 x 200 for the second case.
        r.SetOffsetMin({10, 12});
        r.SetOffsetMax({-20, -5});
        GameUtils::SetUIStretch(r.transform());
        EXPECT_EQ(r.offsetMin(), engine::Vec2(0, 0));
        EXPECT_EQ(r.offsetMax(), engine::Vec2(0, 0));
        EXPECT_EQ(r.anchorMin(), c.anchorMin);
        EXPECT_EQ(r.anchorMax(), c.anchorMax);
        EXPECT_EQ(r.size(), c.size);
    }
    // A plain transform has no corners to move.
    engine::GameObject* plain = engine::GameObject::Create("plain");
    plain->transform().SetLocalPosition({1, 2, 3});
    GameUtils::SetUIStretch(plain->transform());
    EXPECT_EQ(plain->transform().localPosition(), engine::Vec3(1, 2, 3));
}

TEST_F(UiHelpers, TheGreyMaterialIsTheEnginesGrey) { EXPECT_EQ(GameUtils::GetGrayMaterial(), engine::Material::Grey); }

TEST_F(UiHelpers, ASlideInJumpsAwayWaitsThenOvershootsBackHome) {
    engine::RectTransform& r = Rect({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetAnchoredPosition({100, 50});
    engine::Tween t = GameUtils::SetDOAnchorPosIn(r, 300, -40, 1.0f, 0.5f);
    // The jump to home plus (300, -40) happens in the call itself, before the delay, so the
    // element is never seen at home first.
    EXPECT_EQ(r.anchoredPosition(), engine::Vec2(400, 10));
    Step(0.1f, 5);  // the delay
    EXPECT_EQ(r.anchoredPosition(), engine::Vec2(400, 10));
    float lowest = 400;
    for (int i = 0; i < 10; ++i) {
        Step(0.1f);
        // Tracks the smallest x, because the overshoot past 100 is over by the last step and the
        // final position cannot show it.
        lowest = std::min(lowest, r.anchoredPosition().x);
    }
    EXPECT_LT(lowest, 100.0f) << "out-back passes the home position before settling";
    EXPECT_NEAR(r.anchoredPosition().x, 100, 1e-3);
    EXPECT_NEAR(r.anchoredPosition().y, 50, 1e-3);
    EXPECT_FALSE(t.IsActive()) << "killed when complete";
}

TEST_F(UiHelpers, ASlideOutGoesToItsPointAndIsKilled) {
    engine::RectTransform& r = Rect({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetAnchoredPosition({0, 0});
    engine::Tween t = GameUtils::SetDOAnchorPosOut(r, -250, 600, 0.5f, 0.2f);
    Step(0.1f, 2);
    EXPECT_EQ(r.anchoredPosition(), engine::Vec2(0, 0));
    // Five steps cover the 0.5 s movement; the sixth absorbs float error in the summed steps.
    Step(0.1f, 6);
    EXPECT_NEAR(r.anchoredPosition().x, -250, 1e-3);
    EXPECT_NEAR(r.anchoredPosition().y, 600, 1e-3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(UiHelpers, ARolledNumberClimbsToItsEndAndTheTweenStays) {
    std::vector<float> shown;
    // The callback holds a reference to a local vector and the tween stays alive after completing,
    // so TearDown has to kill it before a later Update could call it.
    engine::Tween t = GameUtils::RollNumber(10, 250, 1.0f, [&](float v) { shown.push_back(v); });
    Step(0.1f, 12);
    ASSERT_FALSE(shown.empty());
    // Sorted values show that the number never runs backwards, so an easing that overshoots would
    // fail here.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GE(shown.front(), 10.0f);
    EXPECT_FLOAT_EQ(shown.back(), 250.0f);
    EXPECT_TRUE(t.IsActive()) << "not killed when complete";
    EXPECT_TRUE(t.IsComplete());
    // It can roll again.
    shown.clear();
    t.Restart();
    Step(0.5f);
    ASSERT_FALSE(shown.empty());
    // Half of the 1 s duration has passed, so a restarted roll must still be below its end value.
    EXPECT_LT(shown.back(), 250.0f);
}

}  // namespace
