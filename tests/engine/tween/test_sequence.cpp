/*
 * Drives sequences frame by frame and checks where their tweens, intervals and callbacks land on
 * the shared timeline. A sequence is built first through chained calls, then advanced by Step,
 * which moves its nested tweens; from then on those tweens are controlled through the sequence and
 * no longer on their own. The cases cover ordering, loops, nesting, jumps in time, early
 * completion, and what happens when a target is destroyed. Most steps are binary fractions such as
 * 0.25 or 0.5, so times add up exactly and many positions can be compared with plain equality.
 */
#include <cmath>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/io/Log.h"

using namespace engine;
using tweentest::TweenTest;
using tweentest::X;

namespace {

struct Recorder {
    std::vector<std::string> events;
    // The test advances this by hand before each Step, so an event is stamped with the time at the
    // end of the frame that fired it.
    double time = 0;
    TweenCallback Mark(std::string what) {
        // The time becomes whole hundredths of a second, so 1.25 gives "@125"; rounding keeps a
        // sum just below a hundredth from being cut down. The callback holds a pointer to this
        // Recorder, which must therefore stay in place and outlive the sequence.
        return [this, w = std::move(what)] { events.push_back(w + "@" + std::to_string(static_cast<int>(std::lround(time * 100)))); };
    }
};

}  // namespace

TEST_F(TweenTest, SequenceOrdersAppendJoinInsertIntervalsAndCallbacks) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    Recorder rec;
    Sequence s = Tweens::NewSequence();
    // Before the prepends, a runs 0 to 1 with b joined at 0, cb1 sits at 1, the interval ends at
    // 1.5, and the y move runs 1.5 to 2. Insert and InsertCallback take absolute times (0.5 and
    // 0.25) and do not move the append point. PrependInterval(1) then shifts all of it by one
    // second, giving 3 in total.
    s.Append(DOLocalMoveX(a, 1, 1).SetEase(Ease::Linear).OnStart(rec.Mark("a.start")).OnComplete(rec.Mark("a.end")))
        .Join(DOLocalMoveX(b, 1, 0.5f).SetEase(Ease::Linear).OnComplete(rec.Mark("b.end")))
        .AppendCallback(rec.Mark("cb1"))
        .AppendInterval(0.5f)
        .Append(DOLocalMoveY(a, 1, 0.5f).SetEase(Ease::Linear).OnStart(rec.Mark("ay.start")).OnComplete(rec.Mark("ay.end")))
        .InsertCallback(0.25f, rec.Mark("cb0"))
        .Insert(0.5f, DOScaleX(c, 2, 0.5f).SetEase(Ease::Linear).OnComplete(rec.Mark("c.end")))
        .PrependInterval(1)
        .PrependCallback(rec.Mark("first"))
        .OnStart(rec.Mark("seq.start"))
        .OnComplete(rec.Mark("seq.end"));
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the nested ones belong to the sequence
    while (s.IsActive()) {
        rec.time += 0.25;
        Step(0.25f);
        // At 1.75 a is 0.75 s into its move, b ended at 1.5, and c is half way through its 1.5 to
        // 2 window, so its scale is 1.5.
        if (std::fabs(rec.time - 1.75) < 1e-9) {
            EXPECT_FLOAT_EQ(X(a), 0.75f);
            EXPECT_FLOAT_EQ(X(b), 1);
            EXPECT_FLOAT_EQ(c.localScale().x, 1.5f);
        }
    }
    // Three events share time 2: both tweens end before cb1 runs, although cb1 was added before
    // c's tween. The callback prepended at time 0 is stamped 25 because the first frame ends
    // there.
    const std::vector<std::string> expected = {
        "seq.start@25", "first@25", "a.start@100", "cb0@125", "b.end@150", "a.end@200", "c.end@200", "cb1@200",
        "ay.start@250", "ay.end@300", "seq.end@300",
    };
    EXPECT_EQ(rec.events, expected);
    EXPECT_EQ(a.localPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(c.localScale().x, 2);
}

