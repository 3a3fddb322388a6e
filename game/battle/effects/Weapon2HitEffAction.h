#pragma once
// Fire-ball hits and bursts.
#include "game/battle/effects/HitEffAction.h"

class Weapon2HitEffAction : public HitEffAction {
public:
    Weapon2HitEffAction() : HitEffAction("eff_player_weapon2_hit") {}
};
