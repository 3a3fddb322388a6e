#pragma once
// The balance tables: JSON arrays of rows under "GameJson/", loaded once at start-up and checked, so that
// a broken table stops the game before its window opens, with a message naming the table, the file, the
// row and the field, instead of failing later in a battle. Every field has bounds (see ReadRow).
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ConfigStructs.h"

class ConfigManager {
public:
    static ConfigManager& Instance();

    /// Loads the 17 tables in the game's order and checks them. Every table is read and every fault is
    /// collected (up to 20 per table): each is logged as an error line naming the table, the row, the field
    /// and the file (or the JSON position), `error` receives them one per line, and the result is false.
    /// A table that failed to load is not checked against the others, so good tables are never blamed.
    bool Init(std::string* error = nullptr);
    /// Loads "TestWeapon" (tester build).
    bool InitTest(std::string* error = nullptr);
    /// Reads "GameJson/" + name into rows; on failure returns false with the messages in `error` (not logged).
    template <class T>
    static bool GetJson(std::string_view name, std::vector<T>& rows, std::string* error = nullptr);
    /// Checks the loaded tables against each other and the rules the game relies on.
    bool Validate(std::string* error = nullptr) const;
    /// Empties every table.
    void Clear();

    /// True after an Init that found no fault (so start-up reuses the tables).
    bool loaded = false;

    std::vector<::LevelStruct> LevelJson;
    std::vector<::FireSpeedStruct> FireSpeedJson;
    std::vector<::FirePowerStruct> FirePowerJson;
    std::vector<::CoinStruct> CoinJson;
    std::vector<::BarrierConfigStruct> VenomJson;
    std::vector<::WeaponStruct> WeaponJson;
    std::vector<::WeaponLevelStruct> WeaponLevelJson;
    std::vector<::CommonStruct> CommonJson;
    std::vector<::CoinLevelStruct> CoinLevelJson;
    std::vector<::BossLevelStruct> BossLevelJson;
    std::vector<::BarrierCombineStruct> BarrierCombineJson;
    std::vector<::LuckyDrawStruct> LuckyDrawJson;
    std::vector<::BattleItemStruct> BattleItemJson;
    std::vector<::LanguageStruct> LanguageJson;
    std::vector<::WeaponParamRateStruct> WeaponParamRateStruct;
    std::vector<::CoinCostRateStruct> CoinCostRateStruct;
    std::vector<::NpcLevelStruct> NpcLevelStruct;
    std::vector<::TestWeaponStruct> TestWeaponJson;

    /// Rows the game needs at least: the daily missions read fire-power row 20.
    static constexpr int MinFirePowerRows = 21;
    static constexpr int MaxWeapons = 5;
    static constexpr int LuckyDrawRows = 8;
    static constexpr int BattleItemRows = 5;
    static constexpr int ItemKinds = 8;
    static constexpr int MaxGenerations = 5;
};
