/*
 * Serves ads from two sources: rewarded videos come from the video service, banners and
 * interstitials from an SDK platform that SetUpPlatform creates. The rewarded request with a
 * callback rotates through the placements, runs one video at a time and takes either the service's
 * answer or a timeout, whichever comes first. Deferred code holds a weak pointer to _alive and
 * does nothing once that has expired. Until a platform exists, banner calls have no effect and
 * interstitial requests outside test mode are answered false.
 */
#include "game/services/AdManager.h"

#include <cstdlib>

#include "engine/time/Timer.h"
#include "game/services/ads/TolvarAdPlatform.h"
#include "game/services/ads/TolvarSimpletonAdPlatform.h"

#include "game/services/GameSettings.h"
#include "game/services/ServiceEvents.h"
#include "game/services/Services.h"

namespace {

std::unique_ptr<AdManager>& InstancePtr() {
    static std::unique_ptr<AdManager> instance;
    return instance;
}

}  // namespace

AdManager& AdManager::Instance() {
    auto& p = InstancePtr();
    if (!p) p.reset(new AdManager());
    return *p;
}

// The next Instance() call builds a new manager, so references obtained earlier must not be used
// after this.
void AdManager::ResetInstance() { InstancePtr().reset(); }

AdManager::AdManager() {
    androidId = GameSettings::String("adServiceGameId");
    for (int i = 0; i < kPlacements; ++i) adsNameArray[static_cast<std::size_t>(i)] = "video" + std::to_string(i);
    Services::Video().Initialize(androidId, false);
}

// Says nothing about an actual video: readiness is checked at the request, and the callback then
// reports false when none is ready.
bool AdManager::IsLoad(const std::string&, const std::string&) const { return true; }

void AdManager::ShowVideo(const std::string&, const std::string&, std::function<void(bool)> callback) {
    ShowRewardedAds(std::move(callback));
}

// Answers on a later frame, so the caller does not get its callback while still inside its own
// request. `why` is captured as a bare pointer and must outlive that frame, as a string literal
// does.
void AdManager::Answer(const std::function<void(bool)>& callback, bool watched, const char* why) {
    std::weak_ptr<int> alive = _alive;
    RunOnLaterFrame([alive, callback, watched, why] {
        if (alive.expired()) return;
        ServiceEvents::Record("ad", "Answer", {{"watched", watched}, {"reason", why}});
        if (callback) callback(watched);
    });
}

void AdManager::ShowRewardedAds(std::function<void(bool)> callback) {
    engine::Log::Info("[AdManager] rewarded video requested");
    ServiceEvents::Record("ad", "ShowRewardedAds");
    if (_showing) {
        // One video at a time: the second request is answered "not watched" and starts nothing.
        Answer(callback, false, "busy");
        return;
    }
    IRewardedVideoService& service = Services::Video();
    bool found = false;
    for (int i = 0; i < kPlacements; ++i) {
        // The index moves before the check, so the search begins after the placement used last and
        // tries that one at the end. With three placements and index 1, the order is 2, 0, 1.
        ++adsIndex;
        if (adsIndex == kPlacements) adsIndex = 0;
        if (service.IsReady(adsNameArray[static_cast<std::size_t>(adsIndex)])) {
            found = true;
            break;
        }
    }
    if (!found) {
        Answer(callback, false, "none ready");
        return;
    }
    const std::string& placement = adsNameArray[static_cast<std::size_t>(adsIndex)];
    engine::Log::Info("Show Ads: " + placement);
    // From here further requests are answered "busy", until deliver or the timeout clears the
    // flag.
    _showing = true;

    struct Open {
        bool inShowCall = true;
        bool answered = false;
    };
    // Shared by the timeout and the service's callback, both of which can run after this function
    // has returned. Whichever sets `answered` first decides the result.
    auto open = std::make_shared<Open>();
    std::weak_ptr<int> alive = _alive;
    auto deliver = [this, alive, callback](bool watched) {
        // Must come before any use of `this`, which may be gone by the time the service answers.
        if (alive.expired()) return;
        // Cleared before the callback runs, so the callback itself can request the next video.
        _showing = false;
        ServiceEvents::Record("ad", "Answer", {{"watched", watched}, {"reason", watched ? "finished" : "not finished"}});
        if (callback) callback(watched);
    };
    // A service that never answers must not leave every reward button busy for the rest of the run.
    float timeoutSeconds = static_cast<float>(GameSettings::Number("adVideoTimeoutSeconds", 60));
    // Registered before Show, because the service may answer inside that call and its callback
    // needs the timer to cancel it. It counts real time, so a paused or slowed game clock does not
    // hold it up.
    engine::Timer timeout = engine::Timer::Register({.duration = timeoutSeconds,
                                             .onComplete =
                                                 [open, alive, this, callback] {
                                                     if (open->answered || alive.expired()) return;
                                                     open->answered = true;
                                                     engine::Log::Warn("[AdManager] no answer from the video service: not watched");
                                                     _showing = false;
                                                     ServiceEvents::Record("ad", "Answer", {{"watched", false}, {"reason", "timeout"}});
                                                     if (callback) callback(false);
                                                 },
                                             .useRealTime = true});
    service.Show(placement, [open, deliver, timeout](ShowResult result) mutable {
        if (open->answered) return;  // a service that answers twice, or after the timeout, pays once at most
        open->answered = true;
        timeout.Cancel();
        // Only Finished earns the reward; any other result counts as not watched.
        bool watched = result == ShowResult::Finished;
        // A service that answers from within Show has its answer moved to a later frame; one that
        // answers after Show has returned is already outside the caller's request and is delivered
        // directly.
        if (open->inShowCall) {
            RunOnLaterFrame([deliver, watched] { deliver(watched); });
        } else {
            deliver(watched);
        }
    });
    open->inShowCall = false;
}

