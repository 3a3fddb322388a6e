/*
 * Holds the one registry of live device services and hands out references to them. A getter called
 * before any install builds a headless set from the current options, while the two install
 * functions build a set explicitly and then wire up event logging. The setters replace single
 * services on top of an existing set. The HTTP client and the process's Java machine live outside
 * that set, so installing again leaves both as they were.
 */
#include "game/services/Services.h"

#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "game/data/GameData.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustEventConfig.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/CallbackHandler.h"
#include "game/services/DesktopVideoService.h"
#include "game/services/GameSettings.h"
#include "game/services/HostActivity.h"
#include "game/services/JavaHostActivity.h"
#include "game/services/NativeBridge.h"
#include "game/services/ServiceEvents.h"
#include "game/services/UrlController.h"
#include "game/data/ResetRegistry.h"
#include "game/services/sdk/DesktopJava.h"
#include "game/services/sdk/TolvarRewardedVideoAd.h"

namespace {

// Owns the services through shared pointers. The getters return plain references into it, so a
// reference must not be kept across a setter, a new install or Reset.
struct Registry {
    std::shared_ptr<IRewardedVideoService> video;
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IHostActivity> host;
    std::shared_ptr<IJavaInterop> java;
    std::shared_ptr<IJavaInterop> machine;  // the process's own Java machine, when it has one
    std::shared_ptr<engine::HttpClient> http;
    ServiceOptions options;
    bool installed = false;
    bool windowed = false;
};

// A function-local static is created on first use, so code running during static initialisation
// can already reach it.
Registry& R() {
    static Registry r;
    return r;
}

DesktopHost::Share HostShare(ShareMode m) {
    switch (m) {
        case ShareMode::Success: return DesktopHost::Share::Success;
        case ShareMode::Fail: return DesktopHost::Share::Fail;
        case ShareMode::None: return DesktopHost::Share::None;
    }
    return DesktopHost::Share::Success;
}

// Replaces video, analytics, host and Java together, including anything put there by a setter. The
// options are copied, so later changes to the caller's object do not reach Services::Options().
void Build(const ServiceOptions& options, bool windowed) {
    Registry& r = R();
    r.options = options;
    r.windowed = windowed;
    r.installed = true;
    int seconds = GameSettings::Int("desktopVideoSeconds", 5);
    r.video = std::make_shared<DesktopVideoService>(options.EffectiveVideo(windowed), seconds);
    r.analytics = std::make_shared<EventsLogAnalytics>();
    // The shared wrapper is tied to the Java object it was made on, so it is dropped before r.java
    // changes.
    TolvarRewardedVideoAd::ResetInstance();
    // Inside a Java machine the host bridge and the ad SDK share it; elsewhere both have stand-ins.
    if (r.machine) {
        r.java = r.machine;
        r.host = std::make_shared<JavaHostActivity>(r.machine);
    } else {
        r.host = std::make_shared<DesktopHost>(HostShare(options.share), windowed, CallbackHandler::ReceiverName());
        r.java = std::make_shared<DesktopJava>();
    }
}

void EnsureInstalled() {
    // The installed flag is set inside Build, so this happens once until Reset clears it. Such an
    // implicit install counts as not windowed.
    if (!R().installed) Build(ServiceOptions::Current(), false);
}

}  // namespace

IRewardedVideoService& Services::Video() {
    EnsureInstalled();
    return *R().video;
}

IAnalyticsService& Services::Analytics() {
    EnsureInstalled();
    return *R().analytics;
}

IHostActivity& Services::Host() {
    EnsureInstalled();
    return *R().host;
}

IJavaInterop& Services::Java() {
    EnsureInstalled();
    return *R().java;
}

engine::HttpClient& Services::Http() {
    // Needs no install: the client does not depend on the options and is created when first asked
    // for.
    if (!R().http) R().http = std::make_shared<engine::HttpClient>();
    return *R().http;
}

void Services::SetVideo(std::shared_ptr<IRewardedVideoService> service) {
    // Installing first matters: otherwise the next getter would find nothing installed, run Build
    // and overwrite the service set here. The other setters of the installed set do the same.
    EnsureInstalled();
    R().video = std::move(service);
}

void Services::SetAnalytics(std::shared_ptr<IAnalyticsService> service) {
    EnsureInstalled();
    R().analytics = std::move(service);
}

void Services::SetHost(std::shared_ptr<IHostActivity> host) {
    EnsureInstalled();
    R().host = std::move(host);
}

void Services::SetJava(std::shared_ptr<IJavaInterop> java) {
    EnsureInstalled();
    // The shared video wrapper belongs to the machine it was made on.
    TolvarRewardedVideoAd::ResetInstance();
    R().java = std::move(java);
}

// Only stored here; the machine takes effect at the next Build, so it has to be set before the
// install that should use it.
void Services::SetJavaMachine(std::shared_ptr<IJavaInterop> java) { R().machine = std::move(java); }

bool Services::HasJavaMachine() { return R().machine != nullptr; }

void Services::SetHttp(std::shared_ptr<engine::HttpClient> http) {
    // The outgoing client is stopped before it is released. Passing the client already in place
    // leaves it running.
    if (R().http && R().http != http) R().http->Shutdown();
    R().http = std::move(http);
}

void Services::InstallDesktop(const ServiceOptions& options, bool windowed) {
    // Build comes first because UrlController::Enabled below reads the installed options and
    // window flag.
    Build(options, windowed);
    if (!options.eventsFile.empty()) ServiceEvents::OpenFile(options.eventsFile);
    // The game state's advertising id comes from the host bridge (always empty in this game).
    GameData::AdvertisingId = [] { return NativeBridge::Instance().GetGaID(); };
    if (!UrlController::Enabled()) engine::Log::Info("web service off for this run");
}

void Services::InstallRecording(const ServiceOptions& options) {
    Build(options, false);
    if (!options.eventsFile.empty()) ServiceEvents::OpenFile(options.eventsFile);
    ServiceEvents::StartRecording();
}

// Reads the flag without installing, so asking this question early gives false and does not fix
// the options for the run.
bool Services::Windowed() { return R().installed && R().windowed; }

const ServiceOptions& Services::Options() {
    EnsureInstalled();
    return R().options;
}

void Services::Shutdown() {
    if (R().http) R().http->Shutdown();
    ServiceEvents::CloseFile();
}

void Services::Reset() {
    // The singletons go first, while the services in the registry still exist.
    AdManager::ResetInstance();
    AnalyticsManager::ResetInstance();
    NativeBridge::ResetInstance();
    AdjustEventConfig::ResetInstance();
    TolvarRewardedVideoAd::ResetInstance();
    Registry& r = R();
    if (r.http) r.http->Shutdown();
    // Assigning a fresh registry also clears the installed flag and the Java machine, so the next
    // getter builds again from ServiceOptions::Current().
    r = Registry{};
    ServiceEvents::StopRecording();
    ServiceEvents::ClearRecorded();
    ServiceEvents::CloseFile();
}

namespace {
// The constant exists for its initialiser, which registers the reset at static initialisation.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kServices, "Services", [] { Services::Reset(); });
}  // namespace
