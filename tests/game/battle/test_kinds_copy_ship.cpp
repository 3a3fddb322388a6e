// The copier, the kinds that act on the ship (slower, tracker, blaster), the teamer and the sprinter.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/viruses/VenomBlaster.h"
#include "game/battle/viruses/VenomCopy.h"
#include "game/battle/viruses/VenomSlower.h"
#include "game/battle/viruses/VenomSprinter.h"
#include "game/battle/viruses/VenomTeamer.h"
#include "game/battle/viruses/VenomTeamerCaptured.h"
#include "game/battle/viruses/VenomTeamerHand.h"
#include "game/battle/viruses/VenomTracker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteText.h"
#include "game/battle/viruses/VenomScanner.h"
#include "game/battle/widgets/LineSprite.h"
#include "tests/game/battle/test_kinds_fixture.h"

using namespace battletest;

namespace {
constexpr int kCopy3 = 58;  // three generations
// The digit in these names is the number of generations, which decides both who may be copied or
// held and how many kills a virus is worth.
constexpr int kCommon1 = 1;
constexpr int kCommon2 = 2;
constexpr int kCommon3 = 3;

}  // namespace

// ---- Copier ---------------------------------------------------------------------------------------------

TEST_F(KindTest, CopierSwallowsASmallerVirusAndReleasesACopyTwoSecondsAfterItArrives) {
    auto* c = Place<VenomCopy>(kCopy3, 50, {0, 0});
    ASSERT_NE(c, nullptr);
    VenomCommon* v = Place(kCommon2, 33, {1.2f, 0});
    // A virus of n generations is worth 2^(n-1) kills: 4 for the copier and 2 for the other.
    const int need = GameData::NeedHitCount;  // 4 + 2
    const int show = GameData::ShowValue;
    Seconds(1.9f);
    EXPECT_FALSE(c->IsCopying()) << "no copy in the first two seconds";
    // Turned towards the copier just before the wait is over. This heading is also the one the
    // copy's direction is later taken from.
    v->SetMoveSpeed(90, v->GetInitMoveSpeed());  // heading left
    Seconds(0.3f);
    ASSERT_TRUE(c->IsCopying());
    EXPECT_TRUE(v->GetIsCopyProess());
    // A virus that is being swallowed is closed to other copiers.
    EXPECT_FALSE(v->GetCanCopy());
    // About 3.25 s after the start. The flight has ended, and the two seconds until the release
    // count from the arrival.
    Seconds(1.05f);
    EXPECT_FALSE(v->gameObject().activeSelf()) << "arrived: off the field";
    EXPECT_FALSE(v->GetIsDie()) << "without dying";
    EXPECT_EQ(Live().size(), 1u);
    Seconds(2.05f);
    std::vector<VenomCommon*> live = Live();
    ASSERT_EQ(live.size(), 2u);
    // The list's order isn't fixed, so the copy is whichever of the two isn't the original.
    VenomCommon* copy = live[0] == c ? live[1] : live[0];
    EXPECT_NE(dynamic_cast<VenomCopy*>(copy), nullptr);
    EXPECT_FLOAT_EQ(copy->GetBallVO().HitCount, 33) << "the swallowed virus's hit count";
    // Away from where the swallowed virus was heading (left), so to the right.
    EXPECT_NEAR(Heading(copy->GetCurrMoveSpeed()), -90, 1e-2f);
    // Its kills leave the target; the new copier's join it.
    EXPECT_EQ(GameData::NeedHitCount, need - 2 + 4);
    EXPECT_EQ(GameData::ShowValue, show - 2 + 4);
    EXPECT_EQ(GameData::HitCount, 0);
    EXPECT_EQ(Count("BATTLE_SET_PROGRESS"), 0);
}

TEST_F(KindTest, CopierLeavesAloneWhatItMayNotCopy) {
    struct Case {
        const char* what;
        int row;
        engine::Vec2 copier;
        bool pause, kill;
    } cases[] = {{"a copier", 57, {0, 0}, false, false},
                 {"as many generations", kCommon3, {0, 0}, false, false},
                 {"more generations", 4, {0, 0}, false, false},
                 {"a paused virus", kCommon2, {0, 0}, true, false},
                 {"near the edge", kCommon2, {3.8f, 0}, false, false}};
    for (const auto& k : cases) {
        auto* c = Place<VenomCopy>(kCopy3, 50, k.copier);
        VenomCommon* v = Place(k.row, 10, {k.copier.x - 1.2f, k.copier.y});
        if (k.pause) v->Pause();
        // Three seconds go well past the two-second wait, so a copy that was allowed would have
        // started by now.
        Seconds(3);
        EXPECT_FALSE(c->IsCopying()) << k.what;
        EXPECT_FALSE(v->GetIsCopyProess()) << k.what;
        c->Clean();
        v->Clean();
    }
}

