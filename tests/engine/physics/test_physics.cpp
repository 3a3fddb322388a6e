/*
 * Runs the 2D physics end to end through small scenes: it builds objects, steps the world and
 * checks the recorded callbacks, the world's statistics or the results of queries. Most tests
 * place shapes at distances worked out by hand, so the margins in the numbers matter when sizes
 * are changed. The larger ones fill a scene from a fixed random seed and compare the pair count
 * with a plain test of all pairs. Tests that loop over cases reuse one scene, so each round
 * destroys its objects and flushes them before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics2D.h"

#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

TEST_F(PhysicsTest, TriggerEntersOnceThenStaysEveryPass) {
    Circle("virus", {0, 0}, 0.5f);
    Circle("bullet", {0.4f, 0}, 0.1f, true);
    // The centres are 0.4 apart and the radii add up to 0.6, so they overlap. The virus was
    // created first and so hears first.
    EXPECT_EQ(Pass(), (Lines{"virus<bullet:enter", "bullet<virus:enter"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Pass(), (Lines{"virus<bullet:stay", "bullet<virus:stay"}));
}

TEST_F(PhysicsTest, OverlapStartsEnterExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject* virus, GameObject* bullet)> before;  // then one pass, nothing overlaps
        std::function<void(GameObject* virus, GameObject* bullet)> start;   // makes the overlap begin
    };
    // Each case keeps the two apart for one pass and then starts the overlap by another route. In
    // "grow" the centres are 1.0 apart: radii 0.2 + 0.1 fall short, 0.95 + 0.1 reach. In "scale
    // up" the virus goes from 0.5 x 0.2 = 0.1 to 0.5 x 2 = 1.0.
    const Case cases[] = {
        {"teleport", [](GameObject*, GameObject* b) { Move(b, {3, 0}); }, [](GameObject*, GameObject* b) { Move(b, {0.2f, 0}); }},
        {"enable", [](GameObject*, GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); },
         [](GameObject*, GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(true); }},
        {"activate", [](GameObject*, GameObject* b) { b->SetActive(false); }, [](GameObject*, GameObject* b) { b->SetActive(true); }},
        {"grow", [](GameObject* v, GameObject* b) { Move(b, {1.0f, 0}); v->GetComponent<CircleCollider2D>()->SetRadius(0.2f); },
         [](GameObject* v, GameObject*) { v->GetComponent<CircleCollider2D>()->SetRadius(0.95f); }},
        {"scale up", [](GameObject* v, GameObject* b) { Move(b, {1.0f, 0}); v->transform().SetLocalScale({0.2f, 0.2f, 1}); },
         [](GameObject* v, GameObject*) { v->transform().SetLocalScale({2, 1, 1}); }},  // radius x the larger axis
        {"parent moves", [](GameObject* v, GameObject* b) {
             // With a local position of (0, 0) the bullet sits wherever its parent is. The start
             // step moves only the parent, so the pass has to notice a world position that changed
             // without the bullet's own transform being set.
             GameObject* parent = GameObject::Create("parent");
             Move(parent, {4, 0});
             b->transform().SetParent(&parent->transform(), false);
             Move(b, {0, 0});
             (void)v;
         },
         [](GameObject*, GameObject* b) { Move(&b->transform().parent()->gameObject(), {0.1f, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* virus = Circle("virus", {0, 0}, 0.5f);
        GameObject* bullet = Circle("bullet", {0.2f, 0}, 0.1f, true);
        // Runs before the first pass of the round, so the pair has never been seen touching when
        // the overlap begins.
        c.before(virus, bullet);
        EXPECT_EQ(Pass(), Lines{});
        c.start(virus, bullet);
        EXPECT_EQ(Pass(), (Lines{"virus<bullet:enter", "bullet<virus:enter"}));
        // Two passes run and only the second is examined, which shows that the stay goes on and is
        // not just the pass right after the enter.
        Lines later = Pass();
        later = Pass();
        EXPECT_EQ(Count(later, "virus<bullet:enter"), 0);
        EXPECT_EQ(Count(later, "virus<bullet:stay"), 1);
        GameObject::Destroy(virus);
        GameObject::Destroy(bullet);
        // Destroy is deferred until FlushDestroys, so the bullet can still be asked for its parent
        // here. Only the "parent moves" case has one.
        if (bullet->transform().parent()) GameObject::Destroy(&bullet->transform().parent()->gameObject());
        scene.FlushDestroys();
        EXPECT_EQ(Pass(), Lines{});
    }
}

TEST_F(PhysicsTest, ColliderCreatedInsideAnOverlapEntersOnce) {
    Circle("virus", {0, 0}, 0.5f);
    Pass();
    // Created after a pass has already run and placed right on the virus, so there is no movement
    // that could announce the overlap.
    Circle("bullet", {0, 0}, 0.1f, true);
    EXPECT_EQ(Pass(), (Lines{"virus<bullet:enter", "bullet<virus:enter"}));
    EXPECT_EQ(Pass(), (Lines{"virus<bullet:stay", "bullet<virus:stay"}));
}

TEST_F(PhysicsTest, EndedOverlapEntersAgain) {
    struct Case {
        const char* name;
        std::function<void(GameObject* virus, GameObject* bullet)> end, restore;
    };
    // Each case ends a running overlap for one pass and then restores it. The centres are 0.3
    // apart at first, so shrinking the virus to 0.05 leaves a reach of 0.15 and parts them.
    // Parking moves the bullet instead, and its restore puts it back at 0.1 rather than 0.3.
    const Case cases[] = {
        {"disable", [](GameObject*, GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); },
         [](GameObject*, GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(true); }},
        {"deactivate", [](GameObject* v, GameObject*) { v->SetActive(false); }, [](GameObject* v, GameObject*) { v->SetActive(true); }},
        {"park", [](GameObject*, GameObject* b) { Move(b, {5000, 5000}); }, [](GameObject*, GameObject* b) { Move(b, {0.1f, 0}); }},
        {"shrink", [](GameObject* v, GameObject*) { v->GetComponent<CircleCollider2D>()->SetRadius(0.05f); },
         [](GameObject* v, GameObject*) { v->GetComponent<CircleCollider2D>()->SetRadius(0.5f); }},
        {"scale to zero", [](GameObject* v, GameObject*) { v->transform().SetLocalScale({0, 0, 1}); },
         [](GameObject* v, GameObject*) { v->transform().SetLocalScale({1, 1, 1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* virus = Circle("virus", {0, 0}, 0.5f);
        GameObject* bullet = Circle("bullet", {0.3f, 0}, 0.1f, true);
        EXPECT_EQ(Count(Pass(), "virus<bullet:enter"), 1);
        c.end(virus, bullet);
        // This pass has to run between the end and the restore, because it is the one that sees
        // the pair apart. There is no exit callback, so nothing at all is logged.
        EXPECT_EQ(Pass(), Lines{});
        c.restore(virus, bullet);
        const Lines again = Pass();
        EXPECT_EQ(Count(again, "virus<bullet:enter"), 1);
        EXPECT_EQ(Count(again, "bullet<virus:enter"), 1);
        GameObject::Destroy(virus);
        GameObject::Destroy(bullet);
        scene.FlushDestroys();
        // Lets one pass run without the destroyed pair before the next case builds objects with
        // the same names.
        Pass();
    }
}

TEST_F(PhysicsTest, DestroyedColliderStopsPairingAndANewOneEnters) {
    Circle("virus", {0, 0}, 0.5f);
    GameObject* bullet = Circle("bullet", {0.3f, 0}, 0.1f, true);
    Pass();
    GameObject::Destroy(bullet);
    scene.FlushDestroys();
    EXPECT_EQ(Pass(), Lines{});
    // The same name, place and size as the destroyed bullet, yet it must enter: a contact belongs
    // to the collider, not to what it looks like.
    Circle("bullet", {0.3f, 0}, 0.1f, true);
    EXPECT_EQ(Pass(), (Lines{"virus<bullet:enter", "bullet<virus:enter"}));
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverPair) {
    GameObject* go = Circle("ship", {0, 0}, 0.5f, true);
    // The ship now has two colliders but one Recorder, which hears the events of both. That is why
    // "ship<child:enter" is expected twice.
    go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    GameObject* child = Circle("child", {0, 0}, 0.2f, true);
    // Being a child does not make it part of the ship: pairs are left out only between colliders
    // of the same object.
    child->transform().SetParent(&go->transform(), false);
    const Lines lines = Pass();
    // Only the child (another object) pairs, once with each of the ship's two colliders.
    EXPECT_EQ(Count(lines, "ship<ship:enter"), 0);
    EXPECT_EQ(Count(lines, "ship<child:enter"), 2);
    EXPECT_EQ(Count(lines, "child<ship:enter"), 2);
}

TEST_F(PhysicsTest, CollisionNormalPointsTowardsTheReceiver) {
    struct Case {
        const char* name;
        std::function<GameObject*(PhysicsTest&)> makeOther;
        Vec2 circleAt;
        Vec2 circleNormal;  // on the circle; the other side gets the opposite
    };
    // Every placement overlaps by 0.1. The left wall's inner face is at -6.4 + 1 = -5.4 and the
    // ball at -5.2 reaches -5.5. The two circles are 0.7 apart with radii adding up to 0.8.
    const Case cases[] = {
        {"left wall", [](PhysicsTest& t) { return t.Box("WallLeft", {-6.4f, 0}, {2, 22}); }, {-5.2f, 1}, {1, 0}},
        {"right wall", [](PhysicsTest& t) { return t.Box("WallRight", {6.4f, 0}, {2, 22}); }, {5.2f, -2}, {-1, 0}},
        {"top wall", [](PhysicsTest& t) { return t.Box("WallTop", {0, 10.6f}, {14, 2}); }, {1, 9.4f}, {0, -1}},
        {"circle to the right", [](PhysicsTest& t) { return t.Circle("other", {1, 0}, 0.5f); }, {0.3f, 0}, {-1, 0}},
        {"circle above", [](PhysicsTest& t) { return t.Circle("other", {0, 1}, 0.5f); }, {0, 0.3f}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* other = c.makeOther(*this);
        GameObject* ball = Circle("ball", c.circleAt, 0.3f);
        Pass();
        // References to the recorders' own lists, so they also show what later passes add. They
        // must not be used once the objects are flushed below.
        auto& mine = ball->GetComponent<Recorder>()->collisions;
        auto& theirs = other->GetComponent<Recorder>()->collisions;
        ASSERT_EQ(mine.size(), 1u);
        ASSERT_EQ(theirs.size(), 1u);
        EXPECT_EQ(mine[0].gameObject, other);
        // In a Collision2D, collider is the other side's collider and otherCollider is the
        // receiver's own, which is easy to read the wrong way round.
        EXPECT_EQ(mine[0].collider, other->GetComponent<Collider2D>());
        EXPECT_EQ(mine[0].otherCollider, ball->GetComponent<Collider2D>());
        // The normal points from the other object to the one being told. A ball to the right of
        // the left wall gets (1, 0), and the wall gets (-1, 0) for the same contact.
        EXPECT_NEAR(mine[0].GetContact(0).normal.x, c.circleNormal.x, 1e-5f);
        EXPECT_NEAR(mine[0].GetContact(0).normal.y, c.circleNormal.y, 1e-5f);
        EXPECT_NEAR(theirs[0].GetContact(0).normal.x, -c.circleNormal.x, 1e-5f);
        EXPECT_NEAR(theirs[0].GetContact(0).normal.y, -c.circleNormal.y, 1e-5f);
        // The point lies between the surfaces, within the overlap.
        const Vec2 p = mine[0].GetContact(0).point;
        EXPECT_LT(Vec2::Distance(p, c.circleAt), 0.3f + 1e-4f);
        // Separation is negative while the shapes overlap.
        EXPECT_LT(mine[0].GetContact(0).separation, 0);
        // One enter only; collisions have no stay callback.
        Pass();
        EXPECT_EQ(mine.size(), 1u);
        GameObject::Destroy(other);
        GameObject::Destroy(ball);
        scene.FlushDestroys();
    }
}

TEST_F(PhysicsTest, BoxFollowsRotationAndScale) {
    GameObject* bar = Box("bar", {0, 0}, {2, 0.2f}, true);
    GameObject* probe = Circle("probe", {0, 0.8f}, 0.1f);
    // The bar lies flat and reaches up to 0.1, while the probe's lowest point is at 0.7.
    EXPECT_EQ(Count(Pass(), "probe<bar:enter"), 0);
    bar->transform().SetLocalRotation(90);
    // Upright, the bar reaches y = 1 and covers the probe at 0.8.
    EXPECT_EQ(Count(Pass(), "probe<bar:enter"), 1);
    // The probe's centre is 0.8 x 0.707 = 0.57 from the bar's axis, more than the 0.1 + 0.1 the
    // two shapes span. This empty pass also ends the contact, so the next overlap counts as an
    // enter.
    bar->transform().SetLocalRotation(45);  // the probe is off the diagonal
    EXPECT_EQ(Pass(), Lines{});
    // Scaled by a rotated parent: a 2 x 0.2 bar made 2 x 0.6 and turned upright.
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalRotation(90);
    bar->transform().SetParent(&parent->transform(), false);
    bar->transform().SetLocalRotation(0);
    bar->transform().SetLocalScale({1, 3, 1});
    // The scaled bar is 0.3 wide on each side of its axis, so a probe at 0.25 touches it. Unscaled
    // it would reach only 0.1 and miss the probe's near edge at 0.15, so the hit proves that the
    // scale was applied.
    Move(probe, {0.25f, 0});
    EXPECT_EQ(Count(Pass(), "probe<bar:enter"), 1);
    // The near edge is now at 0.35, just past the bar's 0.3.
    Move(probe, {0.45f, 0});
    EXPECT_EQ(Pass(), Lines{});
}

TEST_F(PhysicsTest, CircleRadiusScalesByTheLargerAxis) {
    GameObject* v = Circle("virus", {0, 0}, 0.5f);
    Circle("probe", {1.5f, 0}, 0.1f, true);
    // The larger axis is judged by size without its sign: -3 gives a radius of 1.5, which reaches
    // the probe whose near edge is at 1.4. Taking the signed maximum would give 0.5 and no
    // contact.
    v->transform().SetLocalScale({1, -3, 1});
    EXPECT_EQ(Count(Pass(), "probe<virus:enter"), 1);
    v->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(Pass(), Lines{});
}

TEST_F(PhysicsTest, PolygonColliderUsesItsConvexPoints) {
    GameObject* tri = GameObject::Create("tri");
    auto* poly = tri->AddComponent<PolygonCollider2D>();
    const Vec2 pts[] = {{0, 0}, {2, 0}, {0, 2}};
    poly->SetPoints(pts);
    tri->AddComponent<Recorder>();
    // The slanted edge runs along x + y = 2, and (1.2, 1.2) lies 0.28 beyond it, more than the
    // probe's radius. It is still inside the triangle's bounding box, so a test by boxes alone
    // would report a hit.
    GameObject* probe = Circle("probe", {1.2f, 1.2f}, 0.1f, true);  // beyond the slanted edge
    EXPECT_EQ(Pass(), Lines{});
    // The sum is now 1.6, so the probe's centre is inside the triangle.
    Move(probe, {0.8f, 0.8f});
    EXPECT_EQ(Count(Pass(), "tri<probe:enter"), 1);
}

TEST_F(PhysicsTest, LayerMatrixFiltersPairs) {
    constexpr int kBullet = 9, kVirus = 8;
    // Layer 9 ignores itself, so the two bullets, only 0.1 apart, must not meet, while both still
    // meet the virus on layer 8.
    Physics2D::IgnoreLayerCollision(kBullet, kBullet);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kBullet, kBullet));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kBullet, kVirus));
    Circle("b1", {0, 0}, 0.2f, true, kBullet);
    Circle("b2", {0.1f, 0}, 0.2f, true, kBullet);
    Circle("v", {0.2f, 0}, 0.5f, false, kVirus);
    Lines lines = Pass();
    EXPECT_EQ(Count(lines, "b1<b2:enter"), 0);
    EXPECT_EQ(Count(lines, "v<b1:enter"), 1);
    EXPECT_EQ(Count(lines, "v<b2:enter"), 1);

    Physics2D::IgnoreLayerCollision(kVirus, kBullet);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kBullet, kVirus));  // symmetric
    // Nothing moved. The matrix alone ends the running pairs, without a stay or any other event.
    EXPECT_EQ(Pass(), Lines{});
    // Passing false as the third argument lets the layers meet again.
    Physics2D::IgnoreLayerCollision(kBullet, kVirus, false);
    lines = Pass();
    EXPECT_EQ(Count(lines, "v<b1:enter"), 1);  // the pair ended while ignored
    EXPECT_EQ(Count(lines, "b1<b2:enter"), 0);

    // Reset clears the layer matrix, so a test that calls it midway has to set its ignored layers
    // again.
    Physics2D::Reset();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kBullet, kBullet));
}

TEST_F(PhysicsTest, StaticCollidersNeverMeetEachOther) {
    GameObject* a = Box("wallA", {0, 0}, {2, 2});
    GameObject* b = Box("wallB", {0.5f, 0}, {2, 2});
    a->GetComponent<Collider2D>()->SetStatic(true);
    b->GetComponent<Collider2D>()->SetStatic(true);
    EXPECT_EQ(Pass(), Lines{});
    // The ball is not static and lies inside both walls, so it meets each of them although they
    // ignore each other.
    Circle("ball", {0, 0}, 0.1f);
    const Lines lines = Pass();
    EXPECT_EQ(Count(lines, "ball<wallA:collide"), 1);
    EXPECT_EQ(Count(lines, "ball<wallB:collide"), 1);
    EXPECT_EQ(Count(lines, "wallA<wallB:collide"), 0);
    // A static wall moved at run time is seen at its new place.
    Move(a, {-5, 0});
    Move(b, {-5, 0});
    Pass();
    Move(a, {0, 0});
    EXPECT_EQ(Count(Pass(), "ball<wallA:collide"), 1);
}

TEST_F(PhysicsTest, ParkedCollidersCostNothingAndNeverPair) {
    // Layer 9 is explicitly allowed to meet itself. Inside the grid, the 500 circles on one spot
    // would make 500 x 499 / 2 = 124750 pairs.
    Physics2D::IgnoreLayerCollision(9, 9, false);
    for (int i = 0; i < 500; ++i) Circle("parked", {5000, 5000}, 0.1f, true, 9);
    Circle("virus", {0, 0}, 0.5f, false, 8);
    EXPECT_EQ(Pass(), Lines{});
    // All 501 colliders are known to the world, but only the virus lies in the grid. With no
    // partner there it yields no candidate pair, so the parked ones never reach the exact tests.
    EXPECT_EQ(Physics2D::world().stats().colliders, 501);
    EXPECT_EQ(Physics2D::world().stats().inGrid, 1);
    EXPECT_EQ(Physics2D::world().stats().candidates, 0);
}

TEST_F(PhysicsTest, CallbacksMayParkAndCreateDuringThePass) {
    // A bullet touching two viruses hits both even though the first hit parks it; a bullet created by a
    // callback inside a virus enters at the next pass.
    GameObject* v1 = Circle("v1", {-0.3f, 0}, 0.5f);
    Circle("v2", {0.3f, 0}, 0.5f);
    GameObject* bullet = Circle("bullet", {0, 0}, 0.1f, true);
    bool spawned = false;
    // Runs in the middle of dispatch. Moving the bullet does not withdraw its event with v2,
    // because that pair was found before any callback ran.
    v1->GetComponent<Recorder>()->onEnter = [&](Collider2D& other) {
        Move(&other.gameObject(), {5000, 5000});
        if (!spawned) {
            spawned = true;
            // At 0.6 the new bullet overlaps v2 (0.3 apart) but not v1 (0.9 apart, with radii
            // adding up to 0.6).
            Circle("spawned", {0.6f, 0}, 0.1f, true);
        }
    };
    Lines lines = Pass();
    EXPECT_EQ(Count(lines, "v1<bullet:enter"), 1);
    EXPECT_EQ(Count(lines, "v2<bullet:enter"), 1);
    EXPECT_EQ(Count(lines, "bullet<v2:enter"), 1);
    EXPECT_EQ(Count(lines, "v2<spawned:enter"), 0);
    lines = Pass();
    EXPECT_EQ(Count(lines, "v2<spawned:enter"), 1);
    EXPECT_EQ(Count(lines, "v2<bullet:stay"), 0);  // parked: the pair ended
    (void)bullet;
}

TEST_F(PhysicsTest, DestroyedOrDisabledInACallbackGetsNoFurtherEvents) {
    struct Case {
        const char* name;
        std::function<void(Collider2D&)> act;
    };
    // Each act removes the bullet from play while its first event is being delivered. Destroying
    // is deferred, but the events must stop at once, just as when it is disabled.
    const Case cases[] = {
        {"destroy object", [](Collider2D& c) { GameObject::Destroy(&c.gameObject()); }},
        {"destroy collider", [](Collider2D& c) { GameObject::Destroy(&c); }},
        {"disable collider", [](Collider2D& c) { c.SetEnabled(false); }},
        {"deactivate object", [](Collider2D& c) { c.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* virus = Circle("virus", {0, 0}, 0.5f);
        GameObject* bullet = Circle("bullet", {0, 0}, 0.1f, true);
        GameObject* second = Circle("second", {0.2f, 0}, 0.5f);  // created after: its pair dispatches later
        // All three objects overlap, so the order is virus with bullet, virus with second, bullet
        // with second. The act runs in the very first callback, leaving the bullet's own side and
        // the last pair to be dropped.
        virus->GetComponent<Recorder>()->onEnter = [&](Collider2D& other) {
            if (&other.gameObject() == bullet) c.act(other);
        };
        const Lines lines = Pass();
        EXPECT_EQ(Count(lines, "virus<bullet:enter"), 1);
        EXPECT_EQ(Count(lines, "bullet<virus:enter"), 0);
        EXPECT_EQ(Count(lines, "second<bullet:enter"), 0);
        // A pair without the bullet is untouched by what the callback did.
        EXPECT_EQ(Count(lines, "virus<second:collide"), 1);
        // The case may have freed the bullet: clean up by id, never through a stale pointer.
        const std::uint64_t ids[] = {virus->GetInstanceID(), bullet->GetInstanceID(), second->GetInstanceID()};
        scene.FlushDestroys();
        Pass();
        for (std::uint64_t id : ids) GameObject::Destroy(scene.FindById(id));
        scene.FlushDestroys();
    }
}

TEST_F(PhysicsTest, DispatchFollowsCreationOrderNotPlace) {
    // Created in one order, placed so that grid order differs; events go by (lower id, higher id).
    GameObject* a = Circle("a", {3, 5}, 0.5f, true);
    GameObject* b = Circle("b", {-3, -5}, 0.5f, true);
    GameObject* c = Circle("c", {3, 5.2f}, 0.5f, true);
    GameObject* d = Circle("d", {-3, -5.2f}, 0.5f, true);
    (void)a, (void)b, (void)c, (void)d;
    EXPECT_EQ(Pass(), (Lines{"a<c:enter", "c<a:enter", "b<d:enter", "d<b:enter"}));
    EXPECT_EQ(Pass(), (Lines{"a<c:stay", "c<a:stay", "b<d:stay", "d<b:stay"}));
}

TEST_F(PhysicsTest, BusyScenesDispatchInPairOrder) {
    // Hundreds of pairs, found by the probe layer in grid order, still come out by (lower id, higher id).
    Physics2D::IgnoreLayerCollision(1, 1);
    // A fixed seed makes a failing scene come back on the next run.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-4, 4);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 400; ++i) {
        // Every eighth object is a big circle on layer 0, which meets itself and the probes. The
        // other 350 are small probes on layer 1 that ignore each other.
        const bool big = i % 8 == 0;
        // The name is the creation index, which ExpectPairOrder reads back as the object's place
        // in the order.
        objects.push_back(Circle(std::to_string(i), {pos(rng), pos(rng)}, big ? 0.8f : 0.15f, true, big ? 0 : 1));
    }
    for (int frame = 0; frame < 3; ++frame) {
        const Lines lines = Pass();
        // Two lines per pair, so this asks for more than 200 pairs. A sparse scene could be in
        // order by chance.
        ASSERT_GT(lines.size(), 400u) << frame;
        ASSERT_NO_FATAL_FAILURE(ExpectPairOrder(lines, frame));
        for (GameObject* go : objects) Move(go, {pos(rng), pos(rng)});
    }
}

// By object count: the self-colliding layer is swept when small and gridded when large.
class PhysicsSceneSizeTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

// Only layer 0 meets itself, and it gets every third object: 50 of 150 and 110 of 330.
INSTANTIATE_TEST_SUITE_P(Sizes, PhysicsSceneSizeTest, ::testing::Values(150, 330));

TEST_P(PhysicsSceneSizeTest, GridMatchesAllPairsOnRandomScenes) {
    // Small cells and big shapes: pairs spanning many cells must still be reported once. Three layers,
    // two of them ignoring themselves (so one looks itself up in the other's grid), a few static
    // boxes, and one long box among the small ones.
    PhysicsSettings s;
    s.gridMin = {-4, -4};
    s.gridMax = {4, 4};
    s.cellSize = 0.35f;
    Physics2D::world().Configure(s);
    Physics2D::IgnoreLayerCollision(1, 1);
    Physics2D::IgnoreLayerCollision(2, 2);
    std::mt19937 rng(7);
    // Positions reach 5 while the grid ends at 4, so some objects lie outside or across its
    // border. The largest random size covers more than four cells of 0.35.
    std::uniform_real_distribution<float> pos(-5, 5), size(0.05f, 1.5f), angle(0, 360);
    std::vector<GameObject*> objects;
    for (int i = 0; i < GetParam(); ++i) {
        const std::string name = "o" + std::to_string(i);
        const int layer = i % 3;
        const float w = size(rng), h = i == 4 ? 6.0f : size(rng);
        // Object 4 would be a circle by its index but is forced to be the box of length 6, about
        // 17 cells long. It stays on layer 1, among shapes no longer than 1.5.
        GameObject* go = (i % 3 == 0 || i == 4) ? Box(name, {pos(rng), pos(rng)}, {w, h}, i % 2 == 0, layer)
                                               : Circle(name, {pos(rng), pos(rng)}, w * 0.5f, i % 2 == 0, layer);
        go->transform().SetLocalRotation(angle(rng));
        if (i % 7 == 0) go->GetComponent<Collider2D>()->SetStatic(true);
        objects.push_back(go);
    }
    for (int frame = 0; frame < 6; ++frame) {
        for (GameObject* go : objects) {
            // Static colliders stay in place except at frame 3, so whatever is kept about them
            // between passes must be both reused and renewed within one run.
            if (!go->GetComponent<Collider2D>()->isStatic() || frame == 3) Move(go, {pos(rng), pos(rng)});
        }
        Physics2D::Step();
        ASSERT_EQ(Physics2D::world().Validate(), "") << frame;
        // The expected set from the exact tests, counting only shapes that touch the grid.
        int expected = 0;
        const Aabb grid{s.gridMin, s.gridMax};
        for (size_t i = 0; i < objects.size(); ++i) {
            for (size_t j = i + 1; j < objects.size(); ++j) {
                auto* ci = objects[i]->GetComponent<Collider2D>();
                auto* cj = objects[j]->GetComponent<Collider2D>();
                // A collider outside the grid takes no part in the pass, even where the exact
                // shapes overlap.
                if (!ci->bounds().Overlaps(grid) || !cj->bounds().Overlaps(grid)) continue;
                if (ci->isStatic() && cj->isStatic()) continue;
                if (Physics2D::GetIgnoreLayerCollision(ci->layer(), cj->layer())) continue;
                WorldShape s1, s2;
                ci->GetWorldShape(s1);
                cj->GetWorldShape(s2);
                const bool hit = OverlapsByKind(s1, s2);
                expected += hit;
                // Checks each eligible pair on its own, misses included, so a failure names the
                // two objects.
                EXPECT_EQ(Physics2D::world().IsTouching(*ci, *cj), hit) << frame << ": " << i << " " << j;
            }
        }
        // The total catches what IsTouching cannot show: a pair counted twice, or one that should
        // have been left out.
        EXPECT_EQ(Physics2D::world().stats().pairs, expected);
    }
}

TEST_F(PhysicsTest, ProbesFollowWallsThatMoveResizeOrGoAndProbesThatGrow) {
    // Small triggers that ignore each other meet only a static wall, so their lookup grid holds walls
    // alone and is kept between passes: every change to the wall or the probes' size must still show.
    struct Case {
        const char* name;
        std::function<void(GameObject& wall, GameObject& far)> change;
        int pairsAfter;
    };
    // The wall spans x from -0.5 to 0.5 and y from -0.25 to 0.25. Widened to 5 it covers all eight
    // probes of the row. Moved to y = 1.5 it meets only the far probe. Grown to 1.4, the far probe
    // reaches down to y = 0.1 and touches the wall, making 3 + 1 = 4.
    const Case cases[] = {
        {"move the wall away", [](GameObject& wall, GameObject&) { Move(&wall, {0, 4}); }, 0},
        {"widen the wall", [](GameObject& wall, GameObject&) { wall.GetComponent<BoxCollider2D>()->SetSize({5, 0.5f}); }, 8},
        {"disable the wall", [](GameObject& wall, GameObject&) { wall.GetComponent<Collider2D>()->SetEnabled(false); }, 0},
        {"move the wall onto the far probe", [](GameObject& wall, GameObject&) { Move(&wall, {0, 1.5f}); }, 1},
        {"grow the far probe", [](GameObject&, GameObject& far) { far.GetComponent<CircleCollider2D>()->SetRadius(1.4f); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics2D::Reset();
        // Reset cleared the matrix, so the probes must be told again to ignore each other in every
        // case.
        Physics2D::IgnoreLayerCollision(1, 1);
        std::vector<GameObject*> objects;
        for (int i = 0; i < 8; ++i) objects.push_back(Circle("p", {-2 + 0.5f * static_cast<float>(i), 0}, 0.1f, true, 1));
        GameObject* far = Circle("far", {0, 1.5f}, 0.1f, true, 1);
        objects.push_back(far);
        GameObject* wall = Box("wall", {0, 0}, {1, 0.5f}, false, 2);
        wall->GetComponent<Collider2D>()->SetStatic(true);
        objects.push_back(wall);
        // Several passes run before the change, so that the lookup grid is already being reused
        // when the wall or probe changes.
        for (int pass = 0; pass < 3; ++pass) Pass();
        EXPECT_EQ(Physics2D::world().stats().pairs, 3);  // the probes at -0.5, 0 and 0.5
        c.change(*wall, *far);
        Pass();
        EXPECT_EQ(Physics2D::world().Validate(), "");
        EXPECT_EQ(Physics2D::world().stats().pairs, c.pairsAfter);
        // The number worked out by hand and the recount by exact tests must both agree with the
        // world.
        EXPECT_EQ(Physics2D::world().stats().pairs, AllPairsCount(objects));
        for (GameObject* go : objects) GameObject::Destroy(go);
        scene.FlushDestroys();
    }
}

TEST_F(PhysicsTest, ObjectsThatChangeLayerOrTurnStaticPairAsTheExactTestsSay) {
    // Each pass files the colliders by layer as it meets them; objects that swap layers, a layer that
    // empties and fills again, and colliders turning static must leave nothing behind from an earlier
    // pass.
    Physics2D::IgnoreLayerCollision(1, 1);
    Physics2D::IgnoreLayerCollision(3, 3);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-3, 3);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 60; ++i) {
        // The objects are spread evenly over layers 1, 2 and 3, of which only layer 2 meets
        // itself.
        objects.push_back(Circle(std::to_string(i), {pos(rng), pos(rng)}, i % 5 == 0 ? 0.7f : 0.2f, i % 2 == 0, 1 + i % 3));
    }
    for (int pass = 0; pass < 8; ++pass) {
        for (size_t i = 0; i < objects.size(); ++i) {
            GameObject* go = objects[i];
            // A different quarter of the objects moves on one layer in each pass.
            if ((i + static_cast<size_t>(pass)) % 4 == 0) go->SetLayer(1 + (go->layer() % 3));  // 1 -> 2 -> 3 -> 1
            // Comes after the line above and overrides it, so at pass 4 no object is left on layer
            // 2. At pass 5 the quarter that moves on fills it again from layer 1.
            if (pass == 4) go->SetLayer(i % 2 == 0 ? 1 : 3);                                    // layer 2 empties
            // Objects 0, 9, 18 and so on up to 54 turn static, seven in all. They are still moved
            // below, in this pass and the next.
            if (pass == 6 && i % 9 == 0) go->GetComponent<Collider2D>()->SetStatic(true);
            Move(go, {pos(rng), pos(rng)});
        }
        const Lines lines = Pass();
        ASSERT_EQ(Physics2D::world().Validate(), "") << pass;
        ASSERT_NO_FATAL_FAILURE(ExpectPairOrder(lines, pass));
        EXPECT_EQ(Physics2D::world().stats().pairs, AllPairsCount(objects)) << pass;
        // The positions stay within 3 of the origin, so all 60 are in the grid in every pass. One
        // filed twice or lost in a layer change would alter the count.
        EXPECT_EQ(Physics2D::world().stats().inGrid, 60) << pass;
    }
}

TEST_F(PhysicsTest, PairsOfSeveralLayersDispatchInPairOrder) {
    // Pairs come from several passes (a layer meeting itself, probe layers looking into the others'
    // grids, static walls); the events still go by (lower id, higher id) and match the exact tests.
    // Creation order decides how far each pass's output is from that order: mixed across layers, with
    // the probes first (each pass already in order), or with a crowd whose own pass yields hundreds.
    struct Case {
        const char* name;
        bool crowd, probesFirst;
    };
    const Case cases[] = {{"mixed", false, false}, {"probes first", false, true}, {"crowded self layer", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics2D::Reset();
        Physics2D::IgnoreLayerCollision(1, 1);
        Physics2D::IgnoreLayerCollision(2, 2);
        std::mt19937 rng(c.crowd ? 5 : 3);
        std::uniform_real_distribution<float> pos(-4, 4), spot(-1, 1);
        std::uniform_int_distribution<int> pick(0, 9);
        enum Kind { kSolid, kBig, kWall, kProbe };
        std::vector<Kind> kinds;
        // About one in ten is solid and one in ten big. A wall can only come at 7, 97, 187 or 277,
        // so there are four at most, and the rest are probes.
        for (int i = 0; i < 360; ++i) {
            const int roll = pick(rng);
            kinds.push_back(roll == 0 ? kSolid : roll == 1 ? kBig : i % 90 == 7 ? kWall : kProbe);
        }
        // Only the kinds are reordered, before any object exists. Names and ids are given
        // afterwards, so the number in a name still follows creation order.
        if (c.probesFirst) std::stable_partition(kinds.begin(), kinds.end(), [](Kind k) { return k == kProbe; });
        std::vector<GameObject*> objects;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const std::string name = std::to_string(i);
            GameObject* go;
            switch (kinds[i]) {
                case kSolid:
                    // The crowd packs its solids within 1 of the origin with radius 0.5, so that
                    // many overlap each other. Solids sit on layer 0, the only layer here that
                    // meets itself apart from the walls' layer, whose members are all static.
                    go = c.crowd ? Circle(name, {spot(rng), spot(rng)}, 0.5f) : Circle(name, {pos(rng), pos(rng)}, 0.4f);
                    break;
                case kBig:
                    go = Circle(name, {pos(rng), pos(rng)}, 0.6f, true, 2);
                    break;
                case kWall:
                    go = Box(name, {pos(rng), pos(rng)}, {3, 0.4f}, false, 3);
                    go->GetComponent<Collider2D>()->SetStatic(true);
                    break;
                default:
                    go = Circle(name, {pos(rng), pos(rng)}, 0.12f, true, 1);
                    break;
            }
            objects.push_back(go);
        }
        for (int frame = 0; frame < 3; ++frame) {
            const Lines lines = Pass();
            ASSERT_EQ(Physics2D::world().Validate(), "") << frame;
            // More than 64 pairs, at two lines each.
            ASSERT_GT(lines.size(), 128u) << frame;
            ASSERT_NO_FATAL_FAILURE(ExpectPairOrder(lines, frame));
            EXPECT_EQ(Physics2D::world().stats().pairs, AllPairsCount(objects)) << frame;
            for (GameObject* go : objects) {
                // The walls keep their places while everything else jumps, so their contacts
                // change only through the others.
                if (!go->GetComponent<Collider2D>()->isStatic()) Move(go, {pos(rng), pos(rng)});
            }
        }
        for (GameObject* go : objects) GameObject::Destroy(go);
        scene.FlushDestroys();
    }
}

TEST_F(PhysicsTest, ACallbackThatCreatesOrParksOthersKeepsItsOwnEventGoing) {
    // Creating or parking other colliders changes the world mid-event; the event itself stays valid, so
    // the other side still hears of it.
    const std::function<void(PhysicsTest&)> acts[] = {
        [](PhysicsTest& t) { t.Circle("spawned", {3, 3}, 0.2f, true); },
        [](PhysicsTest& t) { t.scene.FindById(t.bystander)->GetComponent<Collider2D>()->SetEnabled(false); },
    };
    for (const auto& act : acts) {
        GameObject* virus = Circle("virus", {0, 0}, 0.5f);
        GameObject* bullet = Circle("bullet", {0, 0}, 0.1f, true);
        // The acts take just the fixture, so the bystander reaches them through a member holding
        // its id. It is set anew each round, as the previous one was destroyed.
        bystander = Circle("bystander", {-3, -3}, 0.2f)->GetInstanceID();
        virus->GetComponent<Recorder>()->onEnter = [&](Collider2D&) { act(*this); };
        const Lines lines = Pass();
        EXPECT_EQ(Count(lines, "virus<bullet:enter"), 1);
        EXPECT_EQ(Count(lines, "bullet<virus:enter"), 1);
        // The spawned circle and the bystander are far from the pair and from each other, so the
        // pair's stay is the whole log.
        EXPECT_EQ(Pass(), (Lines{"virus<bullet:stay", "bullet<virus:stay"}));
        virus->GetComponent<Recorder>()->onEnter = nullptr;
        (void)bullet;
        // The spawned circle has no pointer here, so the cleanup goes through the scene's roots.
        for (GameObject* go : scene.roots()) GameObject::Destroy(go);
        scene.FlushDestroys();
    }
}

TEST_F(PhysicsTest, OverlapCircleSeesTriggersAndHonoursTheCap) {
    for (int i = 0; i < 5; ++i) Circle("t" + std::to_string(i), {0.1f * static_cast<float>(i), 0}, 0.2f, true, 8);
    Circle("solid", {0, 0.3f}, 0.2f, false, 8);
    Circle("otherLayer", {0, 0}, 0.2f, false, 3);
    GameObject* off = Circle("off", {0, 0}, 0.2f, true, 8);
    Circle("far", {4, 0}, 0.2f, true, 8);
    Physics2D::Step();
    // Switched off after the step, with no pass in between: the query must leave it out at once.
    off->GetComponent<Collider2D>()->SetEnabled(false);

    Collider2D* results[10] = {};
    // The mask has one bit per layer, here bit 8. The five triggers and the solid circle match,
    // while the switched-off one, the one on layer 3 and the far one do not.
    const int n = Physics2D::OverlapCircle({0, 0}, 0.5f, 1u << 8, results);
    ASSERT_EQ(n, 6);
    EXPECT_EQ(results[0]->gameObject().name(), "t0");  // in id order
    EXPECT_EQ(results[5]->gameObject().name(), "solid");
    Collider2D* few[3] = {};
    // The array's size is the cap. Three of the six matches are returned, and they are the three
    // with the lowest ids.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f, 1u << 8, few), 3);
    EXPECT_EQ(few[2]->gameObject().name(), "t2");
    // The circle on layer 3 is now included, making seven.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f, kAllLayers, results), 7);
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0}, 0.5f, 1u << 8)->gameObject().name(), "far");
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 0.5f, kAllLayers), nullptr);
}

TEST_F(PhysicsTest, LinecastReportsNearestHitPointAndNormal) {
    Circle("near", {0, 3}, 0.5f, true, 8);
    Circle("farther", {0, 6}, 0.5f, false, 8);
    // Nearest to the start but on layer 2. Without the mask it would be hit at y = 0.5.
    Circle("ignored", {0, 1}, 0.5f, false, 2);
    GameObject* tilted = Box("tilted", {4, 4}, {1, 1}, false, 8);
    tilted->transform().SetLocalRotation(45);
    Physics2D::Step();

    RaycastHit2D hit = Physics2D::Linecast({0, 0}, {0, 100}, 1u << 8);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    // The circle at y = 3 with radius 0.5 is entered at 2.5. The fraction is that distance over
    // the line's length: 2.5 / 100 = 0.025.
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.fraction, 0.025f, 1e-5f);

    RaycastHit2D all[4];
    // Results come nearest first, and four slots leave room for both hits.
    EXPECT_EQ(Physics2D::LinecastAll({0, 0}, {0, 100}, 1u << 8, all), 2);
    EXPECT_EQ(all[1].collider->gameObject().name(), "farther");
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {0, 2}, 1u << 8).collider, nullptr);  // too short

    // Across a diamond: from the left it meets the corner's lower-left face.
    hit = Physics2D::Linecast({2, 3.8f}, {6, 3.8f}, 1u << 8);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "tilted");
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(hit.normal.y, -std::sqrt(0.5f), 1e-4f);
    // The diamond's left corner is at 4 - 0.707 on the height y = 4. The line runs 0.2 below it
    // and the face slopes at 45 degrees, so the hit is 0.2 further right, at about 3.493.
    EXPECT_NEAR(hit.point.x, 4 - std::sqrt(0.5f) + 0.2f, 1e-3f);

    // Starting inside a collider: hit at the start, normal against the direction.
    hit = Physics2D::Linecast({0, 6}, {0, 100}, 1u << 8);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "farther");
    // A start inside counts as a hit at distance zero, not at the far side where the line leaves
    // the circle.
    EXPECT_EQ(hit.fraction, 0);
    EXPECT_NEAR(hit.normal.y, -1, 1e-5f);
}

TEST_F(PhysicsTest, TemplatesReadColliderFields) {
    // Makes the collider types known by name, which the "type" entries of the node rely on.
    RegisterPhysicsComponents();
    EXPECT_TRUE(ComponentRegistry::Has("CircleCollider2D"));
    EXPECT_TRUE(ComponentRegistry::Has("BoxCollider2D"));
    EXPECT_TRUE(ComponentRegistry::Has("PolygonCollider2D"));
    const auto node = nlohmann::json::parse(R"({
        "name": "thing", "layer": 8, "tag": "Bullet",
        "components": [
            { "type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "offset": [0, 0.5] },
            { "type": "BoxCollider2D", "size": [2, 3], "isStatic": true, "enabled": false },
            { "type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]] }
        ]})");
    GameObject* go = Templates::InstantiateNode(node, nullptr, "test");
    ASSERT_NE(go, nullptr);
    auto* circle = go->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    // Exact comparison works because 0.25 and the other fractions in the node have exact float
    // values.
    EXPECT_EQ(circle->radius(), 0.25f);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(circle->offset(), (Vec2{0, 0.5f}));
    EXPECT_EQ(circle->layer(), 8);
    EXPECT_TRUE(circle->CompareTag("Bullet"));
    auto* box = go->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), (Vec2{2, 3}));
    EXPECT_TRUE(box->isStatic());
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(go->GetComponent<PolygonCollider2D>()->hull().size(), 3u);
    // The circle's offset counts: it reaches (0, 0.7).
    Physics2D::Step();
    // The circle's centre is at 0.5 and its radius is 0.25, so its top is at 0.75.
    EXPECT_NE(Physics2D::OverlapCircle({0, 0.7f}, 0.01f, 1u << 8), nullptr);
    // Asks the circle itself, since the triangle's edge also runs through (0, 0.7) and could
    // answer the query above.
    EXPECT_TRUE(circle->OverlapPoint({0, 0.7f}));
    // This point is 0.4 below the shifted centre and so outside. Without the offset it would lie
    // within the radius.
    EXPECT_FALSE(circle->OverlapPoint({0, 0.1f}));
}
