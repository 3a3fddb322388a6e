#pragma once
// The game's one door to the wall clock. Everything in the game state that needs "now" asks here, so
// the source can be swapped (a fixed clock in tests and headless runs, the engine clock in the app).
#include <cstdint>
#include <functional>

#include "game/data/DateTime.h"

class GameClock {
public:
    /// Milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t UtcMs();
    /// Current UTC time as 100-ns ticks since 0001-01-01.
    static std::int64_t UtcTicks() { return UtcMs() * DateTime::TicksPerMillisecond + DateTime::UnixEpochTicks; }
    /// Current local wall time as 100-ns ticks since 0001-01-01.
    static std::int64_t LocalTicks() { return UtcTicks() + LocalOffsetMs() * DateTime::TicksPerMillisecond; }
    static DateTime LocalNow() { return DateTime::FromTicks(LocalTicks()); }
    /// Local time minus UTC, in milliseconds, as it is now.
    static std::int64_t LocalOffsetMs();

    /// Replaces the source; either function may be empty to keep the system's.
    static void SetSource(std::function<std::int64_t()> utcMs, std::function<std::int64_t()> localOffsetMs);
    /// A clock standing still at `utcMs` with a fixed local offset.
    static void SetFixed(std::int64_t utcMs, std::int64_t localOffsetMs = 0);
    static void UseSystem();
};
