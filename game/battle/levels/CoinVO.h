#pragma once
#include <cstdint>

/// One coin denomination of a drop: `Count` coins worth `Cost` each.
struct CoinVO {
    std::int32_t Cost = 0;
    std::int32_t Count = 0;
    float RotateSpeed = 0;
    float DisappearSpeed = 0;
    std::int32_t ItemType = 0;
    std::int32_t Probability = 0;
};
