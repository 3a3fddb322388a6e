#pragma once
// The hold of a teamer hand on a virus: while it lasts the virus ignores the walls and is put back at the
// hand's bind point every frame. The component stays on a pooled virus once added; a hold that ends
// switches it off instead of destroying it.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class VenomCommon;
class VenomTeamer;
class VenomTeamerHand;

class VenomTeamerCaptured : public engine::Component {
public:
    float radiusScale = 0;
    float offsetHandler = 0.1f;

    VenomTeamerCaptured() { _wantsLateUpdate = false; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// Starts the hold of `hand` (of `teamer`) on this virus.
    void Init(VenomTeamerHand& hand, VenomTeamer& teamer);
    /// Ends the hold: the virus bounces off the walls again and the hand is free, when it still holds
    /// this virus.
    void Release();

    bool IsHolding() const { return _hand != nullptr; }
    VenomTeamerHand* Hand() const { return _hand; }
    VenomCommon* CapturedVenom() const { return _capturedVenom; }
    /// The ring that shows the hold on the held virus.
    engine::GameObject* Mark() const { return _mark; }

private:
    VenomCommon* _capturedVenom = nullptr;
    VenomTeamerHand* _hand = nullptr;
    engine::GameObject* _mark = nullptr;
    bool _releasing = false;
};
