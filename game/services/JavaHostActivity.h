#pragma once
// The host activity reached through the Java interop that the ad SDK wrappers use, as on a device: the
// host's static util class and the current activity (read anew for each call) called by their Java
// names and JNI signatures, the host's static fields read, the one-shot vibration made through the
// system vibrator. The host answers a share with a message from any Java thread
// (com.cellburst.jni.HostMessages.send(object, method, message)); it reaches the receiver object
// (CallbackHandler::SendMessage) only on the main thread, through the dispatcher.
//
//   Services::SetHost(std::make_shared<JavaHostActivity>(java));   // installs do this on a Java machine
//
// Every call goes to the events log as the desktop host writes it (tokens masked). A method the host
// does not have, or a missing activity, is logged and answers nothing.
#include <memory>
#include <string>

#include "game/services/HostActivity.h"
#include "game/services/sdk/JavaInterop.h"

class JavaHostActivity : public IHostActivity {
public:
    static constexpr const char* kMessagesClass = "com/cellburst/jni/HostMessages";
    static constexpr const char* kReceiverInterface = "com.cellburst.jni.HostReceiver";
    /// The system vibrator's service name and the length of one vibration.
    static constexpr const char* kVibratorService = "vibrator";
    static constexpr std::int64_t kVibrateMilliseconds = 250;

    /// Hands the host a receiver for its messages.
    explicit JavaHostActivity(std::shared_ptr<IJavaInterop> java);
    /// Takes the receiver back, unless a newer host has replaced it since.
    ~JavaHostActivity() override;
    JavaHostActivity(const JavaHostActivity&) = delete;
    JavaHostActivity& operator=(const JavaHostActivity&) = delete;

    HostValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<HostArg>& args) override;
    HostValue CallActivity(const std::string& method, const std::vector<HostArg>& args) override;
    /// The static field of the class's own type ("L<class>;").
    HostValue GetStaticField(const std::string& className, const std::string& field) override;
    void Vibrate() override;

    /// The JNI signature of a host method: a static one of `className` (dotted), or the activity's when
    /// `className` is empty; empty when the host has no such method.
    static std::string Signature(const std::string& className, const std::string& method);

private:
    std::shared_ptr<IJavaInterop> _java;
    JavaRef _receiver;
};
