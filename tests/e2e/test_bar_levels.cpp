// End to end: the levels that mix the special kinds, played from a saved progress at that level with
// upgraded guns by the scripted sweeping finger. Each ends in a pass or a fail, never with an error line;
// a pass comes with the kills equal to the level's needed count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "game/battle/BallManager.h"
#include "game/battle/levels/LevelCommon.h"
#include "game/app/GameHarness.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "tests/e2e/ShipFollower.h"

namespace {

constexpr engine::Vec2 kStartArea{540, 360};

class BarLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        GameHarness::Options o;
        o.seed = 5;
        o.memoryStore = true;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }
    void TearDown() override {
        game.reset();
        engine::Log::RemoveSink(_sink);
    }

    std::unique_ptr<GameHarness> game;
    std::vector<std::string> errors;
    int _sink = 0;
};

}  // namespace

TEST_P(BarLevel, EndsInAPassOrAFailWithoutAnErrorLine) {
    const int level = GetParam();
    GameData::SetTutorialStat(TutorialStateType::Finish);
    GameData::SetCurLevel(level - 1);
    // Guns upgraded as a player who reached the level would have them.
    GameData::SetFireSpeed(level / 2 + 4);
    GameData::SetFirePower(level / 2 + 4);
    ConfigManager::Instance().NpcLevelStruct.clear();
    game->Step(1);
    engine::Vec2 finger{};
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    auto over = [this] { return game->Count("GAME_PASS") + game->Count("GAME_FAIL") > 0; };
    for (int f = 0; f < 60 * 600 && !over(); ++f) e2e::FollowStep(*game, finger);
    ASSERT_TRUE(over()) << "level " << level << " neither passed nor failed";
    EXPECT_EQ(game->Count("GAME_PASS") + game->Count("GAME_FAIL"), 1);
    if (game->Count("GAME_PASS") == 1) {
        EXPECT_EQ(GameData::HitCount, GameData::NeedHitCount) << level;
        EXPECT_EQ(game->Count("BATTLE_SET_PROGRESS"), GameData::NeedHitCount) << level;
    } else {
        EXPECT_LT(GameData::HitCount, GameData::NeedHitCount) << level;
    }
    // The level goes on to its end screen without an error either.
    game->Step(240);
    for (const std::string& e : errors) ADD_FAILURE() << "level " << level << ": " << e;
    std::printf("level %d: %s, kills %d of %d\n", level, game->Count("GAME_PASS") ? "GAME_PASS" : "GAME_FAIL",
                GameData::HitCount, GameData::NeedHitCount);
}

INSTANTIATE_TEST_SUITE_P(Bars, BarLevel, ::testing::Values(8, 16, 20, 25, 30, 35, 40, 55, 60),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
