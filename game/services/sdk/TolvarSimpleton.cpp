/*
 * Turns method calls on a C++ object into static calls of one Java class, and that class's
 * listener events back into std::function callbacks. Set-up, the loaded query and logging call
 * Java directly, while shows and hides go through PostStatic to the UI thread of the activity read
 * in the constructor. registCallBack copies the callbacks into a listener, so they have to be
 * assigned before it runs. That listener holds a reference back to this object for its log lines,
 * so the object must outlive the events Java can still deliver.
 */
#include "game/services/sdk/TolvarSimpleton.h"

#include <functional>
#include <sstream>
#include <thread>

namespace {
constexpr const char* kSimpletonClass = "com/quenta/ads/simple/Simpleton";
// JNI signatures for a void method taking one or two strings; PostStatic picks between them by
// argument count.
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
}  // namespace

// The strings are the method names of the Java interface. Another name, or an event whose callback
// is unset, is ignored.
void TolvarSDKInitListenerProxy::Invoke(const std::string& method, const std::vector<JavaValue>& args) const {
    if (method == "onInitSuccess") {
        if (initSucess) initSucess();
    } else if (method == "onInitFailed") {
        if (initError) initError(JavaText(args, 0));
    }
}

void SimpletonListenerProxy::Invoke(const std::string& method, const std::vector<JavaValue>& args) const {
    // These four events carry the same two texts and their callback types are aliases of one type,
    // so a single pointer can select the member. It stays null for the error and reward events,
    // which are handled below, and for unknown names, which do nothing.
    const SimpletonAdLoadedCallback* pair = nullptr;
    if (method == "onAdLoadSucceed") pair = &callback_adload;
    else if (method == "onAdShown") pair = &callback_shown;
    else if (method == "onAdClicked") pair = &callback_clicked;
    else if (method == "onAdClosed") pair = &callback_closed;

    std::string a = JavaText(args, 0), b = JavaText(args, 1);
    if (pair) {
        if (!*pair) return;
        _owner.AndroidLogE(method + " " + a + " " + b);
        (*pair)(a, b);
    } else if (method == "onAdLoadError") {
        if (!callback_error) return;
        _owner.AndroidLogE(method + " " + a + " " + b);
        callback_error(a, b);
    } else if (method == "onVideoCompleteRewarded") {
        if (!callback_reward) return;
        _owner.AndroidLogE(method + " " + a);
        callback_reward(a);
    }
}

// The activity is read once, here; every later post goes to this one, even if another becomes
// current.
TolvarSimpleton::TolvarSimpleton(IJavaInterop& java) : _java(java), _activity(java.CurrentActivity()) {}

void TolvarSimpleton::init(const std::string& appKey, const std::string& appSecret,
                           std::shared_ptr<TolvarSDKInitListenerProxy> listener) {
    // Without a listener this stays a default JavaRef and is still passed, because the signature
    // needs four arguments. With one, the lambda's shared_ptr keeps the listener alive as long as
    // the handler exists.
    JavaRef proxy;
    if (listener)
        proxy = _java.Proxy("com.quenta.ads.TolvarSDKInitListener",
                            [listener](const std::string& m, const std::vector<JavaValue>& a) { listener->Invoke(m, a); });
    _java.CallStatic(kSimpletonClass, "init",
                     "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;Lcom/quenta/ads/TolvarSDKInitListener;)V",
                     {_activity, appKey, appSecret, proxy});
}

void TolvarSimpleton::registCallBack() {
    // The handler shares ownership of this proxy, which would otherwise end with the method. The
    // callbacks are copies: assigning a member afterwards changes nothing for Java until this
    // method runs again.
    auto proxy = std::make_shared<SimpletonListenerProxy>(*this);
    proxy->callback_adload = callback_adload;
    proxy->callback_shown = callback_shown;
    proxy->callback_clicked = callback_clicked;
    proxy->callback_closed = callback_closed;
    proxy->callback_error = callback_error;
    proxy->callback_reward = callback_reward;
    AndroidLogE("Simpleton registCallBack");
    _java.CallStatic(kSimpletonClass, "setSimpletonListener", "(Lcom/quenta/ads/simple/SimpletonListener;)V",
                     {_java.Proxy("com.quenta.ads.simple.SimpletonListener",
                                  [proxy](const std::string& m, const std::vector<JavaValue>& a) { proxy->Invoke(m, a); })});
}

