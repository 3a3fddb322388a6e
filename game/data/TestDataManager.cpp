/*
 * Overwrites GameData fields and ConfigManager tables in memory to set up a game for the test
 * modes. Init fills the wallet first and then branches on GameTest: RecordUnlimitCoin gets a short
 * set-up and returns, Record and GreenColor get the full one, and other modes keep just the coins.
 */
#include "game/data/TestDataManager.h"

#include "engine/io/Log.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"

namespace {
void Missing(const std::string& what) { engine::Log::Error("[TestDataManager] " + what + " is missing; left as it is"); }

void SetWeaponDistance(std::vector<WeaponStruct>& rows, size_t row, double distance) {
    if (row >= rows.size()) return Missing("Weapon row " + std::to_string(row));
    rows[row].FireDistance = distance;
}

// Writes v into values[i], growing the list to hold it: a test level drops what the set-up asks for.
void Put(std::vector<int>& values, size_t i, int v) {
    // Entries between the old end and i become 0: writing index 4 of a two-entry list makes it
    // five long, with 0 at 2 and 3.
    if (values.size() <= i) values.resize(i + 1, 0);
    values[i] = v;
}
}  // namespace

TestDataManager& TestDataManager::Instance() {
    static TestDataManager instance;
    return instance;
}

void TestDataManager::InitCoin() { GameData::CurCoin = GameUtils::UnitToFloat("10Y"); }

void TestDataManager::Init() {
    ConfigManager& c = ConfigManager::Instance();
    InitCoin();
    if (GameData::GameTest == GameTestMode::RecordUnlimitCoin) {
        // Starting at 1 also covers an empty table: the loop does not run, so row 0 is not read.
        for (size_t i = 1; i < c.WeaponJson.size(); ++i) c.WeaponJson[i].UnLockLevel = c.WeaponJson[0].UnLockLevel;
        GameData::CurLevel = 6;
        GameData::OpenWeaponCount = 5;
        GameData::WeaponID = 0;
        return;
    }
    if (GameData::GameTest != GameTestMode::Record && GameData::GameTest != GameTestMode::GreenColor) return;

    GameData::CurLevel = 99;
    GameData::OpenWeaponCount = 5;
    GameData::WeaponID = 0;
    c.InitTest();
    GameData::FireSpeedLevel = 120;
    GameData::FirePowerLevel = 50;
    GameData::WeaponLevels[0] = 31;
    GameData::WeaponLevels[1] = 13;
    // From index 2 on, odd weapons get level 998 and even ones 31.
    for (size_t i = 2; i < GameData::WeaponLevels.size(); ++i) GameData::WeaponLevels[i] = i % 2 == 1 ? 998 : 31;

    SetWeaponDistance(c.WeaponJson, 0, 3.0);
    SetWeaponDistance(c.WeaponJson, 2, 2.0);
    SetWeaponDistance(c.WeaponJson, 3, 3.0);
    if (c.WeaponJson.size() > 3) c.WeaponJson[3].BulletSpeed = 20.0;

    GameData::ShakeFlag = 0;

    static constexpr int kWeights[8] = {100, 100, 100, 100, 0, 0, 20, 100};
    // CurLevel is signed and the table size is not, so the negative case is tested before the
    // cast.
    if (GameData::CurLevel < 0 || static_cast<size_t>(GameData::CurLevel) >= c.LevelJson.size()) {
        Missing("Level row " + std::to_string(GameData::CurLevel));
    } else {
        // i walks the rows from CurLevel to the end while k counts from 0, so BgID cycles through
        // 1 to 6. Starting at row 99, rows 99 to 104 get 1 to 6 and row 105 gets 1 again.
        for (size_t i = static_cast<size_t>(GameData::CurLevel), k = 0; i < c.LevelJson.size(); ++i, ++k) {
            LevelStruct& row = c.LevelJson[i];
            row.BgID = static_cast<int>(k % 6) + 1;
            Put(row.ItemsDropNum, 0, 10);
            Put(row.ItemsDropNum, 1, 20);
            for (size_t w = 0; w < 8; ++w) Put(row.ItemsDropWeight, w, kWeights[w]);
        }
    }

    // IDs with a remainder of 0, 1 or 2 by 5 move up by 2: 5 becomes 7, while 8 and 9 stay. The
    // step builds on the current value, so a second pass over the same table would take that 7 to
    // 9.
    for (BarrierCombineStruct& row : c.BarrierCombineJson)
        for (int& v : row.VenomIDs)
            if (v % 5 <= 2) v += 2;
}
