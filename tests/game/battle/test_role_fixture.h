/*
 * Gives each test fresh bullet, effect and role managers on top of the base scene, and gathers the
 * battle's sound calls in `sounds` in call order. Press, Move and Release each hand one pointer
 * event to a frame of kStep, so a gesture also moves the game on. Tear-down undoes the set-up,
 * with the base class first in and last out.
 */
#pragma once
// Set-up of the ship, bullet and effect tests: the engine scene of EngineSceneTest plus the battle sprite
// layer and a recorder of sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiScreen.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/role/BattleAudio.h"
#include "game/battle/role/BattleLayer.h"
#include "game/battle/role/RoleComponents.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/weapons/ShooterFactory.h"
#include "game/data/GameData.h"
#include "tests/game/battle/EngineSceneTest.h"

namespace roletest {

class RoleTest : public battletest::EngineSceneTest {
protected:
    void SetUp() override {
        battletest::EngineSceneTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so without this
        // check the lines below would run on a half-built scene.
        if (HasFatalFailure()) return;
        engine::RegisterUiComponents();
        RegisterRoleComponents();
        ResetManagers();
        BattleAudio::sink = [this](BattleAudio::Op op, const std::string& name) { sounds.push_back({op, name}); };
        layer = BattleLayer::Sprite();
    }

    void TearDown() override {
        // Timers and tweens go before the managers and the scene, so no pending callback outlives
        // the objects it uses. The sink holds `this` and is cleared before the fixture dies.
        engine::Timers::Clear();
        engine::Tweens::KillAll();
        ResetManagers();
        scene.reset();
        BattleAudio::sink = nullptr;
        battletest::EngineSceneTest::TearDown();
    }

    static void ResetManagers() {
        BulletManager::ResetInstance();
        EffectManager::ResetInstance();
        RoleManager::ResetInstance();
    }

    // The finger, in world units (the pointer speaks UI units: 100 per world unit, origin bottom left).
    static engine::Vec2 ToScreen(engine::Vec2 world) { return engine::Input::WorldToScreen(world); }
    void Press(engine::Vec2 world) {
        FrameWith(kStep, [world] { engine::Input::PointerDown(ToScreen(world)); });
    }
    void Move(engine::Vec2 world) {
        FrameWith(kStep, [world] { engine::Input::PointerMove(ToScreen(world)); });
    }
    void Release(engine::Vec2 world) {
        FrameWith(kStep, [world] { engine::Input::PointerUp(ToScreen(world)); });
    }


    engine::Transform* layer = nullptr;
    struct Sound {
        BattleAudio::Op op;
        std::string name;
    };
    std::vector<Sound> sounds;
};

}  // namespace roletest