TEST_F(KindTest, TwoCopiersReachingOneVirusTheFirstTakesItTheSecondIsReady) {
    auto* a = Place<VenomCopy>(kCopy3, 50, {-1, 0});
    auto* b = Place<VenomCopy>(kCopy3, 50, {1, 0});
    // The virus lies midway between the two, so which copier gets it is left open; the checks ask
    // who won and look at the other one.
    VenomCommon* v = Place(kCommon1, 10, {0, 0});
    Seconds(2.2f);
    EXPECT_EQ(v->GetCopyerTarget() == a || v->GetCopyerTarget() == b, true);
    VenomCopy* other = v->GetCopyerTarget() == a ? b : a;
    // The loser must not be left in a half-started copy, or it would never copy again.
    EXPECT_FALSE(other->IsCopying());
    EXPECT_TRUE(other->GetIsCanCopyNow()) << "the second returns to ready";
}

TEST_F(KindTest, AFailAndReviveDuringTheCopyKeepTheSwallowedKillsAndTheLevelStillPasses) {
    // Fail inside the flight and revive, and fail inside the copy window and revive.
    for (float failAt : {2.5f, 4.0f}) {
        // The round before leaves its totals behind. Each round must start from zero for kills and
        // target to meet again.
        GameData::NeedHitCount = GameData::HitCount = GameData::ShowValue = 0;
        auto* c = Place<VenomCopy>(kCopy3, 8, {0, 0});
        VenomCommon* v = Place(kCommon2, 6, {1.2f, 0});
        Seconds(failAt);
        GameData::IsDie = true;
        BallManager::Instance().Pause();
        Seconds(3);
        GameData::IsDie = false;
        BallManager::Instance().Continue();
        // Enough for the rest of the flight and the full two-second window in either case.
        Seconds(4);
        EXPECT_FALSE(v->gameObject().activeSelf()) << failAt;
        ASSERT_EQ(Live().size(), 2u) << "the copy came out after the revive, " << failAt;
        // Kill everything: the level passes at the last kill.
        Bullet* b = MakeBullet(BulletType::Rocket, 100, {5, 5});
        // The inner loop walks a copy of the list, so children born from a split are hit in the
        // next round. Few generations need few rounds; 20 is only a bound.
        for (int i = 0; i < 20 && !Live().empty(); ++i)
            for (VenomCommon* x : Live()) {
                // A virus may be ignoring bullets at this point; switched off so that every direct
                // hit counts.
                x->IgnoreBulletCollision(false);
                x->Hitting(engine::Vec2{}, *b);
            }
        EXPECT_TRUE(Live().empty()) << failAt;
        EXPECT_EQ(GameData::HitCount, GameData::NeedHitCount) << failAt;
        EXPECT_EQ(GameData::ShowValue, 0) << failAt;
        b->gameObject().SetActive(false);
        (void)c;
    }
    // One pass for each of the two rounds, as the notifications are not cleared in between.
    EXPECT_EQ(Count("GAME_PASS"), 2);
}

TEST_F(KindTest, ACopierThatDiesWhileCopyingStillReleasesTheCopy) {
    auto* c = Place<VenomCopy>(kCopy3, 8, {0, 0});
    Place(kCommon2, 6, {1.2f, 0});
    Seconds(3.5f);  // arrived, copy on its way
    ASSERT_TRUE(c->IsCopying());
    // The copier dies: it splits into two copiers, its copy still comes.
    Bullet* b = MakeBullet(BulletType::Rocket, 8, {5, 5});
    c->IgnoreBulletCollision(false);
    c->Hitting(engine::Vec2{}, *b);
    // Only the copier's two children are on the field: the swallowed virus has already left it and
    // the copy isn't out yet.
    EXPECT_EQ(Live().size(), 2u);
    Seconds(2);
    // The two children and the copy, so the release doesn't depend on the copier still being
    // alive.
    EXPECT_EQ(Live().size(), 3u);
}

