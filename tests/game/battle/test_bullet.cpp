// Fire patterns and the bullet pool: bullets per shot, their directions, parking at (5000, 5000) and
// reuse with every property of the new launch.
#include <algorithm>
#include <cmath>

#include "game/battle/bullets/BoomerangBullet.h"
#include "game/battle/bullets/DefenseBullet.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/battle/bullets/RockBombBullet.h"
#include "game/battle/bullets/RockBullet.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/battle/bullets/ThunderBombBullet.h"
#include "game/battle/bullets/ThunderBullet.h"
#include "game/battle/role/Player.h"
#include "game/battle/weapons/DefenseShooter.h"
#include "game/battle/weapons/FireBallShooter.h"
#include "game/battle/weapons/LaserShooter.h"
#include "game/battle/weapons/RocketShooter.h"
#include "game/battle/weapons/SmallBulletShooter.h"
#include "game/battle/weapons/SmallBulletSuperShooter.h"
#include "game/battle/weapons/ThunderShooter.h"
#include "game/data/BattleItemData.h"
#include "test_role_fixture.h"

using namespace roletest;

namespace {

// Where a parked bullet has to lie. The tests compare its local position with this exactly, so any
// movement after parking shows up as a failure.
const engine::Vec3 kPark{5000, 5000, 0};

// Fixture with a gun transform to fire from and a helper that filters a pool down to the bullets
// in flight. Shooters come from the factory, as in play, and their bullets are found through
// BulletManager rather than through the shooter.
class BulletTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        EffectManager::Instance().RegisterDefaultActions();
        gun = engine::GameObject::Create("gun", layer);
        // Off the centre line on purpose: a bullet launched from the origin instead of from the
        // gun would be half a unit out in the fan-out test.
        gun->transform().SetLocalPosition({0.5f, -3, 0});
    }
    // The caller owns the shooter. The result is null for a type without a fire pattern.
    std::unique_ptr<Shooter> Make(ShooterVO vo) { return ShooterFactory::Instance().Spawn(vo, &gun->transform()); }
public:
    // Step and LiveOf are public doors to the protected Frame and Live, needed by MostInFlight,
    // which is a free function template and not a member of the fixture.
    void Step() { Frame(); }
    template <class T>
    std::vector<T*> LiveOf(BulletType type) { return Live<T>(type); }

protected:
    // Gives the unparked bullets in pool order, which is the firing order as long as no parked
    // bullet has been taken again. The pointers stay usable after a bullet parks, because the pool
    // keeps the object; several tests rely on that. An object of another class would appear as a
    // null entry.
    template <class T>
    std::vector<T*> Live(BulletType type) {
        std::vector<T*> out;
        // A set isDirty marks a parked bullet, so the live ones are those where it is clear.
        for (Bullet* b : BulletManager::Instance().Pool(type))
            if (!b->isDirty) out.push_back(dynamic_cast<T*>(b));
        return out;
    }
    engine::GameObject* gun = nullptr;
};

// count and cap go in as FireBulletCount and FireSpeedMax. The other three are the expected
// seconds between shots, whole bullets per shot and the fraction of a bullet carried over.
struct GunCase {
    float count, cap;
    float interval, perShot, fraction;
};

class MainGunSetUpTest : public ::testing::TestWithParam<GunCase> {};

