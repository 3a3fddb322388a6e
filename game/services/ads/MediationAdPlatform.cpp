/*
 * Forwards rewarded-video calls to a mediation service and carries the service's notices back into
 * the event records. Init starts the service and then connects each ad kind that has unit ids.
 * From then on a notice passes the kind's filter and is raised on the matching field of that
 * kind's record. Loading and showing banners or interstitials is left to the base, which just
 * logs.
 */
#include "game/services/ads/MediationAdPlatform.h"

using Kind = IAdMediationService::Kind;
using Notice = IAdMediationService::Notice;

namespace {

// Which notices each kind passes on; the others are not subscribed to.
bool Forwards(Kind kind, Notice notice) {
    switch (kind) {
        case Kind::Banner: return notice == Notice::Loaded || notice == Notice::Clicked || notice == Notice::Failed;
        case Kind::Interstitial:
            return notice == Notice::Loaded || notice == Notice::Failed || notice == Notice::Shown ||
                   notice == Notice::Clicked;
        case Kind::Video: return true;
    }
    return false;
}

}  // namespace

void MediationAdPlatform::Connect(Kind kind, const std::vector<std::string>& ids, std::shared_ptr<AdEvent> event) {
    // A kind without unit ids gets neither plug-ins nor a listener, so its record stays silent.
    if (ids.empty()) return;
    _service.LoadPlugins(kind, ids);
    // The listener holds its own share of the record and does not use this adapter, so the record
    // lives as long as the subscription.
    _service.Subscribe(kind, [kind, event](Notice notice, const std::string& unitId, const std::string& message) {
        // The subscription covers the whole kind; a notice the kind does not pass on is dropped
        // here.
        if (!Forwards(kind, notice)) return;
        switch (notice) {
            case Notice::Loaded: RaiseAdEvent(event, &AdEvent::OnLoad, unitId); break;
            case Notice::Failed: RaiseAdEvent(event, &AdEvent::OnError, unitId, message); break;
            case Notice::Shown: RaiseAdEvent(event, &AdEvent::OnShow, unitId); break;
            case Notice::Clicked: RaiseAdEvent(event, &AdEvent::OnClick, unitId); break;
            // For a reward the message argument is passed on as the reward type. The notice
            // carries no amount, hence 0.
            case Notice::RewardReceived: RaiseAdEvent(event, &AdEvent::OnReward, unitId, message, 0.0f); break;
            case Notice::Closed: RaiseAdEvent(event, &AdEvent::OnClose, unitId); break;
        }
    });
}

void MediationAdPlatform::Init(const std::shared_ptr<AdArgs>& args) {
    AdPlatformBase::Init(args);
    if (!args) return;
    _service.Initialize(*args);
    Connect(Kind::Banner, args->BannerIDs, args->BannerEvent);
    Connect(Kind::Interstitial, args->InterstitialIDs, args->InterstitialEvent);
    Connect(Kind::Video, args->VideoIDs, args->VideoEvent);
}

bool MediationAdPlatform::IsLoad(const std::string& unitId) {
    bool loaded = _service.HasRewardedVideo(unitId);
    // Borrows the show format, with the answer in the place of the path: unit "u1" ends in
    // ":u1@@True".
    Debug(ShowLine("IsLoad", unitId, loaded ? "True" : "False"));
    return loaded;
}

void MediationAdPlatform::ShowVideo(const std::string& unitId, const std::string& path) {
    AdPlatformBase::ShowVideo(unitId, path);
    _service.ShowRewardedVideo(unitId, path);
}

void MediationAdPlatform::LoadVideo(const std::string& unitId) {
    AdPlatformBase::LoadVideo(unitId);
    _service.RequestRewardedVideo(unitId, {}, {});
}
