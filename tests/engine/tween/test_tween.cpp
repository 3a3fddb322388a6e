/*
 * Exercises single tweens from creation through updates to recycling: values at exact times,
 * loops, delays, killing, callbacks that change tweens, and memory use. A tween is created through
 * a helper or Tweens::To, configured by chaining, then advanced by Step, which writes to the
 * target and fires callbacks. Finished tweens are killed automatically unless told otherwise, and
 * their pooled slots are reused, so handles must detect that they are stale. Targets are the key
 * for counting, pausing and killing, and destroying a target's object ends its tweens. Expected
 * values mostly come from linear motion sampled at simple fractions.
 */
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "common/AllocCounter.h"

using namespace engine;
using tweentest::TweenTest;
using tweentest::X;

namespace {

struct Box {
    float value = 0;
};

// The getter and setter hold a reference to the box, so the box must outlive the tween. A plain
// struct has no scene object to end the tween when it goes away; the target set here only serves
// as a key.
Tween TweenBox(Box& box, float to, float duration) {
    return Tweens::To([&box] { return box.value; }, [&box](float v) { box.value = v; }, to, duration)
        .SetTarget(&box);
}

}  // namespace

TEST_F(TweenTest, EndValueIsWrittenExactlyAfterFrameSteps) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InOutBack, Ease::InElastic}) {
        Transform& t = Make();
        int completes = 0;
        const Vec3 end{1.1f, 2.3f, 0.7f};
        Tween tw = DOLocalMove(t, end, 0.3f).SetEase(ease).OnComplete([&] { ++completes; });
        // 0.3 s at 60 frames per second is 18 frames. After 17 the tween must still be running;
        // the 18th must finish it despite rounding in the summed frame times and write the end
        // value itself, since the comparison is exact.
        Step(1 / 60.0f, 17);
        EXPECT_TRUE(tw.IsPlaying());
        EXPECT_NE(t.localPosition(), end);
        Step(1 / 60.0f);
        EXPECT_EQ(t.localPosition(), end) << EaseName(ease);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tw.IsActive());  // auto-killed
        Step(1 / 60.0f, 3);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EaseShapesTheWayAndDefaultIsOutQuad) {
    Transform& a = Make();
    Transform& b = Make();
    DOLocalMoveX(a, 10, 1).SetEase(Ease::InQuad);
    DOLocalMoveX(b, 10, 1);
    // Half way through, InQuad gives 0.25 and OutQuad 0.75 of the 10 units.
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(a), 2.5f);
    EXPECT_FLOAT_EQ(X(b), 7.5f);
}

TEST_F(TweenTest, LoopsGiveTheRightValuesAtPeriodBoundaries) {
    struct Check {
        float time;
        float value;
        int completedLoops;
    };
    struct Case {
        LoopType type;
        int loops;
        std::vector<Check> checks;
    };
    // On a boundary the value belongs to the loop just finished: Restart shows 10 at 1.0 and only
    // then starts over, giving 2.5 at 1.25. Yoyo runs back on every second loop, so four loops end
    // on 0 and three on 10. Incremental starts each loop where the last one ended, so 1.5 gives 10
    // + 5 = 15.
    const Case cases[] = {
        {LoopType::Restart, 3, {{0.5f, 5, 0}, {1.0f, 10, 1}, {1.25f, 2.5f, 1}, {2.0f, 10, 2}, {2.75f, 7.5f, 2}, {3.0f, 10, 3}}},
        {LoopType::Yoyo, 4, {{0.5f, 5, 0}, {1.0f, 10, 1}, {1.25f, 7.5f, 1}, {2.0f, 0, 2}, {2.5f, 5, 2}, {3.0f, 10, 3}, {4.0f, 0, 4}}},
        {LoopType::Yoyo, 3, {{1.75f, 2.5f, 1}, {3.0f, 10, 3}}},
        {LoopType::Incremental, 3, {{1.0f, 10, 1}, {1.5f, 15, 1}, {2.0f, 20, 2}, {2.25f, 22.5f, 2}, {3.0f, 30, 3}}},
    };
    for (const Case& c : cases) {
        Box box;
        int steps = 0, completes = 0;
        Tween tw = TweenBox(box, 10, 1)
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type)
                       .OnStepComplete([&] { ++steps; })
                       .OnComplete([&] { ++completes; });
        float time = 0;
        for (const Check& check : c.checks) {
            while (time < check.time - 1e-4f) {
                Step(0.25f);
                time += 0.25f;
            }
            EXPECT_FLOAT_EQ(box.value, check.value) << static_cast<int>(c.type) << " x" << c.loops << " at " << time;
            // By the last check the tween has finished and killed itself, so its loop count can no
            // longer be read through the handle.
            if (tw.IsActive()) {
                EXPECT_EQ(tw.CompletedLoops(), check.completedLoops) << "at " << time;
            }
        }
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenTest, IncrementalSpinAccumulatesForever) {
    Transform& t = Make();
    Tween spin = DOLocalRotate(t, 200, 0.1f, RotateMode::LocalAxisAdd).SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
    Step(0.05f);
    EXPECT_NEAR(t.localRotation(), 100, 1e-3f);
    Step(0.05f);
    EXPECT_NEAR(t.localRotation(), 200, 1e-3f);
    Step(0.05f, 4);  // 0.3 s: three turns of 200 degrees
    // Comparing the remainder modulo 360 accepts 600 as well as a wrapped 240, so the angle may be
    // reduced by full turns during an endless spin.
    EXPECT_NEAR(std::remainder(t.localRotation() - 600.0f, 360.0f), 0, 1e-3f);
    Step(0.05f);
    EXPECT_NEAR(std::remainder(t.localRotation() - 700.0f, 360.0f), 0, 1e-3f);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_EQ(spin.CompletedLoops(), 3);
    EXPECT_TRUE(std::isinf(spin.Duration()));
}

