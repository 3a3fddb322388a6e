/*
 * Answers the Java interface on a machine without Java by recording calls as "sdk" events and
 * handing back fixed results. Whatever should yield an object returns a token that is never null,
 * so code that checks for a null object or activity carries on, while calls and field reads return
 * an empty value. No state is kept between calls.
 */
#include "game/services/sdk/DesktopJava.h"

#include "game/services/ServiceEvents.h"

namespace {

// Turns the arguments into a JSON array, one entry each and in order. Text goes through Mask, a
// text list is written as its length only and an empty value as null, so {activity, key, secret}
// becomes "object" and two masked texts.
ServiceEvents::Json Args(const std::vector<JavaValue>& args) {
    ServiceEvents::Json out = ServiceEvents::Json::array();
    for (const auto& a : args) {
        if (const auto* b = std::get_if<bool>(&a)) out.push_back(*b);
        else if (const auto* i = std::get_if<std::int32_t>(&a)) out.push_back(*i);
        else if (const auto* f = std::get_if<float>(&a)) out.push_back(*f);
        else if (const auto* s = std::get_if<std::string>(&a)) out.push_back(ServiceEvents::Mask(*s));
        else if (const auto* v = std::get_if<std::vector<std::string>>(&a)) out.push_back(v->size());
        else if (const auto* n = std::get_if<std::vector<std::int64_t>>(&a)) out.push_back(*n);
        else if (std::holds_alternative<JavaRef>(a)) out.push_back("object");
        else out.push_back(nullptr);
    }
    return out;
}

JavaRef Token() { return std::make_shared<JavaObject>(); }

}  // namespace

JavaRef DesktopJava::CurrentActivity() { return Token(); }

JavaRef DesktopJava::NewObject(const std::string& className, const std::string&, const std::vector<JavaValue>& args) {
    ServiceEvents::Record("sdk", "NewObject", {{"class", className}, {"args", Args(args)}});
    return Token();
}

JavaValue DesktopJava::CallStatic(const std::string& className, const std::string& method, const std::string&,
                                  const std::vector<JavaValue>& args) {
    ServiceEvents::Record("sdk", "CallStatic", {{"class", className}, {"method", method}, {"args", Args(args)}});
    // An empty value holds no JavaRef, so TolvarRewardedVideoAd::getInstance gets a null object
    // here and its later loads and shows stop before reaching this class.
    return {};
}

JavaValue DesktopJava::Call(const JavaRef&, const std::string& method, const std::string&, const std::vector<JavaValue>& args) {
    ServiceEvents::Record("sdk", "Call", {{"method", method}, {"args", Args(args)}});
    return {};
}

void DesktopJava::SetStaticBool(const std::string& className, const std::string& field, bool value) {
    ServiceEvents::Record("sdk", "SetStatic", {{"class", className}, {"field", field}, {"value", value}});
}

JavaValue DesktopJava::GetStaticField(const std::string& className, const std::string& field, const std::string&) {
    ServiceEvents::Record("sdk", "GetStatic", {{"class", className}, {"field", field}});
    return {};
}

JavaRef DesktopJava::Proxy(const std::string& interfaceName, ProxyHandler) {
    ServiceEvents::Record("sdk", "Proxy", {{"interface", interfaceName}});
    return Token();
}

// The function is dropped without a record, so a posted load shows in the log as "runOnUiThread"
// with "object", not as "load".
JavaRef DesktopJava::Runnable(std::function<void()>) { return Token(); }
