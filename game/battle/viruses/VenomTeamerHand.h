#pragma once
// One rotating hand of a teamer: a trigger that takes a smaller virus it touches and holds it at its
// bind point until the teamer dies.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Transform;
}
class VenomCommon;
class VenomTeamer;
class VenomTeamerHand;

using TeamerHandCaptureEvent = engine::Event<VenomCommon*, VenomTeamerHand*>;

class VenomTeamerHand : public engine::Component {
public:
    TeamerHandCaptureEvent EventVenomTeamerHandCaptureTarget;
    engine::Transform* BindPos = nullptr;
    bool isIngoreScale = false;
    VenomTeamer* teamerVenom = nullptr;

    VenomTeamerHand() {
        _wantsUpdate = false;
        _wantsLateUpdate = false;
    }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// A hand that goes (its teamer destroyed with the scene) leaves no hold pointing at it.
    void OnDestroy() override { Release(); }

    void SetCapturedVenom(VenomCommon& venom);
    /// Lets go of the held virus, only when the hold on it is still this hand's.
    void Release();
    /// The held virus's hold ended (it died, was swallowed, cleaned or let go).
    void HoldEnded(const VenomCommon& venom);

    VenomCommon* HeldVenom() const { return _venom; }

private:
    VenomCommon* _venom = nullptr;
};
