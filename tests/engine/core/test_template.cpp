#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/AllocCounter.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

struct Tagged : Component {
    float speed = 0;
    void Deserialize(const nlohmann::json& f) override {
        if (auto it = f.find("speed"); it != f.end()) speed = it->get<float>();
    }
};

// Notes which cached template was being built when it read its fields.
struct Owned : Component {
    static inline std::vector<std::string> seen;
    void Deserialize(const nlohmann::json& f) override {
        auto owner = Templates::Building();
        seen.push_back(!owner ? "none" : owner->value("name", "?") + (f.contains("marker") ? "+" : ""));
    }
};

// Template files in a fresh folder added as the first asset root for the test.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(LogLevel::Error);
        ComponentRegistry::Register<Tagged>("TemplateTestTagged");
        ComponentRegistry::Register<Owned>("TemplateTestOwned");
        _dir = std::filesystem::temp_directory_path() / ("cellburst-tpl-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        _saved = Resources::Roots();
        auto roots = _saved;
        roots.insert(roots.begin(), _dir);
        Resources::SetRoots(roots);
        Templates::ClearCache();
    }
    void TearDown() override {
        Resources::SetRoots(_saved);
        Templates::ClearCache();
        std::filesystem::remove_all(_dir);
    }
    void Write(const std::string& path, const std::string& text) {
        auto file = _dir / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::filesystem::path _dir;
    std::vector<std::filesystem::path> _saved;
    Scene scene;
};

size_t CountTree(const Transform& t) {
    size_t n = 1;
    for (const Transform* c : t.children()) n += CountTree(*c);
    return n;
}

}  // namespace

TEST_F(TemplateTest, TemplatesThatContainThemselvesStopAtTheRepeat) {
    struct Case {
        const char* name;
        const char* entry;
        size_t objects;  // the entry's tree, with each repeating reference left out
    };
    Write("Cyc/self", R"({"name": "self", "children": [{"template": "Cyc/self"}, {"template": "Cyc/self"}]})");
    Write("Cyc/a", R"({"name": "a", "children": [{"template": "Cyc/b"}, {"name": "leaf"}]})");
    Write("Cyc/b", R"({"name": "b", "children": [{"template": "Cyc/a"}, {"template": "Cyc/a"}]})");
    const Case cases[] = {
        {"direct", "Cyc/self", 1},
        {"through another", "Cyc/a", 3},  // a, b, leaf
    };
    LogCapture log;
    for (const Case& c : cases) {
        GameObject* root = Templates::Instantiate(c.entry);
        ASSERT_NE(root, nullptr) << c.name;
        EXPECT_EQ(CountTree(root->transform()), c.objects) << c.name;
        GameObject::Destroy(root);
        scene.FlushDestroys();
    }
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(log.Contains("template error: Cyc/self: template Cyc/self contains itself"));
    EXPECT_EQ(log.Count("contains itself"), 4);
}

TEST_F(TemplateTest, ANestedTemplateIsReusedInSiblings) {
    Write("Ok/leaf", R"({"name": "leaf", "components": [{"type": "TemplateTestTagged", "speed": 2}]})");
    Write("Ok/pair", R"({"name": "pair", "children": [{"template": "Ok/leaf", "name": "L"},
        {"template": "Ok/leaf", "name": "R"}]})");
    GameObject* root = Templates::Instantiate("Ok/pair");
    ASSERT_NE(root, nullptr);
    Transform* r = root->transform().Find("R");
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->gameObject().GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(r->gameObject().GetComponent<Tagged>()->speed, 2);
}

// Mangled node trees never crash the checker or the builder, nested templates included.
// Instancing a loaded template reads no file and copies none of its paths: a long path costs what a
// short one does.
TEST_F(TemplateTest, InstancingALoadedTemplateCopiesNoPath) {
    auto cost = [&](const std::string& outer, const std::string& inner) {
        Write(inner, R"({"name": "glow", "components": [{"type": "TemplateTestTagged", "speed": 2}]})");
        Write(outer, R"({"name": "fx", "children": [{"template": ")" + inner + R"("}, {"template": ")" + inner + R"("}]})");
        EXPECT_TRUE(Templates::Preload(outer));
        GameObject* first = Templates::Instantiate(outer);
        EXPECT_NE(first, nullptr);
        testalloc::Counter counter;
        GameObject* second = Templates::Instantiate(outer);
        const auto made = counter.Allocations();
        EXPECT_EQ(CountTree(second->transform()), 3u);
        EXPECT_FLOAT_EQ(second->transform().GetChild(1)->gameObject().GetComponent<Tagged>()->speed, 2);
        return made;
    };
    cost("c", "d");  // the scene's own lists grow here
    const auto shortPaths = cost("a", "b");
    const auto longPaths = cost("GameObject/Effect/effect_venom_bomb_light", "GameObject/Effect/effect_venom_bomb_glow");
    EXPECT_EQ(longPaths, shortPaths);
    testalloc::Counter counter;
    EXPECT_NE(Templates::Load("GameObject/Effect/effect_venom_bomb_light"), nullptr);
    EXPECT_EQ(counter.Allocations(), 0u);
}

