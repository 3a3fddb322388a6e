// Hits, splitting, kills, the pass and the fail.
#include <algorithm>

#include "BattleFixture.h"
#include "common/AllocCounter.h"
#include "game/battle/levels/BallVO.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteText.h"
#include "game/battle/viruses/VenomHealer.h"
#include "game/battle/viruses/VenomObstacle.h"
#include "game/data/GameUtils.h"

using namespace battletest;

namespace {
// The row is ignored. The value, 0.348, is the template radius 0.58 at scale 0.6, so it fits only
// viruses spawned at that scale.
float kRadiusOf(int /*row*/) { return 0.58f * 0.6f; }
// Returns a copy of the manager's list, so a test can hit, split or clean viruses while it walks
// the result, although each of these changes the field.
std::vector<VenomCommon*> Live() {
    std::vector<VenomCommon*> out;
    for (engine::Transform* t : BallManager::Instance().GetBarrierTrans()) {
        out.push_back(t->gameObject().GetComponent<VenomCommon>());
    }
    return out;
}
}  // namespace

TEST_F(BattleTest, BulletSplitsVirusIntoTwoChildren) {
    // "Venom" row 3: three generations, children of row 2.
    VenomCommon* parent = SpawnRow(3, 7, {0, 0});
    ASSERT_NE(parent, nullptr);
    parent->Pause();
    // A virus of three generations ends as four last-generation ones (1, 2, 4), and all four count
    // as on the field from the start.
    EXPECT_EQ(GameData::ShowValue, 4);
    // The damage equals the hit count, so one hit is enough. The bullet lies on the paused virus,
    // so the next frame's collision pass finds the two overlapping.
    Bullet* bullet = MakeBullet(BulletType::SmallBullet, 7, {0, 0});
    Frame();
    bullet->gameObject().SetActive(false);

    EXPECT_TRUE(parent->GetIsDie());
    EXPECT_FALSE(parent->gameObject().activeSelf());
    std::vector<VenomCommon*> children = Live();
    ASSERT_EQ(children.size(), 2u);
    // The order in the manager's list isn't something to rely on; after sorting, index i is the
    // child with DivideValue i.
    std::sort(children.begin(), children.end(),
              [](VenomCommon* a, VenomCommon* b) { return a->GetBallVO().DivideValue < b->GetBallVO().DivideValue; });
    // The first child gets half of 7 rounded up, the second half rounded down.
    const float counts[2] = {4, 3};
    const int dirs[2] = {1, -1};
    for (int i = 0; i < 2; ++i) {
        BallVO vo = children[static_cast<size_t>(i)]->GetBallVO();
        EXPECT_EQ(vo.DivideValue, i);
        EXPECT_EQ(vo.Dir, dirs[i]);
        EXPECT_EQ(vo.BallID, 2);
        EXPECT_EQ(vo.DivideCount, 2);
        EXPECT_FLOAT_EQ(vo.HitCount, counts[i]);
        EXPECT_FLOAT_EQ(children[static_cast<size_t>(i)]->GetHitCount(), counts[i]);
        EXPECT_FLOAT_EQ(vo.Scale, 0.75f);
        EXPECT_EQ(children[static_cast<size_t>(i)]->GetHitText()->text(), i == 0 ? "4" : "3");
        float h = Heading(children[static_cast<size_t>(i)]->GetCurrMoveSpeed());
        // The first child leaves between 30 and 80 degrees and the second in the mirrored range.
        // The small margin on the closed end allows for rounding when the angle is worked out from
        // the velocity.
        if (i == 0) {
            EXPECT_TRUE(h >= 30 - 1e-3f && h < 80) << h;
        } else {
            EXPECT_TRUE(h >= -80 - 1e-3f && h < -30) << h;
        }
    }
    // Its place on the field passes to the children; a split is no kill.
    EXPECT_EQ(GameData::ShowValue, 4);
    EXPECT_EQ(GameData::HitCount, 0);
    // Damage is summed here even when it causes only a split, so it rises by 7 while the kill
    // count stays at 0.
    EXPECT_FLOAT_EQ(GameData::HitCountHp, 7);
    EXPECT_EQ(Count("BATTLE_SET_PROGRESS"), 0);
    EXPECT_NE(std::find(hooks->effects.begin(), hooks->effects.end(), 1), hooks->effects.end());
    EXPECT_EQ(hooks->sounds, (std::vector<std::string>{"bd3"}));
}

