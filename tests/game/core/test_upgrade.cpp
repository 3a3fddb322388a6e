// Upgrades through the upgrade command: prices, levels, saved keys, refusals, the free path, and the
// sends and reports of each step.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <optional>

#include "CoreTestUtil.h"
#include "engine/io/Prefs.h"
#include "game/core/CommandNotifications.h"
#include "engine/core/GameObject.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/core/UpgradeProxy.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"
#include "game/services/AnalyticsEvent.h"

using namespace coretest;
using CN = CommandNotifications;

namespace {


/// A store that remembers the order of its writes.
class WriteOrderStore : public engine::PrefStore {
public:
    // The values live here, so code that reads back what it saved works as usual while the wrapper
    // only adds the record.
    std::unique_ptr<engine::PrefStore> inner = engine::MakeMemoryPrefStore();
    // One entry for each Set call, so a key written twice appears twice. Reads and deletes are not
    // recorded.
    std::vector<std::string> writes;
    int GetInt(std::string_view k, int d) override { return inner->GetInt(k, d); }
    float GetFloat(std::string_view k, float d) override { return inner->GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) override { return inner->GetString(k, d); }
    void SetInt(std::string_view k, int v) override { writes.emplace_back(k); inner->SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { writes.emplace_back(k); inner->SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { writes.emplace_back(k); inner->SetString(k, v); }
    bool HasKey(std::string_view k) override { return inner->HasKey(k); }
    void DeleteKey(std::string_view k) override { inner->DeleteKey(k); }
    void DeleteAll() override { inner->DeleteAll(); }
};

void Send(const std::string& name, std::any body = {}) { GameFacade::Instance().SendNotification(name, std::move(body)); }

// Builds one level's row of side-weapon prices in which every price is unique, so a charge taken
// from the wrong weapon, column or level shows up as a wrong number. Weapon 2 at level 1 costs 301
// for scale and 3001 for power.
WeaponLevelStruct WeaponRow(int k) {
    // Weapon w's scale price is (w + 1) * 100 + k, its power price (w + 1) * 1000 + k.
    WeaponLevelStruct r;
    // The row has separately named fields, not arrays; these pointers let the loop reach them by
    // weapon index. The second and third scale fields break the naming pattern, so their order
    // here matters.
    std::string* scale[5] = {&r.FireScaleCost_1, &r.FireDistanceCost_2, &r.FireWideCost_3, &r.FireScaleCost_4, &r.FireScaleCost_5};
    std::string* power[5] = {&r.FirePowerCost_1, &r.FirePowerCost_2, &r.FirePowerCost_3, &r.FirePowerCost_4, &r.FirePowerCost_5};
    for (int w = 0; w < 5; ++w) {
        *scale[w] = std::to_string((w + 1) * 100 + k);
        *power[w] = std::to_string((w + 1) * 1000 + k);
    }
    return r;
}

}  // namespace

/// Small tables with known prices: three rows each, so row 2 is the top level.
class UpgradeTest : public BootedGameTest {
protected:
    // Set in the constructor so that both are in place before SetUp boots the game. The leader's y
    // of -3.25 comes back in the expected effect line of a main-gun upgrade.
    UpgradeTest() {
        battle->leaderY = -3.25f;
        // No main screen's collector unless a test puts one.
        screens->collector = std::optional<engine::Vec3>{};
    }

