// The ship's set-up from the tables, the main gun's fire rate, the finger and the time scale.
#include <cmath>

#include "common/AllocCounter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/Wingman.h"
#include "game/battle/weapons/SmallBulletSuperShooter.h"
#include "game/battle/weapons/Weapon.h"
#include "game/data/GameUtils.h"
#include "game/battle/weapons/SmallBulletShooter.h"
#include "test_role_fixture.h"

using namespace roletest;

namespace {

// Pairs a bullet count with the shortest firing interval, in seconds, expected for it.
struct CapCase {
    int count;
    float cap;
};

class FireSpeedCapTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(FireSpeedCapTest, ShortestIntervalByCount) {
    EXPECT_FLOAT_EQ(RoleManager::FireSpeedMaxFor(GetParam().count), GetParam().cap);
}

// Several values sit on either side of a step: 19 and 20 differ, and so do 219 and 220. The 500
// shows that the last interval holds for larger counts, and 0 that an empty count still gets the
// first.
INSTANTIATE_TEST_SUITE_P(Bounds, FireSpeedCapTest,
                         ::testing::Values(CapCase{0, 0.0769f}, CapCase{19, 0.0769f}, CapCase{20, 0.0714f},
                                           CapCase{59, 0.0667f}, CapCase{100, 0.0556f}, CapCase{159, 0.05f},
                                           CapCase{219, 0.04f}, CapCase{220, 0.0357f}, CapCase{500, 0.0357f}));

class RoleSetUpTest : public RoleTest {};

// Most expected values are read from the loaded tables, so a change of balance in the data does
// not break the test. The first, a middle and the last level are covered.
TEST_F(RoleSetUpTest, MainGunRecordFromTheCurrentRows) {
    const auto& speeds = ConfigManager::Instance().FireSpeedJson;
    for (int level : {0, 5, static_cast<int>(speeds.size()) - 1}) {
        GameData::FireSpeedLevel = level;
        GameData::FirePowerLevel = 3;
        const ShooterVO vo = RoleManager::Instance().CreateShooterVO();
        const int count = speeds[static_cast<size_t>(level)].Count;
        EXPECT_EQ(vo.FireBulletCount, static_cast<float>(count));
        EXPECT_EQ(vo.FirePower, GameUtils::UnitToFloat(ConfigManager::Instance().FirePowerJson[3].Power));
        EXPECT_FLOAT_EQ(vo.BulletMoveSpeed, 0.35f);
        // Compared with the function itself, whose steps are pinned down by the parameterised test
        // above. This line checks that the record is given the cap for its own count.
        EXPECT_EQ(vo.FireSpeedMax, RoleManager::FireSpeedMaxFor(count));
        EXPECT_EQ(vo.Type, ShooterType::Change);
        EXPECT_EQ(vo.FireDistance, 0);
        EXPECT_FALSE(vo.IsInterval);
    }
    // A level beyond the table is clamped to the last row.
    GameData::FireSpeedLevel = 10000;
    EXPECT_EQ(RoleManager::Instance().CreateShooterVO().FireBulletCount, static_cast<float>(speeds.back().Count));
}

// WeaponLevels holds two entries per weapon, so weapon 3 uses indices 6 and 7. Setting them to
// different levels, 2 and 4, makes a mix-up of the two show in the results.
TEST_F(RoleSetUpTest, SideWeaponRecordsPerWeaponAndSlot) {
    const auto& weapons = ConfigManager::Instance().WeaponJson;
    const auto& levels = ConfigManager::Instance().WeaponLevelJson;
    const ShooterType types[] = {ShooterType::GreenBall, ShooterType::Angle, ShooterType::Defense, ShooterType::Follow,
                                 ShooterType::Thunder};
    for (int id = 0; id < 5; ++id) {
        GameData::WeaponID = id;
        GameData::WeaponLevels[static_cast<size_t>(2 * id)] = 2;      // property level
        GameData::WeaponLevels[static_cast<size_t>(2 * id + 1)] = 4;  // power level
        const WeaponStruct& w = weapons[static_cast<size_t>(id)];
        const WeaponLevelStruct& p = levels[2];
        const WeaponLevelStruct& q = levels[4];
        auto both = RoleManager::Instance().CreateWeaponVO();
        for (int slot = 0; slot < 2; ++slot) {
            const ShooterVO& vo = (*both)[static_cast<size_t>(slot)];
            SCOPED_TRACE("weapon " + std::to_string(id) + " slot " + std::to_string(slot));
            EXPECT_EQ(vo.Type, types[id]);
            EXPECT_EQ(vo.Dir, slot == 0 ? 1.0f : -1.0f);
            // The table's FireDistanceOffset is a switch that decides IsInterval. The record's
            // field of the same name is a distance and is checked on the next line.
            EXPECT_EQ(vo.IsInterval, w.FireDistanceOffset == 1);
            // The first slot gets no offset and the second half the firing distance, so a distance
            // of 1 gives 0 and 0.5.
            EXPECT_EQ(vo.FireDistanceOffset, vo.FireDistance * 0.5f * static_cast<float>(slot));
            EXPECT_EQ(vo.FireBulletCount, 0);
            // Each weapon reads its power from its own column of the power-level row, picked here
            // by the weapon's id.
            const std::string* power[] = {&q.FirePower_1, &q.FirePower_2, &q.FirePower_3, &q.FirePower_4, &q.FirePower_5};
            EXPECT_EQ(vo.FirePower, GameUtils::UnitToFloat(*power[id]));
            // The Angle weapon takes its distance from the level row and so grows with its level;
            // the other four use the fixed value of the weapon table.
            const float distance = id == 1 ? static_cast<float>(p.FireDistance_2) : static_cast<float>(w.FireDistance);
            EXPECT_EQ(vo.FireDistance, distance);
            // Defense gets a speed of zero whatever its table row says.
            EXPECT_EQ(vo.BulletMoveSpeed, id == 2 ? 0.0f : static_cast<float>(w.BulletSpeed));
        }
        // The scale comes from a different column per weapon and Angle has none. A net scale is
        // expected for Thunder alone.
        EXPECT_EQ((*both)[0].FireScale, id == 0   ? static_cast<float>(p.FireScale_1)
                                        : id == 1 ? 0.0f
                                        : id == 2 ? static_cast<float>(p.FireWide_3)
                                        : id == 3 ? static_cast<float>(p.FireScale_4)
                                                  : static_cast<float>(p.FireScale_5));
        EXPECT_EQ((*both)[0].NetScale, id == 4 ? static_cast<float>(p.FireNetScale_5) : 0.0f);
    }
}

// States 1, 2 and 4 must use the weapon's top levels, while state 3 must fall back to the player's
// own, set to 0 here.
TEST_F(RoleSetUpTest, MaximumWeaponTrialUsesTheTopLevelsOnlyWhileItRuns) {
    GameData::WeaponID = 1;
    GameData::TempWeaponID = 1;
    GameData::WeaponLevels[2] = 0;
    GameData::WeaponLevels[3] = 0;
    const WeaponStruct& w = ConfigManager::Instance().WeaponJson[1];
    const auto& levels = ConfigManager::Instance().WeaponLevelJson;
    for (int state : {1, 2, 3, 4}) {
        GameData::MaxWeaponState = state;
        const ShooterVO vo = RoleManager::Instance().CreateWeaponVO(1);
        const bool trial = state != 3;
        // LevelMax counts levels from one and the table rows count from zero, so a maximum of 10
        // means row 9. Entry 0 limits the property level and entry 1 the power level.
        const size_t prop = trial ? static_cast<size_t>(w.LevelMax[0] - 1) : 0;
        const size_t pow = trial ? static_cast<size_t>(w.LevelMax[1] - 1) : 0;
        EXPECT_EQ(vo.FireDistance, static_cast<float>(levels[prop].FireDistance_2)) << state;
        EXPECT_EQ(vo.FirePower, GameUtils::UnitToFloat(levels[pow].FirePower_2)) << state;
        EXPECT_EQ(vo.FireDistanceOffset, 0.5f * static_cast<float>(levels[prop].FireDistance_2)) << state;
    }
}

// A WeaponID of -1 stands for no choice: the player record has no weapon list, and asking for a
// single weapon gives a record of type Constant instead of failing.
TEST_F(RoleSetUpTest, PlayerRecordAndNoWeaponsWithoutAChoice) {
    GameData::WeaponID = -1;
    PlayerVO vo = RoleManager::Instance().CreatePlayerVO();
    EXPECT_EQ(vo.name, "GameObject/Player/player_plane_2");
    EXPECT_EQ(vo.weapons, nullptr);
    EXPECT_EQ(RoleManager::Instance().CreateWeaponVO(0).Type, ShooterType::Constant);
    GameData::WeaponID = 3;
    vo = RoleManager::Instance().CreatePlayerVO();
    ASSERT_NE(vo.weapons, nullptr);
    EXPECT_EQ((*vo.weapons)[1].Type, ShooterType::Follow);
}

// Replacing the tables with one row each fixes the input: "1.5K" reads as 1500, and 30 * 1500 =
// 45000.
TEST_F(RoleSetUpTest, OutputFireIsCountTimesPower) {
    ConfigManager::Instance().FireSpeedJson = {{30, "1"}};
    ConfigManager::Instance().FirePowerJson = {{"1.5K", "1"}};
    EXPECT_EQ(RoleManager::Instance().GetOutputFire(), 45000.0);
}

TEST_F(RoleSetUpTest, LeaderSpawnsOnceInTheBattleLayerAndIsReused) {
    GameData::WeaponID = 0;
    Player* p = RoleManager::Instance().LeaderSpawn();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->transform().parent(), layer);
    EXPECT_EQ(p->gameObject().name(), "GameObject/Player/player_plane_2");
    EXPECT_EQ(p->transform().localPosition(), GameData::Player_InitPos);
    EXPECT_EQ(RoleManager::Instance().GetLeader(), &p->transform());
    ASSERT_NE(p->weapon(0), nullptr);
    ASSERT_NE(p->weapon(1), nullptr);
    // A side weapon hangs from the ship's own mount point, not from the battle layer, so it moves
    // with the ship.
    EXPECT_EQ(p->weapon(0)->transform().parent(), p->shooterOtherPosArry[0]);
    EXPECT_FALSE(p->shield()->activeSelf());
    // Renderers joined the layer's order.
    EXPECT_GE(p->renderers()[4]->sortingOrder, 40);
    ASSERT_NE(p->shooter(), nullptr);
    // The wait between shots must match the interval of the pattern in use, otherwise the gun
    // would fire at a different rate from the one its shooter worked out.
    EXPECT_FLOAT_EQ(p->waitForSeconds(), p->shooter()->distance());
    // A second call returns the same ship, so callers may ask again without creating a duplicate.
    EXPECT_EQ(RoleManager::Instance().LeaderSpawn(), p);
}

