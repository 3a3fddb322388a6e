// Colliders that leave the pass and come back before the next one: whatever happened in between, the
// next pass must report their overlaps as new.
#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Toggle {
    const char* name;
    void (*off)(GameObject&);
    void (*on)(GameObject&);
};
const Toggle kToggles[] = {
    {"SetEnabled", [](GameObject& go) { go.GetComponent<Collider2D>()->SetEnabled(false); },
     [](GameObject& go) { go.GetComponent<Collider2D>()->SetEnabled(true); }},
    {"SetActive", [](GameObject& go) { go.SetActive(false); }, [](GameObject& go) { go.SetActive(true); }},
};

}  // namespace

TEST_F(PhysicsTest, OffAndOnWithinOneFrameEntersAgain) {
    // Each side of a trigger pair and of a solid pair against a wall, toggled between two passes or
    // inside a callback of the pass before: no pass sees it gone, yet the next one is a new overlap.
    enum Who { kBullet, kVirus, kWall };
    struct Case {
        Who who;
        bool inCallback;
    };
    const Case cases[] = {{kBullet, false}, {kVirus, false}, {kWall, false}, {kBullet, true}, {kVirus, true}};
    for (const Toggle& t : kToggles) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(c.who) + (c.inCallback ? " in a callback" : ""));
            Physics2D::Reset();
            GameObject* virus = Circle("virus", {0, 0}, 0.5f);
            GameObject* bullet = Circle("bullet", {0.2f, 0}, 0.1f, true);
            GameObject* wall = Box("wall", {0.7f, 0}, {0.5f, 4});
            wall->GetComponent<Collider2D>()->SetStatic(true);
            Lines lines = Pass();
            ASSERT_EQ(Count(lines, "virus<bullet:enter"), 1);
            ASSERT_EQ(Count(lines, "virus<wall:collide"), 1);
            GameObject* target = c.who == kBullet ? bullet : c.who == kVirus ? virus : wall;
            if (c.inCallback) {
                virus->GetComponent<Recorder>()->onStay = [&](Collider2D&) {
                    t.off(*target);
                    t.on(*target);
                };
                lines = Pass();
                virus->GetComponent<Recorder>()->onStay = nullptr;
                EXPECT_EQ(Count(lines, "virus<bullet:stay"), 1);
                EXPECT_EQ(Count(lines, "bullet<virus:stay"), c.who == kWall ? 1 : 0);  // the event went stale
            } else {
                t.off(*target);
                t.on(*target);
            }
            lines = Pass();
            const bool bulletPair = c.who != kWall;
            EXPECT_EQ(Count(lines, "virus<bullet:enter"), bulletPair ? 1 : 0);
            EXPECT_EQ(Count(lines, "bullet<virus:enter"), bulletPair ? 1 : 0);
            EXPECT_EQ(Count(lines, "virus<bullet:stay"), bulletPair ? 0 : 1);
            const bool wallPair = c.who != kBullet;
            EXPECT_EQ(Count(lines, "virus<wall:collide"), wallPair ? 1 : 0);
            EXPECT_EQ(Count(lines, "wall<virus:collide"), wallPair ? 1 : 0);
            // And the pass after it is an ordinary stay again.
            lines = Pass();
            EXPECT_EQ(Count(lines, "virus<bullet:stay"), 1);
            EXPECT_EQ(Count(lines, "virus<bullet:enter"), 0);
            EXPECT_EQ(Count(lines, "virus<wall:collide"), 0);
            for (GameObject* go : {virus, bullet, wall}) GameObject::Destroy(go);
            scene.FlushDestroys();
        }
    }
}

TEST_F(PhysicsTest, APooledBulletReusedInsideAVirusWithinOneFrameHits) {
    // A pool parks a spent bullet far away and later moves it back for a new shot. Taken again in the
    // same frame and placed inside the virus it just hit (or toggled off and on by a pool that
    // deactivates), it is a new bullet: the next pass must report a hit, not a stay.
    struct Reuse {
        const char* name;
        void (*reuse)(GameObject& bullet, Vec2 at);
    };
    const Reuse reuses[] = {
        {"park and restart", [](GameObject& b, Vec2 at) {
             Move(&b, {5000, 5000});
             Move(&b, at);
             b.GetComponent<Collider2D>()->RestartContacts();
         }},
        {"SetEnabled", [](GameObject& b, Vec2 at) {
             b.GetComponent<Collider2D>()->SetEnabled(false);
             Move(&b, at);
             b.GetComponent<Collider2D>()->SetEnabled(true);
         }},
        {"SetActive", [](GameObject& b, Vec2 at) {
             b.SetActive(false);
             Move(&b, at);
             b.SetActive(true);
         }},
    };
    for (const Reuse& r : reuses) {
        for (const bool inCallback : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (inCallback ? " in the hit's callback" : " between passes"));
            Physics2D::Reset();
            GameObject* virus = Circle("virus", {0, 0}, 0.5f);
            GameObject* other = Circle("other", {2, 0}, 0.5f);
            GameObject* bullet = Circle("bullet", {0.2f, 0}, 0.1f, true);
            int hits = 0;
            Recorder* rec = virus->GetComponent<Recorder>();
            rec->onEnter = [&](Collider2D& c) {
                ++hits;
                if (inCallback && hits == 1) r.reuse(c.gameObject(), {-0.2f, 0});  // the same virus again
            };
            Pass();
            ASSERT_EQ(hits, 1);
            if (!inCallback) r.reuse(*bullet, {-0.2f, 0});
            Lines lines = Pass();
            EXPECT_EQ(hits, 2);
            EXPECT_EQ(Count(lines, "virus<bullet:stay"), 0);
            // Reused into the other virus: a hit there, and the pair with the first one has ended.
            r.reuse(*bullet, {2.2f, 0});
            lines = Pass();
            EXPECT_EQ(Count(lines, "other<bullet:enter"), 1);
            EXPECT_EQ(Count(lines, "virus<bullet:stay"), 0);
            for (GameObject* go : {virus, other, bullet}) GameObject::Destroy(go);
            scene.FlushDestroys();
        }
    }
}
