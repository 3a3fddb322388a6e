#include "game/battle/widgets/ParticleSystemWidget.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleSystemWidget::Awake() {
    particleSystems.clear();
    particleSystemRenderers.clear();
    gameObject().GetComponentsInChildren(particleSystems, true);
    for (engine::ParticleSystem* ps : particleSystems)
        particleSystemRenderers.push_back(ps->gameObject().GetComponent<engine::ParticleSystemRenderer>());
}

void ParticleSystemWidget::SetOrderInLayer(int order) {
    for (engine::ParticleSystemRenderer* r : particleSystemRenderers)
        if (r) r->sortingOrder += order;
}

void ParticleSystemWidget::SetColor(const engine::Color& color) {
    // Rewriting every live particle is costly; skip repeats.
    if (color == _cacheColor) return;
    _cacheColor = color;
    for (engine::ParticleSystem* ps : particleSystems) {
        ps->startColor = color;
        ps->randomStartColor = false;
        ps->colorOverLifetimeEnabled = true;
        ps->colorOverLifetime = engine::Gradient::Constant(color);
        ps->SetLiveStartColor(color);
    }
}

void ParticleSystemWidget::Play() {
    for (engine::ParticleSystem* ps : particleSystems)
        if (!ps->isPlaying()) ps->Play(false);
}

void ParticleSystemWidget::Stop() {
    for (engine::ParticleSystem* ps : particleSystems)
        if (!ps->isStopped()) ps->Stop(false);
}
