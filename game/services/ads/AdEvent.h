#pragma once
// Records of the SDK-based ad path: the callbacks one kind of ad raises, and the platform set-up.
// Start-up never creates a platform, so in the running game these stay empty.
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

/// Calls an event field when the record and the field are there; a missing one drops the report.
template <class Field, class... Args>
void RaiseAdEvent(const std::shared_ptr<AdEvent>& event, Field AdEvent::*field, Args&&... args) {
    if (event && (*event).*field) ((*event).*field)(std::forward<Args>(args)...);
}
