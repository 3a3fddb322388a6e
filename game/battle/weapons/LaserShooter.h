#pragma once
// Laser pattern: a beam up from the shoot point (no weapon id builds it).
#include "game/battle/weapons/Shooter.h"

class LaserShooter : public Shooter {
public:
    void Fire() override;
    void Operation(const ShooterVO& vo) override;
    int BulletsInFlightAtMost(float interval) const override;
    bool BulletPool(BulletType& key, std::string_view& path) const override;

    static constexpr const char* PATH = "GameObject/Bullet/bullet_weapon3";

    float laseWide() const { return _laseWide; }

private:
    float _laseWide = 0;
};
