// Real levels played headless by the scripted follower (the ship shielded, so each plays to its end):
// the frame time and the heap allocations per frame after the level's first second, which must be 0,
// and the wall time of the frame that sets the level up.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/e2e/LevelPlay.h"

namespace {

void PlayBench(benchmark::State& state, e2e::LevelChoice choice) {
    e2e::LevelPlay play;
    for (auto _ : state) play = e2e::PlayLevel(choice, 120);
    if (!play.started) {
        state.SkipWithError("the level did not start");
        return;
    }
    state.counters["allocs_per_frame"] = play.PerFrame();
    state.counters["worst_frame_allocs"] = static_cast<double>(play.worst);
    state.counters["frames"] = static_cast<double>(play.frames);
    state.counters["passed"] = play.passed;
    state.counters["setup_ms"] = play.setupSeconds * 1000;
}

struct Played {
    const char* name;
    e2e::LevelChoice choice;
};

// Level 18 has four generations of splitting viruses; each kind plays its own level and combine row,
// with the guns of the kinds' end-to-end runs.
const Played kLevels[] = {
    {"Level1", {1}},
    {"SplitsLevel18", {18}},
    {"BossLevel10", {10}},
    {"HealerLevel8", {8, 15, 10}},
    {"SlowerLevel12", {12, 23, 1}},
    {"SpawnerLevel16", {16, 31, 10}},
    {"TrackerLevel20", {20, 39, 6}},
    {"RegeneratorLevel30", {30, 59, 10}},
    {"SplasherLevel27", {27, 54, 10}},
    {"SprinterLevel36", {36, 72, 10}},
    {"BlasterLevel41", {41, 81, 10}},
    {"TeamerLevel55", {55, 109, 10}},
    {"CopierLevel55", {55, 110, 10}},
};

// Level 45 with each side weapon the player can mount (a weapon id puts its kind on both slots).
const Played kSideGuns[] = {
    {"GreenBall", {.level = 45, .sideGun = 0}}, {"FireBall", {.level = 45, .sideGun = 1}},
    {"Defense", {.level = 45, .sideGun = 2}},   {"Rocket", {.level = 45, .sideGun = 3}},
    {"Thunder", {.level = 45, .sideGun = 4}},
};

[[maybe_unused]] const bool kRegistered = [] {
    for (const Played& p : kLevels) {
        benchmark::RegisterBenchmark((std::string("BM_Play") + p.name).c_str(), PlayBench, p.choice)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    for (const Played& p : kSideGuns) {
        benchmark::RegisterBenchmark((std::string("BM_PlaySideGun") + p.name).c_str(), PlayBench, p.choice)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