TEST_F(TweenTest, SequenceRestartLoopsRewindTheirTweensAndRepeatCallbacks) {
    Transform& a = Make();
    int calls = 0, steps = 0, completes = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(DOLocalMoveX(a, 4, 1).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++calls; })
                     .SetLoops(3)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
    // One loop lasts 1 s and its callback sits at the very end, so it fires as each loop closes:
    // calls go 1, 2, 3 while OnComplete waits for the last loop.
    Step(0.5f);
    EXPECT_FLOAT_EQ(X(a), 2);
    Step(0.5f);
    EXPECT_EQ(X(a), 4);
    EXPECT_EQ(calls, 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(a), 1);  // the second loop starts over
    Step(0.75f);
    EXPECT_EQ(calls, 2);
    Step(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(X(a), 4);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceYoyoPlaysBackwards) {
    Transform& a = Make();
    std::vector<float> seen;
    Sequence s = Tweens::NewSequence()
                     .Append(DOLocalMoveX(a, 2, 1).SetEase(Ease::Linear))
                     .Append(DOLocalMoveY(a, 2, 1).SetEase(Ease::Linear))
                     .SetLoops(2, LoopType::Yoyo);
    // The forward pass lasts 2 s, so a time t in the second loop shows the state at 4 - t: 2.5
    // mirrors 1.5, and 3.5 mirrors 0.5.
    Step(1.5f);
    EXPECT_EQ(a.localPosition(), (Vec3{2, 1, 0}));
    Step(1.0f);  // 2.5: half way back through the y move
    EXPECT_EQ(a.localPosition(), (Vec3{2, 1, 0}));
    Step(1.0f);  // 3.5: back through x
    EXPECT_EQ(a.localPosition(), (Vec3{1, 0, 0}));
    Step(0.5f);
    EXPECT_EQ(a.localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceCallbacksRepeatAtTheirTimesAcrossLoops) {
    // A burst: wait 5 s, then six calls 0.5 s apart; the whole played twice.
    std::vector<double> times;
    double now = 0;
    Sequence burst = Tweens::NewSequence().AppendInterval(5);
    // One pass lasts 5 + 6 * 0.5 = 8 s, so the second pass repeats the calls at 8 + 5 = 13 up to
    // 15.5. The 20 s simulated below outlast both passes.
    for (int i = 0; i < 6; ++i) burst.AppendCallback([&] { times.push_back(now); }).AppendInterval(0.5f);
    burst.SetLoops(2).SetEase(Ease::Linear);
    for (int f = 0; f < 60 * 20; ++f) {
        now += 1 / 60.0;
        Step(1 / 60.0f);
    }
    const double expected[] = {5.0, 5.5, 6.0, 6.5, 7.0, 7.5, 13.0, 13.5, 14.0, 14.5, 15.0, 15.5};
    ASSERT_EQ(times.size(), 12u);
    // A call can only be seen at the end of a frame, so the tolerance is one and a half frames.
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(times[i], expected[i], 1.5 / 60) << i;
    EXPECT_FALSE(burst.IsActive());
}

TEST_F(TweenTest, NestedTweensBelongToTheirSequence) {
    Transform& a = Make();
    Tween inner = DOLocalMoveX(a, 1, 1).SetLoops(-1);
    Sequence s = Tweens::NewSequence().Append(inner);
    EXPECT_TRUE(inner.IsNested());
    EXPECT_FLOAT_EQ(s.Duration(), 1);  // endless loops become one inside a sequence
    {
        LogCapture quiet;
        // A nested tween ignores direct control: neither call may stop it while the sequence owns
        // it.
        inner.Kill();
        inner.Pause();
    }
    EXPECT_TRUE(inner.IsActive());
    // Nested tweens are not found by target either, so Count and Kill report 0 even though inner
    // is still active.
    EXPECT_EQ(Tweens::Count(&a), 0);
    EXPECT_EQ(Tweens::Kill(&a), 0);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, DestroyingANestedTargetKillsTheSequence) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    int kills = 0;
    Tween ta = DOLocalMoveX(a, 1, 1);
    Sequence s = Tweens::NewSequence().Append(ta).Append(DOLocalMoveX(b, 1, 1)).OnKill([&] { ++kills; });
    Step(0.5f);
    // The tween on b would start only at 1 s, yet losing its target ends the whole sequence,
    // including the running tween on a. OnKill still fires just once.
    GameObject::Destroy(&b.gameObject());
    scene.FlushDestroys();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(kills, 1);
    Step(1, 3);
}

