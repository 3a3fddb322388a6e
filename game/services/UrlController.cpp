/*
 * Builds form requests for the web service, sends them through the shared HTTP client and filters
 * what comes back. Every request passes through Send, which records it, decides whether it may go
 * out and wraps the reply handler so that it does nothing once the component is gone. Post, GetUrl
 * and PostUrl differ in which replies they pass on and which failures they log. GetConfig adds the
 * store-link check on top of Post.
 */
#include "game/services/UrlController.h"

#include "engine/io/Log.h"
#include "game/data/GameData.h"
#include "game/services/GameSettings.h"
#include "game/services/ServiceEvents.h"
#include "game/services/ServiceOptions.h"
#include "game/services/Services.h"
#include "game/services/StoreLink.h"

namespace {

// An empty string means there is no phrase for the status; LogFailure then leaves out the space as
// well.
const char* Reason(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

// Identifiers (package name, user id) and user data never go to the log whole.
ServiceEvents::Json FieldsJson(const engine::HttpFields& fields) {
    // Starting from an explicit object makes a request without fields appear as {} in the events
    // log; a default-constructed value would be null.
    ServiceEvents::Json j = ServiceEvents::Json::object();
    for (const auto& [k, v] : fields) {
        // Matching is by exact field name, so a new field carrying an identifier must be added
        // here or it is logged in full.
        if (k == "pkg_name" || k == "user_id") j[k] = ServiceEvents::Mask(v);
        else if (k == "user_data") j[k] = std::to_string(v.size()) + " bytes";
        else j[k] = v;
    }
    return j;
}

}  // namespace

UrlController::UrlController() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

UrlController::~UrlController() {
    // Cleared only while it still points here, so destroying an old client does not unregister a
    // newer one that has called Init.
    if (Instance == this) Instance = nullptr;
}

void UrlController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // This is the only owner, so releasing it expires the weak pointers held by outstanding
    // replies. Requests already sent are not cancelled; their callbacks are just skipped.
    _alive.reset();
}

void UrlController::Init() { Instance = this; }

