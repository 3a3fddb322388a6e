#pragma once
// Laser pattern: a beam up from the shoot point (no weapon id builds it).
#include "game/battle/weapons/Shooter.h"

class LaserShooter : public Shooter {
public:
    void Fire() override;
    void Operation(const ShooterVO& vo) override;

    float laseWide() const { return _laseWide; }

private:
    float _laseWide = 0;
};