// ---- the main gun ----------------------------------------------------------------------------------

class MainGunTest : public RoleTest {
protected:
    // The fire speed level is set before the spawn, so that whatever is built from the tables
    // during it sees the right row.
    Player* Spawn(int fireSpeedLevel) {
        GameData::FireSpeedLevel = fireSpeedLevel;
        Player* p = RoleManager::Instance().LeaderSpawn();
        RoleManager::Instance().LeaderRest();
        return p;
    }
    /// Frames (since the press) at which bullets left, and how many each time.
    struct Shot {
        int frame;
        long long bullets;
    };
    // Presses in frame 0, holds the finger still after that, and compares the running spawn total
    // from frame to frame. The total is first read before the press, so a shot that leaves in the
    // press frame is recorded as frame 0.
    std::vector<Shot> Hold(int frames, engine::Vec2 at = {0, -2.5f}) {
        std::vector<Shot> shots;
        long long before = BulletManager::Instance().SpawnCount();
        for (int f = 0; f < frames; ++f) {
            if (f == 0) {
                Press(at);
            } else {
                Move(at);
            }
            const long long now = BulletManager::Instance().SpawnCount();
            if (now != before) shots.push_back({f, now - before});
            before = now;
        }
        return shots;
    }
};

// Recomputes the expected rhythm apart from the gun and compares it shot by shot over 240 frames.
// The levels cover slow rows, where the interval is 0.8 / count, and may reach the cap, where
// surplus bullets are packed into each shot.
TEST_F(MainGunTest, FireRateFollowsTheFireSpeedRow) {
    const auto& rows = ConfigManager::Instance().FireSpeedJson;
    for (int level : {0, 10, 40, static_cast<int>(rows.size()) - 1}) {
        SCOPED_TRACE(level);
        // Running the fixture by hand gives each level a fresh ship and fresh managers. The calls
        // stay paired, because the framework's own TearDown matches the last SetUp.
        TearDown();
        SetUp();
        Player* p = Spawn(level);
        ASSERT_NE(p, nullptr);
        const float count = static_cast<float>(rows[static_cast<size_t>(level)].Count);
        const float cap = RoleManager::FireSpeedMaxFor(rows[static_cast<size_t>(level)].Count);
        float interval = 0.8f / count;
        float perShot = 1, fraction = 0;
        // Below the cap the gun keeps the capped interval and fires more bullets each time. A
        // count of 20 gives 0.04 s against a cap of 0.0714, a ratio of 1.785: one bullet per shot,
        // with 0.785 carried over.
        if (interval < cap) {
            const float ratio = cap / interval;
            perShot = std::floor(ratio);
            fraction = ratio - perShot;
            interval = cap;
        }
        // A wait ends on the first frame whose summed steps reach it.
        int framesPerShot = 1;
        while (!engine::Time::Reached(framesPerShot * static_cast<double>(kStep), interval)) ++framesPerShot;

        const std::vector<Shot> shots = Hold(240);
        ASSERT_GE(shots.size(), 10u);
        EXPECT_EQ(shots[0].frame, 0) << "the first shot leaves on the press";
        float carried = 0;
        for (size_t i = 0; i < shots.size(); ++i) {
            // The first wait starts in the press frame's update, so that frame's step already counts.
            if (i > 0) {
                EXPECT_EQ(shots[i].frame - shots[i - 1].frame, i == 1 ? framesPerShot - 1 : framesPerShot) << i;
            }
            carried += fraction;
            float n = perShot;
            // The fractions add up until they exceed one, and then one extra bullet leaves. With
            // 0.785 per shot the shots carry 1, 2, 2, 2 and 1 bullets. A sum of exactly one is
            // carried on to the next shot.
            if (carried > 1) {
                carried -= 1;
                n += 1;
            }
            EXPECT_EQ(shots[i].bullets, static_cast<long long>(n)) << i;
        }
        // Counts the press shot, the one after the shortened first wait, and the full intervals
        // that still fit. With 5 frames per shot, shots leave at 0, 4, 9 and so on up to 239: 235
        // / 5 + 2 = 49.
        EXPECT_EQ(shots.size(), static_cast<size_t>((240 - 1 - (framesPerShot - 1)) / framesPerShot + 2));
    }
}

