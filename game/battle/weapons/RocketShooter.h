/*
 * Hands each rocket the power, scale, speed and direction last set by Operation, so that has to
 * run before Fire. Rockets and their bursts come from two separate pools, reported by BulletPool
 * and BurstPool.
 */
#pragma once
// Side weapon 4: one homing rocket per shot.
#include "game/battle/weapons/Shooter.h"
#include "game/data/GameEnums.h"

class RocketShooter : public Shooter {
public:
    void Fire() override;
    void Operation(const ShooterVO& vo) override;
    int BulletsInFlightAtMost(float interval) const override;
    bool BulletPool(BulletType& key, std::string_view& path) const override;
    bool BurstPool(BulletType& key, std::string_view& path) const override;

    static constexpr const char* PATH = "GameObject/Bullet/bullet_weapon4";
    float scale() const { return _scale; }

private:
    BulletType _type = BulletType::Rocket;
    float _scale = 0;
};
