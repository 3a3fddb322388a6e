#pragma once
// The device services as the core calls them (analytics, the analytics event report, ads, attribution).
// The defaults forward to game/services; tests install recorders in their place.
#include <memory>
#include <string>
#include <vector>

class ServiceShims {
public:
    virtual ~ServiceShims() = default;

    // AnalyticsManager.
    virtual void AnalyticsInit(bool isTestUm, bool umDebug);
    /// An event with "key@value" parameters.
    virtual void Event(const std::string& id, const std::vector<std::string>& params);
    virtual void EventValue(const std::string& id, const std::vector<std::string>& params, int value);
    virtual void LevelStart(const std::string& level);
    virtual void LevelFinish(const std::string& level);
    virtual void LevelFail(const std::string& level);
    virtual std::string GetABTestKey(const std::string& key);

    // AnalyticsEventReport.
    virtual void ClickAndShowView(const std::string& key);
    virtual void SendStartBattle(int playerType, int main, int coin, int weapon);
    virtual void SendEndBattle(bool passed, float progress);
    virtual void SendRetry(float progress);
    virtual void SendLoginSuc(int playerType, int loadTimeMs);
    virtual void AddTotalGameTime(const std::string& tag);
    virtual void ReportUseItem();
    /// StartGameTime = the real time now.
    virtual void ResetStartGameTime();
    virtual void SetTotalGameTime(float seconds);
    virtual void SetUseRetry(bool used);

    // AdManager: rewarded-video availability.
    virtual bool IsRewardVideoReady(const std::string& unitId, const std::string& path);

    // AdjustEventConfig.
    virtual void FinishLvTrack();

    /// The device family (ServiceOptions: --platform).
    static bool IsIPhone();

    static ServiceShims& Get();
    static void Install(std::unique_ptr<ServiceShims> shims);
};
