#pragma once
// NativeBridge: the game's calls on the Android host activity, by their fixed Java names. In the
// running game only the two shares, the attribution event, the one-shot vibration and the (empty)
// advertising id are used; the other calls keep their names and shapes for the host.
//
//   NativeBridge::Instance().ShareFB(title, shareLink, "");   // answer: "SHARE_SUCCESS" / "SHARE_FAIL"
//   NativeBridge::Instance().Shake(GameData::ShakeFlag);       // 0 vibrates once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/services/HostActivity.h"

class NativeBridge {
public:
    static constexpr const char* kUtilClass = "com.common.core.CommonCoreUtil";

    static NativeBridge& Instance();
    static void ResetInstance();

    // ---- Shares ---------------------------------------------------------------------------------------
    void ShareFB(const std::string& title, const std::string& link, const std::string& text);
    void ShareMessenger(const std::string& title, const std::string& link, const std::string& text);
    /// Shares started, not yet answered and still within their answer window.
    int PendingShares();
    /// Marks the oldest open share as answered; false when none is open (the answer must not pay). A share
    /// is open for "shareAnswerSeconds" of real time (120 by default): a host that never answers leaves
    /// nothing open for a stray answer to pay for later.
    bool TakePendingShare();

    // ---- Attribution ----------------------------------------------------------------------------------
    void AdjustTrackEvent(const std::string& token);
    void AdjustTrackEventParam(const std::string& token, const std::map<std::string, std::string>& values);

    // ---- Vibration ------------------------------------------------------------------------------------
    /// 0 vibrates once; any other flag does nothing.
    void Shake(int flag);
    void ShowVibratorNoDelay(std::int64_t milliseconds) { (void)milliseconds; }
    bool ShowVibrator(const std::vector<std::int64_t>& pattern);
    bool CancelVibrator();

    // ---- Host values without a caller in the game -----------------------------------------------------
    std::string GetReloadData();
    bool SetReloadData(const std::string& text);
    bool GetAdTest() { return GetAdTestAndroid(); }
    bool GetUmTest() { return GetUmTestAndroid(); }
    bool GetAdDebug() { return GetIsAdDebug(); }
    bool GetUmDebug() { return GetUmDebugAndroid(); }
    std::vector<std::string> GetAdParam() { return GetAdParamAndroid(); }
    std::string GetABTestKey(const std::string& key) { return GetABTestAndroid(key); }
    bool IsABTestKey(const std::string& key, const std::string& value) { return IsABTestAndroid(key, value); }
    bool HasOldApp();
    float GetMemory();
    /// The static field named like the class of package + "." + className.
    HostValue GetAndroidClass(const std::string& package, const std::string& className);
    /// Always empty in this game.
    std::string GetGaID() { return ""; }

private:
    NativeBridge() = default;
    bool GetAdTestAndroid();
    bool GetUmTestAndroid();
    bool GetIsAdDebug();
    bool GetUmDebugAndroid();
    std::vector<std::string> GetAdParamAndroid();
    std::string GetABTestAndroid(const std::string& key);
    bool IsABTestAndroid(const std::string& key, const std::string& value);

    void OpenShare();
    void DropExpiredShares();

    std::deque<double> _pendingShares;  // real start time of each open share, oldest first
};
