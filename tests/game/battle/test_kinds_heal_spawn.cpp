// The healing kinds and their scanner, the spawner and the splasher.
#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/battle/viruses/VenomHealer.h"
#include "game/battle/viruses/VenomRegenerationer.h"
#include "game/battle/viruses/VenomScanner.h"
#include "game/battle/viruses/VenomSpawner.h"
#include "game/battle/viruses/VenomSplasher.h"
#include "game/battle/viruses/VenomTeamer.h"
#include "game/battle/viruses/VenomTeamerCaptured.h"
#include "game/battle/viruses/VenomTeamerHand.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/widgets/LineSprite.h"
#include "tests/game/battle/test_kinds_fixture.h"

using namespace battletest;

namespace {
// These constants are row ids of the "Venom" table that Place hands to SpawnRow; the row decides
// the kind and how many generations the virus has.
constexpr int kHealer = 8;    // three generations
constexpr int kCommon1 = 1;   // a common virus of one generation
constexpr int kCommon2 = 2;
constexpr int kRegen = 31;    // one generation
// The spawner rows step up with the generations: 16 has one, 17 two and 18 three. Only the last
// two plan bursts.
constexpr int kSpawner3 = 18;
constexpr int kSpawner1 = 16;
constexpr int kSplasher3 = 28;
}  // namespace

// Drives a bare scanner on an object of its own, without a healer, and counts its three events
// while one virus is moved in, out and back in. The counters are captured by reference, so each
// expectation reads the running total and not the calls since the last check.
TEST_F(KindTest, ScannerReportsStaysAndOneRoundOfRemovals) {
    engine::GameObject* o = engine::GameObject::Create("scan");
    auto* s = o->AddComponent<VenomScanner>();
    s->Radius = 1;
    // The mask is a bit set with one bit per layer, so this looks at layer 8 alone. Place must
    // yield a virus whose collider is on that layer, or no event with a target would fire.
    s->LayerMask = 1u << 8;
    int stays = 0, removes = 0, process = 0;
    s->EventOnTargetStay.AddListener([&](engine::GameObject*) { ++stays; });
    s->EventOnRemoveTarget.AddListener([&](engine::GameObject*) { ++removes; });
    s->EventOnProcessTarget.AddListener([&] { ++process; });
    // Half a unit from the scanner at the origin, so inside its radius of 1. Place zeroes the
    // speed, so the virus leaves only when the test moves it.
    VenomCommon* v = Place(kCommon1, 10, {0.5f, 0});
    Seconds(0.5f);
    EXPECT_GT(stays, 1) << "a found object is reported at every scan";
    EXPECT_EQ(removes, 0);
    EXPECT_EQ(process, 30) << "the process event runs every frame";
    // About 5.7 units away, well outside the radius. The next scan misses the virus and reports
    // the removal; the second that follows shows that the report isn't repeated while it stays
    // away.
    v->transform().SetPosition({4, 4, 0});
    Seconds(1);
    EXPECT_EQ(removes, 1) << "the object that left is reported once";
    const int staysBefore = stays;
    Seconds(1);
    EXPECT_EQ(removes, 1);
    EXPECT_EQ(stays, staysBefore) << "empty scans stay silent";
    // Back inside the radius: a removed object isn't remembered as gone for good, and its stay
    // reports start again.
    v->transform().SetPosition({0.2f, 0, 0});
    Seconds(0.5f);
    EXPECT_GT(stays, staysBefore);
}

