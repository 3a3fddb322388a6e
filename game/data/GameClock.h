#pragma once
// The game state's door to the engine clock (engine::Clock::Current): UTC milliseconds and local wall
// time in the game's DateTime ticks. Tests and headless runs install a fixed clock through the engine.
#include <cstdint>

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
    /// Unix milliseconds of a local wall time, with the zone offset of that moment.
    static std::int64_t UtcMsFromLocal(DateTime local);

    /// Installs an engine clock standing still at `utcMs` with a fixed local offset (whole minutes).
    static void SetFixed(std::int64_t utcMs, std::int64_t localOffsetMs = 0);
    /// Back to the system clock.
    static void UseSystem();
};
