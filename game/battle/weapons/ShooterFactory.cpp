#include "game/battle/weapons/ShooterFactory.h"

#include "game/battle/weapons/BoomerangShooter.h"
#include "game/battle/weapons/DefenseShooter.h"
#include "game/battle/weapons/FireBallShooter.h"
#include "game/battle/weapons/LaserShooter.h"
#include "game/battle/weapons/RocketShooter.h"
#include "game/battle/weapons/SmallBulletSuperShooter.h"
#include "game/battle/weapons/ThunderShooter.h"

std::unique_ptr<Shooter> ShooterFactory::Spawn(const ShooterVO& vo, engine::Transform* shootPoint) {
    std::unique_ptr<Shooter> s;
    switch (vo.Type) {
        case ShooterType::Change: s = std::make_unique<SmallBulletShooter>(); break;
        case ShooterType::Super: s = std::make_unique<SmallBulletSuperShooter>(); break;
        case ShooterType::GreenBall: s = std::make_unique<BoomerangShooter>(); break;
        case ShooterType::Angle: s = std::make_unique<FireBallShooter>(); break;
        case ShooterType::Laser: s = std::make_unique<LaserShooter>(); break;
        case ShooterType::Follow: s = std::make_unique<RocketShooter>(); break;
        case ShooterType::Thunder: s = std::make_unique<ThunderShooter>(); break;
        case ShooterType::Defense: s = std::make_unique<DefenseShooter>(); break;
        default: return nullptr;
    }
    s->Init(vo, shootPoint);
    return s;
}