// Compares the rate before and after several requests to start a gun that is already running. A
// second routine would show as more shots or as two bullets in one frame.
TEST_F(MainGunTest, StartingTheGunAgainNeverDoublesTheRate) {
    Player* p = Spawn(0);
    const std::vector<Shot> alone = Hold(61);
    ASSERT_EQ(p->shootingRoutines(), 1);
    // Revive, fast-fire changes and the wingman all ask for the gun while it already runs.
    p->SetShooting(true);
    p->SetShooting(true);
    RoleManager::Instance().ContinueLeader(true, true);  // Protect
    EXPECT_EQ(p->shootingRoutines(), 1);
    std::vector<Shot> after;
    long long before = BulletManager::Instance().SpawnCount();
    for (int f = 0; f < 60; ++f) {
        Move({0, -2.5f});
        const long long now = BulletManager::Instance().SpawnCount();
        if (now != before) after.push_back({f, now - before});
        before = now;
    }
    ASSERT_EQ(alone.size(), 13u);  // 0.08 s a shot: every 5th frame
    // One fewer than in the first run, which also had the shot on the press. Here the rhythm
    // simply continues, with a shot every fifth frame over 60 frames.
    EXPECT_EQ(after.size(), 12u);
    for (const Shot& s : after) EXPECT_EQ(s.bullets, 1);

    // With the finger up nothing keeps firing.
    Release({0, -2.5f});
    const long long stopped = BulletManager::Instance().SpawnCount();
    // Lifting the finger slows time to a tenth, so 120 frames are 0.2 s of game time. That is
    // still more than two firing intervals, long enough for a leftover routine to fire.
    Frames(120);
    EXPECT_EQ(BulletManager::Instance().SpawnCount(), stopped);
    EXPECT_EQ(p->shootingRoutines(), 0);
}

