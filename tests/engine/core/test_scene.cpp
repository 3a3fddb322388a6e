/*
 * Exercises the object hierarchy and its frame loop: when component callbacks run, how transforms
 * and activity pass from parent to child, and what may allocate. GameObject::Create names no
 * scene, yet its objects land in the fixture's Scene, so that scene must exist first. Probes write
 * their callbacks into one log through a global pointer, and many tests compare that log after
 * AddComponent, SetActive or Destroy and after Frame, which ends by flushing pending destroys. The
 * heap tests warm the code first, then require the allocation count to stay as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/AllocCounter.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Points at the running test's log. Probe writes through it unchecked except in OnDisable and
// OnDestroy, which can still run after the fixture has set it to null.
std::vector<std::string>* g_log = nullptr;

struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Awake() override { g_log->push_back(tag + ".Awake"); }
    void OnEnable() override { g_log->push_back(tag + ".OnEnable"); }
    void Start() override { g_log->push_back(tag + ".Start"); }
    void Update() override { g_log->push_back(tag + ".Update"); }
    void LateUpdate() override { g_log->push_back(tag + ".LateUpdate"); }
    void OnDisable() override {
        if (g_log) g_log->push_back(tag + ".OnDisable");
    }
    void OnDestroy() override {
        if (g_log) g_log->push_back(tag + ".OnDestroy");
    }
};

struct Other : Component {};

class SceneTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the scene's teardown finds the pointer
    // null and its last callbacks log nothing.
    ~SceneTest() override { g_log = nullptr; }
    void SetUp() override {
        g_log = &log;
        Time::Reset();
    }
    // One frame in the order the tests rely on: destroys are flushed last, so an object destroyed
    // beforehand still gets its updates. Time is not stepped, so the routines get the deltas that
    // stand since Time::Reset.
    void Frame() {
        scene.RunUpdates();
        scene.RunRoutines(Time::deltaTime, Time::unscaledDeltaTime);
        scene.RunLateUpdates();
        scene.FlushDestroys();
    }
    std::vector<std::string> log;
    Scene scene;  // torn down before `log`
};

using Log_ = std::vector<std::string>;

}  // namespace

TEST_F(SceneTest, LifecycleOrderOnActiveObject) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    // Awake and OnEnable run inside AddComponent on an active object; Start waits for the next
    // frame and runs once, just before the first Update.
    EXPECT_EQ(log, (Log_{"a.Awake", "a.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(log, (Log_{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                         "a.LateUpdate"}));
    log.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_TRUE(log.empty());  // deferred to the end of the frame
    Frame();
    // Already marked destroyed, the object still updates once more before the flush takes it out.
    EXPECT_EQ(log, (Log_{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, InactiveParentDelaysAwakeUntilActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    Frame();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    // Switching the parent on wakes the child inside SetActive, with no frame in between.
    EXPECT_EQ(log, (Log_{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "c.OnDisable");
    Frame();
    EXPECT_EQ(log.back(), "c.OnDisable");  // no Start or Update while inactive
}

namespace {
// Logs what its object's own Awake sees of the hierarchy, and may show a hidden child or add a
// component, as some game components do.
struct Looker : Probe {
    // Set after AddComponent, which works only because the object is still asleep and its Awake
    // has yet to run. lateWaker makes WakesAsleep answer false.
    bool showChild = false, addProbe = false, lateWaker = false;
    using Probe::Probe;
    bool WakesAsleep() const override { return !lateWaker; }
    void Awake() override {
        Probe::Awake();
        std::vector<Probe*> seen;
        gameObject().GetComponentsInChildren(seen);
        // The search skips inactive children and counts the Looker itself, which is a Probe: with
        // only a hidden child below, it sees 1.
        g_log->push_back(tag + " sees " + std::to_string(seen.size()));
        if (showChild) transform().children().back()->gameObject().SetActive(true);
        if (addProbe) gameObject().AddComponent<Probe>(tag + "+");
    }
};
}  // namespace

// A spare waking ahead: the same Awake calls in the same order, seeing the same active parts, as its
// first activation would make; nothing enabled until then, and then only the enables.
TEST_F(SceneTest, WakingAsleepRunsTheAwakesOfTheFirstActivationAndEnablesNothing) {
    // Builds root under a switched-off holder so that nothing wakes yet: a with a hidden child
    // that stays off, b with a child its own Awake switches on and a second Probe it adds. late
    // keeps a's Awake back.
    auto build = [](bool late) {
        GameObject* holder = GameObject::Create("holder");
        holder->SetActive(false);
        GameObject* root = GameObject::Create("root", &holder->transform());
        root->AddComponent<Looker>("root");
        GameObject* a = GameObject::Create("a", &root->transform());
        a->AddComponent<Looker>("a")->lateWaker = late;
        GameObject* hidden = GameObject::Create("hidden", &a->transform());
        hidden->AddComponent<Probe>("hidden");
        hidden->SetActive(false);
        GameObject* b = GameObject::Create("b", &root->transform());
        auto* lb = b->AddComponent<Looker>("b");
        lb->addProbe = true;
        GameObject* shown = GameObject::Create("shown", &b->transform());
        shown->SetActive(false);
        shown->AddComponent<Probe>("shown");
        lb->showChild = true;
        return std::pair{holder, root};
    };
    auto [h1, r1] = build(false);
    // Leaving the switched-off holder is what activates the tree; this log is the reference for
    // the sleeping variant.
    r1->transform().SetParent(nullptr);
    const Log_ firstActivation = log;
    // The first tree must go before the log is cleared, or its updates would mix into the second
    // one's.
    GameObject::Destroy(h1);
    GameObject::Destroy(r1);
    Frame();
    log.clear();

    auto [h2, r2] = build(false);
    r2->WakeAsleep();
    Log_ awakes;
    // Drops only the enables; the "sees" lines stay, so what each Awake found is compared too.
    for (const std::string& e : firstActivation)
        if (e.find("OnEnable") == std::string::npos) awakes.push_back(e);
    EXPECT_EQ(log, awakes);
    for (GameObject* o : {r2, &r2->transform().children()[0]->gameObject(), &r2->transform().children()[1]->gameObject()})
        EXPECT_FALSE(o->activeInHierarchy()) << o->name();
    // b's Awake has switched this child on, but under the holder it stays inactive in the
    // hierarchy.
    EXPECT_FALSE(r2->transform().children()[1]->children()[0]->gameObject().activeInHierarchy());
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty()) << "nothing of a sleeping spare runs";
    r2->transform().SetParent(nullptr);
    // The same enables; those an Awake asked for come in hierarchy order rather than inside that Awake.
    Log_ enables;
    for (const std::string& e : firstActivation)
        if (e.find("OnEnable") != std::string::npos) enables.push_back(e);
    // Sorted, the logs are compared for content alone: an enable missing or made twice still
    // shows.
    std::sort(enables.begin(), enables.end());
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, enables);

    // A component that does not wake asleep keeps its Awake for the activation, in its place.
    log.clear();
    auto [h3, r3] = build(true);
    r3->WakeAsleep();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Awake"), 0);
    log.clear();
    r3->transform().SetParent(nullptr);
    // root and b woke earlier and only enable; a wakes here and sees just itself, as its child is
    // hidden.
    EXPECT_EQ(log, (Log_{"root.OnEnable", "a.Awake", "a sees 1", "a.OnEnable", "b.OnEnable", "b+.OnEnable",
                         "shown.OnEnable"}));

    // An object switched off wakes asleep as its switching on would wake it; switched on, it only enables.
    log.clear();
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    off->AddComponent<Probe>("off");
    off->WakeAsleep();
    EXPECT_EQ(log, (Log_{"off.Awake"}));
    EXPECT_FALSE(off->activeInHierarchy());
    off->SetActive(true);
    EXPECT_EQ(log, (Log_{"off.Awake", "off.OnEnable"}));
}

TEST_F(SceneTest, DisabledComponentGetsNoUpdates) {
    GameObject* go = GameObject::Create("a");
    Probe* p = go->AddComponent<Probe>("a");
    Frame();
    p->SetEnabled(false);
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty());
    p->SetEnabled(true);
    Frame();
    // Enabling again repeats OnEnable but neither Awake nor Start.
    EXPECT_EQ(log, (Log_{"a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            GameObject::Create("b")->AddComponent<Probe>("b");
        }
    };
    GameObject::Create("a")->AddComponent<Spawner>();
    Frame();
    // Created inside an Update, b wakes at once but gets no Start, Update or LateUpdate in the
    // same frame.
    EXPECT_EQ(log, (Log_{"b.Awake", "b.OnEnable"}));
    Frame();
    EXPECT_EQ(log, (Log_{"b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(SceneTest, FindWalksExactChildPath) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("Parent", &root->transform());
    GameObject::Create("HitText", &root->transform());  // same name at another depth
    GameObject* hit = GameObject::Create("HitText", &a->transform());
    // Each name between slashes must match a direct child of the one before; a miss at any step
    // gives null.
    EXPECT_EQ(root->transform().Find("Parent/HitText"), &hit->transform());
    EXPECT_EQ(root->transform().Find("Parent"), &a->transform());
    EXPECT_EQ(root->transform().Find("Parent/Missing"), nullptr);
    EXPECT_EQ(root->transform().Find("HitText/Parent"), nullptr);
}

TEST_F(SceneTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    a->SetActive(false);
    Other* inA = a->AddComponent<Other>();
    Other* inB = b->AddComponent<Other>();
    EXPECT_EQ(root->GetComponentInChildren<Other>(), inB);
    // a comes before b among the children, so its component wins once inactive ones count.
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), inA);
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
}

TEST_F(SceneTest, WorldTransformFollowsParent) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetLocalPosition({1, 2, 3});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 1});
    // Local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 2) to
    // (1, 4). Depth is 3 + 1 = 4.
    Vec3 w = child->transform().position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    EXPECT_NEAR(w.z, 4, 1e-5);
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-5);
    // Re-parenting keeps the world pose.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(child->transform().position().y, 4, 1e-5);
    // The parent's scale of 2 moves into the child's own, since no parent supplies it any more.
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-5);
    EXPECT_EQ(scene.roots().size(), 2u);
}

// Moving a root whose matrix is already worked out takes a short path; it must give the same bits, bump
// the version and leave the children to follow, as a full recompute would.
TEST_F(SceneTest, MovingACleanRootMatchesAFullRecompute) {
    struct Pose {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    // Large and tiny offsets, mirrored scales and a negative zero angle are where a shortcut could
    // differ in a rounding or a sign bit.
    const Pose poses[] = {{{0.1f, -7.3f, 2}, 0, {1, 1, 1}},
                          {{3.7f, 1.1f, -0.5f}, 33.3f, {2, -0.5f, 1}},
                          {{-1e-7f, 1e7f, 0}, -0.0f, {-1, 3, 1}}};
    for (const Pose& pose : poses) {
        GameObject* moved = GameObject::Create("moved");
        GameObject* child = GameObject::Create("child", &moved->transform());
        Transform& t = moved->transform();
        t.SetLocalRotation(pose.rotation);
        t.SetLocalScale(pose.scale);
        child->transform().SetLocalPosition({0.5f, 0.25f, 1});
        (void)child->transform().worldMatrix();  // both clean before the move
        const unsigned before = t.version(), childBefore = child->transform().version();
        t.SetLocalPosition(pose.position);
        EXPECT_NE(t.version(), before);
        // The child was not touched, but its world pose changed, so its version must change too.
        EXPECT_NE(child->transform().version(), childBefore);

        // The reference gets the same pose before its matrix is first asked for, so it is computed
        // in full.
        GameObject* fresh = GameObject::Create("fresh");
        GameObject* freshChild = GameObject::Create("child", &fresh->transform());
        fresh->transform().SetLocalRotation(pose.rotation);
        fresh->transform().SetLocalScale(pose.scale);
        fresh->transform().SetLocalPosition(pose.position);
        freshChild->transform().SetLocalPosition({0.5f, 0.25f, 1});
        // Comparing bytes tells -0.0 from 0.0, which == on floats would not.
        auto same = [](const Affine2& x, const Affine2& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
        EXPECT_TRUE(same(t.worldMatrix(), fresh->transform().worldMatrix()));
        EXPECT_TRUE(same(child->transform().worldMatrix(), freshChild->transform().worldMatrix()));
        EXPECT_EQ(t.position().z, pose.position.z);
        EXPECT_EQ(child->transform().position().z, fresh->transform().position().z + 1);
        EXPECT_EQ(t.rotation(), fresh->transform().rotation());
        EXPECT_EQ(t.lossyScale().y, fresh->transform().lossyScale().y);
    }
}

TEST_F(SceneTest, InstanceIdsAreStableAndLookUpLiveObjects) {
    GameObject* a = GameObject::Create("a");
    std::uint64_t id = a->GetInstanceID();
    EXPECT_EQ(scene.FindById(id), a);
    a->transform().SetParent(GameObject::Create("b")->transform().root());
    EXPECT_EQ(a->GetInstanceID(), id);
    GameObject::Destroy(a);
    // The id stops resolving at Destroy, while the object itself lives until the flush in Frame.
    EXPECT_EQ(scene.FindById(id), nullptr);
    Frame();
    EXPECT_EQ(scene.FindById(id), nullptr);
}

TEST_F(SceneTest, DestroyInsideOnDestroyRunsInSameFlush) {
    struct Chain : Component {
        GameObject* next = nullptr;
        // Called while the flush is working on a, this adds b to the pending destroys, and the
        // flush must go on until none are left.
        void OnDestroy() override { GameObject::Destroy(next); }
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Probe>("b");
    a->AddComponent<Chain>()->next = b;
    GameObject::Destroy(a);
    Frame();
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(log.back(), "b.OnDestroy");
}

TEST(EventTest, ListenersRunInOrderAndMaySelfRemove) {
    Event<int> e;
    std::vector<int> seen;
    ListenerId first;
    // Declared before the listener because the lambda captures it by reference; it holds the id by
    // the time the first raise runs.
    first = e.AddListener([&](int v) {
        seen.push_back(v * 10);
        e.RemoveListener(first);
    });
    e.AddListener([&](int v) {
        seen.push_back(v);
        e.AddListener([&](int w) { seen.push_back(-w); });  // runs from the next raise on
    });
    e.Invoke(1);
    // -1 is absent: a listener added during a raise waits. In the second raise the first listener
    // is gone, the -2 comes from the one added in the first, and the one added then waits again.
    EXPECT_EQ(seen, (std::vector<int>{10, 1}));
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, -2}));
}

// Objects moved under an object that is already going, before or after being destroyed themselves, go
// with it exactly once.
TEST_F(SceneTest, DestroyedObjectMovedUnderAnotherDestroyedOneGoesOnce) {
    struct Case {
        const char* name;
        bool childFirst;  // the moved object is destroyed before its new parent
    };
    for (const Case c : {Case{"parent first", false}, Case{"child first", true}}) {
        log.clear();
        GameObject* parent = GameObject::Create("parent");
        GameObject* moved = GameObject::Create("moved");
        moved->AddComponent<Probe>("m");
        // Here moved is destroyed on its own, then sits under a parent that is going, then is
        // destroyed again; its OnDestroy must still run once.
        if (c.childFirst) GameObject::Destroy(moved);
        GameObject::Destroy(parent);
        moved->transform().SetParent(&parent->transform());
        GameObject::Destroy(moved);
        Frame();
        EXPECT_EQ(scene.ObjectCount(), 0u) << c.name;
        EXPECT_EQ(std::count(log.begin(), log.end(), "m.OnDestroy"), 1) << c.name;
    }
}

// Effects and icons are destroyed during play; once a few frames did so, more of them allocate nothing.
TEST_F(SceneTest, DestroyingTreesAllocatesNothingOnceWarm) {
    // Eight objects: a root, six children and one grandchild.
    auto tree = [] {
        GameObject* root = GameObject::Create("root");
        for (int i = 0; i < 6; ++i) GameObject::Create("child", &root->transform());
        GameObject::Create("grandchild", root->transform().GetChild(0));
        return root;
    };
    for (int i = 0; i < 2; ++i) {  // the lists grow to what a frame destroys
        GameObject::Destroy(tree());
        GameObject::Destroy(tree());
        Frame();
    }
    std::vector<GameObject*> trees;
    // Built before the count is taken, since creating objects may allocate.
    for (int i = 0; i < 20; ++i) trees.push_back(tree());
    const size_t alive = scene.ObjectCount();
    const auto before = testalloc::Count();
    // Two trees per frame, the same load as the warm-up; more at once could grow the lists again.
    for (int i = 0; i < 20; i += 2) {
        GameObject::Destroy(trees[i]);
        GameObject::Destroy(trees[i + 1]);
        GameObject::Destroy(trees[i]);  // twice: still one destroy
        Frame();
    }
    EXPECT_EQ(testalloc::Count(), before);
    EXPECT_EQ(scene.ObjectCount(), alive - 20 * 8);
}

// Pools toggle and re-parent objects every frame; once warm that must not touch the heap.
TEST_F(SceneTest, TogglingAndReparentingATreeAllocatesNothingOnceWarm) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* item = GameObject::Create("item", &a->transform());
    item->AddComponent<Other>();
    for (int i = 0; i < 4; ++i) GameObject::Create("child", &item->transform())->AddComponent<Other>();
    GameObject::Create("grandchild", item->transform().GetChild(0));
    // Ends as it began, active and under a, so each run does the same work as the last.
    auto cycle = [&] {
        item->SetActive(false);
        item->SetActive(true);
        item->transform().SetParent(&b->transform(), false);
        item->transform().SetParent(&a->transform(), false);
        Frame();
    };
    for (int i = 0; i < 3; ++i) cycle();
    const auto before = testalloc::Count();
    for (int i = 0; i < 10; ++i) cycle();
    EXPECT_EQ(testalloc::Count(), before);
    EXPECT_TRUE(item->transform().GetChild(0)->GetChild(0)->gameObject().activeInHierarchy());
}

// A level wakes its spares during play: with the lists reserved for every component of the scene, the
// first enable and start of each, and toggling them in and out within a frame, allocate nothing.
TEST_F(SceneTest, ReservedFrameListsAreNotGrownByWakingAndTogglingSpares) {
    struct Ticker : Component {
        // Shared by all spares and set before any of them is active, since Update writes through
        // it unchecked.
        int* ticks = nullptr;
        void Update() override { ++*ticks; }
        void LateUpdate() override {}
    };
    int ticks = 0;
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    std::vector<GameObject*> spares;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = GameObject::Create("spare", &holder->transform());
        o->AddComponent<Ticker>()->ticks = &ticks;
        spares.push_back(o);
    }
    // The walk over a holder's children keeps its own scratch; warm it on a tree of the same shape.
    GameObject* warm = GameObject::Create("warm");
    for (int i = 0; i < 40; ++i) GameObject::Create("plain", &warm->transform());
    warm->SetActive(false);
    warm->SetActive(true);
    // Called after the last component is added, so the count covers every one, and before the
    // snapshot, since reserving may allocate.
    scene.Reserve(scene.ComponentCount());
    const auto before = testalloc::Count();
    holder->SetActive(true);
    Frame();  // every spare starts
    for (int f = 0; f < 5; ++f) {
        for (GameObject* o : spares) {
            o->SetActive(false);
            o->SetActive(true);
        }
        Frame();
    }
    EXPECT_EQ(testalloc::Count(), before);
    // One frame of first starts and five of toggling: each spare ticked once a frame, so switching
    // off and on did not list it twice.
    EXPECT_EQ(ticks, 40 * 6);
}
