/*
 * Keeps the game's views by key and the layer roots by order number, and turns show and hide
 * requests into calls on the matching view. Init looks up the camera and canvas, then builds the
 * layers, so it has to run before a layer is asked for. Scene objects are remembered by instance
 * id and looked up again at each use, which is why lookups can answer null. The overloads that
 * carry a notification act on the view first and send through the facade afterwards.
 */
#include "game/core/UIManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/data/ResetRegistry.h"

using engine::Log;

namespace {
// Id 0 means "not set", the initial value of the stored ids. Callers have to check for null, since
// an id does not keep its object alive.
engine::GameObject* ById(std::uint64_t id) {
    if (id == 0 || !engine::Scene::HasCurrent()) return nullptr;
    return engine::Scene::Current().FindById(id);
}
}  // namespace

UIManager::UIManager() : _facade(&GameFacade::Instance()) {}

void UIManager::Init() {
    engine::Scene& scene = engine::Scene::Current();
    if (engine::GameObject* cam = scene.FindRoot("MainCamera")) _mainCamera = cam->GetInstanceID();
    engine::GameObject* canvasObj = scene.FindRoot("MainCanvas");
    engine::Canvas* canvas = canvasObj ? canvasObj->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) Log::Error("UIManager: no MainCanvas in the scene");
    // Must be stored before the SetLayer calls below, because they find the parent canvas through
    // this id.
    _mainCanvas = canvasObj ? canvasObj->GetInstanceID() : 0;
    screenScale = canvasObj ? canvasObj->transform().localScale().x : 1.0f;

    SetLayer(LAYER_LONG, LayerKind::UI);
    SetLayer(LAYER_MID, LayerKind::UI);
    SetLayer(LAYER_SHORT, LayerKind::UI);
    SetLayer(LAYER_SHORTEST, LayerKind::UI);
    SetLayer(LAYER_TOP, LayerKind::UI);
    SetLayer(LAYER_TOP_TIP, LayerKind::UI);
    // Sprite layers share the dictionary with the UI layers, so an order number may belong to one
    // kind or the other but not to both.
    SetLayer(LAYER_SPRITE, LayerKind::Sprite);
    SetLayer(LAYER_SPRITE_SHORT, LayerKind::Sprite);
    SetLayer(LAYER_UI_130, LayerKind::UI);

    // The game lays out in the 1080 x 1920 reference frame whatever the window's pixels are (the camera
    // letterboxes it), so "screen" sizes are reference sizes: Screen_WF is 5.4 world units.
    const float height = engine::Camera::kReferenceHeight;
    const float width = engine::Camera::kReferenceWidth;
    screenHeight = height / 100.0f;
    screenWide = width / 100.0f;
    // With a canvas scale of 0.01 and a height of 1920 this gives 0.01 * 1920 / 0.01 = 1920; it
    // grows in step with the canvas scale.
    uiHeight = screenScale * height / 0.01f;
    originalHeight = (canvas ? canvas->referenceResolution().y : 1920.0f) / 100.0f;
    // Half the reference width in world units: with scale 0.01 and width 1080, 0.01 * 1080 / 0.01
    // / 100 * 0.5 = 5.4.
    Screen_WF = screenScale * width / 0.01f / 100.0f * 0.5f;
}

// The order number serves as dictionary key, name suffix and depth. SetLayer(60, UI) makes
// "LayerUI_60" with sorting order 60; a sprite layer of order 40 sits at z = 40 instead.
void UIManager::SetLayer(int order, LayerKind kind) {
    std::string name = "LayerUI_" + std::to_string(order);
    engine::GameObject* root = nullptr;
    if (kind == LayerKind::Sprite) {
        root = engine::GameObject::Create(name);
        root->transform().SetLocalPosition({0, 0, static_cast<float>(order)});
    } else if (kind == LayerKind::UI) {
        engine::GameObject* canvasObj = ById(_mainCanvas);
        root = engine::UiScreen::Load("GameUI/UILayer", canvasObj ? &canvasObj->transform() : nullptr);
        if (!root) {
            // The layer must exist even without its resource, or every screen of it would be lost.
            root = engine::GameObject::Create(name, canvasObj ? &canvasObj->transform() : nullptr);
            root->AddComponent<engine::RectTransform>()->Stretch();
        }
        root->SetName(name);
        engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
        if (!canvas) canvas = root->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
    } else {
        return;
    }
    _layerDic[order] = LayerInfo{order, root->GetInstanceID()};
}

engine::Transform* UIManager::LayerRoot(int order) const {
    auto it = _layerDic.find(order);
    if (it == _layerDic.end()) return nullptr;
    engine::GameObject* go = ById(it->second.TranId);
    return go ? &go->transform() : nullptr;
}

void UIManager::RegisterView(const std::string& key, std::unique_ptr<BaseView> view) {
    // The first registration wins. A second view under the same key is destroyed on return,
    // because this function owns it by then.
    if (_viewDic.count(key)) {
        Log::Error("View register is contain:" + key);
        return;
    }
    if (!view) return;
    // Runs before the view enters the map, so a lookup of this key from inside OnRegister does not
    // find it yet.
    view->OnRegister();
    _viewDic.emplace(key, std::move(view));
}

// For an unknown key the callback is dropped without being run, and nothing is reported to
// analytics.
void UIManager::ShowView(const std::string& key, std::function<void()> callback) {
    auto it = _viewDic.find(key);
    if (it == _viewDic.end()) {
        Log::Error("ShowView is null:" + key);
        return;
    }
    it->second->OnShow(std::move(callback));
    AnalyticsEventReport::ClickAndShowView(key);
}

