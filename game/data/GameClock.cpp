/*
 * Forwards the game's time questions to the engine clock that is current at the moment of the
 * call.
 */
#include "game/data/GameClock.h"

#include <memory>

#include "engine/time/Clock.h"

std::int64_t GameClock::UtcMs() { return engine::Clock::Current().UtcNowMs(); }

std::int64_t GameClock::LocalOffsetMs() {
    // The engine gives minutes: 120 for two hours ahead of UTC becomes 7200000 ms.
    return static_cast<std::int64_t>(engine::Clock::Current().UtcOffsetMinutes()) * 60000;
}

std::int64_t GameClock::UtcMsFromLocal(DateTime local) {
    std::int64_t localMs = engine::Clock::MsFromTicks(local.Ticks);
    return engine::Clock::Current().UtcMsFromLocalMs(localMs);
}

void GameClock::SetFixed(std::int64_t utcMs, std::int64_t localOffsetMs) {
    // Parts of a minute are cut off: an offset of 90000 ms becomes 1 minute.
    engine::Clock::Use(std::make_unique<engine::FixedClock>(utcMs, static_cast<int>(localOffsetMs / 60000)));
}

void GameClock::UseSystem() { engine::Clock::UseSystem(); }
