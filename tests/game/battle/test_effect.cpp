// Pooled effects and their actions, and the render widgets they are built from.
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/battle/effects/ImpactWaveEffect.h"
#include "game/battle/effects/MainHitEffAction.h"
#include "game/battle/effects/PlayerDieSmokeEffect.h"
#include "game/battle/effects/VenomBombEffect.h"
#include "game/battle/effects/Weapon2HitEffAction.h"
#include "game/battle/widgets/AnimatorWidget.h"
#include "game/battle/widgets/EffectBehaviour.h"
#include "game/battle/widgets/LineSprite.h"
#include "game/battle/widgets/ParticleSystemWidget.h"
#include "game/battle/widgets/TextMesh.h"
#include "test_role_fixture.h"

using namespace roletest;

namespace {

// An ended effect stays in its pool with its object switched off, so these tests tell two numbers
// apart: the size of a pool, which is how many effects were built, and the active count, which is
// how many show now.
class EffectTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        // The tests fetch actions by id right away, so the ids have to be filled before each body
        // runs.
        EffectManager::Instance().RegisterDefaultActions();
    }
    // Looks at each object's own active flag. Ended effects count as zero, so the result can be
    // below the pool's size but not above it.
    static int Active(const std::string& name) {
        int n = 0;
        for (EffectBehaviour* e : EffectManager::Instance().Pool(name)) n += e->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
};

// One action id with the pool its effects go to and the largest size that pool may reach.
struct ActionCase {
    unsigned id;
    const char* name;
    int cap;
};

class EffectActionTest : public EffectTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(EffectActionTest, CappedPoolReusesEndedEffects) {
    IEffectAction* a = EffectManager::Instance().GetEffAction(GetParam().id);
    ASSERT_NE(a, nullptr);
    // The bound is inclusive, so a cap of 15 gets 16 spawns. No frame runs in between, so none of
    // the earlier effects has ended and the last spawn finds nothing to reuse.
    for (int i = 0; i <= GetParam().cap; ++i) a->Spawn({0.1f * static_cast<float>(i), 1, 0});
    EXPECT_EQ(EffectManager::Instance().Pool(GetParam().name).size(), static_cast<size_t>(GetParam().cap));
    EXPECT_EQ(Active(GetParam().name), GetParam().cap) << "the spark beyond the cap is not shown";
    EffectBehaviour* first = EffectManager::Instance().Pool(GetParam().name)[0];
    // The lifetime in seconds becomes frames at 60 a second. The two extra frames cover the
    // fraction the cast drops and the frame in which the timer runs out.
    Frames(static_cast<int>(first->deathtimer * 60) + 2);
    EXPECT_EQ(Active(GetParam().name), 0);
    // With every effect ended, this spawn has to take one from the pool: the size stays at the cap
    // and the first entry carries the new position and scale.
    a->Spawn({2, 2, 0}, {1.5f, 1.5f, 1});
    EXPECT_EQ(EffectManager::Instance().Pool(GetParam().name).size(), static_cast<size_t>(GetParam().cap));
    EXPECT_EQ(Active(GetParam().name), 1);
    EXPECT_EQ(first->transform().localPosition(), (engine::Vec3{2, 2, 0}));
    EXPECT_EQ(first->transform().localScale().x, 1.5f);
    EXPECT_EQ(first->transform().parent(), layer);
}

// Id 1 is not in this list because its action is the bomb, which fills three pools at once and has
// its own test below.
INSTANTIATE_TEST_SUITE_P(Ids, EffectActionTest,
                         ::testing::Values(ActionCase{2, "eff_player_main1_hit", 15}, ActionCase{3, "eff_player_weapon2_hit", 10},
                                           ActionCase{4, "eff_player_weapon3_hit", 10}, ActionCase{5, "eff_player_weapon4_hit", 10},
                                           ActionCase{6, "eff_player_weapon5_hit", 20}, ActionCase{7, "eff_player_weapon1_hit", 10}));

