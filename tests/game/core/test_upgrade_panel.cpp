// The upgrade panel's opening ("PORPERTY_SHOW"): the first side weapon, opened weapons, the free offer
// and the trial-weapon offer, with scripted draws.
#include <gtest/gtest.h>

#include <deque>

#include "CoreTestUtil.h"
#include "engine/io/Prefs.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/PropertyProxy.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

using namespace coretest;
using CN = CommandNotifications;

namespace {

// The upgrade offers' draws, scripted and logged.
class PanelRecorder {
public:
    // The log is shared with the fixture, so draws land in the same ordered list as the other
    // recorded calls, such as "ChangeLeaderWeapon 0".
    explicit PanelRecorder(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
    /// The next draws; an empty queue draws the lowest value.
    std::deque<int> draws;
    // Logs the asked range before choosing a value, so a draw that falls back to the lowest value
    // is logged too. A scripted value is returned without a check against a and b; a test must
    // queue values that fit the range.
    int RandomRange(int a, int b) {
        _log->calls.push_back("Draw " + std::to_string(a) + " " + std::to_string(b));
        if (draws.empty()) return a;
        int v = draws.front();
        draws.pop_front();
        return v;
    }

private:
    std::shared_ptr<CallLog> _log;
};

// One price row for side-weapon upgrades; fields not set here keep the struct's defaults. The
// fixture uses it three times, so the price is the same at each weapon level.
WeaponLevelStruct PricedRow() {
    WeaponLevelStruct r;
    r.FireScaleCost_1 = r.FireDistanceCost_2 = r.FireWideCost_3 = r.FireScaleCost_4 = r.FireScaleCost_5 = "500";
    r.FirePowerCost_1 = r.FirePowerCost_2 = r.FirePowerCost_3 = r.FirePowerCost_4 = r.FirePowerCost_5 = "400";
    return r;
}

}  // namespace

// Fixture that replaces the proxy's random source with a script and installs small tables, so each
// offer can be worked out by hand. A test sets GameData and the queue, calls Show() and reads the
// outcome from GameData, the preferences, the log and the notification trace.
class UpgradePanel : public BootedGameTest {
protected:
    UpgradePanel() {
        own = std::make_unique<PanelRecorder>(log);
        recorder = own.get();
    }
    void BeforeFirstFrame() override {
        // The lambda reads the recorder when a draw is made, not when it is installed, so it is
        // valid only while this fixture lives.
        GameFacade::Instance().RetrieveProxy<PropertyProxy>(PropertyProxy::NAME)->draw = [this](int a, int b) {
            return recorder->RandomRange(a, b);
        };
    }

    void SetUp() override {
        // The base set-up goes first, so the tables and player state below have the last word over
        // what it leaves behind.
        BootedGameTest::SetUp();
        ConfigManager& c = ConfigManager::Instance();
        c.CoinCostRateStruct = {CoinCostRateStruct{1, 1, 1, 1, 1, 1}};
        // Three rows per table make level 2 the top level, which is the value the tests write to
        // mean fully upgraded.
        c.FireSpeedJson = {{10, "60"}, {12, "70"}, {14, "80"}};
        c.FirePowerJson = {{"10", "50"}, {"11", "55"}, {"12", "60"}};
        c.CoinLevelJson = {{4, "150", 6, "200"}, {5, "171", 7, "228"}, {6, "300", 8, "400"}};
        c.WeaponLevelJson = {PricedRow(), PricedRow(), PricedRow()};
        // The fraction is deliberate test data: the trial rate read from it must come out as 30.
        c.CommonJson = {{30.7}};
        c.WeaponJson.clear();
        for (int w = 0; w < 5; ++w) {
            WeaponStruct row;
            row.ID = std::to_string(w);
            row.UnLockLevel = 3 + 5 * w;  // 3, 8, 13, 18, 23
            row.LevelMax = {3, 3};
            c.WeaponJson.push_back(row);
        }
        // No level is a boss level by default; the boss test sets Type 2 on its own row.
        for (auto& row : c.LevelJson) row.Type = 0;
        // A player with the first weapon whose panel has opened once this run.
        GameData::CurLevel = 6;
        GameData::WeaponID = 0;
        GameData::PreWeaponID = 0;
        GameData::OpenWeaponCount = 1;
        // With no coins nothing is affordable, which a free offer requires.
        GameData::CurCoin = 0;
        // The first opening of a run makes no offer, so without this flag the first Show() of most
        // tests would draw nothing.
        Proxy().isInit = true;
        log->calls.clear();
    }

