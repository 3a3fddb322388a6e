/*
 * Starts the SDK and gives the ad wrappers their common route to Java. Each wrapper holds the
 * interop, its Java object and the activity that was current at construction. Ad methods are
 * packed into a runnable and handed to that activity, while listeners are set directly on the
 * calling thread. With a null object both do nothing.
 */
#include "game/services/sdk/TolvarSdk.h"

#include "engine/io/Log.h"

namespace {
constexpr const char* kSdkClass = "com/quenta/ads/TolvarSdk";
constexpr const char* kConsoleClass = "com/quenta/debug/Console";
}  // namespace

std::string JavaText(const std::vector<JavaValue>& args, std::size_t i) {
    if (i < args.size())
        if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}

std::int32_t JavaInt(const std::vector<JavaValue>& args, std::size_t i) {
    if (i < args.size())
        if (const auto* v = std::get_if<std::int32_t>(&args[i])) return *v;
    return 0;
}

void TolvarSdk::init(IJavaInterop& java, const std::string& appKey, const std::string& appSecret,
                     const std::string& channel) {
    java.CallStatic(kSdkClass, "init", "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                    {java.CurrentActivity(), appKey, appSecret, channel});
}

void TolvarSdk::debugMode(IJavaInterop& java) { java.SetStaticBool(kConsoleClass, "LOG_FLAG", true); }

void RunOnActivityUiThread(IJavaInterop& java, const JavaRef& activity, std::function<void()> run) {
    if (!activity) {
        engine::Log::Error("[TolvarSdk] no current activity: a UI-thread call was dropped");
        return;
    }
    java.Call(activity, "runOnUiThread", "(Ljava/lang/Runnable;)V", {java.Runnable(std::move(run))});
}

TolvarAdObject::TolvarAdObject(IJavaInterop& java, JavaRef object)
    : _java(java), _object(std::move(object)), _activity(java.CurrentActivity()) {}

void TolvarAdObject::PostToUiThread(const char* method, const char* signature) {
    if (!_object) return;
    IJavaInterop* java = &_java;
    // The runnable may run after this wrapper is gone, so it captures its own object reference and
    // text copies instead of `this`. The interop is captured as a raw pointer and must still exist
    // then.
    JavaRef object = _object;
    std::string name = method, sig = signature;
    RunOnActivityUiThread(_java, _activity, [java, object, name, sig] { java->Call(object, name, sig, {}); });
}

void TolvarAdObject::SetListener(const char* interfaceName, IJavaInterop::ProxyHandler handler) {
    if (!_object) return;
    // "com.quenta.ads.BannerAdListener" gives "(Lcom/quenta/ads/BannerAdListener;)V". JNI
    // signatures need slashes while Proxy takes the dotted name, so only `sig` is rewritten.
    std::string sig = std::string("(L") + interfaceName + ";)V";
    for (char& c : sig)
        if (c == '.') c = '/';
    _java.Call(_object, "setAdListener", sig, {_java.Proxy(interfaceName, std::move(handler))});
}
