#pragma once
// The maker's ad SDK through its single static entry class: the SDK loads each named unit by itself and
// reports every kind through one listener, telling the kind by its ad-type word.
#include <memory>
#include <string>

#include "game/services/ads/AdPlatformBase.h"
#include "game/services/sdk/TolvarSimpleton.h"

class TolvarSimpletonAdPlatform : public AdPlatformBase {
public:
    static constexpr const char* INTER = "interest";
    static constexpr const char* VIDEO = "reward";

    explicit TolvarSimpletonAdPlatform(IJavaInterop& java) : _simpleton(java) {}

    void Init(const std::shared_ptr<AdArgs>& args) override;
    void SetDebug(bool debug) override;
    void ShowBanner(const std::string& unitId, const std::string& path) override;
    void ShowInterstitial(const std::string& unitId, const std::string& path) override;
    void ShowVideo(const std::string& unitId, const std::string& path) override;
    bool IsLoad(const std::string& unitId) override;

    TolvarSimpleton& simpleton() { return _simpleton; }

private:
    /// The record of the SDK's ad-type word: "interest" and "reward", anything else the banner's.
    const std::shared_ptr<AdEvent>& EventOf(const std::string& adType) const;
    void DebugCallback(const std::string& line);

    TolvarSimpleton _simpleton;
    std::shared_ptr<AdEvent> _bannerEvent, _interEvent, _videoEvent;
};
