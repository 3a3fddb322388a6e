// Battle benchmarks on the whole headless game: a stress frame (top fire-speed row with the fast-fire
// factor, about 2,200 live bullets, 60 tough viruses under fire) and a level played to its pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "AllocCounter.h"
#include "engine/app/Application.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "game/battle/BallManager.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/app/GameHarness.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "tests/e2e/ShipFollower.h"

namespace {

constexpr engine::Vec2 kStartArea{540, 360};

std::unique_ptr<GameHarness> StartedGame(engine::Vec2& finger) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    GameHarness::Options o = GameHarness::ReturningPlayer();  // no opening story or tutorial holds the battle
    o.seed = 3;
    o.memoryStore = true;
    auto game = std::make_unique<GameHarness>(o);
    if (!game->Boot()) return nullptr;
    game->Step(2);
    return e2e::PressStartArea(*game, finger, kStartArea) ? std::move(game) : nullptr;
}

// The ship stays near the bottom (a virus that reaches the bottom wall goes back to the top), under the
// lowest virus above it.
void Follow(GameHarness& game, engine::Vec2& finger) {
    engine::Transform* ship = RoleManager::Instance().GetLeader();
    if (!ship) return;
    const engine::Vec2 at = ship->position().xy();
    engine::Transform* low = nullptr;
    for (engine::Transform* t : BallManager::Instance().GetBarrierTrans())
        if (t->position().y > at.y + 0.3f && (!low || t->position().y < low->position().y)) low = t;
    const engine::Vec2 target{low ? low->position().x : at.x, -8.0f};
    finger.x = std::clamp(finger.x + (target.x - at.x) * 100.0f, 0.0f, 1080.0f);
    finger.y = std::clamp(finger.y + (target.y - at.y) * 100.0f, 0.0f, 1920.0f);
    game.Move(finger);
}

void BM_StressFrame(benchmark::State& state) {
    engine::Vec2 finger;
    auto game = StartedGame(finger);
    if (!game) {
        state.SkipWithError("the game did not start");
        return;
    }
    // The level's own spawns stop; 60 tough viruses spread over the upper field instead.
    BallManager::Instance().Clean();
    BallManager::Instance().Stop();
    GameData::FireSpeedLevel = static_cast<int>(ConfigManager::Instance().FireSpeedJson.size()) - 1;
    GameData::Bullettimes = static_cast<int>(state.range(0));
    RoleManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, true);
    // The viruses hold still and the ship is shielded, so the stress lasts.
    GameData::WeakenVenomSpeedFactor = 0;
    GameData::IsHurt = true;
    for (int i = 0; i < 60; ++i) {
        engine::Vec3 p{-4.5f + 0.9f * static_cast<float>(i % 11), 1.0f + 1.2f * static_cast<float>(i / 11), 0};
        BallManager::Instance().CreateOne(p, 1, 1e9f, 1);
    }
    game->Step(240);  // warm: pools, tweens and contact sets at their size
    const auto start = bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        game->Step(1);
        ++frames;
    }
    const auto allocs = bench::AllocationCount() - start;
    state.counters["bullets"] = BulletManager::Instance().LiveCount();
    state.counters["spawned"] = static_cast<double>(BulletManager::Instance().SpawnCount());
    state.counters["pool"] = static_cast<double>(BulletManager::Instance().Pool(GameData::PlayerBulletType).size());
    state.counters["viruses"] = static_cast<double>(BallManager::Instance().GetBarrierTrans().size());
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["frame_ms"] =
        benchmark::Counter(static_cast<double>(frames) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StressFrame)->Arg(28)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The special kinds at work side by side: healers with their links, slowers holding the ship, spawners
// past their bursts, trackers after the ship, regenerators, splashers, sprinters, blasters, teamers
// holding what they caught and copiers, all under fire; after the warm-up no frame allocates.
void BM_KindsFrame(benchmark::State& state) {
    engine::Vec2 finger;
    auto game = StartedGame(finger);
    if (!game) {
        state.SkipWithError("the game did not start");
        return;
    }
    BallManager::Instance().Clean();
    BallManager::Instance().Stop();
    GameData::WeakenVenomSpeedFactor = 0;
    GameData::IsHurt = true;
    // Rows of three generations of each kind (the copiers of one: nothing is smaller to copy), and
    // common viruses for the healers to link and the teamers to hold.
    const int rows[] = {8, 13, 18, 23, 28, 33, 38, 43, 53, 56, 1, 2};
    for (int i = 0; i < 60; ++i) {
        engine::Vec3 p{-4.5f + 0.9f * static_cast<float>(i % 11), -2.0f + 1.2f * static_cast<float>(i / 11), 0};
        if (VenomCommon* v = BallManager::Instance().CreateOne(p, rows[i % 12], 1e9f, 1)) v->SetHP(5e8f);
    }
    // Warm: the spawners' bursts are over, holds made, pools at size, and the healers have linked (and
    // so given a heal particle, made on first use) the viruses within their reach.
    game->Step(60 * 60);
    const auto start = bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        game->Step(1);
        ++frames;
    }
    const auto allocs = bench::AllocationCount() - start;
    state.counters["viruses"] = static_cast<double>(BallManager::Instance().GetBarrierTrans().size());
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["frame_ms"] =
        benchmark::Counter(static_cast<double>(frames) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KindsFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_LevelToPass(benchmark::State& state) {
    double simulated = 0, wall = 0;
    int passes = 0;
    for (auto _ : state) {
        engine::Vec2 finger;
        auto game = StartedGame(finger);
        if (!game) {
            state.SkipWithError("the game did not start");
            return;
        }
        const double t0 = engine::Time::time;
        const auto w0 = std::chrono::steady_clock::now();
        for (int f = 0; f < 20000 && game->Count("GAME_PASS") + game->Count("GAME_FAIL") == 0; ++f) {
            Follow(*game, finger);
            game->Step(1);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        simulated += engine::Time::time - t0;
        passes += game->Count("GAME_PASS");
    }
    state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["passes"] = passes;
}
BENCHMARK(BM_LevelToPass)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
