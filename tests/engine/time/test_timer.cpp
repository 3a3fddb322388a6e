#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Timers::Clear();
    }
    void TearDown() override {
        Timers::Clear();
        Time::Reset();
    }
    // The timer phase of one frame.
    static void Frame(float dt = kStep) {
        Time::BeginFrame(dt);
        Timers::Update();
    }
    // Frames until `done` holds (at most `limit`); returns the count, or -1.
    template <class F>
    static int FramesUntil(F done, int limit = 100000) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }
};

struct Dummy : Component {};

}  // namespace

TEST_F(TimerTest, OneShotEndsOnTheFirstFrameReachingItsDuration) {
    struct Case {
        float duration;
        int frames;
    };
    const Case cases[] = {{1.0f, 60}, {0.5f, 30}, {1.5f, 90}, {0.1f, 6}, {kStep, 1}, {0.0f, 1}, {-1.0f, 1}, {0.01f, 1}};
    for (const Case& c : cases) {
        int completions = 0;
        Timer t = Timer::Register(c.duration, [&] { ++completions; });
        EXPECT_TRUE(t.IsRunning());
        EXPECT_EQ(FramesUntil([&] { return completions > 0; }), c.frames) << c.duration;
        EXPECT_TRUE(t.IsCompleted());
        EXPECT_TRUE(t.IsDone());
        EXPECT_FALSE(t.IsRunning());
        EXPECT_FALSE(t.IsCancelled());
        EXPECT_EQ(t.GetTimeElapsed(), c.duration);
        for (int i = 0; i < 120; ++i) Frame();
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(Timers::Count(), 0u);
}

TEST_F(TimerTest, RegisteredDuringAFrameFirstAdvancesNextFrame) {
    // Registered before the timer phase of a frame (say by a button handler): nothing this frame.
    Time::BeginFrame(kStep);
    std::vector<float> updates;
    Timer t = Timer::Register(kStep, nullptr, [&](float e) { updates.push_back(e); });
    Timers::Update();
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(t.GetTimeElapsed(), 0.0f);
    // Registered after the timer phase: also first advanced in the next frame.
    Timer u = Timer::Register(1.0f, nullptr);
    Frame();
    EXPECT_EQ(updates, std::vector<float>{kStep});
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FLOAT_EQ(u.GetTimeElapsed(), kStep);
}

TEST_F(TimerTest, SteppedWithoutFrameNumbersEachUpdateIsAFrame) {
    int completions = 0;
    Timer t = Timer::Register(1.0f, [&] { ++completions; });
    Timers::Update(0.5f, 0.5f);
    EXPECT_EQ(t.GetTimeElapsed(), 0.5f);
    Timers::Update(0.5f, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, TimersRegisteredInCallbacksWaitForTheNextFrame) {
    std::vector<std::string> log;
    Timer inner;
    Timer outer = Timer::Register(0.0f, [&] {
        log.push_back("outer");
        inner = Timer::Register(0.0f, [&] { log.push_back("inner"); });
    });
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"outer"});
    EXPECT_TRUE(inner.IsRunning());
    EXPECT_EQ(inner.GetTimeElapsed(), 0.0f);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimerTest, UpdatesRunInRegistrationOrder) {
    std::vector<int> order;
    std::vector<Timer> timers;
    for (int i = 0; i < 5; ++i) timers.push_back(Timer::Register(0.05f, [&order, i] { order.push_back(i); }));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(TimerTest, UpdateReceivesTheElapsedTimeOfThePeriod) {
    std::vector<float> elapsed;
    int completions = 0;
    Timer t = Timer::Register(3 * kStep, [&] { ++completions; }, [&](float e) { elapsed.push_back(e); }, true);
    for (int i = 0; i < 7; ++i) Frame();
    ASSERT_EQ(elapsed.size(), 7u);
    const float expected[] = {kStep, 2 * kStep, 3 * kStep, kStep, 2 * kStep, 3 * kStep, kStep};
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(elapsed[i], expected[i], 1e-6f) << i;
    // On the frame that ends a period the update sees exactly the duration.
    EXPECT_EQ(elapsed[2], t.Duration());
    EXPECT_EQ(elapsed[5], t.Duration());
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(t.IsRunning());
    EXPECT_FLOAT_EQ(t.GetTimeElapsed(), kStep);
}

TEST_F(TimerTest, LoopedPeriodsDropTheExcess) {
    struct Case {
        float period, step;
        std::vector<int> completionFrames;
    };
    const Case cases[] = {
        {1.0f, 0.4f, {3, 6, 9}},      // 1.2 s reached; the 0.2 s over is dropped
        {1.0f, 0.5f, {2, 4, 6, 8}},  // exactly reached
        {0.25f, 1.0f, {1, 2, 3}},    // a step longer than a period ends one period only
        {kStep, kStep, {1, 2, 3, 4}},  // the looped one-frame timer
    };
    for (const Case& c : cases) {
        Timers::Clear();
        std::vector<int> frames;
        int frame = 0;
        Timer t = Timer::Register(c.period, [&] { frames.push_back(frame); }, nullptr, true);
        for (frame = 1; frame <= c.completionFrames.back(); ++frame) Frame(c.step);
        EXPECT_EQ(frames, c.completionFrames) << c.period << " " << c.step;
        EXPECT_TRUE(t.IsRunning());
        EXPECT_FALSE(t.IsCompleted());
    }
}

TEST_F(TimerTest, OneFrameLoopCallsItsUpdateEveryFrame) {
    // The level spawner: period = the frame time at registration, update only.
    Frame();
    std::vector<float> elapsed;
    Timer clock = Timer::Register({.duration = Time::deltaTime,
                                   .onUpdate = [&](float e) { elapsed.push_back(e); },
                                   .isLooped = true});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(elapsed, std::vector<float>(10, kStep));
    EXPECT_TRUE(clock.IsRunning());
}

TEST_F(TimerTest, ScaledAndRealTime) {
    struct Case {
        float scale;
        bool real;
        int frames;
    };
    const Case cases[] = {{1.0f, false, 60}, {0.1f, false, 600}, {0.5f, false, 120}, {0.0f, true, 60},
                          {0.1f, true, 60}, {1.0f, true, 60}};
    for (const Case& c : cases) {
        Timers::Clear();
        Time::Reset();
        Time::timeScale = c.scale;
        int completions = 0;
        Timer::Register({.duration = 1.0f, .onComplete = [&] { ++completions; }, .useRealTime = c.real});
        EXPECT_EQ(FramesUntil([&] { return completions > 0; }, 2000), c.frames) << c.scale << " " << c.real;
    }
}

TEST_F(TimerTest, ScaleChangesStretchARunningTimer) {
    int completions = 0;
    Timer::Register(1.0f, [&] { ++completions; });
    for (int i = 0; i < 30; ++i) Frame();  // half done
    Time::timeScale = 0.1f;
    EXPECT_EQ(FramesUntil([&] { return completions > 0; }), 300);
}

TEST_F(TimerTest, PauseAndResume) {
    std::vector<float> updates;
    int completions = 0;
    Timer t = Timer::Register(1.0f, [&] { ++completions; }, [&](float e) { updates.push_back(e); });
    for (int i = 0; i < 30; ++i) Frame();
    t.Pause();
    EXPECT_TRUE(t.IsPaused());
    EXPECT_TRUE(t.IsRunning());
    EXPECT_FALSE(t.IsDone());
    const float at = t.GetTimeElapsed();
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(t.GetTimeElapsed(), at);
    EXPECT_EQ(updates.size(), 30u);
    t.Resume();
    EXPECT_FALSE(t.IsPaused());
    EXPECT_EQ(FramesUntil([&] { return completions > 0; }), 30);
    EXPECT_EQ(updates.size(), 60u);
    // Pausing or resuming a finished timer changes nothing.
    t.Pause();
    EXPECT_FALSE(t.IsPaused());
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TimerTest, PauseAllAndResumeAll) {
    Timer a = Timer::Register(1.0f, nullptr);
    Timer b = Timer::Register(1.0f, nullptr, nullptr, false, true);
    Timers::PauseAll();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(a.GetTimeElapsed(), 0.0f);
    EXPECT_EQ(b.GetTimeElapsed(), 0.0f);
    Timers::ResumeAll();
    Frame();
    EXPECT_GT(a.GetTimeElapsed(), 0.0f);
    EXPECT_GT(b.GetTimeElapsed(), 0.0f);
}

TEST_F(TimerTest, CancelStopsEveryCallback) {
    int completions = 0, updates = 0;
    Timer t = Timer::Register(0.5f, [&] { ++completions; }, [&](float) { ++updates; }, true);
    for (int i = 0; i < 10; ++i) Frame();
    Timer copy = t;
    copy.Cancel();
    EXPECT_TRUE(t.IsCancelled());
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.IsRunning());
    EXPECT_FALSE(t.IsCompleted());
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(Timers::Count(), 0u);

    // Cancelling a completed timer leaves it completed.
    Timer done = Timer::Register(0.0f, nullptr);
    Frame();
    done.Cancel();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FALSE(done.IsCancelled());
}

