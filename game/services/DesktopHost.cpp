/*
 * Stands in for the platform host on the desktop. Calls are recorded first and then get a default
 * answer chosen by method name, while two share methods run a simulated share instead. That share
 * copies its text to the clipboard and, depending on _share, sends an answer through
 * CallbackHandler::SendMessage on a later frame. A vibration is shown as a short white flash.
 */
#include <SDL.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/time/Timer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/services/CallbackHandler.h"
#include "game/services/HostActivity.h"
#include "game/services/ServiceEvents.h"

namespace {

// The answer must hold the type the caller expects from that method, so exact names are tested
// before the general rule for "get". getMemory gives 0.0f here; if the prefix test came first it
// would give false.
HostValue DefaultAnswer(const std::string& method) {
    if (method == "GetReloadData" || method == "getABTestValue") return std::string();
    if (method == "getAdParam") return std::vector<std::string>();
    if (method == "getMemory") return 0.0f;
    if (method == "SetReloadData" || method == "showVibrator" || method == "cancelVibrator") return true;
    // rfind with position 0 can match at the start alone, which makes this a starts-with test. It
    // is case-sensitive, so GetReloadData needs its own entry above.
    if (method.rfind("get", 0) == 0 || method == "isABTestKey" || method == "HasOldApp") return false;
    return std::monostate{};
}

}  // namespace

DesktopHost::DesktopHost(Share share, bool windowed, std::string receiverObject)
    : _share(share), _windowed(windowed), _receiver(std::move(receiverObject)) {}

HostValue DesktopHost::CallStatic(const std::string& className, const std::string& method,
                                  const std::vector<HostArg>& args) {
    RecordHostCall(className, method, args);
    // Class and method must both match; the same method name on another class just gets the
    // default answer. The call returns at once, and the outcome of the share arrives later as a
    // message.
    if (className == "com.common.core.CommonCoreUtil" && (method == "startShareFB" || method == "startShareMessenger")) {
        StartShare(args);
        return std::monostate{};
    }
    return DefaultAnswer(method);
}

HostValue DesktopHost::CallActivity(const std::string& method, const std::vector<HostArg>& args) {
    // The empty class name marks an activity call in the record.
    RecordHostCall("", method, args);
    return DefaultAnswer(method);
}

HostValue DesktopHost::GetStaticField(const std::string& className, const std::string& field) {
    ServiceEvents::Record("host", "GetStaticField", {{"class", className}, {"field", field}});
    return std::monostate{};
}

void DesktopHost::StartShare(const std::vector<HostArg>& args) {
    std::string text;
    for (const HostArg& a : args) {
        const auto* s = std::get_if<std::string>(&a);
        // Arguments of other types and empty texts are left out: "Hi", 3, "", "there" becomes "Hi
        // there".
        if (!s || s->empty()) continue;
        if (!text.empty()) text += ' ';
        text += *s;
    }
    _lastShared = text;
    bool copied = false;
    // The clipboard needs SDL's video subsystem. Without it copied stays false and the share goes
    // on; SDL_SetClipboardText returns 0 on success.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) copied = SDL_SetClipboardText(text.c_str()) == 0;
    const char* answer = _share == Share::Success ? "ShareSuc" : _share == Share::Fail ? "ShareFail" : "";
    ServiceEvents::Record("host", "Share", {{"clipboard", copied}, {"answer", answer}});
    // Any _share value other than Success or Fail gives an empty answer, and no message is sent.
    if (*answer == '\0') return;
    // The host answers with a message on the main thread once its share sheet is done.
    RunOnLaterFrame([receiver = _receiver, method = std::string(answer)] {
        // Uses its own copies of the receiver name and the method, as StartShare has returned by
        // now.
        CallbackHandler::SendMessage(receiver, method, "");
    });
}

void DesktopHost::Vibrate() {
    ServiceEvents::Record("host", "Vibrate", {{"flash", _windowed && engine::Scene::HasCurrent()}});
    if (_windowed && engine::Scene::HasCurrent()) Flash();
}

void DesktopHost::Flash() {
    engine::GameObject* root = engine::GameObject::Create("VibrationFlash");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(1001);
    engine::GameObject* fill = engine::GameObject::Create("Fill", &root->transform());
    engine::EnsureRectTransform(*fill).Stretch();
    auto* image = fill->AddComponent<engine::Image>();
    image->SetColor({1, 1, 1, 0.35f});
    // Lets touches pass through the flash to whatever lies below.
    image->SetRaycastTarget(false);
    constexpr float kSeconds = 0.15f;
    // The timer's end looks the object up by id, because the scene may have changed by then and a
    // stored pointer could be stale.
    std::uint64_t id = root->GetInstanceID();
    engine::Timer::Register({.duration = kSeconds,
                             .onComplete =
                                 [id] {
                                     if (!engine::Scene::HasCurrent()) return;
                                     if (auto* go = engine::Scene::Current().FindById(id)) engine::GameObject::Destroy(go);
                                 },
                             .onUpdate = [image](float t) { image->SetAlpha(0.35f * (1.0f - t / kSeconds)); },
                             .useRealTime = true,
                             .owner = root});
}