TEST_F(BattleTest, SplitHitCounts) {
    struct Case {
        float parent, first, second;
    } cases[] = {{7, 4, 3}, {1, 1, 1}, {8, 4, 4}, {3, 2, 1}, {1.5f, 1, 1}};
    for (const Case& c : cases) {
        UseLevel();
        BallVO parent;
        parent.HitCount = c.parent;
        parent.DivideID = 1;
        BallManager::Instance().Divide({0, 0, 0}, parent);
        std::vector<VenomCommon*> live = Live();
        ASSERT_EQ(live.size(), 2u);
        // Puts the child with Dir 1 first, since that one gets the larger half.
        if (live[0]->GetBallVO().Dir != 1) std::swap(live[0], live[1]);
        EXPECT_FLOAT_EQ(live[0]->GetBallVO().HitCount, c.first) << c.parent;
        EXPECT_FLOAT_EQ(live[1]->GetBallVO().HitCount, c.second) << c.parent;
        // Clears the field, so the next case again finds exactly its own two children.
        for (VenomCommon* v : live) v->Clean();
    }
}

TEST_F(BattleTest, HitCountsFloorAfterEachHit) {
    struct Case {
        float start, damage, left;
        bool dies;
    } cases[] = {{3.5f, 1, 2, false}, {3.5f, 4, -1, true}, {10, 2.5f, 7, false}, {5, 5, 0, true}};
    for (const Case& c : cases) {
        VenomCommon* v = SpawnRow(1, c.start, {0, 0});
        // The bullet is placed away from the virus and Hitting is called directly, so the
        // collision pass has no part in the result.
        Bullet* b = MakeBullet(BulletType::Rocket, c.damage, {3, 3});
        v->Hitting(engine::Vec2{}, *b);
        EXPECT_EQ(v->GetIsDie(), c.dies) << c.start << " - " << c.damage;
        if (!c.dies) {
            EXPECT_FLOAT_EQ(v->GetHitCount(), c.left);
            EXPECT_EQ(v->GetHitText()->text(), GameUtils::FloatToUnit(c.left));
        }
        b->gameObject().SetActive(false);
        v->Clean();
    }
}

TEST_F(BattleTest, LaserHitMakesTheNextHitMiss) {
    VenomCommon* v = SpawnRow(1, 10, {0, 0});
    Bullet* laser = MakeBullet(BulletType::Lase, 1, {3, 3});
    Bullet* small = MakeBullet(BulletType::SmallBullet, 1, {3, 3});
    v->Hitting(engine::Vec2{}, *laser);
    EXPECT_FLOAT_EQ(v->GetHitCount(), 9);
    // The laser leaves a mark that uses up the next hit without damage. Only the hit after that
    // counts, hence 9, 9, 8.
    v->Hitting(engine::Vec2{}, *small);
    EXPECT_FLOAT_EQ(v->GetHitCount(), 9);
    v->Hitting(engine::Vec2{}, *small);
    EXPECT_FLOAT_EQ(v->GetHitCount(), 8);
    // After the ship died hits are ignored.
    GameData::IsDie = true;
    v->Hitting(engine::Vec2{}, *small);
    EXPECT_FLOAT_EQ(v->GetHitCount(), 8);
}

TEST_F(BattleTest, ParkedBulletsAndBoomerangsDoNotHitOnEnter) {
    VenomCommon* v = SpawnRow(1, 10, {0, 0});
    v->Pause();
    Bullet* parked = MakeBullet(BulletType::SmallBullet, 1, {0, 0});
    // The parked bullet is still active and lies right on the virus, so the flag alone has to keep
    // it from hitting.
    parked->isDirty = true;
    Frame();
    EXPECT_FLOAT_EQ(v->GetHitCount(), 10);
    parked->gameObject().SetActive(false);
    // A boomerang staying inside hits on its first stay frame, then every 0.1 s of game time.
    Bullet* boomerang = MakeBullet(BulletType::Boomerang, 1, {0, 0});
    boomerang->gameObject().SetTag("Untagged");
    Frame();  // enter: no hit
    EXPECT_FLOAT_EQ(v->GetHitCount(), 10);
    Frame();  // first stay
    EXPECT_FLOAT_EQ(v->GetHitCount(), 9);
    Frames(6);  // 0.1 s later
    EXPECT_FLOAT_EQ(v->GetHitCount(), 8);
}

