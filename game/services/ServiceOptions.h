#pragma once
// The services' command-line flags and the stand-in behaviour they choose.
//
//   --events FILE              every service call as JSON lines (nothing when not given)
//   --svc key=value            stand-in behaviour, repeatable:
//                                video=modal|finished|skipped|failed|none   (none: no placement is ready)
//                                share=success|fail|none                    (none: the host never answers)
//                                web=off|URL                                (URL: base-address override)
//   --platform android|iphone  the device family the game behaves as
//
// Defaults: a window shows the video modal and asks the web service; a headless run answers videos
// "finished" and makes no web request; shares succeed.
#include <string>
#include <string_view>

namespace engine {
class CommandLine;
}

enum class VideoMode { Auto, Modal, Finished, Skipped, Failed, None };
enum class ShareMode { Success, Fail, None };
enum class WebMode { Auto, Off, Url };
enum class DevicePlatform { Android, IPhone };

struct ServiceOptions {
    std::string eventsFile;
    VideoMode video = VideoMode::Auto;
    ShareMode share = ShareMode::Success;
    WebMode web = WebMode::Auto;
    std::string webUrl;  // with WebMode::Url
    DevicePlatform platform = DevicePlatform::Android;

    /// Adds --events, --svc and --platform, writing into this.
    void Declare(engine::CommandLine& cl);
    /// Applies one "key=value" of --svc; returns an error text (empty when fine).
    std::string ApplySvc(std::string_view keyValue);

    bool IsIPhone() const { return platform == DevicePlatform::IPhone; }
    /// The behaviour a run gets once the window question is settled.
    VideoMode EffectiveVideo(bool windowed) const;
    bool WebEnabled(bool windowed) const;

    /// The options of this run (what the flags set; tests may change them).
    static ServiceOptions& Current();
};
