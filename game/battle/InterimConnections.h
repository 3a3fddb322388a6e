#pragma once
// The battle's connections whose real side is not built yet. Each answers as if its side had nothing to
// give (no items, factors of 1) and logs "not connected: <connection>.<method>" the first time each
// method is reached, so the gap shows in every run's log. The pick-up items (`GameItemManager`,
// `ItemSpawnManager`) and the boosts (`BattleItem`) replace these by implementing the interface and being
// connected in GameApp instead.
#include "game/battle/BattleConnections.h"
#include "game/data/Link.h"

class PendingPickUpItems final : public BattleToItems {
public:
    int DropItemCount() override;
    std::vector<int> DropItemWeight() override;
    void SpawnItem(engine::Vec3 localPos, int kind, engine::Vec2 dir, bool randomAngle) override;
    bool ItemTest(int& testItem, int& minVenomLevel, float& chance) override;
    void CleanAllItems() override;

private:
    NotConnectedOnce _count{"BattleToItems.DropItemCount"}, _weight{"BattleToItems.DropItemWeight"},
        _spawn{"BattleToItems.SpawnItem"}, _test{"BattleToItems.ItemTest"}, _clean{"BattleToItems.CleanAllItems"};
};

class PendingBoosts final : public BattleToBoosts {
public:
    float BattleEnhanceBulletDamageFactor() override;
    float BattleItemWeakenVenomSpeedFactor() override;

private:
    NotConnectedOnce _damage{"BattleToBoosts.BattleEnhanceBulletDamageFactor"},
        _speed{"BattleToBoosts.BattleItemWeakenVenomSpeedFactor"};
};
