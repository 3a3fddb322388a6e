#pragma once
// Builds the fire pattern of a record's type; none for Constant or an unknown type.
#include <memory>

#include "game/battle/weapons/Shooter.h"
#include "game/core/Singleton.h"

class ShooterFactory : public Singleton<ShooterFactory> {
public:
    std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* shootPoint);

private:
    friend class Singleton<ShooterFactory>;
    ShooterFactory() = default;
};
