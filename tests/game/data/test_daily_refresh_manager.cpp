/*
 * Tests the daily reset at 05:00 local time and the managers whose flags it clears. Tests set the
 * clock and zone with Enter, mark the day as used with UseTheDay, call the refresh and ask
 * DayIsFresh what happened. GameData::RefreshTime holds the last reset point applied, and most
 * cases turn on how it compares with the point for the current local time. The rest cover the
 * share reward, the upgrade hints, the max weapon offer and the first NPC tip, some of them across
 * a Restart.
 */
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "game/data/DailyRefreshManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GuideManager.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/MaxWeaponManager.h"
#include "game/data/ShareManager.h"
#include "test_economy_managers_fixture.h"

namespace {
using engine::Prefs;

constexpr int kZone = 120;  // local time is UTC + 2 h

class DailyRefresh : public EconomyTest {
protected:
    DailyRefreshManager& dr() { return DailyRefreshManager::Instance(); }
    // The month is fixed to December 2025. The zone is in minutes from UTC, so 180 is UTC+3 and
    // -300 is UTC-5.
    void Enter(int d, int h, int mi = 0, int s = 0, int ms = 0, int zone = kZone) { SetLocal(2025, 12, d, h, mi, s, ms, zone); }
    // Every daily flag set, as after a full day of play.
    void UseTheDay() {
        GameData::SetShowVideoTimes(4);
        ShareManager::SetIsShareToday(1);
        ShareManager::SetClickShareTips(1);
        LuckyDrawManager::Instance().SetLuckyBoxTime(1);
        GuideManager::Instance().SetGuideFirePower(true);
        GuideManager::Instance().SetGuideFireSpeed(true);
        MaxWeaponManager::Instance().SetMaxOpenToday(1);
    }
    bool DayIsFresh() {
        // The default of -1 makes a key that was never written count as not fresh, so the reset
        // has to store its zeros. One flag left set is enough for false, which means that false
        // alone does not prove that nothing was cleared.
        return Prefs::GetInt("ShowVideoTimes", -1) == 0 && Prefs::GetInt("IsShareToday", -1) == 0 &&
               Prefs::GetInt("ClickShareTips", -1) == 0 && Prefs::GetInt("IsLuckyBox", -1) == 0 &&
               Prefs::GetInt("FireSpeedGuide", -1) == 0 && Prefs::GetInt("FirePowerGuide", -1) == 0 &&
               Prefs::GetInt("MaxOpenToday", -1) == 0 && GameData::ShowVideoTimes == 0 &&
               !ShareManager::HasShareToday() && LuckyDrawManager::Instance().CanLuckyDraw();
    }
};

TEST_F(DailyRefresh, TheFirstRunOnlyStoresTheResetPoint) {
    // At 03:00 on the 30th that day's reset is still ahead, so the latest point is 05:00 on the
    // 29th. With no earlier point to compare, it is stored and the flags stay.
    Enter(30, 3);
    UseTheDay();
    EXPECT_FALSE(dr().DoRefresh());
    EXPECT_EQ(GameData::RefreshTime, LocalMs(2025, 12, 29, 5, 0, 0, 0, kZone));
    EXPECT_EQ(Prefs::GetString("RefreshTime", ""), std::to_string(GameData::RefreshTime));
    EXPECT_EQ(Prefs::GetInt("IsShareToday", 0), 1);
    Enter(30, 5, 1);
    EXPECT_TRUE(dr().DoRefresh());
    EXPECT_TRUE(DayIsFresh());
    EXPECT_EQ(GameData::RefreshTime, LocalMs(2025, 12, 30, 5, 0, 0, 0, kZone));
}

TEST_F(DailyRefresh, CheckAndRefreshFollowsTheBoundary) {
    Enter(30, 6);
    EXPECT_FALSE(dr().CheckAndRefresh());
    EXPECT_EQ(GameData::RefreshTime, LocalMs(2025, 12, 30, 5, 0, 0, 0, kZone));
    Enter(31, 4, 59);
    EXPECT_FALSE(dr().CheckAndRefresh());
    // 05:00 itself already belongs to the new day. The call after it returns false because the
    // first one moved the stored point forward.
    Enter(31, 5);
    EXPECT_TRUE(dr().CheckAndRefresh());
    EXPECT_FALSE(dr().CheckAndRefresh());
}

struct EntryCase {
    int day, hour, minute, second, ms;
    bool resets;
};

class Boundary : public DailyRefresh, public ::testing::WithParamInterface<EntryCase> {};

// The last reset point applied is 30 December 05:00 local.
TEST_P(Boundary, ResetsFromFiveOClockOn) {
    const EntryCase& c = GetParam();
    // Sets the stored point directly, because a first run would only store one and reset nothing.
    GameData::SetRefreshTime(LocalMs(2025, 12, 30, 5, 0, 0, 0, kZone));
    UseTheDay();
    Enter(c.day, c.hour, c.minute, c.second, c.ms);
    EXPECT_EQ(dr().DoRefresh(), c.resets);
    EXPECT_EQ(DayIsFresh(), c.resets);
    EXPECT_FALSE(dr().DoRefresh());  // never twice for one boundary
}

// The cases step across the boundary by one millisecond: 04:59:59.999 on the 31st must not reset,
// 05:00:00.000 must.
INSTANTIATE_TEST_SUITE_P(Cases, Boundary,
                         ::testing::Values(EntryCase{30, 5, 0, 0, 0, false}, EntryCase{30, 23, 59, 59, 999, false},
                                           EntryCase{31, 4, 59, 59, 999, false}, EntryCase{31, 5, 0, 0, 0, true},
                                           EntryCase{31, 5, 0, 0, 1, true}, EntryCase{31, 17, 0, 0, 0, true}));

TEST_F(DailyRefresh, SeveralDaysAwayResetOnce) {
    // Noon on the 26th stores 05:00 of that day. The points of the 27th, 28th, 29th and 30th pass
    // before the next entry, and a single refresh jumps straight to the last.
    Enter(26, 12);
    dr().DoRefresh();
    UseTheDay();
    Enter(30, 9);  // four boundaries later
    EXPECT_TRUE(dr().DoRefresh());
    EXPECT_EQ(GameData::RefreshTime, LocalMs(2025, 12, 30, 5, 0, 0, 0, kZone));

    // The day's draw and share are taken; entering again the same day hands out neither again.
    ASSERT_TRUE(LuckyDrawManager::Instance().CanLuckyDraw());
    LuckyDrawManager::Instance().list = {{8, 0, 50, 1}};
    ASSERT_TRUE(LuckyDrawManager::Instance().LuckyDraw().has_value());
    ShareManager::GotShareReward();
    // Read after the first draw and share, so a second payout in the loop would show as a
    // difference.
    float diamonds = GameData::CurDiamond;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(dr().DoRefresh());
        EXPECT_FALSE(LuckyDrawManager::Instance().LuckyDraw().has_value());
        ShareManager::GotShareReward();
    }
    EXPECT_EQ(GameData::CurDiamond, diamonds);
}

