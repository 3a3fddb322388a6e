#pragma once
// The battle-item record: owned counts per item id, the starter-gift flag and the battle factors that
// running boosts set.
#include <map>

class BattleItemData {
public:
    std::map<int, int> OwnBattleItemDic;
    int BattleItemAddfirespeed = 0;
    int BattleItemBullettimes = 1;
    float BattleItemWeakenVenomSpeedFactor = 1;
    int BattleEnhanceBulletDamageFactor = 1;
    bool BattleIsPlayerBulletEnhanced = false;
    int BattleItemLimitTimes = 2;

    /// One entry per BattleItem row ("BattleItem" + id, default 0) and the starter-gift flag.
    void InitLoadData();
    int GetOwnBattleItem(int id) const;
    /// count = max(0, count + delta), stored at once; an unknown id logs an error and changes nothing.
    void SaveOwnBattleItem(int id, int delta);
    void ConsumeItemNums(int id) { SaveOwnBattleItem(id, -1); }
    bool IsGiveProps() const { return _isGiveProps; }
    /// Writes "IsGiveProps" (1 or 0), then the flag.
    void SetIsGiveProps(bool v);

private:
    bool _isGiveProps = false;
};
