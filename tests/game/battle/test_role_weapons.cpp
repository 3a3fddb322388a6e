// Side weapons on the ship: their shot timers, slot delays and per-kind rules.
#include "game/battle/bullets/DefenseBullet.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/role/Player.h"
#include "game/battle/weapons/Weapon.h"
#include "test_role_fixture.h"

using namespace roletest;

namespace {

class WeaponTest : public RoleTest {
protected:
    // The weapon row is edited in place through a reference, and before LeaderSpawn, so the ship
    // is made with the test's interval and offset already in the table.
    Player* Spawn(int weaponId, double distance, int offset) {
        GameData::WeaponID = weaponId;
        auto& w = ConfigManager::Instance().WeaponJson[static_cast<size_t>(weaponId)];
        w.FireDistance = distance;
        w.FireDistanceOffset = offset;
        Player* p = RoleManager::Instance().LeaderSpawn();
        RoleManager::Instance().LeaderRest();
        return p;
    }
    /// Frames (after the start) at which the pool handed out bullets of `type`.
    std::vector<int> ShotFrames(BulletType type, int frames) {
        std::vector<int> at;
        size_t live = 0;
        for (int f = 1; f <= frames; ++f) {
            Frame();
            size_t n = 0;
            for (Bullet* b : BulletManager::Instance().Pool(type)) n += b->isDirty ? 0 : 1;
            if (n > live) at.push_back(f);
            live = n;
        }
        return at;
    }
};

TEST_F(WeaponTest, SecondSlotFiresHalfAnIntervalLater) {
    // The rocket weapon (id 3): its rockets wait half a second where they start, so launches are easy to see.
    Player* p = Spawn(3, 1.0, 1);
    RoleManager::Instance().SetWeaponsShooting(true);
    ASSERT_TRUE(p->weapon(1)->isInterval());
    // Half of the 1.0 s interval passed to Spawn; with an offset of 0 the slots share their launch
    // frames instead.
    EXPECT_FLOAT_EQ(p->weapon(1)->delay(), 0.5f);
    std::vector<int> launches;
    long long before = BulletManager::Instance().SpawnCount();
    // 220 frames end after slot 1's third launch at 210 and before slot 0's fourth would come at
    // 240, so exactly six launches are expected.
    for (int f = 1; f <= 220; ++f) {
        Frame();
        const long long now = BulletManager::Instance().SpawnCount();
        if (now != before) launches.push_back(f);
        before = now;
    }
    // Slot 0 at 1, 2, 3 s; slot 1 at 1.5, 2.5, 3.5 s.
    EXPECT_EQ(launches, (std::vector<int>{60, 90, 120, 150, 180, 210}));
}

TEST_F(WeaponTest, WithoutTheOffsetBothSlotsFireTogether) {
    Spawn(3, 1.0, 0);
    RoleManager::Instance().SetWeaponsShooting(true);
    std::vector<long long> perLaunch;
    long long before = BulletManager::Instance().SpawnCount();
    for (int f = 1; f <= 130; ++f) {
        Frame();
        const long long now = BulletManager::Instance().SpawnCount();
        // Records how many bullets a launch added, not its frame. At 60 frames per interval, 130
        // frames hold the launches at 60 and 120, and both slots firing in one frame makes each
        // entry 2.
        if (now != before) perLaunch.push_back(now - before);
        before = now;
    }
    EXPECT_EQ(perLaunch, (std::vector<long long>{2, 2}));
}

TEST_F(WeaponTest, DefenseWeaponSendsOneOrbPerSlotPerStart) {
    Spawn(2, 0.5, 1);
    RoleManager::Instance().SetWeaponsShooting(true);
    // Ten seconds is about twenty intervals of 0.5 s, so a weapon that fired on every interval
    // would have had many chances to send more than its one orb.
    Frames(600);
    auto& pool = BulletManager::Instance().Pool(BulletType::DefenseBullet);
    // Fatal on purpose: the lines below index both entries.
    ASSERT_EQ(pool.size(), 2u);
    const auto* a = dynamic_cast<DefenseBullet*>(pool[0]);
    const auto* b = dynamic_cast<DefenseBullet*>(pool[1]);
    EXPECT_EQ(a->dir(), -b->dir()) << "the two orbs circle opposite ways";
}

TEST_F(WeaponTest, ThunderSecondSlotOnlyTurns) {
    Player* p = Spawn(4, 0.5, 1);
    RoleManager::Instance().SetWeaponsShooting(true);
    Frames(125);
    // Four intervals: slot 0 fired two bolts each time, slot 1 none.
    EXPECT_EQ(BulletManager::Instance().SpawnCount() % 2, 0);
    // An interval of 0.5 s is 30 frames, so 125 frames reach the volleys at 30, 60, 90 and 120:
    // four pairs, or 8 bolts. The lower bound also accepts three volleys. With four from slot 0, a
    // single pair from slot 1 would already break the upper bound.
    EXPECT_GE(BulletManager::Instance().SpawnCount(), 6);
    EXPECT_LE(BulletManager::Instance().SpawnCount(), 8);
    // Shows that slot 1 is silent while running, not because it was never started.
    EXPECT_TRUE(p->weapon(1)->isRunning());
}

TEST_F(WeaponTest, FireBallsLeanFiveToTenDegreesOutwards) {
    // The fire ball's interval comes from its level row.
    ConfigManager::Instance().WeaponLevelJson[0].FireDistance_2 = 0.5;
    Spawn(1, 0.5, 0);
    RoleManager::Instance().SetWeaponsShooting(true);
    // One frame more than the 30 of a 0.5 s interval, so each slot has fired once and the pool
    // holds two balls.
    Frames(31);
    auto live = BulletManager::Instance().Pool(BulletType::FireBall);
    ASSERT_EQ(live.size(), 2u);
    for (size_t slot = 0; slot < 2; ++slot) {
        const auto* ball = dynamic_cast<FireBallBullet*>(live[slot]);
        // The slots lean to opposite sides, so slot 1's signed angle is negated: -7 becomes 7, and
        // both can be checked against the same range of 5 to 10. A ball leaning inwards comes out
        // negative and fails.
        const float lean = engine::Vec2::SignedAngle({0, 1}, ball->velocity().xy()) * (slot == 0 ? 1.0f : -1.0f);
        EXPECT_GE(lean, 5 - 1e-3) << slot;
        EXPECT_LE(lean, 10 + 1e-3) << slot;
    }
}

TEST_F(WeaponTest, StopSilencesAndAPressAfterTheShieldRestartsOnce) {
    Player* p = Spawn(3, 1.0, 1);
    Press({0, -2.5f});
    ASSERT_TRUE(p->weapon(0)->isRunning());
    RoleManager::Instance().BattleItemSetSheild(true);
    // The shield clears the shooting flag while the finger is still down; it takes the release and
    // new press below to set it again.
    EXPECT_FALSE(p->isShootWeapon());
    Release({0, -2.5f});
    Press({0, -2.5f});
    EXPECT_TRUE(p->isShootWeapon());
    EXPECT_TRUE(p->weapon(0)->isRunning());
    RoleManager::Instance().PauseLeaderWeapon();
    EXPECT_FALSE(p->weapon(0)->isRunning());
    EXPECT_FALSE(p->weapon(1)->isRunning());
    Release({0, -2.5f});
    // The count is taken after the pause and the release, so only later shots can change it. The
    // 240 frames that follow are four intervals of 1.0 s, long enough for a timer left running in
    // either slot to show itself.
    const long long fired = BulletManager::Instance().SpawnCount();
    Frames(240);
    EXPECT_EQ(BulletManager::Instance().SpawnCount(), fired);
}

TEST_F(WeaponTest, AWeaponChangeReplacesBothWeapons) {
    Player* p = Spawn(0, 0.6, 1);
    Weapon* old = p->weapon(0);
    // ChangeLeaderWeapon takes no argument: the new id travels through GameData::WeaponID and has
    // to be set first.
    GameData::WeaponID = 3;
    RoleManager::Instance().ChangeLeaderWeapon();
    Frame();
    // `old` is compared only as an address and must not be dereferenced here, as the weapon it
    // pointed to has been replaced.
    EXPECT_NE(p->weapon(0), old);
    EXPECT_EQ(p->weapon(0)->gameObject().name(), "GameObject/Player/player_plane_2");
}

}  // namespace
