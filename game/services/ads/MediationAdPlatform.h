#pragma once
// An ad mediation service of the platform behind the common base. The ad manager never creates this
// one; it is complete for a set-up that wants it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ads/AdPlatformBase.h"

/// What the mediation service offers: initialisation, per-unit plug-ins, notifications per ad kind,
/// and the rewarded-video calls.
class IAdMediationService {
public:
    enum class Kind { Banner, Interstitial, Video };
    enum class Notice { Loaded, Failed, Shown, Clicked, RewardReceived, Closed };
    using Listener = std::function<void(Notice notice, const std::string& unitId, const std::string& message)>;

    virtual ~IAdMediationService() = default;
    virtual void Initialize(const AdArgs& args) = 0;
    virtual void LoadPlugins(Kind kind, const std::vector<std::string>& unitIds) = 0;
    virtual void Subscribe(Kind kind, Listener listener) = 0;
    virtual bool HasRewardedVideo(const std::string& unitId) = 0;
    virtual void ShowRewardedVideo(const std::string& unitId, const std::string& path) = 0;
    virtual void RequestRewardedVideo(const std::string& unitId, const std::vector<std::string>& keywords,
                                      const std::string& location) = 0;
};

class MediationAdPlatform : public AdPlatformBase {
public:
    explicit MediationAdPlatform(IAdMediationService& service) : _service(service) {}

    void Init(const std::shared_ptr<AdArgs>& args) override;
    bool IsLoad(const std::string& unitId) override;
    void ShowVideo(const std::string& unitId, const std::string& path) override;
    void LoadVideo(const std::string& unitId) override;

private:
    void Connect(IAdMediationService::Kind kind, const std::vector<std::string>& ids, std::shared_ptr<AdEvent> event);

    IAdMediationService& _service;
};
