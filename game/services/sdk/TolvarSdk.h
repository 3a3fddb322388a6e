#pragma once
// The maker's ad SDK entry ("com.quenta.ads.TolvarSdk") and the Java object behind each ad wrapper:
// made once per ad unit, its loads and shows posted to the activity's UI thread.
#include <string>

#include "game/services/sdk/JavaInterop.h"

class TolvarSdk {
public:
    static constexpr const char* CHANNEL_GOOGLEPLAY = "gp";
    static constexpr const char* CHANNEL_9APPS = "9apps";

    /// The SDK's static init with the current activity first.
    static void init(IJavaInterop& java, const std::string& appKey, const std::string& appSecret,
                     const std::string& channel);
    /// Switches the SDK's debug console on ("com.quenta.debug.Console".LOG_FLAG).
    static void debugMode(IJavaInterop& java);
};

/// What the three ad wrappers share: the Java ad object, the activity read when the wrapper was made, and
/// the UI-thread post of a no-argument method of the ad object.
class TolvarAdObject {
public:
    IJavaInterop& java() const { return _java; }
    const JavaRef& object() const { return _object; }

protected:
    TolvarAdObject(IJavaInterop& java, JavaRef object);
    /// Posts `method` (signature `signature`) of the ad object to the UI thread and returns at once.
    void PostToUiThread(const char* method, const char* signature);
    /// setAdListener with a proxy of `interfaceName` whose methods reach `handler`.
    void SetListener(const char* interfaceName, IJavaInterop::ProxyHandler handler);

private:
    IJavaInterop& _java;
    JavaRef _object;
    JavaRef _activity;
};

/// Runs `run` on the activity's UI thread ("runOnUiThread"); nothing without an activity.
void RunOnActivityUiThread(IJavaInterop& java, const JavaRef& activity, std::function<void()> run);
