#pragma once
// Shared pieces of the core tests: recorders for the battle, manager and service call sites, and a
// booted headless game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "game/core/BattleHooks.h"
#include "game/core/GameHarness.h"
#include "game/core/ManagerHooks.h"
#include "game/core/ServiceShims.h"
#include "game/services/ServiceOptions.h"

namespace coretest {

inline void SetPlatform(const std::string& name) {
    ServiceOptions::Current().platform = name == "iphone" ? DevicePlatform::IPhone : DevicePlatform::Android;
}

/// One list of calls shared by the recorders, in call order.
struct CallLog {
    std::vector<std::string> calls;
    int Count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
    int IndexOf(const std::string& c) const {
        auto it = std::find(calls.begin(), calls.end(), c);
        return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
    }
};

class RecordingBattle : public IBattleHooks {
public:
    explicit RecordingBattle(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
    void BallInit(int level, const LevelStruct&) override { Add("BallInit " + std::to_string(level)); }
    void BallStart() override { Add("BallStart"); }
    void BallClean() override { Add("BallClean"); }
    void BallPause() override { Add("BallPause"); }
    void BallContinue() override { Add("BallContinue"); }
    void BallStop() override { Add("BallStop"); }
    void RoleReset(bool full) override { Add(std::string("RoleReset ") + (full ? "1" : "0")); }
    void LeaderSpawn() override { Add("LeaderSpawn"); }
    void LeaderRest() override { Add("LeaderRest"); }
    void SetWeaponsShooting(bool on) override { Add(std::string("SetWeaponsShooting ") + (on ? "1" : "0")); }
    void LeaderScale() override { Add("LeaderScale"); }
    void PauseLeader(bool, bool) override { Add("PauseLeader"); }
    void LeaderHurt() override { Add("LeaderHurt"); }
    void WingmanPause() override { Add("WingmanPause"); }
    void LeaderDropItems(ItemKind k) override { Add("LeaderDropItems " + std::to_string(static_cast<int>(k))); }
    void ContinueLeader(bool, bool) override { Add("ContinueLeader"); }
    void WingmanPlay() override { Add("WingmanPlay"); }
    void WingmanOut() override { Add("WingmanOut"); }
    void BulletClean() override { Add("BulletClean"); }
    void CleanAllItems() override { Add("CleanAllItems"); }
    void AddEffAction(int id, const char* cls) override { Add("AddEffAction " + std::to_string(id) + " " + cls); }

private:
    void Add(std::string c) { _log->calls.push_back(std::move(c)); }
    std::shared_ptr<CallLog> _log;
};

class RecordingManagers : public IManagerHooks {
public:
    explicit RecordingManagers(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
    bool retryAffordable = false;
    bool firstNpc = false;
    std::string GetText(int id) override { return "text " + std::to_string(id); }
    void DailyRefresh() override { Add("DailyRefresh"); }
    void DiamondClean() override { Add("DiamondClean"); }
    bool DiamondRetryAffordable() override { return retryAffordable; }
    void GuideInitStart() override { Add("GuideInitStart"); }
    void TaskAddProgress(const std::string& type, int n) override { Add("Task " + type + " " + std::to_string(n)); }
    void LuckyDrawInitList() override { Add("LuckyDrawInitList"); }
    bool CanShowFirstNpc() override { return firstNpc; }
    void ShowMaxWeapon(bool passed) override { Add(std::string("ShowMaxWeapon ") + (passed ? "1" : "0")); }
    void ReloadSetData() override { Add("ReloadSetData"); }
    void TestDataInit() override { Add("TestDataInit"); }

private:
    void Add(std::string c) { _log->calls.push_back(std::move(c)); }
    std::shared_ptr<CallLog> _log;
};

class RecordingServices : public ServiceShims {
public:
    explicit RecordingServices(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
    std::string abReviveAnswer;
    void Event(const std::string& id, const std::vector<std::string>& params) override {
        std::string c = "Event " + id;
        for (const auto& p : params) c += " " + p;
        Add(c);
    }
    void EventValue(const std::string& id, const std::vector<std::string>&, int) override { Add("EventValue " + id); }
    void LevelStart(const std::string& l) override { Add("LevelStart " + l); }
    void LevelFinish(const std::string& l) override { Add("LevelFinish " + l); }
    void LevelFail(const std::string& l) override { Add("LevelFail " + l); }
    std::string GetABTestKey(const std::string&) override { return abReviveAnswer; }
    void ClickAndShowView(const std::string& key) override { Add("ClickAndShowView " + key); }

private:
    void Add(std::string c) { _log->calls.push_back(std::move(c)); }
    std::shared_ptr<CallLog> _log;
};

/// Installs the recorders for the life of the fixture.
class RecordedTest : public ::testing::Test {
protected:
    RecordedTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        log = std::make_shared<CallLog>();
        auto battle = std::make_unique<RecordingBattle>(log);
        auto managers = std::make_unique<RecordingManagers>(log);
        auto services = std::make_unique<RecordingServices>(log);
        managersPtr = managers.get();
        servicesPtr = services.get();
        IBattleHooks::Install(std::move(battle));
        IManagerHooks::Install(std::move(managers));
        ServiceShims::Install(std::move(services));
    }
    ~RecordedTest() override {
        SetPlatform("android");
        IBattleHooks::Install(nullptr);
        IManagerHooks::Install(nullptr);
        ServiceShims::Install(nullptr);
    }
    std::shared_ptr<CallLog> log;
    RecordingManagers* managersPtr = nullptr;
    RecordingServices* servicesPtr = nullptr;
};

/// A whole game on an in-memory store, booted and through its two start-up routines.
class BootedGameTest : public RecordedTest {
protected:
    void SetUp() override {
        GameHarness::Options o;
        o.memoryStore = true;
        Configure(o);
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        BeforeFirstFrame();
        game->Step(2);
    }
    void TearDown() override { game.reset(); }
    virtual void Configure(GameHarness::Options&) {}
    virtual void BeforeFirstFrame() {}

    /// Trace names from entry `from` on.
    std::vector<std::string> NamesFrom(size_t from) const {
        std::vector<std::string> names;
        const auto& t = game->Trace();
        for (size_t i = from; i < t.size(); ++i) names.push_back(t[i].name);
        return names;
    }
    std::unique_ptr<GameHarness> game;
};

}  // namespace coretest