void TolvarSimpleton::InitEach(const char* method, const std::vector<std::string>& placementIds) {
    for (const auto& id : placementIds) _java.CallStatic(kSimpletonClass, method, kOneText, {id});
}

void TolvarSimpleton::initBannerAd(const std::vector<std::string>& ids) { InitEach("initBannerAd", ids); }
void TolvarSimpleton::initInterstitialAd(const std::vector<std::string>& ids) { InitEach("initInterstitialAd", ids); }
void TolvarSimpleton::initRewardedVideoAd(const std::vector<std::string>& ids) { InitEach("initRewardedVideoAd", ids); }
void TolvarSimpleton::initFloatVideoAd(const std::vector<std::string>& ids) { InitEach("initFloatVideoAd", ids); }

void TolvarSimpleton::PostStatic(const char* method, std::vector<JavaValue> args) {
    // The lambda may run after this method has returned, so it owns copies of the name, signature
    // and arguments and does not capture this. Only the interop object must still exist by then.
    IJavaInterop* java = &_java;
    std::string name = method;
    // showBannerAd passes {id, scene} and gets the two-string signature; hideBannerAd passes {id}
    // and gets the other. Any count but two is treated as one, so callers must pass one or two
    // strings.
    std::string sig = args.size() == 2 ? kTwoTexts : kOneText;
    RunOnActivityUiThread(_java, _activity, [java, name, sig, args] { java->CallStatic(kSimpletonClass, name, sig, args); });
}

void TolvarSimpleton::showBannerAd(const std::string& id, const std::string& scene) { PostStatic("showBannerAd", {id, scene}); }
void TolvarSimpleton::showInterstitialAd(const std::string& id, const std::string& scene) {
    PostStatic("showInterstitialAd", {id, scene});
}
void TolvarSimpleton::showVideoAd(const std::string& id, const std::string& scene) { PostStatic("showVideoAd", {id, scene}); }
void TolvarSimpleton::showFloatVideoAd(const std::string& id, const std::string& scene) {
    PostStatic("showFloatVideoAd", {id, scene});
}
void TolvarSimpleton::hideBannerAd(const std::string& id) { PostStatic("hideBannerAd", {id}); }
void TolvarSimpleton::hideFloatVideoAd(const std::string& id) { PostStatic("hideFloatVideoAd", {id}); }

bool TolvarSimpleton::IsLoadedAd(const std::string& id) {
    JavaValue answer = _java.CallStatic(kSimpletonClass, "isLoaded", "(Ljava/lang/String;)Z", {id});
    // get_if gives null when the answer holds something other than a bool, so such an answer
    // counts as not loaded instead of throwing.
    const bool* loaded = std::get_if<bool>(&answer);
    return loaded && *loaded;
}

void TolvarSimpleton::logMode() { _java.SetStaticBool("com/quenta/debug/Console", "LOG_FLAG", true); }

void TolvarSimpleton::AndroidLogE(const std::string& text) { _java.CallStatic(kSimpletonClass, "tolvarSDKELog", kOneText, {text}); }

void TolvarSimpleton::RunOnUIThread(std::function<void()> run) { RunOnActivityUiThread(_java, _activity, std::move(run)); }

// The text is a hash of the C++ thread id, good for telling threads apart in a log but not the
// system's thread number.
std::string TolvarSimpleton::CurrentThread() const {
    std::ostringstream out;
    out << std::hash<std::thread::id>{}(std::this_thread::get_id());
    return out.str();
}