// Nothing to load with the rewarded-video service; the SDK path calls this after a close or an error.
void AdManager::LoadVideo(const std::string& unitId) { ServiceEvents::Record("ad", "LoadVideo", {{"unit", ServiceEvents::Mask(unitId)}}); }

bool AdManager::IsRewardedVideoReady() {
    IRewardedVideoService& service = Services::Video();
    return service.IsReady("rewardedVideo") || service.IsReady("");
}

void AdManager::ShowRewardedAds() {
    engine::Log::Info("[AdManager] default rewarded video requested");
    // With no video ready the request ends in the log, and onAdResult is not raised.
    if (!IsRewardedVideoReady()) {
        engine::Log::Info("[AdManager] no rewarded video is ready");
        return;
    }
    std::weak_ptr<int> alive = _alive;
    Services::Video().Show("rewardedVideo", [this, alive](ShowResult) {
        if (alive.expired()) return;
        if (onAdResult) onAdResult();
    });
}

void AdManager::ShowInterstitial(const std::string& unitId, const std::string& path, std::function<void(bool)> callback) {
    // Test mode reports success at once without showing anything.
    if (isTest) {
        if (callback) callback(true);
        return;
    }
    if (_advertisement) {
        // The callback is attached to the unit's action before the platform is asked to show, so
        // it is in place even if the platform reports immediately.
        OnComplete(unitId, std::move(callback));
        _advertisement->ShowInterstitial(unitId, path);
        return;
    }
    if (callback) callback(false);
}

void AdManager::ShowBanner(const std::string& unitId, const std::string& path) {
    if (!isTest && _advertisement) _advertisement->ShowBanner(unitId, path);
}

void AdManager::LoadBanner(const std::string& unitId) {
    if (!isTest && _advertisement) _advertisement->LoadBanner(unitId);
}

void AdManager::LoadInterstitial(const std::string& unitId) {
    // Logged like a video load, so an interstitial's reload after a close or an error shows in the events.
    ServiceEvents::Record("ad", "LoadInterstitial", {{"unit", ServiceEvents::Mask(unitId)}});
    if (!isTest && _advertisement) _advertisement->LoadInterstitial(unitId);
}

void AdManager::OnComplete(const std::string& unitId, std::function<void(bool)> callback) {
    auto it = _AdAction.find(unitId);
    if (it != _AdAction.end()) it->second->onComplete(std::move(callback));
}

void AdManager::InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
                        const std::string& umKey) {
    // A repeated call updates the same object, so a platform that holds the shared pointer sees
    // the new values.
    if (!_adArgs) _adArgs = std::make_shared<AdArgs>();
    _adArgs->Appkey = appKey;
    _adArgs->Appsecret = appSecret;
    _adArgs->Appchannel = appChannel;
    _adArgs->UMKey = umKey;
}

// A type that matches neither constant leaves _advertisement as it was.
void AdManager::CreateSDK(int type) {
    if (type == TYPE_TOLVAR_ANDROID_SIMPLETON) {
        _advertisement = std::make_unique<TolvarSimpletonAdPlatform>(Services::Java());
        _advertisement->SetDebug(isDebug);
        _advertisement->Init(_adArgs);
    } else if (type == TYPE_TOLVAR_ANDROID) {
        _advertisement = std::make_unique<TolvarAdPlatform>(Services::Java());
        _advertisement->Init(_adArgs);
        _advertisement->SetDebug(isDebug);
    }
}

bool AdManager::SetUpPlatform(int type) {
    std::string key = GameSettings::String("adSdkAppKey");
    const char* secret = std::getenv("CELLBURST_AD_SDK_SECRET");
    // A missing app key stops the setup before anything has been changed, whereas a missing secret
    // below only logs a warning.
    if (key.empty()) {
        engine::Log::Error("[AdManager] no ad SDK app key in the settings (adSdkAppKey): no ad platform");
        return false;
    }
    if (!secret || !*secret) engine::Log::Warn("[AdManager] CELLBURST_AD_SDK_SECRET is not set: the SDK gets an empty secret");
    InitSdk(key, secret ? secret : "", GameSettings::String("adSdkChannel", "gp"), GameSettings::String("analyticsAppKey"));
    InitBanner<BannerAdAction>(GameSettings::Strings("adSdkBannerIds"));
    InitInterstitial<InterstitialAdAction>(GameSettings::Strings("adSdkInterstitialIds"));
    InitVideo<VideoAdAction>(GameSettings::Strings("adSdkVideoIds"));
    // Comes last: the platform's Init is given the arguments that InitSdk stored, and the unit
    // actions are set up by then.
    CreateSDK(type);
    return _advertisement != nullptr;
}

// False until InitSdk has created the arguments; the logged text says that they are empty and that
// the ID setup has to run first.
bool AdManager::CheckArgs() const {
    if (_adArgs) return true;
    engine::Log::Error("AdArgs参数为空,请先执行InitSdkID");
    return false;
}

std::shared_ptr<AdAction> AdManager::action(const std::string& unitId) const {
    // Uses find, so asking for an unknown unit returns null and adds no entry to the map.
    auto it = _AdAction.find(unitId);
    return it == _AdAction.end() ? nullptr : it->second;
}
