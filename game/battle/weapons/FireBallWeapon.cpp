#include "game/battle/weapons/FireBallWeapon.h"

// Sets the lean range on a copy, leaving the caller's record as it was.
void FireBallWeapon::SetShooter(const ShooterVO& vo, bool force) {
    ShooterVO v = vo;
    v.AngleMin = ANGLE_MIN;
    v.AngleMax = ANGLE_MAX;
    Weapon::SetShooter(v, force);
}
