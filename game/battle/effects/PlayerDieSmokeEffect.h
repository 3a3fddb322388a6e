#pragma once
// The ship's death smoke (the player gives up on the result screen).
#include "game/battle/effects/IEffectAction.h"

class PlayerDieSmokeEffect : public IEffectAction {
public:
    void Spawn(const engine::Vec3& position) override;
    void Spawn(const engine::Vec3& /*position*/, const engine::Vec3& /*scale*/) override {}
    void Spawn(const engine::Vec3& /*position*/, const engine::Vec3& /*scale*/, int /*index*/) override {}
    void Clean() override {}
    // Played off the battle, once a run: nothing to make ahead of a level.
    void Reserve() override {}
};