TEST_F(BattleTest, KillCountsAndCoins) {
    struct Case {
        int childFlag;
        int coins;
    } cases[] = {{0, 1}, {1, 0}};
    for (const Case& c : cases) {
        hooks->coinDrops = 0;
        sent.clear();
        UseLevel();
        GameData::HitCount = 0;
        // Far above the single kill made here, so the target isn't reached and no pass is sent.
        GameData::NeedHitCount = 100;
        VenomCommon* v = BallManager::Instance().CreateOne({0, 0, 0}, 1, 3, c.childFlag);
        // Read after the virus is created, because the creation itself can change the value; the
        // difference is then the kill's alone.
        int shown = GameData::ShowValue;
        Bullet* b = MakeBullet(BulletType::Rocket, 3, {3, 3});
        v->Hitting(engine::Vec2{}, *b);
        EXPECT_TRUE(v->GetIsDie());
        EXPECT_EQ(GameData::HitCount, 1);
        EXPECT_EQ(GameData::ShowValue, shown - 1);
        EXPECT_EQ(Count("BATTLE_SET_PROGRESS"), 1);
        EXPECT_EQ(Count("GAME_PASS"), 0);
        EXPECT_EQ(hooks->coinDrops, c.coins) << c.childFlag;
        b->gameObject().SetActive(false);
    }
}

TEST_F(BattleTest, ExactDeathSendsThePass) {
    // Rows 1, 2 and 3 (one, two and three generations): 1 + 2 + 4 kills needed.
    UseLevel();
    BarrierCombineStruct c;
    c.BallID = {1, 2, 3};
    c.HitCont = {"2", "4", "8"};
    c.Dir = {0, 0, 0};
    c.Coin = {1, 1, 1};
    c.Rounds = {2, 1};
    LevelStruct row = ConfigManager::Instance().LevelJson.at(0);
    row.Type = 1;
    row.ShowBound = 100;
    Level().SetLevelCombine(c, row);
    EXPECT_EQ(GameData::NeedHitCount, 7);
    Frame();
    BallManager::Instance().Start();
    Frames(100);
    ASSERT_EQ(BallManager::Instance().GetProgress(), 3);

    // 1000 exceeds every hit count in the level, so each call to Hitting ends a virus, either by a
    // split or by a kill.
    Bullet* b = MakeBullet(BulletType::Rocket, 1000, {0, -8});
    int kills = 0;
    // The three viruses need 1 + 3 + 7 = 11 hits with all their children, so 50 rounds are ample
    // and only keep a fault from looping for ever.
    for (int guard = 0; guard < 50; ++guard) {
        std::vector<VenomCommon*> live = Live();
        if (live.empty()) break;
        // Has to be read before the hit, because the hit takes the virus off the field and its
        // record may then no longer be this one's.
        bool last = live[0]->GetBallVO().DivideCount == 1;
        live[0]->Hitting(engine::Vec2{}, *b);
        if (last) {
            ++kills;
            // Checked after every kill, so a pass sent too early, at the sixth say, fails here and
            // not only in the total.
            EXPECT_EQ(Count("GAME_PASS"), kills == 7 ? 1 : 0) << kills;
        }
    }
    EXPECT_EQ(kills, 7);
    EXPECT_EQ(GameData::HitCount, 7);
    EXPECT_EQ(Count("BATTLE_SET_PROGRESS"), 7);
    ASSERT_FALSE(sent.empty());
    // The last kill reports its progress first and the pass after it.
    EXPECT_EQ(sent.back(), "GAME_PASS");
    EXPECT_EQ(GameData::ShowValue, 0);
}

