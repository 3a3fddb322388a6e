/*
 * Adds up a battle's play time from separate stretches and writes the CostGold line.
 */
#include "game/services/AnalyticsEventReport.h"

#include "game/services/AnalyticsEvent.h"

#include "engine/time/Time.h"

float AnalyticsEventReport::UnscaledNow() { return static_cast<float>(engine::Time::unscaledTime); }

void AnalyticsEventReport::AddTotalGameTime(const std::string&) {
    float now = UnscaledNow();
    // StartGameTime must have been set when the stretch began; left at 0, the whole time since
    // start-up is added.
    TotalGameTime += now - StartGameTime;
    StartGameTime = now;
}

int AnalyticsEventReport::GetTotalGameTime() {
    // Fractions are cut, not rounded: 59.9 gives 59.
    if (TotalGameTime > 600.0f) return 600;
    return static_cast<int>(TotalGameTime);
}

void AnalyticsEventReport::Reset() {
    TotalGameTime = 0;
    StartGameTime = 0;
    UseRetry = false;
}

void AnalyticsEventReport::CostGold(float coins, const std::string& path) {
    Send("CostGold " + AnalyticsEvent::FloatText(coins) + " " + path);
}
