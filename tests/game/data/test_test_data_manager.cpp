/*
 * Runs TestDataManager::Init under several test modes and reads the results back from the GameData
 * and ConfigManager singletons. The fixture first fills the shared tables with marker values, so a
 * changed row stands out from an untouched one. A test that needs a mode stores it in
 * GameData::GameTest before calling Init, because the outcome depends on it. Further cases shorten
 * the tables to show that absent rows are logged and skipped, and that the saved preferences stay
 * unwritten.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "game/data/GameUtils.h"
#include "game/data/TestDataManager.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

class TestData : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ConfigManager& c = ConfigManager::Instance();
        // Indices 0 to 104: the record modes rewrite rows 99 to 104, and row 98 keeps its marker 9
        // to prove where they start.
        c.LevelJson.assign(105, LevelStruct{});
        for (auto& row : c.LevelJson) {
            row.BgID = 9;
            row.ItemsDropNum = {1, 1};
            row.ItemsDropWeight.assign(8, 1);
        }
        BarrierCombineStruct combine;
        // Compared by position after Init: 0, 1 and 2 become 2, 3 and 4, while 3, 4 and 8 keep
        // their values.
        combine.VenomIDs = {0, 1, 2, 3, 4, 5, 7, 8, 12};
        c.BarrierCombineJson = {combine};
    }
};

TEST_F(TestData, UnlimitedCoinsOpenEveryWeapon) {
    GameData::GameTest = GameTestMode::RecordUnlimitCoin;
    TestDataManager::Instance().Init();
    EXPECT_EQ(GameData::CurCoin, GameUtils::UnitToFloat("10Y"));
    EXPECT_EQ(GameData::ActualLevel(), 7);
    EXPECT_EQ(GameData::OpenWeaponCount, 5);
    EXPECT_EQ(GameData::WeaponID, 0);
    for (const WeaponStruct& w : ConfigManager::Instance().WeaponJson) EXPECT_EQ(w.UnLockLevel, 3);
    // Row 99 is the first one the record modes rewrite, so the marker shows that this mode leaves
    // the level table alone.
    EXPECT_EQ(ConfigManager::Instance().LevelJson[99].BgID, 9);
    // The set-up writes nothing.
    EXPECT_FALSE(Prefs::HasKey("CurCoin"));
    EXPECT_FALSE(Prefs::HasKey("CurLevel"));
}

class RecordModes : public TestData, public ::testing::WithParamInterface<GameTestMode> {};

TEST_P(RecordModes, PlayFromLevelOneHundred) {
    GameData::GameTest = GetParam();
    TestDataManager::Instance().Init();
    const ConfigManager& c = ConfigManager::Instance();
    EXPECT_EQ(GameData::CurLevel, 99);
    EXPECT_EQ(GameData::FireSpeedLevel, 120);
    EXPECT_EQ(GameData::FirePowerLevel, 50);
    EXPECT_EQ(GameData::WeaponLevels, (std::array<int, 10>{31, 13, 31, 998, 31, 998, 31, 998, 31, 998}));
    EXPECT_EQ(c.WeaponJson[0].FireDistance, 3.0);
    EXPECT_EQ(c.WeaponJson[2].FireDistance, 2.0);
    EXPECT_EQ(c.WeaponJson[3].FireDistance, 3.0);
    EXPECT_EQ(c.WeaponJson[3].BulletSpeed, 20.0);
    EXPECT_EQ(c.LevelJson[98].BgID, 9);
    for (int k = 0; k < 6; ++k) {
        const LevelStruct& row = c.LevelJson[static_cast<size_t>(99 + k)];
        // Row 99 gets background 1 and row 104 gets background 6.
        EXPECT_EQ(row.BgID, k % 6 + 1);
        EXPECT_EQ(row.ItemsDropNum, (std::vector<int>{10, 20}));
        EXPECT_EQ(row.ItemsDropWeight, (std::vector<int>{100, 100, 100, 100, 0, 0, 20, 100}));
    }
    EXPECT_EQ(c.BarrierCombineJson[0].VenomIDs, (std::vector<int>{2, 3, 4, 3, 4, 7, 9, 8, 14}));
    EXPECT_FALSE(Prefs::HasKey("CurLevel"));
    EXPECT_FALSE(Prefs::HasKey("FirePowerLevel"));
}

INSTANTIATE_TEST_SUITE_P(Modes, RecordModes, ::testing::Values(GameTestMode::Record, GameTestMode::GreenColor));

TEST_F(TestData, ShortTablesAreLeftAsTheyAre) {
    ConfigManager& c = ConfigManager::Instance();
    // The last index is now 98, one short of the first row Init wants to change.
    c.LevelJson.assign(99, LevelStruct{});
    c.WeaponJson.resize(2);
    GameData::GameTest = GameTestMode::Record;
    // The capture has to exist before Init runs, or the two messages would be missed.
    engine::LogCapture log;
    TestDataManager::Instance().Init();
    EXPECT_TRUE(log.Contains("[TestDataManager] Level row 99 is missing"));
    EXPECT_TRUE(log.Contains("[TestDataManager] Weapon row 2 is missing"));
    // A missing weapon row 2 does not stop row 0 from being tuned.
    EXPECT_EQ(c.WeaponJson[0].FireDistance, 3.0);
    for (const LevelStruct& row : c.LevelJson) EXPECT_EQ(row.BgID, 0);
}

TEST_F(TestData, ShortDropListsAreGrown) {
    ConfigManager& c = ConfigManager::Instance();
    // Row 99 exists but holds default lists, and rows 100 to 104 are absent.
    c.LevelJson.assign(100, LevelStruct{});
    GameData::GameTest = GameTestMode::Record;
    TestDataManager::Instance().Init();
    EXPECT_EQ(c.LevelJson[99].ItemsDropNum, (std::vector<int>{10, 20}));
    EXPECT_EQ(c.LevelJson[99].ItemsDropWeight.size(), 8u);
}

TEST_F(TestData, NoTestChangesOnlyTheCoins) {
    GameData::CurLevel = 4;
    TestDataManager::Instance().Init();
    EXPECT_EQ(GameData::CurLevel, 4);
    EXPECT_EQ(GameData::CurCoin, GameUtils::UnitToFloat("10Y"));
}

}  // namespace