TEST_F(EffectTest, FirstRegistrationStaysAndUnknownIdsFindNothing) {
    IEffectAction* three = EffectManager::Instance().GetEffAction(3);
    // The offered action is of another class than the one under id 3, so a replacement would show
    // in the type as well as in the pointer.
    EffectManager::Instance().AddEffAction(3, std::make_unique<MainHitEffAction>());
    EXPECT_EQ(EffectManager::Instance().GetEffAction(3), three);
    EXPECT_NE(dynamic_cast<Weapon2HitEffAction*>(three), nullptr);
    EXPECT_EQ(EffectManager::Instance().GetEffAction(99), nullptr);
    EXPECT_EQ(EffectManager::Instance().GetEffect("nothing"), nullptr);
}

TEST_F(EffectTest, ActionsRegisterByClassName) {
    // Drops the registrations made in SetUp. With them in place ids 1 and 2 would be taken, and a
    // taken id keeps its first action.
    EffectManager::ResetInstance();
    EXPECT_TRUE(EffectManager::Instance().AddEffAction(2, "MainHitEffAction"));
    EXPECT_TRUE(EffectManager::Instance().AddEffAction(1, "VenomBombEffect"));
    // A class name that is not known gives false and leaves the id empty, so the lookup of 8
    // further down returns null.
    EXPECT_FALSE(EffectManager::Instance().AddEffAction(8, "NoSuchAction"));
    EXPECT_NE(dynamic_cast<MainHitEffAction*>(EffectManager::Instance().GetEffAction(2)), nullptr);
    EXPECT_NE(dynamic_cast<VenomBombEffect*>(EffectManager::Instance().GetEffAction(1)), nullptr);
    EXPECT_EQ(EffectManager::Instance().GetEffAction(8), nullptr);
}

TEST_F(EffectTest, MainHitSparkTurnsToAWholeRandomAngle) {
    IEffectAction* a = EffectManager::Instance().GetEffAction(2);
    // Ten stays below this pool's cap of 15, so every spawn has an effect of its own to check.
    for (int i = 0; i < 10; ++i) a->Spawn({0, 0, 0});
    for (EffectBehaviour* e : EffectManager::Instance().Pool("eff_player_main1_hit")) {
        const float angle = e->GetSpriteRenderer(0)->localRotation();
        // Equal to its own floor means whole degrees. The three checks hold for any permitted
        // angle, so the random choice can't make the test fail by chance.
        EXPECT_EQ(angle, std::floor(angle));
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
    }
}

