/*
 * Checks that an animator turns JSON states into poses on the objects below it, and when it
 * reports the end of a state. Most tests play a state, advance time in small frames and compare
 * the pose with a value worked out from the keys. The fixture builds one small widget tree for the
 * UI cases, while the later tests use sprite objects and templates to check world objects,
 * allocations and the sharing of states between instances.
 */
#include <nlohmann/json.hpp>

#include "UiTestUtil.h"
#include "common/AllocCounter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Template.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiScreen.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Key times are in seconds and values between two keys are interpolated, except for `active`,
// which switches at its key. The icon's alpha is driven twice, by its own track and by the later
// colour track, so that the order of tracks shows in the result.
const char* kStates = R"({
  "defaultState": "",
  "states": [
    {"name": "anim_in", "length": 0.5, "tracks": [
      {"path": "Panel", "property": "anchoredPosition", "keys": [[0, [0, -200]], [0.5, [0, 0]]]},
      {"path": "Panel", "property": "scale", "keys": [[0, 0.5], [0.5, 1]]},
      {"path": "Panel/Icon", "property": "alpha", "keys": [[0, 0], [0.25, 1]]},
      {"path": "Panel/Icon", "property": "fillAmount", "keys": [[0, 0], [0.5, 1]]},
      {"path": "Panel/Icon", "property": "rotation", "keys": [[0, 0], [0.5, 90]]},
      {"path": "", "property": "alpha", "keys": [[0, 1], [0.5, 0.5]]},
      {"path": "Badge", "property": "active", "keys": [[0, false], [0.3, true]]},
      {"path": "Panel/Icon", "property": "color", "keys": [[0, "#FF000000"], [0.5, "#0000FFFF"]]}
    ]},
    {"name": "anim_loop", "length": 1, "loop": true, "tracks": [
      {"path": "Panel", "property": "anchoredPositionX", "keys": [[0, 0], [1, 100]]}
    ]}
  ]
})";

// A canvas with a root, which carries the group and the animator, and below it a panel with an
// icon, plus a badge.
class AnimatorTest : public UiTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas("Canvas", 1);
        root = GameObject::Create("Root", &canvas->transform());
        EnsureRectTransform(*root).Stretch();
        group = root->AddComponent<CanvasGroup>();
        panel = &MakeRect(root, "Panel", {0, 0}, {300, 300});
        icon = MakeImage(&panel->gameObject(), "Icon");
        icon->SetType(ImageType::Filled);
        badge = GameObject::Create("Badge", &root->transform());
        // The animator is added last, when the Panel, Icon and Badge named by its tracks already
        // exist.
        anim = static_cast<Animator*>(root->AddComponent(std::make_unique<Animator>(), &json));
    }
    // Splits `seconds` into equal frames and runs the scene for each. Advance(0.25f, 15) gives 15
    // frames of 1/60 s.
    void Advance(float seconds, int frames) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(seconds / static_cast<float>(frames));
            Frame();
        }
    }
    nlohmann::json json = nlohmann::json::parse(kStates);
    GameObject* canvas = nullptr;
    GameObject* root = nullptr;
    GameObject* badge = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* panel = nullptr;
    Image* icon = nullptr;
    Animator* anim = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, TracksApplyTheirValues) {
    anim->Play("anim_in");
    // The pose of time 0 applies at once.
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, -200}));
    // The first `active` key is false, so starting the state has already switched the badge off.
    EXPECT_FALSE(badge->activeSelf());
    Advance(0.25f, 15);
    // 0.25 s is halfway through the 0.5 s state: y has gone from -200 to -100, scale from 0.5 to
    // 0.75, and rotation from 0 to 45.
    EXPECT_NEAR(panel->anchoredPosition().y, -100, 0.5f);
    EXPECT_NEAR(panel->transform().localScale().x, 0.75f, 1e-3f);
    EXPECT_NEAR(icon->color().a, 0.5f, 1e-2f);  // the colour track comes last and owns the alpha
    EXPECT_NEAR(icon->fillAmount(), 0.5f, 1e-3f);
    EXPECT_NEAR(icon->transform().localRotation(), 45, 1e-2f);
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-3f);
    // The key that switches the badge on is at 0.3 s, and a value near it doesn't switch it early.
    EXPECT_FALSE(badge->activeSelf());
    // This runs to 0.75 s, past the end at 0.5 s, so the pose must stay on the last keys instead
    // of running on.
    Advance(0.5f, 30);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(icon->color(), (Color{0, 0, 1, 1}));
    EXPECT_GE(anim->normalizedTime(), 1.0f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim_in"));
}

