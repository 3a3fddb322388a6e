#pragma once
// Thunder nets (20 at most: bolts come in pairs).
#include "game/battle/effects/HitEffAction.h"

class Weapon5HitEffAction : public HitEffAction {
public:
    Weapon5HitEffAction() : HitEffAction("eff_player_weapon5_hit", 20) {}
};
