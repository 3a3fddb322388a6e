/*
 * Counts rewarded videos for three shop rows and pays a row's diamonds when its count reaches its
 * need. SetTempIndex comes before the video and ShowVedioAndGetReward after it, with tempIndex
 * carrying the row between the two. The counts are mirrored in Prefs, and InitShowAdsTimes has to
 * load them before they are used.
 */
#include "game/data/ShopAdsManager.h"

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "game/data/EconomyManagers.h"
#include "game/data/WalletCredit.h"
#include "game/data/ResetRegistry.h"

namespace {
std::string Key(int row) { return "Shop_ShowAdsTimes_" + std::to_string(row); }
void BadRow(const char* what, int row) {
    engine::Log::Error(std::string("[ShopAdsManager] ") + what + ": no row " + std::to_string(row));
}
}  // namespace

ShopAdsManager& ShopAdsManager::Instance() {
    static ShopAdsManager instance;
    return instance;
}

void ShopAdsManager::InitShowAdsTimes() {
    for (int i = 0; i < ROW_COUNT; ++i) showAdsTimes[static_cast<size_t>(i)] = engine::Prefs::GetInt(Key(i), 0);
}

void ShopAdsManager::Store(int row) const { engine::Prefs::SetInt(Key(row), showAdsTimes[static_cast<size_t>(row)]); }

int ShopAdsManager::GetShowAdsTimes(int row) const {
    if (!IsRow(row)) {
        BadRow("GetShowAdsTimes", row);
        return 0;
    }
    return showAdsTimes[static_cast<size_t>(row)];
}

int ShopAdsManager::GetAdsToBuyTimes(int row) const {
    if (!IsRow(row)) {
        BadRow("GetAdsToBuyTimes", row);
        return 0;
    }
    return adsToBuyTimes[static_cast<size_t>(row)];
}

int ShopAdsManager::GetAdsDiamondNum(int row) const {
    if (!IsRow(row)) {
        BadRow("GetAdsDiamondNum", row);
        return 0;
    }
    return adsToDiamonds[static_cast<size_t>(row)];
}

void ShopAdsManager::SetTempIndex(int row) {
    if (!IsRow(row)) {
        BadRow("SetTempIndex", row);
        return;
    }
    tempIndex = row;
}

void ShopAdsManager::SetRemainAdsTimes(int row, int delta) {
    if (!IsRow(row)) {
        BadRow("SetRemainAdsTimes", row);
        return;
    }
    // delta goes onto the videos already counted, so a positive value leaves fewer to watch.
    showAdsTimes[static_cast<size_t>(row)] += delta;
    Store(row);
}

int ShopAdsManager::ShowVedioAndGetReward() {
    if (tempIndex < 0) return -1;
    int row = tempIndex;
    auto r = static_cast<size_t>(row);
    int need = adsToBuyTimes[r];
    if (showAdsTimes[r] >= need) return -1;
    // Row 0 needs 4 videos: counts 1, 2 and 3 are stored and return 0, while the fourth video
    // makes count 4 and pays 25 diamonds.
    int count = showAdsTimes[r] + 1;
    if (count < need) {
        showAdsTimes[r] = count;
        Store(row);
        // The row is reported counting from 1, and the last argument is 0 for progress and 1 for a
        // payout.
        EconomyManagers::Services().ShowVideoBuyDiamond(row + 1, count, 0);
        tempIndex = -1;
        return 0;
    }
    int diamonds = adsToDiamonds[r];
    // Credit, then the counter, written once with its final value: an end in between pays again rather
    // than losing the diamonds or leaving the row stuck at its need.
    WalletCredit::AddDiamonds(static_cast<float>(diamonds), false);
    // The stored count was below need, so count equals need here and the row starts again at 0.
    showAdsTimes[r] = count - need;
    Store(row);
    EconomyManagers::Services().ShowVideoBuyDiamond(row + 1, count, 1);
    // The row is forgotten, so another call without a new SetTempIndex returns -1 instead of
    // counting the same video twice.
    tempIndex = -1;
    return diamonds;
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kManagers, "ShopAdsManager", [] { ShopAdsManager::Instance().ResetState(); });
}  // namespace