TEST_F(TimerTest, EmptyHandleIsSafe) {
    Timer t;
    EXPECT_FALSE(t);
    t.Cancel();
    t.Pause();
    t.Resume();
    EXPECT_FALSE(t.IsRunning());
    EXPECT_FALSE(t.IsPaused());
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_FALSE(t.IsCancelled());
    EXPECT_EQ(t.GetTimeElapsed(), 0.0f);
    EXPECT_EQ(t.GetTimeRemaining(), 0.0f);
    Timer r = Timer::Register(2.0f, nullptr);
    EXPECT_TRUE(r);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(r.GetTimeRemaining(), 1.0f, 1e-5f);
    EXPECT_NEAR(r.GetRatioComplete(), 0.5f, 1e-5f);
}

TEST_F(TimerTest, CallbacksMayCancelOtherTimers) {
    std::vector<std::string> log;
    Timer later;
    Timer first = Timer::Register(0.0f, [&] {
        log.push_back("first");
        later.Cancel();  // later in the order: does not run this frame
    });
    later = Timer::Register(0.0f, [&] { log.push_back("later"); });
    Timer earlier = Timer::Register(1.0f, [&] { log.push_back("earlier"); });
    Timer canceller = Timer::Register(0.0f, [&] {
        log.push_back("canceller");
        earlier.Cancel();  // earlier in the order, already updated: just stops
    });
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "canceller"}));
    EXPECT_TRUE(later.IsCancelled());
    EXPECT_TRUE(earlier.IsCancelled());
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerTest, CallbacksMayCancelTheirOwnTimer) {
    // A loop that ends itself from its completion.
    int loops = 0;
    Timer loop;
    loop = Timer::Register(kStep, [&] {
        if (++loops == 3) loop.Cancel();
    }, nullptr, true);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(loop.IsCancelled());

    // An update that cancels its own timer on the last frame prevents the completion.
    int completions = 0;
    Timer self;
    self = Timer::Register(0.1f, [&] { ++completions; }, [&](float e) {
        if (e >= 0.1f) self.Cancel();
    });
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(self.IsCancelled());

    // During its completion a one-shot already counts as completed, so a "cancel when running" skips it.
    bool runningInside = true;
    Timer once;
    once = Timer::Register(0.0f, [&] {
        runningInside = once.IsRunning();
        once.Cancel();
    });
    Frame();
    EXPECT_FALSE(runningInside);
    EXPECT_TRUE(once.IsCompleted());
    EXPECT_FALSE(once.IsCancelled());
}