// Asking for the gun in the result state must start no routine and leave the muzzle object hidden.
TEST_F(MainGunTest, GunStaysOffOutsideABattle) {
    Player* p = Spawn(0);
    GameData::GameState = GameStateType::Result;
    p->SetShooting(true);
    EXPECT_EQ(p->shootingRoutines(), 0);
    EXPECT_FALSE(p->objFire->activeSelf());
}

// ---- finger and time ------------------------------------------------------------------------------

class FingerTest : public MainGunTest {};

// The finger controls both the gun and the clock: a release cuts the time scale to 0.1, stops the
// routine and the "hit" sound, and the next press brings back full speed with a single routine.
TEST_F(FingerTest, LiftingSlowsTimeAndStopsTheGunPressingRestores) {
    Player* p = Spawn(0);
    Press({0, -2.5f});
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(p->isTouch());
    EXPECT_TRUE(p->objFire->activeSelf());
    Release({0, -2.5f});
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f);
    EXPECT_FALSE(p->isTouch());
    EXPECT_FALSE(p->objFire->activeSelf());
    EXPECT_EQ(p->shootingRoutines(), 0);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().op, BattleAudio::Op::StopSpeci);
    EXPECT_EQ(sounds.back().name, "hit");
    Press({1, -2});
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(p->shootingRoutines(), 1);
    // "BATTLE_MARK": false on a press, true on a release.
    EXPECT_EQ(Count("BATTLE_MARK"), 3);
    EXPECT_EQ(boolBodies, (std::vector<bool>{false, true, false}));
}

