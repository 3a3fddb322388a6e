/*
 * Declares the virus that directs its hands: they detect contact, it accepts or refuses the
 * capture, and it frees them when its life ends or restarts.
 */
#pragma once
// The teamer: rotating hands that take smaller viruses they touch and hold them until the teamer dies.
#include <vector>

#include "engine/core/Event.h"
#include "game/battle/viruses/VenomCommon.h"

class VenomTeamerHand;

class VenomTeamer : public VenomCommon {
public:
    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    void Clean() override;

    void OnTargetCapture(VenomCommon* venom, VenomTeamerHand* hand);
    const std::vector<VenomTeamerHand*>& Hands() const { return _hands; }
    engine::Transform* GetHandsContent() const { return HandsContent; }

protected:
    void Awake() override;
    void OnDie() override;
    void SetRotate() override;
    void ChangeColor(engine::Color color) override;

private:
    void ReleaseHands();

    engine::Transform* HandsContent = nullptr;
    // Filled in Awake from the subtree of HandsContent; the pointers are borrowed, not owned.
    std::vector<VenomTeamerHand*> _hands;
    std::vector<engine::SpriteRenderer*> _handSprites;
    // Resolved in Awake, relative to this object's transform.
    std::string _handsPath = "Parent/HandsContent";
};