TEST_F(TweenTest, IncrementalMoveAddsTheChangeEachLoop) {
    Transform& t = Make();
    t.SetLocalPosition({1, 0, 0});
    DOLocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear).SetLoops(4, LoopType::Incremental);
    // The change is 3 - 1 = 2 per loop: three loops give 1 + 3 * 2 = 7, half of the fourth gives
    // 8, and its end gives 9.
    Step(0.5f, 3);
    EXPECT_FLOAT_EQ(X(t), 7);
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(t), 8);
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(t), 9);
}

TEST_F(TweenTest, IgnoreTimeScaleRunsOnRealTimeAtTimeScaleOneTenth) {
    Transform& scaled = Make();
    Transform& real = Make();
    DOLocalMoveX(scaled, 1, 1).SetEase(Ease::Linear);
    Tween r = DOLocalMoveX(real, 1, 1).SetEase(Ease::Linear).SetIgnoreTimeScale();
    Time::timeScale = 0.1f;
    auto frame = [] {
        Time::BeginFrame(1 / 60.0f);
        // Both clocks are passed on every update, and each tween picks its own. After 30 frames
        // the unscaled one has moved 0.5, the scaled one 0.05.
        Tweens::Update(Time::deltaTime, Time::unscaledDeltaTime);
    };
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NEAR(X(real), 0.5f, 1e-5f);
    EXPECT_NEAR(X(scaled), 0.05f, 1e-5f);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(X(real), 1.0f);
    EXPECT_FALSE(r.IsActive());
    EXPECT_NEAR(X(scaled), 0.1f, 1e-5f);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValueAndCarriesTheExcess) {
    Transform& t = Make();
    std::vector<std::string> log;
    Tween tw = DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.3f).OnStart([&] { log.push_back("start"); });
    Step(0.25f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(tw.Elapsed(), 0);
    t.SetLocalPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    // The second step reaches 0.5 s, and the 0.2 s beyond the delay count towards the move: 2 +
    // (10 - 2) * 0.2 = 3.6.
    Step(0.25f);                    // 0.2 s past the delay
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_NEAR(X(t), 2 + 8 * 0.2f, 1e-5f);
    Step(0.25f, 4);
    EXPECT_EQ(X(t), 10);
}