// Operation alone does the arithmetic, so the shooter is built directly, with no transform, and
// nothing is launched.
TEST_P(MainGunSetUpTest, IntervalAndBulletsPerShot) {
    SmallBulletShooter s;
    s.Operation({.FireBulletCount = GetParam().count, .FirePower = 3, .FireSpeedMax = GetParam().cap, .BulletMoveSpeed = 0.35f,
                 .Type = ShooterType::Change});
    EXPECT_NEAR(s.distance(), GetParam().interval, 1e-6);
    EXPECT_EQ(s.fireCountFrame(), GetParam().perShot);
    EXPECT_NEAR(s.fireOffset(), GetParam().fraction, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Rows, MainGunSetUpTest,
                         ::testing::Values(GunCase{10, 0.0769f, 0.08f, 1, 0}, GunCase{50, 0.0667f, 0.0667f, 4, 0.16875f},
                                           GunCase{300, 0.0357f, 0.0357f, 13, 0.3875f}));

// Each shot leaves 0.16875 of a bullet over. After five shots that is 0.84375, after six 1.0125,
// so the sixth shot fires 5. The remaining 0.0125 is too little for another, and the seventh is
// back to 4.
TEST_F(BulletTest, FiftyPerSecondCarriesTheFractionToAFifthBulletOnTheSixthShot) {
    auto s = Make({.FireBulletCount = 50, .FirePower = 2, .FireSpeedMax = 0.0667f, .BulletMoveSpeed = 0.35f, .Type = ShooterType::Change});
    auto* gunShooter = dynamic_cast<SmallBulletShooter*>(s.get());
    ASSERT_NE(gunShooter, nullptr);
    std::vector<float> counts;
    for (int i = 0; i < 7; ++i) {
        s->Fire();
        // Read after Fire, so it is the number of bullets that this shot launched.
        counts.push_back(gunShooter->curfireCountFrame());
    }
    EXPECT_EQ(counts, (std::vector<float>{4, 4, 4, 4, 4, 5, 4}));
}

TEST_F(BulletTest, FastFireItemAndBoostTogether) {
    GameData::Bullettimes = 2;
    GameData::Addfirespeed = 50;
    GameData::BattleItemData = std::make_shared<BattleItemData>();
    GameData::BattleItemData->BattleItemBullettimes = 2;
    GameData::BattleItemData->BattleItemAddfirespeed = 50;
    SmallBulletSuperShooter boosted;
    // The two doublings turn 30 into 30 x 2 x 2 = 120, so the boosted gun has to agree with a
    // plain gun given 120 and the same cap. GameData must be filled before this call, because
    // Operation works out the values at once.
    boosted.Operation({.FireBulletCount = 30, .FireSpeedMax = 0.0714f, .Type = ShooterType::Super});
    SmallBulletShooter plain;
    plain.Operation({.FireBulletCount = 120, .FireSpeedMax = 0.0714f, .Type = ShooterType::Change});
    EXPECT_EQ(boosted.distance(), plain.distance());
    EXPECT_EQ(boosted.fireCountFrame(), plain.fireCountFrame());
    EXPECT_EQ(boosted.fireOffset(), plain.fireOffset());
    // Constant has no fire pattern: the factory answers with null, and the null transform does no
    // harm on that path.
    EXPECT_EQ(ShooterFactory::Instance().Spawn({.Type = ShooterType::Constant}, nullptr), nullptr);
}

// A slot switched from pattern to pattern builds each as fresh as the factory's: the fraction a main
// gun carried from shot to shot starts over, and a type without a pattern leaves none.
TEST_F(BulletTest, ASlotSwitchesToFreshPatternsInPlace) {
    const ShooterVO mainGun{.FireBulletCount = 50, .FirePower = 2, .FireSpeedMax = 0.0667f, .BulletMoveSpeed = 0.35f,
                        .Type = ShooterType::Change};
    ShooterSlot slot;
    // The slot keeps the shooter and hands out a plain pointer. The next Make replaces what it
    // holds, so first is not used again after the loop below begins.
    Shooter* first = slot.Make(mainGun, &gun->transform());
    ASSERT_NE(dynamic_cast<SmallBulletShooter*>(first), nullptr);
    // Three shots leave a carry of 3 x 0.16875 = 0.50625. Were it to survive the switches, the
    // rebuilt gun would fire its fifth bullet on the third shot instead of the sixth.
    for (int i = 0; i < 3; ++i) first->Fire();
    struct Case {
        ShooterType type;
        bool any;
    };
    // The order matters. Constant in the middle shows that an emptied slot can be filled again,
    // and Change comes last so that the slot ends on a main gun for the count below.
    for (Case c : {Case{ShooterType::GreenBall, true}, Case{ShooterType::Constant, false}, Case{ShooterType::Laser, true},
                   Case{ShooterType::Change, true}}) {
        ShooterVO vo = mainGun;
        // Only the type differs between the cases, so the slot's pattern and the factory's are
        // built from equal values and can be compared field by field.
        vo.Type = c.type;
        Shooter* s = slot.Make(vo, &gun->transform());
        EXPECT_EQ(s != nullptr, c.any) << static_cast<int>(c.type);
        EXPECT_EQ(slot.get(), s);
        auto fresh = Make(vo);
        // For Constant both are null. Going on would dereference them, and typeid on a null
        // pointer's target throws.
        if (!s || !fresh) continue;
        EXPECT_EQ(typeid(*s), typeid(*fresh));
        EXPECT_EQ(s->distance(), fresh->distance());
        EXPECT_EQ(s->shootPoint(), fresh->shootPoint());
    }
    auto* again = dynamic_cast<SmallBulletShooter*>(slot.get());
    ASSERT_NE(again, nullptr);
    std::vector<float> counts;
    // Six shots are just enough to reach the first fifth bullet of a carry that began at zero.
    for (int i = 0; i < 6; ++i) {
        again->Fire();
        counts.push_back(again->curfireCountFrame());
    }
    EXPECT_EQ(counts, (std::vector<float>{4, 4, 4, 4, 4, 5}));
}

TEST_F(BulletTest, ThreeBulletsOfAShotStandSideBySide) {
    // 100 x 0.0244 x 1.25 = 3.05, which gives three bullets and a carry too small to add a fourth
    // on the first shot.
    auto s = Make({.FireBulletCount = 100, .FirePower = 7, .FireSpeedMax = 0.0244f, .BulletMoveSpeed = 0.35f, .Type = ShooterType::Change});
    auto* g = dynamic_cast<SmallBulletShooter*>(s.get());
    ASSERT_EQ(g->fireCountFrame(), 3);
    s->Fire();
    auto live = Live<SmallBullet>(BulletType::SmallBullet);
    ASSERT_EQ(live.size(), 3u);
    const float w = live[0]->wide();
    EXPECT_NEAR(w, 0.28f, 1e-6);  // a 28-pixel sprite
    // Seven frames are about 0.117 s, the first whole frame count safely past the fan-out, so the
    // bullets have reached their final sideways places.
    Frames(7);                     // the 0.1 s fan-out
    for (int i = 0; i < 3; ++i) {
        // i - 1 centres the three on the gun: with a width of 0.28 they stand at x = 0.22, 0.5 and
        // 0.78.
        EXPECT_NEAR(live[static_cast<size_t>(i)]->tran().position().x, 0.5f + w * static_cast<float>(i - 1), 1e-4) << i;
        // Every bullet carries the full fire power; it is not shared out over the shot.
        EXPECT_EQ(live[static_cast<size_t>(i)]->atk, 7);
    }
    // Up to the top, then parked.
    Frames(120);
    // The pointers were collected while the bullets flew. They still point to the same pooled
    // objects, now parked.
    for (SmallBullet* b : live) {
        EXPECT_TRUE(b->isDirty);
        EXPECT_EQ(b->tran().localPosition(), kPark);
    }
}

TEST_F(BulletTest, AHitDuringTheFanOutParksAtOnceAndTheTweensNeverComeBack) {
    // A count of 10 gives exactly one bullet a shot, so the test follows a single bullet.
    auto s = Make({.FireBulletCount = 10, .FirePower = 1, .FireSpeedMax = 0.0769f, .BulletMoveSpeed = 0.35f, .Type = ShooterType::Change});
    s->Fire();
    auto live = Live<SmallBullet>(BulletType::SmallBullet);
    ASSERT_EQ(live.size(), 1u);
    // Two frames are about 0.033 s, well inside the 0.1 s fan-out, so its tweens are still running
    // when the hit arrives.
    Frames(2);
    live[0]->OnTriggerLogic(0);
    EXPECT_TRUE(live[0]->isDirty);
    // A second and a half is far longer than the fan-out. A tween left running would have pulled
    // the bullet off its parking place by now.
    Frames(90);
    EXPECT_EQ(live[0]->tran().localPosition(), kPark);
    EXPECT_EQ(engine::Tweens::IsTweening(&live[0]->tran()), false);
}

TEST_F(BulletTest, EachSidePatternLaunchesItsBullets) {
    // FireScale ends up as the size of the boomerang and FireDistance as the interval between
    // shots.
    auto boomerang = Make({.FirePower = 4, .BulletMoveSpeed = 8, .FireScale = 1.5f, .FireDistance = 0.6f, .Dir = 1, .Type = ShooterType::GreenBall});
    boomerang->Fire();
    auto b = Live<BoomerangBullet>(BulletType::Boomerang);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->velocity(), (engine::Vec3{0, 8, 0}));
    EXPECT_EQ(b[0]->tran().localScale().x, 1.5f);
    EXPECT_EQ(boomerang->distance(), 0.6f);

    for (float dir : {1.0f, -1.0f}) {
        // The shooter is gone at the end of each round while its balls stay live, since they
        // belong to the pool and not to the shooter.
        auto fire = Make({.FirePower = 4, .BulletMoveSpeed = 8, .FireDistance = 0.5f, .Dir = dir, .AngleMin = 5, .AngleMax = 10,
                          .Type = ShooterType::Angle});
        // No frame runs between the shots, so no ball can park and be taken again. The pool order
        // is then the firing order: the first 20 balls are those with Dir 1, the last 20 those
        // with Dir -1.
        for (int i = 0; i < 20; ++i) fire->Fire();
    }
    auto balls = Live<FireBallBullet>(BulletType::FireBall);
    ASSERT_EQ(balls.size(), 40u);
    for (size_t i = 0; i < balls.size(); ++i) {
        // Dir -1 mirrors the lean to the other side. Flipping the sign for the second twenty lets
        // both halves be checked against the same range of 5 to 10 degrees.
        const float lean = engine::Vec2::SignedAngle({0, 1}, balls[i]->velocity().xy()) * (i < 20 ? 1.0f : -1.0f);
        EXPECT_GE(lean, 5 - 1e-3);
        EXPECT_LE(lean, 10 + 1e-3);
        // The lean turns the velocity without changing its length, so a leaning ball is as fast as
        // a straight one.
        EXPECT_NEAR(balls[i]->velocity().xy().Length(), 8, 1e-4);
    }

    auto thunder = Make({.FirePower = 6, .FireScale = 1, .NetScale = 2, .FireDistance = 1.2f, .Type = ShooterType::Thunder});
    thunder->Fire();
    auto bolts = Live<ThunderBullet>(BulletType::Thunder);
    // One shot launches a pair of bolts that start out to opposite sides.
    ASSERT_EQ(bolts.size(), 2u);
    EXPECT_EQ(bolts[0]->startAngle(), 45);
    EXPECT_EQ(bolts[1]->startAngle(), -45);
    EXPECT_NEAR(bolts[0]->velocity().xy().Length(), 1.2f, 1e-5);  // the interval doubles as the speed

    auto rocket = Make({.FirePower = 9, .BulletMoveSpeed = 6, .FireScale = 2, .FireDistance = 0.8f, .Dir = -1, .Type = ShooterType::Follow});
    rocket->Fire();
    auto rockets = Live<RockBullet>(BulletType::Rocket);
    ASSERT_EQ(rockets.size(), 1u);
    // No frame has run yet, so the rocket is still in its opening state and has not begun to move.
    EXPECT_EQ(rockets[0]->logicAction(), RockBullet::Step::StateStart);
    EXPECT_EQ(rockets[0]->atk, 0) << "a rocket hurts through its blast";
    // The fire power travels as the blast's damage, which the rocket hands on when it explodes.
    EXPECT_EQ(rockets[0]->bombAtk(), 9);

    auto laser = Make({.FirePower = 3, .FireScale = 0.8f, .FireDistance = 1, .Type = ShooterType::Laser});
    laser->Fire();
    EXPECT_EQ(Live<LaserBullet>(BulletType::Lase).size(), 1u);
}

