#pragma once
// Side weapon 1: one boomerang per shot that flies back to its weapon.
#include "game/battle/weapons/Shooter.h"

class BoomerangShooter : public Shooter {
public:
    void Fire() override;
    void Operation(const ShooterVO& vo) override;
    int BulletsInFlightAtMost(float interval) const override;
    bool BulletPool(BulletType& key, std::string_view& path) const override;

    static constexpr const char* PATH = "GameObject/Bullet/bullet_weapon6";

    float scale() const { return _scale; }

private:
    float _scale = 0;
};
