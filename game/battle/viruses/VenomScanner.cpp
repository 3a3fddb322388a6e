/*
 * Polls a circle for colliders and turns the results into stay and remove events, comparing each
 * reported scan with the one before. LateUpdate does the timing, Report the comparison, and the
 * process event follows on each frame whether or not a scan ran.
 */
#include "game/battle/viruses/VenomScanner.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

VenomScanner::VenomScanner() {
    _wantsUpdate = false;
    // No list outgrows kMaxResults, so scanning doesn't reallocate them.
    _venomGameObjects.reserve(kMaxResults);
    _cacheVenomGameObjects.reserve(kMaxResults);
    _cacheIds.reserve(kMaxResults);
}

void VenomScanner::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "Radius", Radius);
    int mask = static_cast<int>(LayerMask);
    if (engine::ReadField(fields, "LayerMask", mask)) LayerMask = static_cast<std::uint32_t>(mask);
    engine::ReadField(fields, "Delay", _delay);
}

void VenomScanner::ResetScan() {
    _venomGameObjects.clear();
    _cacheVenomGameObjects.clear();
    _cacheIds.clear();
    _tempSinceTime = 0;
    _isUpdate = false;
}

void VenomScanner::LateUpdate() {
    _tempSinceTime += engine::Time::deltaTime;
    if (_tempSinceTime > _delay) {
        const engine::Vec2 at = transform().position().xy();
        const int found = engine::Physics2D::OverlapCircle(at, Radius, LayerMask, std::span(_scannerResults));
        // Hits are reported on each scan, but an empty result only once: the first one sends the
        // remove events and sets _isUpdate, and later ones are skipped until something is found.
        if (found > 0 || !_isUpdate) {
            _isUpdate = found == 0;
            Report(found);
        }
        _tempSinceTime = 0;
    }
    EventOnProcessTarget.Invoke();
}

void VenomScanner::Report(int found) {
    _venomGameObjects.clear();
    for (int i = 0; i < found; ++i) {
        engine::GameObject* o = &_scannerResults[static_cast<size_t>(i)]->gameObject();
        // An object with several colliders in the circle is listed once.
        if (std::find(_venomGameObjects.begin(), _venomGameObjects.end(), o) == _venomGameObjects.end())
            _venomGameObjects.push_back(o);
    }
    // Objects of the previous scan that are gone from this one; one destroyed since is skipped.
    for (size_t i = 0; i < _cacheVenomGameObjects.size(); ++i) {
        engine::GameObject* o = _cacheVenomGameObjects[i];
        if (std::find(_venomGameObjects.begin(), _venomGameObjects.end(), o) != _venomGameObjects.end()) continue;
        // The cached pointer may be stale, so it is only compared until the id lookup returns the
        // same object; then it may be read.
        engine::GameObject* alive = engine::Scene::Current().FindById(_cacheIds[i]);
        if (alive == o && !o->IsDestroyed()) EventOnRemoveTarget.Invoke(o);
    }
    _cacheVenomGameObjects.clear();
    _cacheIds.clear();
    for (engine::GameObject* o : _venomGameObjects) {
        // Listeners must not call ResetScan from here, as it clears the list being walked.
        EventOnTargetStay.Invoke(o);
        _cacheVenomGameObjects.push_back(o);
        _cacheIds.push_back(o->GetInstanceID());
    }
}
