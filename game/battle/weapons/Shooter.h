#pragma once
// A fire pattern: turns one ShooterVO into bullets. Plain object; its owner decides when to Fire.
#include <string_view>

#include "game/battle/role/ShooterVO.h"
#include "game/data/GameEnums.h"

namespace engine {
class Transform;
}

class Shooter {
public:
    virtual ~Shooter() = default;

    virtual void Fire() = 0;
    virtual void Operation(const ShooterVO& vo) = 0;

    void Init(const ShooterVO& vo, engine::Transform* shootPoint) {
        Operation(vo);
        _shootPoint = shootPoint;
    }
    /// New values, same class and shoot point.
    void Reset(const ShooterVO& vo) { Operation(vo); }
    /// The most bullets of this pattern in flight at once when it fires every `interval` seconds (0:
    /// not known, the pool grows as it needs).
    virtual int BulletsInFlightAtMost(float /*interval*/) const { return 0; }
    /// The pool this pattern's bullets come from (kind and template); false when it draws on none.
    virtual bool BulletPool(BulletType& /*key*/, std::string_view& /*path*/) const { return false; }
    /// The pool its bullets burst into on a hit; each bullet bursts once and a burst outlives no bullet,
    /// so that pool needs no more than the bullets in flight. False when they burst into none.
    virtual bool BurstPool(BulletType& /*key*/, std::string_view& /*path*/) const { return false; }

    float distance() const { return _distance; }
    float atk() const { return _atk; }
    float buttleSpeed() const { return _buttleSpeed; }
    float dir() const { return _dir; }
    engine::Transform* shootPoint() const { return _shootPoint; }

protected:
    float _distance = 0;
    float _fireCountFrame = 0;
    float _buttleSpeed = 0;
    float _atk = 0;
    float _dir = 0;
    float _fireOffset = 0;
    float _moveIndex = 0;
    engine::Transform* _shootPoint = nullptr;
};
