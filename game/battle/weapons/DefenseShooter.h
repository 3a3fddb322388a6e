#pragma once
// Side weapon 3: one ball per shot that orbits the ship.
#include "game/battle/weapons/Shooter.h"

class DefenseShooter : public Shooter {
public:
    void Fire() override;
    void Operation(const ShooterVO& vo) override;

    float speed() const { return _speed; }

private:
    float _speed = 0;
};