    // The base SetUp boots the game with its own tables, so the small ones must be put in after
    // it.
    void SetUp() override {
        BootedGameTest::SetUp();
        ConfigManager& c = ConfigManager::Instance();
        // With 1 in every field the prices come out as the tables below hold them, apart from the
        // main gun's rounding through unit text.
        c.CoinCostRateStruct = {CoinCostRateStruct{1, 1, 1, 1, 1, 1}};
        // The row index is the current level, and the price in that row buys the next one: at
        // level 1 the step to 2 is priced from 1999. The middle rows of both main-gun tables don't
        // survive the short unit text unchanged, which makes the rounding visible.
        c.FireSpeedJson = {{10, "60"}, {12, "1999"}, {14, "70"}};
        c.FirePowerJson = {{"10", "50"}, {"11", "2345"}, {"12", "80"}};
        // The two texts are the prices, the first for body 0 and the second for body 1.
        c.CoinLevelJson = {{4, "150", 6, "200"}, {5, "171", 7, "228"}, {6, "300", 8, "400"}};
        // There is a row for level 3 too, so a side weapon refused at level 2 is stopped by
        // LevelMax below and not by the end of the table.
        c.WeaponLevelJson = {WeaponRow(0), WeaponRow(1), WeaponRow(2), WeaponRow(3)};
        c.WeaponJson.clear();
        for (int w = 0; w < 5; ++w) {
            WeaponStruct row;
            row.ID = std::to_string(w);
            // Gives 3, 8, 13, 18 and 23 for the five weapons.
            row.UnLockLevel = 3 + 5 * w;
            row.LevelMax = {3, 3};
            c.WeaponJson.push_back(row);
        }
        GameData::CurCoin = 5000;
        // Drops what the boot reported, so that counts and positions in the log belong to the
        // test.
        log->calls.clear();
    }

    // Looked up on each call. The dereference relies on the proxy having been registered during
    // the boot.
    UpgradeProxy& Proxy() { return *GameFacade::Instance().RetrieveProxy<UpgradeProxy>(UpgradeProxy::NAME); }

    // Passing nullopt stands for a main screen without a collector.
    void SetCollector(std::optional<engine::Vec3> at) { screens->collector = at; }
};

// One paid step and all its traces. The level is a pointer to the live game field, so the loop can
// set it beforehand and read the result without knowing which upgrade it is.
struct PaidCase {
    const char* name;
    int body;
    int weapon;       // WeaponID
    int* level;       // the level the step raises
    const char* key;  // its saved key
    float price;
    const char* path;   // CostGold path
    const char* event;  // the Grownup event, from its id on (after the common parameters, if any)
};

TEST_F(UpgradeTest, EachPaidUpgradeTakesItsPriceAndStoresItsLevel) {
    // All cases start at level 1, so the prices come from row 1. A side weapon's levels sit in
    // pairs, speed then power: weapon 2 with body 1 uses index 2 * 2 + 1 = 5 and pays (2 + 1) *
    // 1000 + 1 = 3001.
    const PaidCase cases[] = {
        {CN::MAIN_PORPERTY_UPGRADE, 0, -1, &GameData::FireSpeedLevel, "FireSpeedLevel", 1900, "mainspeed", "type@射速 cost@1900"},
        {CN::MAIN_PORPERTY_UPGRADE, 1, -1, &GameData::FirePowerLevel, "FirePowerLevel", 2300, "mainfire", "type@火力 cost@2300"},
        {CN::COIN_PORPERTY_UPGRADE, 0, -1, &GameData::CoinCountLevel, "CoinCountLevel", 171, "goldup",
         "Event Grownup type@金币 cost@171"},
        {CN::COIN_PORPERTY_UPGRADE, 1, -1, &GameData::CoinOffLineLevel, "CoinOffLineLevel", 228, "offlineup",
         "Event Grownup type@离线 cost@228"},
        {CN::WEAPON_PORPERTY_UPGRADE, 0, 0, &GameData::WeaponLevels[0], "WeaponLevel_0", 101, "weaponspeed",
         "Event GrownupWeapon type@射速 cost@101 id@0"},
        {CN::WEAPON_PORPERTY_UPGRADE, 1, 0, &GameData::WeaponLevels[1], "WeaponLevel_1", 1001, "weaponfire",
         "Event GrownupWeapon type@火力 cost@1001 id@0"},
        {CN::WEAPON_PORPERTY_UPGRADE, 1, 2, &GameData::WeaponLevels[5], "WeaponLevel_5", 3001, "weaponfire",
         "Event GrownupWeapon type@火力 cost@3001 id@2"},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.body) + " " + c.key);
        // The weapon command takes its weapon from this global, not from the body; -1 means none
        // is selected.
        GameData::WeaponID = c.weapon;
        *c.level = 1;
        // Refilled for every case, so each expected balance is 5000 minus a single price.
        GameData::CurCoin = 5000;
        log->calls.clear();
        Send(c.name, c.body);
        EXPECT_EQ(*c.level, 2);
        // The default of -1 is no valid level, so a key that was never written can't pass for a
        // saved one.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), 2);
        EXPECT_FLOAT_EQ(GameData::CurCoin, 5000 - c.price);
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("CurCoin", -1), 5000 - c.price);
        // Spending is reported as a negative amount, for example "CostGold -1900 mainspeed".
        EXPECT_GE(log->IndexOf("CostGold " + AnalyticsEvent::FloatText(-c.price) + " " + c.path), 0);
        // Matches the end of the line, because main-gun events carry common parameters before the
        // ones listed. The length test comes first: without it the unsigned subtraction would wrap
        // for a shorter line.
        auto ev = std::find_if(log->calls.begin(), log->calls.end(), [&](const std::string& s) {
            std::string tail = c.event;
            return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
        });
        EXPECT_NE(ev, log->calls.end());
        EXPECT_EQ(log->Count("Sound levelGrade"), 1);
        *c.level = 0;
    }
}