TEST_F(BattleTest, TouchingTheShipFails) {
    struct Case {
        GameStateType state;
        bool hurt, dead;
        int fails;
    } cases[] = {{GameStateType::Gaming, false, false, 1},
                 {GameStateType::Gaming, true, false, 0},
                 {GameStateType::Gaming, false, true, 0},
                 {GameStateType::Result, false, false, 0},
                 {GameStateType::Main, false, false, 0}};
    for (const Case& c : cases) {
        sent.clear();
        GameData::GameState = c.state;
        GameData::IsHurt = c.hurt;
        GameData::IsDie = c.dead;
        VenomCommon* first = SpawnRow(1, 5, {0, -6});
        VenomCommon* second = SpawnRow(1, 5, {0.2f, -6});
        // Both are held still so that they overlap the ship, and each other, in the same collision
        // pass.
        first->Pause();
        second->Pause();
        engine::GameObject* ship = engine::GameObject::Create("ship");
        ship->SetTag("Player");
        // The box reaches from -7 to -6, so both viruses, with their centres at -6, are inside it.
        ship->transform().SetLocalPosition({0, -6.5f, 0});
        auto* box = ship->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1.6f, 1.0f});
        box->SetIsTrigger(true);
        Frame();
        // Both touch it in the same pass; the fail goes out once.
        EXPECT_EQ(Count("GAME_FAIL"), c.fails);
        // The fail marks the ship dead, and that keeps the second virus from sending another.
        // Without a fail the flag stays as the case set it.
        EXPECT_EQ(GameData::IsDie, c.dead || c.fails == 1);
        engine::GameObject::Destroy(ship);
        first->Clean();
        second->Clean();
        Frame();
    }
}

TEST(BallColor, RampByHitCount) {
    const auto& c = GameData::BallColors;
    // Compares with a tolerance and leaves alpha out.
    auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
    };
    EXPECT_TRUE(near(VenomCommon::BallColorFor(100, 100), c[8]));
    // Counts above the limit stop at the last colour: 250 of 100 looks the same as 100 of 100.
    EXPECT_TRUE(near(VenomCommon::BallColorFor(250, 100), c[8]));
    EXPECT_TRUE(near(VenomCommon::BallColorFor(95, 100), engine::Color::Lerp(c[7], c[8], 0.24f)));
    EXPECT_TRUE(near(VenomCommon::BallColorFor(10, 100), engine::Color::Lerp(c[0], c[1], 0.4f)));
    EXPECT_TRUE(near(VenomCommon::BallColorFor(0, 100), c[0]));
}

TEST_F(BattleTest, EveryKindHasItsTemplate) {
    UseLevel();
    // The limit the body colour is measured against; the expected colour below is worked out with
    // the same 100.
    GameData::BallRedValue = 100;
    for (int kind = 0; kind < 12; ++kind) {
        const std::string path = BallManager::GetVenomPath(kind);
        EXPECT_EQ(path.rfind("GameObject/Venom/", 0), 0u);
        VenomCommon* v = Level().GetVenomState(kind);
        ASSERT_NE(v, nullptr) << path;
        // The object is named after its path without the folder prefix.
        EXPECT_EQ(v->gameObject().name(), path.substr(std::string("GameObject/Venom/").size()));
        EXPECT_EQ(v->gameObject().tag(), "Venom");
        EXPECT_EQ(v->transform().parent(), hooks->layer);
        if (kind == 1) {
            EXPECT_NE(dynamic_cast<VenomHealer*>(v), nullptr);
        }
        if (kind == 9) {
            EXPECT_NE(dynamic_cast<VenomObstacle*>(v), nullptr);
        }

        BallVO vo;
        vo.Type = kind;
        vo.DivideCount = 1;
        vo.HitCount = 42;
        vo.MoveSpeed = 1;
        vo.Scale = 0.6f;
        v->Spawn(vo);
        ASSERT_NE(v->GetCollider(), nullptr);
        // The template radius 0.58 times the record's scale 0.6, or 0.348.
        EXPECT_NEAR(v->GetCollider()->radius(), 0.58f * 0.6f, 1e-6f);
        ASSERT_NE(v->GetHitText(), nullptr);
        EXPECT_EQ(v->GetHitText()->text(), "42");
        // The text is never drawn smaller than 0.8 of its template size.
        EXPECT_NEAR(v->GetHitText()->transform().lossyScale().x, 0.8f, 1e-4f);
        engine::Transform* body = v->transform().Find("Parent/Body");
        ASSERT_NE(body, nullptr);
        engine::Color want = VenomCommon::BallColorFor(42, 100);
        engine::Color got = body->gameObject().GetComponent<engine::SpriteRenderer>()->color;
        EXPECT_NEAR(got.r, want.r, 1e-5f);
        EXPECT_NEAR(got.g, want.g, 1e-5f);
        // Layer 40 adds to every renderer's order.
        EXPECT_EQ(body->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder, 42);
        v->Clean();
    }
    // Kinds run from 0 to 11. One past either end gives an empty path.
    EXPECT_EQ(BallManager::GetVenomPath(12), "");
    EXPECT_EQ(BallManager::GetVenomPath(-1), "");
}

