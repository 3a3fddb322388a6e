#pragma once
// The battle's connections. What the viruses, the level and the ship reach outside their own code goes
// through three interfaces that GameApp connects at boot (BattleConnections::Connect) and tests replace
// with their fakes:
//
//   BattleToGame:   the battle layer and screen size, sounds, the device, task progress, coins and effects.
//                   Implemented by `BattleGameSide` (below).
//   BattleToItems:  the pick-up items. Implemented by `ItemsSide` (below) over `DropItemManager`,
//                   `ItemSpawnManager`, `GameItemManager` and the tester's `ItemTest`.
//   BattleToBoosts: the factors of the in-battle boosts. Implemented by `BoostsSide` over the battle-item
//                   record (`GameData::BattleItemData`) that the boosts (`BattleItem`) set.
//
// `BattleSide` is the battle's side of the core's CoreToBattle.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/CoreConnections.h"
#include "game/data/Link.h"
#include "game/data/TaskType.h"

namespace engine {
class Transform;
}
class VenomCommon;

class BattleToGame {
public:
    virtual ~BattleToGame() = default;

    // Screen and layers.
    /// The root of sprite layer 40 that viruses live under.
    virtual engine::Transform* BattleLayer() = 0;
    /// Half the screen width in world units.
    virtual float ScreenHalfWidth() = 0;
    virtual void LayerShake(int order, float duration, engine::Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) = 0;
    /// iOS devices build every kind from the common template.
    virtual bool IsIOS() = 0;

    // Sound and device.
    virtual void PlaySound(const std::string& name) = 0;
    /// The fail shake of the device (`flag` is GameData::ShakeFlag).
    virtual void Shake(int flag) = 0;
    virtual void ShowVibratorNoDelay(int milliseconds) = 0;

    // Economy.
    /// Daily-task progress.
    virtual void AddTaskProgress(TaskType task, int amount) = 0;
    /// The coin value of the level, set up with every level.
    virtual void CoinValueInit() = 0;
    /// Coins of a last-generation death.
    virtual void DropCoins(VenomCommon& venom) = 0;
    /// Coin bullets hitting a virus that survives.
    virtual void HitCoin(VenomCommon& venom) = 0;

    // Effect actions by id (1 virus explosion, 2 main-gun hit, 3 fire ball, 4 laser and defense,
    // 6 thunder, 7 boomerang).
    virtual void SpawnEffect(int id, engine::Vec2 position, engine::Vec2 scale) = 0;
};

class BattleToItems {
public:
    virtual ~BattleToItems() = default;
    /// How many items the level may still drop.
    virtual int DropItemCount() = 0;
    /// The drop weights by item kind.
    /// The level's weights per kind, valid until the next call.
    virtual const std::vector<int>& DropItemWeight() = 0;
    /// ItemSpawnManager.Sqawn(local position, kind, direction, random angle).
    virtual void SpawnItem(engine::Vec3 localPos, int kind, engine::Vec2 dir, bool randomAngle) = 0;
    /// A test-item setting when the build has one.
    virtual bool ItemTest(int& testItem, int& minVenomLevel, float& chance) = 0;
    /// Every item off the field.
    virtual void CleanAllItems() = 0;
};

class BattleToBoosts {
public:
    virtual ~BattleToBoosts() = default;
    virtual float BattleEnhanceBulletDamageFactor() = 0;
    virtual float BattleItemWeakenVenomSpeedFactor() = 0;
};

class BattleConnections {
public:
    /// Registers the battle's template components. Start-up, once.
    static void Install();
    /// The battle's connections outward, once per boot.
    static void Connect(BattleToGame& game, BattleToItems& items, BattleToBoosts& boosts);
    static void Disconnect();

    static BattleToGame& Game() { return _game.Get(); }
    static BattleToItems& Items() { return _items.Get(); }
    static BattleToBoosts& Boosts() { return _boosts.Get(); }
    static const Link<BattleToGame>& GameLink() { return _game; }
    static const Link<BattleToItems>& ItemsLink() { return _items; }
    static const Link<BattleToBoosts>& BoostsLink() { return _boosts; }

private:
    static inline Link<BattleToGame> _game{"BattleToGame"};
    static inline Link<BattleToItems> _items{"BattleToItems"};
    static inline Link<BattleToBoosts> _boosts{"BattleToBoosts"};
};

/// The battle's answer to the core.
class BattleSide final : public CoreToBattle {
public:
    void BallInit(int curLevel, const LevelStruct& row) override;
    void BallStart() override;
    void BallClean() override;
    void BallPause() override;
    void BallContinue() override;
    void BallStop() override;
    void RoleReset(bool full) override;
    void LeaderSpawn() override;
    void LeaderRest() override;
    void SetWeaponsShooting(bool on) override;
    void LeaderScale() override;
    void PauseLeader(bool a, bool b) override;
    void LeaderHurt() override;
    void WingmanPause() override;
    void LeaderDropItems(ItemKind kind) override;
    void ContinueLeader(bool a, bool b) override;
    void WingmanPlay() override;
    void WingmanOut() override;
    void ChangeLeaderWeapon() override;
    float LeaderLocalY() override;
    void BulletClean() override;
    void CleanAllItems() override;
    void AddEffAction(int id, const char* actionClass) override;
    void SpawnUpgradeEffect(engine::Vec3 position, float scale) override;
    void FloatByCircle(const std::string& templatePath, int count, engine::Vec2 start, engine::Vec2 target,
                       float duration, int layerOrder, std::function<void()> onComplete) override;
};

/// What the viruses and the level reach in the rest of the game.
class BattleGameSide final : public BattleToGame {
public:
    engine::Transform* BattleLayer() override;
    float ScreenHalfWidth() override;
    void LayerShake(int order, float duration, engine::Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) override;
    bool IsIOS() override;
    void PlaySound(const std::string& name) override;
    void Shake(int flag) override;
    void ShowVibratorNoDelay(int milliseconds) override;
    void AddTaskProgress(TaskType task, int amount) override;
    void CoinValueInit() override;
    void DropCoins(VenomCommon& venom) override;
    void HitCoin(VenomCommon& venom) override;
    void SpawnEffect(int id, engine::Vec2 position, engine::Vec2 scale) override;
};

/// The pick-up items' answer to the viruses, the ship and the battle screen.
class ItemsSide final : public BattleToItems {
public:
    int DropItemCount() override;
    const std::vector<int>& DropItemWeight() override;
    void SpawnItem(engine::Vec3 localPos, int kind, engine::Vec2 dir, bool randomAngle) override;
    bool ItemTest(int& testItem, int& minVenomLevel, float& chance) override;
    void CleanAllItems() override;
};

/// The boosts' factors as the viruses read them.
class BoostsSide final : public BattleToBoosts {
public:
    float BattleEnhanceBulletDamageFactor() override;
    float BattleItemWeakenVenomSpeedFactor() override;
};
