/*
 * Passes the core's service calls on to the analytics, report, ad, attribution and option classes.
 * The virtual methods hold no state of their own, so a replacement can record calls without
 * reaching a service. Most are plain forwards; a few write the event report's static timing and
 * retry fields directly.
 */
#include "game/core/ServiceShims.h"

#include "game/services/AdManager.h"
#include "game/services/AdjustEventConfig.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ServiceOptions.h"

// Both flags are set before Init, so initialization runs with them in place.
void ServiceShims::AnalyticsInit(bool isTestUm, bool umDebug) {
    AnalyticsManager& a = AnalyticsManager::Instance();
    a.IsTestUm = isTestUm;
    a.SetUmDebug(umDebug);
    a.Init();
}
void ServiceShims::Event(const std::string& id, const std::vector<std::string>& params) {
    AnalyticsManager::Instance().OnEventByArgs(id, params);
}
void ServiceShims::EventValue(const std::string& id, const std::vector<std::string>& params, int value) {
    AnalyticsManager::Instance().OnEventValue(id, params, value);
}
void ServiceShims::LevelStart(const std::string& level) { AnalyticsManager::Instance().StartLevel(level); }
void ServiceShims::LevelFinish(const std::string& level) { AnalyticsManager::Instance().FinishLevel(level); }
void ServiceShims::LevelFail(const std::string& level) { AnalyticsManager::Instance().FailLevel(level); }
// GamingProxy asks AnalyticsManager directly for its revive value, so a replacement installed here
// does not affect that lookup.
std::string ServiceShims::GetABTestKey(const std::string& key) { return AnalyticsManager::Instance().GetABTestKey(key); }

void ServiceShims::ClickAndShowView(const std::string& key) { AnalyticsEventReport::ClickAndShowView(key); }
void ServiceShims::SendStartBattle(int playerType, int main, int coin, int weapon) {
    AnalyticsEventReport::SendStartBattle(playerType, main, coin, weapon);
}
// The report takes the result as a number: 1 for passed, 0 for not passed.
void ServiceShims::SendEndBattle(bool passed, float progress) { AnalyticsEventReport::SendEndBattle(passed ? 1 : 0, progress); }
void ServiceShims::SendRetry(float progress) { AnalyticsEventReport::SendRetry(progress); }
void ServiceShims::SendLoginSuc(int playerType, int loadTimeMs) { AnalyticsEventReport::SendLoginSuc(playerType, loadTimeMs); }
void ServiceShims::AddTotalGameTime(const std::string& tag) { AnalyticsEventReport::AddTotalGameTime(tag); }
void ServiceShims::ReportUseItem() { AnalyticsEventReport::UseItem(); }
// The start is taken from the report's own unscaled clock, not from scaled game time.
void ServiceShims::ResetStartGameTime() { AnalyticsEventReport::StartGameTime = AnalyticsEventReport::UnscaledNow(); }
void ServiceShims::SetTotalGameTime(float seconds) { AnalyticsEventReport::TotalGameTime = seconds; }
void ServiceShims::SetUseRetry(bool used) { AnalyticsEventReport::UseRetry = used; }

// PropertyProxy checks AdManager itself, so replacing this method does not control the panel's
// free offer.
bool ServiceShims::IsRewardVideoReady(const std::string& unitId, const std::string& path) {
    return AdManager::Instance().IsLoad(unitId, path);
}

void ServiceShims::FinishLvTrack() { AdjustEventConfig::Instance().FinishLvTrack(); }

// Static, so a replacement cannot override it; the answer comes from the current ServiceOptions.
bool ServiceShims::IsIPhone() { return ServiceOptions::Current().IsIPhone(); }
