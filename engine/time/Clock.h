#pragma once
// Wall clocks: UTC milliseconds since 1970, local wall time, and 100-ns ticks since 0001-01-01.
//
//   const Clock& clock = Clock::Current();
//   std::int64_t now = clock.UtcNowMs();
//   LocalDateTime local = clock.LocalNow();
//   LocalDateTime reset = Clock::NextDailyTime(local, 5);            // the next 05:00
//   double wait = Clock::SecondsBetween(local, reset);
//
// One clock is current; the system clock by default. Tests and `--clock-ms` install a FixedClock, which
// only moves when told (the main loop steps it by each frame's real delta) and has a fixed UTC offset.
// Local dates use the proleptic Gregorian calendar; ticks and local milliseconds are counted in local
// wall time, as if the local zone were UTC.
#include <cstdint>
#include <memory>

namespace engine {

struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 1;  // 0 = Sunday .. 6 = Saturday; derived from the date, ignored on input

    bool SameDay(const LocalDateTime& o) const { return year == o.year && month == o.month && day == o.day; }
    /// Compares the date and time of day (not dayOfWeek, which follows from them).
    bool operator==(const LocalDateTime& o) const {
        return SameDay(o) && hour == o.hour && minute == o.minute && second == o.second &&
               millisecond == o.millisecond;
    }
};

class Clock {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
    static constexpr std::int64_t kTicksPerDay = kMillisecondsPerDay * kTicksPerMillisecond;
    /// Ticks of 1970-01-01 00:00 counted from 0001-01-01 00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    virtual ~Clock() = default;

    /// Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UtcNowMs() const = 0;
    /// Local wall time minus UTC, in minutes, at the given UTC instant.
    virtual int UtcOffsetMinutesAt(std::int64_t utcMs) const = 0;
    /// Called once per frame with the frame's real seconds; only clocks that do not follow the system
    /// clock move here.
    virtual void Step(double /*realSeconds*/) {}

    int UtcOffsetMinutes() const { return UtcOffsetMinutesAt(UtcNowMs()); }
    /// Local wall time now, as milliseconds since 1970-01-01 00:00 local.
    std::int64_t LocalNowMs() const { return LocalMsFromUtc(UtcNowMs()); }
    LocalDateTime LocalNow() const { return DateFromMs(LocalNowMs()); }
    /// Local wall time now, in 100-ns ticks since 0001-01-01 00:00 local.
    std::int64_t LocalNowTicks() const { return TicksFromMs(LocalNowMs()); }
    /// UTC now, in 100-ns ticks since 0001-01-01 00:00 UTC.
    std::int64_t UtcNowTicks() const { return TicksFromMs(UtcNowMs()); }

    std::int64_t LocalMsFromUtc(std::int64_t utcMs) const {
        return utcMs + static_cast<std::int64_t>(UtcOffsetMinutesAt(utcMs)) * 60'000;
    }
    std::int64_t UtcMsFromLocalMs(std::int64_t localMs) const;
    /// Unix milliseconds of a local date-time (converted to UTC with this clock's offset).
    std::int64_t UtcMsFromLocal(const LocalDateTime& local) const { return UtcMsFromLocalMs(MsFromDate(local)); }
    LocalDateTime LocalFromUtcMs(std::int64_t utcMs) const { return DateFromMs(LocalMsFromUtc(utcMs)); }

    // Calendar arithmetic on wall times; the same for local and UTC values.
    static std::int64_t MsFromDate(const LocalDateTime& d);
    static LocalDateTime DateFromMs(std::int64_t ms);
    static std::int64_t TicksFromDate(const LocalDateTime& d) { return TicksFromMs(MsFromDate(d)); }
    /// Sub-millisecond ticks are dropped (rounded towards the past).
    static LocalDateTime DateFromTicks(std::int64_t ticks) { return DateFromMs(MsFromTicks(ticks)); }
    static constexpr std::int64_t TicksFromMs(std::int64_t ms) { return ms * kTicksPerMillisecond + kUnixEpochTicks; }
    static std::int64_t MsFromTicks(std::int64_t ticks);
    /// Days since 1970-01-01 of a calendar date; days past the month's end roll over.
    static std::int64_t DaysFromCivil(int year, int month, int day);

    static LocalDateTime AddDays(const LocalDateTime& d, int days);
    /// The same date at hour:minute:second.000.
    static LocalDateTime WithTime(const LocalDateTime& d, int hour, int minute = 0, int second = 0);
    /// The next `hour`:00:00: today's when now's hour is below `hour`, otherwise tomorrow's (so from
    /// exactly 05:00 on, the next 05:00 is tomorrow's).
    static LocalDateTime NextDailyTime(const LocalDateTime& now, int hour);
    /// b - a in seconds.
    static double SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) {
        return static_cast<double>(MsFromDate(b) - MsFromDate(a)) / 1000.0;
    }

    /// The current clock; the system clock until another is installed.
    static Clock& Current();
    /// Makes `clock` current and returns it; main thread, at start-up or in tests.
    template <class T>
    static T& Use(std::unique_ptr<T> clock) {
        T& ref = *clock;
        Install(std::move(clock));
        return ref;
    }
    /// Goes back to the system clock.
    static void UseSystem();

private:
    static void Install(std::unique_ptr<Clock> clock);
};

/// Follows the operating system: UTC from the system clock, the offset from the local zone (localtime_r).
class SystemClock final : public Clock {
public:
    std::int64_t UtcNowMs() const override;
    int UtcOffsetMinutesAt(std::int64_t utcMs) const override;
};

/// A clock that stands still until stepped: for tests and for `--clock-ms`.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t utcMs = 0, int utcOffsetMinutes = 0) : _ms(utcMs), _offset(utcOffsetMinutes) {}
    /// Starts at `utcMs` with the local zone's offset at that instant (for `--clock-ms` on a player's machine).
    static std::unique_ptr<FixedClock> WithSystemOffset(std::int64_t utcMs) {
        return std::make_unique<FixedClock>(utcMs, SystemClock().UtcOffsetMinutesAt(utcMs));
    }

    std::int64_t UtcNowMs() const override { return _ms; }
    int UtcOffsetMinutesAt(std::int64_t) const override { return _offset; }
    void Step(double realSeconds) override { Advance(realSeconds); }

    /// Moves on by `seconds`; fractions of a millisecond are carried to the next call, so sixty steps
    /// of 1/60 s make one second.
    void Advance(double seconds);
    void AdvanceMs(std::int64_t ms) { _ms += ms; }
    void SetUtcMs(std::int64_t ms) {
        _ms = ms;
        _fractionMs = 0;
    }
    void SetUtcOffsetMinutes(int minutes) { _offset = minutes; }

private:
    std::int64_t _ms;
    double _fractionMs = 0;
    int _offset;
};

}  // namespace engine
