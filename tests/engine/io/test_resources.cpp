/*
 * Tests how resource names become files and how their contents are loaded. A name is first judged
 * by its text alone, then looked up in an ordered list of root folders, with extensions added
 * where needed; the loaders build on that lookup and report failures in the log. The roots are
 * shared by the whole process, so the fixture swaps in two temporary folders and restores the old
 * list afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

TEST(Resources, IsSafePath) {
    // A safe path is relative, uses forward slashes and has no empty, "." or ".." part. A dot
    // inside a name, as in "b.c", is fine.
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"GameJson/Level", true},     {"GameUI/MainView.json", true}, {"a", true},
        {"a/b.c/d", true},            {"..", false},                  {"../secret", false},
        {"GameJson/../../x", false},  {"GameJson/..", false},         {"/etc/passwd", false},
        {"GameJson\\Level", false},   {"..\\x", false},               {"", false},
        {"a//b", false},              {"a/", false},                  {"./a", false},
        {"a/./b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
    // The length is given so that the NUL and the "b" are part of the path. Cut at the NUL it
    // would be just "a", which is accepted.
    EXPECT_FALSE(Resources::IsSafePath(std::string("a\0b", 3)));
}

class ResourcesRoots : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Resources::Roots();
        // The order counts: the tests below expect the first folder to win where both have a
        // match.
        Resources::SetRoots({first.Path(), second.Path()});
    }
    void TearDown() override { Resources::SetRoots(saved); }
    std::vector<std::filesystem::path> saved;
    iotest::TempDir first, second;
};

TEST_F(ResourcesRoots, ResolvesWithAndWithoutExtensionAcrossRoots) {
    iotest::WriteFile(first.Path() / "GameJson/Level.json", "[1]");
    iotest::WriteFile(second.Path() / "GameJson/Level.txt", "second");
    iotest::WriteFile(second.Path() / "GameJson/Notes.txt", "notes");
    iotest::WriteFile(second.Path() / "GameAtlas/Main.png", "png");

    // Both roots have a match for the bare name, Level.json in the first and Level.txt in the
    // second; the first root's file is returned.
    EXPECT_EQ(Resources::Resolve("GameJson/Level"), first.Path() / "GameJson/Level.json");
    // With the extension given, only the second root has a file of that name, so the search must
    // go on past the first.
    EXPECT_EQ(Resources::Resolve("GameJson/Level.txt"), second.Path() / "GameJson/Level.txt");
    EXPECT_EQ(Resources::Resolve("GameJson/Notes"), second.Path() / "GameJson/Notes.txt");
    EXPECT_EQ(Resources::Resolve("GameAtlas/Main", {".png"}), second.Path() / "GameAtlas/Main.png");
    EXPECT_FALSE(Resources::Resolve("GameAtlas/Main").has_value());  // .png is not a default extension
    EXPECT_FALSE(Resources::Resolve("GameJson").has_value());        // a folder is not a resource
    // Where both temporary folders share a parent, this path leads from one root to a real file in
    // the other, so it has to be refused for its "..".
    EXPECT_FALSE(Resources::Resolve("../" + first.Path().filename().string() + "/GameJson/Level").has_value());
    EXPECT_TRUE(Resources::Exists("GameJson/Notes"));
    EXPECT_FALSE(Resources::Exists("GameJson/None"));
}

TEST_F(ResourcesRoots, LoadTextAndJsonReportProblemsByPath) {
    iotest::WriteFile(first.Path() / "GameJson/Good.json", R"({"a": [1, 2]})");
    iotest::WriteFile(first.Path() / "GameJson/Bad.json", R"({"a": [1, )");
    iotest::WriteFile(first.Path() / "Texts/Hello.txt", "hello\n");

    EXPECT_EQ(Resources::LoadText("Texts/Hello"), "hello\n");
    auto good = Resources::LoadJson("GameJson/Good");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ((*good)["a"][1], 2);

    LogCapture log;
    std::string error;
    EXPECT_FALSE(Resources::LoadJson("GameJson/Bad", &error).has_value());
    // The message uses the name the caller passed, without root or extension, and gives the byte
    // where parsing stopped.
    EXPECT_TRUE(error.starts_with("malformed JSON in GameJson/Bad at byte ")) << error;
    EXPECT_TRUE(log.Contains("[error] malformed JSON in GameJson/Bad")) << log.Text();
    EXPECT_FALSE(Resources::LoadText("Texts/Missing").has_value());
    EXPECT_TRUE(log.Contains("[error] resource not found: Texts/Missing")) << log.Text();
}

TEST_F(ResourcesRoots, JsonWithANumberTooBigIsReportedNotThrown) {
    // The largest double is about 1.8e308, so each text holds a number that does not fit. The
    // syntax is valid, and the JSON library reports this as an out_of_range error and not as a
    // parse_error.
    const char* texts[] = {R"({"scale": 1e400})", R"([-1e999])", R"({"a": [1, 2e308]})"};
    for (const char* text : texts) {
        iotest::WriteFile(first.Path() / "GameJson/Huge.json", text);
        LogCapture log;
        std::string error;
        std::optional<nlohmann::json> json;
        // The caller must get the same empty result and message as for broken syntax, with no
        // exception getting out.
        EXPECT_NO_THROW(json = Resources::LoadJson("GameJson/Huge", &error)) << text;
        EXPECT_FALSE(json.has_value()) << text;
        EXPECT_TRUE(error.starts_with("malformed JSON in GameJson/Huge")) << error;
        EXPECT_TRUE(log.Contains("[error] malformed JSON in GameJson/Huge")) << log.Text();
    }
}

}  // namespace
