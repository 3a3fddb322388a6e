/*
 * Checks the static game store: offline earnings, table lookups, prices and their texts, run
 * counters, start values and resets. Most tests write GameData fields or ConfigManager rows
 * directly, call one accessor and compare the result. That state is global, so the tests rely on
 * the DataTest fixture for a known start and a fixed clock, and Economy adds small tables whose
 * row counts the expected clamps depend on. The last test covers the game's texts, which are reset
 * in the same way.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DataFixture.h"
#include "engine/io/Log.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"

namespace {

class OfflineEarnings : public DataTest {
protected:
    // Starts the offline clock `seconds` before now.
    void AwayFor(std::int64_t seconds) {
        // Sets the in-memory record in unix milliseconds and leaves Prefs alone. Negative seconds
        // put the record in the future, as after a clock set back.
        GameData::OfflineTimeRecord = kNowMs - seconds * 1000;
    }
};

struct GoldCase {
    std::int64_t seconds;
    float rate;
    int gold;
};

class OfflineGold : public OfflineEarnings, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(OfflineGold, PaysEveryStartedTenSecondStep) {
    AwayFor(GetParam().seconds);
    EXPECT_EQ(GameData::GetOutOfflineGold(GetParam().rate), GetParam().gold)
        << GetParam().seconds << " s at " << GetParam().rate;
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineGold,
                         ::testing::Values(GoldCase{0, 1.5f, 0}, GoldCase{1, 1.5f, 2},  // 1 step x 1.5 -> 2 (even)
                                           GoldCase{10, 1.5f, 2}, GoldCase{11, 1.5f, 3},  // 2 x 1.5 = 3
                                           GoldCase{25, 0.5f, 2},                         // 3 x 0.5 = 1.5 -> 2
                                           GoldCase{50, 0.5f, 2},                         // 5 x 0.5 = 2.5 -> 2
                                           GoldCase{86400, 1.5f, 12960}, GoldCase{100000, 1.5f, 15000},
                                           GoldCase{-3600, 1.5f, 0},  // clock set back an hour
                                           GoldCase{3600, -2.0f, 0}, GoldCase{86400, 1e9f, 2147483647}));

TEST_F(OfflineEarnings, CapIsTheFullDayWindow) {
    AwayFor(100000);
    // The first argument is the gold already held and the result is the new total, limited to one
    // day's pay: 8640 steps x 1.5 = 12960. Holding 12000 therefore adds just 960, while 100 s adds
    // 10 x 1.5 = 15 to 100.
    EXPECT_EQ(GameData::MaxGetOutOfflineGold(0, 1.5f), 12960);
    EXPECT_EQ(GameData::MaxGetOutOfflineGold(12000, 1.5f), 12960);
    AwayFor(100);
    EXPECT_EQ(GameData::MaxGetOutOfflineGold(100, 1.5f), 115);
}

TEST_F(OfflineEarnings, ClockSetBackEarnsNothingAndNeverGoesNegative) {
    AwayFor(-5000);  // the record lies in the future
    EXPECT_EQ(GameData::GetOutOfflineTime(), 0);
    EXPECT_EQ(GameData::GetOutOfflineGold(3), 0);
    // With nothing earned the held amount comes back as it was, but a negative one is raised to 0.
    EXPECT_EQ(GameData::MaxGetOutOfflineGold(40, 3), 40);
    EXPECT_EQ(GameData::MaxGetOutOfflineGold(-40, 3), 0);
}

TEST_F(OfflineEarnings, LargeHoldingsAndRatesDoNotWrap) {
    AwayFor(86400);
    // Adding a day's pay to the largest int would overflow in int arithmetic, so the sum has to be
    // formed in a wider type or limited first. Here the window itself, 8640 x 1e6, exceeds int and
    // the result stops at the int maximum.
    EXPECT_EQ(GameData::MaxGetOutOfflineGold(std::numeric_limits<int>::max(), 1e6f), std::numeric_limits<int>::max());
    EXPECT_EQ(GameData::MaxGetOutOfflineGold(std::numeric_limits<int>::max() - 5, 1.0f),
              8640);  // capped at the window even when holding more
    EXPECT_EQ(GameData::MaxGetOutOfflineGold(5, 1e30f), std::numeric_limits<int>::max());
}

TEST_F(OfflineEarnings, RecordStartsOnFirstUseAndResetsWhenForced) {
    // The first read finds no record, so it takes the current time and stores it as decimal text.
    EXPECT_EQ(GameData::GetOfflineTimeRecord(), kNowMs);
    EXPECT_EQ(engine::Prefs::GetString("OfflineTimeRecord", "0"), std::to_string(kNowMs));
    SetNow(kNowMs + 65000);
    EXPECT_EQ(GameData::GetOutOfflineTime(), 65);
    // Without force an existing record is kept, so the 65 seconds already earned are not lost.
    GameData::UpdateOfflineTimeRecord(false);
    EXPECT_EQ(GameData::OfflineTimeRecord, kNowMs);
    GameData::UpdateOfflineTimeRecord(true);
    EXPECT_EQ(GameData::OfflineTimeRecord, kNowMs + 65000);
    EXPECT_EQ(engine::Prefs::GetString("OfflineTimeRecord", "0"), std::to_string(kNowMs + 65000));
}

class Economy : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        InstallSmallTables();
    }
};

TEST_F(Economy, RowAccessorsClampToTheTable) {
    // The small table has 25 speed rows, with Count running from 10 to 34. The accessor also
    // writes the clamped level back, so a read can change FireSpeedLevel, as it does
    // FirePowerLevel below.
    GameData::FireSpeedLevel = 30;
    EXPECT_EQ(GameData::GetFireSpeedData().Count, 10 + 24);
    EXPECT_EQ(GameData::FireSpeedLevel, 24);
    GameData::FirePowerLevel = 99;
    EXPECT_EQ(GameData::GetFirePowerData().Power, "39");
    EXPECT_EQ(GameData::FirePowerLevel, 29);
    // The level is an argument here, and is clamped at both ends: 50 gives the last row and -3 the
    // first.
    EXPECT_EQ(GameData::GetCoinLevelData(50).CoinCount, 10.0);
    EXPECT_EQ(GameData::GetCoinLevelData(-3).CoinCount, 1.0);
    GameData::FireSpeedLevel = -2;  // never indexes before the first row
    EXPECT_EQ(GameData::GetFireSpeedData().Count, 10);
}

TEST_F(Economy, WeaponDataByIdWithOutOfTableIds) {
    engine::LogCapture log;
    // -1 means that no weapon is chosen. It falls back to the first row without logging, unlike an
    // id past the end, which logs and gives the last row.
    GameData::WeaponID = -1;
    EXPECT_EQ(GameData::GetWeaponData().ID, "0");
    EXPECT_FALSE(log.Contains("GetWeaponData is erro"));
    GameData::WeaponID = 3;
    EXPECT_EQ(GameData::GetWeaponData().ID, "3");
    GameData::WeaponID = 5;  // one past the five rows: the nearest weapon that exists
    EXPECT_EQ(GameData::GetWeaponData().ID, "4");
    EXPECT_TRUE(log.Contains("GetWeaponData is erro: 5"));
}

struct PriceCase {
    const char* cost;
    double rate;
    float price;
};

class Prices : public Economy, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(Prices, UnitCostTimesRateInFloat) {
    ConfigManager& c = ConfigManager::Instance();
    // The same rate goes into the first five fields, so one expected price serves all four cost
    // functions.
    c.CoinCostRateStruct[0] = {GetParam().rate, GetParam().rate, GetParam().rate, GetParam().rate, GetParam().rate, 1};
    FireSpeedStruct speed{1, GetParam().cost};
    FirePowerStruct power{"1", GetParam().cost};
    CoinLevelStruct coin{1, GetParam().cost, 1, GetParam().cost};
    EXPECT_EQ(GameData::GetFireSpeedCost(speed), GetParam().price);
    EXPECT_EQ(GameData::GetFireCost(power), GetParam().price);
    EXPECT_EQ(GameData::GetCoinValueCost(coin), GetParam().price);
    EXPECT_EQ(GameData::GetOfflineValueCost(coin), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Cases, Prices,
                         ::testing::Values(PriceCase{"50", 1.0, 50.0f}, PriceCase{"1.5K", 2.0, 3000.0f},
                                           PriceCase{"16.3K", 1.0, 16300.0f},
                                           PriceCase{"2.5M", 0.5, 1.25e6f},
                                           PriceCase{"7.7T", 1.1, 7.7e12f * static_cast<float>(1.1)}));

TEST_F(Economy, TextsOfRatesAndValues) {
    ConfigManager& c = ConfigManager::Instance();
    c.WeaponParamRateStruct[0].Count = 1.5;
    EXPECT_EQ(GameData::GetFireSpeedTxt(FireSpeedStruct{3, "1"}), "4");  // 4.5 cut
    c.WeaponParamRateStruct[0].Power = 2;
    // 8.15K x 2 = 16300, which is turned back into unit text.
    EXPECT_EQ(GameData::GetFireTxt(FirePowerStruct{"8.15K", "1"}), "16.3K");
    c.CoinCostRateStruct[0].CoinCount = 2.5;
    EXPECT_FLOAT_EQ(GameData::GetCoinValueTxt(CoinLevelStruct{3.0, "1", 0, "1"}), 7.5f);

    WeaponLevelStruct row;
    row.FireScale_1 = 1.25;
    row.FireDistance_2 = 5.5;
    row.FireNetScale_5 = 2;
    row.FireScaleCost_1 = "1.5K";
    row.FireDistanceCost_2 = "2K";
    row.FirePowerCost_3 = "300";
    row.FirePower_1 = "1.9K";
    row.FirePower_5 = "12M";
    c.CoinCostRateStruct[0].WeaponCost = 2;
    // The index counts from 0 while the fields count from 1, so index 4 reads FireNetScale_5. An
    // index outside 0 to 4 gives "0" in the texts and 0 in the costs.
    EXPECT_EQ(GameData::GetWeaponScaleTxt(0, row), "1.25");
    EXPECT_EQ(GameData::GetWeaponScaleTxt(1, row), "5.5");
    EXPECT_EQ(GameData::GetWeaponScaleTxt(4, row), "2");
    EXPECT_EQ(GameData::GetWeaponScaleTxt(5, row), "0");
    // Costs are multiplied by the WeaponCost rate set above: 1.5K x 2 = 3000.
    EXPECT_EQ(GameData::GetWeaponScaleCostTxt(0, row), 3000.0f);
    EXPECT_EQ(GameData::GetWeaponScaleCostTxt(1, row), 4000.0f);
    EXPECT_EQ(GameData::GetWeaponScaleCostTxt(7, row), 0.0f);
    EXPECT_EQ(GameData::GetWeaponFireCostTxt(2, row), 600.0f);
    EXPECT_EQ(GameData::GetWeaponFireCostTxt(-1, row), 0.0f);
    // The stored text comes back unchanged, although the Power rate is 2 at this point.
    EXPECT_EQ(GameData::GetWeaponFireTxt(0, row), "1.9K");
    EXPECT_EQ(GameData::GetWeaponFireTxt(4, row), "12M");
    EXPECT_EQ(GameData::GetWeaponFireTxt(5, row), "0");
    c.WeaponLevelJson[3] = row;
    // Reads the row just placed at index 3 and formats its first scale cost: 1.5K x 2 = 3000,
    // shown as "3K".
    EXPECT_EQ(GameData::GetWeaponProp1Cost(0, 3), "3K");
}

TEST_F(Economy, LevelCountersAndRunTexts) {
    GameData::SetNeedHitCount(3);
    EXPECT_EQ(GameData::NeedHitCount, 4);
    // Calls add up instead of replacing: 1 more on top of 4 makes 5.
    GameData::SetNeedHitCount(1);
    EXPECT_EQ(GameData::NeedHitCount, 5);
    GameData::SetCleanVenomNeedHitCount(2);
    EXPECT_EQ(GameData::NeedHitCount, 3);
    EXPECT_EQ(GameData::GetCurHitCountPro(), 0.0f);
    GameData::HitCount = 1;
    EXPECT_FLOAT_EQ(GameData::GetCurHitCountPro(), 1.0f / 3.0f);
    GameData::NeedHitCount = 0;
    EXPECT_EQ(GameData::GetCurHitCountPro(), 0.0f);  // no 0/0 in the fail report

    EXPECT_EQ(GameData::GotCoinInGame(), "");
    GameData::CoinInCurrentLevel = {5, 7};
    // A comma follows each entry, the last one included, and an empty run gives empty text.
    EXPECT_EQ(GameData::GotCoinInGame(), "5,7,");
    GameData::ItemsInCurrentLevel = {ItemKind::CoinBullet, ItemKind::ItemWingman};
    // Items are written as enumerator numbers, so renumbering ItemKind would change this text.
    EXPECT_EQ(GameData::GotItemInGame(), "4,8,");

    GameData::AddCurGetCoin(12);
    GameData::AddCurGetCoin(3);
    EXPECT_EQ(GameData::CurGetCoin, 15.0f);
    // One message per call. The list was not cleared first, so the calls above must not have sent
    // any.
    EXPECT_EQ(sent, (std::vector<std::string>{"SET_TEMPCOIN", "SET_TEMPCOIN"}));
}

TEST_F(Economy, DerivedValuesAndSmallQueries) {
    GameData::CurLevel = 4;
    // Levels are stored from 0 and shown from 1.
    EXPECT_EQ(GameData::ActualLevel(), 5);
    GameData::FireSpeedLevel = 2;
    GameData::FirePowerLevel = 6;
    EXPECT_EQ(GameData::ActualFireSpeedLevel(), 3);
    EXPECT_EQ(GameData::ActualFirePowerLevel(), 7);
    GameData::CurCoin = 16300;
    EXPECT_EQ(GameData::LongCoin(), 16300.0);
    EXPECT_EQ(GameData::GetTimestamp(), kNowMs);
    EXPECT_TRUE(GameData::IsTutorialNew());
    GameData::TutorialState = 3;
    EXPECT_FALSE(GameData::IsTutorialNew());
    GameData::AdvertisingId = [] { return std::string("ad-id"); };
    EXPECT_EQ(GameData::GetGaid(), "ad-id");
    GameData::WithOutSDK = true;
    // WithOutSDK wins even while an id provider is installed.
    EXPECT_EQ(GameData::GetGaid(), "");
    GameData::AdvertisingId = nullptr;
    GameData::WeaponLevels[7] = 4;
    // Arguments 6 and 1 reach entry 7. Arguments that lead outside the array give level 0 instead
    // of reading past it.
    EXPECT_EQ(GameData::GetWeaponLevel(6, 1), 4);
    engine::LogCapture log;
    EXPECT_EQ(GameData::GetWeaponLevel(-2, 0), 0);  // no weapon chosen
    EXPECT_EQ(GameData::GetWeaponLevel(10, 1), 0);
    EXPECT_TRUE(log.Contains("GetWeaponLevel index out of range"));
    struct FailCase {
        int level, count;
    };
    // The cases sit on both sides of each step, by stored level: 0 gives 2, 1 gives 3, 2 to 9 give
    // 5, 10 to 19 give 7, 20 to 29 give 9, and 30 gives 12.
    for (FailCase f : {FailCase{0, 2}, {1, 3}, {2, 5}, {9, 5}, {10, 7}, {19, 7}, {20, 9}, {29, 9}, {30, 12}}) {
        GameData::CurLevel = f.level;
        EXPECT_EQ(GameData::getWeaponHFailCount(), f.count) << f.level;
    }
    EXPECT_FLOAT_EQ(GameData::MsToHour(5400000), 1.5f);
}

TEST_F(Economy, StartValuesOfTheStore) {
    EXPECT_EQ(GameData::Player_InitPos, engine::Vec3(0, -2.5f, 0));
    EXPECT_EQ(GameData::BarrierInitPos, engine::Vec2(0, 10.2f));
    EXPECT_EQ(GameData::GameItemHidePos, engine::Vec2(5000, 5000));
    EXPECT_EQ(GameData::BallColors[0], engine::Color::FromBytes(215, 255, 30));
    EXPECT_EQ(GameData::BallColors[8], engine::Color::FromBytes(255, 60, 125));
    EXPECT_EQ(GameData::VenomDieSounds[4], "bd5");
    EXPECT_EQ(GameData::PlayerBulletType, BulletType::SmallBullet);
    EXPECT_EQ(GameData::OffLineTime, 86400);
    EXPECT_EQ(GameData::ShowOfflineAdsTime, 1200);
    EXPECT_EQ(GameData::ReviveType, ReviveType::One);
    EXPECT_EQ(GameData::ReviveCountMax, 1);
    EXPECT_EQ(GameData::Bullettimes, 1);
    EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
    // Weapon 0 is a real row, so the start value has to be -1 to mean none.
    EXPECT_EQ(GameData::TempWeaponID, -1);
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
    EXPECT_TRUE(GameData::IsMusice);
    EXPECT_EQ(GameData::TaskFirePowerCost, "0");
    EXPECT_EQ(GameData::ActualLevelReject, -1);
}

TEST_F(DataTest, TheStateIsThreePlainRecordsThatTheStaticNamesReachAndAResetAssigns) {
    // The names are the records' fields.
    GameData::CurLevel = 7;
    GameData::IsDie = true;
    GameData::IsMusice = false;
    GameData::WeaponLevels[3] = 2;
    GameData::CoinInCurrentLevel.push_back(4);
    EXPECT_EQ(GameData::Saved.CurLevel, 7);
    EXPECT_TRUE(GameData::Run.IsDie);
    EXPECT_FALSE(GameData::Settings.IsMusice);
    // Comparing addresses shows that the name refers to the record's own field; an equal copy
    // would pass a comparison of values.
    EXPECT_EQ(&GameData::WeaponLevels, &GameData::Saved.WeaponLevels);
    // A reset is an assignment of fresh records: every field at its start value, the build settings kept.
    GameData::GARDE_URL = "https://example.invalid/store";
    GameData::ResetToDefaults();
    // Expected values come from a newly built record, so this test need not change when a start
    // value does.
    const SavedProgress fresh;
    EXPECT_EQ(GameData::CurLevel, fresh.CurLevel);
    EXPECT_EQ(GameData::WeaponID, -1);
    EXPECT_EQ(GameData::WeaponLevels, fresh.WeaponLevels);
    EXPECT_EQ(GameData::WeaponMaxLevelFree, fresh.WeaponMaxLevelFree);
    EXPECT_FALSE(GameData::IsDie);
    EXPECT_TRUE(GameData::CoinInCurrentLevel.empty());
    EXPECT_TRUE(GameData::IsMusice);
    EXPECT_EQ(GameData::GARDE_URL, "https://example.invalid/store");
    // A reset leaves this field alone, so it is emptied by hand to keep the text out of later
    // tests.
    GameData::GARDE_URL.clear();
}

TEST(GameTextState, TheTextsAreOneRecordPutBackByAssignment) {
    // Taken from a new record before the shared one is changed, so it cannot pick up the edited
    // text.
    const std::string english = GameTexts{}.COLLECT;
    GameText::COLLECT = "Einsammeln";
    GameText::TASK_TITLE[0] = "Anmelden";
    EXPECT_EQ(GameText::Texts.COLLECT, "Einsammeln");
    GameText::ResetToDefaults();
    EXPECT_EQ(GameText::COLLECT, english);
    EXPECT_EQ(GameText::COLLECT, "Collect");
    EXPECT_EQ(GameText::TASK_TITLE[0], "Login game");
    EXPECT_EQ(GameText::TASK_TITLE.size(), 8u);
}

}  // namespace