// Four injured viruses stand at the same distance from the healer, so the limit of three links,
// and not reach, is what leaves one out. The second healer is hurt worst, 10 of 100, which shows
// that its kind excludes it and not its health.
TEST_F(KindTest, HealerLinksThreeInjuredVirusesAtMostAndNeverAHealer) {
    auto* healer = Place<VenomHealer>(kHealer, 100, {0, 0});
    ASSERT_NE(healer, nullptr);
    std::vector<VenomCommon*> injured;
    const engine::Vec2 spots[] = {{1.2f, 0}, {-1.2f, 0}, {0, 1.2f}, {0, -1.2f}};
    for (engine::Vec2 p : spots) {
        VenomCommon* v = Place(kCommon2, 100, p);
        v->SetHP(50);
        injured.push_back(v);
    }
    auto* other = Place<VenomHealer>(kHealer, 100, {1, 1});
    other->SetHP(10);
    Seconds(0.5f);
    ASSERT_EQ(healer->LinkCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(healer->Link(i).Target, healer);
        EXPECT_NE(healer->Link(i).Target, other);
        ASSERT_NE(healer->Link(i).Line(), nullptr) << "each link draws its own line";
        EXPECT_TRUE(healer->Link(i).Line()->gameObject().activeSelf());
    }
    // One healed to full: its link goes and the fourth is linked at the next scan.
    VenomCommon* first = healer->Link(0).Target;
    // At full health the virus no longer qualifies. Three of the four candidates remain, so a
    // count of three after the wait is possible only if the one left out before has taken the free
    // place.
    first->SetHP(100);
    Seconds(0.5f);
    ASSERT_EQ(healer->LinkCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(healer->Link(i).Target, first);
    // A healer's death lets every link go.
    healer->Clean();
    // The healer can still be asked after Clean, because a cleaned virus is parked in the pool
    // instead of being destroyed.
    EXPECT_EQ(healer->LinkCount(), 0);
}

// Each heal is 2 % of the target's maximum, not of its current health, rounded up to a whole
// point: 100 gives 2, 30 gives 0.6 and so 1, 250 gives 5. The case with 30 is the one that would
// fail without the rounding.
TEST_F(KindTest, HealingRestoresTwoPercentEveryHalfSecondRoundedUp) {
    struct Case {
        float max, start, gainPerHeal;
    } cases[] = {{100, 50, 2}, {30, 10, 1}, {250, 100, 5}};
    for (const Case& c : cases) {
        auto* healer = Place<VenomHealer>(kHealer, 100, {0, 0});
        VenomCommon* v = Place(kCommon2, c.max, {1.2f, 0});
        v->SetHP(c.start);
        // Linked at the first scan, healed at once, then every 0.5 s.
        Seconds(0.3f);
        ASSERT_EQ(healer->LinkCount(), 1) << c.max;
        // Measured after the link's immediate heal, so that only the periodic ones count. The two
        // seconds that follow hold four of them: for a maximum of 250 that is 4 * 5 = 20 points.
        const float linked = v->GetHitCount();
        Seconds(2.0f);
        EXPECT_FLOAT_EQ(v->GetHitCount() - linked, 4 * c.gainPerHeal) << c.max;
        // Paused, the link stays and heals nothing; after Continue it heals again.
        healer->Pause();
        // One second would bring two heals if the healer's timer still ran, so an unchanged hit
        // count shows that Pause stops the healing while the link is kept.
        const float paused = v->GetHitCount();
        Seconds(1.0f);
        EXPECT_EQ(healer->LinkCount(), 1);
        EXPECT_FLOAT_EQ(v->GetHitCount(), paused) << c.max;
        healer->Continue();
        Seconds(1.0f);
        EXPECT_GT(v->GetHitCount(), paused) << c.max;
        // Both go before the next case, since a leftover injured virus at the same spot would be
        // linked as well and break the count of one.
        healer->Clean();
        v->Clean();
    }
}

// The heal is 1 % of the maximum, rounded up: 250 gives 2.5 and so 3, taking 125 to 128 and then
// to 131. The single extra frame after each half second lets a heal that falls due right at the
// boundary happen before the value is read.
TEST_F(KindTest, RegeneratorHealsItselfOnePercentEveryHalfSecond) {
    struct Case {
        float max, gain;
    } cases[] = {{250, 3}, {100, 1}, {1000, 10}};
    for (const Case& c : cases) {
        auto* r = Place<VenomRegenerationer>(kRegen, c.max, {0, 0});
        ASSERT_NE(r, nullptr);
        r->SetHP(c.max / 2);
        // The first heal comes when the half-second timer has run out.
        Seconds(0.5f);
        Frame();
        const float after1 = r->GetHitCount();
        EXPECT_FLOAT_EQ(after1, c.max / 2 + c.gain) << c.max;
        Seconds(0.5f);
        Frame();
        EXPECT_FLOAT_EQ(r->GetHitCount(), after1 + c.gain) << c.max;
        // Capped at the maximum.
        r->SetHP(c.max - 1);
        // Long enough for two heals. From 249 of 250 the first would reach 252, so the result
        // shows that the sum is cut at the maximum.
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(r->GetHitCount(), c.max);
        r->Clean();
    }
}

TEST_F(KindTest, SpawnerReleasesTwoBurstsOfSixUpwards) {
    auto* s = Place<VenomSpawner>(kSpawner3, 100, {0, 0});
    ASSERT_NE(s, nullptr);
    // Both totals are read after the spawner is placed, so its own share is already in them and
    // the difference at the end belongs to the children alone.
    const int need = GameData::NeedHitCount;
    const int show = GameData::ShowValue;
    auto children = [s] {
        int n = 0;
        for (VenomCommon* v : Live()) n += v != s;
        return n;
    };
    // Bursts at 5.0, 5.5 ... 7.5 s and 13.0 ... 15.5 s.
    struct Step {
        float at;
        int count;
    } steps[] = {{4.9f, 0}, {5.05f, 1}, {5.55f, 2}, {7.55f, 6}, {12.9f, 6}, {13.05f, 7}, {15.55f, 12}, {20, 12}};
    float now = 0;
    for (const Step& st : steps) {
        // Children that fly off would leave; keep them on the field where they are.
        while (now + 1e-4f < st.at) {
            Frame();
            now += kStep;
            // Repeated after every frame because a new child can appear in any of them. The
            // spawner itself is skipped, or its burst timer would stop too.
            for (VenomCommon* v : Live())
                if (v != s) v->Pause();
        }
        EXPECT_EQ(children(), st.count) << st.at;
    }
    for (VenomCommon* v : Live()) {
        if (v == s) continue;
        const BallVO vo = v->GetBallVO();
        // Row 16 is the one-generation spawner, which plans no bursts, so the children never add
        // children of their own to the count of 12.
        EXPECT_EQ(vo.BallID, 16);
        EXPECT_FLOAT_EQ(vo.HitCount, 5) << "5 % of the spawner's 100, rounded up";
        EXPECT_EQ(vo.ChildFlag, 1) << "a spawner's children drop no kill coins";
    }
    // Each child released raises both the hits needed to pass and the value shown by one, so two
    // bursts of six add 12. Without this the level could pass while children were still alive.
    EXPECT_EQ(GameData::NeedHitCount, need + 12);
    EXPECT_EQ(GameData::ShowValue, show + 12);
}

// Calls SpawnChild directly, so no burst has to be waited for. A child gets 5 % of the spawner's
// maximum, rounded up: 30 gives 1.5 and so 2, and 1 gives 0.05 and so 1, which means that no child
// starts with zero.
TEST_F(KindTest, SpawnerChildrenFlyUpAndTakeTheirHitCountFromTheMaximum) {
    struct Case {
        float max, child;
    } cases[] = {{100, 5}, {30, 2}, {1, 1}};
    for (const Case& c : cases) {
        auto* s = Place<VenomSpawner>(kSpawner3, c.max, {0, 0});
        s->SpawnChild();
        std::vector<VenomCommon*> live = Live();
        auto it = std::find_if(live.begin(), live.end(), [s](VenomCommon* v) { return v != s; });
        ASSERT_NE(it, live.end()) << c.max;
        EXPECT_FLOAT_EQ((*it)->GetBallVO().HitCount, c.child) << c.max;
        const float heading = Heading((*it)->GetCurrMoveSpeed());
        EXPECT_LE(std::fabs(heading), 45.0f + 1e-3f) << "children fly upwards";
        // Live returned a copy, so cleaning viruses here doesn't disturb the loop even though it
        // empties the level's own list.
        for (VenomCommon* v : live) v->Clean();
    }
    // In the bottom fifth of the screen nothing comes out; in the last generation no burst is planned.
    auto* low = Place<VenomSpawner>(kSpawner3, 100, {0, -6.5f});
    low->SpawnChild();
    EXPECT_EQ(Live().size(), 1u);
    low->Clean();
    auto* last = Place<VenomSpawner>(kSpawner1, 100, {0, 0});
    EXPECT_FALSE(last->IsSpawning());
    auto* second = Place<VenomSpawner>(17, 100, {2, 0});
    EXPECT_TRUE(second->IsSpawning()) << "a spawner of two generations does spawn";
}

// The pause comes 0.1 s before the first child is due and lasts past the whole first burst. Only
// one child after Continue shows that the remaining time was kept and that the missed ones are not
// made up for at once.
TEST_F(KindTest, PausedSpawnerHoldsItsBurst) {
    auto* s = Place<VenomSpawner>(kSpawner3, 100, {0, 0});
    Seconds(4.9f);
    s->Pause();
    EXPECT_TRUE(s->IsSpawningPaused());
    Seconds(3);
    EXPECT_EQ(Live().size(), 1u);
    s->Continue();
    Seconds(0.2f);
    EXPECT_EQ(Live().size(), 2u);
}

TEST_F(KindTest, SplasherSplitsIntoThreeAndTheThirdCountsForTheLevel) {
    auto* s = Place<VenomSplasher>(kSplasher3, 20, {0, 0});
    ASSERT_NE(s, nullptr);
    const int need = GameData::NeedHitCount;   // 4 for the splasher
    const int show = GameData::ShowValue;      // 4
    Bullet* b = MakeBullet(BulletType::Rocket, 20, {5, 5});
    s->Hitting(engine::Vec2{}, *b);
    std::vector<VenomCommon*> live = Live();
    // The splasher is gone and three children have taken its place, each with half of its 20
    // points.
    ASSERT_EQ(live.size(), 3u);
    int up = 0;
    for (VenomCommon* v : live) {
        EXPECT_FLOAT_EQ(v->GetHitCount(), 10);
        EXPECT_EQ(v->GetBallVO().DivideCount, 2);
        EXPECT_NE(dynamic_cast<VenomSplasher*>(v), nullptr) << "the third child is of the child row's kind";
        if (v->GetBallVO().Dir == 0) {
            ++up;
            EXPECT_NEAR(Heading(v->GetCurrMoveSpeed()), 0, 1e-3f) << "straight up";
        }
    }
    EXPECT_EQ(up, 1);
    // The 4 counted for the splasher covers two children of 2 each. The third is extra and must
    // add its own 2, making 6, or the level would pass before the last kill.
    EXPECT_EQ(GameData::NeedHitCount, need + 2);
    EXPECT_EQ(GameData::ShowValue, show + 2);
    // Killing everything passes exactly at the last kill.
    while (!Live().empty()) {
        // Live is read afresh on each pass, because a hit can split a virus into new ones that the
        // copy being walked doesn't hold.
        for (VenomCommon* v : Live()) v->Hitting(engine::Vec2{}, *b);
    }
    EXPECT_EQ(GameData::HitCount, GameData::NeedHitCount);
    EXPECT_EQ(Count("GAME_PASS"), 1);
}

// What a healer or a teamer gives a virus in play (the heal particle, the hold and its ring) is made at
// the level's set-up on the spares; a spare taken into play gets them as a virus that made them then.
TEST_F(KindTest, PartsMadeAtSetUpMatchThoseMadeInPlay) {
    constexpr int kTeamer = 53;
    VenomCommon* plain = Place(kCommon1, 100, {-3, 0});
    ASSERT_NE(plain, nullptr);
    // Made before any spares are prepared, so this particle is created on demand and serves as the
    // reference for the prepared one below.
    engine::ParticleSystem* made = plain->GetHealParticle();
    ASSERT_NE(made, nullptr);
    auto* madeRenderer = made->gameObject().GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_NE(madeRenderer, nullptr);

    BarrierCombineStruct c;
    // The row names a healer and a teamer next to the common virus, as these are the kinds that
    // give others a heal particle and a hold.
    c.BallID = {kHealer, kCommon1, kTeamer};
    c.HitCont = {"5", "5", "5"};
    c.Dir = {0, 0, 0};
    c.Coin = {1, 1, 1};
    c.Rounds = {1, 1, 1};
    Level().SetLevelCombine(c, ConfigManager::Instance().LevelJson.at(0));
    const std::string& path = BallManager::GetVenomPath(0);
    // The spares must exist before PrepareVirusParts runs, since the parts are attached to them.
    for (const auto& [p, count] : Level().VirusesAtMost()) Level().Reserve(p, count);
    Level().PrepareVirusParts();
    const int spares = Level().ReserveCount(path);
    ASSERT_GT(spares, 0);

    VenomCommon* v = Place(kCommon1, 100, {3, 0});
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(Level().ReserveCount(path), spares - 1) << "the virus is a spare";
    EXPECT_EQ(v->GetHealParticleIfMade(), nullptr) << "no heal yet";
    // Taken right before the first request: an unchanged count afterwards means that the particle
    // was only handed over, and no object was created during play.
    const size_t objects = engine::Scene::Current().ObjectCount();
    engine::ParticleSystem* kept = v->GetHealParticle();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(engine::Scene::Current().ObjectCount(), objects) << "the first heal makes nothing";
    EXPECT_EQ(kept->transform().parent(), v->GetParent());
    EXPECT_TRUE(kept->gameObject().activeInHierarchy());
    auto* keptRenderer = kept->gameObject().GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_NE(keptRenderer, nullptr);
    EXPECT_EQ(keptRenderer->sortingOrder, madeRenderer->sortingOrder);
    EXPECT_EQ(kept->transform().localPosition(), made->transform().localPosition());
    EXPECT_FALSE(kept->isPlaying());

    // Held by a hand: the hold was there already, switched off; its ring sits above the virus.
    ASSERT_NE(v->GetComponent<VenomTeamerCaptured>(), nullptr);
    EXPECT_FALSE(v->GetComponent<VenomTeamerCaptured>()->enabled());
    EXPECT_EQ(v->GetCaptured(), nullptr);
    v->transform().SetPosition({0, 0, v->transform().position().z});
    VenomCommon* other = Place(kCommon1, 100, {-1, -4});
    // With this one parked, only v and other are left for the teamer's hands.
    plain->Clean();
    auto* teamer = Place<VenomTeamer>(kTeamer, 50, {0, 3});
    ASSERT_NE(teamer, nullptr);
    const engine::Vec3 at = teamer->Hands()[0]->transform().position();
    // Puts the virus right on the first hand, so that it is caught within the next few frames
    // without waiting for the hand to reach it.
    v->transform().SetPosition(at);
    Frames(3);
    VenomTeamerCaptured* hold = v->GetCaptured();
    ASSERT_NE(hold, nullptr);
    EXPECT_TRUE(hold->enabled());
    ASSERT_NE(hold->Mark(), nullptr);
    EXPECT_TRUE(hold->Mark()->activeSelf());
    const int layer = static_cast<int>(v->transform().parent()->localPosition().z);
    // The ring's order follows the depth of the virus's parent, so it is drawn in step with its
    // own virus when several overlap.
    EXPECT_EQ(hold->Mark()->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3 + layer);
    Frames(30);
    EXPECT_LT((v->transform().position().xy() - teamer->Hands()[0]->BindPos->position().xy()).Length(), 0.05f);
    other->Clean();
}
