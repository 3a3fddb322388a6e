#pragma once
// The maker's ad SDK, one Java ad object per kind (the first unit id of each kind's array). Every report
// of an ad object goes to its kind's event record under the unit id of the last show request.
#include <memory>
#include <mutex>
#include <string>

#include "game/services/ads/AdPlatformBase.h"
#include "game/services/sdk/TolvarBannerAd.h"
#include "game/services/sdk/TolvarInterstitialAd.h"
#include "game/services/sdk/TolvarRewardedVideoAd.h"

class TolvarAdPlatform : public AdPlatformBase {
public:
    explicit TolvarAdPlatform(IJavaInterop& java) : _java(java) {}

    void Init(const std::shared_ptr<AdArgs>& args) override;
    void SetDebug(bool debug) override;
    void LoadBanner(const std::string& unitId) override;
    void LoadInterstitial(const std::string& unitId) override;
    void LoadVideo(const std::string& unitId) override;
    void ShowBanner(const std::string& unitId, const std::string& path) override;
    void ShowInterstitial(const std::string& unitId, const std::string& path) override;
    void ShowVideo(const std::string& unitId, const std::string& path) override;

    /// The unit id reports are given under (set by each show request).
    std::string curShowID() const;

private:
    void SetCurShowID(const std::string& unitId);
    /// The SDK callback's debug line: "<kind> CallBack_<name>".
    void DebugCallback(const char* kind, const char* name) const;
    template <class Ad>
    void Bind(Ad& ad, const char* kind, std::shared_ptr<AdEvent> event);

    IJavaInterop& _java;
    std::unique_ptr<TolvarBannerAd> _banner;
    std::unique_ptr<TolvarInterstitialAd> _interstitial;
    TolvarRewardedVideoAd* _video = nullptr;
    mutable std::mutex _idMutex;  // reports read the id on SDK threads
    std::string _curShowID;
};
