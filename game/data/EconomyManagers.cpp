/*
 * Ties the managers to the saved-progress load and to the layers above. Install only stores four
 * callbacks in GameData::Loaders; no manager is read or filled until the load runs them. Connect
 * must come before the daily step runs, because that step calls through the services link.
 */
#include "game/data/EconomyManagers.h"

#include <memory>

#include "engine/io/Prefs.h"
#include "game/data/BattleItemData.h"
#include "game/data/BattleItemManager.h"
#include "game/data/DailyRefreshManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/DiamondStorageManager.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GameData.h"
#include "game/data/ResetRegistry.h"
#include "game/data/GuideManager.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/MaxWeaponManager.h"
#include "game/data/NpcData.h"
#include "game/data/ReloadDataManager.h"
#include "game/data/ShareManager.h"
#include "game/data/ShopAdsManager.h"
#include "game/data/TaskManager.h"

using engine::Prefs;

void EconomyManagers::Install() {
    GameData::Loaders.DailyManagers = [] {
        // Missing keys read as 0, which for the video time means never taken, so a new player can
        // collect at once.
        ShareManager::InitIsShareToday(Prefs::GetInt("IsShareToday", 0));
        ShareManager::InitClickShareTips(Prefs::GetInt("ClickShareTips", 0));
        DiamondManager::Instance().InitGotVideoReward(GameData::GetLongPref("GotShowVideoRewardTime", 0));
        LuckyDrawManager::Instance().InitLuckyBoxTime(Prefs::GetInt("IsLuckyBox", 0));
        DiamondStorageManager::Instance().InitToTalDiamond(Prefs::GetInt("TotalStorageDiamond", 0));
        Services().AttributionLoad();
        ShopAdsManager::Instance().InitShowAdsTimes();
    };
    GameData::Loaders.BattleItemData = [] {
        // A new record replaces the old one before it is filled, so a repeated load does not build
        // on values from an earlier one.
        GameData::BattleItemData = std::make_shared<BattleItemData>();
        GameData::BattleItemData->InitLoadData();
    };
    GameData::Loaders.NpcData = [] {
        GameData::NpcData = std::make_shared<NpcData>();
        GameData::NpcData->LoadNpcLevelID();
    };
    GameData::Loaders.LateManagers = [] {
        // These steps run in the order written, and the pending prize has to stay last.
        GuideManager::Instance().InitGuide();
        MaxWeaponManager::Instance().InitMaxOpenToday();
        ReloadDataManager::Instance().InitReload();
        FirstNpcManager::Instance().InitShowFirshNpc();
        // Needs the battle-item record and the upgrade levels, both loaded by now.
        LuckyDrawManager::Instance().GrantPendingPrize();
    };
}

void EconomyManagers::Connect(DataToServices& services, DataToScreens& screens) {
    // Both interfaces are abstract and passed by reference, so the connected objects must stay
    // alive until Disconnect.
    _services.Connect(services);
    _screens.Connect(screens);
}

void EconomyManagers::Disconnect() {
    _services.Disconnect();
    _screens.Disconnect();
}

// The managers are reached through what they registered for this phase; a manager that registers
// nothing is not reset here.
void EconomyManagers::ResetAll() { ResetRegistry::Reset(ResetRegistry::kManagers); }
