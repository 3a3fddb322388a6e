#pragma once
// Value record of one fire pattern: copied by value everywhere.
#include "game/battle/role/ShooterType.h"

struct ShooterVO {
    float FireBulletCount = 0;
    float FirePower = 0;
    float FireSpeedMax = 0;
    float BulletMoveSpeed = 0;
    float FireScale = 0;
    float NetScale = 0;
    float FireDistance = 0;
    float FireDistanceOffset = 0;
    float Dir = 0;
    bool IsInterval = false;
    float MoveDistance = 0;
    float AngleMin = 0;
    float AngleMax = 0;
    ShooterType Type = ShooterType::Constant;
};