// dir is the slot's Dir as passed in, expected the orbit direction the shooter derives from it.
struct DirCase {
    float dir, expected;
};

class DefenseDirTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(DefenseDirTest, OrbitDirectionFromTheSlotDir) {
    DefenseShooter s;
    // For this pattern FireScale carries the orbit speed and not a size, as the check on speed()
    // shows.
    s.Operation({.FireScale = 120, .FireDistance = 1, .Dir = GetParam().dir, .Type = ShooterType::Defense});
    EXPECT_EQ(s.dir(), GetParam().expected);
    EXPECT_EQ(s.speed(), 120);
}

// Zero counts as the negative direction, so the shooter's dir is -1 or 1 here and an orb is not
// left without a direction.
INSTANTIATE_TEST_SUITE_P(Dirs, DefenseDirTest, ::testing::Values(DirCase{-1, -1}, DirCase{0, -1}, DirCase{1, 1}));

// Each kind goes through the same round: launch with one set of values, park, take again and
// launch with the same damage but other values. Keeping the damage at 5 matters, since a setter
// that returned early on equal damage would leave the rest of the old launch in place.
TEST_F(BulletTest, ParkedBulletsAreReusedWithEveryPropertyOfTheNewLaunch) {
    auto& pool = BulletManager::Instance();
    // The same damage twice must not keep the old size, speed or orbit.
    auto* ball = pool.Spawn<FireBallBullet>(BulletType::FireBall, "GameObject/Bullet/bullet_weapon2");
    ball->SetProperty(5, 4);
    ball->Clean();
    EXPECT_EQ(ball->tran().localPosition(), kPark);
    auto* again = pool.Spawn<FireBallBullet>(BulletType::FireBall, "GameObject/Bullet/bullet_weapon2");
    // The same object has to come back, otherwise the checks below would look at a new ball and
    // prove nothing about reuse.
    EXPECT_EQ(again, ball);
    EXPECT_FALSE(again->isDirty);
    again->SetProperty(5, 9);
    // SetMoveSpeed takes the lean in degrees. At zero the whole speed of 9 lies on the y axis.
    again->SetMoveSpeed(0);
    EXPECT_NEAR(again->velocity().y, 9, 1e-5);

    auto* bomb = pool.Spawn<RockBombBullet>(BulletType::RocketBomb, "GameObject/Bullet/bullet_weapon4_bomb");
    bomb->SetProperty(5, 1);
    bomb->Clean();
    bomb = pool.Spawn<RockBombBullet>(BulletType::RocketBomb, "GameObject/Bullet/bullet_weapon4_bomb");
    bomb->SetProperty(5, 2.5f);
    EXPECT_EQ(bomb->tran().localScale().x, 2.5f);

    auto* bolt = pool.Spawn<ThunderBullet>(BulletType::Thunder, "GameObject/Bullet/bullet_weapon5");
    bolt->SetProperty(5, 1, 1, 2, 45);
    bolt->Clean();
    bolt = pool.Spawn<ThunderBullet>(BulletType::Thunder, "GameObject/Bullet/bullet_weapon5");
    // After the damage come the size, the scale of the net, the speed and the starting angle.
    bolt->SetProperty(5, 1.5f, 3, 4, -45);
    EXPECT_EQ(bolt->tran().localScale().x, 1.5f);
    EXPECT_EQ(bolt->netScale(), 3);
    EXPECT_EQ(bolt->speed(), 4);

    auto* rocket = pool.Spawn<RockBullet>(BulletType::Rocket, "GameObject/Bullet/bullet_weapon4");
    rocket->SetProperty(5, 1, 6);
    rocket->Clean();
    rocket = pool.Spawn<RockBullet>(BulletType::Rocket, "GameObject/Bullet/bullet_weapon4");
    rocket->SetProperty(5, 3, 10);
    EXPECT_EQ(rocket->bombScale(), 3);
    EXPECT_EQ(rocket->speed(), 10);

    auto* orb = pool.Spawn<DefenseBullet>(BulletType::DefenseBullet, "GameObject/Bullet/bullet_weapon7");
    orb->SetProperty(5, 90, 1);
    orb->Clean();
    orb = pool.Spawn<DefenseBullet>(BulletType::DefenseBullet, "GameObject/Bullet/bullet_weapon7");
    // The second value is read back through angle() and the third through dir(). Both differ from
    // the first launch, so a leftover would show.
    orb->SetProperty(5, 200, -1);
    EXPECT_EQ(orb->dir(), -1);
    EXPECT_EQ(orb->angle(), 200);

    auto* boomerang = pool.Spawn<BoomerangBullet>(BulletType::Boomerang, "GameObject/Bullet/bullet_weapon6");
    // The boomerang is also given the transform of its weapon, the place it flies back to.
    boomerang->SetProperty(5, 1, 8, &gun->transform());
    boomerang->Clean();
    boomerang = pool.Spawn<BoomerangBullet>(BulletType::Boomerang, "GameObject/Bullet/bullet_weapon6");
    boomerang->SetProperty(5, 2, 12, &gun->transform());
    EXPECT_EQ(boomerang->tran().localScale().x, 2);
    EXPECT_EQ(boomerang->velocity().y, 12);

    // Each kind kept one object: the pools grow only to what is live at once.
    for (BulletType t : {BulletType::FireBall, BulletType::RocketBomb, BulletType::Thunder, BulletType::Rocket,
                         BulletType::DefenseBullet, BulletType::Boomerang})
        EXPECT_EQ(pool.Pool(t).size(), 1u);
}

