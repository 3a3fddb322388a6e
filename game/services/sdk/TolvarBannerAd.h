#pragma once
// The SDK's banner ("com.quenta.ads.TolvarBannerAd") for one unit, and the proxy of its Java listener.
//
//   TolvarBannerAd banner(java, unitId);
//   banner.CallBack_AdLoad = [] { ... };        // set before registCallBack: the proxy keeps copies
//   banner.registCallBack();
//   banner.loadAd();                             // posted to the UI thread
#include <functional>
#include <memory>
#include <string>

#include "game/services/sdk/TolvarSdk.h"

using BannerAdLoadCallback = std::function<void()>;
using BannerAdClickCallback = std::function<void()>;
using BannerAdShowCallback = std::function<void()>;
using BannerAdErrorCallback = std::function<void(int code, const std::string& message)>;

/// "com.quenta.ads.BannerAdListener": each method calls its copied callback when set.
class BannerAdListenerProxy {
public:
    BannerAdLoadCallback AdLoad;
    BannerAdErrorCallback AdError;
    BannerAdClickCallback AdClick;
    BannerAdShowCallback AdShow;
    void Invoke(const std::string& method, const std::vector<JavaValue>& args) const;
};

class TolvarBannerAd : public TolvarAdObject {
public:
    TolvarBannerAd(IJavaInterop& java, const std::string& unitId);

    BannerAdLoadCallback CallBack_AdLoad;
    BannerAdErrorCallback CallBack_AdError;
    BannerAdClickCallback CallBack_AdClick;
    BannerAdShowCallback CallBack_AdShow;

    void registCallBack();
    void loadAd() { PostToUiThread("load", "()V"); }
    void showAd() { PostToUiThread("show", "()V"); }
    void Dispose() {}
};
