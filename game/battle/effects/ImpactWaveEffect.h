#pragma once
// The shock wave of a revive or the shock-wave boost: a growing collider tagged "ImpactWave" pushes viruses.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class EffectBehaviour;

class ImpactWaveEffect {
public:
    EffectBehaviour* Spawn(const engine::Vec3& position);
    engine::Transform* colliderImpactWave() const;

    std::uint32_t LayerMask = 0;

private:
    std::string _order = "ImpactWave";
    std::string _resPath = "GameEffect/revive";
    std::uint64_t _colliderImpactWave = 0;
};
