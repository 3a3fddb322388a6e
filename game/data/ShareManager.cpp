/*
 * Keeps the day's two share flags in memory and in Prefs, and pays the share reward only while
 * IsShareToday is not 1.
 */
#include "game/data/ShareManager.h"

#include "engine/io/Prefs.h"
#include "game/data/DiamondManager.h"
#include "game/data/EconomyManagers.h"
#include "game/data/GameData.h"
#include "game/data/ResetRegistry.h"

// Unlike InitIsShareToday, which sets memory only, this also writes the key.
void ShareManager::SetIsShareToday(int v) {
    IsShareToday = v;
    engine::Prefs::SetInt("IsShareToday", IsShareToday);
}

void ShareManager::SetClickShareTips(int v) {
    ClickShareTips = v;
    engine::Prefs::SetInt("ClickShareTips", ClickShareTips);
}

void ShareManager::GotShareReward() {
    if (IsShareToday == 1) return;
    // Marked before it pays: the reward is a once-a-day gift, never to be paid twice.
    SetIsShareToday(1);
    int n = DiamondManager::Instance().ShareDiamond();
    // CurDiamond is read after ShareDiamond returns, so the second argument is that balance less
    // n.
    EconomyManagers::Services().ShareAndGotDiamond(n, GameData::CurDiamond - static_cast<float>(n));
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kManagers, "ShareManager", [] { ShareManager::ResetState(); });
}  // namespace
