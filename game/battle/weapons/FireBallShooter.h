#pragma once
// Side weapon 2: one fire ball per shot at a random lean between the two angles.
#include "game/battle/weapons/Shooter.h"

class FireBallShooter : public Shooter {
public:
    void Fire() override;
    void Operation(const ShooterVO& vo) override;
    int BulletsInFlightAtMost(float interval) const override;
    bool BulletPool(BulletType& key, std::string_view& path) const override;

    static constexpr const char* PATH = "GameObject/Bullet/bullet_weapon2";

    float angleMin() const { return _angleMin; }
    float angleMax() const { return _angleMax; }

private:
    float _angleMin = 0;
    float _angleMax = 0;
};
