/*
 * Filters what touches a hand and tracks the one virus it holds. A contact that passes is
 * announced by event, and the listener answers with SetCapturedVenom, which starts the hold on the
 * virus. A hold can end from either side: Release starts at the hand, HoldEnded arrives from the
 * hold.
 */
#include "game/battle/viruses/VenomTeamerHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/viruses/VenomCopy.h"
#include "game/battle/viruses/VenomObstacle.h"
#include "game/battle/viruses/VenomTeamer.h"
#include "game/battle/viruses/VenomTeamerCaptured.h"

void VenomTeamerHand::Awake() {
    BindPos = transform().Find("BindPos");
    // The nearest teamer up the hierarchy is used, unless one was already assigned.
    for (engine::Transform* t = transform().parent(); t && !teamerVenom; t = t->parent())
        teamerVenom = t->gameObject().GetComponent<VenomTeamer>();
}

void VenomTeamerHand::OnTriggerEnter2D(engine::Collider2D& other) {
    VenomCommon* v = other.gameObject().GetComponent<VenomCommon>();
    if (!v || _venom || v->GetCaptured() || !teamerVenom) return;
    // Its own body, a dead or parked virus.
    if (v == teamerVenom || v->GetIsDie() || !v->gameObject().activeInHierarchy()) return;
    if (dynamic_cast<VenomObstacle*>(v) || !v->GetCanCopy()) return;
    // Equal counts pass: a teamer at 2 can take a virus at 2 or 1, but not one at 3.
    if (teamerVenom->BallVORef().DivideCount < v->BallVORef().DivideCount) return;
    if (auto* copier = dynamic_cast<VenomCopy*>(v); copier && !copier->IsCanTeamrHand()) return;
    EventVenomTeamerHandCaptureTarget.Invoke(v, this);
}

void VenomTeamerHand::SetCapturedVenom(VenomCommon& venom) {
    isIngoreScale = true;
    _venom = &venom;
    if (teamerVenom) venom.CapturedSlot().Init(*this, *teamerVenom);
}

void VenomTeamerHand::Release() {
    VenomCommon* v = _venom;
    // Cleared before the hold is released, so the HoldEnded call that follows finds no match and
    // returns.
    _venom = nullptr;
    isIngoreScale = false;
    // A pooled virus may be held by another hand by now: only this hand's hold is let go.
    if (VenomTeamerCaptured* hold = v ? v->GetCaptured() : nullptr; hold && hold->Hand() == this) hold->Release();
}

void VenomTeamerHand::HoldEnded(const VenomCommon& venom) {
    // A notice about some other virus must not free a hand that has since taken a new one.
    if (_venom != &venom) return;
    _venom = nullptr;
    isIngoreScale = false;
}
