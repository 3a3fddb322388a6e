#pragma once
// A pooled effect object: registers itself in the effect pool on waking and switches itself off when its
// life time is over.
#include "game/battle/Spares.h"
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
class ParticleSystemRenderer;
class SpriteRenderer;
class Animator;
class Transform;
}  // namespace engine
class ParticleSystemWidget;

class EffectBehaviour : public engine::Component, public spares::Prepared {
public:
    float deathtimer = 10;
    bool isDestroy = false;
    std::string effectOrder;
    engine::Transform* tran = nullptr;
    ParticleSystemWidget* particleWidget = nullptr;
    engine::Animator* animCtrl = nullptr;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    // Awake enters the effect into its manager's pool, which hands out only woken effects.
    bool WakesAsleep() const override { return false; }
    void Update() override;
    /// A spare effect lists its renderers at once.
    void PrepareSpare() override;

    void Clean();
    void Play();
    void Play(const std::string& stateName);
    void Pause();
    void Stop();
    engine::Transform* GetSpriteRenderer(int index) const;
    void SetParent(engine::Transform* parent);

    float timer() const { return _timer; }

private:
    float _timer = 0;
    engine::ParticleSystem* _particleSystem = nullptr;
    std::vector<engine::ParticleSystemRenderer*> _renderers;
    std::vector<engine::SpriteRenderer*> _sprRenderers;
};
