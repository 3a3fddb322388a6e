/*
 * Runs particle systems with fixed steps and checks emission, lifetimes, playback state, seeding,
 * layer orders, curves, heap use and the mesh handed to the backend. Most tests step a system
 * through Simulate, which needs neither the clock nor scene updates; two go through
 * Time::BeginFrame and Scene::RunUpdates to cover the path of a running game. Time is static, so
 * those two reset it at both ends. MakeSystem gives a repeatable system, and Snapshot with Same
 * compares the particles of two systems or of two moments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/AllocCounter.h"
#include "Fixtures.h"
#include "engine/io/Log.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace rendertest;

namespace {

// With the automatic seed off, the given seed alone decides the random draws from the ranges
// below, and nothing is emitted before Play. The burst gives 20 particles at 0.5 s and repeats for
// three rounds 0.25 s apart, so at 0.5, 0.75 and 1 s, on top of 30 per second. Size shrinks to 0
// and colour fades from white to clear red over each life.
ParticleSystem* MakeSystem(const char* name, std::uint32_t seed) {
    GameObject* o = GameObject::Create(name);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->useAutoRandomSeed = false;
    ps->randomSeed = seed;
    ps->maxParticles = 200;
    ps->rateOverTime = 30;
    ps->bursts = {{0.5f, 20, 3, 0.25f}};
    ps->startLifetime = {0.5f, 1.5f};
    ps->startSpeed = {1, 3};
    ps->startSize = {0.1f, 0.3f};
    ps->gravityModifier = 0.5f;
    ps->shape = EmissionShape::Cone;
    ps->angle = 30;
    ps->radius = 0.2f;
    ps->sizeOverLifetimeEnabled = true;
    ps->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime = Gradient{{{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}}};
    o->AddComponent<ParticleSystemRenderer>();
    return ps;
}

// Copies the live range, since the next Simulate changes the system's own array.
std::vector<Particle> Snapshot(const ParticleSystem& ps) {
    return std::vector<Particle>(ps.particles(), ps.particles() + ps.particleCount());
}

// Compares floats exactly and by index, because equal seeds and equal steps must give identical
// results, not just close ones. Two empty lists count as the same, so a caller should know that
// there are particles to compare.
bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].position == b[i].position) || !(a[i].velocity == b[i].velocity) || a[i].age != b[i].age ||
            a[i].startSize != b[i].startSize || a[i].lifetime != b[i].lifetime) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(Particles, SameSeedSameParticlesDifferentSeedDifferent) {
    Scene scene;
    ParticleSystem* a = MakeSystem("a", 7);
    ParticleSystem* b = MakeSystem("b", 7);
    ParticleSystem* c = MakeSystem("c", 8);
    a->Play();
    b->Play();
    c->Play();
    // 90 steps make 1.5 s, enough to pass the three burst rounds. Stepping the systems in turn
    // also shows that each has its own random sequence: with a shared one, a and b would draw
    // different numbers.
    for (int i = 0; i < 90; ++i) {
        a->Simulate(1 / 60.0f);
        b->Simulate(1 / 60.0f);
        c->Simulate(1 / 60.0f);
    }
    ASSERT_GT(a->particleCount(), 20);
    EXPECT_TRUE(Same(Snapshot(*a), Snapshot(*b)));
    EXPECT_FALSE(Same(Snapshot(*a), Snapshot(*c)));
    // Replaying from a stop starts the same sequence again.
    a->Stop(true, true);
    a->Play();
    ParticleSystem* d = MakeSystem("d", 7);
    d->Play();
    for (int i = 0; i < 30; ++i) {
        a->Simulate(1 / 60.0f);
        d->Simulate(1 / 60.0f);
    }
    EXPECT_TRUE(Same(Snapshot(*a), Snapshot(*d)));
}

TEST(Particles, EmissionBurstsCapacityAndLifetime) {
    Scene scene;
    auto* ps = GameObject::Create("p")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->useAutoRandomSeed = false;
    ps->rateOverTime = 10;
    // A life of 10 s outlasts the test, so the counts below are pure emission.
    ps->startLifetime = 10;
    ps->maxParticles = 1000;
    ps->bursts = {{0.2f, 5, 1, 0}};
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 1);  // 10 per second
    // At 0.25 s the rate has given 2.5 particles, of which 2 are out and the half is carried on;
    // the burst at 0.2 s adds 5. At 0.5 s the rate stands at 5 and the single burst has not come
    // again.
    ps->Simulate(0.15f);
    EXPECT_EQ(ps->particleCount(), 2 + 5);  // the burst came
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5 + 5);

    auto* capped = GameObject::Create("cap")->AddComponent<ParticleSystem>();
    capped->playOnAwake = false;
    capped->maxParticles = 50;
    capped->rateOverTime = 1000;
    capped->startLifetime = 5;
    capped->Play();
    // Half a second at 1000 per second asks for 500 particles. None die within their 5 s, so no
    // slot is freed and the count stays at the limit of 50.
    for (int i = 0; i < 30; ++i) capped->Simulate(1 / 60.0f);
    EXPECT_EQ(capped->particleCount(), 50);

    auto* shortLived = GameObject::Create("short")->AddComponent<ParticleSystem>();
    shortLived->playOnAwake = false;
    shortLived->loop = false;
    shortLived->duration = 0.5f;
    shortLived->rateOverTime = 0;
    // A burst at time 0 must fire within the very first step, however short it is.
    shortLived->bursts = {{0, 8, 1, 0}};
    shortLived->startLifetime = 1;
    shortLived->Play();
    shortLived->Simulate(0.01f);
    EXPECT_EQ(shortLived->particleCount(), 8);
    EXPECT_TRUE(shortLived->IsAlive());
    // 70 steps add about 1.17 s, past both the 0.5 s duration and the 1 s life. Without looping
    // the system then reports itself stopped, though nobody called Stop.
    for (int i = 0; i < 70; ++i) shortLived->Simulate(1 / 60.0f);
    EXPECT_EQ(shortLived->particleCount(), 0);
    EXPECT_FALSE(shortLived->IsAlive());
    EXPECT_TRUE(shortLived->isStopped());
}

TEST(Particles, AHugeCapacityFromAResourceIsCappedWithALine) {
    Scene scene;
    auto* ps = GameObject::Create("huge")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // The field accepts the number as it is. The limit is applied when Emit needs room, which
    // writes the lowered value back and logs the line. Emit works here without Play.
    ps->maxParticles = 2147483647;
    LogCapture log;
    ps->Emit(10);
    EXPECT_EQ(ps->maxParticles, ParticleSystem::kMaxCapacity);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(log.Contains("particle system huge: maxParticles 2147483647 is above 100000")) << log.Text();
}

TEST(Particles, LayerOrdersPastTheIntRangeSaturate) {
    Scene scene;
    GameObject* layer = GameObject::Create("layer");
    GameObject* object = GameObject::Create("object");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sortingOrder = 2147483000;
    // None of the first three values fits an int, and NaN has no order at all, so LayerOrder has
    // to limit z before converting it. The widening to long long keeps std::abs defined even for
    // the lowest int.
    for (float z : {3e38f, -3e38f, NAN, 1e9f}) {
        layer->transform().SetLocalPosition({0, 0, z});
        EXPECT_LE(std::abs(static_cast<long long>(LayerOrder(layer->transform()))), 1000000LL) << z;
    }
    // The sprite's order is just 647 below the largest int, so adding this layer's order would
    // overflow.
    layer->transform().SetLocalPosition({0, 0, 1e9f});
    SetParentWithLayerOrder(*object, &layer->transform());
    EXPECT_EQ(sprite->sortingOrder, 2147483647) << "the order saturates instead of wrapping";
}

// Walks one parent and child through the states. Playing, paused or stopped is separate from being
// alive: a stopped system stays alive while it still has particles.
TEST(Particles, PlayStopPauseClearAndChildren) {
    Scene scene;
    ParticleSystem* parent = MakeSystem("parent", 1);
    GameObject* childObj = GameObject::Create("child", &parent->transform());
    auto* child = childObj->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    child->rateOverTime = 50;
    parent->Play();  // with children
    EXPECT_TRUE(child->isPlaying());
    // Each system is stepped by its own call. Ten steps are about 0.17 s, enough for some five
    // particles from the parent's 30 per second, all far younger than the shortest life of 0.5 s.
    for (int i = 0; i < 10; ++i) {
        parent->Simulate(1 / 60.0f);
        child->Simulate(1 / 60.0f);
    }
    const int before = parent->particleCount();
    ASSERT_GT(before, 0);
    parent->Pause();
    EXPECT_TRUE(parent->isPaused());
    auto snap = Snapshot(*parent);
    // A paused system must ignore even a long step: no ageing, no movement, no emission.
    parent->Simulate(0.5f);
    EXPECT_TRUE(Same(snap, Snapshot(*parent)));
    parent->Play();  // resumes
    EXPECT_TRUE(parent->isPlaying());
    parent->Stop(true);  // stops emitting; live particles carry on
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(parent->IsAlive());
    parent->Simulate(1 / 60.0f);
    // Without emission the count can stay or fall, but not grow.
    EXPECT_LE(parent->particleCount(), before);
    // Clear reaches the child as well. With the parent stopped and empty, nothing keeps it alive.
    parent->Clear();
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
}

TEST(Particles, RunOnScaledTimeAndRecolourLiveParticles) {
    Scene scene;
    Time::Reset();
    ParticleSystem* ps = MakeSystem("scaled", 3);
    ps->Play();
    // At scale 0 frames still run but carry no time, so neither the system's clock nor its
    // emission may move. BeginFrame comes before RunUpdates because it sets the step that the
    // updates read.
    Time::timeScale = 0;
    for (int i = 0; i < 10; ++i) {
        Time::BeginFrame(1 / 60.0f);
        scene.RunUpdates();
    }
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FLOAT_EQ(ps->time(), 0);
    Time::timeScale = 1;
    for (int i = 0; i < 30; ++i) {
        Time::BeginFrame(1 / 60.0f);
        scene.RunUpdates();
    }
    EXPECT_GT(ps->particleCount(), 0);
    // Changes particles already emitted, which is why some must exist first.
    ps->SetLiveStartColor({0, 1, 0, 1});
    for (int i = 0; i < ps->particleCount(); ++i) EXPECT_EQ(ps->particles()[i].startColor, (Color{0, 1, 0, 1}));
    Time::Reset();
}

TEST(Particles, NoAllocationOnceWarmAndOneMeshItem) {
    Scene scene;
    ParticleSystem* ps = MakeSystem("warm", 11);
    // A round count of 0 repeats the burst without end, here 10 particles every 0.2 s, so emission
    // goes on through the counted part. With 30 per second and lives of at most 1.5 s that stays
    // near 120 particles, below the limit of 200.
    ps->bursts = {{0.1f, 10, 0, 0.2f}};  // repeating
    ps->Play();
    RenderSystem rs;
    NullBackend nb;
    for (int i = 0; i < 60; ++i) {
        ps->Simulate(1 / 60.0f);
        rs.Render(scene, nb);
    }
    {
        testalloc::Counter counter;
        for (int i = 0; i < 600; ++i) {
            ps->Simulate(1 / 60.0f);
            rs.Render(scene, nb);
        }
        EXPECT_EQ(counter.Allocations(), 0u);
    }
    ASSERT_GT(ps->particleCount(), 0);
    // Recording is off while allocations are counted and switched on for this one frame to look at
    // its items.
    nb.record = true;
    rs.Render(scene, nb);
    ASSERT_EQ(nb.items().size(), 1u);
    EXPECT_EQ(nb.items()[0].kind, DrawKind::Mesh);
    // Each particle is a quad of two triangles, so 6 indices, and the whole system goes out as a
    // single mesh item.
    EXPECT_EQ(nb.items()[0].indexCount, static_cast<std::uint32_t>(ps->particleCount() * 6));
    EXPECT_EQ(nb.Triangles(0).size(), static_cast<size_t>(ps->particleCount() * 6));
}

TEST(Particles, RecolouringAndCopyingKeysAllocateNothingAndManyKeysStillEvaluate) {
    Scene scene;
    ParticleSystem* ps = MakeSystem("recolour", 3);
    const Color green{0, 1, 0, 1};
    {
        testalloc::Counter counter;
        ps->colorOverLifetime = Gradient::Constant(green);  // what a virus's colour change does
        const Curve copy = ps->sizeOverLifetime;
        const Gradient other = ps->colorOverLifetime;
        EXPECT_EQ(counter.Allocations(), 0u);
        // Size falls from 1 to 0 in a straight line, so a quarter of the way it is 0.75.
        EXPECT_FLOAT_EQ(copy.Evaluate(0.25f), 0.75f);
        EXPECT_EQ(other.Evaluate(0.5f), green);
    }
    // Past the keys kept inline, the list moves to the heap and reads the same.
    Curve ramp;
    // 21 keys, 0.05 apart, alternate between 0 and 1. Reading at each key gives its value back,
    // and 0.025 lies halfway between the first two, hence 0.5. The last key has 20 % 2 = 0.
    for (int i = 0; i <= 20; ++i) ramp.keys.push_back({i / 20.0f, static_cast<float>(i % 2)});
    ASSERT_EQ(ramp.keys.size(), 21u);
    for (int i = 0; i <= 20; ++i) EXPECT_FLOAT_EQ(ramp.Evaluate(i / 20.0f), static_cast<float>(i % 2)) << i;
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.025f), 0.5f);
    const Curve copied = ramp;
    EXPECT_FLOAT_EQ(copied.keys.back().value, 0);
    ramp.keys.clear();
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.3f), 1);  // empty means constant 1
}

// A new system reports itself playing at once but emits nothing until the first update, which
// leaves time to set the seed and rate after adding it. One step of 0.5 s at 60 per second then
// gives 30 particles, so the long step is used in full.
TEST(Particles, PlayOnAwakeStartsAtTheFirstUpdateAfterSetUp) {
    Scene scene;
    Time::Reset();
    GameObject* o = GameObject::Create("auto");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->useAutoRandomSeed = false;  // set after activation, still honoured
    ps->randomSeed = 5;
    ps->rateOverTime = 60;
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->particleCount(), 0);
    Time::BeginFrame(0.5f);
    scene.RunUpdates();
    EXPECT_EQ(ps->particleCount(), 30);
    o->SetActive(false);
    o->SetActive(true);  // still playing: no restart
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop(true, true);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
    Time::Reset();
}

// Emits 200 particles per shape and checks each one against the shape's limits, as the positions
// and directions are random. With a fixed start speed of 2, only the direction of the velocity may
// vary.
TEST(Particles, EmissionShapesAndSimulationSpace) {
    struct Case {
        EmissionShape shape;
        float radius, angle;
        bool edge;
    };
    const Case cases[] = {
        {EmissionShape::Point, 1, 0, false},
        {EmissionShape::Circle, 0.5f, 0, false},
        {EmissionShape::Circle, 0.5f, 0, true},
        {EmissionShape::Cone, 0.3f, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        Scene scene;
        auto* ps = GameObject::Create("shape")->AddComponent<ParticleSystem>();
        ps->useAutoRandomSeed = false;
        ps->shape = c.shape;
        ps->radius = c.radius;
        ps->angle = c.angle;
        ps->emitFromEdge = c.edge;
        ps->startSpeed = 2;
        ps->Emit(200);
        ASSERT_EQ(ps->particleCount(), 200);
        for (int i = 0; i < 200; ++i) {
            const Particle& p = ps->particles()[i];
            EXPECT_NEAR(p.velocity.Length(), 2, 1e-4);
            switch (c.shape) {
                // The case passes a radius of 1, which a point must ignore.
                case EmissionShape::Point: EXPECT_EQ(p.position, (Vec2{0, 0})); break;
                case EmissionShape::Circle:
                    if (c.edge) EXPECT_NEAR(p.position.Length(), c.radius, 1e-4);
                    else EXPECT_LE(p.position.Length(), c.radius + 1e-5f);
                    // A dot product that is not negative means moving away from the centre. The
                    // small tolerance covers rounding for particles emitted almost at the centre.
                    EXPECT_GT(Vec2::Dot(p.position, p.velocity), -1e-4f);  // outwards
                    break;
                case EmissionShape::Cone:
                    EXPECT_LE(std::fabs(p.position.x), c.radius + 1e-5f);
                    // The cone opens around straight up, and its angle is measured from that axis
                    // to one side.
                    EXPECT_LE(Vec2::Angle({0, 1}, p.velocity), c.angle + 1e-3f);
                    break;
            }
        }
    }
    // World space: particles stay where they were emitted when the object moves; local ones follow it.
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        Scene scene;
        GameObject* o = GameObject::Create("mover");
        o->transform().SetLocalPosition({3, 0, 0});
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->simulationSpace = space;
        ps->startSpeed = 0;
        ps->Emit(1);
        o->AddComponent<ParticleSystemRenderer>();
        // The object moves from x = 3 to x = -3 after emitting. Speed is 0 and no step is
        // simulated, so the drawn position depends on the simulation space alone.
        o->transform().SetLocalPosition({-3, 0, 0});
        NullBackend nb;
        nb.record = true;
        RenderSystem rs;
        rs.Render(scene, nb);
        auto tris = nb.Triangles(0);
        ASSERT_FALSE(tris.empty());
        float cx = 0;
        // The mean of the six vertices is the quad's centre: the two corners on the shared
        // diagonal count twice, and their midpoint is the centre too.
        for (const auto& v : tris) cx += v.position.x / static_cast<float>(tris.size());
        EXPECT_NEAR(cx, space == SimulationSpace::World ? 3 : -3, 1e-3);
    }
}
