#pragma once
// Scene: owns every GameObject and runs the per-frame phases of components. One scene is current at a
// time (the game's, or a test's); creating a Scene makes it current, destroying it tears everything down.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static bool HasCurrent();

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// A live (not yet destroyed) object by instance id, or null.
    GameObject* FindById(std::uint64_t id) const;
    /// A root object by exact name, or null.
    GameObject* FindRoot(std::string_view name) const;
    const std::vector<GameObject*>& roots() const { return _roots; }
    size_t ObjectCount() const { return _objects.size(); }

    /// Components on the scene's objects, live or not (walks every object).
    size_t ComponentCount() const;
    /// Room in the per-frame lists (starts, updates, late updates, routines) for `components`
    /// components, so that enabling and starting that many during play allocates nothing.
    void Reserve(size_t components);

    // Frame phases, in the order the main loop calls them.
    void RunUpdates();                            // pending Starts, then Update
    void RunRoutines(float dt, float unscaledDt);  // resumes routines whose waits are over
    void RunLateUpdates();
    void FlushDestroys();  // deferred destroys requested so far (and those they cause)

    /// Raised for every object of a destroyed subtree, after its OnDestroy calls and before it is freed;
    /// lets engine services (tweens, physics) drop what refers to it.
    Event<GameObject&> objectDestroyed;
    /// Raised for a component destroyed on its own (its object stays), after its OnDestroy and before
    /// it is freed; lets services drop what targets it.
    Event<Component&> componentDestroyed;

    // Used by GameObject and Component.
    void Register(Component& c);
    void Unregister(Component& c);
    void QueueRoutines(Component& c);
    void QueueDestroy(GameObject& o);
    void QueueDestroy(Component& c);
    void AddRoot(GameObject& o);
    void RemoveRoot(GameObject& o);

private:
    // A list that keeps registration order; removal leaves a hole that is compacted outside iteration.
    struct SlotList {
        std::vector<Component*> items;
        int Component::* slot;
        int holes = 0;
        bool walking = false;  // its phase is running over it: no compaction before it ends
        void Add(Component& c);
        void Remove(Component& c);
        void Compact();
    };

    void DestroyImmediate(GameObject& o);
    void DestroyComponentImmediate(Component& c);

    std::vector<GameObject*> _roots;
    std::unordered_map<std::uint64_t, GameObject*> _objects;
    SlotList _starts{{}, &Component::_startSlot};
    SlotList _updates{{}, &Component::_updateSlot};
    SlotList _lates{{}, &Component::_lateSlot};
    SlotList _routines{{}, &Component::_routineSlot};
    // Queued by id: an object queued here may be freed with a subtree it was moved into first.
    std::vector<std::uint64_t> _destroyObjects;
    std::vector<std::pair<Component*, std::uint64_t>> _destroyComponents;  // with its object's id
    // Kept for their capacity: destroying during play walks and queues without allocating.
    std::vector<std::uint64_t> _spareObjects;
    std::vector<std::pair<Component*, std::uint64_t>> _spareComponents;
    std::vector<GameObject*> _walk, _subtree;
    bool _tearingDown = false;
    Scene* _previous = nullptr;
};

}  // namespace engine