    PropertyProxy& Proxy() { return *GameFacade::Instance().RetrieveProxy<PropertyProxy>(PropertyProxy::NAME); }
    // The tests read results straight after this call, so they rely on the notification being
    // handled before it returns.
    void Show() { GameFacade::Instance().SendNotification(CN::PORPERTY_SHOW); }
    void MaxAllWeapons() {
        for (int& l : GameData::WeaponLevels) l = 2;
    }

    // Owns the recorder; the raw pointer beside it is only a handle for scripting draws.
    std::unique_ptr<PanelRecorder> own;
    PanelRecorder* recorder = nullptr;
};

TEST_F(UpgradePanel, TheFirstWeaponComesAfterLevelFiveAndTheOpeningMakesNoOffer) {
    for (int level : {5, 9}) {  // also a player who reached a later level without one
        SCOPED_TRACE(level);
        GameData::CurLevel = level;
        GameData::WeaponID = -1;
        GameData::PreWeaponID = -1;
        GameData::OpenWeaponCount = 0;
        // Set again for each level, so the missing offer is due to the new weapon and not to a
        // first opening.
        Proxy().isInit = true;
        log->calls.clear();
        // Marks the end of the trace so far, so that only notifications from this opening are
        // compared.
        size_t from = game->Trace().size();
        Show();
        EXPECT_EQ(GameData::WeaponID, 0);
        EXPECT_EQ(engine::Prefs::GetInt("WeaponID", -1), 0);
        EXPECT_EQ(GameData::PreWeaponID, 0);
        EXPECT_EQ(GameData::OpenWeaponCount, 1);
        EXPECT_EQ(engine::Prefs::GetInt("OpenWeaponCount", -1), 1);
        EXPECT_GE(log->IndexOf("ChangeLeaderWeapon 0"), 0);
        EXPECT_EQ(log->IndexOf("Draw 0 100"), -1);  // no offer
        EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
        EXPECT_TRUE(Proxy().isInit);
        std::vector<std::string> expected = {CN::PORPERTY_SHOW, "PROPERTY_NEW_WEAPON_TIP", "PROPERTY_INIT"};
        EXPECT_EQ(NamesFrom(from), expected);
        EXPECT_TRUE(UIManager::Instance().GetView<BaseView>(ViewNames::PROPERTY_VIEW)->IsShow());
    }
}

TEST_F(UpgradePanel, OpenedWeaponsFollowTheLevel) {
    struct Case {
        int level, before, after;
        bool tip;
    };
    // Weapons unlock at 3, 8, 13, 18 and 23, the unlock level itself included. Level 12 has passed
    // two of them, so the count stays 2; level 40 has passed all five, so it jumps from 2 to 5 and
    // still shows a single tip.
    for (Case c : {Case{2, 0, 0, false}, Case{3, 0, 1, true}, Case{8, 1, 2, true}, Case{12, 2, 2, false}, Case{40, 2, 5, true}}) {
        SCOPED_TRACE(c.level);
        GameData::CurLevel = c.level;
        // From level 5 on, a player without a weapon would be given the first one, which has its
        // own effect on the count and the tip. Holding weapon 0 keeps that path out of these
        // cases.
        GameData::WeaponID = c.level >= 5 ? 0 : -1;
        GameData::OpenWeaponCount = c.before;
        size_t from = game->Trace().size();
        Show();
        EXPECT_EQ(GameData::OpenWeaponCount, c.after);
        if (c.after != c.before) {
            EXPECT_EQ(engine::Prefs::GetInt("OpenWeaponCount", -1), c.after);
        }
        auto names = NamesFrom(from);
        EXPECT_EQ(std::count(names.begin(), names.end(), "PROPERTY_NEW_WEAPON_TIP"), c.tip ? 1 : 0);
    }
}

TEST_F(UpgradePanel, TheFirstOpeningOfARunMakesNoOffer) {
    Proxy().isInit = false;
    Show();
    EXPECT_TRUE(Proxy().isInit);
    EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
    EXPECT_EQ(log->IndexOf("Draw 0 100"), -1);
    Show();  // the next one may
    EXPECT_GE(log->IndexOf("Draw 0 100"), 0);
}

// With no fails a chance draw of 30 wins and 31 loses; with three fails even 99 wins. In the first
// case pick 3 selects the last entry of the list, upgrade 4.
TEST_F(UpgradePanel, FreeOfferChanceDependsOnTheFails) {
    struct Case {
        int failCount, trialDraw, chanceDraw, pick;
        int expected;
    };
    // The trial draw misses (99 > 30); the chance draw decides; the pick indexes the list 0, 1, 2, 4.
    for (Case c : {Case{0, 99, 30, 3, 4}, Case{0, 99, 31, 0, -1}, Case{2, 99, 0, 1, 1}, Case{3, 99, 99, 2, 2},
                   Case{5, 99, 64, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.failCount) + " " + std::to_string(c.chanceDraw));
        GameData::FailCount = c.failCount;
        // A standing offer is withdrawn at the next opening instead of being replaced, so each
        // case has to start without one.
        GameData::FreeUpGradeIndex = -1;
        // The order is the order of use: trial, chance, pick. Assigning the whole queue also drops
        // a pick left over from a case whose chance missed.
        recorder->draws = {c.trialDraw, c.chanceDraw, c.pick};
        Show();
        EXPECT_EQ(GameData::FreeUpGradeIndex, c.expected);
        EXPECT_EQ(Proxy().freeUpGradeList(), (std::vector<int>{0, 1, 2, 4}));
    }
}

TEST_F(UpgradePanel, AnAffordableUpgradeMeansNoFreeOffer) {
    struct Case {
        const char* what;
        float coins;
    };
    // Cheapest prices: fire power 50, fire speed 60, coin value 150, weapon 500.
    for (Case c : {Case{"fire power", 50}, Case{"everything", 1e6f}}) {
        SCOPED_TRACE(c.what);
        // 50 equals the cheapest price and already counts as affordable; the 49 tried after the
        // loop is one short and brings the offer back.
        GameData::CurCoin = c.coins;
        GameData::FreeUpGradeIndex = -1;
        // The chance draw of 0 would win, so only the coins can be what stops the offer.
        recorder->draws = {99, 0, 0};
        Show();
        EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
    }
    GameData::CurCoin = 49;
    recorder->draws = {99, 0, 0};
    Show();
    EXPECT_EQ(GameData::FreeUpGradeIndex, 0);
}

TEST_F(UpgradePanel, TheFreeListLeavesOutTopLevels) {
    GameData::FireSpeedLevel = 2;
    GameData::WeaponLevels[0] = 2;
    // Pick 0 takes the first entry of the shortened list, which is upgrade 1, not upgrade 0.
    recorder->draws = {99, 0, 0};
    Show();
    EXPECT_EQ(Proxy().freeUpGradeList(), (std::vector<int>{1, 4}));
    EXPECT_EQ(GameData::FreeUpGradeIndex, 1);
    // All at the top: nothing to offer.
    GameData::FirePowerLevel = 2;
    GameData::CoinCountLevel = 2;
    GameData::FreeUpGradeIndex = -1;
    EXPECT_FALSE(Proxy().IsCanFreeUpGrade());
    // Without a side weapon there is never an offer.
    GameData::FireSpeedLevel = 0;
    GameData::WeaponID = -1;
    EXPECT_FALSE(Proxy().IsCanFreeUpGrade());
}

TEST_F(UpgradePanel, AStandingFreeOfferIsWithdrawnAtTheNextOpening) {
    recorder->draws = {99, 0, 1};
    Show();
    EXPECT_EQ(GameData::FreeUpGradeIndex, 1);
    // The same winning script as before, so the result of -1 comes from the withdrawal and not
    // from an unlucky draw.
    recorder->draws = {99, 0, 1};
    Show();
    EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
}

TEST_F(UpgradePanel, TrialOfferFreeOrForAVideo) {
    GameData::OpenWeaponCount = 2;
    GameData::WeaponMaxLevelFree = {1, 0, 1, 1, 1};
    // Rate 30 (row 0 of Common, integer part): 30 is in, 31 out.
    recorder->draws = {31};
    Show();
    EXPECT_EQ(Proxy().maxLevelUseRate(), 30);
    EXPECT_EQ(GameData::TempWeaponID, -1);
    EXPECT_EQ(GameData::MaxWeaponState, 0);
    // Candidates 1 (opened), 2, 3, 4 (not opened): pick index 0 -> weapon 1, whose free trial is unused.
    recorder->draws = {30, 0};
    Show();
    EXPECT_EQ(GameData::TempWeaponID, 1);
    EXPECT_EQ(GameData::MaxWeaponState, 1);
    EXPECT_EQ(GameData::FreeUpGradeIndex, -1);  // a trial means no free upgrade
    // Not the same weapon twice in a row: 2, 3, 4 remain; index 0 -> 2, for a video.
    recorder->draws = {0, 0};
    Show();
    EXPECT_EQ(GameData::TempWeaponID, 2);
    // Weapon 2 has its free-trial flag at 1 and is also not opened yet; this case does not tell
    // the two apart.
    EXPECT_EQ(GameData::MaxWeaponState, 3);
}

TEST_F(UpgradePanel, FullyUpgradedAndCurrentWeaponsAreNoCandidates) {
    auto& weapons = ConfigManager::Instance().WeaponJson;
    // A copy, because `weapons` is a reference and the resize below cuts the real table.
    auto all = weapons;
    weapons.resize(1);  // one weapon in all, opened and on the ship
    GameData::OpenWeaponCount = 1;
    // Draw 0 is within the trial rate, so the missing trial can only come from having no
    // candidate.
    recorder->draws = {0, 0};
    Show();
    EXPECT_EQ(GameData::TempWeaponID, -1);
    EXPECT_EQ(GameData::MaxWeaponState, 0);

    weapons = all;  // five weapons, all opened and at their top levels but weapon 3
    GameData::OpenWeaponCount = 5;
    MaxAllWeapons();
    // Each weapon has two consecutive levels, so index 7 = 2 * 3 + 1 is the second level of weapon
    // 3. One level below the top is enough to make it a candidate.
    GameData::WeaponLevels[7] = 1;
    EXPECT_EQ(Proxy().GetMaxWeaponID(), 3);
    GameData::WeaponLevels[7] = 2;
    EXPECT_EQ(Proxy().GetMaxWeaponID(), -1);
}

// PreWeaponID names the weapon to put back. Ending a trial in state 2 marks the weapon's free
// trial as used and saves that; ending one in state 4 leaves the flag at 0.
TEST_F(UpgradePanel, TheTrialEndsAtTheNextOpening) {
    struct Case {
        int state;
        bool usedUp;
    };
    for (Case c : {Case{2, true}, Case{4, false}}) {
        SCOPED_TRACE(c.state);
        GameData::WeaponMaxLevelFree = {1, 0, 0, 1, 1};
        GameData::PreWeaponID = 0;
        GameData::WeaponID = 2;  // the trial weapon is on the ship
        GameData::TempWeaponID = 2;
        GameData::MaxWeaponState = c.state;
        log->calls.clear();
        // 99 misses the trial rate of 30, so no new trial can overwrite the cleared ID and state
        // checked below.
        recorder->draws = {99, 99};
        Show();
        EXPECT_EQ(GameData::WeaponID, 0);
        EXPECT_EQ(engine::Prefs::GetInt("WeaponID", -1), 0);
        EXPECT_GE(log->IndexOf("ChangeLeaderWeapon 0"), 0);
        EXPECT_EQ(GameData::WeaponMaxLevelFree[2], c.usedUp ? 1 : 0);
        if (c.usedUp) {
            EXPECT_EQ(engine::Prefs::GetInt("WeaponMaxLevelFree_2", -1), 1);
        }
        EXPECT_EQ(GameData::TempWeaponID, -1);
        EXPECT_EQ(GameData::MaxWeaponState, 0);
    }
}

TEST_F(UpgradePanel, ABossLevelFailedThreeTimesOrLessOffersNoTrial) {
    // The row is indexed by the level number itself, so the table needs more than CurLevel rows.
    ConfigManager::Instance().LevelJson[static_cast<size_t>(GameData::CurLevel)].Type = 2;
    GameData::OpenWeaponCount = 2;
    struct Case {
        int fails;
        bool trial;
    };
    for (Case c : {Case{2, false}, Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.fails);
        GameData::FailCount = c.fails;
        GameData::PreWeaponID = 0;
        GameData::WeaponID = 1;
        GameData::TempWeaponID = 1;
        GameData::MaxWeaponState = 1;
        log->calls.clear();
        // Trial draw 0 would win on an ordinary level, so with 2 or 3 fails it is the boss rule
        // that blocks the trial.
        recorder->draws = {0, 0};
        Show();
        if (!c.trial) {
            EXPECT_EQ(GameData::WeaponID, 0);  // put back
            EXPECT_GE(log->IndexOf("ChangeLeaderWeapon 0"), 0);
            EXPECT_EQ(GameData::TempWeaponID, -1);
            EXPECT_EQ(GameData::MaxWeaponState, 0);
        } else {
            // Checks only that some trial is offered, not which weapon or state was chosen.
            EXPECT_GE(GameData::TempWeaponID, 0);
            EXPECT_NE(GameData::MaxWeaponState, 0);
        }
    }
}
