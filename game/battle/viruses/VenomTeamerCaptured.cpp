#include "game/battle/viruses/VenomTeamerCaptured.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/battle/viruses/VenomTeamer.h"
#include "game/battle/viruses/VenomTeamerHand.h"

void VenomTeamerCaptured::Awake() { _capturedVenom = GetComponent<VenomCommon>(); }

void VenomTeamerCaptured::Init(VenomTeamerHand& hand, VenomTeamer& teamer) {
    if (!_capturedVenom) return;
    if (!enabled()) SetEnabled(true);
    _hand = &hand;
    const engine::CircleCollider2D* c = _capturedVenom->GetCollider();
    const float radius = c ? c->radius() : 0.0f;
    const engine::Transform* parent = teamer.GetParent();
    const float sy = parent && parent->localScale().y != 0 ? parent->localScale().y : 1.0f;
    radiusScale = offsetHandler + 2.0f * radius / sy;
    if (hand.BindPos) hand.BindPos->SetLocalPosition({0, -radiusScale, 0});
    _capturedVenom->IgnoreWallCollision(true);
}

void VenomTeamerCaptured::Update() {
    if (!_hand || !_hand->BindPos || !_capturedVenom) return;
    engine::Vec3 p = _hand->BindPos->position();
    engine::Transform& t = _capturedVenom->transform();
    t.SetPosition({p.x, p.y, t.position().z});
}

void VenomTeamerCaptured::OnDisable() { Release(); }

void VenomTeamerCaptured::Release() {
    if (_releasing || !_hand) return;
    _releasing = true;
    VenomTeamerHand* hand = _hand;
    _hand = nullptr;
    if (_capturedVenom) {
        _capturedVenom->IgnoreWallCollision(false);
        hand->HoldEnded(*_capturedVenom);
    }
    if (enabled()) SetEnabled(false);
    _releasing = false;
}
