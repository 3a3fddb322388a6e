/*
 * Slows the ship while it is in scan range and draws a beam to it. The scanner's stay event stores
 * the ship, the process event applies the slowdown and moves the beam each frame, and
 * RecoverPlayerSpeed undoes both when the ship leaves, the slower dies or it starts again.
 */
#include "game/battle/viruses/VenomSlower.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/role/Player.h"
#include "game/battle/viruses/VenomScanner.h"
#include "game/battle/widgets/LineSprite.h"

void VenomSlower::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "Line", _linePath);
    engine::ReadField(fields, "_scanSmallestRadius", _scanSmallestRadius);
}

void VenomSlower::Awake() {
    VenomCommon::Awake();
    Scanner = GetComponent<VenomScanner>();
    if (engine::Transform* t = transform().Find(_linePath)) Line = t->gameObject().GetComponent<LineSprite>();
    _instanceId = transform().gameObject().GetInstanceID();
    // Slowing and recovering must use the same key. The instance id keeps two slowers on one ship
    // from releasing each other's hold.
    _key = std::string(KEY_PREFIX) + std::to_string(_instanceId);
    if (Scanner) {
        Scanner->EventOnTargetStay.AddListener([this](engine::GameObject* o) { OnTargetStay(o); });
        Scanner->EventOnRemoveTarget.AddListener([this](engine::GameObject* o) { OnRemoveTarget(o); });
        Scanner->EventOnProcessTarget.AddListener([this] { OnProcessTarget(); });
    }
}

// With the default of 2, generations 1, 2, 3 and 4 give 3.5, 5, 6 and 8; `smallest` has no effect
// below 3.
float VenomSlower::ScanRadiusFor(int generations, float smallest) {
    if (generations <= 1) return 3.5f;
    if (generations == 2) return 5.0f;
    return smallest * static_cast<float>(generations);
}

void VenomSlower::InitState(const BallVO& vo) {
    // A pooled slower starting again holds nothing from its last life.
    RecoverPlayerSpeed();
    VenomCommon::InitState(vo);
    if (Line) {
        // The beam has two switches: the object is for pausing, the renderer for having a ship.
        // Continue can thus reactivate the object without showing a beam that leads nowhere.
        Line->gameObject().SetActive(true);
        if (engine::SpriteRenderer* r = Line->Renderer()) r->SetEnabled(false);
    }
    // The reset sends no remove event, which is why the ship had to be released above.
    if (Scanner) Scanner->ResetScan();
}

void VenomSlower::Update() {
    VenomCommon::Update();
    // Set each frame so the radius follows DivideCount; the scanner reads it at its next scan.
    if (Scanner) Scanner->Radius = ScanRadiusFor(_ballVO.DivideCount, _scanSmallestRadius);
}

void VenomSlower::OnTargetStay(engine::GameObject* object) {
    if (!object || _isDie) return;
    if (Player* p = object->GetComponent<Player>()) _slowPlayer = p;
}

void VenomSlower::OnRemoveTarget(engine::GameObject* object) {
    if (!object) return;
    Player* p = object->GetComponent<Player>();
    if (p && p == _slowPlayer) RecoverPlayerSpeed();
}

void VenomSlower::OnProcessTarget() {
    // A dead ship stays stored but is neither slowed nor followed by the beam.
    if (!_slowPlayer || _slowPlayer->PlayerDead()) return;
    _slowPlayer->SlowVenomDown(_key);
    if (!Line) return;
    if (engine::SpriteRenderer* r = Line->Renderer()) {
        r->SetEnabled(true);
        const engine::Color c = GetCurrentColor();
        r->color = {c.r, c.g, c.b, r->color.a};
    }
    // The beam ends at the ship's head if it has one, otherwise at the ship's own position.
    const engine::Transform* head = _slowPlayer->tranHead ? _slowPlayer->tranHead : &_slowPlayer->transform();
    Line->SetPosition(0, {transform().position().xy(), 0});
    Line->SetPosition(1, {head->position().xy(), 0});
}

void VenomSlower::RecoverPlayerSpeed() {
    // With no ship held this does nothing, so the callers needn't check and a second call is
    // harmless.
    if (!_slowPlayer) return;
    _slowPlayer->RecoverSpeed(_key);
    if (Line) {
        if (engine::SpriteRenderer* r = Line->Renderer()) r->SetEnabled(false);
    }
    _slowPlayer = nullptr;
}

void VenomSlower::OnDie() {
    VenomCommon::OnDie();
    RecoverPlayerSpeed();
}

void VenomSlower::Pause() {
    VenomCommon::Pause();
    if (Line) Line->gameObject().SetActive(false);
}

void VenomSlower::Continue() {
    VenomCommon::Continue();
    if (Line) Line->gameObject().SetActive(true);
}
