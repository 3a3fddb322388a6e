#pragma once
// The SDK's rewarded video ("com.quenta.ads.TolvarRewardedVideoAd"): one shared wrapper, made by the
// first getInstance with that call's unit id; later calls return it whatever id they pass.
#include <functional>
#include <memory>
#include <string>

#include "game/services/sdk/TolvarSdk.h"

using VideoAdLoadCallback = std::function<void()>;
using VideoAdRewardCallback = std::function<void()>;
using VideoAdClickCallback = std::function<void()>;
using VideoAdCloseCallback = std::function<void()>;
using VideoAdStartCallback = std::function<void()>;
using VideoAdShowCallback = std::function<void()>;
using VideoAdErrorCallback = std::function<void(int code, const std::string& message)>;

/// "com.quenta.ads.RewardedVideoAdListener": each method calls its copied callback when set.
class RewardedVideoAdListenerProxy {
public:
    VideoAdLoadCallback AdLoad;
    VideoAdErrorCallback AdError;
    VideoAdRewardCallback AdReward;
    VideoAdCloseCallback AdClose;
    VideoAdClickCallback AdClick;
    VideoAdShowCallback AdShow;
    VideoAdStartCallback AdStart;
    void Invoke(const std::string& method, const std::vector<JavaValue>& args) const;
};

class TolvarRewardedVideoAd : public TolvarAdObject {
public:
    static TolvarRewardedVideoAd& getInstance(IJavaInterop& java, const std::string& unitId);
    /// Forgets the shared wrapper (tests, and a new Java machine).
    static void ResetInstance();

    VideoAdLoadCallback CallBack_AdLoad;
    VideoAdRewardCallback CallBack_AdReward;
    VideoAdClickCallback CallBack_AdClick;
    VideoAdCloseCallback CallBack_AdClose;
    VideoAdStartCallback CallBack_AdStart;
    VideoAdShowCallback CallBack_AdShow;
    VideoAdErrorCallback CallBack_AdError;

    void registCallBack();
    void loadAd() { PostToUiThread("load", "()V"); }
    /// The Java show answers a boolean, which the game ignores.
    void showAd() { PostToUiThread("show", "()Z"); }
    void Dispose() {}

private:
    TolvarRewardedVideoAd(IJavaInterop& java, JavaRef object) : TolvarAdObject(java, std::move(object)) {}
};
