#pragma once
// Main-gun hit sparks (15 at most), each turned to a random angle so repeated hits do not look stamped.
#include "game/battle/effects/HitEffAction.h"

class MainHitEffAction : public HitEffAction {
public:
    MainHitEffAction() : HitEffAction("eff_player_main1_hit", 15) {}
    using HitEffAction::Spawn;
    void Spawn(const engine::Vec3& position) override;
};
