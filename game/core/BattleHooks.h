#pragma once
// The battle's entry points that the application core calls (virus facade, role manager, bullet pool,
// pick-up items, effect actions). The battle installs its own implementation; until then the defaults do
// nothing, so the game flow runs and can be tested on its own.
#include <memory>

#include "game/data/ConfigStructs.h"
#include "game/data/GameEnums.h"

class IBattleHooks {
public:
    virtual ~IBattleHooks() = default;

    // BallManager.
    virtual void BallInit(int /*curLevel*/, const LevelStruct& /*row*/) {}
    virtual void BallStart() {}
    virtual void BallClean() {}
    virtual void BallPause() {}
    virtual void BallContinue() {}
    virtual void BallStop() {}

    // RoleManager.
    virtual void RoleReset(bool /*full*/) {}
    virtual void LeaderSpawn() {}
    virtual void LeaderRest() {}
    virtual void SetWeaponsShooting(bool /*on*/) {}
    virtual void LeaderScale() {}
    virtual void PauseLeader(bool /*a*/, bool /*b*/) {}
    virtual void LeaderHurt() {}
    virtual void WingmanPause() {}
    virtual void LeaderDropItems(ItemKind /*kind*/) {}
    virtual void ContinueLeader(bool /*a*/, bool /*b*/) {}
    virtual void WingmanPlay() {}
    virtual void WingmanOut() {}

    // BulletManager, GameItemManager, EffectManager.
    virtual void BulletClean() {}
    virtual void CleanAllItems() {}
    /// The dialogue in battle freezes the items on the field and their running effects, and thaws them.
    virtual void PauseAllItems() {}
    virtual void ContinueAllItems() {}
    /// Registers effect action `actionClass` under `id`; the effect manager keeps the first one.
    virtual void AddEffAction(int /*id*/, const char* /*actionClass*/) {}

    static IBattleHooks& Get();
    /// Null puts the no-op defaults back.
    static void Install(std::unique_ptr<IBattleHooks> hooks);
};
