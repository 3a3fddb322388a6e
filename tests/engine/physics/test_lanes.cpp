// The collision pass's four-wide box helpers: the vector form and the scalar one (built into the
// scalar test program) must agree with the plain box arithmetic bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/internal/Lanes.h"
#include "engine/physics/internal/World.h"

using namespace engine;
using namespace engine::physics;

TEST(Lanes, TheBuildUsesTheFormItWasAskedFor) {
#if defined(CELLBURST_PHYSICS_SCALAR)
    EXPECT_FALSE(kVectorLanes);
#elif defined(__SSE__)
    EXPECT_TRUE(kVectorLanes);
#endif
}

TEST(Lanes, BoxTestIsTheStrictOverlap) {
    const Aabb a{{0, 0}, {1, 1}};
    const Aabb cases[] = {
        {{0.5f, 0.5f}, {2, 2}}, {{1, 0}, {2, 1}} /* touching */, {{-1, -1}, {0.001f, 0.001f}}, {{0.2f, 0.2f}, {0.3f, 0.3f}},
        {{-2, 0.5f}, {-1, 0.6f}}, {{0.5f, 1}, {0.6f, 3}}, {{0, 0}, {1, 1}}, {{-1, -1}, {2, 2}},
    };
    // Both directions are tried because the probe and the target are prepared differently. The box
    // from (1, 0) to (2, 1) shares only an edge with a and must not count as overlapping.
    for (const Aabb& b : cases) {
        EXPECT_EQ(AllLess(Probe(Load(a)), Target(b)), a.Overlaps(b)) << b.min.x << " " << b.min.y;
        EXPECT_EQ(AllLess(Probe(Load(b)), Target(a)), b.Overlaps(a));
    }
    // A comparison with NaN is false, so a box with one NaN coordinate must overlap nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(AllLess(Probe(Load(Aabb{{nan, 0}, {1, 1}})), Target(a)));
}

TEST(Lanes, CircleBoxAndExtentMatchTheShapes) {
    // The zero radius gives a box without extent, the case where both minimums below take over.
    const CircleShape circles[] = {{{0.3f, -2.7f}, 0.11f}, {{-4.1f, 7.3f}, 0.75f}, {{0, 0}, 0}};
    for (const CircleShape& c : circles) {
        Aabb box;
        Store(box, CircleBox(c.center.x, c.center.y, c.radius));
        const Aabb expected = engine::BoundsOf(c);
        EXPECT_EQ(box.min.x, expected.min.x);
        EXPECT_EQ(box.min.y, expected.min.y);
        EXPECT_EQ(box.max.x, expected.max.x);
        EXPECT_EQ(box.max.y, expected.max.y);
        // Extent puts the width in lane 0 and the height in lane 1. For radius 0.75 both are 1.5,
        // so lane 0 keeps 1.5 while lane 1 is raised to 5.
        const Lanes e = Max(Extent(Load(box)), MakeLanes(0.1f, 5, 0, 0));
        EXPECT_EQ(Lane(e, 0), std::max(0.1f, box.max.x - box.min.x));
        EXPECT_EQ(Lane(e, 1), std::max(5.0f, box.max.y - box.min.y));
    }
}

TEST(Lanes, CentreCellMatchesTheCellOfEachAxis) {
    const CellMap cm{-9.4f, -13.6f, 1 / 0.6f, 32, 46};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Besides ordinary boxes these hold one at the map's lower corner, boxes far off either end
    // and one with a NaN x, so clamping and odd input must agree too.
    const Aabb boxes[] = {{{0, 0}, {0.2f, 0.2f}},      {{-9.4f, -13.6f}, {-9.3f, -13.5f}}, {{-100, -100}, {-99, -99}},
                          {{100, 100}, {101, 101}},    {{nan, 1}, {nan, 2}},              {{9.3f, 13.5f}, {9.4f, 13.6f}},
                          {{0.59f, 1.19f}, {0.61f, 1.21f}}};
    for (const Aabb& b : boxes) {
        // Cells are numbered row by row: the row times cols, plus the column. The expected value
        // uses the map's own X and Y, so this pins the agreement of the two routes, not the cell
        // itself.
        const int expected = cm.Y((b.min.y + b.max.y) * 0.5f) * cm.cols + cm.X((b.min.x + b.max.x) * 0.5f);
        EXPECT_EQ(cm.CenterCell(Load(b)), expected) << b.min.x << " " << b.min.y;
    }
}
