#pragma once
// Clears the daily flags once per 05:00 local boundary. The reset point `GameData::RefreshTime` is the
// latest boundary already applied; a later boundary resets once, however many days have passed.
#include <cstdint>
#include <optional>

class DailyRefreshManager {
public:
    /// The smallest step between two applied reset points. Real boundaries are 23 to 25 hours apart; a
    /// smaller step only comes from a change of time zone and must not pay the day's rewards twice.
    static constexpr std::int64_t MIN_RESET_STEP_MS = 20LL * 3600 * 1000;

    static DailyRefreshManager& Instance();

    int hour = 5;

    /// True once per boundary: stores the new reset point. The first run stores the current boundary
    /// and returns false.
    bool CheckAndRefresh();
    /// When a reset is due: clears the video count, the share flags, the lucky draw, the guide hints and
    /// the maximum-weapon offer, then stores the reset point; true. Otherwise false, nothing changes.
    bool DoRefresh();
    /// Unix ms of the latest 05:00 local at or before now.
    std::int64_t LatestBoundaryMs() const;

    void ResetState() { hour = 5; }

private:
    /// The boundary to store when the check passes; empty when nothing is due. `first` tells a first run.
    std::optional<std::int64_t> Due(bool& first) const;
};
