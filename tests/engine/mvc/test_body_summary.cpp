/*
 * Turns a notification's std::any body into a short text: plain values print as themselves, other
 * types print their type name unless a summariser was registered for them.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mvc/BodySummary.h"

using namespace engine;

namespace {
struct DialogueLine {
    std::string content;
    int npc = 0;
};
}  // namespace

TEST(BodySummary, ValuesAndTypeNames) {
    struct Case {
        std::any body;
        std::string expected;
    };
    // Floats use the fewest digits that read back as the same float, hence 0.33333334 for a third.
    // An empty string gives empty text, unlike an empty any, which gives "null".
    const std::vector<Case> cases = {
        {std::any{}, "null"},
        {true, "true"},
        {false, "false"},
        {0, "0"},
        {-42, "-42"},
        {std::int64_t{1700000000000}, "1700000000000"},
        {2.5f, "2.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {-1e-7f, "-1e-07"},
        {0.25, "0.25"},
        {std::string("hello"), "hello"},
        {"literal", "literal"},
        {std::string(""), ""},
        {std::vector<int>{1, 2}, "std::vector<int, std::allocator<int> >"},
        {DialogueLine{"hi", 1}, "(anonymous namespace)::DialogueLine"},
    };
    for (const Case& c : cases) EXPECT_EQ(SummarizeBody(c.body), c.expected);
}

TEST(BodySummary, RegisteredSummariserWins) {
    RegisterBodySummary<DialogueLine>([](const DialogueLine& d) { return "line " + std::to_string(d.npc); });
    EXPECT_EQ(SummarizeBody(DialogueLine{"x", 3}), "line 3");
    // Brings the type name back and keeps the registration from reaching other tests.
    ClearBodySummaries();
    EXPECT_EQ(SummarizeBody(DialogueLine{"x", 3}), "(anonymous namespace)::DialogueLine");
}