TEST_F(UpgradeTest, MainGunPriceIsTheUnitNumberTextNotTheProduct) {
    GameData::FireSpeedLevel = 1;
    GameData::FirePowerLevel = 1;
    // 1999 reads "1.9K", 2345 reads "2.3K".
    EXPECT_EQ(GameUtils::FloatToUnit(GameData::GetFireCost(GameData::GetFirePowerData())), "2.3K");
    // The price goes through its display text, so the player pays what the button shows: 2345
    // becomes "2.3K" and is charged as 2300.
    EXPECT_FLOAT_EQ(Proxy().GetMainUpGradeVO(1).cost, GameUtils::UnitToFloat("2.3K"));
    EXPECT_FLOAT_EQ(Proxy().GetMainUpGradeVO(0).cost, GameUtils::UnitToFloat("1.9K"));
    // The coin system is charged at its plain price.
    GameData::CoinCountLevel = 1;
    EXPECT_FLOAT_EQ(Proxy().CoinUpGrade(0).cost, 171.0f);
    // No side weapon: no price; other rows: no price and no setter.
    GameData::WeaponID = -1;
    // A cost of 0 here means no purchase is possible, not a free one.
    EXPECT_EQ(Proxy().WeaponUpgrade(0).cost, 0.0f);
    // Row 2 does not exist in the main panel. The result still carries the requested index but an
    // empty onUpGrade, which must be tested before it is called.
    UpGradeVO none = Proxy().GetMainUpGradeVO(2);
    EXPECT_EQ(none.cost, 0.0f);
    EXPECT_FALSE(none.onUpGrade);
    EXPECT_EQ(none.weaponIndex, 2);
}

TEST_F(UpgradeTest, APaidUpgradeSendsInOrderAndCountsForTheTasks) {
    GameData::FirePowerLevel = 0;
    // Marks the current end of the trace, so that NamesFrom returns just what this command caused.
    size_t from = game->Trace().size();
    Send(CN::MAIN_PORPERTY_UPGRADE, 1);
    // The coin display hears of the payment before the tasks count the upgrade, and the panel
    // refresh comes last, when coins, level and tasks are all settled.
    std::vector<std::string> expected = {CN::MAIN_PORPERTY_UPGRADE, "SET_COIN", "PROPERTY_GOLD_REFRESH_GUIDE",
                                         CN::TASK_UPGRADE,          "MAIN_TASK_TIP", "PROPERTY_REFRESH_VIEW"};
    EXPECT_EQ(NamesFrom(from), expected);
    // Sound, effect at the ship, report, then the coins' report.
    std::vector<std::string> calls;
    // Screen-opening reports are left out; the order of the remaining five is what counts.
    for (const auto& c : log->calls)
        if (c.rfind("ClickAndShowView", 0) != 0) calls.push_back(c);
    // An assertion, because the lines below index the list directly.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "Sound levelGrade");
    EXPECT_EQ(calls[1], "Effect 0 -3.25 0 3.5");
    // Compared by its beginning alone, since more parameters follow.
    EXPECT_EQ(calls[2].rfind("Event Grownup lvId@0 ", 0), 0u);
    EXPECT_EQ(calls[3], "Upgrade FirePower 0 0");
    // 50 is the price in row 0, the level before the step.
    EXPECT_EQ(calls[4], "CostGold -50 mainfire");
}