std::string UrlController::BaseAddress() {
    const ServiceOptions& o = Services::Options();
    // The override counts only in Url mode. The setting is trimmed below in the same way, because
    // the request paths start with their own slash.
    std::string base = o.web == WebMode::Url ? o.webUrl : GameSettings::String("webServiceBaseUrl");
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

bool UrlController::Enabled() { return Services::Options().WebEnabled(Services::Windowed()); }

engine::HttpFields UrlController::ConfigFields(const std::string& packageName) {
    return {{"pkg_name", packageName}, {"ver_code", "1"}, {"ver_name", "1"}, {"os", "android"}};
}

void UrlController::GetConfig(const std::string& packageName, TextCallback callback) {
    Post(BaseAddress() + "/api/v1/getConfig", ConfigFields(packageName),
         [cb = std::move(callback)](const std::string& reply) {
             // The link is outside input: only an allowed https link reaches the caller.
             std::string link = StoreLink::FromReply(reply);
             // "empty" describes the raw reply, which separates two cases: accepted false with
             // empty true means the service sent nothing, while accepted false with empty false
             // means its text gave no usable link.
             ServiceEvents::Record("http", "StoreLink", {{"accepted", !link.empty()}, {"empty", reply.empty()}});
             // After a 200 reply the callback runs even for a refused link, with empty text. After
             // a failed request it does not run at all, so callers must not wait for it.
             if (cb) cb(link);
         });
}

void UrlController::GetData(const std::string& packageName, const std::string& userId, TextCallback callback) {
    engine::HttpFields fields = ConfigFields(packageName);
    fields.emplace_back("user_id", userId);
    Post(BaseAddress() + "/api/v1/getData", fields, std::move(callback));
}

void UrlController::SaveData(const std::string& packageName, const std::string& userId, const std::string& data,
                             TextCallback callback) {
    engine::HttpFields fields = ConfigFields(packageName);
    fields.emplace_back("user_id", userId);
    fields.emplace_back("user_data", data);
    Post(BaseAddress() + "/api/v1/saveData", fields, std::move(callback));
}

void UrlController::LogFailure(const engine::HttpResponse& r) {
    // A status of 400 or more without a transport error is logged as a status line, for example
    // "HTTP/1.1 404 Not Found", or "HTTP/1.1 418" where no phrase is known.
    if (r.error.empty() && r.status >= 400) {
        std::string text = "HTTP/1.1 " + std::to_string(r.status);
        if (*Reason(r.status)) text += std::string(" ") + Reason(r.status);
        engine::Log::Warn(kLogPrefix + text);
    } else {
        // A transport error is logged as 0 whatever the status field holds; an unexpected status
        // below 400, such as 204, is logged as its number.
        engine::Log::Warn(kLogPrefix + std::to_string(r.error.empty() ? r.status : 0));
    }
}

void UrlController::Send(const std::string& method, const std::string& address, const engine::HttpFields& fields,
                         std::function<void(const engine::HttpResponse&)> onReply) {
    bool enabled = Enabled();
    bool valid = engine::IsHttpUrl(address);
    // Recorded before the early returns, so requests that are held back also appear in the events
    // log, with "sent" false.
    ServiceEvents::Record("http", method,
                          {{"url", engine::RedactUrl(address)}, {"fields", FieldsJson(fields)}, {"sent", enabled && valid}});
    if (!enabled) {
        engine::Log::Info("[UrlController] web service off: no request to " + engine::RedactUrl(address));
        return;
    }
    if (!valid) {
        engine::Log::Error("[UrlController] the web-service address is not an http(s) address");
        return;
    }
    // rfind with position 0 tests only the start of the text. This is a warning and the request
    // still goes out; an address given by the web=URL override is exempt, so a local http server
    // can be used quietly.
    if (address.rfind("https://", 0) != 0 && Services::Options().web != WebMode::Url)
        engine::Log::Warn("[UrlController] the web-service setting is not an https address");
    // The reply may arrive after this component is destroyed, so the handler captures a weak
    // pointer and copies of what it needs, never this.
    std::weak_ptr<int> alive = _alive;
    auto reply = [alive, address, method, onReply = std::move(onReply)](const engine::HttpResponse& r) {
        // Logged before the liveness test, so a reply that comes too late still leaves a trace.
        ServiceEvents::Record("http", "Reply",
                              {{"url", engine::RedactUrl(address)}, {"method", method}, {"status", r.status},
                               {"error", !r.error.empty()}, {"bytes", r.body.size()}});
        if (alive.expired()) return;
        onReply(r);
    };
    // A GET carries no form: its fields would reach the events log but not the request. Any other
    // method name is sent as a form POST.
    if (method == "GET") Services::Http().Get(address, std::move(reply));
    else Services::Http().PostForm(address, fields, std::move(reply));
}

void UrlController::Post(const std::string& address, const engine::HttpFields& fields, TextCallback callback) {
    Send("POST", address, fields, [cb = std::move(callback)](const engine::HttpResponse& r) {
        // Only exactly 200 counts as success. A 204, for instance, goes to LogFailure and the
        // caller hears nothing.
        if (r.error.empty() && r.status == 200) {
            if (cb) cb(r.body);
            return;
        }
        LogFailure(r);
    });
}

void UrlController::GetUrl(const std::string& address, TextCallback callback) {
    Send("GET", address, {}, [cb = std::move(callback)](const engine::HttpResponse& r) {
        if (r.error.empty() && r.status == 200) {
            if (cb) cb(r.body);
            return;
        }
        // Quieter than Post: transport errors and odd statuses below 400 are dropped without a log
        // line from here.
        if (r.error.empty() && r.status >= 400) LogFailure(r);
    });
}

void UrlController::PostUrl(const std::string& address, const std::string& eventName, const engine::HttpFields& fields) {
    Send("POST", address + "/" + eventName, fields, [](const engine::HttpResponse& r) {
        if (r.error.empty() && r.status >= 400) LogFailure(r);
    });
}

void UrlController::SetGameUser() {
    // Rebuilt from scratch on each call, so the advertising id is the one GameData gives at that
    // moment. Nothing is sent here; the map is only read through postData(), which iterates in key
    // order, not in the order written below.
    _postData.clear();
    _postData["gameName"] = "Cellburst";
    _postData["mac"] = "";
    _postData["version"] = "0.1.0";
    _postData["platform"] = "release";
    _postData["gaid"] = GameData::GetGaid();
}
