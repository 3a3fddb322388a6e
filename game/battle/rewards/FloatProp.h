#pragma once
// The boost piece of the item shop's bursts: an animation only.
#include "game/battle/rewards/FloatCoin.h"

class FloatProp : public FloatCoin {
public:
    void Moving(engine::Vec2 start, float angle, float speed, engine::Vec2 target, float distance,
                float duration) override;
};
