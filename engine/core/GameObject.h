#pragma once
// GameObject: a named node of the scene with an active flag, a layer, a tag, a Transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class alignas(64) GameObject {
public:
    /// Creates an active object in the current scene, under `parent` when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// Destroys at the end of the frame (the object and its subtree); safe to call twice.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t GetInstanceID() const { return _instanceId; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// For an object that is not active in the hierarchy (a pooled spare, or one switched off): runs the
    /// Awake its activation would run, in the same order and seeing the same active children, while
    /// nothing is enabled, registered or started. Its activation then only enables. Components that do
    /// not wake asleep keep their Awake for that activation.
    void WakeAsleep();

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    bool IsDestroyed() const { return _destroyRequested; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component, const nlohmann::json* fields = nullptr);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) out.push_back(t);
        }
    }
    /// First T on this object or below it, in tree order; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (Transform* child : _transform.children()) {
            child->gameObject().GetComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    Scene& scene() const { return *_scene; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject(Scene& scene, std::string name);
    ~GameObject();

    void UpdateHierarchyActive(bool active);
    void WakeAsIfActive();
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void NotifyParentChanged();

    // Laid out for the per-frame loops over thousands of objects: the collision pass reads the layer
    // and the transform's world state, which share the object's second cache line; moves touch that
    // line and the next; contact callbacks read the component list on the first.
    Scene* _scene;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    Transform _transform;
    std::uint64_t _instanceId;
    std::string _tag = "Untagged";
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

std::uint64_t NextInstanceId();

}  // namespace engine
