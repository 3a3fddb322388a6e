#pragma once
// The blast of a blaster: a trigger on the explosion effect that fails the level when it reaches the
// ship (unless the ship is protected).
#include "engine/core/Component.h"

class VenomBlasterExplo : public engine::Component {
public:
    static constexpr const char* TAG_PLAYER = "Player";

    VenomBlasterExplo() {
        _wantsUpdate = false;
        _wantsLateUpdate = false;
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
