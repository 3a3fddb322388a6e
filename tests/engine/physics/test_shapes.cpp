/*
 * Exact expected values for overlap, contact, raycast, hull and polygon setup, on shapes small
 * enough to work out by hand. Overlaps and Collide get the same polygon and circle inputs so that
 * the yes-or-no answer and the contact cannot drift apart. Expected contact points and depths come
 * from the overlapping span along the normal, and ray results are fractions of the ray vector.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Shapes2D.h"

using namespace engine;

namespace {

// The corners run counter-clockwise, the winding Set accepts. Each is rotated about the box's own
// centre before being shifted to c.
PolygonShape Box(Vec2 c, Vec2 half, float degrees = 0) {
    Vec2 pts[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (Vec2& p : pts) p = c + p.Rotated(degrees);
    PolygonShape s;
    EXPECT_TRUE(s.Set(pts, 4));
    return s;
}

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

TEST(Shapes, CircleCircleOverlapIsStrict) {
    struct Case {
        float dx;
        bool overlap;
    };
    // The radii add up to 2, so a distance of exactly 2 is mere touching and must not count;
    // distance 0 covers concentric circles.
    for (Case c : {Case{1.9f, true}, Case{2.0f, false}, Case{2.1f, false}, Case{0, true}}) {
        SCOPED_TRACE(c.dx);
        EXPECT_EQ(Overlaps(CircleShape{{0, 0}, 1}, CircleShape{{c.dx, 0}, 1}), c.overlap);
    }
}

TEST(Shapes, PolygonCircleRegions) {
    const PolygonShape box = Box({0, 0}, {1, 1});
    struct Case {
        Vec2 center;
        float radius;
        bool overlap;
    };
    const Case cases[] = {
        {{0, 0}, 0.1f, true},        // inside
        {{1.4f, 0}, 0.5f, true},     // face
        {{1.6f, 0}, 0.5f, false},    // face, apart
        {{1.3f, 1.3f}, 0.5f, true},  // corner, 0.42 away
        {{1.4f, 1.4f}, 0.5f, false}, // corner, 0.57 away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y);
        EXPECT_EQ(Overlaps(box, CircleShape{c.center, c.radius}), c.overlap);
        Contact2D contact;
        EXPECT_EQ(Collide(box, CircleShape{c.center, c.radius}, contact), c.overlap);
    }
}

TEST(Shapes, CircleContactNormalPointsFromFirstToSecond) {
    Contact2D c;
    ASSERT_TRUE(Collide(Box({0, 0}, {1, 1}), CircleShape{{1.2f, 0.3f}, 0.5f}, c));
    ExpectNear(c.normal, {1, 0});
    ExpectNear(c.point, {0.85f, 0.3f});  // between the face (x 1) and the deepest point (x 0.7)
    EXPECT_NEAR(c.depth, 0.3f, 1e-5f);

    ASSERT_TRUE(Collide(CircleShape{{0, 0}, 1}, CircleShape{{0, 1.5f}, 1}, c));
    ExpectNear(c.normal, {0, 1});
    ExpectNear(c.point, {0, 0.75f});
    EXPECT_NEAR(c.depth, 0.5f, 1e-5f);
}

TEST(Shapes, PolygonPolygonSeparatingAxis) {
    const PolygonShape a = Box({0, 0}, {1, 1});
    EXPECT_TRUE(Overlaps(a, Box({1.9f, 0}, {1, 1})));
    EXPECT_FALSE(Overlaps(a, Box({2.1f, 0}, {1, 1})));
    // A diamond whose bounds overlap the corner but whose edges stay clear.
    EXPECT_FALSE(Overlaps(a, Box({2.2f, 2.2f}, {1, 1}, 45)));
    // Along the diagonal the centres are 2.26 apart and the corner of a takes 1.41, leaving 0.85,
    // less than the diamond's reach of 1. At 2.2 the rest is 1.70, so that pair stays apart.
    EXPECT_TRUE(Overlaps(a, Box({1.6f, 1.6f}, {1, 1}, 45)));
    Contact2D c;
    ASSERT_TRUE(Collide(a, Box({0, 1.8f}, {0.5f, 1}), c));
    ExpectNear(c.normal, {0, 1});
    EXPECT_NEAR(c.depth, 0.2f, 1e-4f);
}

TEST(Shapes, RaycastHitsFaceAndReportsInsideStart) {
    const PolygonShape box = Box({0, 5}, {1, 1});
    float t;
    Vec2 n;
    // The near face is at y 4 and the ray is 10 long, so t is 0.4.
    ASSERT_TRUE(Raycast(box, {0, 0}, {0, 10}, t, n));
    EXPECT_NEAR(t, 0.4f, 1e-5f);
    ExpectNear(n, {0, -1});
    EXPECT_FALSE(Raycast(box, {2, 0}, {0, 10}, t, n));
    EXPECT_FALSE(Raycast(box, {0, 0}, {0, 3}, t, n));  // stops short
    ASSERT_TRUE(Raycast(box, {0, 5}, {0, 10}, t, n));
    // A start inside gives t 0 and a normal facing back along the ray.
    EXPECT_EQ(t, 0);
    ExpectNear(n, {0, -1});

    ASSERT_TRUE(Raycast(CircleShape{{3, 0}, 1}, {0, 0}, {10, 0}, t, n));
    EXPECT_NEAR(t, 0.2f, 1e-5f);
    ExpectNear(n, {-1, 0});
}

TEST(Shapes, ConvexHullDropsInnerAndCollinearPoints) {
    const Vec2 pts[] = {{0, 0}, {2, 0}, {1, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 0}};
    Vec2 out[7];
    int n = ConvexHull(pts, 7, out);
    ASSERT_EQ(n, 4);
    PolygonShape s;
    EXPECT_TRUE(s.Set(out, n));  // counter-clockwise, or Set would reject it
}

TEST(Shapes, DegeneratePolygonIsRejected) {
    // These points lie on one line and enclose no area.
    const Vec2 flat[4] = {{0, 0}, {1, 0}, {1, 0}, {0, 0}};
    PolygonShape s;
    EXPECT_FALSE(s.Set(flat, 4));
    const Vec2 clockwise[3] = {{0, 0}, {0, 1}, {1, 0}};
    EXPECT_FALSE(s.Set(clockwise, 3));
}
