/*
 * Raises the bullet count on a copy of the record and leaves the split into shots to the base
 * class.
 */
#include "game/battle/weapons/SmallBulletSuperShooter.h"

#include <algorithm>

#include "game/data/BattleItemData.h"
#include "game/data/GameData.h"

void SmallBulletSuperShooter::Operation(const ShooterVO& vo) {
    ShooterVO boosted = vo;
    const BattleItemData* items = GameData::BattleItemData.get();
    // Without item data, 1 and 0 leave the other boosts unchanged.
    const int itemTimes = items ? items->BattleItemBullettimes : 1;
    const int itemAdd = items ? items->BattleItemAddfirespeed : 0;
    // The added speed is a minimum, not a sum: count 5, times 2, add 15 gives 15, while count 10
    // gives 20.
    boosted.FireBulletCount = BoostedCount(vo.FireBulletCount, GameData::Bullettimes * itemTimes, GameData::Addfirespeed + itemAdd);
    SmallBulletShooter::Operation(boosted);
}

float SmallBulletSuperShooter::GetFireMul() {
    // Integer division, as the tuning table was written.
    return std::max(static_cast<float>(GameData::ActualFireSpeedLevel() / -12 + 8), 2.1f);
}
