#pragma once
// Records and bases of the SDK-based ad path: the set-up arguments, the per-kind callbacks an ad
// platform raises, the ad action that handles them, and the platform itself. Start-up never creates a
// platform, so in the running game these stay empty.
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AdEvent {
    std::function<void(const std::string& unitId)> OnLoad;
    std::function<void(const std::string& unitId)> OnStart;
    std::function<void(const std::string& unitId)> OnShow;
    std::function<void(const std::string& unitId)> OnClick;
    std::function<void(const std::string& unitId, const std::string& rewardType, float amount)> OnReward;
    std::function<void(const std::string& unitId)> OnClose;
    std::function<void(const std::string& unitId, const std::string& message)> OnError;
};

struct AdArgs {
    std::string Appkey;
    std::string Appsecret;
    std::string Appchannel;
    std::string UMKey;
    std::vector<std::string> BannerIDs;
    std::vector<std::string> InterstitialIDs;
    std::vector<std::string> VideoIDs;
    std::shared_ptr<AdEvent> BannerEvent = std::make_shared<AdEvent>();
    std::shared_ptr<AdEvent> InterstitialEvent = std::make_shared<AdEvent>();
    std::shared_ptr<AdEvent> VideoEvent = std::make_shared<AdEvent>();
};

/// Handles the callbacks of one kind of ad for a set of unit ids.
class AdAction {
public:
    virtual ~AdAction() = default;
    /// The callbacks this action fills with its handlers.
    std::shared_ptr<AdEvent> Adevent = std::make_shared<AdEvent>();
    /// Replaces the completion callback of the next ad.
    virtual void SetOnComplete(std::function<void(bool)> callback) { onComplete = std::move(callback); }
    std::function<void(bool)> onComplete;
};

class AdPlatformBase {
public:
    virtual ~AdPlatformBase() = default;
    virtual void SetDebug(bool debug) = 0;
    virtual void Init(const std::shared_ptr<AdArgs>& args) = 0;
    virtual void ShowInterstitial(const std::string& unitId, const std::string& path) = 0;
    virtual void ShowBanner(const std::string& unitId, const std::string& path) = 0;
    virtual void LoadBanner(const std::string& unitId) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
};
