// Mangled screen resources: building, laying out, drawing and tapping them never crashes.
#include <iterator>
#include <random>
#include <vector>

#include "UiTestUtil.h"
#include "engine/core/Template.h"
#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiScreen.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Walks a few random steps into the tree and replaces, drops or adds a value there.
void Mutate(nlohmann::json& root, std::mt19937& rng) {
    // The values mix wrong types, out-of-range numbers, an unclosed colour tag and small
    // valid-looking components, so that a mutated node often gets past the first type check and
    // reaches deeper code.
    static const nlohmann::json values[] = {
        nullptr, -1, 0, 3, 1e6, -0.5, "", "x", "#FF00", "#00FF00", "Stretch", "Filled", "Radial360", true,
        nlohmann::json::array(), nlohmann::json::object(), {0, 0}, {1, 1}, {-1, 2, 3}, {1, "a"},
        {{"type", "Image"}}, {{"type", "Text"}, {"text", "<color=#FF0000>a</color"}}, {{"type", "Animator"}},
        {{"name", "n"}, {"rect", {{"stretch", true}}}}, {{"states", {{{"name", "s"}, {"tracks", {1}}}}}}};
    nlohmann::json* at = &root;
    for (int depth = 1 + static_cast<int>(rng() % 10); depth > 0; --depth) {
        // Prefer containers, so the walk reaches the components and children deep in the tree.
        std::vector<nlohmann::json*> inner, any;
        for (auto& child : *at) {
            any.push_back(&child);
            if (child.is_structured() && !child.empty()) inner.push_back(&child);
        }
        if (any.empty()) break;
        // Three times in four the walk enters a non-empty container if there is one; otherwise it
        // takes any child, so plain values are changed too.
        at = !inner.empty() && rng() % 4 != 0 ? inner[rng() % inner.size()] : any[rng() % any.size()];
        // In this JSON library a plain value iterates as one element, itself, so walking on from
        // it would go nowhere.
        if (!at->is_structured()) break;
    }
    const nlohmann::json& v = values[rng() % std::size(values)];
    // An object gets a known key set to an arbitrary value in case 1. On an array or plain value
    // that case falls through, so two draws in three replace it.
    switch (rng() % 3) {
        case 0:
            if (at != &root) *at = nullptr;
            break;
        case 1:
            if (at->is_object()) {
                static const char* keys[] = {"text", "sprite", "color", "fillAmount", "states", "content",
                                             "options", "sizeDelta", "pivot", "children", "components"};
                (*at)[keys[rng() % std::size(keys)]] = v;
                break;
            }
            [[fallthrough]];
        default: *at = v; break;
    }
}

}  // namespace

TEST_F(UiTest, MangledScreensNeverCrash) {
    RegisterUiComponents();
    auto demo = Resources::LoadJson("GameUI/Demo/ui_demoview");
    ASSERT_TRUE(demo.has_value());
    GameObject* main = MakeCanvas("MainCanvas", 0);
    GameObject* layer = MakeLayer(main, "LayerUI_90", 90);
    DrawList list;
    // The seed is fixed, and the standard defines this generator's output exactly. With plain
    // remainders instead of library distributions, a failing round repeats on other platforms.
    std::mt19937 rng(2024);
    for (int i = 0; i < 150; ++i) {
        // Each round starts from a fresh copy; otherwise the damage would pile up and later rounds
        // would test little but wreckage.
        nlohmann::json node = *demo;
        for (int e = 1 + static_cast<int>(rng() % 4); e > 0; --e) Mutate(node, rng);
        GameObject* root = Templates::InstantiateNode(node, &layer->transform(), "fuzz");
        // Instantiating may refuse a mangled node and return null. The tap, tween update and draw
        // still run, on whatever is left in the scene.
        if (root) UiScreen::ResetAndStretch(*root);
        Tap(At({0, 0}));
        Tweens::Update(0.1f, 0.1f);
        CollectDrawList(scene, list);
        if (root) GameObject::Destroy(root);
        Frame();
    }
    // Anything above two would be an object left behind by a destroyed screen or by a node that
    // was refused halfway.
    EXPECT_EQ(scene.ObjectCount(), 2u);  // the canvas and its layer
}