TEST_F(AnimatorTest, EndCallbackFiresOncePerPlay) {
    int ends = 0;
    anim->Play("anim_in", [&] { ++ends; });
    // 0.4 s is short of the 0.5 s length. The next 0.2 s cross it and fire the callback, and a
    // further second must not fire it again.
    Advance(0.4f, 24);
    EXPECT_EQ(ends, 0);
    Advance(0.2f, 12);
    EXPECT_EQ(ends, 1);
    Advance(1, 60);
    EXPECT_EQ(ends, 1);
    // Playing the state that has already ended starts it over from time 0 and arms the new
    // callback.
    anim->Play("anim_in", [&] { ++ends; });
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
    Advance(0.6f, 36);
    EXPECT_EQ(ends, 2);
}

// Neither an inactive object nor a disabled component may report an end, even when the waiting
// time is twice the length of the state. The callback isn't lost, though: once both are on again,
// 0.6 s are enough to end the 0.5 s state and fire it once.
TEST_F(AnimatorTest, NoEndWhileInactiveOrDisabled) {
    int ends = 0;
    anim->Play("anim_in", [&] { ++ends; });
    root->SetActive(false);
    Advance(1, 60);
    EXPECT_EQ(ends, 0);
    anim->SetEnabled(false);
    // The animator is disabled before its object is switched on again, so there is no frame in
    // between in which it could run.
    root->SetActive(true);
    Advance(1, 60);
    EXPECT_EQ(ends, 0);
    anim->SetEnabled(true);
    Advance(0.6f, 36);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, LoopingStateWrapsAndSpeedScales) {
    int ended = 0;
    anim->stateEnded.AddListener([&](const std::string& n) {
        EXPECT_EQ(n, "anim_loop");
        ++ended;
    });
    anim->Play("anim_loop");
    Advance(1.5f, 90);
    // After 1.5 s of a 1 s loop the pose is the one at 0.5 s, so x is 50. normalizedTime isn't
    // wrapped and keeps counting to 1.5, and the pass over the loop's end has raised stateEnded
    // once.
    EXPECT_NEAR(panel->anchoredPosition().x, 50, 0.5f);
    EXPECT_NEAR(anim->normalizedTime(), 1.5f, 1e-3f);
    EXPECT_EQ(ended, 1);
    anim->SetSpeed(2);
    // At speed 2 these 0.2 s count as 0.4 s, which takes the time from 1.5 to 1.9 and x to 90.
    Advance(0.2f, 12);
    EXPECT_NEAR(panel->anchoredPosition().x, 90, 0.5f);
}

TEST_F(AnimatorTest, RunsOnScaledTime) {
    anim->Play("anim_loop");
    // One second at a scale of 0.1 moves the 1 s loop by only a tenth.
    Time::timeScale = 0.1f;
    Advance(1, 60);
    EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-3f);
    // The fixture's destructor doesn't reset Time, so the scale is put back here for whatever runs
    // next.
    Time::timeScale = 1;
}

// The two mistakes are handled differently: playing an unknown state logs its name and leaves the
// animator idle, while an unknown property in the data throws when it is read.
TEST_F(AnimatorTest, UnknownStateAndPropertyAreReported) {
    LogCapture log;
    anim->Play("nope");
    EXPECT_TRUE(log.Contains("nope"));
    EXPECT_FALSE(anim->isPlaying());
    nlohmann::json bad = nlohmann::json::parse(R"({"states": [{"name": "x", "tracks": [{"property": "wobble", "keys": []}]}]})");
    Animator other;
    EXPECT_THROW(other.Deserialize(bad), std::exception);
}

// Here there is no canvas: alpha reaches the sprite renderer's colour, and scale the transform of
// a plain object.
TEST_F(UiTest, AnimatorDrivesSpriteRenderersOfWorldObjects) {
    GameObject* ship = GameObject::Create("player");
    GameObject* body = GameObject::Create("Body", &ship->transform());
    auto* sr = body->AddComponent<SpriteRenderer>();
    nlohmann::json j = nlohmann::json::parse(R"({"states": [{"name": "anim_player_die", "tracks": [
        {"path": "Body", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "", "property": "scale", "keys": [[0, 1], [1, [2, 3]]]}]}]})");
    auto* anim = static_cast<Animator*>(ship->AddComponent(std::make_unique<Animator>(), &j));
    anim->Play("anim_player_die");
    for (int i = 0; i < 30; ++i) {
        Time::BeginFrame(1.0f / 60);
        Frame();
    }
    // The 30 frames make 0.5 s, half of the one-second tracks. The scale goes from the single
    // number 1, used for both axes, to [2, 3], so y is (1 + 3) / 2 = 2 while z stays 1.
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(ship->transform().localScale().y, 2, 1e-3f);
    EXPECT_FLOAT_EQ(ship->transform().localScale().z, 1);
}

