#pragma once
// The coins a virus drops: the pieces of a last-generation kill and the coins of coin-bullet hits.
class VenomCommon;

class CoinDrops {
public:
    CoinDrops() = delete;

    /// Seconds between two coin-bullet drops of one virus.
    static constexpr float COIN_BULLET_PERIOD = 0.1f;

    /// A last-generation kill of a virus not made by a spawner: 0 to 3 pieces of the level's coin value.
    static void Kill(VenomCommon& venom);
    /// A coin-bullet hit that left the virus alive.
    static void Hit(VenomCommon& venom);
    /// Coins of one coin-bullet hit at level `curLevel` on a virus of `showValue`.
    static int CoinBulletCount(int curLevel, int showValue);
};
