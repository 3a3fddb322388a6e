#pragma once
// What the play allocation tests hold a played level to.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/LevelPlay.h"

namespace e2e {

/// Prints a played level's figures and holds it to no heap allocation after its first second.
inline void ExpectNoAllocations(const char* name, const LevelPlay& play) {
    ASSERT_TRUE(play.started);
    ASSERT_GT(play.frames, 300);
    std::printf("%s: %.3f allocations per frame over %ld frames, worst %llu; set-up frame %.2f ms\n", name,
                play.PerFrame(), play.frames, static_cast<unsigned long long>(play.worst), play.setupSeconds * 1000);
    EXPECT_EQ(play.allocations, 0u) << "in " << play.frames << " frames; the worst frame, " << play.worstFrame
                                    << ", made " << play.worst << " (CELLBURST_ALLOC_TRACE=1 prints their stacks)";
}

}  // namespace e2e
