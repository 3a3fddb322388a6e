// End to end: each special kind's level played by the scripted follower from a saved progress, with
// upgraded guns, to the pass; the kills equal the level's needed count, however the kinds changed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/io/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/viruses/VenomBlaster.h"
#include "game/battle/viruses/VenomCopy.h"
#include "game/battle/viruses/VenomHealer.h"
#include "game/battle/viruses/VenomRegenerationer.h"
#include "game/battle/viruses/VenomSlower.h"
#include "game/battle/viruses/VenomSpawner.h"
#include "game/battle/viruses/VenomSplasher.h"
#include "game/battle/viruses/VenomSprinter.h"
#include "game/battle/viruses/VenomTeamer.h"
#include "game/battle/viruses/VenomTeamerHand.h"
#include "game/battle/viruses/VenomTracker.h"
#include "game/battle/widgets/LineSprite.h"
#include "game/core/UIManager.h"
#include "game/battle/BallManager.h"
#include "game/battle/levels/LevelCommon.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/app/GameHarness.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "tests/e2e/ShipFollower.h"

namespace {

constexpr engine::Vec2 kStartArea{540, 360};

struct KindLevel {
    const char* kind;
    int type;       // kind id
    int level;      // the level as the player counts it
    int combineId;  // the "BarrierCombine" row that lists the kind
    int guns = 10;  // fire speed and power levels: weaker guns let the kind come near the ship
    bool seek = false;  // the ship goes to meet the kind (its range is short)
};

std::ostream& operator<<(std::ostream& os, const KindLevel& k) { return os << k.kind; }

class KindLevelRun : public ::testing::TestWithParam<KindLevel> {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        GameHarness::Options o;
        o.seed = 11;
        o.memoryStore = true;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }

    /// Saved progress at `level`, guns upgraded, no start-of-level lines, and the level's combine fixed.
    void PrepareLevel(int level, int combineId, int guns) {
        GameData::SetTutorialStat(TutorialStateType::Finish);
        GameData::SetCurLevel(level - 1);
        GameData::SetFireSpeed(guns);
        GameData::SetFirePower(guns);
        ConfigManager& config = ConfigManager::Instance();
        config.NpcLevelStruct.clear();
        if (combineId > 0) config.LevelJson.at(static_cast<size_t>(level - 1)).CombineIDs = {combineId};
        game->Step(1);
    }

    /// A live virus of the kind is doing what sets it apart (for the picture and the check that it acts).
    static bool Acting(VenomCommon& v, int type) {
        switch (type) {
            case 1: if (auto* h = dynamic_cast<VenomHealer*>(&v)) return h->LinkCount() > 0; break;
            case 2: if (auto* s = dynamic_cast<VenomSlower*>(&v)) return s->SlowPlayer() != nullptr; break;
            case 3: if (auto* s = dynamic_cast<VenomSpawner*>(&v)) return s->IsSpawning() && GameData::NeedHitCount > 0 && v.GetBallVO().DivideCount > 1; break;
            case 4: if (auto* t = dynamic_cast<VenomTracker*>(&v)) return t->GetIsTracked(); break;
            case 5: return !v.GetIsFullHitCount();
            case 6: return v.GetBallVO().DivideCount < 3 && v.GetBallVO().DivideValue == 0;  // a third child
            case 7: if (auto* s = dynamic_cast<VenomSprinter*>(&v)) return s->SpeedFactor() > 1; break;
            case 8: if (auto* b = dynamic_cast<VenomBlaster*>(&v)) return b->IsExploding(); break;
            case 10:
                if (auto* t = dynamic_cast<VenomTeamer*>(&v)) {
                    for (VenomTeamerHand* h : t->Hands())
                        if (h->HeldVenom()) return true;
                }
                break;
            case 11: if (auto* c = dynamic_cast<VenomCopy*>(&v)) return c->IsCopying(); break;
        }
        return false;
    }

    /// The playfield as the player sees it, without the screens above it.
    void Picture(const std::string& name) {
        auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
        if (!backend) return;
        std::vector<engine::GameObject*> hidden;
        for (int order : {90, 100, 120, 130}) {
            engine::GameObject& o = UIManager::Instance().GetLayerTran(order).gameObject();
            if (o.activeSelf()) {
                o.SetActive(false);
                hidden.push_back(&o);
            }
        }
        game->app().renderSystem().Render(game->app().scene(), *backend);
        backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/kind_" + name + ".png");
        for (engine::GameObject* o : hidden) o->SetActive(true);
    }

