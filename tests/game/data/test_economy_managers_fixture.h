#pragma once
// Shared set-up of the economy tests: the game-data fixture plus the lucky-draw, battle-item and common
// tables, every manager at its start values and installed into the saved-progress load, fake boosts,
// a fixed seed, and recorders of bodies, bursts and analytics calls.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "engine/time/Random.h"
#include "game/data/BattleItemManager.h"
#include "game/data/EconomyManagers.h"

class FakeBoost : public BattleItemBoost {
public:
    explicit FakeBoost(int id) : id(id) {}
    bool IsReady() const override { return ready; }
    void Employ() override {
        ready = false;
        ++employed;
    }
    int id;
    bool ready = true;
    int employed = 0;
};

class EconomyTest : public DataTest {
protected:
    struct Burst {
        std::string path;
        int count;
        std::function<void()> onArrive;
    };

    void SetUp() override {
        DataTest::SetUp();
        InstallSmallTables();
        ConfigManager& c = ConfigManager::Instance();
        c.LuckyDrawJson = {{6, 0, 3, 10}, {7, 0, 5, 5},   {8, 0, 50, 5}, {1, 1, 2, 10},
                           {1, 2, 2, 10}, {1, 3, 2.9, 10}, {1, 4, 1, 5}, {1, 5, 3, 5}};
        c.BattleItemJson.clear();
        for (int id = 1; id <= 5; ++id) c.BattleItemJson.push_back({id, "e", 10 * id, 20 + id, "item" + std::to_string(id)});
        c.CommonJson = {::CommonStruct{0}};
        engine::Random::Seed(1234);
        fake.Clear();
        boosts.clear();
        BattleItemManager::BoostFactory = [this](const BattleItemStruct& row) {
            auto b = std::make_shared<FakeBoost>(row.ID);
            boosts.push_back(b);
            return b;
        };
        GameData::BodyNotifier = [this](const std::string& name, const std::any& body) {
            sent.push_back(name);
            bodies.push_back({name, body});
        };
        fake.on.FlyPieces = [this](const std::string& path, int count, engine::Vec2,
                                          std::function<void()> onArrive) {
            bursts.push_back({path, count, std::move(onArrive)});
        };
        EconomyManagers::ResetAll();
        EconomyManagers::Install();
    }

    void TearDown() override {
        fake.Clear();
        BattleItemManager::BoostFactory = nullptr;
        GameData::BodyNotifier = nullptr;
        EconomyManagers::ResetAll();
        DataTest::TearDown();
    }

    /// A new process on the same store: every in-memory value back to its start, then the load.
    void Restart() {
        EconomyManagers::ResetAll();
        GameData::ResetToDefaults();
        GameData::InitPlayerPrefs();
    }

    /// Lands every burst started so far.
    void LandBursts() {
        auto pending = std::move(bursts);
        bursts.clear();
        for (auto& b : pending)
            if (b.onArrive) b.onArrive();
    }

    /// Unix ms of a local wall time with the given UTC offset, and the clock set to it.
    static std::int64_t LocalMs(int y, int mo, int d, int h, int mi = 0, int s = 0, int ms = 0, int offsetMin = 0) {
        std::int64_t localMs = (DateTime::FromParts(y, mo, d, h, mi, s, ms).Ticks - DateTime::UnixEpochTicks) /
                               DateTime::TicksPerMillisecond;
        return localMs - static_cast<std::int64_t>(offsetMin) * 60000;
    }
    void SetLocal(int y, int mo, int d, int h, int mi = 0, int s = 0, int ms = 0, int offsetMin = 0) {
        GameClock::SetFixed(LocalMs(y, mo, d, h, mi, s, ms, offsetMin), static_cast<std::int64_t>(offsetMin) * 60000);
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent) n += s == name;
        return n;
    }

    /// Makes the fire-power price of the current level `price` coins.
    static void SetFirePrice(float price) {
        ConfigManager::Instance().FirePowerJson[static_cast<size_t>(GameData::FirePowerLevel)].Cost =
            std::to_string(static_cast<long long>(price));
    }

    std::vector<std::shared_ptr<FakeBoost>> boosts;
    std::vector<std::pair<std::string, std::any>> bodies;
    std::vector<Burst> bursts;
};