TEST_F(UpgradeTest, ThePaidLevelIsSavedBeforeTheCoins) {
    auto store = std::make_unique<WriteOrderStore>();
    // Kept for reading the record after Install has taken ownership of the store.
    WriteOrderStore* s = store.get();
    engine::Prefs::Install(std::move(store));
    Send(CN::COIN_PORPERTY_UPGRADE, 1);
    // Position of a key's first write. A key that was never written gives the size of the list.
    auto at = [&](const char* key) { return std::find(s->writes.begin(), s->writes.end(), key) - s->writes.begin(); };
    // Makes sure that the level was written at all before its position is compared.
    ASSERT_LT(at("CoinOffLineLevel"), static_cast<long>(s->writes.size()));
    EXPECT_LT(at("CoinOffLineLevel"), at("CurCoin"));
}

TEST_F(UpgradeTest, CoinEffectPlaysAtTheCollectorAndTheFreeOneAtTheLastPlace) {
    // The z of 7 must not reach the effect, which is expected at z 0.
    SetCollector(engine::Vec3{1.5f, -4, 7});
    Send(CN::COIN_PORPERTY_UPGRADE, 0);
    EXPECT_GE(log->IndexOf("Effect 1.5 -4 0 2"), 0);
    SetCollector(engine::Vec3{9, 9, 0});  // the free path does not look again
    // The expected line is the same each time, so the log has to be emptied or the earlier effect
    // would satisfy the check.
    log->calls.clear();
    Send(CN::COIN_PORPERTY_UPGRADE_FREE, 1);
    EXPECT_GE(log->IndexOf("Effect 1.5 -4 0 2"), 0);
    // Without the main screen the last place stays.
    SetCollector(std::nullopt);
    log->calls.clear();
    Send(CN::COIN_PORPERTY_UPGRADE, 1);
    EXPECT_GE(log->IndexOf("Effect 1.5 -4 0 2"), 0);
}

// A step to be refused first for its price and later for its level.
struct RefusedCase {
    const char* name;
    int body;
    int* level;
    int top;  // a level the step may not pass
};

TEST_F(UpgradeTest, UnaffordableOrTopLevelUpgradesChangeNothing) {
    // Stays selected for all cases; the main and coin steps don't depend on it, while the weapon
    // steps would have no price without it.
    GameData::WeaponID = 0;
    const RefusedCase cases[] = {
        {CN::MAIN_PORPERTY_UPGRADE, 0, &GameData::FireSpeedLevel, 2},  {CN::MAIN_PORPERTY_UPGRADE, 1, &GameData::FirePowerLevel, 2},
        {CN::COIN_PORPERTY_UPGRADE, 0, &GameData::CoinCountLevel, 2},  {CN::COIN_PORPERTY_UPGRADE, 1, &GameData::CoinOffLineLevel, 2},
        {CN::WEAPON_PORPERTY_UPGRADE, 0, &GameData::WeaponLevels[0], 2}, {CN::WEAPON_PORPERTY_UPGRADE, 1, &GameData::WeaponLevels[1], 2},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.body));
        // One coin short of the price.
        *c.level = 0;
        // Asks the proxy method that matches the command for the price at level 0. Comparing as
        // std::string compares the text and not the pointers.
        UpGradeVO vo = std::string(c.name) == CN::MAIN_PORPERTY_UPGRADE ? Proxy().GetMainUpGradeVO(c.body)
                       : std::string(c.name) == CN::COIN_PORPERTY_UPGRADE ? Proxy().CoinUpGrade(c.body)
                                                                           : Proxy().WeaponUpgrade(c.body);
        // For main speed the price is 60, so 59 coins must not be enough.
        GameData::CurCoin = vo.cost - 1;
        size_t from = game->Trace().size();
        log->calls.clear();
        Send(c.name, c.body);
        EXPECT_EQ(*c.level, 0);
        EXPECT_FLOAT_EQ(GameData::CurCoin, vo.cost - 1);
        EXPECT_EQ(log->Count("Sound levelGrade"), 0);
        // Even a refused step refreshes the panel, but no coin or task notification goes out.
        std::vector<std::string> expected = {c.name, "PROPERTY_REFRESH_VIEW"};
        EXPECT_EQ(NamesFrom(from), expected);
        // Exactly the price is enough.
        GameData::CurCoin = vo.cost;
        Send(c.name, c.body);
        EXPECT_EQ(*c.level, 1);
        // The boundary is inclusive: coins equal to the price buy the step and leave exactly 0.
        EXPECT_FLOAT_EQ(GameData::CurCoin, 0.0f);
        // At the top level even plenty of coins buy nothing.
        *c.level = c.top;
        // Far above every table price, so that the level limit is the one reason left for
        // refusing.
        GameData::CurCoin = 1e6f;
        Send(c.name, c.body);
        EXPECT_EQ(*c.level, c.top);
        EXPECT_FLOAT_EQ(GameData::CurCoin, 1e6f);
        *c.level = 0;
    }
}

