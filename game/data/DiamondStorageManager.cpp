/*
 * Keeps the saving box, whose total is written to the prefs at each change made through
 * SetTotalDiamond. AddStorageDiamond fills it up to MaxStorage, and PayOutAndClean moves the whole
 * content to the wallet once LimitPayOut is reached.
 */
#include "game/data/DiamondStorageManager.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/time/Random.h"
#include "game/data/EconomyHooks.h"
#include "game/data/GameData.h"
#include "game/data/WalletCredit.h"

DiamondStorageManager& DiamondStorageManager::Instance() {
    static DiamondStorageManager instance;
    return instance;
}

void DiamondStorageManager::SetTotalDiamond(int n) {
    TotalDiamond = n;
    engine::Prefs::SetInt("TotalStorageDiamond", TotalDiamond);
}

int DiamondStorageManager::RandomDiamond() const { return engine::Random::Range(5, 9); }

bool DiamondStorageManager::AddStorageDiamond(int n) {
    // At 598 a share of 7 is cut to 600, and the 5 diamonds over the limit are dropped.
    SetTotalDiamond(std::min(TotalDiamond + std::max(n, 0), MaxStorage));
    return TotalDiamond >= LimitPayOut;
}

float DiamondStorageManager::GetProcess() const {
    // Measured against the capacity, not the pay-out limit: a box that can just be paid out shows
    // 450 / 600 = 0.75.
    if (TotalDiamond < MaxStorage) return static_cast<float>(TotalDiamond) / static_cast<float>(MaxStorage);
    return 1;
}

void DiamondStorageManager::PayOutAndClean(bool announce) {
    if (TotalDiamond < LimitPayOut) return;
    // Wallet first: an end in between leaves the box full rather than the diamonds lost.
    WalletCredit::AddDiamonds(static_cast<float>(TotalDiamond), announce);
    SetTotalDiamond(0);
}

void DiamondStorageManager::ShowVideoAndClean(int n) {
    // The share goes straight to the wallet; TotalDiamond is not touched.
    GameData::SetCurDiamond(GameData::CurDiamond + static_cast<float>(n));
    if (EconomyHooks::ShowVideoDiamondStorage) EconomyHooks::ShowVideoDiamondStorage(n);
}
