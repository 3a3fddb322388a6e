/*
 * Remembers in the prefs whether the opening line was shown. Showing it does not set the flag;
 * that takes a separate call to SetShowFirstNpc.
 */
#include "game/data/FirstNpcManager.h"

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "game/data/EconomyManagers.h"
#include "game/data/ResetRegistry.h"

FirstNpcManager& FirstNpcManager::Instance() {
    static FirstNpcManager instance;
    return instance;
}

void FirstNpcManager::InitShowFirshNpc() { ShowFirstNpc = engine::Prefs::GetInt("ShowFirstNpc", 0); }

void FirstNpcManager::SetShowFirstNpc() {
    ShowFirstNpc = 1;
    engine::Prefs::SetInt("ShowFirstNpc", ShowFirstNpc);
}

void FirstNpcManager::ShowFirstNpcTip() {
    EconomyManagers::Screens().ShowFirstNpcTip();
}

namespace {
// Initialising this constant registers the reset before main code needs it; the value itself is
// not read.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kManagers, "FirstNpcManager", [] { FirstNpcManager::Instance().ResetState(); });
}  // namespace