TEST_F(EffectTest, ReusedEffectLivesAnotherFullLifetime) {
    auto* go = engine::GameObject::Create("eff", layer);
    auto* e = go->AddComponent<EffectBehaviour>();
    e->deathtimer = 1.5f;
    // 1.5 s is 90 frames. 89 frames stop just short of the end and two more go just past it, which
    // leaves a frame for rounding in the summed frame times.
    Frames(89);
    EXPECT_TRUE(go->activeSelf());
    Frames(2);
    EXPECT_FALSE(go->activeSelf());
    // Switching the object on has to start the timer from zero. If the old time were kept, the
    // effect would vanish almost at once and the check after the next 89 frames would fail.
    go->SetActive(true);
    Frames(89);
    EXPECT_TRUE(go->activeSelf());
    Frames(2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(EffectTest, ThreeExplosionsAtOnceShowTwoChipBursts) {
    auto* bomb = dynamic_cast<VenomBombEffect*>(EffectManager::Instance().GetEffAction(1));
    ASSERT_NE(bomb, nullptr);
    // All three spawns fall in one frame, so nothing can be reused. The explosions all show, while
    // chips and lights each stop at two.
    for (int i = 0; i < 3; ++i) bomb->Spawn({static_cast<float>(i), 0, 0}, {1, 1, 1});
    EXPECT_EQ(Active("eff_venom_bomb"), 3);
    EXPECT_EQ(Active("eff_venom_bomb_chip"), 2);
    EXPECT_EQ(Active("eff_venom_bomb_light"), 2);
    // The chip takes the explosion's colour and a quarter of its scale.
    EffectBehaviour* chip = EffectManager::Instance().Pool("eff_venom_bomb_chip")[0];
    ASSERT_NE(chip->particleWidget, nullptr);
    EXPECT_EQ(chip->transform().localScale().x, 0.25f);
    bool known = false;
    // The test doesn't fix which colour was drawn; any entry of Colors() will do.
    for (const engine::Color& c : VenomBombChipEffect::Colors()) known = known || c == chip->particleWidget->cacheColor();
    EXPECT_TRUE(known);
    // Each explosion plays one of the four bursts.
    EffectBehaviour* e = EffectManager::Instance().Pool("eff_venom_bomb")[0];
    ASSERT_NE(e->animCtrl, nullptr);
    EXPECT_TRUE(e->animCtrl->GetCurrentAnimatorStateInfo().name.starts_with("anim_venom_bomb_"));
}

TEST_F(EffectTest, ShockWaveReusesItsObjectAndGrowsItsColliderAgain) {
    // Two separate objects on purpose: the second one's spawn must return the effect and the
    // collider the first one used, so the pool is shared between instances.
    ImpactWaveEffect revive, boost;
    EffectBehaviour* first = revive.Spawn({0, -3, 0});
    ASSERT_NE(first, nullptr);
    engine::Transform* c = revive.colliderImpactWave();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject().tag(), "ImpactWave");
    // The wave sits half a unit above the point given to Spawn: -3 becomes -2.5.
    EXPECT_EQ(first->transform().localPosition(), (engine::Vec3{0, -2.5f, 0}));
    Frames(60);
    EXPECT_GT(c->localScale().y, 0.2f);
    // Four seconds in total, by which time the effect has ended. The collider must be back at
    // zero, or the next wave would start with the full-grown collider of the last one.
    Frames(3 * 60);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(c->localScale(), (engine::Vec3{0, 0, 0}));
    EffectBehaviour* second = boost.Spawn({1, -3, 0});
    EXPECT_EQ(second, first);
    EXPECT_EQ(boost.colliderImpactWave(), c);
    // Checked before any frame runs, so it is the state Spawn itself leaves; the growth seen below
    // starts from here.
    EXPECT_EQ(c->localScale().y, 0);
    Frames(60);
    EXPECT_GT(c->localScale().y, 0.2f);
}

TEST_F(EffectTest, DeathSmokeHasNoCap) {
    PlayerDieSmokeEffect smoke;
    // 25 is above the highest cap used by the actions tested here (20), so a cap of that kind
    // would show.
    for (int i = 0; i < 25; ++i) smoke.Spawn({0, 0, 0});
    EXPECT_EQ(Active("eff_player_die_smoke"), 25);
}

// ---- widgets ---------------------------------------------------------------------------------------

class TextMeshTest : public RoleTest {
protected:
    // Builds the children "target", with a digit sprite on it, and "parent" before the component
    // is added, so both are there whenever it looks for them.
    TextMesh* Make() {
        auto* root = engine::GameObject::Create("HitText", layer);
        auto* target = engine::GameObject::Create("target", &root->transform());
        target->AddComponent<engine::SpriteRenderer>()->SetSprite("GameAtlas/MainAtlas/bingdu_0");
        engine::GameObject::Create("parent", &root->transform());
        return root->AddComponent<TextMesh>();
    }
    // Glyphs left over from a longer text stay in the list with their objects off, so the list's
    // size doesn't tell how many are drawn.
    static int ActiveGlyphs(const TextMesh& t) {
        int n = 0;
        for (const TextMeshChar& g : t.glyphs()) n += g.renderer->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
};

struct ScaleCase {
    const char* text;
    float scale;
};

class TextMeshScaleTest : public TextMeshTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TextMeshScaleTest, ScaleByCharactersWithoutTheDot) {
    TextMesh* t = Make();
    t->Parse(GetParam().text);
    // The dot doesn't count towards the scale: "1.5K" counts as three characters and gets 0.3, the
    // same as "999".
    EXPECT_EQ(t->transform().localScale().x, GetParam().scale);
    // The dot is still drawn, so "1.5K" shows four glyphs although it is scaled as three.
    EXPECT_EQ(ActiveGlyphs(*t), static_cast<int>(std::string(GetParam().text).size()));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextMeshScaleTest,
                         ::testing::Values(ScaleCase{"7", 0.5f}, ScaleCase{"12", 0.4f}, ScaleCase{"1.5K", 0.3f},
                                           ScaleCase{"999", 0.3f}, ScaleCase{"1000", 0.23f}, ScaleCase{"123456", 0.2f}));

TEST_F(TextMeshTest, ShorterTextReusesGlyphsAndHidesTheRestCentred) {
    TextMesh* t = Make();
    t->Parse("1.5K");
    ASSERT_EQ(t->glyphs().size(), 4u);
    engine::SpriteRenderer* first = t->glyphs()[0].renderer;
    // Going from four glyphs to two must neither shrink the list nor build new renderers: the
    // first is the same object and the last two are only hidden.
    t->Parse("12");
    EXPECT_EQ(t->glyphs().size(), 4u);
    EXPECT_EQ(t->glyphs()[0].renderer, first);
    EXPECT_EQ(t->glyphs()[1].name, "2");
    EXPECT_EQ(ActiveGlyphs(*t), 2);
    EXPECT_EQ(t->transform().localScale().x, 0.4f);
    // Centred: the parent is shifted back by half the run of glyph centres.
    const float sum = t->glyphs()[0].wideHalf() + t->glyphs()[1].wideHalf();
    // The first glyph's centre is at 0, so the second's lies half the first one's width plus half
    // its own to the right.
    EXPECT_FLOAT_EQ(t->glyphs()[1].renderer->transform().localPosition().x, sum);
    EXPECT_FLOAT_EQ(t->parent->localPosition().x, -sum / 2);
    ASSERT_NE(t->glyphs()[1].renderer->sprite(), nullptr);
    EXPECT_EQ(t->glyphs()[1].renderer->sprite()->name, "GameAtlas/MainAtlas/bingdu_2");
}

TEST_F(EffectTest, AnimatorWidgetReportsTheEndOncePerPlayAndNothingWhileInactive) {
    auto* go = engine::GameObject::Create("anim", layer);
    auto* animator = go->AddComponent<engine::Animator>();
    engine::AnimState s;
    s.name = "pop";
    s.length = 0.25f;
    s.tracks.push_back({"", "scale", engine::AnimInterpolation::Linear, {{0, {1, 1, 1, 1}}, {0.25f, {2, 2, 1, 1}}}});
    animator->AddState(s);
    auto* w = go->AddComponent<AnimatorWidget>();
    int ends = 0;
    go->SetActive(false);
    // A play on an inactive object is dropped, not kept for later. Its callback goes with it, so
    // activating the object afterwards reports no end.
    w->Play("pop", [&ends] { ++ends; });
    go->SetActive(true);
    Frames(30);
    EXPECT_EQ(ends, 0) << "a play while inactive plays nothing";
    w->Play("pop", [&ends] { ++ends; });
    // The clip lasts 0.25 s, or 15 frames, so 30 frames are enough for a second report if the end
    // were reported again on later frames.
    Frames(30);
    EXPECT_EQ(ends, 1);
    Frames(30);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(w->isPause());
}

TEST_F(EffectTest, LineSpriteStretchesBetweenItsEnds) {
    auto* go = engine::GameObject::Create("beam", layer);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite("GameAtlas/EffectAtlas/fx_streak");
    auto* line = go->AddComponent<LineSprite>();
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 3, 0});
    Frame();
    // The object sits midway between the two ends and is turned by 90 degrees, because the
    // sprite's length runs along its x axis.
    EXPECT_NEAR(go->transform().position().y, 1.5f, 1e-5);
    EXPECT_NEAR(go->transform().rotation(), 90, 1e-3);
    ASSERT_NE(r->sprite(), nullptr);
    // At 100 pixels per unit the sprite is rectW / 100 units long, so the scale is 3 divided by
    // that. A 50 pixel sprite, for example, would need a scale of 6.
    EXPECT_NEAR(go->transform().localScale().x, 3.0f / static_cast<float>(r->sprite()->rectW) * 100, 1e-4);
}

}  // namespace
