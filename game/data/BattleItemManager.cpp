/*
 * Pairs battle items with the boost objects that carry out their effects, and spends them in
 * battle. Build copies the table from ConfigManager and asks BoostFactory for each boost, so both
 * must be there before an item can be found. ConsumeItem starts a boost, takes one from the stock
 * and notes the id in useItems. The stock itself lives in GameData::BattleItemData, not here.
 */
#include "game/data/BattleItemManager.h"

#include "engine/io/Log.h"
#include "game/data/BattleItemData.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/WalletCredit.h"

BattleItemManager& BattleItemManager::Instance() {
    static BattleItemManager instance;
    return instance;
}

void BattleItemManager::Build() {
    battleItemsDict.clear();
    battleItemsDataDict.clear();
    battleItemStructs = ConfigManager::Instance().BattleItemJson;
    for (const BattleItemStruct& row : battleItemStructs) {
        std::shared_ptr<BattleItemBoost> boost = BoostFactory ? BoostFactory(row) : nullptr;
        // A row without a boost is left out of both maps, so a lookup by its id fails, while
        // battleItemStructs still holds it for access by index.
        if (!boost) continue;
        battleItemsDict[row.ID] = std::move(boost);
        battleItemsDataDict[row.ID] = row;
    }
}

BattleItemStruct BattleItemManager::GetBattleItemStructByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(battleItemStructs.size())) {
        engine::Log::Error("[BattleItemManager] GetBattleItemStructByIndex: no row " + std::to_string(i));
        return {};
    }
    return battleItemStructs[static_cast<size_t>(i)];
}

BattleItemStruct BattleItemManager::GetBattleItemStructByItemId(int id) const {
    auto it = battleItemsDataDict.find(id);
    if (it == battleItemsDataDict.end()) {
        engine::Log::Error("[BattleItemManager] GetBattleItemStructByItemId: no item " + std::to_string(id));
        return {};
    }
    return it->second;
}

// The pointer belongs to battleItemsDict; do not keep it across Build or ResetState, which replace
// the boost objects.
BattleItemBoost* BattleItemManager::GetBattleItem(int id) const {
    // The boost classes connect at boot, the table loads later: build once both are there.
    if (battleItemsDict.empty() && BoostFactory && !ConfigManager::Instance().BattleItemJson.empty())
        const_cast<BattleItemManager*>(this)->Build();
    auto it = battleItemsDict.find(id);
    return it == battleItemsDict.end() ? nullptr : it->second.get();
}

bool BattleItemManager::CheckItemStateReady(int id) const {
    BattleItemBoost* boost = GetBattleItem(id);
    return boost != nullptr && boost->IsReady();
}

int BattleItemManager::GetOwnBattleItem(int id) const {
    return GameData::BattleItemData ? GameData::BattleItemData->GetOwnBattleItem(id) : 0;
}

void BattleItemManager::SetBattleItemNumber(int id, int delta, bool silent) {
    if (!silent) WalletCredit::Send("MAIN_PROPSHOP_TIP", true);
    if (!GameData::BattleItemData) {
        engine::Log::Error("[BattleItemManager] SetBattleItemNumber before the battle-item record is loaded");
        return;
    }
    GameData::BattleItemData->SaveOwnBattleItem(id, delta);
}

void BattleItemManager::GivePropsFree() {
    for (int id : {1, 2, 3}) SetBattleItemNumber(id, givePropNums, false);
}

bool BattleItemManager::ConsumeItem(int id) {
    BattleItemBoost* boost = GetBattleItem(id);
    if (boost == nullptr) {
        engine::Log::Error("[BattleItemManager] ConsumeItem ID is Unlawful id:" + std::to_string(id));
        return false;
    }
    // The stock reads as 0 while the record is not loaded, so passing this test also proves that
    // the pointer used below is not null.
    if (GetOwnBattleItem(id) <= 0 || GameData::GameState != GameStateType::Gaming) return false;
    if (!boost->IsReady()) return false;
    boost->Employ();
    GameData::BattleItemData->ConsumeItemNums(id);
    AddUseItem(id);
    return true;
}

// 0 marks a free slot. From {0, 0}, using 2 and then 3 gives {2, 3}; a third item finds no slot
// and is not noted.
void BattleItemManager::AddUseItem(int id) {
    for (int& slot : useItems)
        if (slot == 0) {
            slot = id;
            return;
        }
}

void BattleItemManager::ResetState() {
    useItems = {0, 0};
    givePropNums = 2;
    Build();
}
