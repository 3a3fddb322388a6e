/*
 * Turns one host call into one event of the "host" service, with the arguments as a JSON array in
 * call order.
 */
#include "game/services/HostActivity.h"

#include "game/services/ServiceEvents.h"

namespace {

// Both methods carry the token as argument 0, the one place ArgsJson masks; their later arguments
// are logged whole.
bool IsAttribution(const std::string& method) { return method == "adjustEvent" || method == "adjustEventParam"; }

ServiceEvents::Json ArgsJson(const std::string& method, const std::vector<HostArg>& args) {
    ServiceEvents::Json out = ServiceEvents::Json::array();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const HostArg& a = args[i];
        if (const auto* s = std::get_if<std::string>(&a)) {
            // A 12-character token is logged as its first 4 characters and "***"; the first
            // argument of other methods stays readable.
            out.push_back(i == 0 && IsAttribution(method) ? ServiceEvents::Mask(*s) : *s);
        } else if (const auto* v = std::get_if<std::vector<std::string>>(&a)) {
            out.push_back(*v);
        } else if (const auto* n = std::get_if<std::vector<std::int64_t>>(&a)) {
            out.push_back(*n);
        }
    }
    return out;
}

}  // namespace

void RecordHostCall(const std::string& className, const std::string& method, const std::vector<HostArg>& args) {
    if (className.empty()) {
        ServiceEvents::Record("host", "CallActivity", {{"method", method}, {"args", ArgsJson(method, args)}});
    } else {
        ServiceEvents::Record("host", "CallStatic", {{"class", className}, {"method", method}, {"args", ArgsJson(method, args)}});
    }
}
