/*
 * Turns the player's progress into a coin value and a table of drop odds. Init takes a snapshot of
 * the game data and computes both, and GetCoinIndex then draws against that table until the next
 * Init.
 */
#include "game/battle/coins/CoinValueManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/Log.h"
#include "engine/time/Random.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/ResetRegistry.h"

namespace {
// Nearest integer, halves to even (the default rounding mode).
int Round(float x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace

float CoinValueManager::LevelFactor(int level) {
    // The factor stays at 1 through level 111 and then grows slowly; level 900 gives about 1.95.
    return std::max(1.0f, std::pow(static_cast<float>(level + 100), 0.43f) / 10.0f);
}

std::vector<int> CoinValueManager::Rates(float p, int level, int failCount) {
    const float l = static_cast<float>(level);
    const float t1 = p * 100 / l;
    const float t3 = l * 100 / p;
    // More failures shrink t4, and with it the share of the three-piece drop.
    const float t4 = l * 100 / (p + static_cast<float>(failCount) * 50);
    const float a = t1 * 2 + t3 + t4;
    std::vector<int> r;
    // Shares are rounded one by one, so the last sum can miss 100: p 50, level 50 and one failure
    // give 29, 58, 87, 101.
    r.push_back(Round(t1 / a * 100));
    r.push_back(r.back() + Round(t1 / a * 100));
    r.push_back(r.back() + Round(t3 / a * 100));
    r.push_back(r.back() + Round(t4 / a * 100));
    return r;
}

void CoinValueManager::Init() {
    // The added 1 keeps power level 0 from dividing by zero in Rates.
    _powerLevel = static_cast<float>(GameData::FirePowerLevel + 1);
    _level = GameData::ActualLevel();
    _failCount = GameData::FailCount;
    const auto& rows = ConfigManager::Instance().CoinLevelJson;
    float unit = 0;
    if (!rows.empty()) {
        // The upgrade stops at the last row, so a level beyond it reads as that row.
        const int i = std::clamp(GameData::CoinCountLevel, 0, static_cast<int>(rows.size()) - 1);
        unit = GameData::GetCoinValueTxt(rows[static_cast<size_t>(i)]);
    } else {
        engine::Log::Error("CoinLevel data is null");
    }
    _coinLevelValue = unit * LevelFactor(_level);
    _rateList = Rates(_powerLevel, _level, _failCount);
}

int CoinValueManager::GetCoinIndex() const {
    // With rates 25, 50, 75, 100 a draw of 25 still gives 0 pieces, 26 gives 1 and 76 gives 3. An
    // empty table, as before Init, falls through to 0.
    const int r = engine::Random::Range(0, 100);
    for (size_t i = 0; i < _rateList.size(); ++i)
        if (_rateList[i] >= r) return static_cast<int>(i);
    return 0;
}

void CoinValueManager::DebugLogTotalCoin() {
    engine::Log::Info("total:" + std::to_string(_testTotalCoin));
    _testTotalCoin = 0;
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kBattle, "CoinValueManager", [] { CoinValueManager::ResetInstance(); });
}  // namespace