TEST_F(UiTest, ReplayingAStateToItsEndAllocatesNothing) {
    // Names longer than a short string's buffer, as the effects' are.
    GameObject* fx = GameObject::Create("effect_venom_bomb_light");
    GameObject::Create("Glow", &fx->transform())->AddComponent<SpriteRenderer>();
    nlohmann::json j = nlohmann::json::parse(R"({"states": [{"name": "anim_effect_venom_bomb", "tracks": [
        {"path": "Glow", "property": "alpha", "keys": [[0, 1], [0.25, 0]]},
        {"path": "Glow", "property": "scale", "keys": [[0, 1], [0.25, 2]]},
        {"path": "", "property": "rotation", "keys": [[0, 0], [0.25, 30]]}]}]})");
    auto* anim = static_cast<Animator*>(fx->AddComponent(std::make_unique<Animator>(), &j));
    int ends = 0;
    std::string last;
    anim->stateEnded.AddListener([&](const std::string& n) { last = n; });
    // Room for the name is reserved now, so that the assignment in the listener doesn't allocate
    // and get counted against the animator.
    last.reserve(64);
    // Advances the animator directly, so the scene's own work stays out of the count. The state
    // gives no length, yet it must end within these 20 frames: they make 0.33 s and the last key
    // is at 0.25 s.
    auto playToEnd = [&] {
        anim->Play("anim_effect_venom_bomb", [&] { ++ends; });
        for (int i = 0; i < 20; ++i) anim->Advance(1.0f / 60);
    };
    // The first play is outside the counter, so anything set up once may allocate here; only
    // replays have to be free of allocations.
    playToEnd();
    ASSERT_EQ(ends, 1);
    testalloc::Counter counter;
    playToEnd();
    playToEnd();
    EXPECT_EQ(counter.Allocations(), 0u);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(last, "anim_effect_venom_bomb");
    EXPECT_NEAR(fx->transform().localRotation(), 30, 1e-3f);
}

TEST_F(UiTest, InstancesOfOneTemplateShareTheirStatesUntilOneAddsItsOwn) {
    RegisterUiComponents();
    // A node whose animator has `keys` keys in its one track; each variant is instanced twice.
    auto node = [](int keys, const char* state) {
        nlohmann::json track = {{"path", ""}, {"property", "rotation"}, {"keys", nlohmann::json::array()}};
        for (int k = 0; k < keys; ++k) track["keys"].push_back({k * 0.01, k});
        nlohmann::json states = nlohmann::json::array({{{"name", state}, {"tracks", {track}}}});
        return nlohmann::json{{"name", "fx"}, {"components", {{{"type", "Animator"}, {"states", states}}}}};
    };
    // Builds two instances of the same node and returns the allocations of the second one alone.
    // The first may pay for reading the states.
    auto secondInstance = [](const nlohmann::json& n, GameObject*& first, GameObject*& second) {
        first = Templates::InstantiateNode(n, nullptr, "test");
        testalloc::Counter counter;
        second = Templates::InstantiateNode(n, nullptr, "test");
        return counter.Allocations();
    };
    GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    secondInstance(node(3, "anim_warm_the_scene"), a, b);  // the scene's own lists grow here
    const auto few = secondInstance(node(2, "anim_effect_spin"), a, b);
    const auto many = secondInstance(node(400, "anim_effect_spin"), c, d);
    // The nodes differ only in their number of keys, 2 against 400. If the second instance copied
    // its keys, the larger node would need more memory requests or at least different ones.
    EXPECT_EQ(many, few) << "the second instance copies no key";
    auto* animA = a->GetComponent<Animator>();
    auto* animB = b->GetComponent<Animator>();
    ASSERT_TRUE(animA && animB && c->GetComponent<Animator>());
    // Comparing addresses shows that the two instances use one and the same list, not two equal
    // ones.
    EXPECT_EQ(&animA->states(), &animB->states());
    EXPECT_NE(&animA->states(), &c->GetComponent<Animator>()->states());  // other keys, other states
    EXPECT_EQ(c->GetComponent<Animator>()->states()[0].tracks[0].keys.size(), 400u);

    AnimState extra;
    extra.name = "anim_extra";
    extra.tracks.push_back({"", "rotation", AnimInterpolation::Linear, {{0, {5}}, {1, {6}}}});
    // Adding a state must give this animator a list of its own first; otherwise the new state
    // would also appear in its sibling.
    animB->AddState(extra);
    EXPECT_TRUE(animB->HasState("anim_extra"));
    EXPECT_FALSE(animA->HasState("anim_extra"));
    EXPECT_EQ(animA->states().size(), 1u);
    animA->Play("anim_effect_spin");
    animA->Advance(0.005f);
    // The node with two keys turns from 0 to 1 in 0.01 s, so 0.005 s give 0.5. The shared state
    // still works after the sibling has left it.
    EXPECT_NEAR(a->transform().localRotation(), 0.5f, 1e-4f);
    animB->Play("anim_extra");
    EXPECT_NEAR(b->transform().localRotation(), 5, 1e-4f);
}
