/*
 * Spends a hit-point budget on three rounds of randomly picked viruses and writes the result into
 * the stored row. Init has to come first: it derives the fire power per second, the cumulative
 * weights, and the budget and hit-count range of each round. SetRounds then fills the round list
 * from these, and RefreshBarrierCombineJson flattens that list into parallel arrays and adds the
 * boss. The getters at the end read the planned rounds, which do not include the boss.
 */
#include "game/battle/levels/BarrierCombineHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/time/Random.h"
#include "game/data/GameUtils.h"

BarrierCombineHandle::BarrierCombineHandle(std::vector<FireSpeedStruct> speedRows,
                                           std::vector<FirePowerStruct> powerRows, BarrierCombineStruct combine)
    : _speedJson(std::move(speedRows)), _powerJson(std::move(powerRows)), _barrierCombineJson(std::move(combine)) {}

// The pieces meet at 50 and at 100, so the curve has no jump: 80 gives 50 + 30 * 0.5 = 65.
float BarrierCombineHandle::SpeedFactor(int count) {
    if (count <= 50) return static_cast<float>(count);
    if (count <= 100) return 50.0f + static_cast<float>(count - 50) * 0.5f;
    return 75.0f;
}

void BarrierCombineHandle::Init(int fireSpeedLevel, int firePowerLevel, int curLevel) {
    _curLevel = curLevel;
    _totalHp = GameUtils::UnitToFloat(_barrierCombineJson.TotalHp);
    _coin = _barrierCombineJson.CoinNum;
    _venomIds = _barrierCombineJson.VenomIDs;

    _venomWeights.clear();
    float sum = 0;
    for (int w : _barrierCombineJson.VenomWeights) sum += static_cast<float>(w);
    // Stored as running percentages so that PickId needs one roll: weights 1, 1, 2 become 25, 50,
    // 100.
    float acc = 0;
    for (int w : _barrierCombineJson.VenomWeights) {
        acc += static_cast<float>(w) / sum * 100.0f;
        _venomWeights.push_back(acc);
    }

    int count = 0;
    if (!_speedJson.empty()) {
        // A level beyond the table uses its last row and a negative one the first. An empty table
        // leaves the factor at 0, so every range becomes 0 and PlanRound rejects its first virus.
        count = _speedJson[static_cast<size_t>(std::clamp(fireSpeedLevel, 0, static_cast<int>(_speedJson.size()) - 1))].Count;
    }
    float power = 0;
    if (!_powerJson.empty()) {
        power = GameUtils::UnitToFloat(
            _powerJson[static_cast<size_t>(std::clamp(firePowerLevel, 0, static_cast<int>(_powerJson.size()) - 1))].Power);
    }
    _dps = power * SpeedFactor(count);
    // Has to follow _dps and precede the loop below, which scales the ranges by _ave. With _dps
    // 100, _ave is 270 and the first round ranges from 3 to 508.
    SetAve();

    _roundHps.clear();
    _roundHpRangeList.clear();
    for (size_t i = 0; i < _hpRate.size(); ++i) {
        _roundHps.push_back(std::ceil(_totalHp * _hpRate[i]));
        _roundHpRangeList.push_back({std::ceil(_ave * _minRate[i]), std::ceil(_ave * _maxRate[i])});
    }
}

int BarrierCombineHandle::PickId() const {
    if (_venomIds.empty()) return 0;
    float r = static_cast<float>(engine::Random::Range(0, 100));
    // Stays 0 when no bound reaches the roll, so the first id is the fallback.
    size_t index = 0;
    for (size_t i = 0; i < _venomWeights.size(); ++i) {
        if (_venomWeights[i] >= r) {
            index = i;
            break;
        }
    }
    return index < _venomIds.size() ? _venomIds[index] : _venomIds[0];
}

