/*
 * Passes show requests to the SDK's single entry object and sorts its reports into three event
 * records by ad-type word. Init stores the records, starts the SDK, fills the callback fields,
 * registers them and finally names the units of each kind. The load operations are not overridden
 * and therefore just log, since naming the units is enough for the SDK to load them.
 */
#include "game/services/ads/TolvarSimpletonAdPlatform.h"

#include "engine/io/Log.h"

const std::shared_ptr<AdEvent>& TolvarSimpletonAdPlatform::EventOf(const std::string& adType) const {
    // The records are null until Init has run; RaiseAdEvent drops a report for a null record.
    if (adType == INTER) return _interEvent;
    if (adType == VIDEO) return _videoEvent;
    return _bannerEvent;
}

void TolvarSimpletonAdPlatform::DebugCallback(const std::string& line) {
    if (!_isDebug) return;
    // Goes to the Android log and to the engine's log, both only with debug on.
    _simpleton.AndroidLogE(line);
    engine::Log::Info(line);
}

void TolvarSimpletonAdPlatform::Init(const std::shared_ptr<AdArgs>& args) {
    AdPlatformBase::Init(args);
    if (!args) return;
    // Stored before any callback is registered, because EventOf reads them when a report arrives.
    _bannerEvent = args->BannerEvent;
    _interEvent = args->InterstitialEvent;
    _videoEvent = args->VideoEvent;

    auto listener = std::make_shared<TolvarSDKInitListenerProxy>();
    TolvarSimpleton* simpleton = &_simpleton;
    // These two lines do not depend on the debug switch. They capture the entry object alone,
    // which must still exist when the SDK reports the outcome.
    listener->initSucess = [simpleton] { simpleton->AndroidLogE("TolvarSimpleton init success"); };
    listener->initError = [simpleton](const std::string& m) { simpleton->AndroidLogE("TolvarSimpleton init failed: " + m); };
    _simpleton.init(args->Appkey, args->Appsecret, listener);

    _simpleton.callback_adload = [this](const std::string& type, const std::string& placement) {
        DebugCallback("callback_adload " + type + " " + placement);
        RaiseAdEvent(EventOf(type), &AdEvent::OnLoad, placement);
    };
    _simpleton.callback_reward = [this](const std::string& placement) {
        DebugCallback("callback_reward " + placement);
        // The reward callback has no ad-type word, so it goes straight to the video record, with
        // the fixed type "video" and amount 0.
        RaiseAdEvent(_videoEvent, &AdEvent::OnReward, placement, std::string("video"), 0.0f);
    };
    // The SDK gives no unit id with an error: the message stands in for it.
    _simpleton.callback_error = [this](const std::string& type, const std::string& message) {
        DebugCallback("callback_error " + type + " " + message);
        RaiseAdEvent(EventOf(type), &AdEvent::OnError, message, message);
    };
    _simpleton.callback_closed = [this](const std::string& type, const std::string& placement) {
        DebugCallback("callback_closed " + type + " " + placement);
        RaiseAdEvent(EventOf(type), &AdEvent::OnClose, placement);
    };
    // Comes after all four callback fields are filled and before the units are named, so that the
    // first load reports find a receiver.
    _simpleton.registCallBack();

    // Empty lists are passed on too; there is no check per kind here.
    _simpleton.initBannerAd(args->BannerIDs);
    _simpleton.initInterstitialAd(args->InterstitialIDs);
    _simpleton.initRewardedVideoAd(args->VideoIDs);
}

void TolvarSimpletonAdPlatform::SetDebug(bool debug) {
    AdPlatformBase::SetDebug(debug);
    // Switches the SDK's log mode on; nothing here switches it off again.
    if (debug) _simpleton.logMode();
}

void TolvarSimpletonAdPlatform::ShowBanner(const std::string& unitId, const std::string& path) {
    AdPlatformBase::ShowBanner(unitId, path);
    // The unit id reaches the SDK itself, so one adapter can show several units of a kind.
    _simpleton.showBannerAd(unitId, path);
}

void TolvarSimpletonAdPlatform::ShowInterstitial(const std::string& unitId, const std::string& path) {
    AdPlatformBase::ShowInterstitial(unitId, path);
    _simpleton.showInterstitialAd(unitId, path);
}

void TolvarSimpletonAdPlatform::ShowVideo(const std::string& unitId, const std::string& path) {
    AdPlatformBase::ShowVideo(unitId, path);
    _simpleton.showVideoAd(unitId, path);
}

bool TolvarSimpletonAdPlatform::IsLoad(const std::string& unitId) {
    bool loaded = _simpleton.IsLoadedAd(unitId);
    Debug(ShowLine("IsLoad", unitId, loaded ? "True" : "False"));
    return loaded;
}
