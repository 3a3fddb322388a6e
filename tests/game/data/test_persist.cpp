/*
 * Checks GameData's saved progress in both directions: setters write their Prefs key at once, and
 * InitPlayerPrefs reads the keys back, pulling weapon values that lie outside their tables to the
 * nearest legal one. A restart is imitated by ResetToDefaults followed by InitPlayerPrefs, which
 * empties the statics while Prefs keeps its content. The notifications collected in sent show
 * which changes are announced. The tests run on small tables, since the level and weapon limits
 * depend on table sizes.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/io/Log.h"

namespace {
using engine::Prefs;

class SavedProgress : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        InstallSmallTables();
    }
};

TEST_F(SavedProgress, FirstStartDefaults) {
    GameData::InitPlayerPrefs();
    EXPECT_EQ(GameData::CurLevel, 0);
    // CurLevel counts from 0, while ActualLevel gives 1 for that same first level.
    EXPECT_EQ(GameData::ActualLevel(), 1);
    EXPECT_EQ(GameData::CurCoin, 0.0f);
    EXPECT_EQ(GameData::CurDiamond, 0.0f);
    EXPECT_EQ(GameData::CurHeart, 1);
    // -1 stands for no weapon; 0 is already a real weapon, so it can't serve as the empty value.
    EXPECT_EQ(GameData::WeaponID, -1);
    EXPECT_EQ(GameData::PreWeaponID, -1);
    EXPECT_EQ(GameData::ActualLevelReject, -1);
    for (int free : GameData::WeaponMaxLevelFree) EXPECT_EQ(free, 1);
    for (int level : GameData::WeaponLevels) EXPECT_EQ(level, 0);
    EXPECT_TRUE(GameData::IsMusice);
    EXPECT_EQ(GameData::PlayerType, 0);
    EXPECT_TRUE(GameData::IsTutorial());
    EXPECT_EQ(GameData::TaskFirePowerCost, "0");
    EXPECT_EQ(GameData::TaskTime, 0);
    EXPECT_EQ(GameData::RefreshTime, 0);
    EXPECT_EQ(GameData::OfflineTimeRecord, 0);
    EXPECT_EQ(GameData::SlotProgress, 0);
    // Loading is not a change, so listeners hear nothing.
    EXPECT_TRUE(sent.empty());
    // The load writes nothing.
    EXPECT_FALSE(Prefs::HasKey("CurLevel"));
    // HasKey is needed here: a read with a fallback gives the same answer for a missing key as for
    // a stored default.
    EXPECT_FALSE(Prefs::HasKey("IsMusice"));
}

// The load reads its keys in stages with the four hooks in between, so a manager started by a hook
// sees only the values read so far. The checks inside the hooks pin this: ShowVideoTimes is in
// before the daily hook, FireSpeedLevel still has its default 0 there although the store holds 3,
// and SlotProgress is in before the items hook.
TEST_F(SavedProgress, LoadRunsTheManagersInOrder) {
    std::vector<std::string> order;
    GameData::Loaders.DailyManagers = [&] {
        order.push_back("daily");
        EXPECT_EQ(GameData::ShowVideoTimes, 2);  // rows before the managers are in
        EXPECT_EQ(GameData::FireSpeedLevel, 0);  // rows after them are not yet
    };
    GameData::Loaders.BattleItemData = [&] {
        order.push_back("items");
        EXPECT_EQ(GameData::SlotProgress, 4);
    };
    GameData::Loaders.NpcData = [&] { order.push_back("npc"); };
    GameData::Loaders.LateManagers = [&] { order.push_back("late"); };
    Prefs::SetInt("ShowVideoTimes", 2);
    Prefs::SetInt("FireSpeedLevel", 3);
    Prefs::SetInt("SlotProgress", 4);
    GameData::InitPlayerPrefs();
    EXPECT_EQ(order, (std::vector<std::string>{"daily", "items", "npc", "late"}));
    EXPECT_EQ(GameData::FireSpeedLevel, 3);
}

TEST_F(SavedProgress, CoinDiamondAndHeartSettersWriteThenNotify) {
    // If a notification went out before the write, the -1 fallback or the previous amount would
    // appear in the recorded text. The cast drops the fraction, so 120.5 is recorded as 120.
    GameData::Notifier = [this](const std::string& name) {
        // Listeners see the stored value already.
        sent.push_back(name + "=" + std::to_string(static_cast<int>(Prefs::GetFloat("CurCoin", -1))));
    };
    GameData::SetCurCoin(120.5f);
    EXPECT_EQ(Prefs::GetFloat("CurCoin", 0), 120.5f);
    // A negative amount spends: 120.5 - 20.5 = 100. Each coin change sends two names, in this
    // order.
    GameData::AddCurCoin(-20.5f);
    EXPECT_EQ(GameData::CurCoin, 100.0f);
    EXPECT_EQ(Prefs::GetFloat("CurCoin", 0), 100.0f);
    EXPECT_EQ(sent, (std::vector<std::string>{"SET_COIN=120", "PROPERTY_GOLD_REFRESH_GUIDE=120", "SET_COIN=100",
                                              "PROPERTY_GOLD_REFRESH_GUIDE=100"}));
    // Diamonds and hearts don't touch CurCoin, so from here the names alone are recorded.
    GameData::Notifier = [this](const std::string& name) { sent.push_back(name); };
    sent.clear();
    GameData::SetCurDiamond(35);
    GameData::SetCurHeartCount(1);
    EXPECT_EQ(Prefs::GetFloat("CurDiamond", 0), 35.0f);
    EXPECT_EQ(Prefs::GetInt("CurHeart", 0), 1);
    EXPECT_EQ(sent, (std::vector<std::string>{"SET_DIAMOND", "SET_HEART"}));
}

TEST_F(SavedProgress, CoinsStayThirtyTwoBitFloats) {
    // 16777216 is 2^24, where neighbouring floats lie 2 apart, so adding 1 rounds back to the same
    // number. Widening CurCoin to double would give 16777217 and break this rule.
    GameData::SetCurCoin(16777216.0f);
    GameData::AddCurCoin(1.0f);  // below float resolution at this size
    EXPECT_EQ(GameData::CurCoin, 16777216.0f);
    EXPECT_EQ(Prefs::GetFloat("CurCoin", 0), 16777216.0f);
}

// One row: run set, then expect stored under key.
struct IntKeyCase {
    const char* name;
    std::function<void()> set;
    const char* key;
    int stored;
};

// The rows share state and run from top to bottom, so a later row can start from what an earlier
// one left: FailCount is set to 4, then adding 2 gives 6, and UpdateADSTime(true) turns 3 into 4
// while false leaves 4. Moving or removing a row can change the numbers that later rows expect.
TEST_F(SavedProgress, EverySetterWritesItsKeyAtOnce) {
    // Gives the adding and toggling setters a known start: SetFireSpeed(1) adds to 2 and stores 3,
    // and SetShake flips 0 to 1, then back to 0.
    GameData::FireSpeedLevel = 2;
    GameData::ShakeFlag = 0;
    const std::vector<IntKeyCase> cases = {
        {"SetCurLevel", [] { GameData::SetCurLevel(1); }, "CurLevel", 1},
        {"SetFireSpeed", [] { GameData::SetFireSpeed(1); }, "FireSpeedLevel", 3},
        {"SetFirePower", [] { GameData::SetFirePower(2); }, "FirePowerLevel", 2},
        {"SetCoinCountLevel", [] { GameData::SetCoinCountLevel(1); }, "CoinCountLevel", 1},
        {"SetCoinOffLineLevel", [] { GameData::SetCoinOffLineLevel(3); }, "CoinOffLineLevel", 3},
        {"SetWeaponID", [] { GameData::SetWeaponID(2, true); }, "WeaponID", 2},
        {"SetWeaponLevel", [] { GameData::SetWeaponLevel(1, 3, 1); }, "WeaponLevel_7", 1},
        {"SetWeaponMaxLevelFree", [] {
             // The default is already 1, so it is cleared first to make the setter's effect
             // visible.
             GameData::WeaponMaxLevelFree[2] = 0;
             GameData::SetWeaponMaxLevelFree(2);
         }, "WeaponMaxLevelFree_2", 1},
        {"SetOpenWeaponCount", [] { GameData::SetOpenWeaponCount(2); }, "OpenWeaponCount", 2},
        {"SetFailCount", [] { GameData::SetFailCount(4); }, "FailCount", 4},
        {"AddFailCount", [] { GameData::AddFailCount(2); }, "FailCount", 6},
        {"SetTutorialStat", [] { GameData::SetTutorialStat(TutorialStateType::UpGradePower); }, "TutorialState", 2},
        {"SetTutorial", [] { GameData::SetTutorial(); }, "PlayerType", 1},
        {"SetIsMusice off", [] { GameData::SetIsMusice(false); }, "IsMusice", 1},
        {"SetIsMusice on", [] { GameData::SetIsMusice(true); }, "IsMusice", 0},
        {"SetShake", [] { GameData::SetShake(); }, "ShakeFlag", 1},
        {"SetShake again", [] { GameData::SetShake(); }, "ShakeFlag", 0},
        {"SetGradeState", [] { GameData::SetGradeState(1); }, "GradeState", 1},
        {"SetActualLevelReject", [] {
             // This setter takes no argument and writes what the field holds, so the field has to
             // be filled first.
             GameData::ActualLevelReject = 21;
             GameData::SetActualLevelReject();
         }, "ActualLevelReject", 21},
        {"SetIsEvaluate", [] {
             GameData::IsEvaluate = 1;
             GameData::SetIsEvaluate();
         }, "IsEvaluate", 1},
        {"SetTaskRefresh", [] { GameData::SetTaskRefresh(1); }, "TaskRefresh", 1},
        {"SetTaskLock", [] { GameData::SetTaskLock(1); }, "TaskLock", 1},
        {"SetShowVideoTimes", [] { GameData::SetShowVideoTimes(3); }, "ShowVideoTimes", 3},
        {"UpdateADSTime", [] { GameData::UpdateADSTime(true); }, "ShowVideoTimes", 4},
        {"UpdateADSTime false", [] { GameData::UpdateADSTime(false); }, "ShowVideoTimes", 4},
        {"SetSlotProgress", [] { GameData::SetSlotProgress(3); }, "SlotProgress", 3},
        {"SetSlotProgress capped", [] { GameData::SetSlotProgress(7); }, "SlotProgress", 5},
        {"SetUpGradeFireSpeedCount", [] { GameData::AddUpGradeFireSpeedCount(2); }, "UpGradeFireSpeedCount", 2},
        {"SetUpGradeFirePowerCount", [] { GameData::SetUpGradeFirePowerCount(5); }, "UpGradeFirePowerCount", 5},
        {"SetUpGradeOfflineCount", [] { GameData::SetUpGradeOfflineCount(6); }, "UpGradeOfflineCount", 6},
    };
    for (const IntKeyCase& c : cases) {
        c.set();
        // No row expects -99, so a key that was never written fails, with the row's name in the
        // message.
        EXPECT_EQ(Prefs::GetInt(c.key, -99), c.stored) << c.name;
    }
    // Weapon 3, part 1 is slot 3 * 2 + 1 = 7.
    EXPECT_EQ(GameData::WeaponLevels[7], 1);
    EXPECT_EQ(GameData::SlotProgress, 5);
    EXPECT_FALSE(GameData::IsTutorial());
    EXPECT_TRUE(sent.empty());  // only coin, diamond and heart changes notify
}

// These values are kept as decimal text because 639000000000000000 does not fit a 32-bit integer
// and a float would round it. A negative share time also comes back unchanged.
TEST_F(SavedProgress, TimesAndTextsAreStoredAsText) {
    GameData::SetTaskTime(639000000000000000);
    GameData::SetRefreshTime(1767052800123);
    GameData::SetTaskFirePowerCost("16.3K");
    GameData::SetShareDataTime(-7);
    EXPECT_EQ(Prefs::GetString("TaskTime", ""), "639000000000000000");
    EXPECT_EQ(Prefs::GetString("RefreshTime", ""), "1767052800123");
    EXPECT_EQ(Prefs::GetString("TaskFirePowerCost", ""), "16.3K");
    EXPECT_EQ(Prefs::GetString("ShareDateTime", ""), "-7");
    GameData::ResetToDefaults();
    GameData::InitPlayerPrefs();
    EXPECT_EQ(GameData::TaskTime, 639000000000000000);
    EXPECT_EQ(GameData::RefreshTime, 1767052800123);
    EXPECT_EQ(GameData::TaskFirePowerCost, "16.3K");
    EXPECT_EQ(GameData::GetShareDataTime(), -7);
}

// Text with trailing letters is rejected as a whole: "12abc" gives 0, not 12. An empty text gives
// 0 too.
TEST_F(SavedProgress, MalformedTimeTextReadsAsItsDefault) {
    engine::LogCapture log;
    Prefs::SetString("TaskTime", "12abc");
    Prefs::SetString("RefreshTime", "");
    GameData::InitPlayerPrefs();
    EXPECT_EQ(GameData::TaskTime, 0);
    EXPECT_EQ(GameData::RefreshTime, 0);
    EXPECT_TRUE(log.Contains("TaskTime"));
}

TEST_F(SavedProgress, SavedValuesSurviveARestart) {
    // With the three-row table the load would pull level 7 down to 2, so the table is lengthened
    // before the level is set.
    ConfigManager::Instance().LevelJson.assign(10, LevelStruct{});  // level 7 is a row of the table
    GameData::SetCurLevel(7);
    GameData::SetCurCoin(1234.5f);
    // The key holds the opposite of the field: off is stored as 1 and on as 0.
    GameData::SetIsMusice(false);
    GameData::SetWeaponID(1, true);
    GameData::SetWeaponLevel(3, 1, 0);
    // The second argument decides about saving. With false only the static changes to 4, so the
    // load below returns to weapon 1, the last one written.
    GameData::SetWeaponID(4, false);  // a trial weapon is not saved
    EXPECT_EQ(GameData::WeaponID, 4);
    GameData::ResetToDefaults();
    GameData::InitPlayerPrefs();
    EXPECT_EQ(GameData::CurLevel, 7);
    EXPECT_EQ(GameData::CurCoin, 1234.5f);
    EXPECT_FALSE(GameData::IsMusice);
    EXPECT_EQ(GameData::WeaponID, 1);
    EXPECT_EQ(GameData::PreWeaponID, 1);
    // Weapon 1, part 0 is slot 1 * 2 + 0 = 2.
    EXPECT_EQ(GameData::WeaponLevels[2], 3);
}

TEST_F(SavedProgress, LevelStopsAtTheLastTableRowButIsWritten) {
    GameData::SetCurLevel(1);
    GameData::AddCurLevel(1);
    EXPECT_EQ(GameData::CurLevel, 2);
    // The next call can't raise the level, so the key is removed to prove that the capped value is
    // still written.
    Prefs::DeleteKey("CurLevel");
    GameData::AddCurLevel(1);  // the three-row table ends at index 2
    EXPECT_EQ(GameData::CurLevel, 2);
    EXPECT_EQ(Prefs::GetInt("CurLevel", -1), 2);
}

TEST_F(SavedProgress, BadWeaponIndexesChangeNothing) {
    engine::LogCapture log;
    // Weapons run from 0 to 4 and parts from 0 to 1, and each index needs its own check: weapon 0
    // with part 2 would come out as slot 2, a legal slot that belongs to weapon 1.
    GameData::SetWeaponLevel(1, 5, 0);
    GameData::SetWeaponLevel(1, -1, 1);
    GameData::SetWeaponLevel(1, 0, 2);
    GameData::SetWeaponMaxLevelFree(5);
    GameData::SetWeaponMaxLevelFree(-1);
    for (int level : GameData::WeaponLevels) EXPECT_EQ(level, 0);
    // An unchanged array is not enough; a refused index must not leave a stray key either.
    EXPECT_FALSE(Prefs::HasKey("WeaponMaxLevelFree_5"));
    EXPECT_EQ(log.Count("SetWeaponLevel"), 3);
}

// The legal ids are -1 to 4, and logged is true just where the id had to be moved: 5 becomes 4 and
// -7 becomes -1.
struct StoredWeaponCase {
    int storedId;
    int loadedId;
    bool logged;
};

class StoredWeapon : public SavedProgress, public ::testing::WithParamInterface<StoredWeaponCase> {};

TEST_P(StoredWeapon, IdOutsideTheTableLoadsAsTheNearestWeapon) {
    engine::LogCapture log;
    Prefs::SetInt("WeaponID", GetParam().storedId);
    GameData::InitPlayerPrefs();
    EXPECT_EQ(GameData::WeaponID, GetParam().loadedId);
    EXPECT_EQ(GameData::PreWeaponID, GetParam().loadedId);
    EXPECT_EQ(log.Contains("stored WeaponID"), GetParam().logged);
    EXPECT_EQ(Prefs::GetInt("WeaponID", 0), GetParam().storedId);  // the key itself is left alone
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredWeapon,
                         ::testing::Values(StoredWeaponCase{-1, -1, false}, StoredWeaponCase{0, 0, false},
                                           StoredWeaponCase{4, 4, false}, StoredWeaponCase{5, 4, true},
                                           StoredWeaponCase{99, 4, true}, StoredWeaponCase{-7, -1, true}));

TEST_F(SavedProgress, WeaponLevelsOutsideTheirTableLoadAsTheNearestLevel) {
    engine::LogCapture log;
    // LevelMax is (10, 20) for every weapon in the small tables; WeaponLevel has 20 rows.
    Prefs::SetInt("WeaponLevel_0", 9);
    // The limit depends on the part: even slots have 10 levels, so their last index is 9, and odd
    // slots have 20, so theirs is 19. Hence 25 in slot 1 becomes 19 and 10 in slot 2 becomes 9,
    // though 10 would be legal in an odd slot.
    Prefs::SetInt("WeaponLevel_1", 25);
    Prefs::SetInt("WeaponLevel_2", 10);
    Prefs::SetInt("WeaponLevel_5", -3);
    GameData::InitPlayerPrefs();
    EXPECT_EQ(GameData::WeaponLevels[0], 9);
    EXPECT_EQ(GameData::WeaponLevels[1], 19);
    EXPECT_EQ(GameData::WeaponLevels[2], 9);
    EXPECT_EQ(GameData::WeaponLevels[5], 0);
    EXPECT_TRUE(log.Contains("stored WeaponLevel_1 25 is outside its table, using 19"));
    // Slot 0 holds 9, the last legal index for its part, so it adds no line to the three.
    EXPECT_EQ(log.Count("stored WeaponLevel_"), 3);
}

}  // namespace