TEST_F(FingerTest, ReleaseAfterABattleItemTapNeitherSlowsNorStops) {
    Player* p = Spawn(0);
    Press({0, -2.5f});
    Move({0, -2.5f});
    // The battle-item button's handler runs in the UI phase of the release frame, before the ship.
    FrameWith(kStep, [] {
        engine::Input::PointerUp(ToScreen({0, -2.5f}));
        GameData::IsGameAuto = true;
    });
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(p->isTouch());
    EXPECT_EQ(p->shootingRoutines(), 1);
    const long long fired = BulletManager::Instance().SpawnCount();
    Frames(30);
    EXPECT_GT(BulletManager::Instance().SpawnCount(), fired);
    // The first press sent one mark. The ignored release must not send another.
    EXPECT_EQ(Count("BATTLE_MARK"), 1);
    EXPECT_TRUE(GameData::IsGameAuto);
    // The next press clears it; the release after that slows the game again.
    Press({0, -2.5f});
    EXPECT_FALSE(GameData::IsGameAuto);
    Release({0, -2.5f});
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f);
}

// The first pass is a paused battle and the second an unpaused main screen, so each condition has
// to block the finger by itself. The time scale is checked as well, because an accepted release
// would slow the game.
TEST_F(FingerTest, PausedOrOnTheMainScreenTheShipIgnoresTheFinger) {
    Player* p = Spawn(0);
    for (int c = 0; c < 2; ++c) {
        GameData::IsGamePause = c == 0;
        GameData::GameState = c == 0 ? GameStateType::Gaming : GameStateType::Main;
        Press({0, -2.5f});
        Release({0, -2.5f});
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_FALSE(p->isTouch());
    }
}

TEST_F(FingerTest, ShipMovesByTheFingersMovementInsideTheBounds) {
    Player* p = Spawn(0);
    Press({2, -6});  // anywhere: the ship does not jump to the finger
    Move({3, -5});
    Frames(0);
    // The ship closes in on its target over several frames, so the finger is held at the same
    // point until it has arrived. A finger movement of (1, 1) has to move the ship by (1, 1).
    for (int i = 0; i < 60; ++i) Move({3, -5});
    const engine::Vec3 at = p->transform().localPosition();
    EXPECT_NEAR(at.x, GameData::Player_InitPos.x + 1, 1e-3);
    EXPECT_NEAR(at.y, GameData::Player_InitPos.y + 1, 1e-3);
    // Far beyond the top: held at BORDER_Y.
    for (int i = 0; i < 60; ++i) Move({3, 30});
    EXPECT_NEAR(p->transform().localPosition().y, Player::BORDER_Y, 1e-3);
    // The stored touch position keeps the finger's real place; the border limits the ship and not
    // this value.
    EXPECT_EQ(GameData::TouchPos, (engine::Vec2{3, 30}));
}

// Pairs the number of viruses slowing the ship with the follow speed expected.
struct SlowCase {
    int venoms;
    float target;
};

// Takes the parameter through WithParamInterface because the fixture already brings the test base
// class; TestWithParam would add it a second time.
class SlowTest : public MainGunTest, public ::testing::WithParamInterface<SlowCase> {};