TEST_F(TweenTest, DelayRunsOnceBeforeYoyoLoops) {
    Box box;
    box.value = 1;
    int completes = 0;
    TweenBox(box, 0, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(5, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // After 5 s, 4.5 s belong to the loops, so the fifth one, a forward pass from 1 to 0, is half
    // done. A delay repeated for each loop would leave the tween far behind this.
    Step(0.5f, 10);  // 5 s: still going
    EXPECT_EQ(completes, 0);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    Step(0.5f);  // 5.5 s in all, ending on the end value
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(box.value, 0);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutComplete) {
    struct Case {
        bool complete;
        float expectedX;
        int completes;
    };
    // Without completion the x value stays at the 2.5 reached after 0.25 s; with it the tween
    // jumps to 10 and OnComplete runs. OnKill fires for both tweens either way.
    for (const Case& c : {Case{false, 2.5f, 0}, Case{true, 10.0f, 1}}) {
        Transform& a = Make("a");
        Transform& b = Make("b");
        int completes = 0, kills = 0;
        Tween t1 = DOLocalMoveX(a, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Tween t2 = DOScale(a, 2, 1).OnKill([&] { ++kills; });
        Tween other = DOLocalMoveX(b, 10, 1).SetEase(Ease::Linear);
        Step(0.25f);
        EXPECT_EQ(Tweens::Count(&a), 2);
        EXPECT_EQ(Tweens::Kill(&a, c.complete), 2);
        EXPECT_EQ(X(a), c.expectedX);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 2);
        EXPECT_FALSE(t1.IsActive());
        EXPECT_FALSE(t2.IsActive());
        EXPECT_EQ(Tweens::Count(&a), 0);
        EXPECT_TRUE(other.IsActive());
        Step(0.25f);
        EXPECT_EQ(X(a), c.expectedX);
        EXPECT_FLOAT_EQ(X(b), 5);
        // Ends the tween on b, so the next case starts with no running tweens.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, PauseAndPlayByTarget) {
    Transform& a = Make();
    Tween tw = DOLocalMoveX(a, 10, 1).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(Tweens::Pause(&a), 1);
    EXPECT_FALSE(tw.IsPlaying());
    // A paused tween no longer counts as tweening but is still counted by target, so it can be
    // found and resumed.
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Count(&a), 1);
    // Another second would have finished the move; the value must hold at 2.5 until Play.
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(X(a), 2.5f);
    Tweens::Play(&a);
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(a), 5);
    EXPECT_EQ(Tweens::Complete(&a), 1);
    EXPECT_EQ(X(a), 10);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetObjectKillsItsTweens) {
    Transform& parent = Make("parent");
    GameObject* child = GameObject::Create("child", &parent);
    int kills = 0;
    Tween onParent = DOMove(parent, {5, 0, 0}, 1).OnKill([&] { ++kills; });
    Tween onChild = DOLocalRotate(child->transform(), 90, 1).SetLoops(-1).OnKill([&] { ++kills; });
    Step(0.1f);
    GameObject::Destroy(&parent.gameObject());
    EXPECT_TRUE(onChild.IsActive());  // destroys are deferred to the end of the frame
    // Destroying the parent takes the child with it, so the endless tween on the child must end
    // here too.
    scene.FlushDestroys();
    EXPECT_FALSE(onParent.IsActive());
    EXPECT_FALSE(onChild.IsActive());
    EXPECT_EQ(kills, 2);
    Step(0.1f, 3);  // nothing left that could touch the freed transforms
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AutoKillSurvivesScenesMadeAndDestroyedRepeatedly) {
    std::optional<Scene> inner;
    for (int round = 0; round < 10; ++round) {
        // The optional builds each scene in the same storage, so bookkeeping that went by address
        // alone could take a new scene for the one before it.
        inner.emplace();  // often at the same address as the last one
        Transform& a = GameObject::Create("a")->transform();
        Transform& b = GameObject::Create("b")->transform();
        Tween ta = DOLocalMoveX(a, 1, 1);
        Tween tb = DOLocalMoveY(b, 1, 1).SetLoops(-1, LoopType::Yoyo);
        Step(0.1f);
        GameObject::Destroy(&a.gameObject());
        // Only a's object goes here; the tween on b has to survive until the scene itself is torn
        // down.
        inner->FlushDestroys();
        EXPECT_FALSE(ta.IsActive()) << round;
        EXPECT_TRUE(tb.IsActive());
        inner.reset();  // the scene's teardown kills the rest
        EXPECT_FALSE(tb.IsActive()) << round;
        Step(0.1f);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensOnAnObjectBeingDestroyedAreRefused) {
    Transform& a = Make();
    GameObject::Destroy(&a.gameObject());
    // The object still exists until the destroys are flushed, but it is already marked, so the
    // call returns an inert handle whose setters do nothing.
    Tween tw = DOLocalMoveX(a, 1, 1);
    EXPECT_FALSE(tw.IsActive());
    tw.SetEase(Ease::Linear).SetLoops(2);  // still safe to configure
}

TEST_F(TweenTest, OnCompleteMayStartTheNextTweenWhichAdvancesNextUpdate) {
    Transform& t = Make();
    Tween second;
    DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = DOLocalMoveX(t, 3, 1).SetEase(Ease::Linear);
    });
    Step(0.5f);
    EXPECT_EQ(X(t), 1);
    ASSERT_TRUE(second.IsActive());
    // A tween made inside an update takes no share of that frame's time. It reads its start value
    // of 1 when it begins, so half of its 1 s run gives 2.
    EXPECT_EQ(second.Elapsed(), 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(t), 2);
    Step(0.5f);
    EXPECT_EQ(X(t), 3);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndOthers) {
    Transform& a = Make();
    Transform& b = Make();
    // Declared before the lambdas because these capture the handles by reference and look at them
    // only when called.
    Tween self, other;
    int otherKills = 0, updates = 0;
    self = DOLocalMoveX(a, 1, 1).SetLoops(-1).OnUpdate([&] {
        // Both kills and the new tween happen while the update is still walking the tweens. The
        // killed ones must get no more updates, which leaves the fresh y move as the single active
        // tween.
        if (++updates == 2) {
            other.Kill();
            self.Kill();
            DOLocalMoveY(a, 1, 1);  // a fresh tween may reuse nothing still in use
        }
    });
    other = DOLocalMoveX(b, 1, 1).OnKill([&] { ++otherKills; });
    Step(0.1f, 5);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(otherKills, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, OnCompleteKillingItselfIsHarmless) {
    Transform& a = Make();
    Tween tw;
    int kills = 0;
    // With auto-kill off, the call inside OnComplete is what ends the tween, and OnKill must fire
    // once, not again in later updates.
    tw = DOLocalMoveX(a, 1, 0.5f).SetAutoKill(false).OnComplete([&] { tw.Kill(); }).OnKill([&] { ++kills; });
    Step(0.5f, 3);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, StaleHandleAfterRecyclingIsInert) {
    Transform& a = Make();
    Transform& b = Make();
    Tween old = DOLocalMoveX(a, 1, 1).SetEase(Ease::Linear);
    old.Kill();
    const int pool = Tweens::PoolSize();
    Tween fresh = DOLocalMoveX(b, 1, 1).SetEase(Ease::Linear);  // recycles the killed one
    EXPECT_EQ(Tweens::PoolSize(), pool);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == Tween(fresh));
    // None of these calls may reach the tween now using the slot. A pause, completion, kill or
    // delay that got through would keep fresh from standing at 0.5 after the step below.
    old.Pause();
    old.Complete();
    old.Kill(true);
    old.SetLoops(3).SetDelay(1).OnComplete([] { FAIL(); });
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Elapsed(), 0);
    EXPECT_EQ(old.target(), nullptr);
    Step(0.5f);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FLOAT_EQ(X(b), 0.5f);
    EXPECT_EQ(X(a), 0);
    EXPECT_FALSE(Tween{}.IsActive());
}

