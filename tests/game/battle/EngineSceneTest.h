#pragma once
// Base of the battle-side fixtures: every engine singleton reset, a fixed seed, an in-memory preference
// store, the committed balance tables, a fresh scene stepped through the main loop's frame phases, and
// the facade's notifications recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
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
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

namespace battletest {

class EngineSceneTest : public ::testing::Test {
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
            if (const bool* b = n.BodyAs<bool>()) boolBodies.push_back(*b);
        });
        ASSERT_TRUE(ConfigManager::Instance().Init());
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        scene = std::make_unique<engine::Scene>();
    }

    /// Derived fixtures drop their managers first, then call this.
    void TearDown() override {
        engine::Timers::Clear();
        engine::Tweens::KillAll();
        scene.reset();
        engine::Facade::ResetInstance();
        ConfigManager::Instance().Clear();
        GameData::ResetToDefaults();
        engine::Physics2D::Reset();
        engine::Input::Reset();
        engine::Time::Reset();
    }

    /// One frame of the main loop, `dt` real seconds; `input` feeds the pointer after the poll starts.
    template <class F>
    void FrameWith(float dt, F&& input) {
        engine::Time::BeginFrame(dt);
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
    void Frame(float dt = kStep) {
        FrameWith(dt, [] {});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent) n += s == name;
        return n;
    }

    std::unique_ptr<engine::Scene> scene;
    std::vector<std::string> sent;
    std::vector<bool> boolBodies;  // the bool bodies of the sent notifications, in order
};

}  // namespace battletest
