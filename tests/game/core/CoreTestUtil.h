#pragma once
// Shared pieces of the core tests: a recorder in place of the battle's connection, taps on the sounds,
// the analytics events and the event report, and a booted headless game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/time/Timer.h"
#include "game/app/GameHarness.h"
#include "game/core/AudioManager.h"
#include "game/core/CoreConnections.h"
#include "game/core/GameFacade.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GameData.h"
#include "game/screens/ScreenConnections.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/AnalyticsManager.h"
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

/// The core's connection to the battle as a recorder.
class RecordingBattle : public CoreToBattle {
public:
    explicit RecordingBattle(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
    /// What LeaderLocalY answers.
    float leaderY = GameData::Player_InitPos.y;
    /// Keeps each burst's completion in `burstDone` instead of landing it 1 s later.
    bool holdBursts = false;
    std::function<void()> burstDone;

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
    void ChangeLeaderWeapon() override { Add("ChangeLeaderWeapon " + std::to_string(GameData::WeaponID)); }
    float LeaderLocalY() override { return leaderY; }
    void BulletClean() override { Add("BulletClean"); }
    void CleanAllItems() override { Add("CleanAllItems"); }
    void AddEffAction(int id, const char* cls) override { Add("AddEffAction " + std::to_string(id) + " " + cls); }
    void SpawnUpgradeEffect(engine::Vec3 p, float s) override {
        Add("Effect " + AnalyticsEvent::FloatText(p.x) + " " + AnalyticsEvent::FloatText(p.y) + " " +
            AnalyticsEvent::FloatText(p.z) + " " + AnalyticsEvent::FloatText(s));
    }
    void FloatByCircle(const std::string& path, int count, engine::Vec2, engine::Vec2, float, int layer,
                       std::function<void()> done) override {
        Add("Float " + path + " " + std::to_string(count) + " " + std::to_string(layer));
        if (holdBursts)
            burstDone = std::move(done);
        else if (done)
            engine::Timer::Register(1.0f, std::move(done));
    }

private:
    void Add(std::string c) { _log->calls.push_back(std::move(c)); }
    std::shared_ptr<CallLog> _log;
};

/// The screens' real side, with the offline collector's position replaceable.
class TestScreens : public CoreToScreens {
public:
    std::optional<std::optional<engine::Vec3>> collector;  // set: answer this instead of the real screen
    ScreensSide real;
    void RegisterViews(UIManager& ui, bool iphone) override { real.RegisterViews(ui, iphone); }
    void RegisterTestView(UIManager& ui) override { real.RegisterTestView(ui); }
    void RegisterTutorialView(UIManager& ui) override { real.RegisterTutorialView(ui); }
    bool IsInterim(const std::string& key) override { return real.IsInterim(key); }
    std::optional<engine::Vec3> OfflineCollectorPos() override { return collector ? *collector : real.OfflineCollectorPos(); }
    engine::Button* PropertyTabButton(int tab) override { return real.PropertyTabButton(tab); }
    std::optional<engine::Vec3> MainPropertyPos() override { return real.MainPropertyPos(); }
    engine::Button* MainUpgradeButton(int row) override { return real.MainUpgradeButton(row); }
};

/// Puts the recorder in place of the battle and taps the sounds, events and reports for the life of
/// the fixture.
class RecordedTest : public ::testing::Test {
protected:
    RecordedTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        log = std::make_shared<CallLog>();
        battle = std::make_unique<RecordingBattle>(log);
        screens = std::make_unique<TestScreens>();
        AudioManager::Tap = [l = log](const std::string& name) { l->calls.push_back("Sound " + name); };
        AnalyticsManager::Tap = [l = log](const std::string& line) { l->calls.push_back(line); };
        AnalyticsEventReport::Tap = [l = log](const std::string& line) { l->calls.push_back(line); };
        ConnectCore();
    }
    ~RecordedTest() override {
        SetPlatform("android");
        AudioManager::Tap = nullptr;
        AnalyticsManager::Tap = nullptr;
        AnalyticsEventReport::Tap = nullptr;
    }
    /// The recorder and the screens on the facade in use (a boot makes a new facade: the harness
    /// connects them through the game's options instead).
    void ConnectCore() { GameFacade::Instance().Connect(*battle, *screens); }
    void UseFakes(GameOptions& o) {
        o.fakes.coreToBattle = battle.get();
        o.fakes.coreToScreens = screens.get();
    }
    std::shared_ptr<CallLog> log;
    std::unique_ptr<RecordingBattle> battle;
    std::unique_ptr<TestScreens> screens;
};

/// A whole game on an in-memory store, booted and through its two start-up routines.
class BootedGameTest : public RecordedTest {
protected:
    void SetUp() override {
        GameHarness::Options o;
        o.memoryStore = true;
        UseFakes(o.game);
        Configure(o);
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        // The opening story and its first NPC line have tests of their own; here they are seen.
        FirstNpcManager::Instance().SetShowFirstNpc();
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
        for (size_t i = from; i < t.size(); ++i) names.emplace_back(t[i].name);
        return names;
    }
    std::unique_ptr<GameHarness> game;
};

}  // namespace coretest