TEST_F(KindTest, AStillVirusGivesTheCopyAStraightUpHeading) {
    auto* c = Place<VenomCopy>(kCopy3, 8, {0, 0});
    VenomCommon* v = Place(kCommon2, 6, {1.2f, 0});
    // With no velocity there is no direction to reverse. Normalising a zero vector could put NaN
    // into the copy's speed, so the heading must fall back to straight up.
    v->Slowing(0);  // frozen: no velocity at all
    Seconds(5.5f);
    std::vector<VenomCommon*> live = Live();
    ASSERT_EQ(live.size(), 2u);
    VenomCommon* copy = live[0] == c ? live[1] : live[0];
    const engine::Vec3 s = copy->GetCurrMoveSpeed();
    EXPECT_FALSE(std::isnan(s.x) || std::isnan(s.y));
    EXPECT_NEAR(Heading(s), 0, 1e-3f);
}

// ---- Slower ---------------------------------------------------------------------------------------------

TEST_F(KindTest, SlowerScanRangeGrowsWithItsGenerations) {
    struct Case {
        int generations;
        float radius;
    } cases[] = {{1, 3.5f}, {2, 5}, {3, 6}, {4, 8}, {5, 10}};
    for (const auto& c : cases) {
        // The rows from 11 on are slowers of one generation, two and so on, so 10 plus the number
        // picks the row.
        auto* s = Place<VenomSlower>(10 + c.generations, 10, {0, 0});
        ASSERT_NE(s, nullptr);
        Frame();
        EXPECT_FLOAT_EQ(s->GetScanner()->Radius, c.radius) << c.generations;
        s->Clean();
    }
}

TEST_F(KindTest, EachSlowerHoldsTheShipUnderItsOwnKey) {
    Player* ship = Ship({0, -6});
    ASSERT_NE(ship, nullptr);
    // One, two and three slowers holding the ship: 60 x (1 - 0.93), x (1 - 0.94), x (1 - 0.95).
    const float targets[] = {60, 4.2f, 3.6f, 3.0f};
    std::vector<VenomSlower*> slowers;
    EXPECT_NEAR(ship->TargetApproachSpeed(), targets[0], 1e-3f);
    for (int i = 1; i <= 3; ++i) {
        // They stand at x = -2, 0 and 2, two units above the ship. The outer ones are about 2.83
        // away, inside the 3.5 reach of one generation.
        slowers.push_back(Place<VenomSlower>(11, 10, {-2.0f + 2.0f * static_cast<float>(i - 1), -4}));
        Seconds(0.3f);
        EXPECT_NEAR(ship->TargetApproachSpeed(), targets[i], 1e-3f) << i;
        EXPECT_TRUE(slowers.back()->Beam()->Renderer()->enabled()) << "the beam shows";
    }
    // One dies: the others still hold the ship.
    Bullet* b = MakeBullet(BulletType::Rocket, 100, {5, 5});
    slowers[0]->Hitting(engine::Vec2{}, *b);
    Seconds(0.2f);
    // Back to the value for two, so a slower's death gives up its own hold and leaves the others'.
    EXPECT_NEAR(ship->TargetApproachSpeed(), targets[2], 1e-3f);
    // The ship leaves the range: the speed is back and the beams are hidden.
    ship->transform().SetPosition({0, 8, 0});
    Seconds(0.5f);
    EXPECT_NEAR(ship->TargetApproachSpeed(), targets[0], 1e-3f);
    EXPECT_FALSE(slowers[1]->Beam()->Renderer()->enabled());
}

TEST_F(KindTest, ADeadShipIsNotSlowedAgainUntilItsRevive) {
    Player* ship = Ship({0, -6});
    auto* s = Place<VenomSlower>(11, 10, {0, -4});
    Seconds(0.3f);
    ASSERT_NE(s->SlowPlayer(), nullptr);
    // The hold is lifted before the death while the slower stays in range and goes on scanning.
    // Without a check for the dead ship it would take hold again at its next scan.
    ship->RecoverSpeed(s->SlowKey());
    ship->Die();
    Seconds(0.3f);
    EXPECT_NEAR(ship->TargetApproachSpeed(), 60, 1e-3f);
}

// ---- Tracker --------------------------------------------------------------------------------------------

