/*
 * Passes its effect name to HitEffAction and leaves the spawning there.
 */
#pragma once
// Rocket blasts.
#include "game/battle/effects/HitEffAction.h"

class Weapon4HitEffAction : public HitEffAction {
public:
    Weapon4HitEffAction() : HitEffAction("eff_player_weapon4_hit") {}
};
