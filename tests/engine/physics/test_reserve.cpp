// A battle's first seconds bring more colliders and contacts at once than ever before: with the world
// reserved for them, filling it to the reserve allocates nothing and leaves every invariant intact.
#include <array>
#include <cstdint>
#include <vector>

#include "PhysicsFixture.h"
#include "common/AllocCounter.h"

namespace physics_test {
namespace {

constexpr int kViruses = 8, kBullets = 10;
constexpr Vec2 kParked{100, 100};  // outside the grid, as pools park their objects

GameObject* Body(int layer, float radius, bool trigger) {
    GameObject* go = GameObject::Create("body");
    go->SetLayer(layer);
    Move(go, kParked);
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return go;
}

// Pairs on layers that meet whose boxes overlap: what the reserve counts.
int BoxPairs(const std::vector<GameObject*>& objects) {
    int n = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        for (size_t j = i + 1; j < objects.size(); ++j) {
            auto* a = objects[i]->GetComponent<Collider2D>();
            auto* b = objects[j]->GetComponent<Collider2D>();
            if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
            if (Physics2D::GetIgnoreLayerCollision(objects[i]->layer(), objects[j]->layer())) continue;
            WorldShape sa, sb;
            if (a->GetWorldShape(sa) && b->GetWorldShape(sb) && BoundsOf(sa).Overlaps(BoundsOf(sb))) ++n;
        }
    }
    return n;
}

}  // namespace

TEST_F(PhysicsTest, AReservedWorldFillsWithoutAllocating) {
    g_log = nullptr;
    Physics2D::IgnoreLayerCollision(kBullets, kBullets);
    constexpr int kVirusCount = 150, kBulletCount = 250, kPairs = 4000;
    // More viruses than a sweep takes, so their self pairs are gridded too.
    std::vector<GameObject*> objects;
    for (int i = 0; i < kVirusCount; ++i) objects.push_back(Body(kViruses, 0.25f, false));
    for (int i = 0; i < kBulletCount; ++i) objects.push_back(Body(kBullets, 0.1f, true));
    Physics2D::world().Reserve(kVirusCount + kBulletCount, kPairs, (1u << kViruses) | (1u << kBullets));
    std::array<Collider2D*, 64> hits{};
    std::array<RaycastHit2D, 64> lineHits{};
    std::uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    int mostPairs = 0, mostCandidates = 0;
    // The scene's own lists learn the activation churn first; only the world's are under test.
    for (size_t i = 0; i < objects.size(); i += 9) objects[i]->SetActive(false);
    for (size_t i = 0; i < objects.size(); i += 9) objects[i]->SetActive(true);
    scene.RunUpdates();
    testalloc::Counter counter;
    // Batch after batch comes out of the pools into a crowded patch, some leave and come back.
    for (int frame = 0; frame < 13; ++frame) {
        const size_t out = std::min(objects.size(), static_cast<size_t>(frame + 1) * objects.size() / 8);
        for (size_t i = 0; i < out; ++i) Move(objects[(i * 7) % objects.size()], {next() * 4 - 2, next() * 4 - 2});
        for (size_t i = 0; i < out; i += 9) objects[i]->SetActive(frame % 2 == 0);
        scene.RunUpdates();
        Physics2D::Step();
        Physics2D::OverlapCircle({0, 0}, 1.5f, kAllLayers, hits);
        Physics2D::LinecastAll({-3, -3}, {3, 3}, kAllLayers, lineHits);
        mostPairs = std::max(mostPairs, Physics2D::world().stats().pairs);
        mostCandidates = std::max(mostCandidates, Physics2D::world().stats().candidates);
    }
    const std::uint64_t allocations = counter.Allocations();
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(Physics2D::world().Validate(), "");
    // The run really filled the world: most of the pair reserve, every collider in the field.
    EXPECT_LE(BoxPairs(objects), kPairs);
    EXPECT_GT(mostPairs, kPairs / 4);
    EXPECT_GT(mostCandidates, kPairs / 3);
    EXPECT_EQ(Physics2D::world().stats().colliders, kVirusCount + kBulletCount);
}

// A blast many cells wide spreads every partner of the grid it probes over many more cells: reserved
// for its size, its first pass allocates nothing; without that, the same pass grows the grid's lists.
TEST_F(PhysicsTest, AProbeReservedForItsSizeMeetsItsPartnersWithoutAllocating) {
    g_log = nullptr;
    constexpr int kShip = 9, kBlasts = 11;
    Physics2D::IgnoreLayerCollision(kBlasts, kBlasts);
    // The blast's layer holds more than the ship's, so it probes the ship's grid.
    GameObject* ship = Body(kShip, 0.4f, false);
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i) items.push_back(Body(kBlasts, 0.2f, true));
    GameObject* blast = Body(kBlasts, 3.0f, true);
    blast->SetActive(false);
    const int colliders = 5;
    Physics2D::world().Reserve(colliders, 4 * colliders, (1u << kShip) | (1u << kBlasts));
    Physics2D::world().ReserveProbe(kBlasts, 3.0f);
    Move(ship, {0, -1});
    for (size_t i = 0; i < items.size(); ++i) Move(items[i], {static_cast<float>(i) - 1, 2});
    scene.RunUpdates();
    Physics2D::Step();
    blast->SetActive(true);
    Move(blast, {0, 0});
    scene.RunUpdates();
    testalloc::Counter counter;
    for (int frame = 0; frame < 3; ++frame) {
        Move(blast, {frame * 0.1f, 0});
        Physics2D::Step();
    }
    EXPECT_EQ(counter.Allocations(), 0u);
    EXPECT_GE(Physics2D::world().stats().pairs, 1) << "the blast reaches the ship";
    EXPECT_EQ(Physics2D::world().Validate(), "");
}

}  // namespace physics_test
