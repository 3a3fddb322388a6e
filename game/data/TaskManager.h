#pragma once
// The six daily missions, renewed at the first Init after each 05:00 local. Progress is written to the
// slot keys as it changes, so counts survive a process that ends before the next claim.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/data/DateTime.h"
#include "game/data/TaskType.h"
#include "game/data/TaskVO.h"

class TaskManager {
public:
    static constexpr int SLOT_COUNT = 6;
    static constexpr int MIN_REWARD_ROW = 20;

    static TaskManager& Instance();

    std::vector<TaskVO> list;
    /// Type -> slot of that mission in `list`.
    std::map<TaskType, int> dic;
    std::vector<TaskType> taskMiddle;
    std::array<int, SLOT_COUNT> taskTypes{};
    std::array<int, SLOT_COUNT> taskProgress{};
    std::array<int, SLOT_COUNT> taskRewardStates{};
    DateTime refreshTime{};

    /// Makes the set valid for today: keeps a stored set until its reset moment, otherwise draws one.
    void Init();
    /// Counts n events of a type; a finished mission counts no further.
    void AddProgress(TaskType type, int n);
    const std::vector<TaskVO>& GetList() const { return list; }
    /// Slot of the mission of that type; -1 when the set has none.
    int GetIndex(TaskType type) const;
    bool IsReward() const;
    bool IsReward(int index) const;
    /// Marks a slot claimed and stores all six slots.
    void SetRewardState(int index);
    /// Claims a finished, unclaimed slot: credits GetRewardCoin x multiplier to the coins (saved at once,
    /// not announced: the burst that follows announces it with WalletCredit::AnnounceCoins) and marks the
    /// slot claimed. Returns the coins credited; 0 and nothing changes when the slot is not claimable.
    float ClaimReward(int index, float multiplier);
    float GetRewardCoin(int index) const;
    /// Seconds from now to the next 05:00 local, truncated; sets `refreshTime`.
    int GetTime();
    std::string GetAllTaskProgress() const;

    static int TargetOf(TaskType type);
    static float RateOf(TaskType type);
    static bool IsKnownType(int type) { return type >= 1 && type <= 8; }
    /// The next 05:00 local from a local time: today's before 05:00, tomorrow's from 05:00 on.
    static DateTime NextResetTime(DateTime localNow);
    /// Mission title and the "complete" text (the loaded texts; English until they are loaded).
    static std::string Title(TaskType type);
    static std::string CompleteText();

    void ResetState();

private:
    void NewSet();
    bool LoadSet();
    void SaveSlot(int i) const;
    void SaveAll() const;
    void RebuildDic();
    void Finished(TaskType type) const;
    static TaskVO Make(TaskType type, int index, int progress, int rewardState);
};
