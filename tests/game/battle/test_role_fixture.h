#pragma once
// Set-up of the ship, bullet and effect tests: a scene stepped through the main loop's frame phases
// (input included), a fixed seed, an in-memory preference store, the committed balance tables, the
// battle sprite layer and a recorder of sounds and notifications.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Prefs.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiScreen.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/role/BattleAudio.h"
#include "game/battle/role/BattleLayer.h"
#include "game/battle/role/RoleComponents.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/weapons/ShooterFactory.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

namespace roletest {

class RoleTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        engine::Prefs::Install(engine::MakeMemoryPrefStore());
        engine::Time::Reset();
        engine::Timers::Clear();
        engine::Tweens::KillAll();
        engine::Physics2D::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Random::Seed(20261230);
        GameData::ResetToDefaults();
        GameData::GameState = GameStateType::Gaming;
        engine::Facade::ResetInstance();
        engine::Facade::Instance().SetTraceHook([this](const engine::Notification& n) {
            sent.push_back(n.Name());
            if (const bool* b = n.BodyAs<bool>()) marks.push_back(*b);
        });
        ASSERT_TRUE(ConfigManager::Instance().Init());
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        RegisterRoleComponents();
        ResetManagers();
        BattleAudio::sink = [this](BattleAudio::Op op, const std::string& name) { sounds.push_back({op, name}); };
        scene = std::make_unique<engine::Scene>();
        layer = BattleLayer::Sprite();
    }

    void TearDown() override {
        engine::Timers::Clear();
        engine::Tweens::KillAll();
        ResetManagers();
        scene.reset();
        BattleAudio::sink = nullptr;
        engine::Facade::ResetInstance();
        ConfigManager::Instance().Clear();
        GameData::ResetToDefaults();
        engine::Physics2D::Reset();
        engine::Input::Reset();
        engine::Time::Reset();
    }

    static void ResetManagers() {
        BulletManager::ResetInstance();
        EffectManager::ResetInstance();
        RoleManager::ResetInstance();
    }

    /// One frame of the main loop; `input` feeds the pointer after the poll phase starts.
    template <class F>
    void Frame(F&& input) {
        engine::Time::BeginFrame(kStep);
        engine::Input::BeginFrame();
        input();
        engine::Dispatcher::Main().Drain();
        engine::EventSystem::Dispatch();
        engine::Physics2D::Step();
        engine::Timers::Update(engine::Time::deltaTime, engine::Time::unscaledDeltaTime);
        scene->RunUpdates();
        scene->RunRoutines(engine::Time::deltaTime, engine::Time::unscaledDeltaTime);
        engine::Tweens::Update(engine::Time::deltaTime, engine::Time::unscaledDeltaTime);
        scene->RunLateUpdates();
        scene->FlushDestroys();
    }
    void Frame() {
        Frame([] {});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // The finger, in world units (the pointer speaks UI units: 100 per world unit, origin bottom left).
    static engine::Vec2 ToScreen(engine::Vec2 world) { return engine::Input::WorldToScreen(world); }
    void Press(engine::Vec2 world) {
        Frame([world] { engine::Input::PointerDown(ToScreen(world)); });
    }
    void Move(engine::Vec2 world) {
        Frame([world] { engine::Input::PointerMove(ToScreen(world)); });
    }
    void Release(engine::Vec2 world) {
        Frame([world] { engine::Input::PointerUp(ToScreen(world)); });
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent) n += s == name;
        return n;
    }

    std::unique_ptr<engine::Scene> scene;
    engine::Transform* layer = nullptr;
    std::vector<std::string> sent;
    std::vector<bool> marks;
    struct Sound {
        BattleAudio::Op op;
        std::string name;
    };
    std::vector<Sound> sounds;
};

}  // namespace roletest
