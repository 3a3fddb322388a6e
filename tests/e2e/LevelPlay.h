#pragma once
// A real level played headless by the scripted follower, counting heap allocations frame by frame once
// the level has run its first second (pools, tweens and contact sets have grown by then). Shared by the
// allocation test and the play benchmarks; needs the program to link tests/common/AllocCounter.cpp.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "common/AllocCounter.h"
#include "engine/io/Log.h"
#include "game/app/GameHarness.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/GameTrace.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "tests/e2e/ShipFollower.h"

namespace e2e {

struct LevelPlay {
    std::uint64_t allocations = 0;  // after the first second
    long frames = 0;                // counted frames
    long worstFrame = -1;           // the counted frame with the most allocations, -1 when none did
    std::uint64_t worst = 0;
    bool passed = false;
    bool started = false;
    double setupSeconds = 0;  // wall time of the frame that started the level (its set-up)
    double PerFrame() const { return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0; }
};

/// Which level, and what the player brings to it.
struct LevelChoice {
    int level = 1;      // as the player counts it
    int combineId = 0;  // when set, the level plays this "BarrierCombine" row (a kind's own level)
    int guns = 0;       // raises the fire speed and power levels by this much (weaker guns let a kind act)
    int sideGun = -1;   // when set, the weapon id the player mounts before the level, as the side-weapon tab does
};

/// The game the level plays are measured in: a returning player (no opening story or tutorial holds the
/// battle), seed 3, the store in memory.
inline GameHarness::Options PlayOptions() {
    GameHarness::Options o = GameHarness::ReturningPlayer();
    o.seed = 3;
    o.memoryStore = true;
    return o;
}

/// Boots a game, starts the chosen level and plays it until it is passed or `maxSeconds` of game
/// time went by. The ship is shielded, so a whole level is played whatever the follower misses.
/// `onFrame(frame, allocations)` hears of every counted frame. With CELLBURST_ALLOC_TRACE set in the
/// environment, each counted allocation writes its call stack to stderr.
template <class OnFrame>
LevelPlay PlayLevel(const LevelChoice& choice, float maxSeconds, OnFrame&& onFrame) {
    LevelPlay out;
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    auto game = std::make_unique<GameHarness>(PlayOptions());
    if (!game->Boot()) return out;
    GameData::SetCurLevel(choice.level - 1);
    if (choice.guns > 0) {
        GameData::SetFireSpeed(choice.guns);
        GameData::SetFirePower(choice.guns);
    }
    if (choice.sideGun >= 0) {
        GameData::SetWeaponID(choice.sideGun, true);
        RoleManager::Instance().ChangeLeaderWeapon();
    }
    if (choice.combineId > 0)
        ConfigManager::Instance().LevelJson.at(static_cast<size_t>(choice.level - 1)).CombineIDs = {choice.combineId};
    game->Step(2);
    engine::Vec2 finger;
    double setup = 0;
    if (!PressStartArea(*game, finger, {540, 360}, &setup)) return out;
    out.setupSeconds = setup;
    out.started = true;
    // From here the game runs as the binary does without --trace: the harness's in-memory record of
    // every notification is the test's instrument, not the game, and would count its own growth.
    GameTrace::Stop();
    const bool trace = std::getenv("CELLBURST_ALLOC_TRACE") != nullptr;
    const int kFps = 60;
    const long total = static_cast<long>(maxSeconds * kFps);
    for (long f = 0; f < total; ++f) {
        GameData::IsHurt = true;  // shielded
        FollowSteer(*game, finger);  // the follower's own look at the field is not the game's
        const std::uint64_t before = testalloc::Count();
        if (trace && f >= kFps) testalloc::SetTrace(true);
        game->Step(1);
        testalloc::SetTrace(false);
        const std::uint64_t made = testalloc::Count() - before;
        if (GameData::GameState != GameStateType::Gaming) {  // the result screens that follow are no longer play
            out.passed = GameData::CurLevel == choice.level;  // a pass moves the player on a level
            break;
        }
        if (f < kFps) continue;  // the first second warms up
        ++out.frames;
        out.allocations += made;
        if (made > out.worst) {
            out.worst = made;
            out.worstFrame = f;
        }
        onFrame(f, made);
    }
    return out;
}

inline LevelPlay PlayLevel(const LevelChoice& choice, float maxSeconds) {
    return PlayLevel(choice, maxSeconds, [](long, std::uint64_t) {});
}

}  // namespace e2e