// Cost of a virus with its whole split tree. Id 7 has 2 generations, so 10 hits cost 20; splasher
// 28 has 3, which cost 1 + 1.5 + 2.25 = 4.75 times its hits, not rounded. An id divisible by 5
// costs 0.
float BarrierCombineHandle::GetSingleHp(int id, float hitCount) const {
    int g = Generations(id);
    if (IsSplasher(id)) {
        float sum = 0;
        for (int i = 0; i < g; ++i) sum += std::pow(1.5f, static_cast<float>(i));
        return sum * hitCount;
    }
    return std::ceil(static_cast<float>(g) * hitCount);
}

// Spreads the budget evenly over the generations and rounds up: 10 points over 3 generations give
// 4 hits. The zero check avoids a division by zero.
float BarrierCombineHandle::SingleHpToHitCount(int id, float budget) const {
    int g = Generations(id);
    return g == 0 ? 0.0f : std::ceil(budget / static_cast<float>(g));
}

// The roll is a percentage of the way from min to max: 3 to 508 with a roll of 50 gives 255.5,
// rounded up to 256.
float BarrierCombineHandle::GetHitCount(float min, float max) const {
    float r = static_cast<float>(engine::Random::Range(0, 100));
    return std::ceil((max - min) * r / 100.0f + min);
}

// The share is rounded up per virus, so the shares of a round can add up to more than the exact
// part of the coin budget.
float BarrierCombineHandle::GetCoin(float hp) const {
    return _totalHp == 0 ? 0.0f : std::ceil(static_cast<float>(_coin) * hp / _totalHp);
}

void BarrierCombineHandle::SetRounds() {
    _roundList.clear();
    for (int r = 0; r < 3 && r < static_cast<int>(_roundHps.size()); ++r) PlanRound(r);
}

void BarrierCombineHandle::PlanRound(int round) {
    std::vector<RoundBallVO> list;
    float budget = _roundHps[static_cast<size_t>(round)];
    const HpRange range = _roundHpRangeList[static_cast<size_t>(round)];
    // A virus worth nothing (an id of no generations, or no fire power) would never spend the budget.
    auto add = [&](int id, float hitCount, float hp) -> bool {
        if (hp <= 0) {
            engine::Log::Error("BarrierCombineHandle: virus " + std::to_string(id) + " costs no hit points");
            return false;
        }
        list.push_back({id, hp, hitCount, GetCoin(hp)});
        budget -= hp;
        return true;
    };
    bool ok = true;
    // The first two rounds open with one virus at the low end of the range. It is not cut to the
    // budget, so it may overspend it, and the filling loop is then skipped.
    if (round < 2) {
        int id = PickId();
        float hitCount = range.minHp;
        ok = add(id, hitCount, GetSingleHp(id, hitCount));
    } else {
        // The last round opens with up to five viruses of rising strength: a minimum of 54 gives
        // 11, 22, 33, 44 and 54 hits, as far as the budget lasts.
        for (float q : _thridRoundRate) {
            if (!(budget > 0) || !ok) break;
            int id = PickId();
            float hitCount = std::ceil(range.minHp * q);
            float hp = GetSingleHp(id, hitCount);
            if (hp > budget) {
                hitCount = SingleHpToHitCount(id, budget);
                hp = budget;
            }
            ok = add(id, hitCount, hp);
        }
    }
    // Fills up with random viruses. The last one is cut to what is left and charged exactly that,
    // which brings the budget to 0 and ends the loop. A rejected virus ends it too, and those
    // already listed stay.
    while (ok && budget > 0) {
        int id = PickId();
        float hitCount = GetHitCount(range.minHp, range.maxHp);
        float hp = GetSingleHp(id, hitCount);
        if (budget < hp) {
            hitCount = SingleHpToHitCount(id, budget);
            hp = budget;
        }
        ok = add(id, hitCount, hp);
    }
    _roundList.push_back(std::move(list));
}