    bool Over() const { return game->Count("GAME_PASS") + game->Count("GAME_FAIL") > 0; }

    std::unique_ptr<GameHarness> game;
    engine::Vec2 finger{};
};

}  // namespace

TEST_P(KindLevelRun, TheFollowerPassesWithEveryKillCounted) {
    const KindLevel& k = GetParam();
    PrepareLevel(k.level, k.combineId, k.guns);
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    bool seen = false;
    int acting = 0;
    for (int f = 0; f < 60 * 400 && !Over(); ++f) {
        // Kept under hurt protection: the run checks the counts, not the follower's dodging.
        GameData::IsHurt = true;
        VenomCommon* near = nullptr;
        if (k.seek) {
            for (engine::Transform* t : BallManager::Instance().GetBarrierTrans()) {
                auto* v = t->gameObject().GetComponent<VenomCommon>();
                if (v && v->GetBallVO().Type == k.type && t->position().y < 8 && (!near || t->position().y < near->transform().position().y)) near = v;
            }
        }
        if (near) {
            const engine::Vec3 p = near->transform().position();
            e2e::SteerShipTo(*game, finger, {p.x, std::max(p.y - 1.6f, -9.0f)});
            game->Step(1);
        } else {
            e2e::FollowStep(*game, finger);
        }
        bool now = false;
        for (engine::Transform* t : BallManager::Instance().GetBarrierTrans()) {
            auto* v = t->gameObject().GetComponent<VenomCommon>();
            if (!v || v->GetBallVO().Type != k.type) continue;
            seen = true;
            // In sight, below the HUD.
            now = now || (Acting(*v, k.type) && t->position().y < 6.5f && t->position().y > -8.5f);
        }
        // The picture a few frames into the first time the kind acts.
        if (now && ++acting == 8) Picture(k.kind);
    }
    EXPECT_TRUE(seen) << "no " << k.kind << " came on the field";
    EXPECT_GE(acting, 8) << "no " << k.kind << " did what it does";
    ASSERT_EQ(game->Count("GAME_FAIL"), 0) << "kills " << GameData::HitCount << " of " << GameData::NeedHitCount;
    ASSERT_EQ(game->Count("GAME_PASS"), 1) << "kills " << GameData::HitCount << " of " << GameData::NeedHitCount
                                           << ", field " << GameData::ShowValue;
    EXPECT_EQ(GameData::HitCount, GameData::NeedHitCount);
    EXPECT_EQ(game->Count("BATTLE_SET_PROGRESS"), GameData::NeedHitCount);
    EXPECT_EQ(GameData::ShowValue, 0);
    int planned = 0;
    for (const BallVO& vo : BallManager::Instance().GetLevelCommon().DataList()) planned += 1 << std::max(vo.DivideCount - 1, 0);
    std::printf("%s frames %lld needed %d planned %d\n", k.kind, static_cast<long long>(game->frame()), GameData::NeedHitCount, planned);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindLevelRun,
                         ::testing::Values(KindLevel{"Healer", 1, 8, 15}, KindLevel{"Slower", 2, 12, 23, 1},
                                           KindLevel{"Spawner", 3, 16, 31}, KindLevel{"Tracker", 4, 20, 39, 6, true},
                                           KindLevel{"Regenerationer", 5, 30, 59}, KindLevel{"Splasher", 6, 27, 54},
                                           KindLevel{"Sprinter", 7, 36, 72}, KindLevel{"Blaster", 8, 41, 81},
                                           KindLevel{"Teamer", 10, 55, 109}, KindLevel{"Copy", 11, 55, 110}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(KindLevelRun, LeavingALevelWithASwellingBlasterLeavesNoVirusAndNoLaterKill) {
    PrepareLevel(41, 81, 10);
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    for (int f = 0; f < 120; ++f) e2e::FollowStep(*game, finger);
    ASSERT_FALSE(Over());
    // A last-generation blaster set off next to a nearly dead one, then the player leaves.
    auto* a = dynamic_cast<VenomBlaster*>(BallManager::Instance().CreateOne({-1, 2, 0}, 41, 10, 0));
    auto* n = dynamic_cast<VenomBlaster*>(BallManager::Instance().CreateOne({0.5f, 2, 0}, 41, 100, 0));
    ASSERT_TRUE(a && n);
    n->SetHP(5);
    a->SetHP(1);
    a->TryExplode();
    ASSERT_TRUE(a->IsExploding());
    game->Step(20);
    const int progress = game->Count("BATTLE_SET_PROGRESS");
    const int kills = GameData::HitCount;
    const float coins = GameData::CurGetCoin;
    engine::Facade::Instance().SendNotification("BATTLE_EXIT_GAME");
    game->Step(1);
    EXPECT_TRUE(BallManager::Instance().GetBarrierTrans().empty());
    game->Step(180);
    EXPECT_TRUE(BallManager::Instance().GetBarrierTrans().empty()) << "no virus is active after the exit";
    EXPECT_EQ(game->Count("BATTLE_SET_PROGRESS"), progress);
    EXPECT_EQ(GameData::HitCount, kills);
    EXPECT_EQ(GameData::CurGetCoin, coins);
    EXPECT_EQ(game->Count("GAME_PASS") + game->Count("GAME_FAIL"), 0);
}

TEST_F(KindLevelRun, AGalleryOfEveryKindAtWorkShowsEachOnesMark) {
    PrepareLevel(8, 15, 0);
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    game->Step(2);
    BallManager::Instance().Clean();
    BallManager::Instance().Stop();
    GameData::WeakenVenomSpeedFactor = 0;  // they hold still for the picture
    GameData::IsHurt = true;
    auto place = [](int row, float hit, engine::Vec2 p) {
        VenomCommon* v = BallManager::Instance().CreateOne({p.x, p.y, 0}, row, hit, 0);
        return v;
    };
    // Healer with an injured neighbour, regenerator, spawner, splasher at the top.
    auto* healer = dynamic_cast<VenomHealer*>(place(8, 500, {-3.2f, 5.5f}));
    place(2, 500, {-1.6f, 5.0f})->SetHP(100);
    place(33, 500, {0.6f, 5.5f})->SetHP(200);
    place(18, 500, {3.0f, 5.5f});
    place(28, 500, {-3.0f, 2.5f});
    // Teamer holding a small virus, copier swallowing one, sprinter, obstacle in the middle.
    auto* teamer = dynamic_cast<VenomTeamer*>(place(53, 500, {0, 2.5f}));
    ASSERT_NE(teamer, nullptr);
    const engine::Vec3 hand = teamer->Hands()[0]->transform().position();
    place(1, 40, {hand.x, hand.y});
    auto* copier = dynamic_cast<VenomCopy*>(place(58, 500, {3.0f, 1.5f}));
    place(2, 60, {3.0f, 0.2f});
    auto* sprinter = dynamic_cast<VenomSprinter*>(place(38, 500, {-3.0f, -0.5f}));
    place(48, 500, {0, -0.5f});
    // Slower and tracker near the ship, a blaster swelling.
    auto* slower = dynamic_cast<VenomSlower*>(place(13, 500, {-2.5f, -4.0f}));
    auto* tracker = dynamic_cast<VenomTracker*>(place(23, 500, {1.2f, -5.6f}));
    auto* blaster = dynamic_cast<VenomBlaster*>(place(41, 500, {3.5f, -2.5f}));
    ASSERT_TRUE(healer && copier && sprinter && slower && tracker && blaster);
    e2e::SteerShipTo(*game, finger, {0, -7.0f});
    auto steps = [this](int n) {
        for (int i = 0; i < n; ++i) {
            GameData::IsHurt = true;  // the ship is shielded throughout
            game->Step(1);
        }
    };
    steps(170);  // the copier may copy from 2 s on, the sprinter sprints from 1.5 s
    blaster->SetHP(1);
    blaster->TryExplode();
    steps(20);
    ASSERT_EQ(game->Count("GAME_FAIL"), 0);
    EXPECT_GT(healer->LinkCount(), 0);
    EXPECT_NE(teamer->Hands()[0]->HeldVenom(), nullptr);
    EXPECT_TRUE(copier->IsCopying());
    EXPECT_NE(slower->SlowPlayer(), nullptr);
    EXPECT_TRUE(slower->Beam()->Renderer()->enabled());
    EXPECT_TRUE(tracker->GetIsTracked());
    EXPECT_TRUE(blaster->IsExploding());
    Picture("Gallery");
}
