/*
 * Turns a message from the host into a facade notification. SendMessage finds the root object by
 * name in the current scene and picks the handler method by its text; ShareSuc and ShareFail then
 * go through Answer, which takes a pending share from NativeBridge before it notifies the game. A
 * receiver must therefore exist in the scene before a message arrives.
 */
#include "game/services/CallbackHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/mvc/Facade.h"
#include "game/services/GameSettings.h"
#include "game/services/NativeBridge.h"
#include "game/services/ServiceEvents.h"

CallbackHandler::CallbackHandler() {
    // The component acts on messages alone, so it asks for no per-frame calls.
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

namespace {

void Answer(const char* method, const char* notification) {
    bool paid = NativeBridge::Instance().TakePendingShare();
    // Recorded before the check, so a refused message is visible too, with answersShare false.
    ServiceEvents::Record("host", "Message", {{"method", method}, {"answersShare", paid}});
    if (!paid) {
        engine::Log::Warn(std::string("[CallbackHandler] ") + method + " without an open share: ignored");
        return;
    }
    // The game's facade is a plain engine facade until the game registers its own subclass.
    engine::Facade::Instance().SendNotification(notification);
}

}  // namespace

void CallbackHandler::ShareSuc(const std::string&) { Answer("ShareSuc", SHARE_SUCCESS); }
void CallbackHandler::ShareFail(const std::string&) { Answer("ShareFail", SHARE_FAIL); }
// Accepted without effect; SendMessage still returns true for it.
void CallbackHandler::Init(const std::string&) {}

std::string CallbackHandler::ReceiverName() { return GameSettings::String("hostReceiverObject", kDefaultObjectName); }

CallbackHandler* CallbackHandler::CreateReceiver() {
    return engine::GameObject::Create(ReceiverName())->AddComponent<CallbackHandler>();
}

bool CallbackHandler::SendMessage(const std::string& objectName, const std::string& method, const std::string& message) {
    CallbackHandler* handler = nullptr;
    if (engine::Scene::HasCurrent()) {
        if (engine::GameObject* go = engine::Scene::Current().FindRoot(objectName)) {
            handler = go->GetComponent<CallbackHandler>();
        }
    }
    // A handler that is disabled, or sits on an inactive object, counts as no receiver.
    if (!handler || !handler->isActiveAndEnabled()) {
        engine::Log::Warn("host message " + method + ": no receiver object " + objectName);
        return false;
    }
    if (method == "ShareSuc") handler->ShareSuc(message);
    else if (method == "ShareFail") handler->ShareFail(message);
    else if (method == "Init") handler->Init(message);
    else {
        engine::Log::Warn("host message: unknown method " + method);
        return false;
    }
    // True means that a method was called, not that a share was answered: ShareSuc without an open
    // share also ends here.
    return true;
}
