#pragma once
// Shared set-up of the game-data tests: a fresh in-memory preference store, a fixed clock, the state
// store at its start values, small tables and a recorder of the notifications the store sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDataSides.h"
#include "engine/io/Prefs.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameClock.h"
#include "game/data/GameData.h"

class DataTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kNowMs = 1767052800000;  // 2025-12-30 00:00 UTC

    void SetUp() override {
        engine::Prefs::Install(engine::MakeMemoryPrefStore());
        GameClock::SetFixed(kNowMs, 0);
        GameData::ResetToDefaults();
        GameData::Loaders = {};
        GameData::Notifier = [this](const std::string& name) { sent.push_back(name); };
        ConfigManager::Instance().Clear();
        fake.Clear();
        fake.Connect();
    }
    void TearDown() override {
        EconomyManagers::Disconnect();
        GameData::Notifier = nullptr;
        GameData::ResetToDefaults();
        ConfigManager::Instance().Clear();
        GameClock::UseSystem();
        engine::Prefs::Install(engine::MakeMemoryPrefStore());
    }

    void SetNow(std::int64_t ms) { GameClock::SetFixed(ms, 0); }

    /// Minimal tables for the economy formulas: all rate rows 1 unless a test changes them.
    static void InstallSmallTables() {
        ConfigManager& c = ConfigManager::Instance();
        c.CoinCostRateStruct = {::CoinCostRateStruct{1, 1, 1, 1, 1, 1}};
        c.WeaponParamRateStruct = {::WeaponParamRateStruct{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
        c.FireSpeedJson.clear();
        for (int i = 0; i < 25; ++i) c.FireSpeedJson.push_back({10 + i, std::to_string(100 * (i + 1))});
        c.FirePowerJson.clear();
        for (int i = 0; i < 30; ++i) c.FirePowerJson.push_back({std::to_string(10 + i), std::to_string(50 * (i + 1))});
        c.CoinLevelJson.clear();
        for (int i = 0; i < 10; ++i) c.CoinLevelJson.push_back({1.0 + i, std::to_string(150 * (i + 1)), 6.0 + i, "200"});
        c.WeaponJson.clear();
        for (int i = 0; i < 5; ++i) {
            WeaponStruct w;
            w.ID = std::to_string(i);
            w.UnLockLevel = 3 + 5 * i;
            w.LevelMax = {10, 20};
            c.WeaponJson.push_back(w);
        }
        c.WeaponLevelJson.assign(20, WeaponLevelStruct{});
        c.LevelJson.assign(3, LevelStruct{});
    }

    std::vector<std::string> sent;
    /// The managers' analytics, attribution, host and screen calls.
    FakeDataSides fake;
};
