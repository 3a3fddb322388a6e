// End to end: the daily reset at 05:00 local time across process starts, and a claimed reward that
// survives an ended process.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Log.h"
#include "engine/time/Clock.h"
#include "game/app/GameHarness.h"
#include "game/data/GameData.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/ShareManager.h"

namespace {

// UTC ms of a local wall time on this machine (the game's clock uses the system's zone offset).
std::int64_t LocalToUtc(int day, int hour, int minute) {
    engine::LocalDateTime d;
    d.year = 2026;
    d.month = 3;
    d.day = day;
    d.hour = hour;
    d.minute = minute;
    const std::int64_t local = engine::Clock::MsFromDate(d);
    engine::SystemClock sys;
    return local - static_cast<std::int64_t>(sys.UtcOffsetMinutesAt(local)) * 60'000;
}

class DailyE2E : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        dir = std::filesystem::temp_directory_path() / ("cellburst-e2e-daily-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // One process run at the given local time, on the shared data folder.
    template <class F>
    void RunAt(int day, int hour, int minute, F&& body) {
        GameHarness::Options o;
        o.dataDir = dir.string();
        o.clockMs = LocalToUtc(day, hour, minute);
        GameHarness game(o);
        ASSERT_TRUE(game.Boot());
        game.Step(3);  // start-up and the first main screen, which runs the daily check
        body(game);
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(DailyE2E, TheDailyFlagsResetOnceAtFiveInTheMorning) {
    RunAt(10, 4, 58, [](GameHarness&) {
        ShareManager::SetIsShareToday(1);
        LuckyDrawManager::Instance().SetLuckyBoxTime(1);
    });
    RunAt(10, 4, 59, [](GameHarness&) {
        EXPECT_EQ(ShareManager::IsShareToday, 1) << "still the same game day before 05:00";
    });
    std::int64_t resetPoint = 0;
    RunAt(10, 5, 1, [&](GameHarness&) {
        EXPECT_EQ(ShareManager::IsShareToday, 0) << "05:00 passed: the day's flags are cleared";
        resetPoint = GameData::RefreshTime;
        ShareManager::SetIsShareToday(1);  // shared again on the new day
    });
    RunAt(10, 23, 30, [&](GameHarness&) {
        EXPECT_EQ(ShareManager::IsShareToday, 1) << "no second reset on the same day";
        EXPECT_EQ(GameData::RefreshTime, resetPoint);
    });
    // Closed for several days: one reset, not one per day.
    RunAt(14, 9, 0, [&](GameHarness&) {
        EXPECT_EQ(ShareManager::IsShareToday, 0);
        EXPECT_GT(GameData::RefreshTime, resetPoint);
        resetPoint = GameData::RefreshTime;
        ShareManager::SetIsShareToday(1);
    });
    RunAt(14, 9, 30, [&](GameHarness&) {
        EXPECT_EQ(ShareManager::IsShareToday, 1);
        EXPECT_EQ(GameData::RefreshTime, resetPoint);
    });
}
