#pragma once
// CallbackHandler: the receiver of the host's answers to a share. The host addresses it by the name of
// its (root) scene object and a method name; an answer pays only when it answers a share the game
// started and that is still open (NativeBridge counts them), so a stray or repeated message gives
// nothing.
#include <string>

#include "engine/core/Component.h"

class CallbackHandler : public engine::Component {
public:
    static constexpr const char* SHARE_SUCCESS = "SHARE_SUCCESS";
    static constexpr const char* SHARE_FAIL = "SHARE_FAIL";
    /// The object name the host uses when the settings name none.
    static constexpr const char* kDefaultObjectName = "CallbackHandler";

    CallbackHandler();

    void ShareSuc(const std::string& message);
    void ShareFail(const std::string& message);
    void Init(const std::string& message);

    /// Creates the receiver: a root object named by the setting "hostReceiverObject" (default
    /// kDefaultObjectName) carrying a CallbackHandler.
    static CallbackHandler* CreateReceiver();
    /// The receiver's object name from the settings.
    static std::string ReceiverName();

    /// Delivers a host message as the host does: to the root object `objectName`, method `method`.
    /// False (logged) when there is no such receiver or method.
    static bool SendMessage(const std::string& objectName, const std::string& method, const std::string& message);
};