TEST_F(BulletTest, ThunderNetHurtsOnlyTheFirstVirusUntilItsNextLaunch) {
    auto& pool = BulletManager::Instance();
    auto* net = pool.Spawn<ThunderBombBullet>(BulletType::ThunderBomb, "GameObject/Bullet/bullet_weapon5_bomb");
    net->SetProperty(8, 1.5f);
    EXPECT_EQ(net->atk, 8);
    // The first hit uses the damage up. The net itself is still live afterwards, but its atk is 0
    // for whatever it touches next.
    net->OnTriggerLogic(0);
    EXPECT_EQ(net->atk, 0);
    net->Clean();
    net = pool.Spawn<ThunderBombBullet>(BulletType::ThunderBomb, "GameObject/Bullet/bullet_weapon5_bomb");
    // The same 8 as before has to be written again, because the hit left the reused net at 0.
    net->SetProperty(8, 1.5f);
    EXPECT_EQ(net->atk, 8);
}

// A net is over with its burst: left on the field, an unseen net went on freezing every virus passing
// through it, and each bolt that hit made another.
TEST_F(BulletTest, ThunderNetIsParkedWhenItsBurstEndsAndTheNextBoltTakesItAgain) {
    auto& pool = BulletManager::Instance();
    auto* net = pool.Spawn<ThunderBombBullet>(BulletType::ThunderBomb, "GameObject/Bullet/bullet_weapon5_bomb");
    net->SetProperty(8, 1.5f);
    int frames = 0;
    // Stops at the frame in which the net parks. The limit of 120 frames, two seconds, keeps a net
    // that does not park from hanging the run.
    for (; frames < 120 && !net->isDirty; ++frames) Step();
    EXPECT_TRUE(net->isDirty) << "parked when its burst ends";
    // 0.45 s are 27 frames; the window from 20 to 35 leaves some room on both sides of that.
    EXPECT_GE(frames, 20) << "not before its burst (0.45 s) has played";
    EXPECT_LE(frames, 35);
    auto* again = pool.Spawn<ThunderBombBullet>(BulletType::ThunderBomb, "GameObject/Bullet/bullet_weapon5_bomb");
    // The parked net has to be taken before a new one is made, so a row of bolts does not add a
    // net for every hit.
    EXPECT_EQ(again, net);
    EXPECT_EQ(pool.Pool(BulletType::ThunderBomb).size(), 1u);
}

