// Real levels played headless by the scripted follower: heap allocations per frame once the level has
// run its first second. The goal is none; each level's budget below is what is left today (pool growth
// as more viruses and effects are alive than before, notifications, the recording audio stand-in; see
// docs/engine.md), so that a new source fails here and the budgets only ever go down.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/LevelPlay.h"

namespace {

struct LevelCase {
    const char* name;
    int level;
    float seconds;
    double budgetPerFrame;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name << " (level " << c.level << ")"; }

class PlayAllocations : public ::testing::TestWithParam<LevelCase> {};

const LevelCase kLevels[] = {
    {"FirstLevel", 1, 60, 7.5},
    // Four generations of splitting viruses; from level 13 the side weapons fire too, and their bullet
    // pools still grow during the level.
    {"ManySplits", 18, 60, 2.0},
    {"Boss", 10, 60, 1.5},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, PlayAllocations, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_P(PlayAllocations, StayWithinTheLevelsBudgetAfterTheFirstSecond) {
    const LevelCase& c = GetParam();
    const e2e::LevelPlay play = e2e::PlayLevel(c.level, c.seconds);
    ASSERT_TRUE(play.started);
    ASSERT_GT(play.frames, 300);
    EXPECT_LE(play.PerFrame(), c.budgetPerFrame) << play.allocations << " allocations in " << play.frames
                                                 << " frames; the worst frame, " << play.worstFrame << ", made "
                                                 << play.worst << " (CELLBURST_ALLOC_TRACE=1 prints their stacks)";
}
