#pragma once
// A proximity scanner: every `_delay` seconds of game time it looks for colliders inside `Radius` on
// `LayerMask` and reports what it found (stay) and what it no longer finds (remove); once per frame,
// after the per-frame updates, it raises its process event.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

using TargetStayEvent = engine::Event<engine::GameObject*>;
using RemoveTargetEvent = engine::Event<engine::GameObject*>;
using ProcessTargetEvent = engine::Event<>;

class VenomScanner : public engine::Component {
public:
    static constexpr int kMaxResults = 25;

    VenomScanner();

    float Radius = 1;
    std::uint32_t LayerMask = 0;
    TargetStayEvent EventOnTargetStay;
    RemoveTargetEvent EventOnRemoveTarget;
    ProcessTargetEvent EventOnProcessTarget;

    void Deserialize(const nlohmann::json& fields) override;
    void LateUpdate() override;

    /// Objects of the last reported scan.
    const std::vector<engine::GameObject*>& Targets() const { return _cacheVenomGameObjects; }
    float Delay() const { return _delay; }
    /// Forgets what was found, without reporting (a pooled virus starting again).
    void ResetScan();

private:
    void Report(int found);

    std::array<engine::Collider2D*, kMaxResults> _scannerResults{};
    std::vector<engine::GameObject*> _venomGameObjects;
    std::vector<engine::GameObject*> _cacheVenomGameObjects;
    std::vector<std::uint64_t> _cacheIds;  // instance ids of the cached objects, to tell a reused slot
    float _tempSinceTime = 0;
    float _delay = 0.2f;
    bool _isUpdate = false;
};
