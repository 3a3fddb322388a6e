#pragma once
// Base of every bullet. Bullets detect nothing themselves: a virus reads these fields when one touches
// it and calls back for the bullet's own reaction.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/GameEnums.h"

class Bullet : public engine::Component {
public:
    Bullet();

    /// Parked in its pool: touching it does nothing.
    bool isDirty = false;
    BulletType type = BulletType::SmallBullet;
    /// Last local position, where a hit is shown.
    engine::Vec3 stayPos{};
    float atk = 0;

    virtual void PlaySound() {}
    /// The bullet's reaction to a hit; `value` depends on the bullet kind.
    virtual void OnTriggerLogic(float /*value*/) {}
    virtual void Clean() {}

    /// "type" (int), "atk".
    void Deserialize(const nlohmann::json& fields) override;
};
