#pragma once
// A group of particle systems that can be recoloured together (the explosion chips take the virus colour).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace engine

class ParticleSystemWidget : public engine::Component {
public:
    ParticleSystemWidget() { _wantsUpdate = _wantsLateUpdate = false; }

    std::vector<engine::ParticleSystem*> particleSystems;
    std::vector<engine::ParticleSystemRenderer*> particleSystemRenderers;

    void Awake() override;
    void SetOrderInLayer(int order);
    void SetColor(const engine::Color& color);
    void Play();
    void Stop();
    const engine::Color& cacheColor() const { return _cacheColor; }

private:
    engine::Color _cacheColor = engine::Color::Clear();
};
