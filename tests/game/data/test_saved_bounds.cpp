// Saved values a damaged or edited store can hold: each is clamped at load to what the game can use,
// with one error line naming it, and sums of saved counters saturate.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DataFixture.h"
#include "engine/io/Log.h"

namespace {
using engine::Prefs;

// Adding to this value overflows a signed int, which is undefined in C++, so it shows whether the
// sums are guarded.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kLatestMs = 32503680000000;  // 3000-01-01

// One damaged value. The test runs seed, loads, then compares field with expected and looks for
// key in the log.
struct BadValue {
    const char* name;
    std::function<void()> seed;     // writes the bad value into the store
    // A double holds the int and float fields exactly, and also kLatestMs, which lies far below
    // 2^53, so one comparison serves the different field types.
    std::function<double()> field;  // what the game holds after the load
    double expected;
    const char* key;  // named in the log line
};

class SavedBounds : public DataTest, public ::testing::WithParamInterface<BadValue> {
protected:
    void SetUp() override {
        DataTest::SetUp();
        InstallSmallTables();  // 3 levels, 25 fire-speed, 30 fire-power and 10 coin rows
    }
};

// For table indexes the upper limit is the row count less one: 25 fire-speed rows give 24, 10 coin
// rows give 9 and 3 levels give 2.
TEST_P(SavedBounds, AreClampedAtLoadWithOneLine) {
    const BadValue& c = GetParam();
    // The seed runs before the capture, so the counted line comes from the load.
    c.seed();
    engine::LogCapture log;
    GameData::InitPlayerPrefs();
    EXPECT_EQ(c.field(), c.expected);
    // The space after the key stops a longer key with the same beginning from matching, and the
    // count of 1 rules out repeated reports.
    EXPECT_EQ(log.Count(std::string("stored ") + c.key + " "), 1) << log.Text();
}

// Wraps the expression in a lambda, so the field is read after the load. A plain value would be
// taken when the parameter list is built, before a test has run.
#define FIELD(expr) [] { return static_cast<double>(expr); }

// A finite number beyond a limit moves to that limit: 3.4e38 diamonds become 1e30 and level -4
// becomes 0. Infinite or NaN coins have no usable size and become 0. The diamond limit is written
// as a float widened to double, because 1e30f and the double 1e30 are different numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedBounds,
    ::testing::Values(
        BadValue{"CoinsNegative", [] { Prefs::SetFloat("CurCoin", -1e30f); }, FIELD(GameData::CurCoin), 0, "CurCoin"},
        BadValue{"CoinsInfinite", [] { Prefs::SetFloat("CurCoin", INFINITY); }, FIELD(GameData::CurCoin), 0, "CurCoin"},
        BadValue{"CoinsNaN", [] { Prefs::SetFloat("CurCoin", NAN); }, FIELD(GameData::CurCoin), 0, "CurCoin"},
        BadValue{"DiamondsAtFloatMax", [] { Prefs::SetFloat("CurDiamond", 3.4e38f); }, FIELD(GameData::CurDiamond),
                 static_cast<double>(1e30f), "CurDiamond"},
        BadValue{"LevelPastTheTable", [] { Prefs::SetInt("CurLevel", 999999); }, FIELD(GameData::CurLevel), 2,
                 "CurLevel"},
        BadValue{"LevelNegative", [] { Prefs::SetInt("CurLevel", -4); }, FIELD(GameData::CurLevel), 0, "CurLevel"},
        BadValue{"FireSpeedAtIntMax", [] { Prefs::SetInt("FireSpeedLevel", kIntMax); },
                 FIELD(GameData::FireSpeedLevel), 24, "FireSpeedLevel"},
        BadValue{"FirePowerNegative", [] { Prefs::SetInt("FirePowerLevel", -1); }, FIELD(GameData::FirePowerLevel), 0,
                 "FirePowerLevel"},
        BadValue{"CoinLevelAtIntMax", [] { Prefs::SetInt("CoinCountLevel", kIntMax); },
                 FIELD(GameData::CoinCountLevel), 9, "CoinCountLevel"},
        BadValue{"OfflineLevelAtIntMax", [] { Prefs::SetInt("CoinOffLineLevel", kIntMax); },
                 FIELD(GameData::CoinOffLineLevel), 9, "CoinOffLineLevel"},
        BadValue{"FailsAtIntMax", [] { Prefs::SetInt("FailCount", kIntMax); }, FIELD(GameData::FailCount), 1e9,
                 "FailCount"},
        BadValue{"SlotAtIntMax", [] { Prefs::SetInt("SlotProgress", kIntMax); }, FIELD(GameData::SlotProgress),
                 GameData::SLOT_MAXPROGRESS, "SlotProgress"},
        BadValue{"UpgradesNegative", [] { Prefs::SetInt("UpGradeFireSpeedCount", -3); },
                 FIELD(GameData::UpGradeFireSpeedCount), 0, "UpGradeFireSpeedCount"},
        BadValue{"VideosAtIntMax", [] { Prefs::SetInt("ShowVideoTimes", kIntMax); }, FIELD(GameData::ShowVideoTimes),
                 1e9, "ShowVideoTimes"},
        BadValue{"RefreshAtInt64Max", [] { Prefs::SetString("RefreshTime", "9223372036854775807"); },
                 FIELD(GameData::RefreshTime), static_cast<double>(kLatestMs), "RefreshTime"},
        BadValue{"OfflineRecordAtInt64Max", [] { Prefs::SetString("OfflineTimeRecord", "9223372036854775807"); },
                 FIELD(GameData::OfflineTimeRecord), static_cast<double>(kLatestMs), "OfflineTimeRecord"},
        BadValue{"TaskTimeNegative", [] { Prefs::SetString("TaskTime", "-5"); }, FIELD(GameData::TaskTime), 0,
                 "TaskTime"}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 2, 1000000000 fails and kLatestMs sit exactly on their upper limits, so this pins that the
// limits are inclusive: such values load unchanged and unreported.
TEST_F(DataTest, GoodSavedValuesLoadWithoutALine) {
    InstallSmallTables();
    Prefs::SetFloat("CurCoin", 1e29f);
    Prefs::SetInt("CurLevel", 2);
    Prefs::SetInt("FailCount", 1000000000);
    Prefs::SetString("RefreshTime", std::to_string(kLatestMs));
    engine::LogCapture log;
    GameData::InitPlayerPrefs();
    EXPECT_EQ(GameData::CurCoin, 1e29f);
    EXPECT_EQ(GameData::CurLevel, 2);
    EXPECT_EQ(GameData::FailCount, 1000000000);
    EXPECT_FALSE(log.Contains("stored ")) << log.Text();
}

// The setters have a wider range than the load: FailCount may reach the int maximum here, while a
// load brings it down to 1000000000.
TEST_F(DataTest, SumsOfSavedCountersSaturate) {
    InstallSmallTables();
    GameData::SetFailCount(kIntMax - 1);
    // The plain sum would be 4 past the int maximum; it has to stop there instead of wrapping to a
    // negative count.
    GameData::AddFailCount(5);
    EXPECT_EQ(GameData::FailCount, kIntMax);
    EXPECT_EQ(Prefs::GetInt("FailCount", 0), kIntMax);
    GameData::SetShowVideoTimes(kIntMax);
    GameData::UpdateADSTime(true);
    EXPECT_EQ(GameData::ShowVideoTimes, kIntMax);
    // Assigned directly to place the field at its limit, so the setter's own addition is what gets
    // tested.
    GameData::FireSpeedLevel = kIntMax;
    GameData::SetFireSpeed(1);
    EXPECT_EQ(GameData::FireSpeedLevel, kIntMax);
    GameData::SetCurCoin(1e30f);
    // 1e30 + 3e38 is still a finite float, so what holds the result at 1e30 is the wallet's own
    // limit, not the range of the type.
    GameData::AddCurCoin(3e38f);
    EXPECT_EQ(GameData::CurCoin, 1e30f);
    EXPECT_TRUE(std::isfinite(Prefs::GetFloat("CurCoin", 0)));
    // NaN compares false with every bound, so an ordinary range comparison doesn't catch it; the
    // old amount has to stay.
    GameData::SetCurCoin(NAN);
    EXPECT_EQ(GameData::CurCoin, 1e30f) << "a NaN never replaces the holding";
}

}  // namespace