// Input that names no upgrade must be ignored without an exception, a charge or a level change.
TEST_F(UpgradeTest, BadBodiesAndAMissingWeaponChangeNothing) {
    GameData::WeaponID = -1;
    struct Bad {
        const char* name;
        std::any body;
    };
    // Three kinds of bad input: weapon steps with no weapon selected, row numbers outside the
    // panel (2 and -1), and bodies that hold no int, either a string or nothing. The std::any
    // member lets one loop send them all.
    for (const Bad& b : {Bad{CN::WEAPON_PORPERTY_UPGRADE, 0}, Bad{CN::WEAPON_PORPERTY_UPGRADE_FREE, 1},
                         Bad{CN::MAIN_PORPERTY_UPGRADE, 2}, Bad{CN::MAIN_PORPERTY_UPGRADE, std::string("1")},
                         Bad{CN::COIN_PORPERTY_UPGRADE, std::any()}, Bad{CN::MAIN_PORPERTY_UPGRADE_FREE, -1}}) {
        SCOPED_TRACE(b.name);
        Send(b.name, b.body);
    }
    EXPECT_FLOAT_EQ(GameData::CurCoin, 5000.0f);
    EXPECT_EQ(GameData::FireSpeedLevel + GameData::FirePowerLevel + GameData::CoinCountLevel + GameData::CoinOffLineLevel, 0);
    for (int l : GameData::WeaponLevels) EXPECT_EQ(l, 0);
    EXPECT_EQ(log->Count("Sound levelGrade"), 0);
    // Counted over the whole trace, so no rejected command may have reached the task system.
    EXPECT_EQ(game->Count(CN::TASK_UPGRADE), 0);
}

// One free step with its reports. The level is again a pointer to the live field, and all cases
// start from level 0.
struct FreeCase {
    const char* name;
    int body;
    int weapon;
    int* level;
    const char* key;
    const char* videoType;  // ADSVideoReward's type
    const char* showPath;
    const char* upgrade;  // SendUpgrade call
};

