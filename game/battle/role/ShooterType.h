#pragma once
// Which fire pattern a record asks for; ShooterFactory builds the matching class.
#include <cstdint>

enum class ShooterType : std::int32_t {
    Constant = 0,
    Change = 1,
    Super = 2,
    GreenBall = 3,
    Angle = 4,
    Laser = 5,
    Follow = 6,
    Thunder = 7,
    Defense = 8,
};