TEST_F(TemplateTest, ComponentsLearnWhichCachedTemplateTheyComeFrom) {
    Write("fx/inner", R"({"name": "inner", "components": [{"type": "TemplateTestOwned", "marker": 1}]})");
    Write("fx/outer", R"({"name": "outer", "components": [{"type": "TemplateTestOwned"}],
        "children": [{"template": "fx/inner"}, {"name": "plain", "components": [{"type": "TemplateTestOwned"}]}]})");
    Owned::seen.clear();
    ASSERT_NE(Templates::Instantiate("fx/outer"), nullptr);
    EXPECT_EQ(Owned::seen, (std::vector<std::string>{"outer", "inner+", "outer"}));
    EXPECT_EQ(Templates::Building(), nullptr);  // nothing is being built now
    Owned::seen.clear();
    const nlohmann::json node = {{"name", "mem"}, {"components", {{{"type", "TemplateTestOwned"}}}},
                                 {"children", {{{"template", "fx/inner"}}}}};
    ASSERT_NE(Templates::InstantiateNode(node, nullptr, "memory"), nullptr);
    EXPECT_EQ(Owned::seen, (std::vector<std::string>{"none", "inner+"}));
}

TEST_F(TemplateTest, MangledTemplatesNeverCrash) {
    const auto seed = nlohmann::json::parse(R"({"name": "root", "active": true, "layer": 3, "tag": "T",
        "position": [1, 2, 3], "rotation": 45, "scale": [2, 2],
        "components": [{"type": "TemplateTestTagged", "speed": 1.5}],
        "children": [{"name": "c", "children": [{"template": "Fz/inner", "name": "n"}]},
                     {"template": "Fz/inner", "active": false, "position": [0, 1]}]})");
    const nlohmann::json values[] = {nullptr, -1, 40, 1e9, 0.5, "x", "Fz/inner", "Fz/missing", true,
                                     nlohmann::json::array(), nlohmann::json::object(), {1, "a"},
                                     {{"type", 5}}, {{"template", "Fz/inner"}}, {{"type", "TemplateTestTagged"}}};
    std::mt19937 rng(12345);
    auto mutate = [&](nlohmann::json& root) {
        nlohmann::json* at = &root;
        // Walk down a few random steps, then replace or drop what is there.
        for (int depth = static_cast<int>(rng() % 5); depth > 0 && (at->is_object() || at->is_array()) && !at->empty();
             --depth) {
            auto it = at->begin();
            std::advance(it, static_cast<long>(rng() % at->size()));
            at = &*it;
        }
        if (rng() % 4 == 0 && at != &root) {
            *at = nullptr;
        } else if (at->is_object() && rng() % 2) {
            (*at)[std::string(1, static_cast<char>('a' + rng() % 3))] = values[rng() % std::size(values)];
        } else {
            *at = values[rng() % std::size(values)];
        }
    };
    for (int i = 0; i < 400; ++i) {
        nlohmann::json inner = seed;
        nlohmann::json outer = seed;
        for (int e = 1 + static_cast<int>(rng() % 3); e > 0; --e) {
            mutate(inner);
            mutate(outer);
        }
        Write("Fz/inner", inner.dump());
        Templates::ClearCache();
        if (GameObject* root = Templates::InstantiateNode(outer, nullptr, "fuzz")) GameObject::Destroy(root);
        scene.FlushDestroys();
    }
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateTest, TemplateFileWithAnOutOfRangeNumberIsAnError) {
    Write("Big/a", R"({"name": "a", "position": [1e400, 0]})");
    LogCapture log;
    GameObject* root = nullptr;
    EXPECT_NO_THROW(root = Templates::Instantiate("Big/a"));
    EXPECT_EQ(root, nullptr);
    EXPECT_TRUE(log.Contains("template error: Big/a: malformed JSON in Big/a")) << log.Text();
}
