/*
 * Checks two kinds of saved state through the text they leave behind: the list of NPC levels in
 * Prefs, and the JSON progress snapshot that ReloadDataManager builds and reads back. The snapshot
 * tests put text in through RecoveryData, then look at both the GameData statics and the Prefs
 * keys, because a restore has to reach both. Restart() separates what was stored from what was
 * only in memory.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "game/data/NpcData.h"
#include "game/data/ReloadDataManager.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

class NpcRecord : public EconomyTest {};

TEST_F(NpcRecord, StoresALevelOnce) {
    GameData::InitPlayerPrefs();
    NpcData& npc = *GameData::NpcData;
    npc.SaveNpcLevelID(12);
    // The repeated 12 adds no second entry, and the list keeps the order of insertion: 12, 12, 3
    // is stored as [12,3], not sorted.
    npc.SaveNpcLevelID(12);
    npc.SaveNpcLevelID(3);
    EXPECT_EQ(Prefs::GetString("NpcLevelID", ""), "[12,3]");
    Restart();
    EXPECT_TRUE(GameData::NpcData->Contains(12));
    EXPECT_TRUE(GameData::NpcData->Contains(3));
    EXPECT_FALSE(GameData::NpcData->Contains(25));
}

// An empty text means nothing was saved and is no error; an object or a cut-off array gives an
// empty list plus the error line.
struct NpcTextCase {
    const char* stored;
    std::vector<int> levels;
    bool error;
};

class NpcText : public EconomyTest, public ::testing::WithParamInterface<NpcTextCase> {};

TEST_P(NpcText, Loads) {
    Prefs::SetString("NpcLevelID", GetParam().stored);
    engine::LogCapture log;
    GameData::InitPlayerPrefs();
    EXPECT_EQ(GameData::NpcData->npcLevelIDList, GetParam().levels);
    EXPECT_EQ(log.Contains("[NpcData] NpcLevelID is not an array"), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, NpcText,
                         ::testing::Values(NpcTextCase{"", {}, false}, NpcTextCase{"[]", {}, false},
                                           NpcTextCase{"[3,12,25]", {3, 12, 25}, false},
                                           NpcTextCase{"{\"a\":1}", {}, true}, NpcTextCase{"[3,", {}, true}));

class Snapshot : public EconomyTest {
protected:
    ReloadDataManager& rm() { return ReloadDataManager::Instance(); }
};

TEST_F(Snapshot, RestoresAndStoresTheProgress) {
    // A weaponW_P key lands in slot (W - 1) * 2 + (P - 1): weapon1_1 goes to slot 0 and weapon5_2
    // to slot 4 * 2 + 1 = 9.
    rm().RecoveryData(
        R"({"lv":14,"coin":"1.5K","diamond":"30","mainSpeedLv":4,"mainFireLv":6,"weapon1_1":1,"weapon5_2":9,)"
        R"("coinLv":2,"offlinecoinlv":3,"weaponID":1,"openWeaponCount":2})");
    EXPECT_EQ(GameData::CurLevel, 14);
    EXPECT_EQ(GameData::CurCoin, 1500.0f);
    EXPECT_EQ(GameData::CurDiamond, 30.0f);
    EXPECT_EQ(GameData::WeaponLevels[0], 1);
    EXPECT_EQ(GameData::WeaponLevels[9], 9);
    EXPECT_EQ(Count("SET_COIN"), 1);
    EXPECT_EQ(Count("SET_DIAMOND"), 1);
    EXPECT_EQ(Prefs::GetFloat("CurCoin", 0), 1500.0f);
    // The two levels differ (fire 6, speed 4), so swapped keys would show.
    EXPECT_EQ(Prefs::GetInt("FirePowerLevel", 0), 6);
    EXPECT_EQ(Prefs::GetInt("FireSpeedLevel", 0), 4);
    EXPECT_EQ(Prefs::GetInt("CoinOffLineLevel", 0), 3);
    EXPECT_EQ(Prefs::GetInt("WeaponID", 0), 1);
    EXPECT_EQ(Prefs::GetInt("OpenWeaponCount", 0), 2);
    EXPECT_EQ(Prefs::GetInt("WeaponLevel_9", 0), 9);
    EXPECT_EQ(Prefs::GetInt("CurLevel", 0), 14);
}

TEST_F(Snapshot, RoundTrips) {
    GameData::CurLevel = 7;
    // 2500 is exactly 2.5K, so the shortened coin text loses nothing on the way back.
    GameData::CurCoin = 2500;
    GameData::WeaponLevels[3] = 5;
    GameData::WeaponID = 2;
    std::string text = rm().SetData();
    EXPECT_EQ(text.substr(0, 36), R"({"lv":7,"coin":"2.5K","diamond":"0",)");
    // Clears the statics, so the values checked below can only come from the text.
    GameData::ResetToDefaults();
    rm().RecoveryData(text);
    EXPECT_EQ(GameData::CurLevel, 7);
    EXPECT_EQ(GameData::CurCoin, 2500.0f);
    EXPECT_EQ(GameData::WeaponLevels[3], 5);
    EXPECT_EQ(GameData::WeaponID, 2);
}

TEST_F(Snapshot, EmptyOrBrokenTextChangesNothing) {
    GameData::CurLevel = 3;
    rm().RecoveryData("");
    engine::LogCapture log;
    rm().RecoveryData("[1,2]");
    rm().RecoveryData(R"({"lv":"x"})");
    // The empty text went in before the capture began, so the two lines belong to the array and to
    // the non-numeric level.
    EXPECT_EQ(log.Count("[ReloadDataManager] RecoveryData: unreadable snapshot"), 2);
    EXPECT_EQ(GameData::CurLevel, 3);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(rm().GetReloadData());
    // Once the fake supplies a text, GetReloadData applies it and answers true; before that it
    // answers false.
    fake.on.GetSnapshotText = [] { return std::string(R"({"lv":20})"); };
    EXPECT_TRUE(rm().GetReloadData());
    EXPECT_EQ(GameData::CurLevel, 20);
}

TEST_F(Snapshot, FlagIsStored) {
    rm().SetReloadData(1);
    Restart();
    EXPECT_EQ(ReloadDataManager::Instance().reloadData, 1);
}

}  // namespace
