#pragma once
// AnalyticsEventReport: the running battle's play time, and a second set of event builders whose
// channel is switched off. The play-time statics are live (the game flow reads GetTotalGameTime after
// every level end); the builders keep their signatures for their callers and send nothing, so they do
// not build their maps either.
#include <cstdint>
#include <functional>
#include <string>

class AnalyticsEventReport {
public:
    AnalyticsEventReport() = delete;

    /// Real (unscaled) seconds played in the current battle, over its start and each revive.
    static inline float TotalGameTime = 0;
    /// Unscaled time at which the current stretch of play began.
    static inline float StartGameTime = 0;
    /// The current battle was continued after a death.
    static inline bool UseRetry = false;

    /// Unscaled seconds since start-up (Time::unscaledTime).
    static float UnscaledNow();
    /// Adds the stretch since StartGameTime and starts a new one; the tag is not used.
    static void AddTotalGameTime(const std::string& tag = {});
    /// Whole seconds played, at most 600.
    static int GetTotalGameTime();
    /// Back to a fresh process (tests).
    static void Reset();

    /// The switched-off channel's tap: unset in the game, so the builders send nothing. A test that
    /// checks what a flow reports sets it and reads one line per call ("CostGold -100 path").
    static inline std::function<void(const std::string&)> Tap;

    // ---- Builders (switched-off channel) ---------------------------------------------------------------
    static void SendLoginStart(int playerType) { (void)playerType; }
    static void SendLoginSuc(int playerType, std::int64_t loadMs) { (void)playerType, (void)loadMs; }
    static void SendStartBattle(int playerType, int canMain, int canCoin, int canWeapon) {
        (void)playerType, (void)canMain, (void)canCoin, (void)canWeapon;
    }
    static void CheckCoinLv() {}
    static void CheckSpeedLv() {}
    static void SendSoundState(int state) { (void)state; }
    static void SendShakeState(int state) { (void)state; }
    static void SendEndBattle(int success, float progress) { (void)success, (void)progress; }
    static void SendWeaponLv() {}
    static void SendCoinRate() {}
    static void SendRetry(float progress) { (void)progress; }
    static void SendShowVedio(const std::string& path) { Send("ShowVedio " + path); }
    static void SendUpgrade(const std::string& path, bool byVideo, int weaponId) {
        Send("Upgrade " + path + " " + (byVideo ? "1" : "0") + " " + std::to_string(weaponId));
    }
    static void SendGetOffline(bool byVideo, float coins) { (void)byVideo, (void)coins; }
    static void SendMaxWeapon(bool byVideo, int weaponId) { (void)byVideo, (void)weaponId; }
    static void GetGold(float coins, const std::string& path) { (void)coins, (void)path; }
    static void CostGold(float coins, const std::string& path);
    static void SendPerformanceData(float fps, float memory) { (void)fps, (void)memory; }
    static void UserEvaluation(int status, int stars, const std::string& content) { (void)status, (void)stars, (void)content; }
    static void ShareClickEvent() {}
    static void ShareSuccessEvent() {}
    static void FinishMission(int missionId) { (void)missionId; }
    static void GetMissionReward(int missionId, int multiple) {
        Send("MissionReward " + std::to_string(missionId) + " " + std::to_string(multiple));
    }
    static void ADSIsLoad(const std::string& path, bool ok) { (void)path, (void)ok; }
    static void DiamondRelive(int times, float oldDiamonds, float cost) { (void)times, (void)oldDiamonds, (void)cost; }
    static void Share(const std::string& approach) { (void)approach; }
    static void ShareCallBack(bool ok) { (void)ok; }
    static void ShowInterstitial(const std::string& path) { (void)path; }
    static void DiamondExchange(float diamonds, float oldDiamonds, float coins, float oldCoins) {
        (void)diamonds, (void)oldDiamonds, (void)coins, (void)oldCoins;
    }
    static void GotDiamondByVideo() {}
    static void ShareAndGotDiamond(float diamonds, float oldDiamonds) { (void)diamonds, (void)oldDiamonds; }
    static void ShowVideoDiamondStorage(float diamonds) { (void)diamonds; }
    static void BuyItem(float diamonds, int count, int itemId) { (void)diamonds, (void)count, (void)itemId; }
    static void UseItem() {}
    static void ShowVideoBuyDiamond(int diamondId, int videoTimes, bool got) { (void)diamondId, (void)videoTimes, (void)got; }
    static void DrawItem(int itemType, float amount) { (void)itemType, (void)amount; }
    static void ClickAndShowView(const std::string& viewName) { Send("ClickAndShowView " + viewName); }

private:
    static void Send(const std::string& line) {
        if (Tap) Tap(line);
    }
};
