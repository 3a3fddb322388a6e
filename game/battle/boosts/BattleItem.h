#pragma once
// The in-battle boosts: one object per BattleItem row, made once and reused battle after battle. Employed
// from the HUD, a boost changes a battle factor or the ship for ItemTime seconds, shows its HUD icon and
// restores the factor when its time runs out.
#include <memory>
#include <string>

#include "engine/time/Timer.h"
#include "game/data/BattleItemBoost.h"
#include "game/data/ConfigStructs.h"
#include "game/battle/ItemIconSource.h"

class ImpactWaveEffect;

enum class BattleItemState : int { None = -1, Ready = 0, InUse = 1 };

class BattleItem : public BattleItemBoost, public BoostIconSource {
public:
    BattleItem(std::string name, int price, int time, int id);
    ~BattleItem() override;
    BattleItem(const BattleItem&) = delete;
    BattleItem& operator=(const BattleItem&) = delete;

    std::string ItemName;
    int ItemPrice = 0;
    int ItemTime = 0;
    int ItemId = 0;
    BattleItemState CurrentBattleItemState = BattleItemState::None;
    engine::Timer CloseTimer;

    virtual void TimeOut();
    virtual void Pause();
    virtual void Continue();
    void Employ() override;
    bool IsReady() const override { return CurrentBattleItemState == BattleItemState::Ready; }

    /// The boost object of a table row; null for an id without one.
    static std::shared_ptr<BattleItem> Make(const BattleItemStruct& row);
};

class BattleItemFirePower final : public BattleItem {
public:
    BattleItemFirePower(std::string n, int p, int t, int id);
    void Employ() override;
    void TimeOut() override;
};

class BattleItemFireRate final : public BattleItem {
public:
    static constexpr int ID = 2;
    /// The gun while it runs, as the fast-fire item's.
    static constexpr int BULLET_TIMES = 2;
    static constexpr int ADD_FIRE_SPEED = 50;
    BattleItemFireRate(std::string n, int p, int t, int id);
    void Employ() override;
    void TimeOut() override;
};

class BattleItemWeakenVirus final : public BattleItem {
public:
    BattleItemWeakenVirus(std::string n, int p, int t, int id);
    void Employ() override;
    void TimeOut() override;
};

class BattleItemShield final : public BattleItem {
public:
    BattleItemShield(std::string n, int p, int t, int id);
    void Employ() override;
    void TimeOut() override;
};

class BattleItemImpactWave final : public BattleItem {
public:
    BattleItemImpactWave(std::string n, int p, int t, int id);
    ~BattleItemImpactWave() override;
    void Employ() override;

private:
    std::unique_ptr<ImpactWaveEffect> _wave;
};
