/*
 * Drives one SDK ad object per kind and feeds its callbacks into that kind's event record. Init
 * starts the SDK, creates the objects for the kinds that have unit ids and binds their callbacks.
 * Load and show requests then go to the kind's object. A show request also stores its unit id
 * under a lock, and the callbacks read it from there when they fire.
 */
#include "game/services/ads/TolvarAdPlatform.h"

#include <type_traits>

#include "engine/io/Log.h"

std::string TolvarAdPlatform::curShowID() const {
    std::lock_guard lock(_idMutex);
    // Returned by value: a reference would be read after the lock is released, while a show
    // request may be replacing the text.
    return _curShowID;
}

void TolvarAdPlatform::SetCurShowID(const std::string& unitId) {
    std::lock_guard lock(_idMutex);
    _curShowID = unitId;
}

void TolvarAdPlatform::DebugCallback(const char* kind, const char* name) const {
    Debug(std::string(kind) + " CallBack_" + name);
}

template <class Ad>
void TolvarAdPlatform::Bind(Ad& ad, const char* kind, std::shared_ptr<AdEvent> event) {
    // The callbacks hold this adapter by plain pointer, so it must outlive their use; the event
    // record is shared and kept alive by them. The kind is a plain pointer too, and Init passes
    // string literals.
    ad.CallBack_AdLoad = [this, kind, event] {
        DebugCallback(kind, "AdLoad");
        // The id is looked up when the report arrives, not when the callback is bound. Before the
        // first show request it is empty.
        RaiseAdEvent(event, &AdEvent::OnLoad, curShowID());
    };
    ad.CallBack_AdShow = [this, kind, event] {
        DebugCallback(kind, "AdShow");
        RaiseAdEvent(event, &AdEvent::OnShow, curShowID());
    };
    ad.CallBack_AdClick = [this, kind, event] {
        DebugCallback(kind, "AdClick");
        RaiseAdEvent(event, &AdEvent::OnClick, curShowID());
    };
    ad.CallBack_AdError = [this, kind, event](int code, const std::string& message) {
        // Not DebugCallback, because code and message belong to the line: code 5 with "no fill"
        // logs "video CallBack_AdError5, no fill".
        if (_isDebug) engine::Log::Info(std::string(kind) + " CallBack_AdError" + std::to_string(code) + ", " + message);
        // The record has one text for an error, so the code goes in front without a separator:
        // "5no fill".
        RaiseAdEvent(event, &AdEvent::OnError, curShowID(), std::to_string(code) + message);
    };
    // Decided at compile time, so the banner type need not have a close callback at all; the same
    // holds for the reward callback below.
    if constexpr (!std::is_same_v<Ad, TolvarBannerAd>) {
        ad.CallBack_AdClose = [this, kind, event] {
            DebugCallback(kind, "AdClose");
            RaiseAdEvent(event, &AdEvent::OnClose, curShowID());
        };
    }
    if constexpr (std::is_same_v<Ad, TolvarRewardedVideoAd>) {
        ad.CallBack_AdReward = [this, kind, event] {
            DebugCallback(kind, "AdReward");
            RaiseAdEvent(event, &AdEvent::OnReward, curShowID(), std::string(), 0.0f);
        };
    }
    // Registered last, so that a report arriving straight away finds the fields filled.
    ad.registCallBack();
}

void TolvarAdPlatform::Init(const std::shared_ptr<AdArgs>& args) {
    AdPlatformBase::Init(args);
    // Without arguments no ad object is created, and the load and show calls below do no more than
    // log and note the id.
    if (!args) return;
    TolvarSdk::init(_java, args->Appkey, args->Appsecret, TolvarSdk::CHANNEL_GOOGLEPLAY);
    if (!args->BannerIDs.empty()) {
        _banner = std::make_unique<TolvarBannerAd>(_java, args->BannerIDs.front());
        Bind(*_banner, "banner", args->BannerEvent);
    }
    if (!args->InterstitialIDs.empty()) {
        _interstitial = std::make_unique<TolvarInterstitialAd>(_java, args->InterstitialIDs.front());
        Bind(*_interstitial, "interstitial", args->InterstitialEvent);
    }
    if (!args->VideoIDs.empty()) {
        // getInstance hands out a reference, so the video object is not owned here, unlike the
        // other two.
        _video = &TolvarRewardedVideoAd::getInstance(_java, args->VideoIDs.front());
        Bind(*_video, "video", args->VideoEvent);
    }
}

void TolvarAdPlatform::SetDebug(bool debug) {
    AdPlatformBase::SetDebug(debug);
    // One way only: switching debug off stops this adapter's lines but sends nothing to the SDK.
    if (debug) TolvarSdk::debugMode(_java);
}

void TolvarAdPlatform::LoadBanner(const std::string& unitId) {
    AdPlatformBase::LoadBanner(unitId);
    // The unit id is just logged; the object loads the unit it was created with.
    if (_banner) _banner->loadAd();
}

void TolvarAdPlatform::LoadInterstitial(const std::string& unitId) {
    AdPlatformBase::LoadInterstitial(unitId);
    if (_interstitial) _interstitial->loadAd();
}

void TolvarAdPlatform::LoadVideo(const std::string& unitId) {
    AdPlatformBase::LoadVideo(unitId);
    if (_video) _video->loadAd();
}

void TolvarAdPlatform::ShowBanner(const std::string& unitId, const std::string& path) {
    AdPlatformBase::ShowBanner(unitId, path);
    // Set before showAd, so that a report raised during the call already carries the new id.
    SetCurShowID(unitId);
    if (_banner) _banner->showAd();
}

void TolvarAdPlatform::ShowInterstitial(const std::string& unitId, const std::string& path) {
    AdPlatformBase::ShowInterstitial(unitId, path);
    SetCurShowID(unitId);
    if (_interstitial) _interstitial->showAd();
}

void TolvarAdPlatform::ShowVideo(const std::string& unitId, const std::string& path) {
    AdPlatformBase::ShowVideo(unitId, path);
    SetCurShowID(unitId);
    if (_video) _video->showAd();
}
