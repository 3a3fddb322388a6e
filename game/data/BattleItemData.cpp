/*
 * Holds the owned count of each battle item in memory and writes changes through to the
 * preferences. InitLoadData must run after the BattleItem table is loaded, because it makes the
 * map entries from that table's rows, and a save for an id without an entry is refused.
 */
#include "game/data/BattleItemData.h"

#include <algorithm>
#include <limits>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "game/data/ConfigManager.h"

namespace {
std::string Key(int id) { return "BattleItem" + std::to_string(id); }
}  // namespace

void BattleItemData::InitLoadData() {
    OwnBattleItemDic.clear();
    for (const BattleItemStruct& row : ConfigManager::Instance().BattleItemJson)
        OwnBattleItemDic[row.ID] = engine::Prefs::GetInt(Key(row.ID), 0);
    _isGiveProps = engine::Prefs::GetInt("IsGiveProps", 0) == 1;
}

int BattleItemData::GetOwnBattleItem(int id) const {
    auto it = OwnBattleItemDic.find(id);
    return it == OwnBattleItemDic.end() ? 0 : it->second;
}

void BattleItemData::SaveOwnBattleItem(int id, int delta) {
    auto it = OwnBattleItemDic.find(id);
    if (it == OwnBattleItemDic.end()) {
        engine::Log::Error("[BattleItemData] SaveOwnBattleItem  Key is unlawful id: " + std::to_string(id));
        return;
    }
    // Summed in 64 bits so a huge gift cannot wrap the count.
    long long sum = static_cast<long long>(it->second) + delta;
    // With 3 owned, a delta of -5 sums to -2 and is stored as 0.
    it->second = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    engine::Prefs::SetInt(Key(id), it->second);
}

void BattleItemData::SetIsGiveProps(bool v) {
    engine::Prefs::SetInt("IsGiveProps", v ? 1 : 0);
    _isGiveProps = v;
}
