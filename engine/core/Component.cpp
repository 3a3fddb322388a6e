/*
 * Turns enable changes and routine requests into work for the owning object and its scene.
 * SetEnabled passes transitions to the GameObject, which delivers the hooks, while routines live
 * in a runner created on first use and driven through the scene's queue.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Component::Component() : _instanceId(NextInstanceId()) {}
Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy() && !_destroyed; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // With no owner yet, or an inactive one, only the flag changes; ActivateComponent reads it on
    // a later activation.
    if (!_gameObject || !_gameObject->activeInHierarchy()) return;
    if (enabled) {
        _gameObject->ActivateComponent(*this);
    } else {
        _gameObject->DeactivateComponent(*this);
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) return {};  // an inactive owner runs no routines
    if (!_routines) _routines = std::make_unique<RoutineRunner>();
    RoutineId id = _routines->Start(std::move(routine));
    // A runner left empty by Start has nothing to resume, so it isn't queued.
    if (!_routines->Empty()) _gameObject->scene().QueueRoutines(*this);
    return id;
}

void Component::StopCoroutine(RoutineId id) {
    if (_routines) _routines->Stop(id);
}

void Component::StopAllCoroutines() {
    if (_routines) _routines->StopAll();
}

void Component::ReserveCoroutines(int count) {
    if (!_routines) _routines = std::make_unique<RoutineRunner>();
    // A negative count would convert to a huge size_t, so it is raised to zero first.
    _routines->Reserve(static_cast<std::size_t>(std::max(count, 0)));
}

bool Component::IsCoroutineRunning(RoutineId id) const { return _routines && _routines->IsRunning(id); }

}  // namespace engine
