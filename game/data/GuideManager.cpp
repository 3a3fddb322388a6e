/*
 * Compares the coin balance with a multiple of the current upgrade cost, gated by two stored flags
 * and the shared Start switch. InitGuide loads the flags and InitStart opens the switch. Either
 * setter stores its flag and closes the switch again, so a further hint has to wait for another
 * InitStart.
 */
#include "game/data/GuideManager.h"

#include "engine/io/Prefs.h"
#include "game/data/GameData.h"
#include "game/data/ResetRegistry.h"

GuideManager& GuideManager::Instance() {
    static GuideManager instance;
    return instance;
}

void GuideManager::InitGuide() {
    FireSpeedGuide = engine::Prefs::GetInt("FireSpeedGuide", 0) == 1;
    FirePowerGuide = engine::Prefs::GetInt("FirePowerGuide", 0) == 1;
}

void GuideManager::InitStart() {
    if (!GameData::IsTutorialNew()) Start = true;
}

int GuideManager::IsGuideToUpgrade() const {
    if (GameData::IsTutorialNew() || !Start) return 0;
    // Fire power is tested first, so it wins when both upgrades are affordable. At a cost of 100
    // and the default factor of 5 it needs 500 coins.
    if (GameData::CurCoin >= GameData::GetFireCost(GameData::GetFirePowerData()) * static_cast<float>(FirePowerCost) &&
        !FirePowerGuide)
        return 1;
    if (GameData::CurCoin >=
            GameData::GetFireSpeedCost(GameData::GetFireSpeedData()) * static_cast<float>(FireSpeedCost) &&
        !FireSpeedGuide)
        return 2;
    return 0;
}

void GuideManager::SetGuideFirePower(bool v) {
    FirePowerGuide = v;
    engine::Prefs::SetInt("FirePowerGuide", v ? 1 : 0);
    Start = false;
}

void GuideManager::SetGuideFireSpeed(bool v) {
    FireSpeedGuide = v;
    engine::Prefs::SetInt("FireSpeedGuide", v ? 1 : 0);
    Start = false;
}

void GuideManager::CleanGuideStatus() {
    SetGuideFireSpeed(false);
    SetGuideFirePower(false);
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kManagers, "GuideManager", [] { GuideManager::Instance().ResetState(); });
}  // namespace
