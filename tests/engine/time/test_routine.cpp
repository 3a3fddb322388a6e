/*
 * Steps coroutine routines through frames by hand and checks when they resume, when they stop and
 * when their coroutine frames are freed. The fixture's Frame runs one whole engine frame, and the
 * routine bodies write to its log and counters through pointers, so the tests can compare the
 * order of events as text such as "next@1". A start runs the body up to its first wait before any
 * frame has passed, which is why expected logs begin at "@0" and tick counts are one above the
 * frame count. The last two tests compare allocation counts around a warmed-up loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;
using Lines = std::vector<std::string>;

struct Host : Component {};

// Counts live frames so that tests can see that stopped routines are freed.
struct Alive {
    // A guard of this type is a local of the coroutine, so it lives in the coroutine frame. Its
    // destructor runs when the body ends or when a suspended frame is destroyed.
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time holds static state that outlives the fixture, so it is reset both before and after
        // each test.
        Time::Reset();
        object = GameObject::Create("host");
        host = object->AddComponent<Host>();
    }
    void TearDown() override { Time::Reset(); }
    // BeginFrame must come first, because the deltas handed to the routines are read from Time
    // after it. The counter rises before routines run, so a routine resumed by the first call logs
    // 1. Destroys are flushed last, so an object destroyed by a routine lasts until the end of
    // that frame.
    void Frame(float dt = kStep) {
        Time::BeginFrame(dt);
        ++frame;
        scene.RunUpdates();
        scene.RunRoutines(Time::deltaTime, Time::unscaledDeltaTime);
        scene.RunLateUpdates();
        scene.FlushDestroys();
    }
    // Tests the condition after each frame, so the smallest count is 1 even if it already held on
    // entry. Returns -1 when the limit runs out.
    template <class F>
    int FramesUntil(F done, int limit = 5000) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }

    // Declared before the scene: routine frames still alive at the end write to them when freed.
    Lines log;
    int ticks = 0, alive = 0;
    Scene scene;
    GameObject* object = nullptr;
    Host* host = nullptr;
    int frame = 0;
};

// The pointer is copied into the coroutine frame but the flag is not, so the flag must outlive the
// wait.
Routine WaitScaled(float s, bool* done) {
    co_await WaitSeconds{s};
    *done = true;
}

Routine WaitReal(float s, bool* done) {
    co_await WaitRealSeconds{s};
    *done = true;
}

Routine Steps(Lines* log, int* frame) {
    log->push_back("start@" + std::to_string(*frame));
    co_await NextFrame{};
    log->push_back("next@" + std::to_string(*frame));
    co_await NextFrame{};
    log->push_back("end@" + std::to_string(*frame));
}

// Counts once at the start and once per tick, so n frames give n + 1. The loop has no exit: the
// guard's count falls only when the suspended frame is destroyed.
Routine Forever(int* ticks, int* alive) {
    Alive guard(alive);
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

}  // namespace

TEST_F(RoutineTest, WaitsEndOnTheFirstFrameReachingTheLength) {
    struct Case {
        bool real;
        float seconds, scale;
        int frames;
    };
    // A scaled wait of 0.5 s at scale 0.1 gains 1/600 s a frame and so takes 300 frames. Real
    // waits take 60 frames for 1 s even at scale 0. A zero length still costs one frame.
    const Case cases[] = {
        {false, 1.0f, 1.0f, 60},  {false, 0.5f, 1.0f, 30}, {false, 1.0f, 0.1f, 600}, {false, 0.5f, 0.1f, 300},
        {true, 1.0f, 1.0f, 60},   {true, 1.0f, 0.1f, 60},  {true, 1.0f, 0.0f, 60},   {false, 0.0f, 1.0f, 1},
        {false, kStep, 1.0f, 1},
    };
    for (const Case& c : cases) {
        Time::timeScale = c.scale;
        bool done = false;
        host->StartCoroutine(c.real ? WaitReal(c.seconds, &done) : WaitScaled(c.seconds, &done));
        // Holds for the zero-length wait too: it suspends at the start rather than finishing
        // inside StartCoroutine.
        EXPECT_FALSE(done);
        EXPECT_EQ(FramesUntil([&] { return done; }), c.frames) << c.real << " " << c.seconds << " " << c.scale;
    }
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNextFrameResumesOnTheNextTick) {
    RoutineId id = host->StartCoroutine(Steps(&log, &frame));
    EXPECT_TRUE(id);
    EXPECT_TRUE(host->IsCoroutineRunning(id));
    EXPECT_EQ(log, Lines{"start@0"});
    Frame();
    Frame();
    // The body ended in the second frame; this one shows that nothing more is logged.
    Frame();
    EXPECT_EQ(log, (Lines{"start@0", "next@1", "end@2"}));
    EXPECT_FALSE(host->IsCoroutineRunning(id));
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameItsPredicateHolds) {
    int resumedAt = -1;
    bool open = false;
    // A static member takes its pointers as parameters, which are copied into the coroutine frame.
    // A capturing lambda used as the coroutine would keep them in the lambda object instead.
    struct R {
        static Routine Run(bool* open, int* frame, int* resumedAt) {
            co_await WaitUntil{[open] { return *open; }};
            *resumedAt = *frame;
        }
    };
    host->StartCoroutine(R::Run(&open, &frame, &resumedAt));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(resumedAt, -1);
    open = true;
    Frame();
    // Five frames pass with the predicate false; it turns true before the sixth, which resumes the
    // routine.
    EXPECT_EQ(resumedAt, 6);
}

TEST_F(RoutineTest, StopsWhenTheComponentIsDisabledDeactivatedOrDestroyed) {
    enum class How { Disable, Deactivate, DeactivateParent, Destroy, DestroyParent, StopAll, StopOne };
    for (How how : {How::Disable, How::Deactivate, How::DeactivateParent, How::Destroy, How::DestroyParent,
                    How::StopAll, How::StopOne}) {
        GameObject* parent = GameObject::Create("parent");
        // The routine sits on the child, so the parent cases check that a change to an ancestor
        // reaches it.
        GameObject* child = GameObject::Create("child", &parent->transform());
        Host* h = child->AddComponent<Host>();
        ticks = 0;
        alive = 0;
        RoutineId id = h->StartCoroutine(Forever(&ticks, &alive));
        Frame();
        Frame();
        // One tick at the start plus one in each of the two frames.
        ASSERT_EQ(ticks, 3);
        switch (how) {
            case How::Disable: h->SetEnabled(false); break;
            case How::Deactivate: child->SetActive(false); break;
            case How::DeactivateParent: parent->SetActive(false); break;
            case How::Destroy: GameObject::Destroy(child); break;
            case How::DestroyParent: GameObject::Destroy(parent); break;
            case How::StopAll: h->StopAllCoroutines(); break;
            case How::StopOne: h->StopCoroutine(id); break;
        }
        const bool destroyed = how == How::Destroy || how == How::DestroyParent;
        if (!destroyed) {
            EXPECT_FALSE(h->IsCoroutineRunning(id));
        }
        for (int i = 0; i < 5; ++i) Frame();
        // A destroy takes effect at the end of the frame, so the routine still ticks once in it.
        EXPECT_EQ(ticks, destroyed ? 4 : 3) << static_cast<int>(how);
        EXPECT_EQ(alive, 0) << static_cast<int>(how);  // the frame is freed
        // After a destroy has been flushed, h and child point to freed objects, so just the
        // surviving cases may touch them.
        if (!destroyed) {
            // Enabling again does not bring a stopped routine back.
            h->SetEnabled(true);
            child->SetActive(true);
            parent->SetActive(true);
            Frame();
            EXPECT_EQ(ticks, 3);
            GameObject::Destroy(parent);
            Frame();
        }
    }
}

TEST_F(RoutineTest, InactiveComponentsStartNoRoutines) {
    host->SetEnabled(false);
    RoutineId id = host->StartCoroutine(Forever(&ticks, &alive));
    EXPECT_FALSE(id);
    // The body does not run even to its first wait, which would have made this 1.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(alive, 0);
}

namespace {

// Takes the id by pointer because StartCoroutine returns it after the body has reached its first
// wait. The id is read after that wait, when the caller has stored it.
Routine StopsItself(Host* h, RoutineId* self, Lines* log) {
    co_await NextFrame{};
    log->push_back("before");
    h->StopCoroutine(*self);
    log->push_back("after stop");  // runs on to the next wait, then never again
    co_await NextFrame{};
    log->push_back("never");
}

Routine DisablesOwner(Host* h, Lines* log, int* alive) {
    Alive guard(alive);
    co_await NextFrame{};
    log->push_back("disable");
    h->SetEnabled(false);
    co_await NextFrame{};
    log->push_back("never");
}

// The destroy is deferred, so the body goes on to its second wait and its frame is freed at the
// flush that ends the same frame.
Routine DestroysOwner(Host* h, Lines* log, int* alive) {
    Alive guard(alive);
    co_await NextFrame{};
    log->push_back("destroy");
    GameObject::Destroy(&h->gameObject());
    co_await NextFrame{};
    log->push_back("never");
}

Routine StartsAnother(Host* h, Lines* log, int* frame) {
    log->push_back("outer@" + std::to_string(*frame));
    co_await NextFrame{};
    h->StartCoroutine(Steps(log, frame));
    co_await NextFrame{};
    log->push_back("outer end@" + std::to_string(*frame));
}

}  // namespace

TEST_F(RoutineTest, RoutineThatStopsItselfIsSafe) {
    RoutineId id;
    id = host->StartCoroutine(StopsItself(host, &id, &log));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(log, (Lines{"before", "after stop"}));
    EXPECT_FALSE(host->IsCoroutineRunning(id));
}

TEST_F(RoutineTest, RoutineThatDisablesOrDestroysItsOwnerIsSafe) {
    host->StartCoroutine(DisablesOwner(host, &log, &alive));
    host->StartCoroutine(Forever(&ticks, &alive));  // a sibling routine stops too
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(log, Lines{"disable"});
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(ticks, 1);  // ran at start; stopped by the first routine before its own turn in that tick

    log.clear();
    GameObject* o = GameObject::Create("doomed");
    Host* h = o->AddComponent<Host>();
    h->StartCoroutine(DestroysOwner(h, &log, &alive));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(log, Lines{"destroy"});
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, RoutinesStartedDuringATickFirstAdvanceNextTick) {
    host->StartCoroutine(StartsAnother(host, &log, &frame));
    for (int i = 0; i < 4; ++i) Frame();
    // The inner one runs to its first wait at once (frame 1), then advances from frame 2 on, after the
    // outer one (routines tick in start order).
    EXPECT_EQ(log, (Lines{"outer@0", "start@1", "outer end@2", "next@2", "end@3"}));
}

namespace {

Routine Child(Lines* log, int* frame, int waits, int* alive) {
    Alive guard(alive);
    log->push_back("child@" + std::to_string(*frame));
    for (int i = 0; i < waits; ++i) co_await NextFrame{};
    log->push_back("child end@" + std::to_string(*frame));
}

// With the start at frame 0, the first child's two waits end at frame 2 and the parent goes on in
// that same frame.
Routine Parent(Lines* log, int* frame, int* alive) {
    Alive guard(alive);
    log->push_back("parent@" + std::to_string(*frame));
    co_await Child(log, frame, 2, alive);
    log->push_back("parent mid@" + std::to_string(*frame));
    co_await Child(log, frame, 0, alive);  // finishes at once: no frame lost
    log->push_back("parent after instant@" + std::to_string(*frame));
    // Frame 3 brings the first step and frame 4 the second, so the end is logged at frame 4.
    co_await WaitSeconds{2 * kStep};
    log->push_back("parent end@" + std::to_string(*frame));
}

// Has no wait after the disable, so it finishes while its owner is already stopped, just when a
// parent would normally be resumed.
Routine ChildDisablingOwner(Host* h, Lines* log) {
    co_await NextFrame{};
    log->push_back("child disables");
    h->SetEnabled(false);
}

Routine ParentOfDisabler(Host* h, Lines* log, int* alive) {
    Alive guard(alive);
    co_await ChildDisablingOwner(h, log);
    log->push_back("parent never resumes");
}

// Waits first, so that the exception leaves the body during a tick and not inside StartCoroutine.
Routine Throws(Lines* log) {
    co_await NextFrame{};
    log->push_back("throwing");
    throw std::runtime_error("boom");
}

}  // namespace

TEST_F(RoutineTest, NestedRoutinesRunToCompletionFirst) {
    RoutineId id = host->StartCoroutine(Parent(&log, &frame, &alive));
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(log, (Lines{"parent@0", "child@0", "child end@2", "parent mid@2", "child@2", "child end@2",
                          "parent after instant@2", "parent end@4"}));
    EXPECT_FALSE(host->IsCoroutineRunning(id));
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, StoppingAParentFreesItsChild) {
    RoutineId id = host->StartCoroutine(Parent(&log, &frame, &alive));
    Frame();
    // One guard in the parent and one in the child it is waiting for.
    EXPECT_EQ(alive, 2);
    host->StopCoroutine(id);
    // Checked before another frame runs: stopping the parent frees both frames at once.
    EXPECT_EQ(alive, 0);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(log, (Lines{"parent@0", "child@0"}));
}

TEST_F(RoutineTest, ChildThatStopsItsOwnerDoesNotResumeTheParent) {
    host->StartCoroutine(ParentOfDisabler(host, &log, &alive));
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(log, Lines{"child disables"});
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, AFailingRoutineEndsAndIsLogged) {
    Log::SetConsoleLevel(LogLevel::Error);
    LogCapture capture;
    RoutineId id = host->StartCoroutine(Throws(&log));
    host->StartCoroutine(Forever(&ticks, &alive));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(log, Lines{"throwing"});
    EXPECT_FALSE(host->IsCoroutineRunning(id));
    EXPECT_TRUE(capture.Contains("routine failed: boom"));
    EXPECT_EQ(ticks, 4);  // the other routine goes on
    // The console level is static state, so it is set to Info for the tests that follow.
    Log::SetConsoleLevel(LogLevel::Info);
}

TEST_F(RoutineTest, WaitingMakesNoAllocationOnceWarm) {
    bool done = false;
    // The 605 frames below cover about 10 s, so neither 100 s wait can end while allocations are
    // counted.
    host->StartCoroutine(WaitScaled(100.0f, &done));
    host->StartCoroutine(WaitReal(100.0f, &done));
    host->StartCoroutine(Forever(&ticks, &alive));
    for (int i = 0; i < 5; ++i) Frame();
    const auto before = testalloc::Count();
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(testalloc::Count(), before);
    EXPECT_FALSE(done);
    // One at the start, 5 while warming up and 600 in the measured loop.
    EXPECT_EQ(ticks, 606);
}

// A gun re-armed at every touch: the routine stopped and started again takes the frame the last one
// left, so re-arming allocates nothing once each routine has run once.
TEST_F(RoutineTest, ARoutineStartedAgainTakesTheFrameOfTheOneThatEnded) {
    for (int warm = 0; warm < 2; ++warm) {
        RoutineId id = host->StartCoroutine(Forever(&ticks, &alive));
        Frame();
        host->StopCoroutine(id);
        Frame();
    }
    ASSERT_EQ(alive, 0);
    const auto before = testalloc::Count();
    for (int i = 0; i < 50; ++i) {
        RoutineId id = host->StartCoroutine(Forever(&ticks, &alive));
        Frame();
        // Exactly one guard is alive, so the previous round's frame was released before this one
        // started.
        EXPECT_EQ(alive, 1);
        host->StopCoroutine(id);
        Frame();
    }
    EXPECT_EQ(testalloc::Count(), before);
    EXPECT_EQ(alive, 0);
}
