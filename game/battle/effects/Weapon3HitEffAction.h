#pragma once
// Laser and orbiting-orb hits.
#include "game/battle/effects/HitEffAction.h"

class Weapon3HitEffAction : public HitEffAction {
public:
    Weapon3HitEffAction() : HitEffAction("eff_player_weapon3_hit") {}
};
