/*
 * Simulates a rewarded-video provider. Show either opens a modal with a countdown and a Skip
 * button, or reports a fixed result on a later frame, so the callback does not run inside Show
 * itself. The open modal lives in _modal; its timer and its button hold weak pointers to it, and
 * both end in CloseModal, which empties _modal before anything else so that one result is reported
 * per modal.
 */
#include "game/services/DesktopVideoService.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/time/Timer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/services/ServiceEvents.h"

const char* ShowResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Finished: return "finished";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Failed: return "failed";
    }
    // Reached for a value outside the enum, which is reported as a failure.
    return "failed";
}

namespace {

// Searches by id instead of using a stored pointer, so a root that went away with its scene is
// simply not found.
void DestroyRoot(std::uint64_t id) {
    if (!engine::Scene::HasCurrent()) return;
    if (engine::GameObject* go = engine::Scene::Current().FindById(id)) engine::GameObject::Destroy(go);
}

}  // namespace

// State of one open video. root, skip and countdown point to objects in the scene and can go stale
// when it is torn down; rootId is what tells whether they still exist. It is held by shared_ptr so
// that the callbacks can watch it through weak_ptr.
struct DesktopVideoService::Modal {
    engine::GameObject* root = nullptr;
    std::uint64_t rootId = 0;  // the scene may be gone before the modal closes
    engine::Button* skip = nullptr;
    engine::Text* countdown = nullptr;
    engine::Timer tick;
    // Seconds still to run; it drops by one on each tick.
    int left = 0;
    std::string placement;
    ResultCallback onResult;
};

// The countdown is at least one second: 0 or -5 becomes 1.
DesktopVideoService::DesktopVideoService(VideoMode mode, int countdownSeconds)
    : _mode(mode), _seconds(std::max(1, countdownSeconds)) {}

DesktopVideoService::~DesktopVideoService() {
    if (_modal) {
        // The tick callback captures this, so it has to stop before the service goes. The root
        // goes as well, since its Skip listener captures this too. The pending onResult is dropped
        // without a call.
        _modal->tick.Cancel();
        DestroyRoot(_modal->rootId);
    }
}

void DesktopVideoService::Initialize(const std::string& gameId, bool testMode) {
    ServiceEvents::Record("ad", "Initialize", {{"gameId", ServiceEvents::Mask(gameId)}, {"testMode", testMode}});
}

bool DesktopVideoService::IsReady(const std::string& placement) {
    // Failed mode counts as ready, so a caller can get a yes here and a failed result from Show.
    bool ready = _mode != VideoMode::None;
    ServiceEvents::Record("ad", "IsReady", {{"placement", placement}, {"ready", ready}});
    return ready;
}

void DesktopVideoService::Show(const std::string& placement, ResultCallback onResult) {
    ServiceEvents::Record("ad", "Show", {{"placement", placement}});
    // A local copy: the fallback below affects this show alone, and the next one tries the modal
    // again.
    VideoMode mode = _mode;
    // Auto and Modal behave alike here; the other modes have a fixed result and need no scene.
    if (mode == VideoMode::Modal || mode == VideoMode::Auto) {
        if (engine::Scene::HasCurrent()) {
            OpenModal(placement, std::move(onResult));
            return;
        }
        engine::Log::Warn("rewarded video: no scene for the modal; the video counts as finished");
        mode = VideoMode::Finished;
    }
    ShowResult result = mode == VideoMode::Finished  ? ShowResult::Finished
                        : mode == VideoMode::Skipped ? ShowResult::Skipped
                                                     : ShowResult::Failed;  // failed, or none shown anyway
    // Deferred so that the caller has returned from Show before its callback runs. The callback
    // may be empty, hence the test before the call.
    RunOnLaterFrame([placement, result, cb = std::move(onResult)] {
        ServiceEvents::Record("ad", "Result", {{"placement", placement}, {"result", ShowResultName(result)}});
        if (cb) cb(result);
    });
}

// This and the two getters below give null while no modal is open. Don't keep the pointers, as
// closing the modal destroys the objects.
engine::GameObject* DesktopVideoService::modal() const { return _modal ? _modal->root : nullptr; }
engine::Button* DesktopVideoService::skipButton() const { return _modal ? _modal->skip : nullptr; }
engine::Text* DesktopVideoService::countdownText() const { return _modal ? _modal->countdown : nullptr; }

