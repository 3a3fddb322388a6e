#pragma once
// Turns a "BarrierCombine" row (a hit-point budget, virus ids with weights, a coin budget, an optional
// boss) into three rounds of concrete viruses sized to the player's fire speed and power, and writes
// them back into a copy of the row in the form the level reads. Random: every level start plans anew.
#include <array>
#include <string>
#include <vector>

#include "game/battle/levels/HpRange.h"
#include "game/battle/levels/RoundBallVO.h"
#include "game/data/ConfigStructs.h"

class BarrierCombineHandle {
public:
    BarrierCombineHandle(std::vector<FireSpeedStruct> speedRows, std::vector<FirePowerStruct> powerRows,
                         BarrierCombineStruct combine);

    void Init(int fireSpeedLevel, int firePowerLevel) { Init(fireSpeedLevel, firePowerLevel, 0); }
    void Init(int fireSpeedLevel, int firePowerLevel, int curLevel);
    void SetRounds();
    BarrierCombineStruct RefreshBarrierCombineJson(int levelIndex);
    float RedAve() const { return _ave; }
    float Dps() const { return _dps; }
    void SetAve() { _ave = _dps * 2.7f; }

    float GetTotalHitCount() const;
    std::vector<std::string> GetHps() const;
    std::vector<std::string> GetHitCount() const;
    std::vector<int> GetRounds() const;
    float GetHitCount(int round) const;
    float GetBossHitCount(int level) const;

    // The balancing rules, public for tests and tools.
    /// Fire-speed count to shots: linear to 50, half as steep to 100, flat above.
    static float SpeedFactor(int count);
    /// Generations of a virus id.
    static int Generations(int id) { return id % 5; }
    static bool IsSplasher(int id) { return id >= 26 && id <= 30; }
    float GetSingleHp(int id, float hitCount) const;
    float SingleHpToHitCount(int id, float budget) const;
    float GetHitCount(float min, float max) const;
    float GetCoin(float hp) const;
    int PickId() const;

    const std::vector<std::vector<RoundBallVO>>& Rounds() const { return _roundList; }
    const std::vector<HpRange>& RoundHpRanges() const { return _roundHpRangeList; }
    const std::vector<float>& RoundHps() const { return _roundHps; }
    const std::vector<float>& VenomWeights() const { return _venomWeights; }

private:
    void PlanRound(int round);

    std::vector<FireSpeedStruct> _speedJson;
    std::vector<FirePowerStruct> _powerJson;
    BarrierCombineStruct _barrierCombineJson;
    std::vector<BossLevelStruct> _bossLevelJson;
    std::vector<std::vector<RoundBallVO>> _roundList;
    float _ave = 0;
    std::vector<HpRange> _roundHpRangeList;
    std::vector<float> _roundHps;
    static constexpr std::array<float, 3> _hpRate = {0.2f, 0.3f, 0.5f};
    static constexpr std::array<float, 5> _thridRoundRate = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    static constexpr std::array<float, 3> _minRate = {0.01f, 0.1f, 0.2f};
    static constexpr std::array<float, 3> _maxRate = {1.88f, 2.22f, 3.0f};
    float _totalHp = 0;
    int _coin = 0;
    std::vector<int> _venomIds;
    std::vector<float> _venomWeights;
    float _dps = 0;
    int _curLevel = 0;
};
