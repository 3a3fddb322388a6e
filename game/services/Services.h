#pragma once
// Where the device services come from. Each service sits behind one interface; a run installs the
// desktop stand-ins (InstallDesktop, from the flags) or the recording set (InstallRecording, for tests
// and the game harness). Until something is installed, the headless stand-ins of the current options
// are used.
//
//   ServiceOptions& options = ServiceOptions::Current();   // filled by options.Declare(commandLine)
//   Services::InstallDesktop(options, /*windowed=*/!app.headless());
//   ...
//   Services::Shutdown();                                  // joins the HTTP worker
#include <memory>

#include "game/services/ServiceOptions.h"

namespace engine {
class HttpClient;
}
class IRewardedVideoService;
class IAnalyticsService;
class IHostActivity;
class IJavaInterop;

class Services {
public:
    static IRewardedVideoService& Video();
    static IAnalyticsService& Analytics();
    static IHostActivity& Host();
    /// The Java machine the ad SDK path runs on (desktop: a stand-in that only logs).
    static IJavaInterop& Java();
    /// The web-service client's HTTP worker, created on first use.
    static engine::HttpClient& Http();

    static void SetVideo(std::shared_ptr<IRewardedVideoService> service);
    static void SetAnalytics(std::shared_ptr<IAnalyticsService> service);
    static void SetHost(std::shared_ptr<IHostActivity> host);
    static void SetJava(std::shared_ptr<IJavaInterop> java);
    /// The Java machine this process runs in (a device's, handed over through the JNI side before boot).
    /// Kept across installs: while one is set, an install puts both the ad SDK path and the host bridge
    /// on it (JavaHostActivity) instead of the desktop stand-ins. Reset forgets it.
    static void SetJavaMachine(std::shared_ptr<IJavaInterop> java);
    static bool HasJavaMachine();
    static void SetHttp(std::shared_ptr<engine::HttpClient> http);

    /// The stand-ins for a desktop run: opens the events file, picks the behaviour from `options`.
    static void InstallDesktop(const ServiceOptions& options, bool windowed);
    /// Headless stand-ins answering by `options`, with every call kept in ServiceEvents::Recorded().
    static void InstallRecording(const ServiceOptions& options = {});
    /// True when the installed stand-ins may show things on screen and open links.
    static bool Windowed();
    /// The options the stand-ins were installed with.
    static const ServiceOptions& Options();

    /// Stops the HTTP worker (pending callbacks are dropped) and closes the events file.
    static void Shutdown();
    /// Forgets every service and the service singletons (tests).
    static void Reset();
};