TEST_F(UpgradeTest, FreeUpgradesAfterAVideoTakeNoCoinsAndUseTheOffer) {
    // In the last column the first number is 1 for these free steps, where the paid test expects
    // 0. The second is 0 for the main gun and the coin system and WeaponID + 1 for a side weapon,
    // so weapon 3 reports 4.
    const FreeCase cases[] = {
        {CN::MAIN_PORPERTY_UPGRADE_FREE, 0, -1, &GameData::FireSpeedLevel, "FireSpeedLevel", "type@射速升级", "levelup_main_1",
         "Upgrade FireSpeed 1 0"},
        {CN::MAIN_PORPERTY_UPGRADE_FREE, 1, -1, &GameData::FirePowerLevel, "FirePowerLevel", "type@火力升级", "levelup_main_2",
         "Upgrade FirePower 1 0"},
        {CN::COIN_PORPERTY_UPGRADE_FREE, 0, -1, &GameData::CoinCountLevel, "CoinCountLevel", "type@金币系统升级", "goldup1",
         "Upgrade Gold 1 0"},
        {CN::COIN_PORPERTY_UPGRADE_FREE, 1, -1, &GameData::CoinOffLineLevel, "CoinOffLineLevel", "type@离线升级", "goldup2",
         "Upgrade OffLine 1 0"},
        {CN::WEAPON_PORPERTY_UPGRADE_FREE, 0, 3, &GameData::WeaponLevels[6], "WeaponLevel_6", "type@副武器射速升级",
         "weaponlevelup1", "Upgrade FireSpeed 1 4"},
        {CN::WEAPON_PORPERTY_UPGRADE_FREE, 1, 3, &GameData::WeaponLevels[7], "WeaponLevel_7", "type@副武器火力升级",
         "weaponlevelup2", "Upgrade FirePower 1 4"},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.body));
        GameData::WeaponID = c.weapon;
        // An open offer and a zero count, set again for each case so that the -1 and the 2 checked
        // below must come from this command.
        GameData::FreeUpGradeIndex = 1;
        GameData::FreeUpGradeCount = 0;
        log->calls.clear();
        size_t from = game->Trace().size();
        Send(c.name, c.body);
        EXPECT_EQ(*c.level, 1);
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), 1);
        EXPECT_FLOAT_EQ(GameData::CurCoin, 5000.0f);
        EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
        EXPECT_EQ(GameData::FreeUpGradeCount, 2);
        // The same sequence as a paid step without the two coin notifications, since the balance
        // doesn't change.
        std::vector<std::string> expected = {c.name, CN::TASK_UPGRADE, "MAIN_TASK_TIP", "PROPERTY_REFRESH_VIEW"};
        EXPECT_EQ(NamesFrom(from), expected);
        // Checks both ends of the line, as common parameters may stand between the event's name
        // and its type. The length is tested before the subtraction for the same reason as in the
        // paid test.
        auto video = std::find_if(log->calls.begin(), log->calls.end(), [&](const std::string& s) {
            return s.rfind("Event ADSVideoReward", 0) == 0 && s.size() > std::strlen(c.videoType) &&
                   s.compare(s.size() - std::strlen(c.videoType), std::string::npos, c.videoType) == 0;
        });
        EXPECT_NE(video, log->calls.end());
        // A missing line has a negative index. With show known to be at least 0, show < up also
        // proves that the upgrade was reported.
        int show = log->IndexOf(std::string("ShowVedio ") + c.showPath), up = log->IndexOf(c.upgrade);
        EXPECT_GE(show, 0);
        EXPECT_LT(show, up);
        // No payment may be reported at all, not even one of zero.
        for (const auto& call : log->calls) EXPECT_NE(call.rfind("CostGold", 0), 0u) << call;
        *c.level = 0;
    }
}

TEST_F(UpgradeTest, AFreeUpgradeAtTheTopLevelOnlyUsesUpTheOffer) {
    GameData::FirePowerLevel = 2;
    GameData::FreeUpGradeIndex = 1;
    Send(CN::MAIN_PORPERTY_UPGRADE_FREE, 1);
    EXPECT_EQ(GameData::FirePowerLevel, 2);
    // The offer is spent although the level could not rise, so it can't be used again on another
    // upgrade.
    EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
    // A step that raised nothing must not advance a task.
    EXPECT_EQ(game->Count(CN::TASK_UPGRADE), 0);
}

TEST_F(UpgradeTest, ARefusedFreeOfferIsWithdrawn) {
    GameData::FreeUpGradeIndex = 4;
    size_t from = game->Trace().size();
    // Sent without a body: whichever offer is open gets withdrawn, and neither a level nor a coin
    // report follows.
    Send(CN::PORPERTY_UPGRADE_FREE_FAIL);
    EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
    EXPECT_EQ(GameData::FreeUpGradeCount, 2);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 5000.0f);
    std::vector<std::string> expected = {CN::PORPERTY_UPGRADE_FREE_FAIL, "PROPERTY_REFRESH_VIEW"};
    EXPECT_EQ(NamesFrom(from), expected);
}

