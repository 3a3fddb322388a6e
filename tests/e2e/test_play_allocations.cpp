// Real levels played headless by the scripted follower make no heap allocation once the level has run
// its first second: everything play can need is made or reserved at the level's set-up (docs/game.md
// and docs/engine.md say what). A frame that allocates fails here with its count, and
// CELLBURST_ALLOC_TRACE=1 prints the stacks.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/BallManager.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/battle/role/BattleLayer.h"
#include "game/battle/Spares.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/effects/VenomBombEffect.h"
#include "game/battle/levels/LevelCommon.h"
#include "tests/e2e/LevelPlay.h"
#include "tests/e2e/PlayExpectations.h"

namespace {

struct LevelCase {
    const char* name;
    e2e::LevelChoice choice;
    float seconds;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name << " (level " << c.choice.level << ")"; }

class PlayAllocations : public ::testing::TestWithParam<LevelCase> {};

const LevelCase kLevels[] = {
    {"FirstLevel", {1}, 60},
    // Four generations of splitting viruses; from level 13 the side weapons fire too.
    {"ManySplits", {18}, 60},
    {"Boss", {10}, 60},
    // Each special kind on its own level and combine row, with the guns of the kinds' runs.
    {"Healer", {8, 15, 10}, 60},
    {"Slower", {12, 23, 1}, 60},
    {"Spawner", {16, 31, 10}, 60},
    {"Tracker", {20, 39, 6}, 60},
    {"Regenerator", {30, 59, 10}, 60},
    {"Splasher", {27, 54, 10}, 60},
    {"Sprinter", {36, 72, 10}, 60},
    {"Blaster", {41, 81, 10}, 60},
    {"Teamer", {55, 109, 10}, 60},
    {"Copier", {55, 110, 10}, 60},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, PlayAllocations, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_P(PlayAllocations, MakeNoneAfterTheFirstSecond) {
    const LevelCase& c = GetParam();
    const e2e::LevelPlay play = e2e::PlayLevel(c.choice, c.seconds);
    e2e::ExpectNoAllocations(c.name, play);
}

// The pools a level fills at its set-up: as many viruses of each kind as its records can have on the
// field at once and every effect to its cap, all still asleep, and a played level draws on them
// instead of making new objects.
TEST(LevelPools, AreFilledAtSetUpAsleepAndPlayTakesFromThem) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    GameHarness game(e2e::PlayOptions());
    ASSERT_TRUE(game.Boot());
    GameData::SetCurLevel(18 - 1);
    game.Step(2);
    engine::Vec2 finger;
    ASSERT_TRUE(e2e::PressStartArea(game, finger, {540, 360}));
    LevelCommon& level = BallManager::Instance().GetLevelCommon();
    const std::map<std::string, int> need = level.VirusesAtMost();
    ASSERT_FALSE(need.empty());
    for (const auto& [path, count] : need) {
        EXPECT_GE(static_cast<int>(level.PoolObjects(path).size()) + level.ReserveCount(path), count) << path;
        EXPECT_GT(level.ReserveCount(path), 0) << path;
    }
    EXPECT_EQ(static_cast<int>(EffectManager::Instance().Pool("eff_venom_bomb").size()) +
                  EffectManager::Instance().SpareCount("eff_venom_bomb"),
              VenomBombEffect::COUNT_MAX);
    // Asleep: under an inactive holder, so nothing of theirs is enabled or in the physics world.
    ASSERT_NE(spares::Holder(), nullptr);
    EXPECT_FALSE(spares::Holder()->gameObject().activeInHierarchy());
    // The layers the spares join have room for all of them: play never grows their lists of children.
    engine::Transform* layers[] = {BattleConnections::Game().BattleLayer(), BattleLayer::Sprite(),
                                   FloatRewards::BattleLayer()};
    std::vector<size_t> room;
    for (engine::Transform* layer : layers) {
        ASSERT_NE(layer, nullptr);
        room.push_back(layer->children().capacity());
        EXPECT_GE(room.back(), layer->children().size() + spares::Holder()->children().size());
    }
    for (int f = 0; f < 60 * 60 && game.Count("GAME_PASS") == 0; ++f) {
        GameData::IsHurt = true;
        e2e::FollowStep(game, finger);
    }
    for (size_t i = 0; i < std::size(layers); ++i) EXPECT_EQ(layers[i]->children().capacity(), room[i]) << i;
    for (const auto& [path, count] : need)
        EXPECT_LE(static_cast<int>(level.PoolObjects(path).size()) + level.ReserveCount(path), count)
            << path << ": play made viruses beyond what the level's tables allow";
    EXPECT_LT(EffectManager::Instance().SpareCount("eff_venom_bomb"), VenomBombEffect::COUNT_MAX)
        << "the explosions came from the spares";
}