TEST_F(TweenTest, RestartRewindCompleteAndAutoKillOff) {
    Transform& t = Make();
    int completes = 0;
    Tween tw = DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(0.5f);
    EXPECT_FLOAT_EQ(tw.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(tw.Duration(), 1);
    tw.Restart();
    EXPECT_EQ(X(t), 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(t), 1);
    // Completing jumps to the end and runs OnComplete, but with auto-kill off the tween stays in a
    // finished state from which it can be rewound.
    tw.Complete();
    EXPECT_EQ(X(t), 4);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    // Rewind returns to the start and stays paused, unlike Restart, which plays on; the next step
    // therefore changes nothing until Play.
    tw.Rewind();
    EXPECT_EQ(X(t), 0);
    EXPECT_FALSE(tw.IsPlaying());
    Step(0.5f);
    EXPECT_EQ(X(t), 0);
    tw.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(t), 2);
    // Goto sets the time directly, 0.75 of 4 giving 3, and leaves the tween paused.
    tw.Goto(0.75f);
    EXPECT_FLOAT_EQ(X(t), 3);
    EXPECT_FALSE(tw.IsPlaying());
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns) {
    Transform& t = Make();
    t.SetLocalPosition({1, 0, 0});
    // The given value becomes the start and the current one the end, written at once and not on
    // the first update: 5 runs back to 1 and passes 3 half way.
    DOLocalMoveX(t, 5, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(X(t), 5);
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(t), 3);
    Step(0.5f);
    EXPECT_EQ(X(t), 1);

    Transform& u = Make();
    // With an argument, the tween runs from that value to its own end value: 3 to 7, so 5 half
    // way.
    DOLocalMoveX(u, 7, 1).SetEase(Ease::Linear).From(3.0f);
    EXPECT_EQ(X(u), 3);
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(u), 5);
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
    Transform& t = Make();
    t.SetLocalPosition({2, 0, 0});
    // Relative adds the value to the start: 2 + 3 = 5.
    DOLocalMoveX(t, 3, 1).SetRelative();
    Step(1);
    EXPECT_EQ(X(t), 5);

    Transform& u = Make();
    // The last argument is read as a speed. The distance is sqrt(36 + 64) = 10, so the run takes 2
    // s and x is 3 after one of them.
    Tween tw = DOLocalMove(u, {6, 8, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);  // 10 units at 5 per second
    Step(1);
    EXPECT_FLOAT_EQ(tw.Duration(), 2);
    EXPECT_FLOAT_EQ(X(u), 3);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessAskedOtherwise) {
    struct Case {
        RotateMode mode;
        float from, to, atHalf, atEnd;
    };
    // Fast turns 20 degrees up from 170 through 180 and still writes -170 at the end, as asked.
    // FastBeyond360 goes the full -340 degrees, passing 0. LocalAxisAdd treats 400 as a change, so
    // 30 ends at 430.
    const Case cases[] = {
        {RotateMode::Fast, 170, -170, 180, -170},
        {RotateMode::FastBeyond360, 170, -170, 0, -170},
        {RotateMode::LocalAxisAdd, 30, 400, 230, 430},
    };
    for (const Case& c : cases) {
        Transform& t = Make();
        t.SetLocalRotation(c.from);
        DOLocalRotate(t, c.to, 1, c.mode).SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_NEAR(t.localRotation(), c.atHalf, 1e-3f) << static_cast<int>(c.mode);
        Step(0.5f);
        EXPECT_EQ(t.localRotation(), c.atEnd);
    }
}