// Each virus holds the ship under its own key, and the number of distinct keys sets the speed.
TEST_P(SlowTest, SlowingVirusesCutTheFollowSpeed) {
    Player* p = Spawn(0);
    for (int i = 0; i < GetParam().venoms; ++i) p->SlowVenomDown("v" + std::to_string(i));
    if (GetParam().venoms > 0) p->SlowVenomDown("v0");  // a key counts once
    EXPECT_NEAR(p->TargetApproachSpeed(), GetParam().target, 1e-4);
    // Reset keeps the viruses' keys, RecoverSpeed removes them.
    p->SlowDown("item", 0.5f);
    p->Reset(false);
    EXPECT_NEAR(p->TargetApproachSpeed(), GetParam().target, 1e-4);
    for (int i = 0; i < GetParam().venoms; ++i) p->RecoverSpeed("v" + std::to_string(i));
    EXPECT_EQ(p->TargetApproachSpeed(), Player::NORMAL_APPROACH_SPEED);
}

// One virus cuts 60 to 4.2, two to 3.6 and three to 3. The case with five gives 3 again, so
// further viruses do not slow the ship more.
INSTANTIATE_TEST_SUITE_P(Counts, SlowTest,
                         ::testing::Values(SlowCase{0, 60}, SlowCase{1, 60 * 0.07f}, SlowCase{2, 3.6f}, SlowCase{3, 3},
                                           SlowCase{5, 3}));

// Pausing stops the gun and both side weapons and disables the ship. Continuing enables it again
// but drops the touch, so nothing fires until the finger has been lifted and pressed anew.
TEST_F(FingerTest, PauseThenContinueLetsAPressStartGunAndWeaponsAgain) {
    GameData::WeaponID = 0;
    Player* p = Spawn(0);
    Press({0, -2.5f});
    ASSERT_TRUE(p->weapon(0)->isRunning());
    RoleManager::Instance().PauseLeader(false, false);
    EXPECT_FALSE(p->enabled());
    EXPECT_EQ(p->shootingRoutines(), 0);
    EXPECT_FALSE(p->weapon(0)->isRunning());
    RoleManager::Instance().ContinueLeader(false, false);
    EXPECT_TRUE(p->enabled());
    EXPECT_FALSE(p->isTouch());
    Release({0, -2.5f});
    Press({0, -2.5f});
    EXPECT_EQ(p->shootingRoutines(), 1);
    EXPECT_TRUE(p->weapon(0)->isRunning());
    EXPECT_TRUE(p->weapon(1)->isRunning());
}

TEST_F(FingerTest, ProtectionHoldsFourPointSixSecondsOfGameTime) {
    Player* p = Spawn(0);
    Press({0, -2.5f});
    RoleManager::Instance().ContinueLeader(true, true);
    EXPECT_TRUE(GameData::IsHurt);
    EXPECT_TRUE(p->shield()->activeSelf());
    // These are 270 frames or 4.5 s, just inside the protection, and the 12 after them reach 4.7
    // s, just past it. Moving keeps the finger down; with it lifted, game time would run at a
    // tenth and the frames would not add up to this.
    for (int i = 0; i < 4 * 60 + 30; ++i) Move({0, -2.5f});
    EXPECT_TRUE(GameData::IsHurt);
    for (int i = 0; i < 12; ++i) Move({0, -2.5f});
    EXPECT_FALSE(GameData::IsHurt);
    EXPECT_FALSE(p->shield()->activeSelf());
}

// A hit must reach the rest of the battle as one message and drop both the weapon flag and the
// touch. The flash shows as a green value below 1 after 15 frames and has to end at plain white.
TEST_F(FingerTest, HurtClearsTheWeaponFlagAndFlashesRenderer4) {
    GameData::WeaponID = 2;
    Player* p = Spawn(0);
    Press({0, -2.5f});
    EXPECT_TRUE(p->isShootWeapon());
    RoleManager::Instance().LeaderHurt();
    EXPECT_EQ(Count("BATTLE_ROLE_BEHIT"), 1);
    EXPECT_FALSE(p->isShootWeapon());
    EXPECT_FALSE(p->isTouch());
    Frames(15);
    EXPECT_LT(p->renderers()[4]->color.g, 1.0f);
    Frames(3 * 60);
    EXPECT_EQ(p->renderers()[4]->color, engine::Color::White());
}

}  // namespace

