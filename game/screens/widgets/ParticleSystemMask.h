#pragma once
// Clips particle effects shown inside a UI rectangle: on its first frame it writes the rectangle's world
// corners into the materials of the listed particle systems ("_MinX", "_MinY", "_MaxX", "_MaxY"). A
// rectangle that moves later is not followed.
//
//   { "type": "ParticleSystemMask", "maskRectTran": "Viewport", "particlesSystems": ["Viewport/FxStars"] }
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ParticleSystemMask : public engine::Component {
public:
    ParticleSystemMask();
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;

private:
    std::string _maskRectTran;
    std::vector<std::string> _particlesSystems;
};
