/*
 * Holds the day's six missions in list, with dic mapping each type to its slot, and mirrors type,
 * progress and reward state in Prefs. Init has to run first: it reloads the stored set or draws a
 * new one, then rebuilds dic. After that AddProgress counts events and also advances the final
 * mission, while ClaimReward turns a finished slot into coins through WalletCredit. The reward
 * base is fixed when a set is drawn, so it does not move with the player's level during the day.
 */
#include "game/data/TaskManager.h"

#include <algorithm>
#include <limits>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/time/Random.h"
#include "game/data/ConfigManager.h"
#include "game/data/EconomyHooks.h"
#include "game/data/GameClock.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"
#include "game/data/WalletCredit.h"

using engine::Prefs;

namespace {
std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }

// In the order of TaskType, whose values start at 1: type 4 reads index 3, "Upgrade 5 times".
const char* const kTitles[8] = {"Login game",      "Revive 3 times",  "Claim coin bonus 3 times", "Upgrade 5 times",
                                "Collect 20 items", "Pass 5 levels",   "Destroy 1000 viruses",     "Complete all 5 missions"};
}  // namespace

TaskManager& TaskManager::Instance() {
    static TaskManager instance;
    return instance;
}

int TaskManager::TargetOf(TaskType type) {
    switch (type) {
        case TaskType::DailyLogin: return 1;
        case TaskType::Revive_3: return 3;
        case TaskType::CoinReward_3: return 3;
        case TaskType::UpGrade_5: return 5;
        case TaskType::GetItem_20: return 20;
        case TaskType::PassLevel_5: return 5;
        case TaskType::Destroy_1000: return 1000;
        case TaskType::FinishTask_5: return 5;
    }
    // Reached only by a number cast to TaskType that matches no enumerator.
    return 1;
}

float TaskManager::RateOf(TaskType type) {
    switch (type) {
        case TaskType::DailyLogin: return 0.2f;
        case TaskType::Revive_3: return 0.4f;
        case TaskType::CoinReward_3: return 0.4f;
        case TaskType::UpGrade_5: return 0.3f;
        case TaskType::GetItem_20: return 0.3f;
        case TaskType::PassLevel_5: return 0.4f;
        case TaskType::Destroy_1000: return 0.3f;
        case TaskType::FinishTask_5: return 1.5f;
    }
    return 0.2f;
}

std::string TaskManager::Title(TaskType type) {
    int t = static_cast<int>(type);
    // The hook gets the raw number before any range check; the built-in titles serve only while no
    // hook is set.
    if (EconomyHooks::TaskTitle) return EconomyHooks::TaskTitle(t);
    return IsKnownType(t) ? kTitles[t - 1] : std::string();
}

std::string TaskManager::CompleteText() {
    if (EconomyHooks::TaskComplete) return EconomyHooks::TaskComplete();
    return "<color=#FFDB00>Complete!</color>";
}

DateTime TaskManager::NextResetTime(DateTime localNow) {
    // At 04:59 the result is 05:00 of the same day; at 05:00 sharp it is already 05:00 of the next
    // day, so a set drawn at the reset moment lasts a full day.
    DateTime day = localNow.Hour() >= GameData::DEAD_LINE_HOUR ? localNow.Date().AddDays(1) : localNow.Date();
    return day.AddHours(GameData::DEAD_LINE_HOUR);
}

// Target and rate are derived from the type and not stored, so a change in TargetOf or RateOf also
// reaches sets that are already saved.
TaskVO TaskManager::Make(TaskType type, int index, int progress, int rewardState) {
    TaskVO vo;
    vo.type = type;
    vo.progressMax = TargetOf(type);
    vo.rate = RateOf(type);
    vo.index = index;
    vo.progress = progress;
    vo.rewardState = rewardState;
    return vo;
}

void TaskManager::SaveSlot(int i) const {
    const TaskVO& vo = list[static_cast<size_t>(i)];
    Prefs::SetInt(Key("TaskType_", i), static_cast<int>(vo.type));
    Prefs::SetInt(Key("TaskProgress_", i), vo.progress);
    Prefs::SetInt(Key("TaskReward_", i), vo.rewardState);
}

void TaskManager::SaveAll() const {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) SaveSlot(i);
}

void TaskManager::RebuildDic() {
    dic.clear();
    // A drawn set holds each type once. If a stored set repeated a type, the later slot would win
    // here.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) dic[list[static_cast<size_t>(i)].type] = i;
}