TEST_F(BattleTest, HitReactionsByBulletType) {
    struct Case {
        BulletType type;
        int effect;  // 0: none
        bool slowed, frozen, laser;
    } cases[] = {
        {BulletType::SmallBullet, 2, true, false, false},  {BulletType::EnhancedSmallBullet, 2, true, false, false},
        {BulletType::GreenBall, 0, false, false, false},   {BulletType::FireBall, 3, true, false, false},
        {BulletType::Lase, 4, false, false, true},         {BulletType::Rocket, 0, false, false, false},
        {BulletType::RocketBomb, 0, false, false, false},  {BulletType::Thunder, 0, false, false, false},
        {BulletType::ThunderBomb, 6, false, true, false},  {BulletType::Boomerang, 7, false, false, false},
        {BulletType::DefenseBullet, 4, false, false, false},
    };
    for (const Case& c : cases) {
        // The hook collects ids over all cases, so it is emptied before each hit.
        hooks->effects.clear();
        VenomCommon* v = SpawnRow(1, 50, {0, 0});
        Bullet* b = MakeBullet(c.type, 1, {3, 3});
        v->Hitting(engine::Vec2{}, *b);
        EXPECT_EQ(hooks->effects, c.effect ? std::vector<int>{c.effect} : std::vector<int>{}) << static_cast<int>(c.type);
        // A frozen virus counts as slowed too. The speed factor tells them apart: 0.3 when slowed,
        // 0 when frozen, 1 when untouched.
        EXPECT_EQ(v->GetIsSlow(), c.slowed || c.frozen) << static_cast<int>(c.type);
        EXPECT_EQ(v->GetSlowDownSpeed(), c.frozen ? 0.0f : c.slowed ? 0.3f : 1.0f) << static_cast<int>(c.type);
        EXPECT_EQ(v->GetBallVO().isLaserHit, c.laser);
        b->gameObject().SetActive(false);
        v->Clean();
    }
}

TEST_F(BattleTest, GreenBallKnocksUpOnlyBelowTheTop) {
    struct Case {
        float y;
        bool knocked;
    } cases[] = {{5, true}, {9.6f, true}, {9.8f, false}};
    for (const Case& c : cases) {
        VenomCommon* v = SpawnRow(1, 50, {0, c.y});
        // Starts straight down, so being knocked up shows as a clear change of heading to within
        // 40 degrees of straight up.
        v->SetMoveSpeed(180, v->GetInitMoveSpeed());
        Bullet* b = MakeBullet(BulletType::GreenBall, 1, {3, 3});
        v->Hitting(engine::Vec2{}, *b);
        EXPECT_EQ(v->GetIsTop(), c.knocked) << c.y;
        float h = Heading(v->GetCurrMoveSpeed());
        if (c.knocked) {
            EXPECT_TRUE(h >= -40 - 1e-3f && h < 40) << h;
        } else {
            // Straight down can come out as 180 or -180 depending on the sign of a tiny x, so the
            // size alone is compared.
            EXPECT_NEAR(std::fabs(h), 180, 1e-3f);
        }
        b->gameObject().SetActive(false);
        v->Clean();
    }
}

