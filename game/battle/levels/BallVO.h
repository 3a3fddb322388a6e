#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/levels/CoinVO.h"

/// The spawn record of one virus; copied whenever it is passed or stored.
struct BallVO {
    engine::Vec3 InitPos{};        // local space of the battle layer
    std::int32_t BallID = 0;       // 1-based row of the "Venom" table
    std::int32_t Type = 0;         // kind id 0..11
    std::int32_t DivideCount = 0;  // generations left including this one
    std::int32_t DivideValue = 0;  // place in the split tree
    float HitCount = 0;            // start (and maximum) hit count
    std::int32_t Dir = 0;          // split side: 0, +1 first child, -1 second child
    float RatateSpeed = 0;
    std::vector<std::vector<CoinVO>> CoinDatas;  // one breakdown per last-generation descendant
    float MoveSpeed = 0;
    float Scale = 0;
    std::int32_t ShowValue = 0;  // last-generation viruses it finally yields
    std::int32_t DivideID = 0;   // "Venom" row of its children
    float HitEffect = 0;
    float BombScale = 0;
    float Shake = 0;
    std::int32_t HasItem = 0;
    std::int32_t ChildFlag = 0;  // made by a spawner: its last death drops no coins
    bool isLaserHit = false;     // the next hit is ignored
};