TEST_F(TimerTest, CancelAllFromACallback) {
    int other = 0;
    Timer::Register(0.0f, [] { Timers::CancelAll(); });
    Timer::Register(0.0f, [&] { ++other; });
    Frame();
    EXPECT_EQ(other, 0);
    EXPECT_EQ(Timers::Count(), 0u);
    // A new timer registered afterwards still works.
    Timer::Register(0.0f, [&] { ++other; });
    Frame();
    EXPECT_EQ(other, 1);
}

TEST_F(TimerTest, RestartingFromItsOwnCompletion) {
    // The weapon pattern: a one-shot delay that starts a loop, then the loop is restarted by a cancel.
    std::vector<int> shots;
    int frame = 0;
    Timer shot, delay;
    auto startLoop = [&] { shot = Timer::Register(0.1f, [&] { shots.push_back(frame); }, nullptr, true); };
    delay = Timer::Register(0.05f, startLoop);
    for (frame = 1; frame <= 30; ++frame) Frame();
    // Delay ends at frame 3; the loop first advances at frame 4 and ends every 6 frames.
    EXPECT_EQ(shots, (std::vector<int>{9, 15, 21, 27}));
    shot.Cancel();
    startLoop();
    shots.clear();
    for (; frame <= 42; ++frame) Frame();
    EXPECT_EQ(shots, (std::vector<int>{36, 42}));
}

TEST_F(TimerTest, CallbacksAreReleasedOnceDone) {
    auto token = std::make_shared<int>(0);
    Timer t = Timer::Register(0.0f, [token] {});
    Timer c = Timer::Register(1.0f, [token] {}, [token](float) {});
    EXPECT_EQ(token.use_count(), 4);
    Frame();
    c.Cancel();
    Frame();
    EXPECT_EQ(token.use_count(), 1);  // the handles alone keep no captures alive

    // A timer whose callback holds its own handle does not leak once done.
    auto self = std::make_shared<Timer>();
    std::weak_ptr<Timer> watch = self;
    *self = Timer::Register(0.0f, [self] {});
    self.reset();
    EXPECT_FALSE(watch.expired());
    Frame();
    Frame();
    EXPECT_TRUE(watch.expired());
}