// Entry i of BallID, HitCont, Dir and Coin describes the same virus, and Rounds tells how many
// consecutive entries belong to each round. The values are appended to the stored row, so a second
// call would add the rounds again.
BarrierCombineStruct BarrierCombineHandle::RefreshBarrierCombineJson(int /*levelIndex*/) {
    BarrierCombineStruct& c = _barrierCombineJson;
    for (const auto& round : _roundList) {
        if (!round.empty()) c.Rounds.push_back(static_cast<int>(round.size()));
    }
    for (const auto& round : _roundList) {
        for (const RoundBallVO& v : round) {
            c.BallID.push_back(v.id);
            c.HitCont.push_back(GameUtils::FloatToUnit(v.hitCount));
            c.Dir.push_back(engine::Random::Range(0, 2));
            c.Coin.push_back(GameUtils::TruncToInt(v.coin));
        }
    }
    if (c.BossID != 0) {
        float h = std::ceil(static_cast<float>(c.BossHPMul) * 0.27f * _dps);
        c.BallID.push_back(c.BossID);
        c.HitCont.push_back(GameUtils::FloatToUnit(h));
        c.Dir.push_back(engine::Random::Range(0, 2));
        c.Coin.push_back(GameUtils::TruncToInt(GetCoin(h)));
        // The boss is the last entry, so it counts toward the last round: 5, 6, 7 becomes 5, 6, 8.
        // Without planned rounds it gets one of its own.
        if (c.Rounds.empty()) {
            c.Rounds.push_back(1);
        } else {
            c.Rounds.back() += 1;
        }
    }
    return c;
}

float BarrierCombineHandle::GetTotalHitCount() const {
    float total = 0;
    for (const auto& round : _roundList) {
        for (const RoundBallVO& v : round) {
            // Each generation's children share their parent's count (halves of at least 1); a splasher's
            // generations grow by half.
            float h = v.hitCount;
            int n = 1;
            // Halving the hits while doubling the viruses keeps a generation's sum constant: 10
            // hits over 3 generations give 10 + 10 + 10. The floor of 1 raises it for weak ones: 1
            // hit gives 1 + 2 + 4 = 7.
            for (int g = Generations(v.id); g > 0; --g) {
                total += h * static_cast<float>(n);
                if (IsSplasher(v.id)) {
                    h *= 1.5f;
                } else {
                    h = std::max(h * 0.5f, 1.0f);
                    n *= 2;
                }
            }
        }
    }
    return total;
}

std::vector<std::string> BarrierCombineHandle::GetHps() const {
    std::vector<std::string> out;
    for (const auto& round : _roundList)
        for (const RoundBallVO& v : round) out.push_back(GameUtils::FloatToUnit(v.hp));
    return out;
}

std::vector<std::string> BarrierCombineHandle::GetHitCount() const {
    std::vector<std::string> out;
    for (const auto& round : _roundList)
        for (const RoundBallVO& v : round) out.push_back(GameUtils::FloatToUnit(v.hitCount));
    return out;
}

std::vector<int> BarrierCombineHandle::GetRounds() const {
    std::vector<int> out;
    for (const auto& round : _roundList)
        if (!round.empty()) out.push_back(static_cast<int>(round.size()));
    return out;
}

// A new random draw from the round's range, not the count of a planned virus; 0 for a round that
// does not exist.
float BarrierCombineHandle::GetHitCount(int round) const {
    if (round < 0 || round >= static_cast<int>(_roundHpRangeList.size())) return 0;
    const HpRange& r = _roundHpRangeList[static_cast<size_t>(round)];
    return GetHitCount(r.minHp, r.maxHp);
}

// The multiplier grows by half a point per level, 18 at level 17, and stays at 36 from level 53
// on.
float BarrierCombineHandle::GetBossHitCount(int level) const {
    return std::ceil(std::min(static_cast<float>(level + 1) * 0.5f + 9.0f, 36.0f) * 0.27f * _dps);
}
