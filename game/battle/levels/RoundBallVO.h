#pragma once
#include <cstdint>

/// One planned virus of a round.
struct RoundBallVO {
    std::int32_t id = 0;  // "Venom" row
    float hp = 0;         // what it and its descendants cost to clear
    float hitCount = 0;   // its own start hit count
    float coin = 0;       // its share of the coin budget
};