TEST_F(BulletTest, GeneralCleanParksEveryLiveBullet) {
    auto s = Make({.FireBulletCount = 300, .FirePower = 1, .FireSpeedMax = 0.0357f, .BulletMoveSpeed = 0.35f, .Type = ShooterType::Change});
    // Each shot fires at least 13 bullets, so five give 65 or more and pass the 60 asked for below
    // even without the orb.
    for (int i = 0; i < 5; ++i) s->Fire();
    auto orb = Make({.FirePower = 1, .FireScale = 90, .FireDistance = 1, .Dir = 1, .Type = ShooterType::Defense});
    orb->Fire();
    ASSERT_GT(BulletManager::Instance().LiveCount(), 60);
    // Clean goes over the bullets of all kinds, so the orb is parked along with the main gun's
    // bullets.
    BulletManager::Instance().Clean();
    EXPECT_EQ(BulletManager::Instance().LiveCount(), 0);
    for (Bullet* b : BulletManager::Instance().Pool(BulletType::SmallBullet)) EXPECT_EQ(b->tran().localPosition(), kPark);
    // Fired again, the parked ones come back first.
    const size_t pooled = BulletManager::Instance().Pool(BulletType::SmallBullet).size();
    // One more shot needs far fewer bullets than are parked, so the list must not grow.
    s->Fire();
    EXPECT_EQ(BulletManager::Instance().Pool(BulletType::SmallBullet).size(), pooled);
}

TEST_F(BulletTest, FireBallBurstsAfterClimbingSevenUnits) {
    auto* ball = BulletManager::Instance().Spawn<FireBallBullet>(BulletType::FireBall, "GameObject/Bullet/bullet_weapon2");
    ball->tran().SetLocalPosition({0, -6, 0});
    ball->SetProperty(1, 6);
    // Leans the ball by 10 degrees, which leaves 6 x cos 10 = 5.91 units a second of climb.
    ball->SetMoveSpeed(10);
    int frames = 0;
    // Counts frames until the ball parks, giving up after five seconds.
    while (!ball->isDirty && frames < 300) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(ball->isDirty);
    // Turns the frames back into height climbed: 71 frames are 1.183 s and 6.99 units. One frame
    // climbs about 0.1, so the tolerance of 0.12 allows for parking on the first frame past the
    // limit.
    EXPECT_NEAR(frames / 60.0f * 6 * std::cos(10 * engine::kDeg2Rad), 7, 0.12);
    // Exactly one hit effect was made, so the ball bursts a single time at the end of its climb.
    EXPECT_EQ(EffectManager::Instance().Pool("eff_player_weapon2_hit").size(), 1u);
}