TEST_F(DailyRefresh, AZoneChangeOnTheSameDayDoesNotResetAgain) {
    // 05:00 at UTC+3 is 02:00 UTC, while 05:00 at UTC-5 is 10:00 UTC. Comparing the bare UTC times
    // would see a new point eight hours later and reset the same calendar day twice.
    Enter(30, 9, 0, 0, 0, 180);
    dr().DoRefresh();
    UseTheDay();
    // Flying west: today's 05:00 lies hours later in UTC than the point already applied.
    Enter(30, 9, 0, 0, 0, -300);
    EXPECT_FALSE(dr().DoRefresh());
    EXPECT_FALSE(DayIsFresh());
    Enter(31, 5, 0, 0, 0, -300);
    EXPECT_TRUE(dr().DoRefresh());
}

TEST_F(DailyRefresh, AClockSetBackResetsNothing) {
    Enter(30, 9);
    dr().DoRefresh();
    UseTheDay();
    Enter(27, 9);
    EXPECT_FALSE(dr().DoRefresh());
    // Back on the 30th there is still no reset, so the visit to the 27th must not have moved the
    // stored point back.
    Enter(30, 23);
    EXPECT_FALSE(dr().DoRefresh());
}

TEST_F(DailyRefresh, ResetClearsTheGuideStart) {
    GameData::SetTutorialStat(TutorialStateType::Finish);
    // InitStart comes after the tutorial is marked as finished, since the guide depends on that
    // state.
    GuideManager::Instance().InitStart();
    EXPECT_TRUE(GuideManager::Start);
    GameData::SetRefreshTime(LocalMs(2025, 12, 29, 5, 0, 0, 0, kZone));
    Enter(30, 6);
    EXPECT_TRUE(dr().DoRefresh());
    EXPECT_FALSE(GuideManager::Start);
}

TEST_F(DailyRefresh, TheShareRewardIsPaidOnceADay) {
    std::vector<float> report;
    fake.on.ShareAndGotDiamond = [&](int n, float before) { report = {static_cast<float>(n), before}; };
    GameData::SetCurDiamond(5);
    ShareManager::GotShareReward();
    EXPECT_EQ(GameData::CurDiamond, 15.0f);
    EXPECT_EQ(Prefs::GetInt("IsShareToday", 0), 1);
    // The report carries the amount paid and the balance before it: 10 on top of 5 gives the 15
    // above.
    EXPECT_EQ(report, (std::vector<float>{10, 5}));
    ShareManager::GotShareReward();
    EXPECT_EQ(GameData::CurDiamond, 15.0f);
    ShareManager::SetClickShareTips(1);
    Restart();
    EXPECT_TRUE(ShareManager::HasShareToday());
    EXPECT_TRUE(ShareManager::HasClickShareTips());
}

// The hint is 0 for none, 1 for fire power and 2 for fire rate.
struct GuideCase {
    float coins;
    bool tutorialDone, start, powerShown, speedShown;
    int hint;
};

