#include "game/data/DailyRefreshManager.h"

#include "game/data/GameClock.h"
#include "game/data/GameData.h"
#include "game/data/GuideManager.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/MaxWeaponManager.h"
#include "game/data/ShareManager.h"
#include "game/data/ResetRegistry.h"

DailyRefreshManager& DailyRefreshManager::Instance() {
    static DailyRefreshManager instance;
    return instance;
}

std::int64_t DailyRefreshManager::LatestBoundaryMs() const {
    DateTime now = GameClock::LocalNow();
    DateTime day = now.Hour() < hour ? now.Date().AddDays(-1) : now.Date();
    return GameClock::UtcMsFromLocal(day.AddHours(hour));
}

std::optional<std::int64_t> DailyRefreshManager::Due(bool& first) const {
    std::int64_t boundary = LatestBoundaryMs();
    first = GameData::RefreshTime == 0;
    if (first) return boundary;
    if (boundary >= GameData::RefreshTime + MIN_RESET_STEP_MS) return boundary;
    return std::nullopt;
}

bool DailyRefreshManager::CheckAndRefresh() {
    bool first = false;
    std::optional<std::int64_t> boundary = Due(first);
    if (!boundary) return false;
    GameData::SetRefreshTime(*boundary);
    return !first;
}

bool DailyRefreshManager::DoRefresh() {
    bool first = false;
    std::optional<std::int64_t> boundary = Due(first);
    if (!boundary) return false;
    if (first) {
        GameData::SetRefreshTime(*boundary);
        return false;
    }
    // Flags first, reset point last: an end in between repeats the reset instead of skipping it.
    GameData::SetShowVideoTimes(0);
    ShareManager::SetIsShareToday(0);
    ShareManager::SetClickShareTips(0);
    LuckyDrawManager::Instance().SetLuckyBoxTime(0);
    GuideManager::Instance().CleanGuideStatus();
    MaxWeaponManager::Instance().SetMaxOpenToday(0);
    GameData::SetRefreshTime(*boundary);
    return true;
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kManagers, "DailyRefreshManager", [] { DailyRefreshManager::Instance().ResetState(); });
}  // namespace