void UIManager::ShowView(const std::string& key, const std::string& notification, std::function<void()> callback) {
    ShowView(key, std::move(callback));
    // Sent after OnShow has returned, so what the view sets up there is in place. It is also sent
    // when the key was unknown, since the inner call just logs and returns.
    _facade->SendNotification(notification);
}

// The callback has no default here, so callers with a body must pass one, even if it is nullptr. A
// three-argument call picks another overload.
void UIManager::ShowView(const std::string& key, const std::string& notification, std::any body,
                         std::function<void()> callback) {
    ShowView(key, std::move(callback));
    _facade->SendNotification(notification, std::move(body));
}

void UIManager::ShowView(const std::vector<std::string>& keys) {
    for (const auto& key : keys) ShowView(key);
}

// Hiding keeps the view registered, so it can be shown again; RemoveView is what destroys it.
void UIManager::HideView(const std::string& key, std::function<void()> callback) {
    auto it = _viewDic.find(key);
    if (it == _viewDic.end()) {
        Log::Error("HideView is null:" + key);
        return;
    }
    it->second->OnHide(std::move(callback));
}

void UIManager::HideView(const std::string& key, const std::string& notification, std::function<void()> callback) {
    HideView(key, std::move(callback));
    _facade->SendNotification(notification);
}

void UIManager::HideViews(const std::vector<std::string>& keys) {
    for (const auto& key : keys) HideView(key);
}

void UIManager::RemoveView(const std::string& key) {
    auto it = _viewDic.find(key);
    if (it == _viewDic.end()) {
        Log::Error("View register is null:" + key);
        return;
    }
    // OnRemove has to come before the erase, which destroys the view. Pointers obtained earlier
    // from GetView dangle afterwards.
    it->second->OnRemove();
    _viewDic.erase(it);
}

BaseView* UIManager::FindView(const std::string& key) {
    auto it = _viewDic.find(key);
    if (it != _viewDic.end()) return it->second.get();
    Log::Error("GetView is null:" + key);
    // The placeholder belongs to _emptyViews, so the returned pointer lives as long as the
    // manager; growth of the vector moves the owning pointers, not the views.
    _emptyViews.push_back(std::make_unique<BaseView>());
    return _emptyViews.back().get();
}

// A reference must refer to something, so each miss creates a new "ErrorObj" in the scene. Ask
// HasLayer first when the order may be unknown.
engine::Transform& UIManager::GetLayerTran(int order) {
    if (engine::Transform* t = LayerRoot(order)) return *t;
    Log::Error("GetLayerTran Key is not contains:" + std::to_string(order));
    return engine::GameObject::Create("ErrorObj")->transform();
}

int UIManager::GetLayerOrder(int order) {
    auto it = _layerDic.find(order);
    if (it != _layerDic.end()) return it->second.Layer;
    Log::Error("GetLayerOrder Key is not contains:" + std::to_string(order));
    return 1;
}

void UIManager::LayerShake(int order, float duration, const engine::Vec3& strength, int vibrato, float randomness,
                           bool fadeOut) {
    engine::Transform* root = LayerRoot(order);
    if (!root) return;
    std::uint64_t id = _layerDic[order].TranId;
    // The shake starts from zero (its start value is read once, before it moves anything); the setter
    // writes the layer root's local position. Nothing is shared, so a shake costs no allocation here.
    engine::Tweens::Shake([] { return engine::Vec3{}; },
                          [id](const engine::Vec3& v) {
                              // Looks the root up at every step, so a shake that outlives its
                              // layer does nothing instead of writing through a stale pointer.
                              if (engine::GameObject* go = ById(id)) go->transform().SetLocalPosition(v);
                          },
                          duration, strength, vibrato, randomness, fadeOut);
}

void UIManager::LayerShake(int order, float duration, const engine::Vec3& strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut, std::function<void()> callback) {
    engine::Transform* root = LayerRoot(order);
    // With no such layer the callback is dropped as well; a caller that waits for it must use an
    // existing order.
    if (!root) return;
    std::uint64_t id = _layerDic[order].TranId;
    engine::DOShakePosition(*root, duration, strength, vibrato, randomness, snapping, fadeOut)
        .OnComplete([id, cb = std::move(callback)] {
            // The position is reset before the callback, which therefore sees the layer at rest.
            // The callback runs even if the root is gone by then.
            if (engine::GameObject* go = ById(id)) go->transform().SetLocalPosition({0, 0, 0});
            if (cb) cb();
        });
}

void UIManager::SetLayerPos(int order, const engine::Vec3& /*position*/) {
    if (engine::Transform* root = LayerRoot(order)) root->SetPosition({0, 0, 0});
}

engine::GameObject* UIManager::mainCanvas() const { return ById(_mainCanvas); }
engine::GameObject* UIManager::mainCamera() const { return ById(_mainCamera); }

// Uses the camera's output width, unlike screenWide, which comes from the fixed reference width.
// An output of 720 at scale 0.01 gives 720.
float UIManager::GetScreenWide() const {
    return screenScale * static_cast<float>(engine::Camera::Main().outputWidth()) / 0.01f;
}

namespace {
// The constant exists for its initializer, which registers the reset during static initialization;
// nothing reads its value.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kScreens, "UIManager", [] { UIManager::ResetInstance(); });
}  // namespace
