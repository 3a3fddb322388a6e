/*
 * Registers the UI component kinds by name, instantiates screens stretched over their parent and
 * finds widgets in them by path. RegisterUiComponents has to run before the first screen is
 * loaded, because its node reader gives the template objects their rects. UiBinder works on a root
 * such as the one Load returns: Get and Object go through Lookup and, on a miss, through Report
 * and StandIn, which share one error count and one hidden holder per binder.
 */
#include "engine/ui/UiScreen.h"

#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

void RegisterUiComponents() {
    // The guard keeps a repeated call from adding the node reader twice.
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<RaycastArea>("RaycastArea");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<UiLineRenderer>("UiLineRenderer");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<CustomEventHandler>("CustomEventHandler");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    Templates::AddNodeReader([](GameObject& go, const nlohmann::json& node) {
        auto it = node.find("rect");
        if (it != node.end() && it->is_object()) {
            // A fresh rect is placed by the node alone (see RectTransform::Deserialize).
            auto* rt = go.GetComponent<RectTransform>();
            if (!rt) rt = go.AddComponent<RectTransform>();
            rt->Deserialize(*it);
            return;
        }
        // Every object of a UI tree has a rect, as in the editor the screens come from.
        Transform* p = go.transform().parent();
        // Without a "rect" key, a rect is only passed down: a child of a parent with a
        // RectTransform gets one, and a child of a plain parent stays plain.
        if (p && p->gameObject().GetComponent<RectTransform>()) EnsureRectTransform(go);
    });
}

void UiScreen::ResetAndStretch(GameObject& go) {
    Transform& t = go.transform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(0);
    t.SetLocalScale({1, 1, 1});
    if (auto* rt = go.GetComponent<RectTransform>()) {
        rt->Sync();
        rt->Stretch();
    }
}

GameObject* UiScreen::Load(std::string_view path, Transform* parent) {
    GameObject* root = Templates::Instantiate(path, parent);
    if (!root) return nullptr;
    ResetAndStretch(*root);
    return root;
}

GameObject* UiBinder::Lookup(std::string_view path) const {
    if (!_root) return nullptr;
    Transform* t = path.empty() ? &_root->transform() : _root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void UiBinder::Report(std::string_view path) {
    // Counts failed requests, not distinct paths: asking twice for the same missing path adds 2.
    ++_errors;
    Log::Error("resource error: " + _screen + " " + std::string(path));
}

GameObject& UiBinder::Object(std::string_view path) {
    if (GameObject* go = Lookup(path)) return *go;
    Report(path);
    return StandIn(path);
}

GameObject& UiBinder::StandIn(std::string_view path) {
    // The holder is kept by id, not by pointer, and is made again when the scene no longer finds
    // it.
    GameObject* holder = _holder ? Scene::Current().FindById(_holder) : nullptr;
    if (!holder) {
        holder = GameObject::Create("(missing)", _root ? &_root->transform() : nullptr);
        holder->SetActive(false);
        _holder = holder->GetInstanceID();
    }
    std::string name(path);
    for (Transform* c : holder->transform().children()) {
        if (c->gameObject().name() == name) return c->gameObject();
    }
    GameObject* go = GameObject::Create(name, &holder->transform());
    EnsureRectTransform(*go);
    return *go;
}

}  // namespace engine
