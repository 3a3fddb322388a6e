#pragma once
// The whole game with a finger, for the shop screens: taps and holds land on widgets only when they are
// shown and on top, as a player's would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "tests/common/ScreenProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/data/GameData.h"

namespace shoptest {

using probe::IsUnder;
using probe::ScreenCenter;

class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }
    void TearDown() override {
        game.reset();
        engine::Time::timeScale = 1;
    }

    void Seconds(float s) { game->Step(static_cast<int>(std::lround(s * 60))); }
    bool StepUntil(const std::function<bool()>& done, int limit) { return game->StepUntil(done, limit); }
    static bool Shown(const char* view) {
        auto* v = UIManager::Instance().GetView<BaseView>(view);
        return v && v->IsShow();
    }
    /// The screen point of a widget that a finger can reach: shown and on top there.
    static ::testing::AssertionResult Reachable(const engine::Component* c, engine::Vec2* at) {
        if (!c) return ::testing::AssertionFailure() << "no widget";
        if (!c->gameObject().activeInHierarchy())
            return ::testing::AssertionFailure() << c->gameObject().name() << " is hidden";
        *at = ScreenCenter(*c);
        const engine::RaycastResult hit = engine::EventSystem::Raycast(*at);
        if (!IsUnder(hit.gameObject, &c->gameObject()))
            return ::testing::AssertionFailure() << c->gameObject().name() << " is covered by "
                                                 << (hit.gameObject ? hit.gameObject->name() : "nothing");
        return ::testing::AssertionSuccess();
    }
    /// A tap on a widget, as a finger makes it.
    void Tap(const engine::Component* c) {
        engine::Vec2 at;
        ASSERT_TRUE(Reachable(c, &at));
        game->Tap(at);
    }
    /// Presses a widget and keeps the finger down for `frames` frames, then lifts it.
    void Hold(const engine::Component* c, int frames) {
        engine::Vec2 at;
        ASSERT_TRUE(Reachable(c, &at));
        game->Down(at);
        game->Step(frames);
        game->Up(at);
        game->Step(1);
    }
    double Saved(const std::string& key) const { return game->SavedNumber(key); }

    /// A PNG of the current frame in the test binary folder.
    void Shoot(const std::string& file) {
        auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
        if (!backend) return;
        game->app().renderSystem().Render(game->app().scene(), *backend);
        backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/" + file);
    }

    GameHarness::Options options = GameHarness::ReturningPlayer();
    std::unique_ptr<GameHarness> game;
};

}  // namespace shoptest