namespace {

engine::RectTransform& Child(engine::GameObject* parent, const char* name, engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent->transform());
    engine::RectTransform& rt = engine::EnsureRectTransform(*go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

engine::Text* Label(engine::GameObject* parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                    const std::string& text, float fontSize) {
    engine::RectTransform& rt = Child(parent, name, pos, size);
    auto* t = rt.gameObject().AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetColor(engine::Color::White());
    // Keeps the text out of hit testing, so a tap on the word "Skip" reaches the button image
    // behind it.
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace

void DesktopVideoService::OpenModal(const std::string& placement, ResultCallback onResult) {
    if (_modal) {
        // A second show while one is open is refused, as a busy ad service would.
        RunOnLaterFrame([placement, cb = std::move(onResult)] {
            // The refused show gets its own record and callback; the open modal keeps its callback
            // and its countdown.
            ServiceEvents::Record("ad", "Result", {{"placement", placement}, {"result", "failed"}});
            if (cb) cb(ShowResult::Failed);
        });
        return;
    }
    auto m = std::make_shared<Modal>();
    m->placement = placement;
    m->onResult = std::move(onResult);
    m->left = _seconds;

    m->root = engine::GameObject::Create(kModalName);
    m->rootId = m->root->GetInstanceID();
    auto* canvas = m->root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kModalSortingOrder);

    // The dim layer takes every touch, so nothing below reacts while the video plays.
    engine::RectTransform& dim = Child(m->root, "Dim", {}, {0, 0});
    // Stretch makes the layer fill its parent, replacing the zero size given above.
    dim.Stretch();
    dim.gameObject().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.8f});

    engine::RectTransform& panel = Child(m->root, "Panel", {0, 0}, {820, 640});
    panel.gameObject().AddComponent<engine::Image>()->SetColor({0.12f, 0.14f, 0.2f, 1});
    Label(&panel.gameObject(), "Title", {0, 220}, {760, 120}, "Video", 72);
    m->countdown = Label(&panel.gameObject(), "Countdown", {0, 30}, {760, 200}, std::to_string(m->left), 140);

    engine::RectTransform& btn = Child(&panel.gameObject(), "BtnSkip", {0, -210}, {360, 120});
    btn.gameObject().AddComponent<engine::Image>()->SetColor({0.85f, 0.35f, 0.25f, 1});
    m->skip = btn.gameObject().AddComponent<engine::Button>();
    Label(&btn.gameObject(), "Text", {0, 0}, {360, 120}, "Skip", 56);

    // The timer is stored inside the Modal, so a shared_ptr in its callback would make the Modal
    // keep itself alive.
    std::weak_ptr<Modal> weak = m;
    m->skip->onClick.AddListener([this, weak] {
        // The comparison with _modal ignores a click that belongs to a modal already closed or
        // replaced. While the handler runs, mm keeps the Modal alive.
        if (auto mm = weak.lock(); mm && mm == _modal) CloseModal(ShowResult::Skipped);
    });
    // Real time: the game may run slowed down while the finger is lifted.
    m->tick = engine::Timer::Register({.duration = 1.0f,
                                       .onComplete =
                                           [this, weak] {
                                               auto mm = weak.lock();
                                               if (!mm || mm != _modal) return;
                                               // With _seconds = 3 the label shows 3, then 2, then
                                               // 1; the third tick reaches 0 and closes as
                                               // finished, so 0 is not displayed.
                                               if (--mm->left <= 0) {
                                                   CloseModal(ShowResult::Finished);
                                                   return;
                                               }
                                               // The scene may have torn the modal down under us.
                                               if (engine::Scene::HasCurrent() &&
                                                   engine::Scene::Current().FindById(mm->rootId))
                                                   mm->countdown->SetText(std::to_string(mm->left));
                                           },
                                       .isLooped = true,
                                       .useRealTime = true});
    // Set last, once the objects and the timer are complete; both callbacks ignore the modal until
    // it is the current one. m is empty afterwards.
    _modal = std::move(m);
}

void DesktopVideoService::CloseModal(ShowResult result) {
    // Takes the modal out of the member first. A second close then finds nothing and returns, and
    // onResult may call Show again and open a new modal. The local m keeps the state alive until
    // the end of this method.
    std::shared_ptr<Modal> m = std::move(_modal);
    if (!m) return;
    // The timer is looped and would go on ticking without this.
    m->tick.Cancel();
    DestroyRoot(m->rootId);
    ServiceEvents::Record("ad", "Result", {{"placement", m->placement}, {"result", ShowResultName(result)}});
    // Called last, when the timer, the objects and the record are done with; no member is touched
    // after it.
    if (m->onResult) m->onResult(result);
}
