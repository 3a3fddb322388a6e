/*
 * Runs components frame by frame and frees objects and components in a flush or at teardown,
 * outside the frame phases. A live component enters the start list first and moves on to the
 * update and late update lists once its Start has run. The phases walk these lists by index while
 * callbacks change them, so a removal only nulls its entry and the gap closes after the walk.
 * Destroy requests mark their targets at once and queue them; FlushDestroys then runs the
 * callbacks, tells listeners and frees the memory.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"

namespace engine {
namespace {
Scene* g_current = nullptr;
}

// c.*slot is the component's index in this list, or -1 when it is absent, so a second Add does
// nothing and Remove needs no search.
void Scene::SlotList::Add(Component& c) {
    if (c.*slot >= 0) return;
    // A full list with holes closes them rather than growing, unless its phase is walking it.
    if (holes && !walking && items.size() == items.capacity()) Compact();
    c.*slot = static_cast<int>(items.size());
    items.push_back(&c);
}

void Scene::SlotList::Remove(Component& c) {
    int s = c.*slot;
    if (s < 0) return;
    // Entries behind this one keep their index, which a phase walking the list depends on.
    items[static_cast<size_t>(s)] = nullptr;
    c.*slot = -1;
    ++holes;
}

void Scene::SlotList::Compact() {
    if (holes == 0) return;
    size_t w = 0;
    // Order is kept: [A, null, B] becomes [A, B] and B's slot goes from 2 to 1. w never passes the
    // read position, so the list can be rewritten in place.
    for (Component* c : items) {
        if (!c) continue;
        c->*slot = static_cast<int>(w);
        items[w++] = c;
    }
    items.resize(w);
    holes = 0;
}

Scene::Scene() : _previous(g_current) { g_current = this; }

Scene::~Scene() {
    _tearingDown = true;
    // Callbacks of the teardown may create objects; keep going until the scene is empty.
    for (int guard = 0; guard < 100 && !_roots.empty(); ++guard) {
        // Worked from a copy, because DestroyImmediate takes each root out of _roots.
        std::vector<GameObject*> roots = _roots;
        for (GameObject* r : roots) DestroyImmediate(*r);
        // Anything still queued is either freed by now or goes with its root in the next pass.
        _destroyObjects.clear();
        _destroyComponents.clear();
    }
    if (g_current == this) g_current = _previous;
}

Scene& Scene::Current() {
    if (!g_current) {
        // The game and every test create their scene first; this keeps a forgotten one from crashing.
        static Scene* fallback = new Scene();
        return *fallback;
    }
    return *g_current;
}

bool Scene::HasCurrent() { return g_current != nullptr; }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto* o = new GameObject(*this, std::move(name));
    _objects.emplace(o->GetInstanceID(), o);
    if (parent) {
        o->_transform._parent = parent;
        parent->_children.push_back(&o->_transform);
        o->_activeInHierarchy = parent->gameObject().activeInHierarchy();
    } else {
        _roots.push_back(o);
    }
    return o;
}

GameObject* Scene::FindById(std::uint64_t id) const {
    auto it = _objects.find(id);
    // An object stays in the map until it is freed, so one already marked for destruction is
    // filtered out here.
    return it == _objects.end() || it->second->IsDestroyed() ? nullptr : it->second;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (GameObject* r : _roots) {
        if (r->name() == name && !r->IsDestroyed()) return r;
    }
    return nullptr;
}

size_t Scene::ComponentCount() const {
    size_t n = 0;
    for (const auto& [id, o] : _objects) n += o->_components.size();
    return n;
}

void Scene::Reserve(size_t components) {
    for (SlotList* l : {&_starts, &_updates, &_lates, &_routines}) {
        if (!l->walking) l->items.reserve(components);
    }
}

void Scene::AddRoot(GameObject& o) { _roots.push_back(&o); }

void Scene::RemoveRoot(GameObject& o) {
    auto it = std::find(_roots.begin(), _roots.end(), &o);
    if (it != _roots.end()) _roots.erase(it);
}

void Scene::Register(Component& c) {
    // A component that has had its Start goes straight to the phase lists; a new one gets there
    // through RunUpdates.
    if (!c._started) {
        _starts.Add(c);
        return;
    }
    if (c._wantsUpdate) _updates.Add(c);
    if (c._wantsLateUpdate) _lates.Add(c);
}

void Scene::Unregister(Component& c) {
    _starts.Remove(c);
    _updates.Remove(c);
    _lates.Remove(c);
    _routines.Remove(c);
}

void Scene::QueueRoutines(Component& c) { _routines.Add(c); }

void Scene::RunUpdates() {
    // Starts first; components enabled by a Start get theirs next frame.
    const size_t starts = _starts.items.size();
    _starts.walking = true;
    for (size_t i = 0; i < starts; ++i) {
        Component* c = _starts.items[i];
        if (!c) continue;
        // Taken out and marked before the call: if Start leads to another Register, the component
        // goes to the update lists and not to a second Start.
        _starts.Remove(*c);
        c->_started = true;
        c->Start();
        if (c->_live) {
            if (c->_wantsUpdate) _updates.Add(*c);
            if (c->_wantsLateUpdate) _lates.Add(*c);
        }
    }
    _starts.walking = false;
    _starts.Compact();

    // Counted after the Starts, so a component started this frame also gets its first Update now.
    // One added during the walk lands at n or later and waits for the next frame.
    const size_t n = _updates.items.size();
    _updates.walking = true;
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = _updates.items[i]) c->Update();
    }
    _updates.walking = false;
    _updates.Compact();
}

void Scene::RunRoutines(float dt, float unscaledDt) {
    const size_t n = _routines.items.size();
    _routines.walking = true;
    for (size_t i = 0; i < n; ++i) {
        Component* c = _routines.items[i];
        if (!c || !c->_routines) continue;
        c->_routines->Tick(dt, unscaledDt);
        // Tick may have taken the component out and queued it again at the end; the slot check
        // keeps that new entry.
        if (c->_routines->Empty() && _routines.items[i] == c) _routines.Remove(*c);
    }
    _routines.walking = false;
    _routines.Compact();
}

void Scene::RunLateUpdates() {
    // Components that entered the list during the updates are included; those added by a
    // LateUpdate wait a frame.
    const size_t n = _lates.items.size();
    _lates.walking = true;
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = _lates.items[i]) c->LateUpdate();
    }
    _lates.walking = false;
    _lates.Compact();
}

void Scene::QueueDestroy(GameObject& o) {
    if (o._destroyRequested) return;
    // Mark the whole subtree so IsDestroyed answers at once for every part of it.
    std::vector<GameObject*> stack = std::move(_walk);  // its capacity, unless a walk is under way
    stack.assign(1, &o);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->_destroyRequested = true;
        for (auto& c : g->_components) c->_destroyRequested = true;
        for (Transform* t : g->_transform._children) stack.push_back(&t->gameObject());
    }
    _walk = std::move(stack);
    // Only the top of the subtree is queued, as DestroyImmediate takes everything below it along.
    _destroyObjects.push_back(o.GetInstanceID());
}

void Scene::QueueDestroy(Component& c) {
    if (c._destroyRequested) return;
    c._destroyRequested = true;
    // The owner's id goes along so that the flush can tell whether the object still exists without
    // touching the component pointer.
    _destroyComponents.emplace_back(&c, c._gameObject->GetInstanceID());
}

void Scene::FlushDestroys() {
    // Destroys requested by OnDestroy handlers run in the same flush.
    // The lists being worked through trade places with spare ones, so both keep their capacity.
    for (int guard = 0; guard < 64 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++guard) {
        std::vector<std::pair<Component*, std::uint64_t>> comps = std::move(_spareComponents);
        comps.clear();
        comps.swap(_destroyComponents);
        for (auto [c, objectId] : comps) {
            // A component whose object is going too is handled with the object.
            auto it = _objects.find(objectId);
            // c may dangle once its object is freed, so it is not dereferenced before the id is
            // found.
            if (it == _objects.end() || it->second->_destroyRequested) continue;
            DestroyComponentImmediate(*c);
        }
        comps.clear();
        _spareComponents = std::move(comps);
        std::vector<std::uint64_t> objs = std::move(_spareObjects);
        objs.clear();
        objs.swap(_destroyObjects);
        for (std::uint64_t id : objs) {
            if (auto it = _objects.find(id); it != _objects.end()) DestroyImmediate(*it->second);
        }
        objs.clear();
        _spareObjects = std::move(objs);
    }
}

void Scene::DestroyComponentImmediate(Component& c) {
    GameObject& o = *c._gameObject;
    o.DeactivateComponent(c);
    _starts.Remove(c);
    // A component that never woke gets no OnDestroy.
    if (c._awoken && !c._destroyed) c.OnDestroy();
    c._destroyed = true;
    Timers::OwnerDestroyed(&c);
    componentDestroyed.Invoke(c);
    auto it = std::find_if(o._components.begin(), o._components.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    // Frees the component, so c must not be used past this point.
    if (it != o._components.end()) o._components.erase(it);
}

void Scene::DestroyImmediate(GameObject& o) {
    // The teardown gets here without QueueDestroy; the mark makes a request for o from a callback
    // return at once.
    o._destroyRequested = true;
    o.UpdateHierarchyActive(false);  // OnDisable across the subtree
    // OnDestroy for the subtree, then unhook everything from the scene's lists.
    std::vector<GameObject*> subtree = std::move(_subtree);  // its capacity, unless one is under way
    subtree.assign(1, &o);
    // By index, as the vector grows while it is walked. Parents come before their children.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* t : subtree[i]->_transform._children) subtree.push_back(&t->gameObject());
    }
    for (GameObject* g : subtree) {
        // Also by index: OnDestroy may add components to g, and these are then visited too.
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component& c = *g->_components[i];
            g->DeactivateComponent(c);
            if (c._awoken && !c._destroyed) c.OnDestroy();
            c._destroyed = true;
            Unregister(c);
        }
    }
    // OnDestroy handlers may have added objects below; unhook what is there now.
    subtree.assign(1, &o);
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* t : subtree[i]->_transform._children) subtree.push_back(&t->gameObject());
    }
    // Listeners hear of the whole subtree before the scene forgets or frees any of it.
    for (GameObject* g : subtree) objectDestroyed.Invoke(*g);
    for (GameObject* g : subtree) {
        Timers::OwnerDestroyed(g);
        for (auto& c : g->_components) {
            Timers::OwnerDestroyed(c.get());
            c->_live = false;
            c->_destroyed = true;
            Unregister(*c);
        }
        _objects.erase(g->GetInstanceID());
    }
    subtree.clear();
    _subtree = std::move(subtree);
    if (o._transform._parent) {
        o._transform.DetachFromParent();
    } else {
        RemoveRoot(o);
    }
    delete &o;
}

}  // namespace engine
