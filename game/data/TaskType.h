#pragma once
// Kinds of daily mission; the value is what the mission slots store.
#include <cstdint>

enum class TaskType : std::int32_t {
    DailyLogin = 1,
    Revive_3 = 2,
    CoinReward_3 = 3,
    UpGrade_5 = 4,
    GetItem_20 = 5,
    PassLevel_5 = 6,
    Destroy_1000 = 7,
    FinishTask_5 = 8,
};
