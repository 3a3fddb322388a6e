#pragma once
// Side weapon 3: one ball per shot that orbits the ship.
#include "game/battle/weapons/Shooter.h"

class DefenseShooter : public Shooter {
public:
    void Fire() override;
    void Operation(const ShooterVO& vo) override;
    /// Its weapon launches one ball each time it starts shooting, which orbits until the field is
    /// cleared: one in flight.
    int BulletsInFlightAtMost(float /*interval*/) const override { return 1; }
    bool BulletPool(BulletType& key, std::string_view& path) const override;

    static constexpr const char* PATH = "GameObject/Bullet/bullet_weapon7";

    float speed() const { return _speed; }

private:
    float _speed = 0;
};