// Fired at its interval with the steepest and the flattest lean, the fire balls in flight never pass
// the bound the level's set-up fills their pool to.
TEST_F(BulletTest, FireBallsInFlightStayWithinTheirBound) {
    struct Case {
        float speed, interval, lean;
    };
    // The slower and flatter the flight and the shorter the interval, the more balls are up
    // together. At speed 3 and 45 degrees the climb is 2.12 units a second, so seven units take
    // 3.3 s and up to four balls overlap at one shot a second.
    for (Case c : {Case{8, 0.5f, 5}, Case{6, 0.2f, 80}, Case{3, 1.0f, 45}}) {
        BulletManager::Instance().Clean();
        // Equal limits pin the random lean to one value, so each case tests a known angle.
        auto fire = Make({.FirePower = 1, .BulletMoveSpeed = c.speed, .FireDistance = c.interval, .Dir = 1,
                          .AngleMin = c.lean, .AngleMax = c.lean, .Type = ShooterType::Angle});
        const int bound = fire->BulletsInFlightAtMost(fire->distance());
        BulletType key{};
        std::string_view path;
        // key and path are filled by the call and mean something only if it returns true, hence
        // the assertion before they are compared.
        ASSERT_TRUE(fire->BulletPool(key, path));
        EXPECT_EQ(key, BulletType::FireBall);
        EXPECT_EQ(path, FireBallShooter::PATH);
        int most = 0;
        // The interval in whole frames at 60 a second: 0.5 s becomes 30 frames, 0.2 s becomes 12.
        const int every = static_cast<int>(std::lround(c.interval * 60));
        for (int f = 0; f < 60 * 12; ++f) {
            if (f % every == 0) fire->Fire();
            Frame();
            // The peak is taken after every frame, because the number in flight rises with a shot
            // and falls as balls burst.
            most = std::max(most, static_cast<int>(Live<FireBallBullet>(BulletType::FireBall).size()));
        }
        // Without this the upper bound would also hold if hardly anything had been fired.
        EXPECT_GT(most, 1) << c.lean;
        EXPECT_LE(most, bound) << c.speed << " " << c.interval << " " << c.lean;
    }
}

// The most live bullets of `type` while `shooter` fires every `interval` for `seconds` of play; `each`
// runs before every frame.
template <class T, class Each>
int MostInFlight(BulletTest& test, Shooter& shooter, BulletType type, float interval, int seconds, Each each) {
    int most = 0;
    // At least one frame. An interval below 1/120 s would round to 0, and f % 0 is undefined.
    const int every = std::max(static_cast<int>(std::lround(interval * 60)), 1);
    for (int f = 0; f < 60 * seconds; ++f) {
        // Runs before the shot, so a target moved here is already in place when a rocket is
        // launched in the same frame.
        each(f);
        if (f % every == 0) shooter.Fire();
        test.Step();
        most = std::max(most, static_cast<int>(test.LiveOf<T>(type).size()));
    }
    return most;
}

// Beams fired at their interval never pass the bound the level's set-up fills their pool to.
TEST_F(BulletTest, LaserBeamsInFlightStayWithinTheirBound) {
    // The last interval is a single frame, a beam in every step, which is as dense as this loop
    // can fire.
    for (float interval : {1.0f, 0.3f, 0.1f, 1.0f / 60}) {
        BulletManager::Instance().Clean();
        auto laser = Make({.FirePower = 3, .FireScale = 0.8f, .FireDistance = interval, .Type = ShooterType::Laser});
        const int bound = laser->BulletsInFlightAtMost(laser->distance());
        BulletType key{};
        std::string_view path;
        ASSERT_TRUE(laser->BulletPool(key, path));
        EXPECT_EQ(key, BulletType::Lase);
        EXPECT_EQ(path, LaserShooter::PATH);
        // A laser has no second pool for a burst. key and path were checked above, so this call
        // may reuse them.
        EXPECT_FALSE(laser->BurstPool(key, path));
        const int most = MostInFlight<LaserBullet>(*this, *laser, BulletType::Lase, interval, 8, [](int) {});
        // One is enough here: at the longest interval a beam may be gone before the next is fired.
        EXPECT_GE(most, 1) << interval;
        EXPECT_LE(most, bound) << interval;
    }
}

