#pragma once
// The main gun while a fast-fire item or boost runs: more bullets per 0.8 s.
#include <algorithm>

#include "game/battle/weapons/SmallBulletShooter.h"

class SmallBulletSuperShooter : public SmallBulletShooter {
public:
    void Operation(const ShooterVO& vo) override;
    /// Bullets per volley of a row with `count` while the boosts multiply it by `times` and add up to `add`.
    static float BoostedCount(float count, int times, int add) {
        return std::max(count * static_cast<float>(times), static_cast<float>(add));
    }
    /// Kept for parity with the tuning notes; nothing calls it.
    static float GetFireMul();
};
