#pragma once
// Set-up of the virus, level and coin tests: the engine scene of EngineSceneTest plus the four walls, a
// sprite layer for the viruses and recording battle hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "game/battle/BallManager.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/bullets/Bullet.h"
#include "game/battle/levels/BattleWalls.h"
#include "game/battle/levels/LevelCommon.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/data/GameData.h"
#include "tests/game/battle/EngineSceneTest.h"

namespace battletest {

/// The battle's three outward connections as one recorder; what it does not record answers as an empty
/// stand-in would (a 10.8-unit screen, no sound, no coins, no items, factors of 1).
struct RecordingHooks : BattleToGame, BattleToItems, BattleToBoosts {
    engine::Transform* layer = nullptr;
    int dropItemCount = 0;
    int coinDrops = 0;
    std::vector<int> effects;
    std::vector<std::string> sounds;
    std::vector<int> itemWeights;
    std::vector<int> itemsSpawned;  // kinds

    engine::Transform* BattleLayer() override { return layer; }
    int DropItemCount() override { return dropItemCount; }
    void DropCoins(VenomCommon&) override { ++coinDrops; }
    void SpawnEffect(int id, engine::Vec2, engine::Vec2) override { effects.push_back(id); }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
    const std::vector<int>& DropItemWeight() override { return itemWeights; }
    void SpawnItem(engine::Vec3, int kind, engine::Vec2, bool) override { itemsSpawned.push_back(kind); }

    float ScreenHalfWidth() override { return 5.4f; }
    void LayerShake(int, float, engine::Vec3, int, float, bool) override {}
    bool IsIOS() override { return false; }
    void Shake(int) override {}
    void ShowVibratorNoDelay(int) override {}
    void AddTaskProgress(TaskType, int) override {}
    void CoinValueInit() override {}
    void HitCoin(VenomCommon&) override {}
    bool ItemTest(int&, int&, float&) override { return false; }
    void CleanAllItems() override {}
    float BattleEnhanceBulletDamageFactor() override { return 1; }
    float BattleItemWeakenVenomSpeedFactor() override { return 1; }

    /// Makes `h` the battle's connections.
    static void Connect(RecordingHooks& h) { BattleConnections::Connect(h, h, h); }
};

class BattleTest : public EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        if (HasFatalFailure()) return;
        BallManager::ResetInstance();
        engine::GameObject* layer = engine::GameObject::Create("Layer40");
        layer->transform().SetLocalPosition({0, 0, 40});
        engine::GameObject* walls = engine::GameObject::Create("TranWall");
        BattleWalls::Build(walls->transform());
        ownHooks = std::make_unique<RecordingHooks>();
        ownHooks->layer = &layer->transform();
        hooks = ownHooks.get();
        RecordingHooks::Connect(*hooks);
    }

    void TearDown() override {
        engine::Timers::Clear();
        engine::Tweens::KillAll();
        BallManager::ResetInstance();
        scene.reset();
        BattleConnections::Disconnect();
        ownHooks.reset();
        EngineSceneTest::TearDown();
    }

    LevelCommon& Level() { return BallManager::Instance().GetLevelCommon(); }

    /// Sets up level 0 from the tables (the common level becomes the one in use) and forgets its counts.
    void UseLevel() {
        if (BallManager::Instance().GetCurLevel()) return;
        BallManager::Instance().Init(0, ConfigManager::Instance().LevelJson.at(0));
        GameData::NeedHitCount = 0;
        GameData::HitCountHp = 0;
    }

    /// A virus of "Venom" row `rowId` started as a released record at `pos`.
    VenomCommon* SpawnRow(int rowId, float hitCount, engine::Vec3 pos) {
        UseLevel();
        return BallManager::Instance().CreateOne(pos, rowId, hitCount, 0);
    }

    /// A bullet: a trigger circle carrying a Bullet, at `pos`.
    Bullet* MakeBullet(BulletType type, float atk, engine::Vec2 pos) {
        engine::GameObject* o = engine::GameObject::Create("bullet");
        o->transform().SetLocalPosition({pos.x, pos.y, 0});
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(0.1f);
        c->SetIsTrigger(true);
        auto* b = o->AddComponent<Bullet>();
        b->type = type;
        b->atk = atk;
        b->stayPos = {pos.x, pos.y, 0};
        return b;
    }

    RecordingHooks* hooks = nullptr;
    std::unique_ptr<RecordingHooks> ownHooks;
};

/// Degrees from straight up to the velocity, counter-clockwise positive.
inline float Heading(engine::Vec3 v) { return engine::Vec2::SignedAngle({0, 1}, v.xy()); }

}  // namespace battletest
