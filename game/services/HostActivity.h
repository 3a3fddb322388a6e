#pragma once
// The Android host activity as the game reaches it: static methods of the host's Java classes, methods
// of the current activity, static fields, and the platform's one-shot vibration. Answers to a share
// come back later as messages to the receiver object (CallbackHandler::SendMessage).
//
// Two hosts: JavaHostActivity reaches the real one through the Java interop the ad SDK uses (a device,
// the JVM tests); DesktopHost stands in for it everywhere else.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/services/sdk/JavaInterop.h"

using HostArg = std::variant<std::string, std::vector<std::string>, std::vector<std::int64_t>>;
/// What a host method returns: nothing, a bool, a float, a text, an array of texts or a Java object.
using HostValue = std::variant<std::monostate, bool, float, std::string, std::vector<std::string>, JavaRef>;

class IHostActivity {
public:
    virtual ~IHostActivity() = default;
    virtual HostValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<HostArg>& args) = 0;
    virtual HostValue CallActivity(const std::string& method, const std::vector<HostArg>& args) = 0;
    virtual HostValue GetStaticField(const std::string& className, const std::string& field) = 0;
    virtual void Vibrate() = 0;
};

/// Writes a host call to the events log as every host does: "CallStatic" with its class, or "CallActivity"
/// when `className` is empty; an attribution token (the first argument) only masked.
void RecordHostCall(const std::string& className, const std::string& method, const std::vector<HostArg>& args);

/// The desktop stand-in: every call goes to the events log (attribution tokens masked). A share copies
/// its text to the clipboard when a video subsystem is up and answers, on a later frame, with the
/// message its mode names ("ShareSuc", "ShareFail", or none). Vibration is a short flash in a window.
class DesktopHost : public IHostActivity {
public:
    enum class Share { Success, Fail, None };
    DesktopHost(Share share, bool windowed, std::string receiverObject);

    HostValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<HostArg>& args) override;
    HostValue CallActivity(const std::string& method, const std::vector<HostArg>& args) override;
    HostValue GetStaticField(const std::string& className, const std::string& field) override;
    void Vibrate() override;

    void SetShare(Share share) { _share = share; }
    /// The text of the last share (what went to the clipboard, or would have).
    const std::string& lastSharedText() const { return _lastShared; }

private:
    void StartShare(const std::vector<HostArg>& args);
    void Flash();

    Share _share;
    bool _windowed;
    std::string _receiver;
    std::string _lastShared;
};
