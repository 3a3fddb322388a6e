#pragma once
// The main gun while a fast-fire item or boost runs: more bullets per 0.8 s.
#include "game/battle/weapons/SmallBulletShooter.h"

class SmallBulletSuperShooter : public SmallBulletShooter {
public:
    void Operation(const ShooterVO& vo) override;
    /// Kept for parity with the tuning notes; nothing calls it.
    static float GetFireMul();
};
