#pragma once
// The scripted finger of the end-to-end tests: it keeps the ship near the bottom (a virus that reaches the
// bottom wall goes back to the top), under the lowest virus above it.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/battle/BallManager.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/app/GameHarness.h"

namespace e2e {

inline constexpr float kShipY = -8.0f;

inline engine::Transform* Ship() { return RoleManager::Instance().GetLeader(); }

/// The live virus nearest the bottom above `y`.
inline VenomCommon* LowestVirusAbove(float y) {
    VenomCommon* low = nullptr;
    for (engine::Transform* t : BallManager::Instance().GetBarrierTrans()) {
        auto* v = t->gameObject().GetComponent<VenomCommon>();
        if (v && t->position().y > y && (!low || t->position().y < low->transform().position().y)) low = v;
    }
    return low;
}

/// Moves `finger` so that the ship goes to `world` (the ship follows the finger's movement).
inline void SteerShipTo(GameHarness& game, engine::Vec2& finger, engine::Vec2 world) {
    const engine::Vec2 ship = Ship()->position().xy();
    finger += (world - ship) * 100.0f;
    finger.x = std::clamp(finger.x, 0.0f, 1080.0f);
    finger.y = std::clamp(finger.y, 0.0f, 1920.0f);
    game.Move(finger);
}

/// Presses the start area at `at` and keeps the finger down; the main screen may open it a little later,
/// so a press that starts nothing is lifted and tried again. True once "GAME_START" was sent.
/// `startSeconds`, when given, receives the wall time of the frame that sent it (the level's set-up).
inline bool PressStartArea(GameHarness& game, engine::Vec2& finger, engine::Vec2 at, double* startSeconds = nullptr) {
    finger = at;
    for (int i = 0; i < 120 && game.Count("GAME_START") == 0; ++i) {
        game.Down(finger);
        const auto before = std::chrono::steady_clock::now();
        game.Step(1);
        if (startSeconds) *startSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        if (game.Count("GAME_START") > 0) break;
        game.Up(finger);
        game.Step(1);
    }
    return game.Count("GAME_START") > 0;
}

/// A full virus coming in from the top within the ship's reach, heading down; null when none is.
inline VenomCommon* IncomingFullVirus() {
    VenomCommon* found = nullptr;
    for (engine::Transform* t : BallManager::Instance().GetBarrierTrans()) {
        auto* v = t->gameObject().GetComponent<VenomCommon>();
        const engine::Vec3 p = t->position();
        if (v && p.y > 6 && p.y < 8 && std::fabs(p.x) < 2.4f && v->GetCurrMoveSpeed().y < 0 &&
            v->GetIsFullHitCount())
            found = v;
    }
    return found;
}

/// Where the follower moves the finger this frame (under the lowest virus above the ship).
inline void FollowSteer(GameHarness& game, engine::Vec2& finger) {
    const float y = Ship()->position().y;
    VenomCommon* v = LowestVirusAbove(y + 0.3f);
    SteerShipTo(game, finger, {v ? v->transform().position().x : Ship()->position().x, kShipY});
}

/// One frame of the follower.
inline void FollowStep(GameHarness& game, engine::Vec2& finger) {
    FollowSteer(game, finger);
    game.Step(1);
}

}  // namespace e2e