TEST_F(UpgradeTest, TwoPaidUpgradesInARowClimbTheTable) {
    // 60 then 1900: the second step reads the new level's price.
    GameData::CurCoin = 1960;
    Send(CN::MAIN_PORPERTY_UPGRADE, 0);
    Send(CN::MAIN_PORPERTY_UPGRADE, 0);
    EXPECT_EQ(GameData::FireSpeedLevel, 2);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 0.0f);
    Send(CN::MAIN_PORPERTY_UPGRADE, 0);  // top level now
    EXPECT_EQ(GameData::FireSpeedLevel, 2);
    EXPECT_EQ(engine::Prefs::GetInt("FireSpeedLevel"), 2);
}

// On the real store file: a bought level and its price survive a killed process together.
class UpgradeOnDisk : public RecordedTest {};

TEST_F(UpgradeOnDisk, ABoughtLevelAndItsPriceSurviveARestart) {
    // The test owns this harness because it has to restart the game halfway through.
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Step(2);
    GameData::SetCurCoin(1000);
    // Read before the purchase, since the next level has another price. The tables here are those
    // loaded by the boot, so the amount isn't known in advance.
    float price = GameFacade::Instance().RetrieveProxy<UpgradeProxy>(UpgradeProxy::NAME)->GetMainUpGradeVO(1).cost;
    ASSERT_GT(price, 0.0f);
    // The balance set above must cover the price, or the command would be refused and nothing
    // saved.
    ASSERT_LE(price, 1000.0f);
    Send(CN::MAIN_PORPERTY_UPGRADE, 1);
    auto keys = game.SavedKeys();
    ASSERT_EQ(keys.count("FirePowerLevel"), 1u);
    const std::string& row = keys["FirePowerLevel"];
    // The stored text has the value after its first colon. Without a colon, npos + 1 wraps to 0
    // and the whole text is compared.
    EXPECT_EQ(row.substr(row.find(':') + 1), "1");
    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(GameData::FirePowerLevel, 1);
    // Level and balance are both read back after the restart, so neither may be saved without the
    // other.
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1000 - price);
}

// The screens' own side finds the main screen's collector by its child path.
class UpgradeDefaults : public BootedGameTest {};

TEST_F(UpgradeDefaults, TheCoinEffectPlaceIsTheCollectorButton) {
    BaseView* main = UIManager::Instance().GetView<BaseView>(ViewNames::MAIN_VIEW);
    ASSERT_NE(main->Root(), nullptr);
    engine::Transform* parent = main->Root()->transform().Find("TranOffline/ImgOffline/BtnGet");
    ASSERT_NE(parent, nullptr) << "the main screen carries the offline collector";
    ASSERT_TRUE(GameFacade::Instance().Screens().OfflineCollectorPos().has_value());
    // Moved to a known spot off the centre, so the result can't be a fixed place in the code.
    parent->SetPosition({2.5f, -6, 0});  // wherever the collector stands, the effect follows it
    engine::Vec3 at = parent->position();
    // With x at 0 the comparison below could pass on a position that was never filled in.
    ASSERT_NE(at.x, 0.0f);
    // Enough for the first coin step at the prices of the booted tables.
    GameData::CurCoin = 1e6f;
    GameFacade::Instance().SendNotification(CN::COIN_PORPERTY_UPGRADE, 0);
    auto* up = GameFacade::Instance().RetrieveProxy<UpgradeProxy>(UpgradeProxy::NAME);
    // This field is the last place that the free path reuses. Just x and y are compared, as the
    // effect doesn't take the collector's z.
    EXPECT_FLOAT_EQ(up->upgradeCoinEffPos.x, at.x);
    EXPECT_FLOAT_EQ(up->upgradeCoinEffPos.y, at.y);
    EXPECT_EQ(GameData::CoinCountLevel, 1);
}
