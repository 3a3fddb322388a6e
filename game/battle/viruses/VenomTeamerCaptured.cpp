/*
 * Keeps a held virus at the bind point of a teamer's hand and shows a ring on it meanwhile. Init
 * links the virus to the hand and sets the distance, Update copies the position, and Release
 * undoes the link and tells the hand. Disabling the component also goes through Release, so a hold
 * can't outlast it.
 */
#include "game/battle/viruses/VenomTeamerCaptured.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/battle/viruses/VenomTeamer.h"
#include "game/battle/viruses/VenomTeamerHand.h"

namespace {
constexpr const char* kMarkSprite = "GameAtlas/BattleAtlas/venom_ring_dash";
const engine::Color kMarkColor{0.54f, 0.42f, 1.0f, 0.95f};  // the teamer's violet

// Above the virus on its layer.
int MarkOrder(const engine::Transform& virus) {
    const engine::Transform* layer = virus.parent();
    return 3 + (layer ? static_cast<int>(layer->localPosition().z) : 0);
}
}  // namespace

void VenomTeamerCaptured::Awake() {
    _capturedVenom = GetComponent<VenomCommon>();
    // Made once for the object's life, shown while a hand holds it.
    engine::Transform* body = _capturedVenom && _capturedVenom->GetParent() ? _capturedVenom->GetParent() : &transform();
    _mark = engine::GameObject::Create("CapturedMark", body);
    _mark->transform().SetLocalScale({1.12f, 1.12f, 1});
    auto* r = _mark->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(kMarkSprite);
    r->color = kMarkColor;
    r->sortingOrder = MarkOrder(transform());
    _mark->SetActive(false);
}

void VenomTeamerCaptured::Init(VenomTeamerHand& hand, VenomTeamer& teamer) {
    if (!_capturedVenom) return;
    if (!enabled()) SetEnabled(true);
    _hand = &hand;
    const engine::CircleCollider2D* c = _capturedVenom->GetCollider();
    const float radius = c ? c->radius() : 0.0f;
    const engine::Transform* parent = teamer.GetParent();
    const float sy = parent && parent->localScale().y != 0 ? parent->localScale().y : 1.0f;
    // Twice the radius, divided by the teamer's vertical scale, plus a small gap: radius 0.5 gives
    // 1.1 at scale 1 and 0.6 at scale 2. A missing parent or a zero scale counts as 1, which
    // avoids a division by zero.
    radiusScale = offsetHandler + 2.0f * radius / sy;
    if (hand.BindPos) hand.BindPos->SetLocalPosition({0, -radiusScale, 0});
    _capturedVenom->IgnoreWallCollision(true);
    if (_mark) {
        // Made when the virus woke, perhaps before it joined its layer (which raised the order).
        if (auto* r = _mark->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = MarkOrder(transform());
        _mark->SetActive(true);
    }
}

void VenomTeamerCaptured::Update() {
    if (!_hand || !_hand->BindPos || !_capturedVenom) return;
    engine::Vec3 p = _hand->BindPos->position();
    engine::Transform& t = _capturedVenom->transform();
    // Only x and y follow the hand; z is kept so that the virus stays at its own depth.
    t.SetPosition({p.x, p.y, t.position().z});
}

void VenomTeamerCaptured::OnDisable() { Release(); }

void VenomTeamerCaptured::Release() {
    if (_releasing || !_hand) return;
    // SetEnabled(false) below can come back here through OnDisable. The flag and the cleared _hand
    // make that inner call return at once, so the hand is told once per hold.
    _releasing = true;
    VenomTeamerHand* hand = _hand;
    _hand = nullptr;
    if (_mark) _mark->SetActive(false);
    if (_capturedVenom) {
        _capturedVenom->IgnoreWallCollision(false);
        hand->HoldEnded(*_capturedVenom);
    }
    if (enabled()) SetEnabled(false);
    _releasing = false;
}
