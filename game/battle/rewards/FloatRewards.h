#pragma once
// The floating-reward operations: the coins of a dying virus and of coin-bullet hits, which fly to the
// battle HUD's coin counter and add to the run's coins when they land, and the circle bursts of reward
// pieces whose callers credit the reward 1 s after the burst starts.
//
// Where the counters are: the HUD and main screen set GameData::CoinRecoverPos (and the main screen's
// top-left counters) once they are built. Until then, or when a screen wants another point, the seams
// below answer; each defaults to the top-left counter area of the screen.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/time/Timer.h"
#include "engine/time/Random.h"
#include "game/battle/rewards/FloatPiecePool.h"

namespace engine {
class Transform;
}

class FloatRewards {
public:
    FloatRewards() = delete;

    /// Sprite layer 110, above the screens, where reward bursts fly.
    static constexpr int BURST_LAYER = 110;
    /// How long a burst runs before its completion (and the caller's credit).
    static constexpr float BURST_CREDIT_DELAY = 1.0f;
    /// Pieces and spread of a burst started through DataToScreens::FlyPieces.
    static constexpr float BURST_DURATION = 0.25f;

    // ---- Seams -------------------------------------------------------------------------------------
    /// World position of the battle HUD's coin counter. Unset: GameData::CoinRecoverPos once the HUD set
    /// it, else the top-left counter area.
    static inline std::function<engine::Vec2()> CoinCounterPos;
    /// World position of the main screen's counter that a burst of `templatePath` pieces flies to, used
    /// when a caller passes no target. Unset: GameData's top-left counter positions once set, else the
    /// top-left counter area (diamonds a row below coins).
    static inline std::function<engine::Vec2(const std::string& templatePath)> MainCounterPos;

    static engine::Vec2 CoinRecoverPos();
    static engine::Vec2 MainCounter(const std::string& templatePath);
    /// The top-left counter area: (half width - 1.2 units from the left edge, 0.7 below the top).
    static engine::Vec2 DefaultCounterArea(int row);

    // ---- Operations ----------------------------------------------------------------------------------
    /// The coins of a dying virus: `count` pieces sharing `value` (tripled while the coin bullet runs).
    static void SpawnFloatCoin(float value, int count, engine::Vec2 position);
    /// The coin a coin-bullet hit makes: one piece worth `value` along a short path to the counter.
    static void SpawnCoinBulletCoin(int value, engine::Vec2 position);
    /// A circle burst of `n` pieces of `path` under `parent`; `completion` runs 1 s (game time) later.
    template <class T>
    static engine::Timer FloatByCircle(const std::string& path, int n, engine::Vec2 start, engine::Vec2 target,
                                       float duration, std::function<void()> completion, engine::Transform* parent);
    /// The burst of DataToScreens::FlyPieces: from the screen centre to `target` on sprite layer 110.
    static engine::Timer FlyPieces(const std::string& path, int count, engine::Vec2 target,
                                   std::function<void()> onArrive);

    /// The battle's sprite layer 40 and the reward layer 110 (made when the view manager has none).
    static engine::Transform* BattleLayer();
    static engine::Transform* BurstLayer();
};

template <class T>
engine::Timer FloatRewards::FloatByCircle(const std::string& path, int n, engine::Vec2 start, engine::Vec2 target,
                                          float duration, std::function<void()> completion,
                                          engine::Transform* parent) {
    for (int i = 0; i < n; ++i) {
        T* piece = FloatPiecePool::Instance().Take<T>(path, parent);
        if (!piece) continue;
        piece->SetInit();
        const float speed = engine::Random::Range(0.5f, 0.75f);
        const float distance = engine::Random::Range(2.5f, 4.3f);
        piece->Moving(start, 360.0f / static_cast<float>(n) * static_cast<float>(i), speed, target, distance, duration);
    }
    return engine::Timer::Register(BURST_CREDIT_DELAY, std::move(completion));
}