TEST_F(KindTest, TrackerTentacleFacingTheShip) {
    struct Case {
        float degrees;
        int tentacle;
    } cases[] = {{0, 0}, {10, 0}, {23, 1}, {90, 4}, {-10, 0}, {-23, 15}, {180, 8}, {-90, 12}};
    for (const auto& c : cases) EXPECT_EQ(VenomTracker::FacingTentacle(c.degrees, 16), c.tentacle) << c.degrees;
}

TEST_F(KindTest, TrackerIgnoresTheShipForASecondThenSteersAfterIt) {
    Ship({2, -3});
    auto* t = Place<VenomTracker>(24, 10, {0, -3});  // four generations: a long reach; standing still
    ASSERT_NE(t, nullptr);
    Seconds(0.9f);
    EXPECT_FALSE(t->GetIsTracked());
    Seconds(0.3f);
    ASSERT_TRUE(t->GetIsTracked());
    // The tentacle facing the ship stretches first.
    engine::Transform* facing = t->Tentacle(0);
    engine::Transform* far = t->Tentacle(8);
    ASSERT_NE(facing, nullptr);
    Seconds(0.35f);
    EXPECT_GT(facing->localPosition().xy().Length(), far->localPosition().xy().Length());
    // Steered round towards the ship (to its right).
    Seconds(1);
    const engine::Vec3 v = t->GetCurrMoveSpeed();
    // It stood still at first, so a rightward speed of more than half its normal one can only come
    // from the steering.
    EXPECT_GT(v.x, 0.5f * t->GetInitMoveSpeed().Length());
    // Outside the game the target stays but the steering stops.
    GameData::GameState = GameStateType::Result;
    const engine::Vec3 before = t->GetCurrMoveSpeed();
    // Turned straight down, away from the ship. If the steering were still at work, the heading
    // would have changed within the next half second.
    t->SetMoveSpeed(180, t->GetInitMoveSpeed());
    Seconds(0.5f);
    EXPECT_TRUE(t->GetIsTracked());
    EXPECT_NEAR(std::fabs(Heading(t->GetCurrMoveSpeed())), 180, 1e-2f);
    (void)before;
}

// ---- Teamer ---------------------------------------------------------------------------------------------

TEST_F(KindTest, TeamerHandsTakeVirusesOfAsManyGenerationsOrFewer) {
    struct Case {
        int row;
        bool taken;
    } cases[] = {{kCommon1, true}, {kCommon2, true}, {kCommon3, false}, {47, false} /* an obstacle */};
    for (const auto& c : cases) {
        auto* t = Place<VenomTeamer>(52, 50, {0, 0});  // two generations
        ASSERT_NE(t, nullptr);
        ASSERT_FALSE(t->Hands().empty());
        VenomTeamerHand* hand = t->Hands()[0];
        // The hand's place in the world, so the virus is created right inside its trigger and a
        // few frames are enough for the hold.
        const engine::Vec3 at = hand->transform().position();
        VenomCommon* v = Place(c.row, 10, {at.x, at.y});
        Frames(3);
        EXPECT_EQ(v->GetCaptured() != nullptr, c.taken) << c.row;
        t->Clean();
        v->Clean();
    }
}

TEST_F(KindTest, ATeamersDeathLetsItsVirusesGoAndAHoldThatEndsFreesTheHand) {
    auto* t = Place<VenomTeamer>(53, 50, {0, 0});
    VenomTeamerHand* hand = t->Hands()[0];
    const engine::Vec3 at = hand->transform().position();
    VenomCommon* v = Place(kCommon1, 10, {at.x, at.y});
    Frames(3);
    ASSERT_NE(v->GetCaptured(), nullptr);
    ASSERT_EQ(hand->HeldVenom(), v);
    // Held: at the hand every frame, walls ignored.
    Frames(30);
    // (The hands turn after the hold has put it there: a frame's turn apart.)
    EXPECT_LT((v->transform().position().xy() - hand->BindPos->position().xy()).Length(), 0.05f);
    // The held virus dies: the hand is free again.
    Bullet* b = MakeBullet(BulletType::Rocket, 100, {5, 5});
    // The hit goes to the held virus itself. Its death has to clear the hand's side of the hold
    // too, or the hand would keep pointing at a pooled object.
    v->Hitting(engine::Vec2{}, *b);
    EXPECT_EQ(hand->HeldVenom(), nullptr);
    // The pooled virus is reused and held by another teamer's hand; the first teamer's death lets go
    // of nothing that is not its own.
    auto* t2 = Place<VenomTeamer>(53, 50, {0, 4});
    VenomTeamerHand* hand2 = t2->Hands()[0];
    const engine::Vec3 at2 = hand2->transform().position();
    VenomCommon* w = Place(kCommon1, 10, {at2.x, at2.y});
    // The reuse is what makes the next step a real test: the first teamer once held this very
    // object, and a leftover link would let it go by mistake.
    EXPECT_EQ(w, v) << "the pool hands the same object out again";
    Frames(3);
    ASSERT_EQ(hand2->HeldVenom(), w);
    t->Hitting(engine::Vec2{}, *b);
    EXPECT_NE(w->GetCaptured(), nullptr) << "still held by the second teamer";
    // The second teamer dies: its virus moves on, bouncing off walls again.
    for (VenomCommon* x : Live())
        if (x == t2) x->Hitting(engine::Vec2{}, *b);
    EXPECT_EQ(w->GetCaptured(), nullptr);
}