TEST_F(TimerTest, OwnerDestroyedCancelsWithoutCallbacks) {
    Scene scene;
    GameObject* owner = GameObject::Create("owner");
    GameObject* child = GameObject::Create("child", &owner->transform());
    auto* comp = child->AddComponent<Dummy>();
    GameObject* other = GameObject::Create("other");
    auto* lone = other->AddComponent<Dummy>();

    int fired = 0;
    Timer byObject = Timer::Register({.duration = 0.5f, .onComplete = [&] { ++fired; }, .owner = owner});
    Timer byChildComponent = Timer::Register({.duration = 0.5f, .onComplete = [&] { ++fired; }, .owner = comp});
    Timer byLoneComponent = Timer::Register({.duration = 0.5f, .onComplete = [&] { ++fired; }, .owner = lone});
    Timer free = Timer::Register(0.5f, [&] { ++fired; });

    // Inactive owners keep their timers.
    owner->SetActive(false);
    Frame();
    EXPECT_GT(byObject.GetTimeElapsed(), 0.0f);
    owner->SetActive(true);

    GameObject::Destroy(owner);
    EXPECT_TRUE(byObject.IsRunning());  // destruction happens at the end of the frame
    scene.FlushDestroys();
    EXPECT_TRUE(byObject.IsCancelled());
    EXPECT_TRUE(byChildComponent.IsCancelled());
    EXPECT_TRUE(byLoneComponent.IsRunning());

    GameObject::Destroy(lone);  // the component alone
    scene.FlushDestroys();
    EXPECT_TRUE(byLoneComponent.IsCancelled());
    EXPECT_TRUE(other->GetComponent<Dummy>() == nullptr);

    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(free.IsCompleted());
}

TEST_F(TimerTest, OwnedTimerCancelledFromItsOwnersDestroyDuringTheFrame) {
    Scene scene;
    GameObject* owner = GameObject::Create("bomb");
    int fired = 0;
    // A callback that destroys its owner: the other owned timer is cancelled at the flush.
    Timer a = Timer::Register({.duration = 0.0f, .onComplete = [&] { GameObject::Destroy(owner); }, .owner = owner});
    Timer b = Timer::Register({.duration = kStep * 2, .onComplete = [&] { ++fired; }, .owner = owner});
    Frame();
    scene.FlushDestroys();
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCancelled());
    Frame();
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, RegisteringAfterTimersEndedReusesTheirMemory) {
    int completions = 0;
    auto wave = [&] {
        for (int i = 0; i < 8; ++i) Timer::Register(0.05f * static_cast<float>(i + 1), [&completions] { ++completions; });
        Timer kept = Timer::Register(0.01f, nullptr);  // a handle held past the end
        for (int i = 0; i < 40; ++i) Frame();
        EXPECT_TRUE(kept.IsCompleted());
    };
    wave();
    const auto before = testalloc::Count();
    for (int i = 0; i < 5; ++i) wave();
    EXPECT_EQ(testalloc::Count(), before);
    EXPECT_EQ(completions, 6 * 8);
}

TEST_F(TimerTest, UpdatingMakesNoAllocationOnceWarm) {
    std::vector<Timer> timers;
    float sink = 0;
    int completions = 0;
    for (int i = 0; i < 200; ++i) {
        timers.push_back(Timer::Register(
            0.05f * static_cast<float>(i % 7 + 1), [&completions] { ++completions; },
            [&sink](float e) { sink += e; }, i % 2 == 0, i % 3 == 0));
    }
    for (int i = 0; i < 30; ++i) Frame();  // warm: one-shots complete and are compacted
    const auto before = testalloc::Count();
    for (int i = 0; i < 600; ++i) {
        Frame();
        if (i == 100) timers[0].Cancel();
        if (i == 200) timers[2].Pause();
        if (i == 300) timers[2].Resume();
    }
    EXPECT_EQ(testalloc::Count(), before);
    EXPECT_GT(completions, 0);
    EXPECT_GT(sink, 0.0f);
}

// A level holds the handles of its release timers long after they ended; with room reserved at its
// set-up, registering them during play allocates nothing however many are held.
TEST_F(TimerTest, ReservedRoomCoversTimersHeldPastTheirEnd) {
    constexpr int kHeld = 3000;  // more than the rest of this program ever has at once
    Timers::Reserve(kHeld);
    std::vector<Timer> held;
    held.reserve(kHeld);
    int completions = 0;
    const auto before = testalloc::Count();
    for (int wave = 0; wave < 3; ++wave) {
        for (int i = 0; i < kHeld / 3; ++i)
            held.push_back(Timer::Register(0.02f * static_cast<float>(i % 5), [&completions] { ++completions; }));
        for (int f = 0; f < 10; ++f) Frame();
    }
    EXPECT_EQ(testalloc::Count(), before);
    EXPECT_EQ(completions, kHeld);
    EXPECT_TRUE(held.front().IsCompleted());
}
