#pragma once
// Screen resources: loading a screen's node tree and binding its widgets by child path.
//
//   GameObject* root = UiScreen::Load("GameUI/MainView/ui_mainview", layerRoot);
//   UiBinder bind("GameUI/MainView/ui_mainview", root);
//   Button* start = bind.Get<Button>("BtnStart");
//   Text* coins = bind.Get<Text>("TranTop/TxtCoin");
//   RectTransform* panel = bind.Rect("TranMain");
//
// A path that is missing, or an object without the asked component kind, logs exactly
// "resource error: <screen> <path>" and yields a stand-in: a component of the asked kind on a hidden
// object parked under the screen root, so the game carries on without checks.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Registers the UI components with ComponentRegistry ("Image", "Text", "Button", ...) and the node
/// reader for the "rect" key of template nodes. Safe to call more than once.
void RegisterUiComponents();

class UiScreen {
public:
    /// Instantiates the screen at `path` under `parent`, resets its local transform and stretches it over
    /// the parent's rect. Null (with the template loader's error line) when the resource is missing.
    static GameObject* Load(std::string_view path, Transform* parent = nullptr);
    /// Local position zero, rotation zero, scale one; and, for a rect, anchors 0..1 with zero offsets.
    static void ResetAndStretch(GameObject& go);
};

class UiBinder {
public:
    UiBinder(std::string screen, GameObject* root) : _screen(std::move(screen)), _root(root) {}

    /// The object at `path` under the root ("" for the root); a hidden stand-in when missing.
    GameObject& Object(std::string_view path);
    Transform& Find(std::string_view path) { return Object(path).transform(); }
    RectTransform* Rect(std::string_view path) { return Get<RectTransform>(path); }

    /// The first component T of the object at `path`; a stand-in when the path or the component is missing.
    template <class T>
    T* Get(std::string_view path) {
        GameObject* go = Lookup(path);
        if (go) {
            if (T* t = go->GetComponent<T>()) return t;
        }
        Report(path);
        GameObject& standIn = StandIn(path);
        if (T* t = standIn.GetComponent<T>()) return t;
        if constexpr (std::is_abstract_v<T>) {
            // An abstract kind (a Graphic) gets the plainest concrete one.
            if constexpr (std::is_base_of_v<T, RaycastArea>) return standIn.AddComponent<RaycastArea>();
            return nullptr;
        } else {
            return standIn.AddComponent<T>();
        }
    }
    /// As Get, but null (and no log line) when missing: for optional parts.
    template <class T>
    T* TryGet(std::string_view path) {
        GameObject* go = Lookup(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    GameObject* root() const { return _root; }
    const std::string& screen() const { return _screen; }
    int errors() const { return _errors; }

private:
    GameObject* Lookup(std::string_view path) const;
    void Report(std::string_view path);
    GameObject& StandIn(std::string_view path);

    std::string _screen;
    GameObject* _root;
    int _errors = 0;
    std::uint64_t _holder = 0;  // the hidden parent of stand-ins
};

}  // namespace engine