TEST_F(TweenTest, SequenceUpdatesItsOnUpdateAndNestsSequences) {
    Transform& a = Make();
    int updates = 0;
    Sequence inner = Tweens::NewSequence().Append(DOLocalMoveX(a, 1, 0.5f).SetEase(Ease::Linear)).AppendInterval(0.5f);
    // The inner sequence fills 0.5 to 1.5 of the outer one: its x move ends at 1 and its own
    // interval lasts until 1.5, where the y move begins.
    Sequence outer = Tweens::NewSequence().AppendInterval(0.5f).Append(inner).Append(DOLocalMoveY(a, 1, 0.5f).SetEase(Ease::Linear));
    outer.OnUpdate([&] { ++updates; });
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(X(a), 0.5f);
    Step(0.25f, 3);
    EXPECT_EQ(a.localPosition(), (Vec3{1, 0, 0}));
    Step(0.25f);
    EXPECT_EQ(a.localPosition(), (Vec3{1, 0.5f, 0}));
    Step(0.25f);
    // There were 3 + 3 + 1 + 1 steps, and the one that completes the sequence counts as an update
    // too.
    EXPECT_EQ(updates, 8);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, EmptyKeptSequenceCompletesAndRestarts) {
    int completes = 0;
    // With nothing in it the sequence has no length and completes on its first update. Auto-kill
    // is off so that the handle stays usable for Restart.
    Sequence show = Tweens::NewSequence().SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(1 / 60.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(show.IsActive());
    show.Restart();
    Step(1 / 60.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, SequenceRefusesChangesOnceStarted) {
    Transform& a = Make();
    Sequence s = Tweens::NewSequence().AppendInterval(1);
    Step(0.1f);
    Tween late = DOLocalMoveX(a, 1, 1);
    {
        LogCapture quiet;
        // The refused tween is not swallowed: it remains an independent tween, and the sequence
        // keeps its length.
        s.Append(late);
    }
    EXPECT_FALSE(late.IsNested());
    EXPECT_FLOAT_EQ(s.Duration(), 1);
}

TEST_F(TweenTest, CompletingASequenceSkipsItsCallbacksButEndsItsTweens) {
    Transform& a = Make();
    int calls = 0, completes = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(DOLocalMoveX(a, 3, 1))
                     .AppendCallback([&] { ++calls; })
                     .Append(DOLocalMoveY(a, 2, 1))
                     .OnComplete([&] { ++completes; });
    Step(0.5f);
    // Completing at 0.5 lands even the y move that had not begun. The callback between the two
    // moves is skipped, while OnComplete runs.
    s.Complete();
    EXPECT_EQ(a.localPosition(), (Vec3{3, 2, 0}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    Tweens::DelayedCall(1, [&] { ++calls; });
    Step(0.5f);
    EXPECT_EQ(calls, 0);
    Step(0.5f);
    EXPECT_EQ(calls, 1);
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceGotoAndRestartRestoreTheTimeline) {
    Transform& a = Make();
    int calls = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(DOLocalMoveX(a, 2, 1).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++calls; })
                     .Append(DOLocalMoveY(a, 2, 1).SetEase(Ease::Linear))
                     .SetAutoKill(false);
    // Goto places every step for that time and leaves the sequence paused unless its second
    // argument is true. Going back to 0.5 must also return y to 0.
    s.Goto(1.5f);
    EXPECT_EQ(a.localPosition(), (Vec3{2, 1, 0}));
    EXPECT_FALSE(s.IsPlaying());
    s.Goto(0.5f, true);
    EXPECT_EQ(a.localPosition(), (Vec3{1, 0, 0}));
    Step(0.5f);
    // The count of 1 belongs to the step reaching 1 s; the earlier jump past that time ran no
    // callback.
    EXPECT_EQ(calls, 1);
    s.Restart();
    EXPECT_EQ(a.localPosition(), (Vec3{0, 0, 0}));
    Step(1, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a.localPosition(), (Vec3{2, 2, 0}));
    EXPECT_TRUE(s.IsComplete());
}
