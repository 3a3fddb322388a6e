// Virus motion: entry and split headings, wall bounces, re-entry, slow, freeze, pause and push.
#include "BattleFixture.h"

using namespace battletest;
using engine::Vec3;

namespace {
// Works out to 0.348, so the start positions below, such as -5.4 + 0.348 + 0.02 = -5.032, put the
// circle's edge 0.02 units short of a wall.
constexpr float kRadius = 0.58f * 0.6f;  // "Venom" row 1 has scale 0.6
// Moves negative headings up by a full turn, so a range across straight down can be tested as one
// interval: -175 becomes 185, while 175 stays as it is.
float Wrapped(float heading) { return heading < 0 ? heading + 360 : heading; }
}  // namespace

// The heading differs from spawn to spawn, so 40 samples are held against the range 170 to 189
// degrees, about ten to either side of straight down. The speed has to be 1.55 whatever the
// heading.
TEST_F(BattleTest, ReleasedVirusEntersHeadingDown) {
    for (int i = 0; i < 40; ++i) {
        VenomCommon* v = SpawnRow(1, 5, {0, 10.2f});
        ASSERT_NE(v, nullptr);
        float h = Wrapped(Heading(v->GetCurrMoveSpeed()));
        EXPECT_GE(h, 170 - 1e-3f);
        EXPECT_LT(h, 190 - 1 + 1e-3f);
        EXPECT_NEAR(v->GetCurrMoveSpeed().Length(), 1.55f, 1e-4f);
        v->Clean();
    }
}

// Splitting one parent has to leave exactly two live viruses, one per side. Headings count
// counter-clockwise from up, so Dir 1 goes up and to the left (30 to 79 degrees) and Dir -1 up and
// to the right (-80 to -31).
TEST_F(BattleTest, SplitChildrenHeadUpwardsToEachSide) {
    for (int i = 0; i < 40; ++i) {
        UseLevel();
        BallVO parent;
        parent.Type = 0;
        parent.HitCount = 6;
        parent.DivideID = 1;
        BallManager::Instance().Divide({0, 0, 0}, parent);
        std::vector<engine::Transform*> live = BallManager::Instance().GetBarrierTrans();
        ASSERT_EQ(live.size(), 2u);
        VenomCommon* first = live[0]->gameObject().GetComponent<VenomCommon>();
        VenomCommon* second = live[1]->gameObject().GetComponent<VenomCommon>();
        // The test does not rely on the order of the live list; it sorts the pair by Dir before
        // checking the ranges.
        if (first->GetBallVO().Dir != 1) std::swap(first, second);
        EXPECT_EQ(first->GetBallVO().Dir, 1);
        EXPECT_EQ(second->GetBallVO().Dir, -1);
        float a = Heading(first->GetCurrMoveSpeed()), b = Heading(second->GetCurrMoveSpeed());
        EXPECT_TRUE(a >= 30 - 1e-3f && a < 79 + 1e-3f) << a;
        EXPECT_TRUE(b >= -80 - 1e-3f && b < -31 + 1e-3f) << b;
        // This flag marks a child that may still bounce off the top wall. The wall test below
        // expects it to be false once the bounce is over.
        EXPECT_TRUE(first->GetIsTop());
        first->Clean();
        second->Clean();
    }
}

// A side wall mirrors the heading by changing its sign, 60 to -60. The top wall mirrors it about
// the horizontal, 30 to 180 - 30 = 150 and -45 to -180 + 45 = -135. The speed must not change.
TEST_F(BattleTest, BouncesOffEachWall) {
    struct Case {
        const char* wall;
        Vec3 start;
        float heading;   // degrees from up, counter-clockwise
        float expected;  // after the bounce
        bool child;      // started as a child of a split (the top wall bounces only those)
    } cases[] = {
        {"left", {-5.4f + kRadius + 0.02f, 0}, 60, -60, false},
        {"right", {5.4f - kRadius - 0.02f, 0}, -60, 60, false},
        {"right, steep", {5.4f - kRadius - 0.02f, 2}, -20, 20, false},
        {"top", {1, 9.6f - kRadius - 0.02f}, 30, 150, true},
        {"top, from the right", {-1, 9.6f - kRadius - 0.02f}, -45, -135, true},
    };
    for (const Case& c : cases) {
        VenomCommon* v = SpawnRow(1, 5, c.start);
        if (c.child) v->Divide(v->GetBallVO());
        // Position and heading are set after the split call, so the case's own values apply
        // whatever the split has set.
        v->transform().SetLocalPosition(c.start);
        v->SetMoveSpeed(c.heading, v->GetInitMoveSpeed());
        // Six frames carry the virus 0.155 units. In the steep case the sideways share is 1.55 *
        // sin 20 = 0.53 units per second, or 0.053 units, which still covers the 0.02 gap.
        Frames(6);
        EXPECT_NEAR(Heading(v->GetCurrMoveSpeed()), c.expected, 1e-2f) << c.wall;
        EXPECT_NEAR(v->GetCurrMoveSpeed().Length(), 1.55f, 1e-4f) << c.wall;
        EXPECT_FALSE(v->GetIsTop()) << c.wall;
        v->Clean();
        Frame();
    }
}