bool TaskManager::LoadSet() {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        taskTypes[static_cast<size_t>(i)] = Prefs::GetInt(Key("TaskType_", i), 0);
        taskProgress[static_cast<size_t>(i)] = Prefs::GetInt(Key("TaskProgress_", i), 0);
        taskRewardStates[static_cast<size_t>(i)] = Prefs::GetInt(Key("TaskReward_", i), 0);
    }
    // All six types are checked before list is touched, so a failed load leaves list as it was. A
    // type key that was never written reads as 0, which is no known type, so an empty store also
    // leads to a new set.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        int t = taskTypes[static_cast<size_t>(i)];
        if (!IsKnownType(t)) {
            // A set we cannot read back is replaced whole rather than half-guessed.
            engine::Log::Error("[TaskManager] stored mission type " + std::to_string(t) + " in slot " +
                               std::to_string(i) + " is unknown; drawing a new mission set");
            return false;
        }
    }
    list.clear();
    for (int i = 0; i < SLOT_COUNT; ++i)
        list.push_back(Make(static_cast<TaskType>(taskTypes[static_cast<size_t>(i)]), i,
                            taskProgress[static_cast<size_t>(i)], taskRewardStates[static_cast<size_t>(i)]));
    return true;
}

void TaskManager::NewSet() {
    std::vector<TaskType> pool = {TaskType::CoinReward_3, TaskType::UpGrade_5, TaskType::GetItem_20,
                                  TaskType::PassLevel_5, TaskType::Destroy_1000};
    taskMiddle.clear();
    // Draws three different missions: each pick leaves the pool, so it cannot come up again. pos
    // indexes the pool directly, so the code relies on the upper bound of Range being exclusive.
    for (int k = 0; k < 3; ++k) {
        int pos = engine::Random::Range(0, static_cast<int>(pool.size()));
        taskMiddle.push_back(pool[static_cast<size_t>(pos)]);
        pool.erase(pool.begin() + pos);
    }
    list.clear();
    list.push_back(Make(TaskType::DailyLogin, 0, 0, 0));
    list.push_back(Make(TaskType::Revive_3, 1, 0, 0));
    for (int k = 0; k < 3; ++k) list.push_back(Make(taskMiddle[static_cast<size_t>(k)], 2 + k, 0, 0));
    // The final mission counts the other five, so its slot comes after them.
    list.push_back(Make(TaskType::FinishTask_5, 5, 0, 0));
    SaveAll();

    const auto& rows = ConfigManager::Instance().FirePowerJson;
    if (rows.empty()) {
        engine::Log::Error("[TaskManager] FirePower table is empty; mission rewards are 0");
        GameData::SetTaskFirePowerCost("0");
    } else {
        // The row is FirePowerLevel, raised to at least 20 and then held inside the table. Level 5
        // reads row 20, but with only 15 rows it reads row 14; the table limit has to be applied
        // last for that.
        int r = std::min(std::max(GameData::FirePowerLevel, MIN_REWARD_ROW), static_cast<int>(rows.size()) - 1);
        // The base is kept as unit text, which GetRewardCoin turns back into a number.
        GameData::SetTaskFirePowerCost(GameUtils::FloatToUnit(GameData::GetFireCost(rows[static_cast<size_t>(r)])));
    }

    refreshTime = NextResetTime(GameClock::LocalNow());
    // Init compares this stored moment with the clock to tell whether the set has run out.
    GameData::SetTaskTime(refreshTime.Ticks);
    // Marked valid last: a set cut short while being written is drawn again.
    GameData::SetTaskRefresh(1);
}

void TaskManager::Init() {
    // Less than one tick left means the reset moment has come, so the stored set no longer counts
    // as valid.
    if (GameData::TaskTime - GameClock::LocalTicks() < 1) GameData::SetTaskRefresh(0);
    bool kept = false;
    if (GameData::TaskRefresh == 1) {
        // When Init runs again in the same process, the list in memory is written first, so
        // LoadSet reads back that state and not an older one.
        if (!list.empty()) SaveAll();
        kept = LoadSet();
    }
    // Covers both a set that has run out and one that LoadSet could not read.
    if (!kept) NewSet();
    RebuildDic();
}

void TaskManager::Finished(TaskType type) const {
    WalletCredit::Send("TIP_ANIM", Title(type) + "   " + CompleteText());
    if (EconomyHooks::FinishMission) EconomyHooks::FinishMission(static_cast<int>(type));
}

