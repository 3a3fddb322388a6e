#pragma once
// Diamond rules: spending, paid revives, the diamond-to-coin exchange, the video diamonds every 30
// minutes and the share and free grants. Every wallet change is stored at once.
#include <cstdint>

class DiamondManager {
public:
    static DiamondManager& Instance();

    bool IsUseDiamondRetry = false;
    int UseDiamondRetryTimes = 0;
    int UseDiamondRetryNum = 10;
    float ExchangeRate = 0.1f;
    int ShowVideoDiamondNum = 10;
    std::int64_t CoolTime = 1800000;
    /// Unix ms of the last video diamonds; 0 = never (key "GotShowVideoRewardTime").
    std::int64_t GotShowVideoRewardTime = 0;
    int ShareDiamonNum = 10;
    int FreeDiamonNum = 100;

    bool IsEnough(int n) const;
    /// Spends n diamonds when there are enough; false (nothing changes) otherwise or for n below 0.
    bool ComsumeDiamond(int n);
    int CalCostDiamondRetry() const { return UseDiamondRetryNum * (UseDiamondRetryTimes + 1); }
    /// Pays a revive; the caller checks IsEnough(CalCostDiamondRetry()) first.
    void SetUseDiamondRetry();
    void Clean();
    float CalDiamondExchangeGold(int n) const;
    bool DiamondExchangeGold(int n) { return DiamondExchangeGold(n, true); }
    /// The exchange, saved at once; with `announceCoins` false the "SET_COIN" announcement is left to the
    /// coin burst that shows it (the diamonds are announced at once either way).
    bool DiamondExchangeGold(int n, bool announceCoins);
    bool IsCanGotShowVideoReward() const;
    std::int64_t RemainGetShowVideoRewardTime() const;
    std::int64_t GetCoolTime() const { return CoolTime; }
    /// Pays the video diamonds when the cool-down is over (stored and announced at once).
    void DoGotShowVideoReward() { DoGotShowVideoReward(true); }
    /// The same, saved at once; without "SET_DIAMOND" when `announce` is false (a reward burst announces it).
    void DoGotShowVideoReward(bool announce);
    int ShareDiamond();
    void FreeDiamond();
    /// FreeDiamond saved without the "SET_DIAMOND" announcement (a reward burst announces it).
    void FreeDiamondSilent();
    void InitGotVideoReward(std::int64_t t) { GotShowVideoRewardTime = t; }

    void ResetState() { *this = DiamondManager(); }
};
