/*
 * Computes the derived values of the game state: level progress, offline earnings, upgrade rows,
 * and their prices and display texts. For upgrades, a level picks a balance row, the row's unit
 * text is turned into a number, and a global rate from the config scales it. Missing tables and
 * bad indexes give default rows or zero instead of failing. Some getters also write: the fire rows
 * lower a level that is too high, and the offline getters start the time record when there is
 * none.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/Log.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameClock.h"
#include "game/data/GameUtils.h"
#include "game/data/ResetRegistry.h"

namespace {
ConfigManager& Config() { return ConfigManager::Instance(); }

// Only the first row of the table counts. The static empty row gives the returned reference
// something lasting to point to when the table has no rows.
const CoinCostRateStruct& CostRate() {
    static const CoinCostRateStruct none{};
    const auto& t = Config().CoinCostRateStruct;
    return t.empty() ? none : t.front();
}

const WeaponParamRateStruct& ParamRate() {
    static const WeaponParamRateStruct none{};
    const auto& t = Config().WeaponParamRateStruct;
    return t.empty() ? none : t.front();
}

// General decimal text of a double with up to 15 significant digits ("1.25").
std::string General15(double v) {
    char buf[64];
    // Fifteen digits hide binary rounding noise: 1.1 * 3 is held as 3.3000000000000003 and prints
    // as "3.3". The result does not depend on the locale.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    // Large or tiny values come out with an exponent, whose letter is made upper case: "1E+20".
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// Clamps a row index into a table, logging when the table is empty.
template <class T>
T RowOrDefault(const std::vector<T>& rows, int index, const char* table) {
    // Must come before the clamp, whose upper bound would be -1 for an empty table, below its
    // lower bound.
    if (rows.empty()) {
        engine::Log::Error(std::string("balance table ") + table + " is empty");
        return T{};
    }
    // With 50 rows, index 60 reads row 49 and index -3 reads row 0.
    index = std::clamp(index, 0, static_cast<int>(rows.size()) - 1);
    return rows[static_cast<size_t>(index)];
}
}  // namespace

void GameData::Send(const char* name) {
    if (Notifier) Notifier(name);
}

std::string GameData::GetGaid() {
    if (WithOutSDK) return "";
    return AdvertisingId ? AdvertisingId() : "";
}

float GameData::GetCurHitCountPro() {
    // A level that needs nothing yet reports no progress rather than 0/0.
    if (NeedHitCount == 0) return 0;
    return static_cast<float>(HitCount) / static_cast<float>(NeedHitCount);
}

std::string GameData::GotCoinInGame() {
    std::string s;
    // Each number is followed by a comma, the last one too: 5 and 10 give "5,10,". An empty list
    // gives an empty text.
    for (int c : CoinInCurrentLevel) s += std::to_string(c) + ",";
    return s;
}

std::string GameData::GotItemInGame() {
    std::string s;
    for (ItemKind k : ItemsInCurrentLevel) s += std::to_string(static_cast<int>(k)) + ",";
    return s;
}

void GameData::AddCurGetCoin(int n) {
    CurGetCoin += static_cast<float>(n);
    Send("SET_TEMPCOIN");
}

void GameData::SetNeedHitCount(int generations) {
    // Adds to the total rather than replacing it: 3 generations add 2^2 = 4 hits, 1 generation
    // adds 1.
    NeedHitCount += GameUtils::TruncToInt(std::pow(2.0f, static_cast<float>(generations - 1)));
}

void GameData::SetCleanVenomNeedHitCount(int generations) {
    // Takes off exactly what SetNeedHitCount added for the same number of generations, so the two
    // formulas must change together.
    NeedHitCount -= GameUtils::TruncToInt(std::pow(2.0f, static_cast<float>(generations - 1)));
}

int GameData::GetWeaponLevel(int offset, int property) {
    // The levels of the weapons lie in one flat array; offset is where a weapon's block starts, so
    // offset 4 with property 1 reads entry 5.
    int index = offset + property;
    if (index < 0 || index >= WEAPON_LEVEL_COUNT) {
        engine::Log::Error("GetWeaponLevel index out of range: " + std::to_string(index));
        return 0;
    }
    return WeaponLevels[static_cast<size_t>(index)];
}

std::int64_t GameData::GetTimestamp() {
    // Takes off the epoch that UtcTicks has just added, which leaves unix milliseconds in UTC.
    return (GameClock::UtcTicks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

std::int64_t GameData::GetTimestampByDateTime(DateTime t) { return GameUtils::GetTimestamp(t); }

// ---- Offline earnings ------------------------------------------------------------------------------------

void GameData::ResetOfflineTimeRecord() {
    OfflineTimeRecord = GetTimestamp();
    SetLongPref("OfflineTimeRecord", OfflineTimeRecord);
}

void GameData::UpdateOfflineTimeRecord(bool force) {
    // Without force, a running record is kept, so the time already earned is not lost.
    if (force || OfflineTimeRecord == 0) ResetOfflineTimeRecord();
}

std::int64_t GameData::GetOfflineTimeRecord() {
    // Zero means no record yet. Starting one here makes the first reading about zero seconds
    // instead of the whole time since 1970.
    if (OfflineTimeRecord == 0) ResetOfflineTimeRecord();
    return OfflineTimeRecord;
}

std::int64_t GameData::GetOutOfflineTime() {
    std::int64_t seconds = (GetTimestamp() - GetOfflineTimeRecord()) / 1000;
    // A device clock set back would give a negative span, which counts as no time away.
    return std::max<std::int64_t>(seconds, 0);
}

int GameData::GetOutOfflineGold(float rate) {
    // Each started block of 10 seconds counts in full: 25 seconds make 3 steps, and at rate 1.5
    // the 4.5 coins round half to even, to 4.
    double steps = std::ceil(static_cast<double>(static_cast<float>(GetOutOfflineTime())) / 10.0);
    double gold = GameUtils::RoundHalfEven(steps * static_cast<double>(rate));
    // Written as a negated test so that NaN also ends here, not only zero and negative amounts.
    if (!(gold > 0)) return 0;
    return GameUtils::TruncToInt(gold);
}

int GameData::MaxGetOutOfflineGold(int have, float rate) {
    // Summed and capped in 64 bits: a large rate or holding must not wrap the int result.
    float window = static_cast<float>(OffLineTime / 10) * rate;
    double cap = std::floor(static_cast<double>(window));
    if (!(cap > 0)) cap = 0;
    cap = std::min(cap, static_cast<double>(std::numeric_limits<int>::max()));
    double sum = static_cast<double>(have) + static_cast<double>(GetOutOfflineGold(rate));
    // A negative holding cannot push the result below 0, and the upper bound keeps the cast to int
    // in range.
    double result = std::clamp(std::min(sum, cap), 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(result);
}

// ---- Upgrade rows and prices -----------------------------------------------------------------------------

FireSpeedStruct GameData::GetFireSpeedData() {
    const auto& rows = Config().FireSpeedJson;
    // Writes the lowered level back to the field, so later readers see the last row's index too.
    // This changes memory only, and an empty table leaves the level alone.
    if (!rows.empty() && FireSpeedLevel >= static_cast<int>(rows.size())) FireSpeedLevel = static_cast<int>(rows.size()) - 1;
    return RowOrDefault(rows, FireSpeedLevel, "FireSpeed");
}

FirePowerStruct GameData::GetFirePowerData() {
    const auto& rows = Config().FirePowerJson;
    if (!rows.empty() && FirePowerLevel >= static_cast<int>(rows.size())) FirePowerLevel = static_cast<int>(rows.size()) - 1;
    return RowOrDefault(rows, FirePowerLevel, "FirePower");
}

CoinLevelStruct GameData::GetCoinLevelData(int level) { return RowOrDefault(Config().CoinLevelJson, level, "CoinLevel"); }

WeaponStruct GameData::GetWeaponData() {
    const auto& rows = Config().WeaponJson;
    // Unlike the fire levels, WeaponID itself stays as it is; only the row that is read changes.
    // An empty table also comes through here and gets a default row.
    if (WeaponID >= static_cast<int>(rows.size())) {
        // An id past the table is read as the last weapon, the nearest that exists.
        engine::Log::Error("GetWeaponData is erro: " + std::to_string(WeaponID));
        return RowOrDefault(rows, static_cast<int>(rows.size()) - 1, "Weapon");
    }
    return RowOrDefault(rows, std::max(WeaponID, 0), "Weapon");
}

float GameData::GetFireSpeedCost(const FireSpeedStruct& row) {
    // Costs are stored as unit texts, so they must become numbers before the rate can be applied.
    return GameUtils::UnitToFloat(row.Cost) * static_cast<float>(CostRate().CostSpeed);
}

float GameData::GetFireCost(const FirePowerStruct& row) {
    return GameUtils::UnitToFloat(row.Cost) * static_cast<float>(CostRate().CostFire);
}

float GameData::GetCoinValueCost(const CoinLevelStruct& row) {
    return GameUtils::UnitToFloat(row.CoinCountCost) * static_cast<float>(CostRate().CoinCountCost);
}

float GameData::GetOfflineValueCost(const CoinLevelStruct& row) {
    return GameUtils::UnitToFloat(row.OffLineCost) * static_cast<float>(CostRate().OffLineCost);
}

float GameData::GetCoinValueTxt(const CoinLevelStruct& row) {
    return static_cast<float>(row.CoinCount * CostRate().CoinCount);
}

std::string GameData::GetFireSpeedTxt(const FireSpeedStruct& row) {
    double v = ParamRate().Count * static_cast<double>(row.Count);
    // Cut, not rounded: a rate of 1.5 and a count of 5 show "7".
    return std::to_string(static_cast<long long>(std::trunc(v)));
}

std::string GameData::GetFireTxt(const FirePowerStruct& row) {
    return GameUtils::FloatToUnit(
        static_cast<float>(ParamRate().Power * static_cast<double>(GameUtils::UnitToFloat(row.Power))));
}

namespace {
// Slots count from 0 while the column suffixes count from 1. The pointer leads into the row passed
// in and must not outlive it; an unknown slot gives null, which the callers turn into a price of
// 0.
const std::string* ScaleCostColumn(int slot, const WeaponLevelStruct& row) {
    switch (slot) {
        case 0: return &row.FireScaleCost_1;
        case 1: return &row.FireDistanceCost_2;
        case 2: return &row.FireWideCost_3;
        case 3: return &row.FireScaleCost_4;
        case 4: return &row.FireScaleCost_5;
        default: return nullptr;
    }
}
const std::string* FireCostColumn(int slot, const WeaponLevelStruct& row) {
    switch (slot) {
        case 0: return &row.FirePowerCost_1;
        case 1: return &row.FirePowerCost_2;
        case 2: return &row.FirePowerCost_3;
        case 3: return &row.FirePowerCost_4;
        case 4: return &row.FirePowerCost_5;
        default: return nullptr;
    }
}
}  // namespace

float GameData::GetWeaponScaleCostTxt(int slot, const WeaponLevelStruct& row) {
    const std::string* cost = ScaleCostColumn(slot, row);
    if (!cost) return 0;
    return static_cast<float>(CostRate().WeaponCost * static_cast<double>(GameUtils::UnitToFloat(*cost)));
}

float GameData::GetWeaponFireCostTxt(int slot, const WeaponLevelStruct& row) {
    const std::string* cost = FireCostColumn(slot, row);
    if (!cost) return 0;
    return static_cast<float>(CostRate().WeaponCost * static_cast<double>(GameUtils::UnitToFloat(*cost)));
}

std::string GameData::GetWeaponProp1Cost(int slot, int rowIndex) {
    // The row is a temporary copy that lives until the whole expression ends, long enough for the
    // price lookup. An index past the table prices the last row.
    return GameUtils::FloatToUnit(GetWeaponScaleCostTxt(slot, RowOrDefault(Config().WeaponLevelJson, rowIndex, "WeaponLevel")));
}

std::string GameData::GetWeaponScaleTxt(int slot, const WeaponLevelStruct& row) {
    const WeaponParamRateStruct& rate = ParamRate();
    switch (slot) {
        // Each slot has its own measure and its own rate, so the column and the rate must be
        // picked as a pair.
        case 0: return General15(row.FireScale_1 * rate.FireScale_1);
        case 1: return General15(row.FireDistance_2 * rate.FireDistance_2);
        case 2: return General15(row.FireWide_3 * rate.FireWide_3);
        case 3: return General15(row.FireScale_4 * rate.FireScale_4);
        case 4: return General15(row.FireNetScale_5 * rate.FireNetScale_5);
        default: return "0";
    }
}

std::string GameData::GetWeaponFireTxt(int slot, const WeaponLevelStruct& row) {
    const WeaponParamRateStruct& rate = ParamRate();
    // Set in each slot's case; the default case returns early, so the pointer is not null when it
    // is read below.
    const std::string* value = nullptr;
    double r = 0;
    switch (slot) {
        case 0: value = &row.FirePower_1; r = rate.FirePower_1; break;
        case 1: value = &row.FirePower_2; r = rate.FirePower_2; break;
        case 2: value = &row.FirePower_3; r = rate.FirePower_3; break;
        case 3: value = &row.FirePower_4; r = rate.FirePower_4; break;
        case 4: value = &row.FirePower_5; r = rate.FirePower_5; break;
        default: return GameUtils::FloatToUnit(0);
    }
    return GameUtils::FloatToUnit(static_cast<float>(r * static_cast<double>(GameUtils::UnitToFloat(*value))));
}

int GameData::getWeaponHFailCount() {
    if (CurLevel == 0) return 2;
    if (CurLevel == 1) return 3;
    if (CurLevel >= 2 && CurLevel <= 9) return 5;
    if (CurLevel >= 10 && CurLevel <= 19) return 7;
    if (CurLevel >= 20 && CurLevel <= 29) return 9;
    // Reached from level 30 on, and also for a negative level. The bands above do not overlap:
    // level 15 gives 7.
    return 12;
}

namespace {
// Registered under the game-state phase, apart from the managers, so EconomyManagers::ResetAll
// leaves these values alone.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kGameState, "GameData", [] { GameData::ResetToDefaults(); });
}  // namespace
