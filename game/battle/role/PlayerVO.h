#pragma once
// The player's battle set-up: ship template, main gun and the two side-weapon slots.
#include <array>
#include <memory>
#include <string>

#include "game/battle/role/ShooterVO.h"

using WeaponVOs = std::array<ShooterVO, 2>;

struct PlayerVO {
    std::string name;
    // Shared by copies on purpose: a weapon that rewrites its slot record is seen by the ship's set-up.
    std::shared_ptr<WeaponVOs> weapons;  // null: no side weapon chosen
    ShooterVO shooter;
};
