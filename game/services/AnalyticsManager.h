#pragma once
// AnalyticsManager: every analytics event leaving the game. Parameters travel as "key@value" texts;
// UmSdk splits them into the service's map and echoes each call to the log while debugging.
//
//   auto args = AnalyticsEvent::SetCommonParam();
//   args.push_back(AnalyticsEvent::Param("useItem", 1));
//   AnalyticsManager::Instance().OnEventByArgs(AnalyticsEvent::BATTLERETRY, args);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/AnalyticsService.h"

class UmSdk {
public:
    explicit UmSdk(bool debug);
    bool IsDebug = false;

    void SetDebugLog(bool debug);
    void OnEvent(const std::string& id, const std::vector<std::string>& args, char separator);
    void OnEventValue(const std::string& id, const std::vector<std::string>& args, char separator, int value);
    void OnEvent(const std::string& id);
    void OnEvent(const std::string& id, const std::string& label);
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level);
    void FailLevel(const std::string& level);

    /// Texts that split at `separator` into exactly two pieces, as key and value; others are dropped.
    static AnalyticsParams ParseArgs(const std::vector<std::string>& args, char separator);
};

/// A second event channel that the game never creates.
class FireBaseSdk {
public:
    explicit FireBaseSdk(bool debug);
    bool IsDebug = false;
    void SetDebugLog(bool debug) { IsDebug = debug; }
    void OnEvent(const std::string& name, const std::map<std::string, std::string>& values);
    static void ParseArray(const std::map<std::string, std::string>& values, std::vector<std::string>& keys,
                           std::vector<std::string>& vals);
};

class AnalyticsManager {
public:
    static AnalyticsManager& Instance();
    static void ResetInstance();

    bool IsTestUm = false;
    bool IsDebugUm = false;

    void SetUmDebug(bool debug);
    void Init();
    void OnEventByArgs(const std::string& id, const std::vector<std::string>& args);
    void OnEventValue(const std::string& id, const std::vector<std::string>& args, int value);
    void OnEvent(const std::string& id);
    void OnEventByLabel(const std::string& id, const std::string& label);
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level);
    void FailLevel(const std::string& level);
    /// Sends nothing: the second channel is switched off.
    void FireBaseOnEvent(const std::string& name, const std::map<std::string, std::string>& values);
    /// The A/B value of `key`; the game sets none, so it is empty unless a test set one.
    std::string GetABTestKey(const std::string& key);
    void SetABTestValue(const std::string& key, const std::string& value) { _abValues[key] = value; }

    /// Each event as one line ("Event BattleSuc failedtimes@2 lvId@0", "LevelStart 3"), for a test that
    /// checks what a flow sends; unset in the game.
    static inline std::function<void(const std::string&)> Tap;

    UmSdk* umSdk() const { return _umSdk.get(); }

private:
    AnalyticsManager() = default;
    static void Echo(const std::string& head, const std::vector<std::string>& args);
    std::map<std::string, std::string> _abValues;
    std::unique_ptr<UmSdk> _umSdk;
    char _splitChar = '@';
    std::unique_ptr<FireBaseSdk> _fireBaseSdk;
};