namespace {

class WingmanTest : public MainGunTest {};

// Where the ship stands and where its wingman should come to rest.
struct SettleCase {
    engine::Vec2 ship, wingman;
};

// The resting point lies on the line from the origin through the ship, two units further out. For
// (3, -4), at distance 5, the direction is (0.6, -0.8), which adds (1.2, -1.6) and gives (4.2,
// -5.6).
TEST_F(WingmanTest, SettlesTwoUnitsBeyondTheShipAndFiresItsPattern) {
    Player* p = Spawn(0);
    for (const SettleCase& c : {SettleCase{{0, -8}, {0, -10}}, SettleCase{{3, -4}, {4.2f, -5.6f}}}) {
        p->transform().SetLocalPosition({c.ship, 0});
        Wingman* w = RoleManager::Instance().WingmanSpawn();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isCheckingIn());
        EXPECT_EQ(w->shootingRoutines(), 1);
        // Check-in has to be over by the end of these 1200 frames, with the wingman within 0.01 of
        // its place.
        Frames(60 * 20);
        EXPECT_FALSE(w->isCheckingIn());
        EXPECT_NEAR(w->transform().localPosition().x, c.wingman.x, 0.01f);
        EXPECT_NEAR(w->transform().localPosition().y, c.wingman.y, 0.01f);
        RoleManager::Instance().WingmanOut();
        Frames(60);
        // Once flown out the wingman is inactive, and the next round of the loop spawns it again
        // from that state.
        EXPECT_FALSE(w->gameObject().activeSelf());
    }
}

// Changing the pattern swaps the shooter object while the guns are running. Ship and wingman must
// both end up with the super pattern and still have one routine each, or the change would double
// their fire.
TEST_F(WingmanTest, FastFireRebuildsShipAndWingmanPatternsWithOneRoutineEach) {
    Player* p = Spawn(0);
    Press({0, -2.5f});
    Wingman* w = RoleManager::Instance().WingmanSpawn();
    ASSERT_NE(w, nullptr);
    GameData::Bullettimes = 2;
    RoleManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, true);
    EXPECT_NE(dynamic_cast<SmallBulletSuperShooter*>(p->shooter()), nullptr);
    EXPECT_NE(dynamic_cast<SmallBulletSuperShooter*>(w->shooter()), nullptr);
    EXPECT_EQ(p->shootingRoutines(), 1);
    EXPECT_EQ(w->shootingRoutines(), 1);
    // Flown out, the wingman keeps what it had.
    RoleManager::Instance().WingmanOut();
    Frames(60);
    // The pointer is kept for comparison: a change requested while the wingman is away must not
    // build a new shooter for it.
    Shooter* kept = w->shooter();
    RoleManager::Instance().ChangeWingmanShooter(ShooterType::Change);
    EXPECT_EQ(w->shooter(), kept);
}

}  // namespace

// Slowers take hold of the ship and let go all through a level: with room made at set-up, that
// allocates nothing, and the count stays right whichever order they let go in.
TEST_F(MainGunTest, SlowersHoldingAndLettingGoAllocateNothingOnceRoomIsMade) {
    Player* p = Spawn(0);
    const std::vector<std::string> keys = {"VenomSlower_1234567", "VenomSlower_1234568", "VenomSlower_99"};
    p->ReserveVenomSlows(keys.size(), 32);
    // Starts counting after the keys are built and the room is reserved, so those allocations are
    // left out and only holding and letting go are measured.
    testalloc::Counter counter;
    for (int round = 0; round < 3; ++round) {
        for (const std::string& k : keys) p->SlowVenomDown(k);
        // Taking hold twice under one key counts once, so a single RecoverSpeed for that key is
        // enough to free it.
        p->SlowVenomDown(keys[0]);
        EXPECT_NEAR(p->TargetApproachSpeed(), 3, 1e-4);
        // The round picks which key goes first, so the first, middle and last are each removed
        // while the other two stay. This ties the number of rounds to the number of keys.
        p->RecoverSpeed(keys[round]);
        EXPECT_NEAR(p->TargetApproachSpeed(), 3.6f, 1e-4) << "two still hold";
        // One of these keys was already released just above, so this also covers letting go of a
        // key that no longer holds; the speed must still return exactly to normal.
        for (const std::string& k : keys) p->RecoverSpeed(k);
        EXPECT_EQ(p->TargetApproachSpeed(), Player::NORMAL_APPROACH_SPEED);
    }
    EXPECT_EQ(counter.Allocations(), 0u);
}
