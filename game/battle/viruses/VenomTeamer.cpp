/*
 * Collects the hands under one rotating node and decides whether a virus that a hand has touched
 * may be held. A hand reports the touch through its event, OnTargetCapture applies the teamer's
 * own conditions, and the hand then starts the hold. Reuse, cleaning and death all let go of the
 * held viruses through ReleaseHands.
 */
#include "game/battle/viruses/VenomTeamer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/viruses/VenomTeamerCaptured.h"
#include "game/battle/viruses/VenomTeamerHand.h"

void VenomTeamer::Deserialize(const nlohmann::json& fields) {
    VenomCommon::Deserialize(fields);
    engine::ReadField(fields, "HandsContent", _handsPath);
}

void VenomTeamer::Awake() {
    VenomCommon::Awake();
    HandsContent = transform().Find(_handsPath);
    _hands.clear();
    _handSprites.clear();
    if (HandsContent) {
        // The true flag includes inactive children, so hidden hands are wired up too.
        HandsContent->gameObject().GetComponentsInChildren(_hands, true);
        HandsContent->gameObject().GetComponentsInChildren(_handSprites, true);
    }
    for (VenomTeamerHand* h : _hands) {
        h->teamerVenom = this;
        h->EventVenomTeamerHandCaptureTarget.AddListener([this](VenomCommon* v, VenomTeamerHand* hand) { OnTargetCapture(v, hand); });
    }
}

void VenomTeamer::InitState(const BallVO& vo) {
    // A pooled teamer starts with free hands.
    ReleaseHands();
    VenomCommon::InitState(vo);
}

void VenomTeamer::Clean() {
    ReleaseHands();
    VenomCommon::Clean();
}

void VenomTeamer::OnTargetCapture(VenomCommon* venom, VenomTeamerHand* hand) {
    if (!venom || !hand) return;
    // A held teamer may still take other viruses but no teamer, so two teamers can't end up
    // holding each other.
    if (GetCaptured() && dynamic_cast<VenomTeamer*>(venom)) return;
    if (_isDie) return;
    hand->SetCapturedVenom(*venom);
}

void VenomTeamer::OnDie() {
    VenomCommon::OnDie();
    ReleaseHands();
}

void VenomTeamer::ReleaseHands() {
    // Harmless for a hand that holds nothing, so the callers need not check.
    for (VenomTeamerHand* h : _hands) h->Release();
}

void VenomTeamer::SetRotate() {
    if (!HandsContent) return;
    // Seconds per turn: a DivideCount of 3 gives 18, and 0 is raised to 1 and gives 6.
    const float length = 6.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
    engine::DOKill(*HandsContent);
    engine::DOLocalRotate(*HandsContent, 360, length, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

void VenomTeamer::ChangeColor(engine::Color color) {
    VenomCommon::ChangeColor(color);
    for (engine::SpriteRenderer* r : _handSprites) r->color = {color.r, color.g, color.b, r->color.a};
}
