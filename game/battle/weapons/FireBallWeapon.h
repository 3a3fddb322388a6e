#pragma once
// Side weapon 2: every fire ball leans 5 to 10 degrees off straight up, outwards by slot.
#include "game/battle/weapons/Weapon.h"

class FireBallWeapon : public Weapon {
public:
    static constexpr float ANGLE_MIN = 5.0f;
    static constexpr float ANGLE_MAX = 10.0f;

    void SetShooter(const ShooterVO& vo, bool force) override;
};