TEST_F(BattleTest, TopWallLetsReleasedVirusesThroughAndBouncesOnlyOnce) {
    // A released virus coming back up passes the top.
    VenomCommon* v = SpawnRow(1, 5, {0, 9.6f - kRadius - 0.02f});
    v->SetMoveSpeed(0, v->GetInitMoveSpeed());
    Frames(6);
    EXPECT_NEAR(Heading(v->GetCurrMoveSpeed()), 0, 1e-3f);
    // The start at 9.232 plus 0.155 units of climb gives about 9.387.
    EXPECT_GT(v->transform().localPosition().y, 9.1f);
    v->Clean();
    Frame();

    // A child bounces the first time and passes the second.
    VenomCommon* child = SpawnRow(1, 5, {0, 0});
    child->Divide(child->GetBallVO());
    child->transform().SetLocalPosition({0, 9.6f - kRadius - 0.02f, 0});
    child->SetMoveSpeed(0, child->GetInitMoveSpeed());
    Frames(6);
    // Straight down may come out as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(Heading(child->GetCurrMoveSpeed())), 180, 1e-2f);
    Frames(30);  // away from the wall
    child->SetMoveSpeed(0, child->GetInitMoveSpeed());
    // After about 0.78 units of descent, 70 frames of climbing cover 1.8 units, enough to pass 9.6
    // if nothing turns the virus round.
    Frames(70);
    EXPECT_NEAR(Heading(child->GetCurrMoveSpeed()), 0, 1e-3f);
    EXPECT_GT(child->transform().localPosition().y, 9.6f);
}

// Reaching the bottom moves the virus to y 10.2 above the field and limits x to the range -3.4 to
// 3.4: -4.5 becomes -3.4, while 1.0 stays.
TEST_F(BattleTest, BottomWallSendsTheVirusBackOnTop) {
    struct Case {
        float x;
        float expectedX;
    } cases[] = {{-4.5f, -3.4f}, {4.8f, 3.4f}, {1.0f, 1.0f}, {-0.5f, -0.5f}};
    for (const Case& c : cases) {
        VenomCommon* v = SpawnRow(1, 5, {c.x, -9.6f + kRadius + 0.02f});
        v->SetMoveSpeed(180, v->GetInitMoveSpeed());
        Frames(3);
        Vec3 p = v->transform().localPosition();
        // The virus is already moving again when it is read, so the position gets a tolerance of
        // 0.1. InitPos holds the re-entry point itself and is checked more tightly.
        EXPECT_NEAR(p.x, c.expectedX, 0.1f) << c.x;
        EXPECT_NEAR(p.y, 10.2f, 0.1f) << c.x;
        EXPECT_NEAR(v->GetBallVO().InitPos.x, c.expectedX, 1e-3f) << c.x;
        EXPECT_EQ(v->GetBallVO().InitPos.y, 10.2f) << c.x;
        // Heading down and inwards.
        Vec3 vel = v->GetCurrMoveSpeed();
        EXPECT_LT(vel.y, 0);
        if (c.expectedX <= 0) {
            EXPECT_GE(vel.x, -1e-4f);
        } else {
            EXPECT_LE(vel.x, 1e-4f);
        }
        v->Clean();
        Frame();
    }
}

// The cases bracket the box: x 7.5 is outside and 6.5 inside, y 13.5 is outside and 12 inside. A
// virus put back starts at the top centre with a heading of 150 to 179.
TEST_F(BattleTest, LeavingTheBoxPutsTheVirusBack) {
    struct Case {
        Vec3 at;
        bool back;
    } cases[] = {{{7.5f, 0}, true}, {{-7.5f, 0}, true}, {{0, -12.5f}, true}, {{0, 13.5f}, true}, {{6.5f, 12}, false}};
    for (const Case& c : cases) {
        VenomCommon* v = SpawnRow(1, 5, c.at);
        v->Pause();  // no motion: only the box check moves it
        Frame();
        Vec3 p = v->transform().localPosition();
        if (c.back) {
            EXPECT_EQ(p, (Vec3{0, 10.2f, 0}));
            float h = Heading(v->GetCurrMoveSpeed());
            EXPECT_TRUE(h >= 150 - 1e-3f && h < 179 + 1e-3f) << h;
        } else {
            EXPECT_EQ(p, c.at);
        }
        v->Clean();
    }
}

