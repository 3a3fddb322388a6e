#pragma once
// AdManager: every ad request of the game. Its live job is the rewarded video: placements "video0" ..
// "video9" are used in turn, and the completion callback gets true only for a video watched to the end.
//
//   if (AdManager::Instance().IsLoad(GameData::AD_VEDIO, AnalyticsType::VEDIO_TYPE_RETRY))
//       AdManager::Instance().ShowVideo(GameData::AD_VEDIO, AnalyticsType::VEDIO_TYPE_RETRY,
//                                       [](bool watched) { if (watched) Revive(); });
//
// The callback is always called exactly once, on the main thread and in a later frame than the request:
// with false when no placement is ready, when the service fails, when a video is already open (a
// second request never starts a second video), or when the service has not answered within the
// "adVideoTimeoutSeconds" setting (60 s of real time by default; a later answer is ignored).
//
// The SDK ad path (platforms and per-unit actions) is set up by InitSdk, InitBanner/InitInterstitial/
// InitVideo and CreateSDK, or all at once from the settings by SetUpPlatform; start-up does neither.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "game/services/ads/AdAction.h"
#include "game/services/ads/AdPlatformBase.h"
#include "game/services/RewardedVideoService.h"

class AdManager {
public:
    static constexpr int TYPE_TOLVAR_ANDROID = 0;
    static constexpr int TYPE_TOLVAR_IOS = 1;
    static constexpr int TYPE_TOLVAR_ANDROID_SIMPLETON = 2;
    static constexpr int kPlacements = 10;

    /// Created on first use: reads the service game id from the settings and initialises the service.
    static AdManager& Instance();
    /// Drops the instance (tests); an open request is forgotten without a callback.
    static void ResetInstance();

    // ---- Fields ---------------------------------------------------------------------------------------
    std::string androidId;
    std::array<std::string, kPlacements> adsNameArray;
    int adsIndex = 0;
    bool isDebug = false;
    bool isTest = false;
    std::function<void()> onAdResult;

    // ---- Rewarded video -------------------------------------------------------------------------------
    /// Always true: every reward button is offered.
    bool IsLoad(const std::string& unitId, const std::string& path) const;
    void ShowVideo(const std::string& unitId, const std::string& path, std::function<void(bool)> callback);
    void ShowRewardedAds(std::function<void(bool)> callback);
    /// A video request is open (shown and not yet answered).
    bool IsShowing() const { return _showing; }
    void LoadVideo(const std::string& unitId);

    // ---- Default placement (no caller in the game) -----------------------------------------------------
    bool IsRewardedVideoReady();
    void ShowRewardedAds();

    // ---- SDK ad path ----------------------------------------------------------------------------------
    void ShowInterstitial(const std::string& unitId, const std::string& path, std::function<void(bool)> callback);
    void ShowBanner(const std::string& unitId, const std::string& path);
    void LoadBanner(const std::string& unitId);
    void LoadInterstitial(const std::string& unitId);
    void OnComplete(const std::string& unitId, std::function<void(bool)> callback);
    void InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
                 const std::string& umKey);
    /// Type 0 makes the SDK platform, type 2 the simpleton platform, both over Services::Java(); any
    /// other type makes nothing.
    void CreateSDK(int type);
    /// The whole platform set-up from the settings ("adSdkAppKey", "adSdkChannel", "adSdkBannerIds",
    /// "adSdkInterstitialIds", "adSdkVideoIds"; the secret from the environment variable
    /// CELLBURST_AD_SDK_SECRET), then CreateSDK(type). False, with a log line, when the key is missing.
    bool SetUpPlatform(int type);

    template <class T>
    void InitBanner(const std::vector<std::string>& ids) {
        if (!CheckArgs()) return;
        _adArgs->BannerIDs = ids;
        _adArgs->BannerEvent = CreateAdAction<T>(ids)->Adevent();
    }
    template <class T>
    void InitInterstitial(const std::vector<std::string>& ids) {
        if (!CheckArgs()) return;
        _adArgs->InterstitialIDs = ids;
        _adArgs->InterstitialEvent = CreateAdAction<T>(ids)->Adevent();
    }
    template <class T>
    void InitVideo(const std::vector<std::string>& ids) {
        if (!CheckArgs()) return;
        _adArgs->VideoIDs = ids;
        _adArgs->VideoEvent = CreateAdAction<T>(ids)->Adevent();
    }
    /// One action of type T, registered under every id in order; an id already present keeps its action.
    template <class T>
    std::shared_ptr<T> CreateAdAction(const std::vector<std::string>& ids) {
        auto action = std::make_shared<T>();
        for (const auto& id : ids) {
            if (_AdAction.count(id)) {
                engine::Log::Error("CreateAdAction is contain:" + id);
                continue;
            }
            _AdAction[id] = action;
        }
        return action;
    }

    AdPlatformBase* platform() const { return _advertisement.get(); }
    const std::shared_ptr<AdArgs>& adArgs() const { return _adArgs; }
    std::shared_ptr<AdAction> action(const std::string& unitId) const;

private:
    AdManager();
    bool CheckArgs() const;
    void Answer(const std::function<void(bool)>& callback, bool watched, const char* why);

    std::map<std::string, std::shared_ptr<AdAction>> _AdAction;
    std::unique_ptr<AdPlatformBase> _advertisement;
    std::shared_ptr<AdArgs> _adArgs;
    bool _showing = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);  // callbacks outliving a reset do nothing
};
