#pragma once
// What the viruses and the level reach outside themselves: the battle layer and screen size, sounds and
// device vibration, coins, task progress, pick-up items, boost factors and effects. Each default is
// harmless (no layer, a 10.8-unit screen, no sound, no coins, no items, factors of 1), so the viruses
// run and are tested on their own; the owners of those parts install the real connections.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class VenomCommon;

class BattleHooks {
public:
    virtual ~BattleHooks() = default;

    // Screen and layers.
    /// The root of sprite layer 40 that viruses live under; null keeps them at the scene root.
    virtual engine::Transform* BattleLayer() { return nullptr; }
    /// Half the screen width in world units.
    virtual float ScreenHalfWidth() { return 5.4f; }
    virtual void LayerShake(int /*order*/, float /*duration*/, engine::Vec3 /*strength*/, int /*vibrato*/,
                            float /*randomness*/, bool /*fadeOut*/) {}
    /// iOS devices build every kind from the common template.
    virtual bool IsIOS() { return false; }

    // Sound and device.
    virtual void PlaySound(const std::string& /*name*/) {}
    /// The fail shake of the device (`flag` is GameData::ShakeFlag).
    virtual void Shake(int /*flag*/) {}
    virtual void ShowVibratorNoDelay(int /*milliseconds*/) {}

    // Economy.
    /// Daily-task progress, e.g. ("Destroy_1000", 1).
    virtual void AddTaskProgress(const std::string& /*task*/, int /*amount*/) {}
    /// The coin value of the level, set up with every level.
    virtual void CoinValueInit() {}
    /// Coins of a last-generation death.
    virtual void DropCoins(VenomCommon& /*venom*/) {}
    /// Coin bullets hitting a virus that survives.
    virtual void HitCoin(VenomCommon& /*venom*/) {}

    // Pick-up items.
    virtual int DropItemCount() { return 0; }
    virtual std::vector<int> DropItemWeight() { return {}; }
    virtual void SpawnItem(engine::Vec3 /*localPos*/, int /*kind*/, engine::Vec2 /*dir*/, bool /*randomAngle*/) {}
    /// A test-item setting when the build has one.
    virtual bool ItemTest(int& /*testItem*/, int& /*minVenomLevel*/, float& /*chance*/) { return false; }

    // Factors of the in-battle boosts.
    virtual float BattleEnhanceBulletDamageFactor() { return 1; }
    virtual float BattleItemWeakenVenomSpeedFactor() { return 1; }

    // Effect actions by id (1 virus explosion, 2 main-gun hit, 3 fire ball, 4 laser and defense,
    // 6 thunder, 7 boomerang).
    virtual void SpawnEffect(int /*id*/, engine::Vec2 /*position*/, engine::Vec2 /*scale*/) {}

    static BattleHooks& Get() {
        std::unique_ptr<BattleHooks>& s = Slot();
        if (!s) s = std::make_unique<BattleHooks>();
        return *s;
    }
    /// Null puts the defaults back.
    static void Install(std::unique_ptr<BattleHooks> hooks) { Slot() = std::move(hooks); }

private:
    static std::unique_ptr<BattleHooks>& Slot() {
        static std::unique_ptr<BattleHooks> s;
        return s;
    }
};
