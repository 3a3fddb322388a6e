// The one reset registry: every owner of process state is in it, in an order that tears down safely.
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTestUtil.h"
#include "game/data/DiamondManager.h"
#include "game/data/GameData.h"
#include "game/data/MaxWeaponManager.h"
#include "game/data/ResetRegistry.h"

using namespace coretest;

namespace {
// Gives the position in the reset order, or -1 for a name that is not registered.
int At(const std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}
}  // namespace

class ResetRegistryTest : public BootedGameTest {};

TEST_F(ResetRegistryTest, EveryOwnerIsListedAndTheScreensGoBeforeTheFacadeAndTheConnectionsLast) {
    const std::vector<std::string> names = ResetRegistry::Names();
    const char* inOrder[] = {"GameTrace", "UIManager", "GameFacade", "Services", "GameData", "TaskManager",
                             "BallManager", "connections", "ConfigManager"};
    // Starting at -1 makes the strict comparison catch missing names too: At returns -1 for them,
    // which is never greater than last.
    int last = -1;
    for (const char* n : inOrder) {
        const int at = At(names, n);
        EXPECT_GT(at, last) << n;
        // Keeps the highest position seen, so one misplaced or missing name does not loosen the
        // check for the names after it.
        last = std::max(last, at);
    }
    // For these only the presence is checked; their place among the others is left open.
    for (const char* n : {"DiamondManager", "DiamondStorageManager", "ShopAdsManager", "LuckyDrawManager",
                          "DailyRefreshManager", "ShareManager", "GuideManager", "MaxWeaponManager", "FirstNpcManager",
                          "ReloadDataManager", "BattleItemManager", "RoleManager", "BulletManager", "EffectManager",
                          "FloatPiecePool", "CoinValueManager", "AudioManager", "ResourceManager", "GameFlowData",
                          "LanguageManager override"})
        EXPECT_GE(At(names, n), 0) << n;
    // A second registration of a name changes nothing.
    int calls = 0;
    // The first action stays and this one is dropped, so the registry keeps no reference to the
    // local counter after the test ends.
    ResetRegistry::Add(ResetRegistry::kManagers, "MaxWeaponManager", [&] { ++calls; });
    EXPECT_EQ(ResetRegistry::Names(), names);
    // Going from 1 back to 0 proves that the action registered first still runs, while calls stays
    // 0.
    MaxWeaponManager::Instance().MaxOpenToday = 1;
    ResetRegistry::Reset(ResetRegistry::kManagers);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(MaxWeaponManager::Instance().MaxOpenToday, 0);
}

TEST_F(ResetRegistryTest, ARestartIsAFreshProcessOnTheSameStore) {
    GameData::IsDie = true;
    DiamondManager::Instance().UseDiamondRetryTimes = 3;
    MaxWeaponManager::Instance().MaxOpenToday = 1;
    // Restart must clear what lives only in memory. The three fields belong to different owners,
    // so each proves that its own reset took part.
    ASSERT_TRUE(game->Restart());
    EXPECT_FALSE(GameData::IsDie);
    EXPECT_EQ(DiamondManager::Instance().UseDiamondRetryTimes, 0);
    EXPECT_EQ(MaxWeaponManager::Instance().MaxOpenToday, 0);
}
