#pragma once
// Component: behaviour attached to a GameObject, with the engine's lifecycle hooks.
//
// Order: Awake once, when the object is first active in the hierarchy (or at once when added to an
// active object); OnEnable each time the component becomes enabled on an active object; Start once,
// before its first Update; Update and LateUpdate every frame while enabled and active; OnDisable when it
// stops being so; OnDestroy once, at the end of the frame in which it was destroyed (after OnDisable).
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Prefetch.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    std::uint64_t GetInstanceID() const { return _instanceId; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyRequested; }
    /// Asks the cache early for what a callback loop reads of a component: its vtable pointer and its
    /// destroy flag, which share a line. Forms the address only.
    void Prefetch() const { engine::Prefetch(this); }

    template <class T>
    T* GetComponent() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}

    // Contacts (from the physics pass); `other` is the other object's collider. Ends of contacts are
    // tracked by the physics layer but not reported.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

    /// Whether Awake may run ahead, while the object still sleeps (GameObject::WakeAsleep). A component
    /// whose Awake joins a world or a manager's list answers no and wakes on its first activation.
    virtual bool WakesAsleep() const { return true; }

    /// Reads the fields a template gives this component. Called before Awake.
    virtual void Deserialize(const nlohmann::json& /*fields*/) {}

    // Routines: owned by this component, stopped when it is disabled or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    bool IsCoroutineRunning(RoutineId id) const;
    /// Room for `count` routines at once, made now rather than by the first StartCoroutine.
    void ReserveCoroutines(int count);

private:
    // Right after the vtable pointer, on the same cache line: callback loops read both.
    bool _destroyRequested = false;

protected:
    /// Components that never use Update/LateUpdate clear these in their constructor; they then cost
    /// nothing per frame.
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _gameObject = nullptr;
    std::uint64_t _instanceId;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable delivered, OnDisable not yet
    bool _destroyed = false;
    int _updateSlot = -1;
    int _lateSlot = -1;
    int _startSlot = -1;
    int _routineSlot = -1;
    std::unique_ptr<RoutineRunner> _routines;
};

}  // namespace engine
