// End to end: level 1 played through the harness with a scripted finger and a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "game/battle/BallManager.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/levels/LevelCommon.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/app/GameHarness.h"
#include "game/data/GameData.h"
#include "tests/e2e/ShipFollower.h"

namespace {

constexpr engine::Vec2 kStartArea{540, 360};
constexpr float kFrame = 1.0f / 60.0f;
using e2e::kShipY;

class BattleRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        GameHarness::Options o;
        // The level starts on the first frame of the press now (no line to close first); seed 3
        // then puts no virus in reach of the parked ship within a second of slowed time.
        o.seed = 1;
        o.memoryStore = true;
        o.introDone = true;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }

    /// Presses the start area and keeps the finger down; the main screen may open it a little later.
    void Start() {
        ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
        ASSERT_EQ(game->Count("GAME_START"), 1);
        startTime = engine::Time::time;
    }

    bool Over() const { return game->Count("GAME_PASS") + game->Count("GAME_FAIL") > 0; }

    engine::Transform* Ship() const { return e2e::Ship(); }

    static VenomCommon* Lowest(float y) { return e2e::LowestVirusAbove(y); }

    void SteerShipTo(engine::Vec2 world) { e2e::SteerShipTo(*game, finger, world); }

    void FollowStep() { e2e::FollowStep(*game, finger); }

    std::unique_ptr<GameHarness> game;
    engine::Vec2 finger{};
    double startTime = 0;
};

/// Kills a level needs: each record ends in 2^(generations-1) last-generation deaths.
int NeededKills(const LevelCommon& level) {
    int n = 0;
    for (const BallVO& vo : level.DataList()) n += 1 << std::max(vo.DivideCount - 1, 0);
    return n;
}

}  // namespace

TEST_F(BattleRun, AFollowerPassesLevelOneWithEveryKillCounted) {
    Start();
    for (int f = 0; f < 5000 && !Over(); ++f) FollowStep();
    ASSERT_EQ(game->Count("GAME_FAIL"), 0);
    ASSERT_EQ(game->Count("GAME_PASS"), 1);
    const LevelCommon& level = BallManager::Instance().GetLevelCommon();
    const int needed = NeededKills(level);
    EXPECT_GT(needed, 0);
    EXPECT_EQ(GameData::NeedHitCount, needed);
    EXPECT_EQ(GameData::HitCount, needed);
    EXPECT_EQ(game->Count("BATTLE_SET_PROGRESS"), needed);
    EXPECT_EQ(BallManager::Instance().GetProgress(), static_cast<int>(level.DataList().size()));
    // The pass is sent by the last death, after every progress step.
    int pass = game->IndexOf("GAME_PASS");
    EXPECT_LT(game->IndexOf("BATTLE_SET_PROGRESS", pass), 0);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Bullets are parked on the pass.
    EXPECT_EQ(BulletManager::Instance().LiveCount(), 0);
    // Nothing of the level is left and nothing passes twice.
    game->Step(120);
    EXPECT_EQ(game->Count("GAME_PASS"), 1);
    EXPECT_EQ(game->Count("GAME_FAIL"), 0);
}