// One event can finish two missions: its own and, through it, the final one. Types that are not in
// today's set are missing from dic and are ignored.
void TaskManager::AddProgress(TaskType type, int n) {
    auto it = dic.find(type);
    if (it == dic.end() || n <= 0) return;
    int slot = it->second;
    TaskVO& vo = list[static_cast<size_t>(slot)];
    if (vo.isFinish()) return;
    // Capped at the target: 998 of 1000 viruses plus 5 is stored as 1000.
    vo.progress = std::min(vo.progress + n, vo.progressMax);
    SaveSlot(slot);
    // Only the call that reaches the target gets past this line, since a finished mission already
    // returned above. The tip and the hooks therefore fire once per mission.
    if (!vo.isFinish()) return;

    Finished(type);
    if (type == TaskType::Revive_3 && EconomyHooks::AttributionFinishMission) EconomyHooks::AttributionFinishMission();
    if (type == TaskType::FinishTask_5) return;
    auto fin = dic.find(TaskType::FinishTask_5);
    if (fin == dic.end()) return;
    TaskVO& last = list[static_cast<size_t>(fin->second)];
    if (last.isFinish()) return;
    // One step for each mission that finishes, so the other five slots bring it exactly to its
    // target of 5.
    last.progress += 1;
    SaveSlot(fin->second);
    if (last.isFinish()) Finished(TaskType::FinishTask_5);
}

int TaskManager::GetIndex(TaskType type) const {
    auto it = dic.find(type);
    return it == dic.end() ? -1 : it->second;
}

// True while at least one mission is finished but unclaimed; an empty list gives false.
bool TaskManager::IsReward() const {
    return std::any_of(list.begin(), list.end(), [](const TaskVO& vo) { return vo.isFinish() && vo.rewardState == 0; });
}

bool TaskManager::IsReward(int index) const {
    if (index < 0 || index >= static_cast<int>(list.size())) return false;
    const TaskVO& vo = list[static_cast<size_t>(index)];
    return vo.isFinish() && vo.rewardState == 0;
}

void TaskManager::SetRewardState(int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Error("[TaskManager] SetRewardState: no mission in slot " + std::to_string(index));
        return;
    }
    list[static_cast<size_t>(index)].rewardState = 1;
    SaveAll();
}

float TaskManager::ClaimReward(int index, float multiplier) {
    // A second claim of the same slot stops here, because SetRewardState has set its state to 1,
    // so the coins are not credited twice.
    if (!IsReward(index)) return 0;
    // A float product held below the float limit: a multiplied reward never turns into infinity.
    float coins = std::min(GetRewardCoin(index) * multiplier, std::numeric_limits<float>::max());
    // Credit before the mark: an end in between leaves the mission claimable rather than the coins lost.
    WalletCredit::AddCoins(coins, false);
    SetRewardState(index);
    return coins;
}

float TaskManager::GetRewardCoin(int index) const {
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    // With a base of 1000, Revive_3 at rate 0.4 gives 400 coins and FinishTask_5 at 1.5 gives
    // 1500.
    return GameUtils::UnitToFloat(GameData::TaskFirePowerCost) * list[static_cast<size_t>(index)].rate;
}

int TaskManager::GetTime() {
    DateTime now = GameClock::LocalNow();
    // Worked out from the current time and not from the stored TaskTime, so the countdown points
    // to the coming reset even when the set in memory has run out. At 04:00 the result is 3600.
    refreshTime = NextResetTime(now);
    return static_cast<int>((refreshTime.Ticks - now.Ticks) / DateTime::TicksPerSecond);
}

std::string TaskManager::GetAllTaskProgress() const {
    std::string s;
    for (const TaskVO& vo : list) {
        // Only open missions are listed, so the text is empty once all are finished.
        if (vo.isFinish() || vo.rewardState != 0) continue;
        s += Title(vo.type) + " " + std::to_string(vo.progress) + "/" + std::to_string(vo.progressMax) + " \n";
    }
    return s;
}

// Clears memory only. The slot keys stay in Prefs, and with list empty the next Init skips its
// SaveAll and can load them again.
void TaskManager::ResetState() {
    list.clear();
    dic.clear();
    taskMiddle.clear();
    taskTypes = {};
    taskProgress = {};
    taskRewardStates = {};
    refreshTime = {};
}
