/*
 * Turns command-line text into the option values that later decide how the device services behave.
 * Declare hooks the parsing into the command line, and ApplySvc handles one key=value pair at a
 * time, so a repeated key simply overwrites what an earlier one set. The two resolvers at the end
 * settle the Auto modes, which need to know whether the run has a window.
 */
#include "game/services/ServiceOptions.h"

#include "engine/app/CommandLine.h"
#include "engine/io/Http.h"

namespace {

// Callers return this text as is; a non-empty return is what marks the option as refused.
std::string Bad(std::string_view key, std::string_view value, std::string_view allowed) {
    return "--svc " + std::string(key) + ": unknown value \"" + std::string(value) + "\" (use " +
           std::string(allowed) + ")";
}

}  // namespace

ServiceOptions& ServiceOptions::Current() {
    static ServiceOptions options;
    return options;
}

std::string ServiceOptions::ApplySvc(std::string_view kv) {
    std::size_t eq = kv.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return "--svc needs key=value (video=..., share=..., web=...), got \"" + std::string(kv) + "\"";
    std::string_view key = kv.substr(0, eq);
    std::string_view value = kv.substr(eq + 1);
    if (key == "video") {
        if (value == "modal") video = VideoMode::Modal;
        else if (value == "finished") video = VideoMode::Finished;
        else if (value == "skipped") video = VideoMode::Skipped;
        else if (value == "failed") video = VideoMode::Failed;
        else if (value == "none") video = VideoMode::None;
        else return Bad(key, value, "modal, finished, skipped, failed or none");
        return {};
    }
    if (key == "share") {
        if (value == "success") share = ShareMode::Success;
        else if (value == "fail") share = ShareMode::Fail;
        else if (value == "none") share = ShareMode::None;
        else return Bad(key, value, "success, fail or none");
        return {};
    }
    if (key == "web") {
        if (value == "off") {
            web = WebMode::Off;
            // Drops the address of an earlier web=URL, so webUrl is filled only while the mode is
            // Url.
            webUrl.clear();
            return {};
        }
        // Checked before anything is assigned, so a refused address leaves the previous web
        // setting in place.
        if (!engine::IsHttpUrl(value)) return Bad(key, value, "off or an http(s) base address");
        web = WebMode::Url;
        webUrl = std::string(value);
        while (!webUrl.empty() && webUrl.back() == '/') webUrl.pop_back();
        return {};
    }
    return "--svc: unknown key \"" + std::string(key) + "\" (use video, share or web)";
}

// The handlers capture this, so the options object must outlive the command line's use of them.
void ServiceOptions::Declare(engine::CommandLine& cl) {
    cl.AddOption("events", "FILE", "every analytics, ad, host, attribution and HTTP call as JSON lines",
                 [this](std::string_view v) -> std::string {
                     if (v.empty()) return "--events needs a file";
                     eventsFile = std::string(v);
                     return {};
                 });
    cl.AddOption("svc", "KEY=VALUE",
                 "service stand-ins: video=modal|finished|skipped|failed|none, share=success|fail|none, "
                 "web=off|URL (repeatable)",
                 [this](std::string_view v) { return ApplySvc(v); });
    cl.AddOption("platform", "NAME", "behave as android or iphone", [this](std::string_view v) -> std::string {
        if (v == "android") platform = DevicePlatform::Android;
        else if (v == "iphone") platform = DevicePlatform::IPhone;
        else return "--platform: unknown value \"" + std::string(v) + "\" (use android or iphone)";
        return {};
    });
}

// An explicit mode wins whether or not there is a window; only Auto depends on it.
VideoMode ServiceOptions::EffectiveVideo(bool windowed) const {
    if (video != VideoMode::Auto) return video;
    return windowed ? VideoMode::Modal : VideoMode::Finished;
}

bool ServiceOptions::WebEnabled(bool windowed) const {
    if (web == WebMode::Off) return false;
    if (web == WebMode::Url) return true;
    return windowed;
}