TEST_F(BattleRun, AShipParkedUnderAFallingVirusWithTheFingerUpFails) {
    Start();
    // Hold until a full virus comes in from the top within the ship's reach, heading down.
    VenomCommon* target = nullptr;
    for (int f = 0; f < 1200 && !target && !Over(); ++f) {
        target = e2e::IncomingFullVirus();
        if (!target) game->Step(1);
    }
    ASSERT_NE(target, nullptr);
    // The ship just below it (contact is at 0.8 units), then the finger lifts: no more shots, game time at a tenth.
    for (int f = 0; f < 3; ++f) {
        engine::Vec3 p = target->transform().position();
        SteerShipTo({p.x, p.y - 1.0f});
        game->Step(1);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
    game->Up(finger);
    game->Step(1);
    EXPECT_EQ(engine::Time::timeScale, 0.1f);
    const int kills = GameData::HitCount;
    for (int f = 0; f < 600 && !Over(); ++f) {
        game->Step(1);
        if (!Over()) {
            ASSERT_EQ(engine::Time::timeScale, 0.1f);
        }
    }
    ASSERT_EQ(game->Count("GAME_FAIL"), 1);
    EXPECT_EQ(game->Count("GAME_PASS"), 0);
    EXPECT_FALSE(target->GetIsDie());
    EXPECT_EQ(GameData::HitCount, kills);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(BulletManager::Instance().LiveCount(), 0);
    // After the fail a press and a release no longer change the time scale.
    game->Down(finger);
    game->Step(1);
    game->Up(finger);
    game->Step(2);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(game->Count("GAME_FAIL"), 1);
}

TEST_F(BattleRun, TheTimeScaleFollowsTheFingerDuringPlay) {
    Start();
    game->Step(1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Up, down and up again: a tenth while lifted, full speed while held, and the frame time follows.
    struct Case {
        bool down;
        float scale;
    } cases[] = {{false, 0.1f}, {true, 1.0f}, {false, 0.1f}, {true, 1.0f}};
    for (const Case& c : cases) {
        if (c.down) game->Down(finger);
        else game->Up(finger);
        game->Step(1);
        EXPECT_EQ(engine::Time::timeScale, c.scale) << c.down;
        for (int f = 0; f < 10; ++f) {
            game->Step(1);
            ASSERT_EQ(engine::Time::timeScale, c.scale) << c.down;
            ASSERT_FLOAT_EQ(engine::Time::deltaTime, kFrame * c.scale);
        }
    }
    ASSERT_FALSE(Over());
}

TEST_F(BattleRun, PooledBulletsAreReusedAndParkedOutOfSight) {
    Start();
    const std::vector<Bullet*>& pool = BulletManager::Instance().Pool(GameData::PlayerBulletType);
    // A bullet lives about half a second: after one second the pool holds every bullet in flight.
    game->Step(60);
    const size_t warm = pool.size();
    const long long spawned = BulletManager::Instance().SpawnCount();
    ASSERT_GT(warm, 0u);
    for (int f = 0; f < 180; ++f) {
        game->Step(1);
        for (const Bullet* b : pool) {
            if (!b->isDirty) continue;
            engine::Vec3 p = b->transform().position();
            ASSERT_FLOAT_EQ(p.x, 5000.0f);
            ASSERT_FLOAT_EQ(p.y, 5000.0f);
        }
    }
    EXPECT_EQ(pool.size(), warm);
    EXPECT_GT(BulletManager::Instance().SpawnCount() - spawned, static_cast<long long>(warm));
    // With the finger up the gun stops and the last bullets park when they leave the field.
    game->Up(finger);
    for (int f = 0; f < 400 && BulletManager::Instance().LiveCount() > 0; ++f) game->Step(1);
    EXPECT_EQ(BulletManager::Instance().LiveCount(), 0);
    for (const Bullet* b : pool) EXPECT_EQ(b->transform().position().xy(), engine::Vec2(5000, 5000));
    EXPECT_EQ(pool.size(), warm);
}

TEST_F(BattleRun, RoundsAreReleasedOnGameTime) {
    Start();
    const LevelCommon& level = BallManager::Instance().GetLevelCommon();
    ASSERT_GE(level.Rounds().size(), 2u);
    // Release moments in game time, and whether the field had room when each round came due.
    std::vector<double> releases;
    std::vector<bool> roomAtDue;
    int progress = 0;
    for (int f = 0; f < 3000 && releases.size() < level.Rounds().size() && !Over(); ++f) {
        if (!releases.empty() && roomAtDue.size() < releases.size() &&
            engine::Time::time - releases.back() + 1e-4 >= 1.5)
            roomAtDue.push_back(GameData::ShowValue <= level.ShowBound());
        FollowStep();
        if (BallManager::Instance().GetProgress() != progress) {
            progress = BallManager::Instance().GetProgress();
            releases.push_back(engine::Time::time);
        }
    }
    ASSERT_EQ(releases.size(), level.Rounds().size());
    // The first round at once after the one-second start delay (a frame or two of hand-over).
    EXPECT_GE(releases[0] - startTime, 1.0 - 1e-4);
    EXPECT_LE(releases[0] - startTime, 1.0 + 2.5 * kFrame);
    // Then never sooner than 1.5 s of game time, and exactly then when the field had room.
    for (size_t i = 1; i < releases.size(); ++i) {
        double gap = releases[i] - releases[i - 1];
        EXPECT_GE(gap, 1.5 - 1e-3) << i;
        if (i - 1 < roomAtDue.size() && roomAtDue[i - 1]) {
            EXPECT_NEAR(gap, 1.5, 1.5 * kFrame) << i;
        }
    }
}
