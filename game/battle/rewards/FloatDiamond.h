#pragma once
// The diamond piece of reward bursts: an animation only.
#include "game/battle/rewards/FloatCoin.h"

class FloatDiamond : public FloatCoin {
public:
    void Moving(engine::Vec2 start, float angle, float speed, engine::Vec2 target, float distance,
                float duration) override;
};
