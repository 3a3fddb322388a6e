// Boot to the first main screen: a fresh process start (empty store, tables, texts, screens) until the
// main screen has been initialised, measured over whole boots.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/io/Log.h"
#include "game/app/GameHarness.h"

namespace {

void BM_BootToMainScreen(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    int frames = 0;
    for (auto _ : state) {
        GameHarness game;
        if (!game.Boot()) {
            state.SkipWithError("boot failed");
            return;
        }
        // Init runs in the first frame, JumpToGame (which builds the main screen) in the second.
        int f = 0;
        while (game.IndexOf("MAIN_INIT") < 0 && f < 10) {
            game.Step(1);
            ++f;
        }
        if (game.IndexOf("MAIN_INIT") < 0) {
            state.SkipWithError("no MAIN_INIT within 10 frames");
            return;
        }
        frames = f;
        state.PauseTiming();  // tearing down is not part of the boot
        game.Stop();
        state.ResumeTiming();
    }
    state.counters["frames_to_main"] = frames;
}

}  // namespace

// The first boot of the process pays for every cache (templates, textures, fonts, sounds): that is the
// player's start. Registered first so it runs cold.
BENCHMARK(BM_BootToMainScreen)->Name("BM_ColdBootToMainScreen")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BootToMainScreen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