class Guide : public EconomyTest, public ::testing::WithParamInterface<GuideCase> {};

// Fire-power price 200 (row 3), fire-rate price 100 (row 0).
TEST_P(Guide, PointsAtAnAffordableUpgrade) {
    const GuideCase& c = GetParam();
    GameData::FirePowerLevel = 3;
    GameData::CurCoin = c.coins;
    if (c.tutorialDone) GameData::SetTutorialStat(TutorialStateType::Finish);
    GuideManager& g = GuideManager::Instance();
    g.FirePowerGuide = c.powerShown;
    g.FireSpeedGuide = c.speedShown;
    g.InitStart();
    // Has to follow InitStart, which would otherwise switch Start on again.
    if (!c.start) GuideManager::Start = false;
    EXPECT_EQ(g.IsGuideToUpgrade(), c.hint);
    EXPECT_EQ(g.HasGuideTips(), c.hint != 0);
}

// A hint needs coins for five upgrades, 1000 for power or 500 for rate. Power comes first when
// both are affordable, and rate takes over once the power hint has been shown. At 499 coins
// neither limit is met.
INSTANTIATE_TEST_SUITE_P(Cases, Guide,
                         ::testing::Values(GuideCase{1000, true, true, false, false, 1},  // 5 x 200, inclusive
                                           GuideCase{999, true, true, false, false, 2},   // only 5 x 100
                                           GuideCase{499, true, true, false, false, 0},
                                           GuideCase{1000, true, true, true, false, 2},
                                           GuideCase{1000, true, true, true, true, 0},
                                           GuideCase{5000, false, true, false, false, 0},
                                           GuideCase{5000, true, false, false, false, 0}));

TEST_F(DailyRefresh, AHintStopsHintsUntilTheNextResult) {
    GameData::SetTutorialStat(TutorialStateType::Finish);
    GuideManager& g = GuideManager::Instance();
    g.InitStart();
    g.SetGuideFirePower(true);
    // Recording a shown hint also clears Start, so the other hint cannot follow at once.
    EXPECT_FALSE(GuideManager::Start);
    EXPECT_EQ(Prefs::GetInt("FirePowerGuide", 0), 1);
    Restart();
    EXPECT_TRUE(GuideManager::Instance().FirePowerGuide);
    EXPECT_FALSE(GuideManager::Instance().FireSpeedGuide);
}

// The field curLevel counts from 0, so 5 stands for level six, the first with an offer.
struct OfferCase {
    int curLevel;
    bool won, shownToday;
    double chance;
};

class MaxWeaponOffer : public EconomyTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(MaxWeaponOffer, SetsTheChanceFromLevelSix) {
    const OfferCase& c = GetParam();
    // The -1 is a marker that shows whether ShowMaxWeapon wrote to the row; below level six it
    // must still be there.
    ConfigManager::Instance().CommonJson = {::CommonStruct{-1}};
    GameData::CurLevel = c.curLevel;
    MaxWeaponManager::Instance().SetMaxOpenToday(c.shownToday ? 1 : 0);
    MaxWeaponManager::Instance().ShowMaxWeapon(c.won);
    EXPECT_EQ(ConfigManager::Instance().CommonJson[0].Value, c.chance);
}

// A loss gives 100, or 30 if the offer was already shown today. A win gives 10 in either case.
INSTANTIATE_TEST_SUITE_P(Cases, MaxWeaponOffer,
                         ::testing::Values(OfferCase{4, false, false, -1},  // level 5
                                           OfferCase{5, false, false, 100}, OfferCase{5, false, true, 30},
                                           OfferCase{5, true, false, 10}, OfferCase{40, true, true, 10}));

TEST_F(DailyRefresh, MaxWeaponOfferWithoutACommonRow) {
    ConfigManager::Instance().CommonJson.clear();
    // This level is high enough for an offer, so the call gets as far as the empty table and must
    // log instead of reading row 0.
    GameData::CurLevel = 10;
    engine::LogCapture log;
    MaxWeaponManager::Instance().ShowMaxWeapon(false);
    EXPECT_TRUE(log.Contains("[MaxWeaponManager] ShowMaxWeapon: the Common table is empty"));
}

TEST_F(DailyRefresh, TheFirstNpcShowsOnce) {
    int shown = 0;
    fake.on.ShowFirstNpcTip = [&] { ++shown; };
    FirstNpcManager& f = FirstNpcManager::Instance();
    EXPECT_TRUE(f.CanShowFirstNpc());
    f.ShowFirstNpcTip();
    f.SetShowFirstNpc();
    EXPECT_EQ(shown, 1);
    // The flag is read back from the preferences after Restart, so the tip stays hidden in later
    // sessions.
    Restart();
    EXPECT_FALSE(FirstNpcManager::Instance().CanShowFirstNpc());
    EXPECT_EQ(Prefs::GetInt("ShowFirstNpc", 0), 1);
}

}  // namespace
