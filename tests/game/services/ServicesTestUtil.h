#pragma once
// Fixture for the service tests: recording stand-ins, an in-memory store, a fixed clock, a scene, and
// a frame step that runs the phases the services use (dispatcher, timers, updates).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/mvc/Facade.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/data/GameData.h"
#include "game/services/GameSettings.h"
#include "game/services/ServiceEvents.h"
#include "game/services/Services.h"

namespace svctest {

inline constexpr const char* kSettings = R"({
  "packageName": "com.cellburst.test",
  "storeLink": "https://good.example/app?id=1",
  "storeLinkAllowedHosts": ["good.example", "Store.Example"],
  "webServiceBaseUrl": "https://config.invalid",
  "analyticsAppKey": "0123456789abcdef01234567",
  "adServiceGameId": "1234567",
  "attributionTokenLv5": "aaaaa5",
  "attributionTokenLv25": "bbbb25",
  "attributionTokenDailyTask2": "cccct2",
  "attributionTokenShowVideo2": "ddddv2",
  "attributionTokenShowVideo3": "eeeev3",
  "attributionTokenShowVideo5": "ffffv5",
  "desktopVideoSeconds": 3
})";

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Time::Reset();
        engine::Timers::Clear();
        engine::Dispatcher::Main().Clear();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Prefs::Install(nullptr);
        engine::Facade::ResetInstance();
        clock = &engine::Clock::Use(std::make_unique<engine::FixedClock>(kStartMs));
        GameData::ResetToDefaults();
        GameSettings::LoadText(kSettings);
        Services::Reset();
    }
    ~ServicesTest() override {
        Services::Reset();
        engine::Dispatcher::Main().Clear();
        engine::Timers::Clear();
        engine::Facade::ResetInstance();
        engine::Clock::UseSystem();
        GameSettings::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }

    void Install(ServiceOptions options = {}) { Services::InstallRecording(options); }

    /// One frame of 1/60 s: the phases that answer services.
    void Frame() {
        engine::Time::BeginFrame(1.0f / 60);
        clock->Step(1.0 / 60);
        engine::Input::BeginFrame();
        engine::Dispatcher::Main().Drain();
        engine::EventSystem::Dispatch();
        engine::Timers::Update();
        scene.RunUpdates();
        scene.RunLateUpdates();
        scene.FlushDestroys();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    /// Notifications sent through the facade, in order.
    std::vector<std::string> TraceNames() {
        std::vector<std::string> out;
        auto log = sent;
        return *log;
    }
    void TraceFacade() {
        auto log = sent;
        engine::Facade::Instance().SetTraceHook([log](const engine::Notification& n) { log->push_back(n.Name()); });
    }

    static constexpr std::int64_t kStartMs = 1'767'000'000'000;
    engine::Scene scene;
    engine::FixedClock* clock = nullptr;
    std::shared_ptr<std::vector<std::string>> sent = std::make_shared<std::vector<std::string>>();
};

}  // namespace svctest
