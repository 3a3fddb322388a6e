#include "engine/core/GameObject.h"

#include <atomic>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Snapshots of child lists taken while callbacks run, stacked so that nested walks share one buffer:
// toggling or re-parenting objects every frame then allocates nothing once the buffer has grown.
std::vector<Transform*>& ChildScratch() {
    static std::vector<Transform*> scratch;
    return scratch;
}

// Calls `fn` for each child of `t` as the list was on entry; callbacks may change the list meanwhile.
template <class Fn>
void ForEachChildSnapshot(const std::vector<Transform*>& children, Fn&& fn) {
    auto& scratch = ChildScratch();
    const size_t base = scratch.size();
    scratch.insert(scratch.end(), children.begin(), children.end());
    const size_t end = scratch.size();
    for (size_t i = base; i < end; ++i) fn(scratch[i]);
    scratch.resize(base);
}

}  // namespace

std::uint64_t NextInstanceId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this), _instanceId(NextInstanceId()) {}

GameObject::~GameObject() {
    // Children go first; they were detached from the lists of the scene by Scene::DestroyImmediate.
    for (Transform* child : _transform._children) delete &child->gameObject();
    _transform._children.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Scene::Current().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
    if (object && !object->_destroyRequested) object->_scene->QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component && !component->_destroyRequested) component->gameObject()._scene->QueueDestroy(*component);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, const nlohmann::json* fields) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    if (fields) c->Deserialize(*fields);
    if (_activeInHierarchy) ActivateComponent(*c);
    return c;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* p = _transform.parent();
    bool parentActive = !p || p->gameObject()._activeInHierarchy;
    UpdateHierarchyActive(parentActive && active);
}

void GameObject::UpdateHierarchyActive(bool active) {
    if (_activeInHierarchy == active) return;
    _activeInHierarchy = active;
    // Callbacks may add components or re-parent children, so walk by index over what is there now.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._destroyed) continue;
        if (active) {
            if (!_activeInHierarchy) break;
            ActivateComponent(c);
        } else {
            if (_activeInHierarchy) break;
            DeactivateComponent(c);
        }
    }
    ForEachChildSnapshot(_transform._children, [this](Transform* child) {
        if (child->_parent != &_transform) return;
        GameObject& go = child->gameObject();
        go.UpdateHierarchyActive(_activeInHierarchy && go._activeSelf);
    });
}

namespace {
// Set while WakeAsleep runs: an activation asked for by an Awake then (a child shown, a component
// added) only wakes, as nothing of the spare may be enabled yet.
int s_wakingAsleep = 0;
}  // namespace

void GameObject::WakeAsleep() {
    if (_activeInHierarchy) return;
    ++s_wakingAsleep;
    WakeAsIfActive();
    --s_wakingAsleep;
}

void GameObject::WakeAsIfActive() {
    // As UpdateHierarchyActive(true) would go: this object's components first, then the children, each
    // seeing itself and its parents active but not yet its children; then back to asleep.
    _activeInHierarchy = true;
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i)
        if (!_components[i]->_destroyed) ActivateComponent(*_components[i]);  // only wakes meanwhile
    if (_activeInHierarchy) {
        ForEachChildSnapshot(_transform._children, [this](Transform* child) {
            if (child->_parent != &_transform) return;
            GameObject& go = child->gameObject();
            if (go._activeSelf) go.WakeAsIfActive();
        });
    }
    _activeInHierarchy = false;
}

void GameObject::ActivateComponent(Component& c) {
    if (s_wakingAsleep > 0) {
        if (!c._awoken && c.WakesAsleep()) {
            c._awoken = true;
            c.Awake();
        }
        return;
    }
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    if (c._enabled && !c._live && _activeInHierarchy && !c._destroyed) {
        c._live = true;
        _scene->Register(c);
        c.OnEnable();
    }
}

void GameObject::DeactivateComponent(Component& c) {
    if (!c._live) return;
    c._live = false;
    _scene->Unregister(c);
    c.StopAllCoroutines();
    c.OnDisable();
}

void GameObject::NotifyParentChanged() {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!_components[i]->_destroyed) _components[i]->OnTransformParentChanged();
    }
    ForEachChildSnapshot(_transform._children, [](Transform* child) { child->gameObject().NotifyParentChanged(); });
}

}  // namespace engine
