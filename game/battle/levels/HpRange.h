#pragma once

/// Hit-count range of one round.
struct HpRange {
    float minHp = 0;
    float maxHp = 0;
};
