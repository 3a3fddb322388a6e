/*
 * Adds no behaviour of its own, only the effect name given to HitEffAction.
 */
#pragma once
// Boomerang hits.
#include "game/battle/effects/HitEffAction.h"

class Weapon1HitEffAction : public HitEffAction {
public:
    Weapon1HitEffAction() : HitEffAction("eff_player_weapon1_hit") {}
};
