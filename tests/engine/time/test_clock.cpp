/*
 * Tests conversions between UTC milliseconds, local dates and ticks, plus the fixed and system
 * clocks that supply them. Clock::Use takes ownership of a clock, makes it the current one and
 * returns a reference to it, so a test can drive the instance that Clock::Current() hands out. The
 * current clock is shared between tests, which is why the fixture puts the system clock back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/Clock.h"

using namespace engine;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystem(); }
};

// Leaves dayOfWeek at its default. Such dates are still expected to equal computed ones with
// differing weekdays, so equality must not look at that field, and it is checked separately.
LocalDateTime Date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    LocalDateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    t.millisecond = ms;
    return t;
}

}  // namespace

TEST_F(ClockTest, LocalDateFromUtcAndOffset) {
    struct Case {
        std::int64_t utcMs;
        int offsetMinutes;
        LocalDateTime local;
        int dayOfWeek;
    };
    // Weekdays count from Sunday as 0. The offset is added to UTC: 0 ms with -60 minutes is
    // -3600000 ms, which is 23:00 on the day before the epoch.
    const Case cases[] = {
        {0, 0, Date(1970, 1, 1), 4},                                   // a Thursday
        {0, -60, Date(1969, 12, 31, 23), 3},                           // west of UTC: the day before
        {1709164800000, 0, Date(2024, 2, 29), 4},                      // leap day
        {1709164800000 - 1, 0, Date(2024, 2, 28, 23, 59, 59, 999), 3},
        {1735689599999, 0, Date(2024, 12, 31, 23, 59, 59, 999), 2},
        {1735689599999, 330, Date(2025, 1, 1, 5, 29, 59, 999), 3},      // half-hour zone across a year
        {951782400000, 0, Date(2000, 2, 29), 2},                       // a leap century
        {-2208988800000, 0, Date(1900, 1, 1), 1},                      // before 1970
    };
    for (const Case& c : cases) {
        FixedClock& clock = Clock::Use(std::make_unique<FixedClock>(c.utcMs, c.offsetMinutes));
        const LocalDateTime now = clock.LocalNow();
        EXPECT_EQ(now, c.local) << c.utcMs << " " << c.offsetMinutes;
        EXPECT_EQ(now.dayOfWeek, c.dayOfWeek) << c.utcMs;
        EXPECT_EQ(clock.LocalNowMs(), c.utcMs + c.offsetMinutes * 60000LL);
        EXPECT_EQ(clock.UtcMsFromLocal(now), c.utcMs);
        EXPECT_EQ(Clock::DateFromTicks(clock.LocalNowTicks()), c.local);
    }
}

TEST_F(ClockTest, TicksCountFromYearOne) {
    EXPECT_EQ(Clock::TicksFromDate(Date(1, 1, 1)), 0);
    EXPECT_EQ(Clock::DateFromTicks(0).dayOfWeek, 1);  // 0001-01-01 was a Monday
    EXPECT_EQ(Clock::TicksFromDate(Date(1970, 1, 1)), Clock::kUnixEpochTicks);
    EXPECT_EQ(Clock::TicksFromDate(Date(1970, 1, 1, 0, 0, 0, 1)), Clock::kUnixEpochTicks + 10000);
    // Sub-millisecond ticks are dropped.
    EXPECT_EQ(Clock::DateFromTicks(Clock::kUnixEpochTicks + 9999), Date(1970, 1, 1));
    // One tick before the epoch belongs to the previous millisecond. Rounding must go down and not
    // towards zero: counted from the epoch, -1 / 10000 is 0 in C++ and would give 1970.
    EXPECT_EQ(Clock::DateFromTicks(Clock::kUnixEpochTicks - 1), Date(1969, 12, 31, 23, 59, 59, 999));

    FixedClock& clock = Clock::Use(std::make_unique<FixedClock>(1000, 120));
    EXPECT_EQ(clock.UtcNowTicks(), Clock::kUnixEpochTicks + 1000 * 10000LL);
    EXPECT_EQ(clock.LocalNowTicks(), clock.UtcNowTicks() + 120LL * 60 * Clock::kTicksPerSecond);
    // Unix milliseconds as the game computes them from UTC ticks.
    EXPECT_EQ((clock.UtcNowTicks() - Clock::kUnixEpochTicks) / 10000, clock.UtcNowMs());
}

TEST_F(ClockTest, DatesRoundTripThroughTicks) {
    // Covers about 2190 years on either side of 1970. The step of 997 days has remainder 3 when
    // divided by 7, so the samples reach every weekday.
    for (std::int64_t day = -800000; day <= 800000; day += 997) {
        const std::int64_t ms = day * Clock::kMillisecondsPerDay + 12345678;
        const LocalDateTime d = Clock::DateFromMs(ms);
        ASSERT_EQ(Clock::MsFromDate(d), ms) << day;
        ASSERT_EQ(Clock::DateFromTicks(Clock::TicksFromDate(d)), d);
        ASSERT_GE(d.month, 1);
        ASSERT_LE(d.month, 12);
        // Day 0 is a Thursday, hence the 4. The second remainder is for negative days, as % keeps
        // the sign: day -5 gives -1, then 6, a Saturday.
        ASSERT_EQ(d.dayOfWeek, static_cast<int>(((day + 4) % 7 + 7) % 7));
    }
}

TEST_F(ClockTest, NextDailyResetAtFive) {
    struct Case {
        LocalDateTime now;
        LocalDateTime next;
        double seconds;
    };
    // The next reset lies strictly after now: at exactly 05:00 it is a whole day away, 86400
    // seconds. Fractions count as well, so 23:30:00.500 leaves 19799.5 seconds.
    const Case cases[] = {
        {Date(2026, 3, 10, 4, 59, 59), Date(2026, 3, 10, 5), 1},
        {Date(2026, 3, 10, 5, 0, 0), Date(2026, 3, 11, 5), 86400},
        {Date(2026, 3, 10, 0, 0, 0), Date(2026, 3, 10, 5), 5 * 3600},
        {Date(2026, 3, 10, 23, 30, 0, 500), Date(2026, 3, 11, 5), 5.5 * 3600 - 0.5},
        {Date(2026, 12, 31, 6), Date(2027, 1, 1, 5), 23 * 3600},
        {Date(2028, 2, 28, 12), Date(2028, 2, 29, 5), 17 * 3600},
    };
    for (const Case& c : cases) {
        const LocalDateTime next = Clock::NextDailyTime(c.now, 5);
        EXPECT_EQ(next, c.next);
        EXPECT_DOUBLE_EQ(Clock::SecondsBetween(c.now, next), c.seconds);
    }
    EXPECT_EQ(Clock::AddDays(Date(2026, 1, 31, 7), 1), Date(2026, 2, 1, 7));
    EXPECT_EQ(Clock::AddDays(Date(2026, 1, 1), -1), Date(2025, 12, 31));
    EXPECT_EQ(Clock::WithTime(Date(2026, 1, 31, 7, 8, 9, 10), 5), Date(2026, 1, 31, 5));
}

TEST_F(ClockTest, FixedClockMovesOnlyWhenStepped) {
    FixedClock& clock = Clock::Use(std::make_unique<FixedClock>(1'700'000'000'000, 0));
    EXPECT_EQ(&Clock::Current(), &clock);
    EXPECT_EQ(clock.UtcNowMs(), 1'700'000'000'000);
    // Sixty frame steps of 1/60 s (as float, as the loop measures them) make exactly one second.
    for (int i = 0; i < 60; ++i) Clock::Current().Step(1.0f / 60.0f);
    // The clock has to carry fractions of a millisecond. Cutting each step of about 16.67 ms to 16
    // would give only 960 ms here.
    EXPECT_EQ(clock.UtcNowMs(), 1'700'000'001'000);
    for (int i = 0; i < 3600 * 60; ++i) clock.Step(1.0f / 60.0f);
    EXPECT_EQ(clock.UtcNowMs(), 1'700'000'001'000 + 3'600'000);
    clock.AdvanceMs(5);
    // 0.4 ms does not show in whole milliseconds, but it is kept, and the 0.6 ms added below
    // completes the next one.
    clock.Advance(0.0004);
    EXPECT_EQ(clock.UtcNowMs(), 1'700'003'601'005);
    clock.Advance(0.0006);
    EXPECT_EQ(clock.UtcNowMs(), 1'700'003'601'006);
    clock.SetUtcMs(42);
    clock.SetUtcOffsetMinutes(-300);
    EXPECT_EQ(clock.UtcNowMs(), 42);
    EXPECT_EQ(clock.UtcOffsetMinutes(), -300);
}

TEST_F(ClockTest, SystemClockIsTheDefault) {
    Clock::UseSystem();
    Clock& clock = Clock::Current();
    EXPECT_NE(dynamic_cast<SystemClock*>(&clock), nullptr);
    EXPECT_GT(clock.UtcNowMs(), 1'600'000'000'000);  // after 2020
    const int offset = clock.UtcOffsetMinutes();
    EXPECT_GE(offset, -14 * 60);
    EXPECT_LE(offset, 14 * 60);
    clock.Step(100);  // the system clock ignores frame steps
    EXPECT_LT(clock.UtcNowMs(), 4'000'000'000'000);

    FixedClock& fixed = Clock::Use(FixedClock::WithSystemOffset(1'700'000'000'000));
    EXPECT_EQ(fixed.UtcOffsetMinutes(), SystemClock().UtcOffsetMinutesAt(1'700'000'000'000));
    EXPECT_EQ(fixed.UtcNowMs(), 1'700'000'000'000);
}

namespace {
// Sets TZ for the scope of a test (POSIX rules, so no zone database is needed).
class ScopedZone {
public:
    explicit ScopedZone(const char* tz) {
        // Copied into a string, since the pointer from getenv may become invalid once setenv runs.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedZone() {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Holds no value when TZ was not set, which differs from TZ being set to an empty string.
    std::optional<std::string> _old;
};
}  // namespace

TEST_F(ClockTest, SystemOffsetFollowsTheLocalZone) {
    struct Case {
        const char* tz;
        std::int64_t utcMs;
        int offset;
    };
    // POSIX zone strings count offsets west of UTC as positive, so IST-5:30 is 330 minutes ahead
    // and EST5 is 300 behind. M3.5.0 means the last Sunday of March.
    const Case cases[] = {
        {"UTC0", 1'700'000'000'000, 0},
        {"IST-5:30", 1'700'000'000'000, 330},
        {"EST5", 1'700'000'000'000, -300},
        // Central Europe: winter and summer time.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1'736'000'000'000, 60},   // January 2025
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1'751'000'000'000, 120},  // June 2025
    };
    // Made once, before the zones are set, so the offset has to be looked up at each call and not
    // at construction.
    SystemClock system;
    for (const Case& c : cases) {
        ScopedZone zone(c.tz);
        EXPECT_EQ(system.UtcOffsetMinutesAt(c.utcMs), c.offset) << c.tz;
        // Local to UTC and back, also across the summer-time change.
        const LocalDateTime local = system.LocalFromUtcMs(c.utcMs);
        EXPECT_EQ(system.UtcMsFromLocal(local), c.utcMs) << c.tz;
    }
}
