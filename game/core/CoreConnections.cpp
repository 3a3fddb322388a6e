/*
 * Passes the events of the data managers on to the analytics report and the attribution tracker.
 * No state is kept here: the calls go straight through, and the only work is fitting argument
 * types, such as whole diamond counts that the report takes as floats.
 */
#include "game/core/CoreConnections.h"

#include "game/data/GameUtils.h"
#include "game/services/AdjustEventConfig.h"
#include "game/services/AnalyticsEventReport.h"

using R = AnalyticsEventReport;

void DataServicesSide::FinishMission(int missionType) { R::FinishMission(missionType); }
void DataServicesSide::DiamondRelive(int times, float oldDiamond, int cost) {
    R::DiamondRelive(times, oldDiamond, static_cast<float>(cost));
}
void DataServicesSide::DiamondExchange(int diamonds, float oldDiamond, float gold, float oldGold) {
    R::DiamondExchange(static_cast<float>(diamonds), oldDiamond, gold, oldGold);
}
void DataServicesSide::GotDiamondByVideo() { R::GotDiamondByVideo(); }
void DataServicesSide::ShareAndGotDiamond(int diamonds, float oldDiamond) {
    R::ShareAndGotDiamond(static_cast<float>(diamonds), oldDiamond);
}
void DataServicesSide::ShowVideoDiamondStorage(int diamonds) { R::ShowVideoDiamondStorage(static_cast<float>(diamonds)); }
// Only a `got` of exactly 1 is reported as true; 0, 2 or a negative number becomes false.
void DataServicesSide::ShowVideoBuyDiamond(int rowNumber, int videoTimes, int got) {
    R::ShowVideoBuyDiamond(rowNumber, videoTimes, got == 1);
}
// The amount arrives as text and is parsed here. Text that gives no number is reported as 0, so
// the draw is still counted.
void DataServicesSide::DrawItem(int itemType, const std::string& addNums) {
    R::DrawItem(itemType, GameUtils::TryUnitToFloat(addNums).value_or(0.0f));
}
void DataServicesSide::AttributionFinishMission() { AdjustEventConfig::Instance().FinishMission(); }
void DataServicesSide::AttributionLoad() {
    AdjustEventConfig::Instance().InitKeys();
    AdjustEventConfig::Instance().InitFirstDayTime();
}
// The desktop host keeps no progress snapshot for the game to take back.
std::string DataServicesSide::SnapshotText() { return {}; }
