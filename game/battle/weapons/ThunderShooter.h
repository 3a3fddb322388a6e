#pragma once
// Side weapon 5: two zig-zag bolts per shot, leaving at +45 and -45 degrees.
#include "game/battle/weapons/Shooter.h"
#include "game/data/GameEnums.h"

class ThunderShooter : public Shooter {
public:
    void Fire() override;
    void Operation(const ShooterVO& vo) override;
    int BulletsInFlightAtMost(float interval) const override;
    bool BulletPool(BulletType& key, std::string_view& path) const override;
    /// The nets the bolts burst into: a net lasts its burst, far shorter than a bolt's climb, so there are
    /// never more nets than bolts in flight.
    bool BurstPool(BulletType& key, std::string_view& path) const override;

    float scale() const { return _scale; }
    float netScale() const { return _netScale; }

private:
    BulletType _type = BulletType::Thunder;
    const char* _path = "GameObject/Bullet/bullet_weapon5";
    float _scale = 0;
    float _netScale = 0;
};
