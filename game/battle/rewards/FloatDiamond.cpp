/*
 * Sends the diamond on the base's two-leg flight, ignoring the speed.
 */
#include "game/battle/rewards/FloatDiamond.h"

void FloatDiamond::Moving(engine::Vec2 start, float angle, float, engine::Vec2 target, float distance, float duration) {
    FlyTwoLegs(start, angle, target, distance, duration);
}
