#pragma once
// A wall-clock date-time as 100-ns ticks since 0001-01-01 00:00 (proleptic Gregorian), the game's local
// time base. Arithmetic is exact integer arithmetic so that day boundaries never drift.
#include <compare>
#include <cstdint>

struct DateTime {
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    /// Ticks of 1970-01-01 00:00, the origin of unix milliseconds.
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    std::int64_t Ticks = 0;

    static DateTime FromTicks(std::int64_t ticks) { return DateTime{ticks}; }
    /// Month 1..12, day 1..31; out-of-range parts roll over as plain arithmetic.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDay() / TicksPerHour); }
    int Minute() const { return static_cast<int>(TimeOfDay() / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TimeOfDay() / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TimeOfDay() / TicksPerMillisecond % 1000); }
    std::int64_t TimeOfDay() const {
        std::int64_t r = Ticks % TicksPerDay;
        return r < 0 ? r + TicksPerDay : r;
    }
    /// Midnight of the same day.
    DateTime Date() const { return DateTime{Ticks - TimeOfDay()}; }
    DateTime AddDays(std::int64_t days) const { return DateTime{Ticks + days * TicksPerDay}; }
    DateTime AddHours(std::int64_t hours) const { return DateTime{Ticks + hours * TicksPerHour}; }
    DateTime AddSeconds(std::int64_t seconds) const { return DateTime{Ticks + seconds * TicksPerSecond}; }

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;
};
