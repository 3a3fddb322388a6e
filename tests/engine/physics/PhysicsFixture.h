/*
 * Gives the physics tests a scene, builders for circles and boxes, and a text record of the
 * contact callbacks each step fires. SetUp points a global at the fixture's log, each built object
 * carries a recorder that appends to it, and Pass runs one step and hands back just that step's
 * lines. Free functions recount overlaps pair by pair so tests can compare the engine's answer
 * with an independent one. That recount reads the objects as they are now, so it must run before
 * anything moves after the pass.
 */
#pragma once
// The physics tests' fixture: objects with a collider and a recorder of every contact callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"

namespace physics_test {

using namespace engine;


// Global because a Recorder has no link to the running fixture. It is null outside a test, and the
// callbacks then skip logging.
inline std::vector<std::string>* g_log = nullptr;

// Writes every contact callback as "self<other:kind".
struct Recorder : Component {
    std::function<void(Collider2D&)> onEnter, onStay;
    std::vector<Collision2D> collisions;
    void OnTriggerEnter2D(Collider2D& other) override {
        // The receiver's name comes first: when virus hears of bullet the line is
        // "virus<bullet:enter".
        if (g_log) g_log->push_back(gameObject().name() + "<" + other.gameObject().name() + ":enter");
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        if (g_log) g_log->push_back(gameObject().name() + "<" + other.gameObject().name() + ":stay");
        if (onStay) onStay(other);
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        collisions.push_back(c);
        if (g_log) g_log->push_back(gameObject().name() + "<" + c.gameObject->name() + ":collide");
    }
};

using Lines = std::vector<std::string>;

class PhysicsTest : public ::testing::Test {
public:
    void SetUp() override {
        Physics2D::Reset();
        // Set again for each test, since every test runs on a fresh fixture with its own log.
        g_log = &log;
    }
    void TearDown() override { g_log = nullptr; }

    GameObject* Circle(const std::string& name, Vec2 at, float radius, bool trigger = false, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetLocalPosition({at.x, at.y, 0});
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        go->AddComponent<Recorder>();
        return go;
    }
    GameObject* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetLocalPosition({at.x, at.y, 0});
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        go->AddComponent<Recorder>();
        return go;
    }
    Lines Pass() {
        log.clear();
        Physics2D::Step();
        Lines out = log;
        log.clear();
        return out;
    }
    /// Events come in pairs, by (lower id, higher id), the earlier collider's side first.
    static void ExpectPairOrder(const Lines& lines, int frame) {
        // The ASSERT macros only leave this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(lines.size() % 2, 0u);
        std::pair<int, int> last{-1, -1};
        for (size_t i = 0; i < lines.size(); i += 2) {
            const std::string& l = lines[i];
            // Object names must be numbers rising in creation order. "3<17:enter" gives 3 and 17,
            // as stoi stops at the colon.
            const int self = std::stoi(l.substr(0, l.find('<')));
            const int other = std::stoi(l.substr(l.find('<') + 1));
            ASSERT_LT(self, other) << l;
            // Strictly less, so a pair reported twice in one pass fails as well as one out of
            // order.
            ASSERT_LT(last, std::make_pair(self, other)) << frame << ": " << l;
            last = {self, other};
        }
    }
    static int Count(const Lines& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    Lines log;
    Scene scene;
    std::uint64_t bystander = 0;
};

inline void Move(GameObject* go, Vec2 at) { go->transform().SetLocalPosition({at.x, at.y, 0}); }

// The exact overlap test of two world shapes, chosen here by their kinds rather than through the
// pass's own table, so that a wrong table entry shows.
inline bool OverlapsByKind(const WorldShape& a, const WorldShape& b) {
    const bool pa = a.kind == ShapeKind::Polygon, pb = b.kind == ShapeKind::Polygon;
    const auto& s = a.shape;
    const auto& t = b.shape;
    // In a mixed pair the polygon goes first, whichever side it came from.
    return pa && pb ? Overlaps(s.polygon, t.polygon)
           : pa     ? Overlaps(s.polygon, t.circle)
           : pb     ? Overlaps(t.polygon, s.circle)
                    : Overlaps(s.circle, t.circle);
}

// Every overlapping pair of the objects by the exact tests, the way the pass should see it.
inline int AllPairsCount(const std::vector<GameObject*>& objects) {
    int count = 0;
    const Aabb grid{Physics2D::world().settings().gridMin, Physics2D::world().settings().gridMax};
    for (size_t i = 0; i < objects.size(); ++i) {
        for (size_t j = i + 1; j < objects.size(); ++j) {
            // Looks at a single collider per object, so objects carrying several would be
            // undercounted.
            auto* ci = objects[i]->GetComponent<Collider2D>();
            auto* cj = objects[j]->GetComponent<Collider2D>();
            if (!ci->isActiveAndEnabled() || !cj->isActiveAndEnabled()) continue;
            if (!ci->bounds().Overlaps(grid) || !cj->bounds().Overlaps(grid)) continue;
            if ((ci->isStatic() && cj->isStatic()) || Physics2D::GetIgnoreLayerCollision(ci->layer(), cj->layer())) continue;
            WorldShape s1, s2;
            if (!ci->GetWorldShape(s1) || !cj->GetWorldShape(s2)) continue;
            count += OverlapsByKind(s1, s2);
        }
    }
    return count;
}

}  // namespace physics_test
