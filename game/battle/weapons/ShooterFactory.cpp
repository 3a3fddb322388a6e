/*
 * Maps a record's type to a fire pattern in two ways: Spawn gives the caller a heap object to own,
 * while ShooterSlot::Make builds it inside the slot's variant. Both then call Init, which applies
 * the record and stores the shoot point. The two switches list the same types, so a new pattern
 * needs a case in each, and a place in the variant.
 */
#include "game/battle/weapons/ShooterFactory.h"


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
        // Callers must expect null here; no Init has run.
        default: return nullptr;
    }
    s->Init(vo, shootPoint);
    return s;
}

// Each emplace destroys the pattern held before, even one of the same type, so pointers from an
// earlier Make or get() end here. Counters such as the main gun's carry start afresh.
Shooter* ShooterSlot::Make(const ShooterVO& vo, engine::Transform* shootPoint) {
    switch (vo.Type) {
        case ShooterType::Change: _current = &_store.emplace<SmallBulletShooter>(); break;
        case ShooterType::Super: _current = &_store.emplace<SmallBulletSuperShooter>(); break;
        case ShooterType::GreenBall: _current = &_store.emplace<BoomerangShooter>(); break;
        case ShooterType::Angle: _current = &_store.emplace<FireBallShooter>(); break;
        case ShooterType::Laser: _current = &_store.emplace<LaserShooter>(); break;
        case ShooterType::Follow: _current = &_store.emplace<RocketShooter>(); break;
        case ShooterType::Thunder: _current = &_store.emplace<ThunderShooter>(); break;
        case ShooterType::Defense: _current = &_store.emplace<DefenseShooter>(); break;
        default:
            // Clearing the store and the pointer together keeps get() from returning a destroyed
            // pattern.
            _store.emplace<std::monostate>();
            _current = nullptr;
            return nullptr;
    }
    _current->Init(vo, shootPoint);
    return _current;
}
