/*
 * Decides how many coins a virus gives up and hands them to FloatRewards. Kill draws the piece
 * count from the level's odds, while Hit derives it from level and virus value, limited by a
 * countdown kept on the virus itself.
 */
#include "game/battle/coins/CoinDrops.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/battle/coins/CoinValueManager.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/data/GameData.h"

namespace {
// The virus keeps its coin-bullet countdown and record to itself; these name them for the drops,
// which the game gives the virus's own code to run.
struct VenomCoinAccess : VenomCommon {
    // Naming the member through the derived struct gives access to it, yet the pointer applies to
    // any VenomCommon, so no cast is needed.
    static float& Timer(VenomCommon& v) { return v.*(&VenomCoinAccess::_coinBulletTime); }
    static const BallVO& Record(VenomCommon& v) { return v.*(&VenomCoinAccess::_ballVO); }
};
}  // namespace

void CoinDrops::Kill(VenomCommon& venom) {
    if (VenomCoinAccess::Record(venom).ChildFlag != 0) return;
    CoinValueManager& m = CoinValueManager::Instance();
    const int c = m.GetCoinIndex();
    const float v = m.GetCoinLevelValue();
    // The total is value times pieces; a draw of 0 is still passed on and recorded.
    FloatRewards::SpawnFloatCoin(v * static_cast<float>(c), c, venom.transform().localPosition().xy());
    GameData::CoinInCurrentLevel.push_back(c);
}

int CoinDrops::CoinBulletCount(int curLevel, int showValue) {
    // Integer division: level 50 on value 7 gives 7 coins, while level 2 counts as 4 and on value
    // 9 gives 0, raised to 1 below.
    const int n = showValue == 0 ? 0 : std::clamp(curLevel, 4, 100) / showValue;
    return std::max(1, n);
}

void CoinDrops::Hit(VenomCommon& venom) {
    if (!GameData::IsPlayerCoinBullet) return;
    float& timer = VenomCoinAccess::Timer(venom);
    if (timer > 0) return;
    timer = COIN_BULLET_PERIOD;
    const int count = CoinBulletCount(GameData::CurLevel, VenomCoinAccess::Record(venom).ShowValue);
    FloatRewards::SpawnCoinBulletCoin(count, venom.transform().localPosition().xy());
}
