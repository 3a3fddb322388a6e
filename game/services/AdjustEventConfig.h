#pragma once
// Attribution milestones of a new player: each reported at most once per installation and only within
// 24 hours of the first launch. The six tokens are settings; what was sent is kept in the preferences
// ("AdjustConfig_" + token = 1) and the first launch in "AdjustFirstDayTime".
//
//   AdjustEventConfig::Instance().InitKeys();           // the saved-progress load, in this order
//   AdjustEventConfig::Instance().InitFirstDayTime();
//   AdjustEventConfig::Instance().FinishLvTrack();      // main screen back after a result
#include <cstdint>
#include <map>
#include <string>

class AdjustEventConfig {
public:
    static AdjustEventConfig& Instance();
    /// Drops the instance (tests: a new process reads the preferences again).
    static void ResetInstance();

    std::string lv5;
    std::string lv25;
    std::string dailyTask2;
    std::string showVideo3;
    std::string showVideo5;
    std::string showVideo2;
    std::int64_t CoolTime = 86400000;
    std::int64_t AdjustFirstDayTime = 0;
    std::string Key = "AdjustConfig_";
    std::map<std::string, int> data;

    void InitFirstDayTime();
    void SetAdjustFirstDayTime(std::int64_t time);
    void InitKeys();
    void SendAndTrackLog(const std::string& token);
    void SetKeys(const std::string& token);
    void FinishLvTrack();
    void FinishMission();
    void FinishVideoTrack();

    /// The milestone name of a token ("lv5" ...), for the events log; empty when unknown.
    std::string MilestoneOf(const std::string& token) const;

private:
    AdjustEventConfig();
};

class AdjustTracker {
public:
    static AdjustTracker& Instance();
    void TrackEvent(const std::string& token);
    void TrackEventParam(const std::string& token, const std::map<std::string, std::string>& values);
};