// A slow starts at factor 0.3 and climbs evenly to 1 in a third of a second, so after a sixth it
// is 0.3 + 0.35 = 0.65. The factor scales the real speed too.
TEST_F(BattleTest, SlowRecoversAndFreezeHolds) {
    VenomCommon* v = SpawnRow(1, 5, {0, 0});
    v->SetMoveSpeed(180, v->GetInitMoveSpeed());
    v->Slowing(VenomCommon::SLOW_SPEED);
    Frames(10);  // 1/6 s
    EXPECT_NEAR(v->GetSlowDownSpeed(), 0.65f, 1e-4f);
    EXPECT_NEAR(v->GetCurrMoveSpeed().Length(), 0.65f * 1.55f, 1e-4f);
    Frames(10);  // 1/3 s
    EXPECT_NEAR(v->GetSlowDownSpeed(), 1.0f, 1e-4f);
    // A second slow starts over.
    v->Slowing(VenomCommon::SLOW_SPEED);
    Frames(10);
    EXPECT_NEAR(v->GetSlowDownSpeed(), 0.65f, 1e-4f);
    Frames(120);
    EXPECT_FALSE(v->GetIsSlow());

    // Frozen: further slows are ignored, it stands still until 2 s have passed.
    v->Slowing(0);
    Vec3 at = v->transform().localPosition();
    Frames(30);
    v->Slowing(VenomCommon::SLOW_SPEED);
    // With the 30 frames before, 110 have passed, just under the 120 that make 2 s. The 15 that
    // follow take it to 125, past the end of the freeze.
    Frames(80);
    EXPECT_EQ(v->GetSlowDownSpeed(), 0);
    EXPECT_EQ(v->transform().localPosition(), at);
    Frames(15);
    EXPECT_EQ(v->GetSlowDownSpeed(), 1);
    Frames(2);
    EXPECT_LT(v->transform().localPosition().y, at.y);
}

TEST_F(BattleTest, PausedVirusKeepsPositionAndTimers) {
    VenomCommon* v = SpawnRow(1, 5, {0, 0});
    v->SetMoveSpeed(180, v->GetInitMoveSpeed());
    v->Slowing(VenomCommon::SLOW_SPEED);
    BallManager::Instance().Pause();
    Vec3 at = v->transform().localPosition();
    // One second would be ample for the slow to recover, so a factor still at 0.3 shows that its
    // timer stood still as well.
    Frames(60);
    EXPECT_TRUE(v->GetIsPause());
    EXPECT_EQ(v->transform().localPosition(), at);
    EXPECT_NEAR(v->GetSlowDownSpeed(), 0.3f, 1e-6f);
    BallManager::Instance().Continue();
    Frames(10);
    EXPECT_FALSE(v->GetIsPause());
    EXPECT_NEAR(v->GetSlowDownSpeed(), 0.65f, 1e-4f);
    EXPECT_LT(v->transform().localPosition().y, at.y);
}

// The wave sits 0.2 units below the virus, so "away" is straight up, against the virus's own
// downward heading.
TEST_F(BattleTest, ShockWavePushesAwayFiveUnits) {
    VenomCommon* v = SpawnRow(1, 5, {0, 2});
    v->SetMoveSpeed(180, v->GetInitMoveSpeed());
    engine::GameObject* wave = engine::GameObject::Create("wave");
    wave->SetTag("ImpactWave");
    wave->transform().SetLocalPosition({0, 1.8f, 0});
    auto* c = wave->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.5f);
    c->SetIsTrigger(true);
    Frame();
    EXPECT_TRUE(v->GetIsImpact());
    // Switching the wave off after the contact frame shows that the push runs on without it. That
    // frame is already part of it, so the count starts at 1.
    wave->SetActive(false);
    int frames = 1;
    while (v->GetIsImpact() && frames < 60) {
        Frame();
        ++frames;
    }
    // 0.5 s, carrying it about 5 units away from the wave.
    EXPECT_NEAR(frames, 30, 1);
    // Five units in 0.5 s is about 0.17 units per frame, so the tolerance leaves room for roughly
    // one frame more or less.
    EXPECT_NEAR(v->transform().localPosition().y, 2 + 5, 0.25f);
}
