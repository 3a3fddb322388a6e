#pragma once
// Builds the fire pattern of a record's type; none for Constant or an unknown type.
#include <memory>
#include <variant>

#include "game/battle/weapons/BoomerangShooter.h"
#include "game/battle/weapons/DefenseShooter.h"
#include "game/battle/weapons/FireBallShooter.h"
#include "game/battle/weapons/LaserShooter.h"
#include "game/battle/weapons/RocketShooter.h"
#include "game/battle/weapons/Shooter.h"
#include "game/battle/weapons/SmallBulletSuperShooter.h"
#include "game/battle/weapons/ThunderShooter.h"
#include "game/core/Singleton.h"

/// Room for one fire pattern of any kind, kept by its owner: a switch builds the new pattern in place,
/// as fresh as a new one, so that switching makes nothing.
class ShooterSlot {
public:
    /// The pattern of the record's type, built anew; none (and the old one gone) for Constant or an
    /// unknown type.
    Shooter* Make(const ShooterVO& vo, engine::Transform* shootPoint);
    Shooter* get() const { return _current; }

private:
    std::variant<std::monostate, SmallBulletShooter, SmallBulletSuperShooter, BoomerangShooter, FireBallShooter,
                 LaserShooter, RocketShooter, ThunderShooter, DefenseShooter>
        _store;
    Shooter* _current = nullptr;
};

class ShooterFactory : public Singleton<ShooterFactory> {
public:
    std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* shootPoint);

private:
    friend class Singleton<ShooterFactory>;
    ShooterFactory() = default;
};
