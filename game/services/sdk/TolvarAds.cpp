// The three ad wrappers of the SDK and their listener proxies.
#include "game/services/sdk/TolvarBannerAd.h"
#include "game/services/sdk/TolvarInterstitialAd.h"
#include "game/services/sdk/TolvarRewardedVideoAd.h"

namespace {

template <class F>
void Fire(const F& callback) {
    // Calling an empty std::function throws, so callbacks the game left unset are skipped.
    if (callback) callback();
}

// Takes the error code from argument 0 and the message from argument 1. A missing or differently
// typed argument becomes 0 or empty text, so the callback still runs.
template <class F>
void FireError(const F& callback, const std::vector<JavaValue>& args) {
    if (callback) callback(JavaInt(args, 0), JavaText(args, 1));
}

// The proxy lives as long as the Java listener that calls it.
template <class Proxy>
IJavaInterop::ProxyHandler Handler(std::shared_ptr<Proxy> proxy) {
    return [proxy](const std::string& method, const std::vector<JavaValue>& args) { proxy->Invoke(method, args); };
}

std::unique_ptr<TolvarRewardedVideoAd>& SharedVideo() {
    static std::unique_ptr<TolvarRewardedVideoAd> shared;
    return shared;
}

}  // namespace

// Names are matched exactly, case included, and any other method name is ignored.
void BannerAdListenerProxy::Invoke(const std::string& method, const std::vector<JavaValue>& args) const {
    if (method == "onAdLoaded") Fire(AdLoad);
    else if (method == "onAdError") FireError(AdError, args);
    else if (method == "onAdClick") Fire(AdClick);
    else if (method == "onAdShow") Fire(AdShow);
}

void InterstitialAdListenerProxy::Invoke(const std::string& method, const std::vector<JavaValue>& args) const {
    if (method == "onAdLoaded") Fire(AdLoad);
    else if (method == "onAdError") FireError(AdError, args);
    else if (method == "onAdClose") Fire(AdClose);
    else if (method == "onAdClick") Fire(AdClick);
    else if (method == "onAdShow") Fire(AdShow);
}

// Reward and close are separate events, passed on in the order Java calls them; nothing here
// remembers whether a reward came before the close.
void RewardedVideoAdListenerProxy::Invoke(const std::string& method, const std::vector<JavaValue>& args) const {
    if (method == "onAdLoaded") Fire(AdLoad);
    else if (method == "onAdError") FireError(AdError, args);
    else if (method == "onVideoReward") Fire(AdReward);
    else if (method == "onAdClose") Fire(AdClose);
    else if (method == "onAdClick") Fire(AdClick);
    else if (method == "onAdShow") Fire(AdShow);
    else if (method == "onVideoPlayStart") Fire(AdStart);
}

// The Java object is made at once on the calling thread, unlike load and show, which are posted.
// If NewObject answers null the wrapper still exists, but its later calls do nothing.
TolvarBannerAd::TolvarBannerAd(IJavaInterop& java, const std::string& unitId)
    : TolvarAdObject(java, java.NewObject("com/quenta/ads/TolvarBannerAd", "(Ljava/lang/String;)V", {unitId})) {}

void TolvarBannerAd::registCallBack() {
    auto proxy = std::make_shared<BannerAdListenerProxy>();
    proxy->AdLoad = CallBack_AdLoad;
    proxy->AdError = CallBack_AdError;
    proxy->AdClick = CallBack_AdClick;
    proxy->AdShow = CallBack_AdShow;
    // The handler holds the proxy and not this wrapper, so a Java event that arrives after the
    // wrapper is gone still finds its callbacks.
    SetListener("com.quenta.ads.BannerAdListener", Handler(proxy));
}

TolvarInterstitialAd::TolvarInterstitialAd(IJavaInterop& java, const std::string& unitId)
    : TolvarAdObject(java, java.NewObject("com/quenta/ads/TolvarInterstitialAd", "(Ljava/lang/String;)V", {unitId})) {}

void TolvarInterstitialAd::registCallBack() {
    auto proxy = std::make_shared<InterstitialAdListenerProxy>();
    proxy->AdLoad = CallBack_AdLoad;
    proxy->AdError = CallBack_AdError;
    proxy->AdClose = CallBack_AdClose;
    proxy->AdClick = CallBack_AdClick;
    proxy->AdShow = CallBack_AdShow;
    SetListener("com.quenta.ads.InterstitialAdListener", Handler(proxy));
}

// The wrapper also keeps a reference to the first call's `java` and ignores that of later calls,
// so this interop must outlive the wrapper.
TolvarRewardedVideoAd& TolvarRewardedVideoAd::getInstance(IJavaInterop& java, const std::string& unitId) {
    auto& shared = SharedVideo();
    if (!shared) {
        JavaValue object = java.CallStatic("com/quenta/ads/TolvarRewardedVideoAd", "getInstance",
                                           "(Ljava/lang/String;)Lcom/quenta/ads/TolvarRewardedVideoAd;", {unitId});
        // A result without a JavaRef gives null here. The wrapper is then kept with a null object,
        // and later calls return it without asking Java again until ResetInstance.
        const JavaRef* ref = std::get_if<JavaRef>(&object);
        // The constructor is private, so std::make_unique could not call it.
        shared.reset(new TolvarRewardedVideoAd(java, ref ? *ref : nullptr));
    }
    return *shared;
}

// Destroys the wrapper, so a reference from an earlier getInstance must not be used afterwards.
void TolvarRewardedVideoAd::ResetInstance() { SharedVideo().reset(); }

void TolvarRewardedVideoAd::registCallBack() {
    auto proxy = std::make_shared<RewardedVideoAdListenerProxy>();
    proxy->AdLoad = CallBack_AdLoad;
    proxy->AdError = CallBack_AdError;
    proxy->AdReward = CallBack_AdReward;
    proxy->AdClose = CallBack_AdClose;
    proxy->AdClick = CallBack_AdClick;
    proxy->AdShow = CallBack_AdShow;
    proxy->AdStart = CallBack_AdStart;
    SetListener("com.quenta.ads.RewardedVideoAdListener", Handler(proxy));
}
