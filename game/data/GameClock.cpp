#include "game/data/GameClock.h"

#include <chrono>
#include <ctime>

namespace {
struct ClockSource {
    std::function<std::int64_t()> utcMs;
    std::function<std::int64_t()> offsetMs;
};
ClockSource& Source() {
    static ClockSource s;
    return s;
}

std::int64_t SystemUtcMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemOffsetMs() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}
}  // namespace

std::int64_t GameClock::UtcMs() { return Source().utcMs ? Source().utcMs() : SystemUtcMs(); }

std::int64_t GameClock::LocalOffsetMs() { return Source().offsetMs ? Source().offsetMs() : SystemOffsetMs(); }

void GameClock::SetSource(std::function<std::int64_t()> utcMs, std::function<std::int64_t()> localOffsetMs) {
    Source().utcMs = std::move(utcMs);
    Source().offsetMs = std::move(localOffsetMs);
}

void GameClock::SetFixed(std::int64_t utcMs, std::int64_t localOffsetMs) {
    SetSource([utcMs] { return utcMs; }, [localOffsetMs] { return localOffsetMs; });
}

void GameClock::UseSystem() { SetSource({}, {}); }
