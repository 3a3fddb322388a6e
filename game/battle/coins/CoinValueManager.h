#pragma once
// The coin value of a level and the odds of how many coin pieces a kill drops (0 to 3). Fixed at every
// level set-up from the fire-power level, the level and the recent failures; held through a revive.
#include <vector>

#include "game/core/Singleton.h"

class CoinValueManager : public Singleton<CoinValueManager> {
public:
    /// At every level set-up, after the records are built.
    void Init();
    /// The number of coin pieces of one kill: the first index whose cumulative rate reaches a draw of
    /// 0..99; 0 when none does.
    int GetCoinIndex() const;
    float GetCoinLevelValue() const { return _coinLevelValue; }
    const std::vector<int>& rateList() const { return _rateList; }

    // Kept as the game has them; nothing reads them.
    float coin_1() const { return _powerLevel * 100 / static_cast<float>(_level); }
    float coin_2() const { return coin_1(); }
    float coin_3() const { return static_cast<float>(_level) * 100 / _powerLevel; }
    float coin_4() const { return static_cast<float>(_level) * 100 / (_powerLevel + static_cast<float>(_failCount) * 50); }
    void DebugLogTotalCoin();

    /// The coin-value factor of level `level`: max(1, (level + 100)^0.43 / 10).
    static float LevelFactor(int level);
    /// The four cumulative rates for P, L and F.
    static std::vector<int> Rates(float powerLevel, int level, int failCount);

private:
    friend class Singleton<CoinValueManager>;
    CoinValueManager() = default;

    std::vector<int> _rateList;
    float _powerLevel = 1;
    int _level = 1;
    int _failCount = 0;
    float _coinLevelValue = 0;
    int _testTotalCoin = 0;
};