// Rockets with no target, after targets above or below the field and after one that hops from side to
// side above it, at the table's speed and interval and at faster rates, never pass their bound; their
// blasts draw on a pool of their own. Nothing is hit here and a chase has no end of its own (a target
// inside the field would be circled for ever), so every target leads off the field.
TEST_F(BulletTest, RocketsInFlightStayWithinTheirBound) {
    engine::GameObject* virus = engine::GameObject::Create("virus", layer);
    struct Case {
        float speed, interval;
        int target;  // 0 none, 1 above the top left, 2 below the bottom, 3 hops above the field every second
    };
    for (Case c : {Case{8, 0.8f, 0}, Case{8, 0.8f, 1}, Case{8, 0.8f, 2}, Case{8, 0.8f, 3}, Case{3, 0.3f, 2},
                   Case{12, 0.2f, 3}}) {
        BulletManager::Instance().Clean();
        virus->transform().SetLocalPosition({-4, 12, 0});
        // Two ways to aim: a hook that returns null stands for a field without targets, the other
        // gives the one virus object that every case moves about.
        if (c.target == 0) RockBullet::GetBarrierTran = [] { return static_cast<engine::Transform*>(nullptr); };
        else RockBullet::GetBarrierTran = [virus] { return &virus->transform(); };
        auto rocket = Make({.FirePower = 9, .BulletMoveSpeed = c.speed, .FireScale = 1, .FireDistance = c.interval, .Dir = 1,
                            .Type = ShooterType::Follow});
        const int bound = rocket->BulletsInFlightAtMost(rocket->distance());
        BulletType key{};
        std::string_view path;
        ASSERT_TRUE(rocket->BulletPool(key, path));
        EXPECT_EQ(key, BulletType::Rocket);
        EXPECT_EQ(path, RocketShooter::PATH);
        // The blast's pool is written into the same two variables, so the rocket's own key and
        // path have to be checked before this call.
        ASSERT_TRUE(rocket->BurstPool(key, path));
        EXPECT_EQ(key, BulletType::RocketBomb);
        EXPECT_EQ(path, RockBullet::BOMB_PATH);
        const int most = MostInFlight<RockBullet>(*this, *rocket, BulletType::Rocket, c.interval, 30, [&](int f) {
            // Changes side every 60 frames: frames 0 to 59 on the left, 60 to 119 on the right.
            // The rockets have to keep turning, which lengthens their way off the field.
            const bool right = c.target == 3 && (f / 60) % 2 == 1;
            virus->transform().SetLocalPosition(c.target == 2 ? engine::Vec3{3, -12, 0}
                                                : right       ? engine::Vec3{5, 11, 0}
                                                              : engine::Vec3{-4, 12, 0});
        });
        EXPECT_GT(most, 1) << c.target;
        EXPECT_LE(most, bound) << c.speed << " " << c.interval << " " << c.target;
    }
    // The hook is static and outlives the test, while the virus it captured belongs to this one.
    // Left set, it would aim the rockets of later tests at that object.
    RockBullet::GetBarrierTran = nullptr;
}

// Bolts, two a shot, whose speed is their interval, climb the whole field before they park: from the
// bottom of the field at the table's interval and at slower and faster ones they stay within the bound.
TEST_F(BulletTest, ThunderBoltsInFlightStayWithinTheirBound) {
    gun->transform().SetLocalPosition({0, -9.5f, 0});
    // A shorter interval makes bolts both more frequent and slower, so 0.5 is the hardest of the
    // three on the bound.
    for (float interval : {0.9f, 2.0f, 0.5f}) {
        BulletManager::Instance().Clean();
        auto thunder = Make({.FirePower = 6, .FireScale = 1.5f, .NetScale = 2, .FireDistance = interval, .Type = ShooterType::Thunder});
        const int bound = thunder->BulletsInFlightAtMost(thunder->distance());
        BulletType key{};
        std::string_view path;
        ASSERT_TRUE(thunder->BulletPool(key, path));
        EXPECT_EQ(key, BulletType::Thunder);
        // The run has to be this long for the slow bolts: speed 0.5 at 45 degrees climbs 0.35
        // units a second, about 32 units in 90 s, so the early bolts can leave while others are
        // still being fired.
        const int most = MostInFlight<ThunderBullet>(*this, *thunder, BulletType::Thunder, interval, 90, [](int) {});
        EXPECT_GT(most, bound / 2) << interval << ": the bound is not far above what flies";
        EXPECT_LE(most, bound) << interval;
    }
}

TEST_F(BulletTest, RocketWithoutVirusesFliesStraightAtFullSpeedOffTheTop) {
    // No hook at all, as opposed to a hook that returns null; the rocket must cope with both.
    RockBullet::GetBarrierTran = nullptr;
    auto* r = BulletManager::Instance().Spawn<RockBullet>(BulletType::Rocket, "GameObject/Bullet/bullet_weapon4");
    r->tran().SetLocalPosition({1, -4, 0});
    r->SetProperty(3, 1, 6);
    r->StartFollow(1);
    // 29 frames are 0.483 s, still inside the half second of waiting.
    Frames(29);
    EXPECT_EQ(r->tran().localPosition(), (engine::Vec3{1, -4, 0})) << "it waits half a second where it was launched";
    // Now about 1.5 s after the launch, roughly a second of it in flight, by which time the rocket
    // has reached its full speed of 6.
    Frames(60);
    EXPECT_EQ(r->logicAction(), RockBullet::Step::Moving);
    EXPECT_FLOAT_EQ(r->curSpeed(), 6);
    EXPECT_FLOAT_EQ(r->tran().localPosition().x, 1);
    // Three more seconds at speed 6 are 18 units, enough to carry it off the top.
    Frames(180);
    EXPECT_TRUE(r->isDirty);
    // A hit explodes it into a blast with its damage and size, for about one frame.
    r = BulletManager::Instance().Spawn<RockBullet>(BulletType::Rocket, "GameObject/Bullet/bullet_weapon4");
    r->tran().SetLocalPosition({0, 0, 0});
    r->SetProperty(11, 1.7f, 6);
    r->StartFollow(1);
    // The hit lands before any frame has run, so a rocket explodes even while it is still waiting.
    r->OnTriggerLogic(0);
    auto blast = Live<RockBombBullet>(BulletType::RocketBomb);
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_EQ(blast[0]->atk, 11);
    EXPECT_EQ(blast[0]->tran().localScale().x, 1.7f);
    Frames(2);
    EXPECT_TRUE(blast[0]->isDirty);
    EXPECT_EQ(EffectManager::Instance().Pool("eff_player_weapon4_hit").size(), 1u);
}