TEST_F(TweenTest, ValueTweensRoundIntsHalfToEvenAndLerpColours) {
    std::vector<int> ints;
    // These callbacks write to locals of the test; the four quarter-second steps finish all three
    // tweens before the locals go away.
    Tweens::Value(0, 10, 1, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
    Color last;
    Tweens::Value(Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 1, [&](Color c) { last = c; }).SetEase(Ease::Linear);
    Vec2 v2;
    Tweens::Value(Vec2{0, 0}, Vec2{4, -4}, 1, [&](Vec2 v) { v2 = v; }).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(last, (Color{0.25f, 0.125f, 0, 0.25f}));
    EXPECT_EQ(v2, (Vec2{1, -1}));
    Step(0.25f, 3);
    EXPECT_EQ(ints, (std::vector<int>{2, 5, 8, 10}));  // 2.5 -> 2, 7.5 -> 8
    EXPECT_EQ(last, (Color{1, 0.5f, 0, 1}));
}

namespace {
struct Fader : Component {
    float alpha = 1;
};
}  // namespace

TEST_F(TweenTest, PropertyTweenThroughFunctionPointersKeysOnTargetAndDiesWithOwner) {
    Transform& t = Make();
    Fader* f = t.gameObject().AddComponent<Fader>();
    // Captureless lambdas convert to plain function pointers, so the object is handed in as a void
    // pointer. The first argument is the key used for counting, the second the object whose
    // destruction ends the tween.
    Tween tw = Tweens::To<float>(
        f, &f->gameObject(), [](const void* p) { return static_cast<const Fader*>(p)->alpha; },
        [](void* p, float a) { static_cast<Fader*>(p)->alpha = a; }, 0, 1);
    tw.SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(f->alpha, 0.5f);
    EXPECT_EQ(Tweens::Count(f), 1);
    // The count is kept per key: the component matches, while the transform of the same object
    // does not.
    EXPECT_EQ(Tweens::Count(&t), 0);
    GameObject::Destroy(&t.gameObject());
    scene.FlushDestroys();
    EXPECT_FALSE(tw.IsActive());
    Step(0.5f);
}

TEST_F(TweenTest, PunchAndShakeEndOnTheStartAndRepeatWithTheSeed) {
    auto run = [&](bool shake) {
        // Seeding again before each run makes the two runs draw the same random numbers, so their
        // samples can be compared exactly although each uses a new transform.
        Tweens::SetRandomSeed(7);
        Transform& t = Make();
        t.SetLocalPosition({1, 2, 0});
        std::vector<Vec3> seen;
        if (shake) {
            DOShakePosition(t, 0.5f, Vec3{0, 10, 0}, 15, 10, false, false).OnUpdate([&] { seen.push_back(t.localPosition()); });
        } else {
            DOPunchPosition(t, {1, 0, 0}, 0.5f).OnUpdate([&] { seen.push_back(t.localPosition()); });
        }
        // 30 frames cover the 0.5 s, so OnUpdate gives 30 samples including the last. The tween
        // has ended by then, before the vector its callback refers to is returned.
        Step(1 / 60.0f, 30);
        EXPECT_EQ(t.localPosition(), (Vec3{1, 2, 0}));
        return seen;
    };
    for (bool shake : {false, true}) {
        std::vector<Vec3> a = run(shake), b = run(shake);
        EXPECT_EQ(a, b);
        ASSERT_EQ(a.size(), 30u);
        float maxDx = 0, maxDy = 0;
        for (const Vec3& p : a) {
            maxDx = std::max(maxDx, std::fabs(p.x - 1));
            maxDy = std::max(maxDy, std::fabs(p.y - 2));
        }
        if (shake) {
            EXPECT_EQ(maxDx, 0);  // the strength allows no x movement
            EXPECT_GT(maxDy, 0.1f);
            EXPECT_LE(maxDy, 10.0001f);
        } else {
            EXPECT_GT(maxDx, 0.5f);
            // The punch may swing out by its own length of 1, with a small allowance for rounding,
            // and must not leave its axis.
            EXPECT_LE(maxDx, 1.0001f);
            EXPECT_EQ(maxDy, 0);
        }
    }
}

TEST_F(TweenTest, GenericShakeDrivesAVectorFromZero) {
    Vec3 offset;
    int completes = 0;
    Tweens::Shake([] { return Vec3{}; }, [&](Vec3 v) { offset = v; }, 0.15f, Vec3{0.3f, 0.3f, 0}, 10, 45, false)
        .OnComplete([&] { ++completes; });
    Step(1 / 60.0f, 4);
    EXPECT_GT(offset.Length(), 0);
    // The limit is the length of the strength vector: sqrt(0.3 * 0.3 + 0.3 * 0.3) is about 0.4243.
    EXPECT_LE(offset.Length(), 0.4243f);
    // 0.15 s is 9 frames; ten in all finish the shake, which must write exactly zero and not a
    // small leftover.
    Step(1 / 60.0f, 6);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(offset, Vec3{});
}

TEST_F(TweenTest, PathGoesThroughItsPointsAtEvenSpeedAndOrients) {
    Transform& t = Make();
    const Vec3 points[] = {{1, 0, 0}, {1, 1, 0}};
    // The path starts from the current position, so there are two legs of length 1 in 2 s. At 0.5
    // s it is half way along x facing 0 degrees, and at 1.5 s half way up y facing 90.
    DOPath(t, points, 2, PathType::Linear).SetEase(Ease::Linear).SetOrientToPath();
    Step(0.5f);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(t.rotation(), 0, 1e-3f);
    Step(0.5f);
    EXPECT_NEAR(t.position().x, 1, 1e-5f);
    EXPECT_NEAR(t.position().y, 0, 1e-5f);
    Step(0.5f);
    EXPECT_NEAR(t.position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(t.rotation(), 90, 1e-3f);
    Step(0.5f);
    EXPECT_EQ(t.position(), (Vec3{1, 1, 0}));

    Transform& c = Make();
    const Vec3 curve[] = {{2, 2, 0}, {4, 0, 0}};
    DOLocalPath(c, curve, 1).SetEase(Ease::Linear);
    float closest = 100;
    for (int i = 0; i < 120; ++i) {
        Step(1 / 120.0f);
        // The straight legs alone measure about 5.66, or roughly 0.047 per frame, so samples of a
        // curve that passes through the middle point come well within 0.05 of it. A curve merely
        // pulled towards the point would miss.
        closest = std::min(closest, Vec3::Distance(c.localPosition(), {2, 2, 0}));
    }
    EXPECT_LT(closest, 0.05f);
    EXPECT_EQ(c.localPosition(), (Vec3{4, 0, 0}));
}

TEST_F(TweenTest, ZeroDurationTweenLandsBeforeTheNextOneStarts) {
    Transform& reel = Make();
    // Both tweens share a target, and creation order matters: the second must read its start after
    // the first has written -8. A quarter of the way is then -8 - 838 = -846.
    DOLocalMoveX(reel, -8, 0);
    DOLocalMoveX(reel, -3360, 0.8f).SetEase(Ease::Linear);
    Step(0.2f);
    EXPECT_FLOAT_EQ(X(reel), -8 + (-3352) * 0.25f);
}

TEST_F(TweenTest, SingleAxisMovesKeepTheOtherAxes) {
    Transform& t = Make();
    t.SetLocalPosition({0, 0, 3});
    DOLocalMoveX(t, 2, 1).SetEase(Ease::Linear);
    // Each tween may write only its own axis. If it stored the whole vector from its start, the x
    // and y moves would undo each other and z could be lost.
    DOLocalMoveY(t, 4, 1).SetEase(Ease::Linear);
    DOScaleY(t, 3, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(t.localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(t.localScale(), (Vec3{1, 2, 1}));
}

TEST_F(TweenTest, SnappingRoundsToWholeUnits) {
    Transform& t = Make();
    DOLocalMoveX(t, 10, 1, true).SetEase(Ease::Linear);
    Step(0.25f);
    // 2.5 rounds to the even 2 here, while 3.5 in the next step rounds to 4.
    EXPECT_EQ(X(t), 2);
    Step(0.1f);
    EXPECT_EQ(X(t), 4);
}

TEST_F(TweenTest, KillWithCompleteSparesTweensMadeByTheCompletion) {
    Transform& t = Make();
    Tween follow;
    DOLocalMoveX(t, 1, 1).OnComplete([&] { follow = DOLocalMoveX(t, 2, 1); });
    // OnComplete adds a tween on the same target while the kill is under way. It must be left
    // running and stay out of the returned count of 1.
    EXPECT_EQ(Tweens::Kill(&t, true), 1);
    EXPECT_EQ(X(t), 1);
    EXPECT_TRUE(follow.IsActive());
    EXPECT_EQ(Tweens::Count(&t), 1);
}

TEST_F(TweenTest, KillAllWithCompleteEndsFiniteTweensAndDropsEndlessOnes) {
    Transform& a = Make();
    Transform& b = Make();
    DOLocalMoveX(a, 5, 1);
    DOLocalMoveX(b, 5, 1).SetLoops(-1);
    Step(0.25f);
    const float bx = X(b);
    // An endless tween has no end to jump to, so it is dropped where it stands, yet it is counted
    // among the 2.
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_EQ(X(a), 5);
    EXPECT_EQ(X(b), bx);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TimeScaleAndCustomCurve) {
    Transform& t = Make();
    // The time scale of 2 finishes the 1 s tween in 0.5 s, and a plain function can stand in for a
    // named curve.
    DOLocalMoveX(t, 8, 1).SetEase([](float p) { return p * p * p; }).SetTimeScale(2);
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(t), 1);  // half way through: 8 * 0.5^3
    Step(0.25f);
    EXPECT_EQ(X(t), 8);
}

TEST_F(TweenTest, OnCompleteMayRestartItsOwnTween) {
    Transform& t = Make();
    Tween tw;
    int completes = 0;
    tw = DOLocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        // Restarting from the callback must win over the auto-kill that would follow. The first
        // two completions restart, putting x back at 0 at once, and the third lets the tween end
        // at 2.
        if (++completes < 3) tw.Restart();
    });
    Step(0.25f, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(X(t), 0);
    Step(0.25f, 4);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(X(t), 2);
}

// A virus moves, turns and shakes again and again; once its tweens ran, starting them again reuses the
// pooled slots and allocates nothing.
TEST_F(TweenTest, RestartedTweensAllocateNothing) {
    Transform& t = Make("virus");
    int ends = 0;
    auto round = [&] {
        DOMove(t, {1, 2, 0}, 0.1f).SetEase(Ease::OutBack).OnComplete([&ends] { ++ends; });
        DOLocalRotate(t, 90, 0.1f);
        DOShakePosition(t, 0.1f, {0.2f, 0.2f, 0}, 10, 90, false, true);
        // Ten frames outlast the 0.1 s tweens, so all of them finish and give back their slots
        // before the next round.
        Step(1 / 60.0f, 10);
        Tweens::Kill(&t);
    };
    // The first round may allocate while the pool warms up, so the counter is created only after
    // it. That round also explains 21 ends for 20 counted ones.
    round();
    testalloc::Counter counter;
    for (int i = 0; i < 20; ++i) round();
    EXPECT_EQ(counter.Allocations(), 0u);
    EXPECT_EQ(ends, 21);
}

// The first battle frames make more tweens at once than ever before: reserved up front, filling the pool
// to the reserve with every kind (moves, punches, paths, sequences with their steps) allocates nothing,
// whichever slots each kind lands on from one round to the next.
TEST_F(TweenTest, ReservedPoolFillsWithoutAllocating) {
    constexpr int kObjects = 60;
    std::vector<Transform*> objects;
    for (int i = 0; i < kObjects; ++i) objects.push_back(&Make("piece"));
    DOMove(*objects[0], {1, 0, 0}, 0.1f).Kill();  // the scene's destroy hook, once per scene
    // Per object: a move, a punch, a path, and a sequence of two nested tweens and a callback.
    Tweens::Reserve(kObjects * 6, 3, 4);
    const int pool = Tweens::PoolSize();
    const std::array<Vec3, 3> path = {Vec3{1, 2, 0}, Vec3{2, 0, 0}, Vec3{0, -1, 0}};
    int calls = 0;
    auto fill = [&](int round) {
        // The offset only shifts the order, so each round still visits every object once. Slots
        // are taken in k order while the kind moves on by one each round.
        for (int k = 0; k < kObjects; ++k) {
            // Kinds rotate over the objects each round, so each lands on slots another kind used.
            Transform& t = *objects[static_cast<size_t>((k + round * 7) % kObjects)];
            // Each kind gets 15 of the 60 objects. Even counting both callbacks of a sequence as
            // slots, a batch needs at most 45 + 15 * 5 = 120, so two batches stay within the 360
            // reserved.
            switch ((k + round) % 4) {
                case 0: DOMove(t, {1, 1, 0}, 0.2f); break;
                case 1: DOPunchScale(t, {0.2f, 0.2f, 0}, 0.2f, 10, 1); break;
                case 2: DOPath(t, path, 0.2f); break;
                default:
                    Tweens::NewSequence()
                        .Append(DOScale(t, 1.5f, 0.1f))
                        .AppendCallback([&calls] { ++calls; })
                        .Append(DOLocalRotate(t, 90, 0.1f))
                        .InsertCallback(0.05f, [&calls] { ++calls; })
                        .SetLink(t.gameObject());
                    break;
            }
        }
    };
    testalloc::Counter counter;
    for (int round = 0; round < 6; ++round) {
        // Two batches alive together, a few frames apart.
        fill(round);
        Step(1 / 60.0f, 3);
        fill(round + 1);
        // 20 frames are about 0.33 s, longer than the 0.2 s of any tween here, so both batches run
        // to their end and the callbacks fire.
        Step(1 / 60.0f, 20);
        Tweens::KillAll();
        Step(1 / 60.0f);
    }
    EXPECT_EQ(counter.Allocations(), 0u);
    EXPECT_EQ(Tweens::PoolSize(), pool);
    // Shows that the sequences really played; without this, a pool that refused them would also
    // pass with no allocations.
    EXPECT_GT(calls, 0);
}
