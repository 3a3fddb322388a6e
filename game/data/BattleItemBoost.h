#pragma once
// What the stock manager needs of a boost object: whether it is idle and how to start it. The battle's
// boost classes implement it and are made by BattleItemManager::BoostFactory.
class BattleItemBoost {
public:
    virtual ~BattleItemBoost() = default;
    /// Idle and ready to be employed.
    virtual bool IsReady() const = 0;
    /// Starts the boost's effect.
    virtual void Employ() = 0;
};
