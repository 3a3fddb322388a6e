#pragma once
// The battle items: one boost object per BattleItem row, the owned stock and the items used in the
// current battle.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/data/BattleItemBoost.h"
#include "game/data/ConfigStructs.h"

class BattleItemManager {
public:
    using Factory = std::function<std::shared_ptr<BattleItemBoost>(const BattleItemStruct& row)>;

    static BattleItemManager& Instance();

    /// Makes the boost object of a row (null for an id without a boost). Set by the battle before the
    /// manager is first used, or followed by Build.
    static inline Factory BoostFactory;

    std::map<int, std::shared_ptr<BattleItemBoost>> battleItemsDict;
    std::map<int, BattleItemStruct> battleItemsDataDict;
    std::vector<BattleItemStruct> battleItemStructs;
    int givePropNums = 2;
    std::array<int, 2> useItems = {0, 0};

    /// Takes the BattleItem table and builds the boost objects (done on first use).
    void Build();
    /// Copy of table row i; an empty row with an error line when there is none.
    BattleItemStruct GetBattleItemStructByIndex(int i) const;
    BattleItemStruct GetBattleItemStructByItemId(int id) const;
    BattleItemBoost* GetBattleItem(int id) const;
    bool CheckItemStateReady(int id) const;
    bool CheckItemNums(int id) const { return GetOwnBattleItem(id) > 0; }
    int GetOwnBattleItem(int id) const;
    /// Unless silent, first sends "MAIN_PROPSHOP_TIP" with the body true; then adds delta to the stock.
    void SetBattleItemNumber(int id, int delta, bool silent);
    /// The starter gift: 2 each of items 1, 2 and 3, not silent.
    void GivePropsFree();
    /// Uses one item in a battle; false when it cannot be used now.
    bool ConsumeItem(int id);
    void AddUseItem(int id);
    const std::array<int, 2>& GetUseItems() const { return useItems; }
    void CleanUseItem() { useItems = {0, 0}; }

    /// Drops the boost objects and the used items and builds again from the table.
    void ResetState();

private:
    BattleItemManager() { Build(); }
};
