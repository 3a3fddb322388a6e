#pragma once
// Calls from the player side into parts written elsewhere (pick-up items); empty until they connect.
#include <functional>

#include "engine/core/Math.h"
#include "game/data/GameEnums.h"

struct RoleHooks {
    /// ItemSpawnManager.Sqawn(local position, kind, direction, random angle).
    static inline std::function<void(engine::Vec3, ItemKind, engine::Vec2, bool)> SpawnItem;
};
