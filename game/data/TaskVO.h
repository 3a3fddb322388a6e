#pragma once
// One daily mission of the set.
#include "game/data/TaskType.h"

class TaskVO {
public:
    TaskType type = TaskType::DailyLogin;
    int progress = 0;
    int progressMax = 1;
    /// Reward as a multiple of the day's reward base.
    float rate = 0.2f;
    /// Slot 0 to 5.
    int index = 0;
    /// 0 unclaimed, 1 claimed.
    int rewardState = 0;

    bool isFinish() const { return progress >= progressMax; }
};