TEST_F(BulletTest, RocketSteersToTheTargetVirus) {
    engine::GameObject* virus = engine::GameObject::Create("virus", layer);
    // The virus is five units to the side of the rocket's start. A rocket flying straight up would
    // stay at least that far away, so coming within 0.6 takes real steering.
    virus->transform().SetLocalPosition({3, 5, 0});
    RockBullet::GetBarrierTran = [virus] { return &virus->transform(); };
    auto* r = BulletManager::Instance().Spawn<RockBullet>(BulletType::Rocket, "GameObject/Bullet/bullet_weapon4");
    r->tran().SetLocalPosition({-2, -4, 0});
    r->SetProperty(3, 1, 6);
    r->StartFollow(1);
    float best = 1e9f;
    for (int i = 0; i < 240 && !r->isDirty; ++i) {
        Frame();
        // Keeps the closest approach and not the last position, because nothing registers a hit
        // here and the rocket flies on past the virus.
        best = std::min(best, engine::Vec2::Distance(r->tran().localPosition().xy(), {3, 5}));
    }
    // Clears the static hook, which still refers to this test's virus.
    RockBullet::GetBarrierTran = nullptr;
    EXPECT_LT(best, 0.6f) << "it turns right, towards the virus";
}

TEST_F(BulletTest, ThunderBoltZigZagsInsideTwoUnitsOfItsLaunch) {
    auto* bolt = BulletManager::Instance().Spawn<ThunderBullet>(BulletType::Thunder, "GameObject/Bullet/bullet_weapon5");
    bolt->tran().SetLocalPosition({0, -5, 0});
    bolt->SetProperty(1, 1, 1, 4, 45);
    bolt->OnStart();
    int turns = 0;
    // The bolt's angle changes sides at every turn, so comparing it with that of the frame before
    // counts the turns.
    float last = bolt->startAngle();
    while (!bolt->isDirty) {
        Frame();
        // Once parked the bolt lies at x = 5000, which would break the check on its sideways
        // reach.
        if (!bolt->isDirty) {
            // The bolt may swing one unit to either side of its launch line. It turns after
            // crossing that limit, so one frame of travel at speed 4 is allowed on top.
            EXPECT_LE(std::fabs(bolt->tran().localPosition().x), 1 + 4 * kStep);
            if (bolt->startAngle() != last) ++turns;
            last = bolt->startAngle();
        }
    }
    EXPECT_GE(turns, 4);
}

TEST_F(BulletTest, BoomerangReturnsToItsWeaponAndParksThere) {
    auto* b = BulletManager::Instance().Spawn<BoomerangBullet>(BulletType::Boomerang, "GameObject/Bullet/bullet_weapon6");
    // Launched from the gun itself, so the way out and the way back have the same end point.
    b->tran().SetPosition(gun->transform().position());
    b->SetProperty(2, 1, 10, &gun->transform());
    b->OnTriggerLogic(0);
    EXPECT_FALSE(b->isDirty) << "it never parks on a hit";
    int frames = 0;
    bool wentBack = false;
    while (!b->isDirty && frames < 600) {
        Frame();
        // Remembers that the return phase was seen, so the result does not depend on what isBack
        // gives once the boomerang has parked.
        wentBack = wentBack || b->isBack();
        ++frames;
    }
    EXPECT_TRUE(wentBack);
    EXPECT_TRUE(b->isDirty);
}

TEST_F(BulletTest, DefenseOrbSpiralsOutAroundTheShip) {
    // The ship has to exist first: it is the centre the orb circles, and the radius below is
    // measured from it.
    Player* p = RoleManager::Instance().LeaderSpawn();
    ASSERT_NE(p, nullptr);
    auto* orb = BulletManager::Instance().Spawn<DefenseBullet>(BulletType::DefenseBullet, "GameObject/Bullet/bullet_weapon7");
    orb->SetProperty(3, 90, 1);
    ASSERT_NE(orb->trail, nullptr);
    EXPECT_TRUE(orb->trail->activeSelf());
    // After a second and a half the spiral is finished and the orb keeps to its largest radius.
    Frames(90);
    const float r = engine::Vec2::Distance(orb->tran().position().xy(), p->transform().position().xy());
    EXPECT_NEAR(r, DefenseBullet::MAX_RADIUS, 1e-3);
    orb->OnTriggerLogic(0);
    // An orb survives its hits, so it takes the general clean to park it.
    EXPECT_FALSE(orb->isDirty);
    BulletManager::Instance().Clean();
    // The trail has to be switched off with the orb. The check works because the parked object
    // stays in the pool.
    EXPECT_FALSE(orb->trail->activeSelf());
    // The orb has been turning for 90 frames, yet after the clean its angle reads 90.
    EXPECT_EQ(orb->curAngle(), 90);
}

}  // namespace
