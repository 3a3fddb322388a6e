#include "game/battle/bullets/Bullet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

Bullet::Bullet() {
    // The base only carries data.
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void Bullet::Deserialize(const nlohmann::json& fields) {
    int t = static_cast<int>(type);
    if (engine::ReadField(fields, "type", t)) type = static_cast<BulletType>(t);
    engine::ReadField(fields, "atk", atk);
}
