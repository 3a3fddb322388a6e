/*
 * Carries the game's host calls into Java and the host's messages back. An outgoing call is
 * logged, looked up by class and method in a fixed table of JNI signatures, converted to Java
 * values, made through the interop, and its answer converted back to a HostValue. Incoming
 * messages arrive at a proxy that the constructor registers and the destructor releases; they are
 * queued on the main dispatcher before they reach the game.
 */
#include "game/services/JavaHostActivity.h"

#include <string_view>

#include "engine/io/Dispatcher.h"
#include "engine/io/Log.h"
#include "game/services/CallbackHandler.h"
#include "game/services/NativeBridge.h"
#include "game/services/ServiceEvents.h"

namespace {

constexpr const char* kReceiverSignature = "(Lcom/cellburst/jni/HostReceiver;)V";

// One callable method. A call is refused unless it has a row in the table below, so a new host
// method needs its row there first. Names match exactly, with the class in dotted form.
struct HostMethod {
    std::string_view className;  // empty: a method of the current activity
    std::string_view method;
    std::string_view signature;
};

// The host's methods with the shapes the bridge calls them by.
constexpr HostMethod kMethods[] = {
    {NativeBridge::kUtilClass, "startShareFB", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {NativeBridge::kUtilClass, "startShareMessenger", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {NativeBridge::kUtilClass, "getMemory", "()F"},
    {"", "GetReloadData", "()Ljava/lang/String;"},
    {"", "SetReloadData", "(Ljava/lang/String;)Z"},
    {"", "adjustEvent", "(Ljava/lang/String;)V"},
    {"", "adjustEventParam", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V"},
    {"", "getIsAdTest", "()Z"},
    {"", "getIsUmTest", "()Z"},
    {"", "getIsAdDebug", "()Z"},
    {"", "getIsUmDebug", "()Z"},
    {"", "getAdParam", "()[Ljava/lang/String;"},
    {"", "getABTestValue", "(Ljava/lang/String;)Ljava/lang/String;"},
    {"", "isABTestKey", "(Ljava/lang/String;Ljava/lang/String;)Z"},
    {"", "HasOldApp", "()Z"},
    {"", "showVibrator", "([J)Z"},
    {"", "cancelVibrator", "()Z"},
};

// JNI names classes with slashes: "com.common.core.CommonCoreUtil" becomes
// "com/common/core/CommonCoreUtil". The table is searched with the dotted name, so this is applied
// only after the lookup.
std::string Slashed(std::string name) {
    for (char& c : name)
        if (c == '.') c = '/';
    return name;
}

// Each argument keeps its own type on the way: a text, an array of texts or an array of 64-bit
// integers. The order is kept too, since the signature fixes what stands at each position.
std::vector<JavaValue> ToJava(const std::vector<HostArg>& args) {
    std::vector<JavaValue> out;
    out.reserve(args.size());
    for (const HostArg& a : args) std::visit([&out](const auto& v) { out.emplace_back(v); }, a);
    return out;
}

// Passes on the types a HostValue can hold. Any other Java value, such as an integer, becomes the
// empty answer, which callers treat like a call that was not made.
HostValue ToHost(const JavaValue& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* f = std::get_if<float>(&v)) return *f;
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* a = std::get_if<std::vector<std::string>>(&v)) return *a;
    if (const auto* o = std::get_if<JavaRef>(&v)) return *o;
    return std::monostate{};
}

}  // namespace

// The callback captures nothing of this object, so a message delivered after the host is destroyed
// touches none of its members.
JavaHostActivity::JavaHostActivity(std::shared_ptr<IJavaInterop> java) : _java(std::move(java)) {
    // Runs on the host's Java thread: only the message is copied there, the delivery waits for the
    // main thread (the receiver is a scene object).
    _receiver = _java->Proxy(kReceiverInterface, [](const std::string& method, const std::vector<JavaValue>& args) {
        // The three texts are copied into the queued task because it runs later, when `args` may
        // be gone.
        if (method != "onMessage") return;
        engine::Dispatcher::Main().Enqueue(
            [object = JavaText(args, 0), name = JavaText(args, 1), message = JavaText(args, 2)] {
                CallbackHandler::SendMessage(object, name, message);
            });
    });
    if (!_receiver) {
        engine::Log::Error("[Host] no receiver for the host's messages: share answers will not arrive");
        return;
    }
    // Only a receiver that was really created is handed over; the destructor makes the same test,
    // so each release has a registration before it.
    _java->CallStatic(kMessagesClass, "setReceiver", kReceiverSignature, {_receiver});
}

JavaHostActivity::~JavaHostActivity() {
    if (_receiver) _java->CallStatic(kMessagesClass, "release", kReceiverSignature, {_receiver});
}

std::string JavaHostActivity::Signature(const std::string& className, const std::string& method) {
    for (const HostMethod& m : kMethods)
        if (m.className == className && m.method == method) return std::string(m.signature);
    return {};
}

HostValue JavaHostActivity::CallStatic(const std::string& className, const std::string& method,
                                       const std::vector<HostArg>& args) {
    RecordHostCall(className, method, args);
    std::string signature = Signature(className, method);
    // An empty class name would match the activity's rows in the table, so it is refused here even
    // when a signature was found.
    if (signature.empty() || className.empty()) {
        engine::Log::Error("[Host] the host has no static method " + className + "." + method);
        return std::monostate{};
    }
    return ToHost(_java->CallStatic(Slashed(className), method, signature, ToJava(args)));
}

HostValue JavaHostActivity::CallActivity(const std::string& method, const std::vector<HostArg>& args) {
    // Logged before the checks, so the events log also shows calls that were then refused for want
    // of a signature or an activity.
    RecordHostCall("", method, args);
    std::string signature = Signature("", method);
    if (signature.empty()) {
        engine::Log::Error("[Host] the activity has no method " + method);
        return std::monostate{};
    }
    JavaRef activity = _java->CurrentActivity();
    if (!activity) {
        engine::Log::Error("[Host] no current activity: " + method + " was not called");
        return std::monostate{};
    }
    return ToHost(_java->Call(activity, method, signature, ToJava(args)));
}

HostValue JavaHostActivity::GetStaticField(const std::string& className, const std::string& field) {
    ServiceEvents::Record("host", "GetStaticField", {{"class", className}, {"field", field}});
    // The field's type is its own class: for "a.b.C" the descriptor is "La/b/C;".
    return ToHost(_java->GetStaticField(Slashed(className), field, "L" + Slashed(className) + ";"));
}

void JavaHostActivity::Vibrate() {
    ServiceEvents::Record("host", "Vibrate");
    JavaRef activity = _java->CurrentActivity();
    JavaValue service;
    if (activity)
        service = _java->Call(activity, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                              {std::string(kVibratorService)});
    // Without an activity `service` keeps its default value. The test turns away both a value that
    // is no object and an empty reference.
    const JavaRef* vibrator = std::get_if<JavaRef>(&service);
    if (!vibrator || !*vibrator) {
        engine::Log::Warn("[Host] no vibrator: the device did not vibrate");
        return;
    }
    // A pattern of no delay then one pulse, not repeated: the one-shot call every Android level has.
    _java->Call(*vibrator, "vibrate", "([JI)V", {std::vector<std::int64_t>{0, kVibrateMilliseconds}, std::int32_t{-1}});
}
