#pragma once
// The SDK's single static entry class ("com.quenta.ads.simple.Simpleton"): init, one listener for every
// ad kind, per-placement set-up, shows and hides on the UI thread, and the loaded query on the calling
// thread. The game keeps one of these per ad platform; the Java side it drives is static.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/sdk/TolvarSdk.h"

using SimpletonInitSuccessCallback = std::function<void()>;
using SimpletonInitErrorCallback = std::function<void(const std::string& message)>;
using SimpletonAdLoadedCallback = std::function<void(const std::string& adType, const std::string& placementId)>;
using SimpletonAdShownCallback = SimpletonAdLoadedCallback;
using SimpletonAdClickedCallback = SimpletonAdLoadedCallback;
using SimpletonAdClosedCallback = SimpletonAdLoadedCallback;
using SimpletonAdErrorCallback = std::function<void(const std::string& adType, const std::string& message)>;
using SimpletonAdRewardCallback = std::function<void(const std::string& placementId)>;

/// "com.quenta.ads.TolvarSDKInitListener".
class TolvarSDKInitListenerProxy {
public:
    SimpletonInitSuccessCallback initSucess;
    SimpletonInitErrorCallback initError;
    void Invoke(const std::string& method, const std::vector<JavaValue>& args) const;
};

class TolvarSimpleton;

/// "com.quenta.ads.simple.SimpletonListener": a set callback first gets a line in the SDK's error log.
class SimpletonListenerProxy {
public:
    explicit SimpletonListenerProxy(TolvarSimpleton& owner) : _owner(owner) {}
    SimpletonAdLoadedCallback callback_adload;
    SimpletonAdShownCallback callback_shown;
    SimpletonAdClickedCallback callback_clicked;
    SimpletonAdClosedCallback callback_closed;
    SimpletonAdErrorCallback callback_error;
    SimpletonAdRewardCallback callback_reward;
    void Invoke(const std::string& method, const std::vector<JavaValue>& args) const;

private:
    TolvarSimpleton& _owner;
};

class TolvarSimpleton {
public:
    static constexpr const char* TolvarDefaultScence = "tolvar_default";

    explicit TolvarSimpleton(IJavaInterop& java);

    SimpletonAdLoadedCallback callback_adload;
    SimpletonAdShownCallback callback_shown;
    SimpletonAdClickedCallback callback_clicked;
    SimpletonAdClosedCallback callback_closed;
    SimpletonAdErrorCallback callback_error;
    SimpletonAdRewardCallback callback_reward;

    void init(const std::string& appKey, const std::string& appSecret, std::shared_ptr<TolvarSDKInitListenerProxy> listener);
    /// Hands the SDK a listener holding the callbacks as they are now.
    void registCallBack();

    /// One static call per placement, in order; nothing for none.
    void initBannerAd(const std::vector<std::string>& placementIds);
    void initInterstitialAd(const std::vector<std::string>& placementIds);
    void initRewardedVideoAd(const std::vector<std::string>& placementIds);
    void initFloatVideoAd(const std::vector<std::string>& placementIds);

    void showBannerAd(const std::string& placementId, const std::string& scene = TolvarDefaultScence);
    void showInterstitialAd(const std::string& placementId, const std::string& scene = TolvarDefaultScence);
    void showVideoAd(const std::string& placementId, const std::string& scene = TolvarDefaultScence);
    void showFloatVideoAd(const std::string& placementId, const std::string& scene = TolvarDefaultScence);
    void hideBannerAd(const std::string& placementId);
    void hideFloatVideoAd(const std::string& placementId);

    /// Asked on the calling thread.
    bool IsLoadedAd(const std::string& placementId);
    void logMode();
    void AndroidLogE(const std::string& text);
    void RunOnUIThread(std::function<void()> run);
    std::string CurrentThread() const;

private:
    void InitEach(const char* method, const std::vector<std::string>& placementIds);
    void PostStatic(const char* method, std::vector<JavaValue> args);

    IJavaInterop& _java;
    JavaRef _activity;
};
