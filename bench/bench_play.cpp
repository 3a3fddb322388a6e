// Real levels played headless by the scripted follower (the ship shielded, so each plays to its end):
// the frame time and the heap allocations per frame after the level's first second, which must be 0.
#include <benchmark/benchmark.h>

#include "tests/e2e/LevelPlay.h"

namespace {

void PlayBench(benchmark::State& state, int level) {
    e2e::LevelPlay play;
    for (auto _ : state) play = e2e::PlayLevel(level, 120);
    if (!play.started) {
        state.SkipWithError("the level did not start");
        return;
    }
    state.counters["allocs_per_frame"] = play.PerFrame();
    state.counters["worst_frame_allocs"] = static_cast<double>(play.worst);
    state.counters["frames"] = static_cast<double>(play.frames);
    state.counters["passed"] = play.passed;
}

void BM_PlayLevel1(benchmark::State& state) { PlayBench(state, 1); }
// Four generations of splitting viruses.
void BM_PlaySplitsLevel18(benchmark::State& state) { PlayBench(state, 18); }
void BM_PlayBossLevel10(benchmark::State& state) { PlayBench(state, 10); }

BENCHMARK(BM_PlayLevel1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlaySplitsLevel18)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlayBossLevel10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
