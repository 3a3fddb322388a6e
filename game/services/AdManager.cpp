#include "game/services/AdManager.h"

#include "game/services/GameSettings.h"
#include "game/services/ServiceEvents.h"
#include "game/services/Services.h"

namespace {

std::unique_ptr<AdManager>& InstancePtr() {
    static std::unique_ptr<AdManager> instance;
    return instance;
}

std::map<int, AdManager::PlatformFactory>& Factories() {
    static std::map<int, AdManager::PlatformFactory> factories;
    return factories;
}

}  // namespace

AdManager& AdManager::Instance() {
    auto& p = InstancePtr();
    if (!p) p.reset(new AdManager());
    return *p;
}

void AdManager::ResetInstance() { InstancePtr().reset(); }

AdManager::AdManager() {
    androidId = GameSettings::String("adServiceGameId");
    for (int i = 0; i < kPlacements; ++i) adsNameArray[static_cast<std::size_t>(i)] = "video" + std::to_string(i);
    Services::Video().Initialize(androidId, false);
}

bool AdManager::IsLoad(const std::string&, const std::string&) const { return true; }

void AdManager::ShowVideo(const std::string&, const std::string&, std::function<void(bool)> callback) {
    ShowRewardedAds(std::move(callback));
}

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
    _showing = true;

    struct Open {
        bool inShowCall = true;
        bool answered = false;
    };
    auto open = std::make_shared<Open>();
    std::weak_ptr<int> alive = _alive;
    auto deliver = [this, alive, callback](bool watched) {
        if (alive.expired()) return;
        _showing = false;
        ServiceEvents::Record("ad", "Answer", {{"watched", watched}, {"reason", watched ? "finished" : "not finished"}});
        if (callback) callback(watched);
    };
    service.Show(placement, [open, deliver](ShowResult result) {
        if (open->answered) return;  // a service that answers twice pays once
        open->answered = true;
        bool watched = result == ShowResult::Finished;
        if (open->inShowCall) {
            RunOnLaterFrame([deliver, watched] { deliver(watched); });
        } else {
            deliver(watched);
        }
    });
    open->inShowCall = false;
}

void AdManager::LoadVideo(const std::string&) {}

bool AdManager::IsRewardedVideoReady() {
    IRewardedVideoService& service = Services::Video();
    return service.IsReady("rewardedVideo") || service.IsReady("");
}

void AdManager::ShowRewardedAds() {
    engine::Log::Info("[AdManager] default rewarded video requested");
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
    if (isTest) {
        if (callback) callback(true);
        return;
    }
    if (_advertisement) {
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
    if (!isTest && _advertisement) _advertisement->LoadInterstitial(unitId);
}

void AdManager::OnComplete(const std::string& unitId, std::function<void(bool)> callback) {
    auto it = _AdAction.find(unitId);
    if (it != _AdAction.end()) it->second->SetOnComplete(std::move(callback));
}

void AdManager::InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
                        const std::string& umKey) {
    if (!_adArgs) _adArgs = std::make_shared<AdArgs>();
    _adArgs->Appkey = appKey;
    _adArgs->Appsecret = appSecret;
    _adArgs->Appchannel = appChannel;
    _adArgs->UMKey = umKey;
}

void AdManager::RegisterPlatform(int type, PlatformFactory factory) { Factories()[type] = std::move(factory); }

void AdManager::CreateSDK(int type) {
    if (type != TYPE_TOLVAR_ANDROID && type != TYPE_TOLVAR_ANDROID_SIMPLETON) return;
    auto it = Factories().find(type);
    if (it == Factories().end() || !it->second) return;
    _advertisement = it->second();
    if (!_advertisement) return;
    // The two platforms want their debug switch at different moments.
    if (type == TYPE_TOLVAR_ANDROID_SIMPLETON) {
        _advertisement->SetDebug(isDebug);
        _advertisement->Init(_adArgs);
    } else {
        _advertisement->Init(_adArgs);
        _advertisement->SetDebug(isDebug);
    }
}

bool AdManager::CheckArgs() const {
    if (_adArgs) return true;
    engine::Log::Error("AdArgs参数为空,请先执行InitSdkID");
    return false;
}

std::shared_ptr<AdAction> AdManager::action(const std::string& unitId) const {
    auto it = _AdAction.find(unitId);
    return it == _AdAction.end() ? nullptr : it->second;
}
