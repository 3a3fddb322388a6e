/*
 * Wraps one interstitial object on the Java side and routes its listener events back to the game.
 * The callbacks are set on the ad, registCallBack copies them into a listener proxy, and Invoke
 * picks one by the Java method name. Loading and showing go the other way, through PostToUiThread.
 */
#pragma once
// The SDK's interstitial ("com.quenta.ads.TolvarInterstitialAd") for one unit, and the proxy of its
// Java listener. Used like TolvarBannerAd.
#include <functional>
#include <string>

#include "game/services/sdk/TolvarSdk.h"

using InterstitialAdLoadCallback = std::function<void()>;
using InterstitialAdClickCallback = std::function<void()>;
using InterstitialAdCloseCallback = std::function<void()>;
using InterstitialAdShowCallback = std::function<void()>;
using InterstitialAdErrorCallback = std::function<void(int code, const std::string& message)>;

/// "com.quenta.ads.InterstitialAdListener": each method calls its copied callback when set.
class InterstitialAdListenerProxy {
public:
    InterstitialAdLoadCallback AdLoad;
    InterstitialAdErrorCallback AdError;
    InterstitialAdCloseCallback AdClose;
    InterstitialAdClickCallback AdClick;
    InterstitialAdShowCallback AdShow;
    // `args` matters only for "onAdError", which carries the code and the message.
    void Invoke(const std::string& method, const std::vector<JavaValue>& args) const;
};

class TolvarInterstitialAd : public TolvarAdObject {
public:
    TolvarInterstitialAd(IJavaInterop& java, const std::string& unitId);

    InterstitialAdLoadCallback CallBack_AdLoad;
    InterstitialAdErrorCallback CallBack_AdError;
    InterstitialAdClickCallback CallBack_AdClick;
    InterstitialAdCloseCallback CallBack_AdClose;
    InterstitialAdShowCallback CallBack_AdShow;

    // The CallBack_ fields reach the Java listener only through this call, so an ad loaded without
    // it reports nothing.
    void registCallBack();
    void loadAd() { PostToUiThread("load", "()V"); }
    void showAd() { PostToUiThread("show", "()V"); }
    void Dispose() {}
};