TEST_F(BattleTest, ItemDropsStopAtTheLevelsCount) {
    hooks->dropItemCount = 2;
    // All the weight is on the third entry, so the draw can only give item 3; the ids count from
    // 1.
    hooks->itemWeights = {0, 0, 5};
    UseLevel();
    GameData::NeedHitCount = 100;
    Bullet* b = MakeBullet(BulletType::Rocket, 1000, {3, 3});
    for (int i = 0; i < 3; ++i) {
        VenomCommon* v = BallManager::Instance().CreateOne({0, 0, 0}, 1, 5, 0);
        BallVO vo = v->GetBallVO();
        vo.HasItem = 1;  // a certain drop
        // GetBallVO gave a copy, so the changed record takes effect only by spawning the virus
        // with it again.
        v->Spawn(vo);
        v->Hitting(engine::Vec2{}, *b);
    }
    // The third drop decision of the level spawns nothing.
    EXPECT_EQ(GameData::DropItemsInLevel, 3);
    EXPECT_EQ(hooks->itemsSpawned, (std::vector<int>{3, 3}));
}

TEST_F(BattleTest, ObstacleDeflectsOtherViruses) {
    UseLevel();
    VenomCommon* obstacle = Level().GetVenomState(9);
    BallVO vo;
    vo.Type = 9;
    vo.DivideCount = 1;
    vo.HitCount = 50;
    vo.MoveSpeed = 1;
    vo.Scale = 1;
    obstacle->Spawn(vo);
    obstacle->transform().SetLocalPosition({0, 0, 0});
    // The obstacle stays put, so the contact normal comes from the two positions alone.
    obstacle->Pause();
    // Starts 0.02 above the point of contact: the obstacle's radius at scale 1, the virus's own
    // and the gap. The virus then moves down into the obstacle within the four frames.
    VenomCommon* v = SpawnRow(1, 50, {0, 0.58f + kRadiusOf(1) + 0.02f});
    v->SetMoveSpeed(180, v->GetInitMoveSpeed());
    Frames(4);
    // Turned from the contact normal (straight up) by 45 degrees one way or the other.
    EXPECT_NEAR(std::fabs(Heading(v->GetCurrMoveSpeed())), 45, 1e-2f);
}

TEST_F(BattleTest, APooledBulletTakenAgainInsideTheVirusItJustHitHitsAgain) {
    // The pool parks a spent bullet and may hand it out again in the same frame, straight back inside
    // the virus: the collision pass never sees it leave, yet it is a new shot.
    VenomCommon* v = SpawnRow(1, 10, {0, 0});
    v->Pause();
    Bullet* b = MakeBullet(BulletType::SmallBullet, 1, {0, 0});
    Frame();
    ASSERT_FLOAT_EQ(v->GetHitCount(), 9);
    b->Clean();  // a spent bullet parks, whether or not the hit did it already
    // No frame runs between parking and reuse, so the overlap looks unbroken to the collision
    // pass. Starting a new shot has to make it count as a fresh enter, or the count would stay at
    // 9.
    b->Init();
    b->transform().SetLocalPosition({0.1f, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(v->GetHitCount(), 8);
    b->gameObject().SetActive(false);
}

TEST(BallRecord, CopiesShareTheirCoinBreakdowns) {
    // A spawn record is copied on every spawn and split; its coin breakdowns are made once and shared.
    BallVO vo;
    vo.CoinDatas = CoinBreakdowns::List(4, std::vector<CoinVO>(3));
    // Created after the breakdown lists are built, so only the copying below is measured.
    testalloc::Counter counter;
    BallVO copy = vo;
    BallVO again;
    again = copy;
    // Covers both copy construction and assignment. Zero also means that no other member of the
    // record allocates when this one is copied.
    EXPECT_EQ(counter.Allocations(), 0u);
    ASSERT_EQ(again.CoinDatas.size(), 4u);
    EXPECT_EQ(again.CoinDatas[3].size(), 3u);
    EXPECT_TRUE(BallVO{}.CoinDatas.empty());
}