TEST_F(KindTest, ATeamerHeldByAnotherTakesNoTeamer) {
    auto* big = Place<VenomTeamer>(54, 50, {0, 0});
    VenomTeamerHand* hand = big->Hands()[0];
    const engine::Vec3 at = hand->transform().position();
    auto* small = Place<VenomTeamer>(52, 50, {at.x, at.y});
    Frames(3);
    ASSERT_NE(small->GetCaptured(), nullptr);
    // A teamer comes to the held teamer's hand: not taken; a common virus is.
    VenomTeamerHand* sh = small->Hands()[1];
    // The trigger is called directly with viruses that are far from the hand, so only the rule for
    // taking is tested and no frame has to run.
    sh->OnTriggerEnter2D(*Place<VenomTeamer>(51, 5, {-3, -3})->GetCollider());
    EXPECT_EQ(sh->HeldVenom(), nullptr);
    sh->OnTriggerEnter2D(*Place(kCommon1, 5, {3, -3})->GetCollider());
    EXPECT_NE(sh->HeldVenom(), nullptr);
}

// ---- Sprinter -------------------------------------------------------------------------------------------

TEST_F(KindTest, SprinterDashesAtOnePointFourForHalfOfEveryThreeSeconds) {
    auto* s = Place<VenomSprinter>(38, 10, {0, -4}, false);
    ASSERT_NE(s, nullptr);
    s->SetMoveSpeed(0, s->GetInitMoveSpeed());
    auto step = [s] {
        const float y = s->transform().position().y;
        return y;
    };
    // One second in is still the normal half of the cycle, so the distance covered in the next
    // frame gives the plain speed.
    Seconds(1.0f);
    float y0 = step();
    Frame();
    const float normal = step() - y0;
    Seconds(1.0f);  // now in the sprint
    // About 2 s into the cycle; the sprint runs from 1.5 s to 3 s.
    EXPECT_FLOAT_EQ(s->SpeedFactor(), 1.4f);
    y0 = step();
    Frame();
    EXPECT_NEAR((step() - y0) / normal, 1.4f, 1e-3f);
    // A pause keeps the phase: 0.3 s of sprint were left before it, 0.3 s after it.
    Seconds(0.67f);
    s->Pause();
    Seconds(5);
    EXPECT_FLOAT_EQ(s->SpeedFactor(), 1.4f);
    s->Continue();
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(s->SpeedFactor(), 1.4f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(s->SpeedFactor(), 1.0f);
}

// ---- Blaster --------------------------------------------------------------------------------------------

TEST_F(KindTest, ALastGenerationBlasterSwellsForASecondBeforeItExplodes) {
    auto* last = Place<VenomBlaster>(41, 10, {0, 0});
    auto* two = Place<VenomBlaster>(42, 10, {3, 3});
    Bullet* b = MakeBullet(BulletType::Rocket, 10, {5, 5});
    two->Hitting(engine::Vec2{}, *b);
    EXPECT_TRUE(two->GetIsDie()) << "two generations split at once";
    // The count reaches 0 but the death waits: the blaster swells for a second first, and until
    // then it is neither dead nor counted as a kill.
    last->Hitting(engine::Vec2{}, *b);
    EXPECT_FALSE(last->GetIsDie());
    EXPECT_TRUE(last->IsExploding());
    EXPECT_EQ(last->GetHitText()->text(), "0");
    const int kills = GameData::HitCount;
    Seconds(0.9f);
    EXPECT_FALSE(last->GetIsDie());
    // 1.1 s after the hit in total, so the second has just run out.
    Seconds(0.2f);
    EXPECT_TRUE(last->GetIsDie());
    EXPECT_EQ(GameData::HitCount, kills + 1);
    EXPECT_EQ(EffectManager::Instance().Pool(VenomBlaster::EXPLO_NAME).size(), 1u) << "the explosion effect";
}

TEST_F(KindTest, ABlastSetsOffNearlyDeadBlastersAround) {
    struct Case {
        float share;  // of the neighbour's maximum
        float max;
        bool setOff;
    } cases[] = {{0.1f, 100, true}, {0.05f, 100, true}, {0.5f, 100, false}, {1.0f, 1, true}, {0.2f, 100, false}};
    for (const auto& c : cases) {
        auto* a = Place<VenomBlaster>(41, 10, {-1, 0});
        auto* n = Place<VenomBlaster>(41, c.max, {1, 0});
        n->SetHP(c.share * c.max);
        Bullet* b = MakeBullet(BulletType::Rocket, 10, {5, 5});
        a->Hitting(engine::Vec2{}, *b);
        // The first blaster has exploded by now and the neighbour has only begun to swell. It
        // needs a second of its own, so its death is checked after another 1.1 s.
        Seconds(1.1f);
        ASSERT_TRUE(a->GetIsDie());
        EXPECT_EQ(n->IsExploding(), c.setOff) << c.share << " of " << c.max;
        Seconds(1.1f);
        EXPECT_EQ(n->GetIsDie(), c.setOff) << c.share << " of " << c.max;
        n->Clean();
        b->gameObject().SetActive(false);
    }
}

TEST_F(KindTest, CleaningTheFieldSetsOffNoBlaster) {
    // The swelling one is cleaned first, then the nearly dead one next to it.
    auto* a = Place<VenomBlaster>(41, 10, {-1, 0});
    auto* n = Place<VenomBlaster>(41, 100, {1, 0});
    // 5 of 100 is a share that a blast next to it would set off, so any explosion during the
    // cleaning would show on this one.
    n->SetHP(5);
    Bullet* b = MakeBullet(BulletType::Rocket, 10, {5, 5});
    a->Hitting(engine::Vec2{}, *b);  // swelling
    Seconds(0.5f);
    // The totals are taken after the hit and before the cleaning, so any change belongs to the
    // cleaning or to what follows it.
    const int progress = Count("BATTLE_SET_PROGRESS");
    const int kills = GameData::HitCount;
    const int coins = hooks->coinDrops;
    BallManager::Instance().Clean();
    EXPECT_TRUE(Live().empty());
    // Longer than the one-second swelling, so an explosion still pending after the cleaning would
    // happen in this time.
    Seconds(3);
    EXPECT_TRUE(Live().empty()) << "no virus is left active";
    EXPECT_FALSE(n->IsExploding());
    EXPECT_EQ(Count("BATTLE_SET_PROGRESS"), progress);
    EXPECT_EQ(GameData::HitCount, kills);
    EXPECT_EQ(hooks->coinDrops, coins);
}

TEST_F(KindTest, TheShipInsideTheBlastFailsUnlessProtected) {
    for (bool hurt : {false, true}) {
        // The first round kills the ship. Hits are ignored while it is dead, so without this the
        // second round's blaster would not even start to swell.
        GameData::IsDie = false;
        GameData::IsHurt = hurt;
        Player* ship = Ship({0, -5});
        auto* a = Place<VenomBlaster>(41, 10, {0, -3});
        Bullet* b = MakeBullet(BulletType::Rocket, 10, {5, 5});
        a->Hitting(engine::Vec2{}, *b);
        // Earlier rounds stay in the count, so the check below compares with the number from
        // before the explosion.
        const int fails = Count("GAME_FAIL");
        // A second of swelling and some time for the blast to reach the ship two units below.
        Seconds(1.3f);
        EXPECT_EQ(Count("GAME_FAIL"), fails + (hurt ? 0 : 1)) << hurt;
        EXPECT_EQ(GameData::IsDie, !hurt);
        b->gameObject().SetActive(false);
        (void)ship;
        Seconds(1);  // the blast is over
    }
}
