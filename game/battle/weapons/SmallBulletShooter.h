#pragma once
// The main gun: bullets per shot and the shot interval from the fire-speed row, capped by FireSpeedMax.
#include "game/battle/weapons/Shooter.h"

class SmallBullet;

class SmallBulletShooter : public Shooter {
public:
    void Fire() override;
    int BulletsInFlightAtMost(float interval) const override;
    bool BulletPool(BulletType& key, std::string_view& path) const override;
    void Operation(const ShooterVO& vo) override;

    float fireCountFrame() const { return _fireCountFrame; }
    float fireOffset() const { return _fireOffset; }
    float curFireOffset() const { return _curFireOffset; }
    /// Bullets of the last shot.
    float curfireCountFrame() const { return _curfireCountFrame; }

    float bulletMoveEndY = 11;

protected:
    void Move(int index);

    float _curFireOffset = 0;
    float _curfireCountFrame = 0;
};
