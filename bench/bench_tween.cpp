// Tween manager cost per frame with 2,100 looping transform tweens, and the cost of recycling tweens
// through the pool. Both must make no heap allocation once warm.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace {

// The count is a multiple of 21, so MakeMixed builds each of its 3 kinds with each of its 7
// durations exactly 100 times.
constexpr int kTweens = 2100;
constexpr float kFrame = 1 / 60.0f;

Tween MakeMixed(Transform& t, int i) {
    const float f = static_cast<float>(i % 7);
    switch (i % 3) {
        case 0:
            return DOLocalMove(t, t.localPosition() + Vec3{1, 2, 0}, 0.5f + f * 0.1f)
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
        case 1: return DOScale(t, 1.5f, 0.3f + f * 0.05f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        default:
            return DOLocalRotate(t, 200, 0.1f + f * 0.02f, RotateMode::LocalAxisAdd)
                .SetLoops(-1, LoopType::Incremental)
                .SetEase(Ease::Linear);
    }
}

// Lays the objects out in rows of 30; number 61 lands in column 1 of row 2, at (0.3, 0.4). The
// pointers do not own the transforms, so callers keep a Scene alive for as long as they use the
// list.
std::vector<Transform*> MakeObjects(int n) {
    std::vector<Transform*> objects;
    objects.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Transform& t = GameObject::Create("tweened")->transform();
        t.SetLocalPosition({static_cast<float>(i % 30) * 0.3f, static_cast<float>(i / 30) * 0.2f, 0});
        objects.push_back(&t);
    }
    return objects;
}

// Reads the live tween count, so it has to run before the caller's KillAll.
void Report(benchmark::State& state, std::uint64_t allocations, std::int64_t frames) {
    state.counters["tweens"] = Tweens::ActiveCount();
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    // The raw total is tested, not the average: one allocation in thousands of frames still fails
    // the benchmark.
    if (allocations != 0) state.SkipWithError("steady-state tween frames allocated on the heap");
}

void BM_TweenFrame(benchmark::State& state) {
    Scene scene;
    Tweens::KillAll();
    std::vector<Transform*> objects = MakeObjects(kTweens);
    for (int i = 0; i < kTweens; ++i) MakeMixed(*objects[static_cast<size_t>(i)], i);
    // Warm-up of 120 frames, or 2 s. The longest loop lasts 0.5 + 6 * 0.1 = 1.1 s, so every tween
    // has passed a loop end before allocations are counted.
    for (int i = 0; i < 120; ++i) Tweens::Update(kFrame, kFrame);

    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Tweens::Update(kFrame, kFrame);
        ++frames;
    }
    Report(state, bench::AllocationCount() - before, frames);
    Tweens::KillAll();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// Every frame 100 tweens are killed by target and replaced with fresh ones (with a completion callback),
// as bullets and pick-ups do: the pool must serve them without allocating.
void BM_TweenChurnFrame(benchmark::State& state) {
    Scene scene;
    Tweens::KillAll();
    std::vector<Transform*> objects = MakeObjects(kTweens);
    for (int i = 0; i < kTweens; ++i) MakeMixed(*objects[static_cast<size_t>(i)], i);
    int completions = 0;
    size_t next = 0;
    // Walks the objects round robin, 100 a frame, and returns to the same one after 2100 / 100 =
    // 21 frames, or 0.35 s. That is longer than the 0.25 s move, so completion callbacks do get to
    // run.
    auto churn = [&] {
        for (int k = 0; k < 100; ++k) {
            Transform& t = *objects[next];
            next = (next + 1) % objects.size();
            Tweens::Kill(&t);
            DOMoveY(t, t.position().y + 1, 0.25f).SetEase(Ease::OutQuad).OnComplete([&completions, &t] {
                ++completions;
                // A scale tween killed halfway leaves the object at an in-between size; this puts
                // it back.
                t.SetLocalScale({1, 1, 1});
            });
        }
        Tweens::Update(kFrame, kFrame);
    };
    for (int i = 0; i < 120; ++i) churn();

    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        churn();
        ++frames;
    }
    Report(state, bench::AllocationCount() - before, frames);
    benchmark::DoNotOptimize(completions);
    // The callbacks hold references to completions and to the transforms, so the remaining tweens
    // must go before those locals do.
    Tweens::KillAll();
}
BENCHMARK(BM_TweenChurnFrame)->Unit(benchmark::kMicrosecond);

// 300 looping sequences of three tweens and two callbacks each.
void BM_SequenceFrame(benchmark::State& state) {
    Scene scene;
    Tweens::KillAll();
    std::vector<Transform*> objects = MakeObjects(300);
    int calls = 0;
    // One pass lasts 0.6 s: 0.3 s of move with the scale joined to it, 0.2 s of rotation and a 0.1
    // s pause. The 2 s warm-up below therefore covers more than three passes, callbacks included.
    for (Transform* t : objects) {
        Tweens::NewSequence()
            .Append(DOLocalMoveX(*t, t->localPosition().x + 1, 0.3f))
            .Join(DOScale(*t, 1.2f, 0.3f))
            .AppendCallback([&calls] { ++calls; })
            .Append(DOLocalRotate(*t, 90, 0.2f, RotateMode::LocalAxisAdd))
            .AppendInterval(0.1f)
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 120; ++i) Tweens::Update(kFrame, kFrame);

    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Tweens::Update(kFrame, kFrame);
        ++frames;
    }
    Report(state, bench::AllocationCount() - before, frames);
    benchmark::DoNotOptimize(calls);
    Tweens::KillAll();
}
BENCHMARK(BM_SequenceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
