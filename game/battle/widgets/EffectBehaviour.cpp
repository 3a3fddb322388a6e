#include "game/battle/widgets/EffectBehaviour.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/widgets/ParticleSystemWidget.h"

void EffectBehaviour::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "deathtimer", deathtimer);
    engine::ReadField(fields, "isDestroy", isDestroy);
    engine::ReadField(fields, "effectOrder", effectOrder);
}

void EffectBehaviour::Awake() {
    tran = &transform();
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    _renderers.clear();
    _sprRenderers.clear();
    gameObject().GetComponentsInChildren(_renderers, true);
    gameObject().GetComponentsInChildren(_sprRenderers, true);
    if (!particleWidget) particleWidget = gameObject().GetComponentInChildren<ParticleSystemWidget>(true);
    if (!animCtrl) animCtrl = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!isDestroy) EffectManager::Instance().Add(effectOrder, this);
}

void EffectBehaviour::PrepareSpare() {
    gameObject().GetComponentsInChildren(_renderers, true);
    gameObject().GetComponentsInChildren(_sprRenderers, true);
}

void EffectBehaviour::Update() {
    _timer += engine::Time::deltaTime;
    if (!engine::Time::Reached(_timer, deathtimer)) return;
    if (isDestroy) {
        engine::GameObject::Destroy(&gameObject());
    } else {
        Clean();
    }
}

void EffectBehaviour::Clean() {
    Stop();
    // A reused effect starts clean, not with the last play's particles.
    if (_particleSystem) _particleSystem->Clear(true);
    _timer = 0;
    gameObject().SetActive(false);
}

void EffectBehaviour::Play() {
    if (!_particleSystem) return;
    _particleSystem->SetTime(0);
    _particleSystem->Play(true);
}

void EffectBehaviour::Play(const std::string& stateName) {
    if (animCtrl) animCtrl->Play(stateName);
}

void EffectBehaviour::Pause() {
    if (_particleSystem) _particleSystem->Pause(true);
}

void EffectBehaviour::Stop() {
    if (_particleSystem) _particleSystem->Stop(true);
}

engine::Transform* EffectBehaviour::GetSpriteRenderer(int index) const {
    if (index < 0 || index >= static_cast<int>(_sprRenderers.size())) return nullptr;
    return &_sprRenderers[static_cast<size_t>(index)]->transform();
}

void EffectBehaviour::SetParent(engine::Transform* parent) {
    if (!parent) return;
    // Both renderer kinds get the layer's offset.
    engine::SetParentWithLayerOrder(gameObject(), parent);
}
