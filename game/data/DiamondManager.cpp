/*
 * Applies the diamond rules to the wallet held in GameData. Spending, revives and the exchange
 * take diamonds off, while the video, share and free grants add them. The amounts and the
 * cool-down come from the manager's own fields. Hooks are optional and run after the wallet has
 * changed, so balances from before the change are copied first.
 */
#include "game/data/DiamondManager.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "game/data/EconomyHooks.h"
#include "game/data/GameClock.h"
#include "game/data/GameData.h"
#include "game/data/WalletCredit.h"

DiamondManager& DiamondManager::Instance() {
    static DiamondManager instance;
    return instance;
}

bool DiamondManager::IsEnough(int n) const { return GameData::CurDiamond >= static_cast<float>(n); }

bool DiamondManager::ComsumeDiamond(int n) {
    // Subtracting a negative amount would add diamonds, so it is refused before the balance is
    // looked at. Zero passes and succeeds.
    if (n < 0) {
        engine::Log::Error("[DiamondManager] ComsumeDiamond: unlawful amount " + std::to_string(n));
        return false;
    }
    if (!IsEnough(n)) return false;
    GameData::SetCurDiamond(GameData::CurDiamond - static_cast<float>(n));
    return true;
}

void DiamondManager::SetUseDiamondRetry() {
    // The price is taken before the counter goes up: the first revive costs 10 * 1 = 10, the
    // second 10 * 2 = 20. Clean puts it back to 10.
    int cost = CalCostDiamondRetry();
    float before = GameData::CurDiamond;
    GameData::SetCurDiamond(GameData::CurDiamond - static_cast<float>(cost));
    IsUseDiamondRetry = true;
    UseDiamondRetryTimes += 1;
    if (EconomyHooks::DiamondRelive) EconomyHooks::DiamondRelive(UseDiamondRetryTimes, before, cost);
}

void DiamondManager::Clean() {
    IsUseDiamondRetry = false;
    UseDiamondRetryTimes = 0;
}

float DiamondManager::CalDiamondExchangeGold(int n) const {
    if (n < 1) return 0;
    float price = GameData::GetFireCost(GameData::GetFirePowerData());
    // Based on the price of the current fire-power level and rounded up to a whole coin: price 25
    // and 3 diamonds give 7.5, so 8 coins.
    return std::ceil(price * static_cast<float>(n) * ExchangeRate);
}

bool DiamondManager::DiamondExchangeGold(int n, bool announceCoins) {
    if (n < 1 || !IsEnough(n)) return false;
    // The coins and both old balances are read before the wallet changes, because the hook reports
    // the state before the exchange.
    float coins = CalDiamondExchangeGold(n);
    float diamondsBefore = GameData::CurDiamond;
    float coinsBefore = GameData::CurCoin;
    GameData::SetCurDiamond(GameData::CurDiamond - static_cast<float>(n));
    WalletCredit::AddCoins(coins, announceCoins);
    if (EconomyHooks::DiamondExchange) EconomyHooks::DiamondExchange(n, diamondsBefore, coins, coinsBefore);
    return true;
}

bool DiamondManager::IsCanGotShowVideoReward() const {
    // The comparison is strict: with the 1800000 ms cool-down, a reward taken at 1000 opens again
    // at 1801001.
    return GotShowVideoRewardTime == 0 || GameData::GetTimestamp() > GotShowVideoRewardTime + CoolTime;
}

std::int64_t DiamondManager::RemainGetShowVideoRewardTime() const {
    if (GotShowVideoRewardTime == 0) return 0;
    return std::max<std::int64_t>(0, GotShowVideoRewardTime + CoolTime - GameData::GetTimestamp());
}

void DiamondManager::DoGotShowVideoReward(bool announce) {
    // A call during the cool-down does nothing, so repeated calls cannot pay twice.
    if (!IsCanGotShowVideoReward()) return;
    std::int64_t now = GameData::GetTimestamp();
    // Paid before the cool-down is stored, so an end in between never costs the player the diamonds.
    WalletCredit::AddDiamonds(static_cast<float>(ShowVideoDiamondNum), announce);
    GotShowVideoRewardTime = now;
    GameData::SetLongPref("GotShowVideoRewardTime", GotShowVideoRewardTime);
    if (EconomyHooks::GotDiamondByVideo) EconomyHooks::GotDiamondByVideo();
}

int DiamondManager::ShareDiamond() {
    GameData::SetCurDiamond(GameData::CurDiamond + static_cast<float>(ShareDiamonNum));
    return ShareDiamonNum;
}

void DiamondManager::FreeDiamond() { GameData::SetCurDiamond(GameData::CurDiamond + static_cast<float>(FreeDiamonNum)); }

void DiamondManager::FreeDiamondSilent() { WalletCredit::AddDiamonds(static_cast<float>(FreeDiamonNum), false); }
