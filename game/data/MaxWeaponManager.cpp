/*
 * Picks a chance after a level and writes it into the first row of the shared Common table, where
 * later readers find it; a flag kept in Prefs decides how high it is after a lost level.
 */
#include "game/data/MaxWeaponManager.h"

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/ResetRegistry.h"

MaxWeaponManager& MaxWeaponManager::Instance() {
    static MaxWeaponManager instance;
    return instance;
}

void MaxWeaponManager::InitMaxOpenToday() { MaxOpenToday = engine::Prefs::GetInt("MaxOpenToday", 0); }

void MaxWeaponManager::SetMaxOpenToday(int v) {
    MaxOpenToday = v;
    engine::Prefs::SetInt("MaxOpenToday", MaxOpenToday);
}

void MaxWeaponManager::ShowMaxWeapon(bool won) {
    if (GameData::ActualLevel() < FIRST_LEVEL) return;
    auto& common = ConfigManager::Instance().CommonJson;
    if (common.empty()) {
        engine::Log::Error("[MaxWeaponManager] ShowMaxWeapon: the Common table is empty");
        return;
    }
    // A win gives 10; a loss gives 100 while MaxOpenToday is 0, and 30 once it is set.
    int chance = won ? WIN_RATE : (MaxOpenToday != 0 ? FAIL_RATE : 100);
    common.front().Value = chance;
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kManagers, "MaxWeaponManager", [] { MaxWeaponManager::Instance().ResetState(); });
}  // namespace
