/*
 * Turns JSON tables into structs and back through a list of field bindings, and pins down the
 * rows, the error texts and the number formatting. Input goes in by two paths: FromJson walks a
 * json document already in memory, while Parse reads the text itself. Several tests feed both
 * paths the same data and demand the same rows and the same error. GoodRow supplies valid rows
 * that the tests then alter, and LevelTable holds the one binding list that most of them share.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Rows.h"

using namespace engine;
using nlohmann::json;

namespace {

// Has one member for each kind of value the tests bind: int, float, double, bool, string and three
// lists. The initial values matter, since an optional field that is absent from the JSON keeps the
// one given here.
struct Level {
    int Id = 0;
    float Speed = 0;
    double Weight = 0;
    bool Boss = false;
    std::string Name;
    std::vector<int> Waves;
    std::vector<float> Scales;
    std::vector<std::string> Tags;
    int HitCount = -1;  // optional
};

// Built on the first call and then shared, so the tests must not depend on changing it. The order
// of the entries counts too: when a row has several faults, the field listed first here is the one
// reported.
const RowTable<Level>& LevelTable() {
    static const RowTable<Level> table("Level", {
                                                    {"Id", &Level::Id},
                                                    {"Speed", &Level::Speed},
                                                    {"Weight", &Level::Weight},
                                                    {"Boss", &Level::Boss},
                                                    {"Name", &Level::Name},
                                                    {"Waves", &Level::Waves},
                                                    {"Scales", &Level::Scales},
                                                    {"Tags", &Level::Tags},
                                                    {"HitCount", &Level::HitCount, kOptional},
                                                });
    return table;
}

json GoodRow(int id) {
    return {{"Id", id},          {"Speed", 1.25},      {"Weight", 0.1},          {"Boss", id % 2 == 0},
            {"Name", "L" + std::to_string(id)}, {"Waves", {1, 2, 3}}, {"Scales", {0.5, 2}}, {"Tags", {"a", "b"}}};
}

TEST(Rows, LoadsEveryFieldType) {
    json table = {GoodRow(1), GoodRow(2)};
    table[1]["HitCount"] = 7;
    // A key that the table doesn't bind must not make the load fail.
    table[1]["Unlisted"] = "ignored";
    std::vector<Level> rows;
    ASSERT_TRUE(LevelTable().FromJson(table, rows));
    ASSERT_EQ(rows.size(), 2u);
    const Level& a = rows[0];
    EXPECT_EQ(a.Id, 1);
    EXPECT_EQ(a.Speed, 1.25f);
    EXPECT_EQ(a.Weight, 0.1);
    EXPECT_FALSE(a.Boss);
    EXPECT_EQ(a.Name, "L1");
    EXPECT_EQ(a.Waves, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a.Scales, (std::vector<float>{0.5f, 2.f}));
    EXPECT_EQ(a.Tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a.HitCount, -1);  // optional and absent: the struct's initial value
    EXPECT_EQ(rows[1].HitCount, 7);
    EXPECT_TRUE(rows[1].Boss);
}

TEST(Rows, IntegralFloatsAreAcceptedAsInts) {
    // json::array is spelled out because a braced list holding a single json value may be taken as
    // a copy of that value instead of an array of one row.
    json table = json::array({GoodRow(1)});
    // The document stores 3.0 as a floating-point number, so acceptance depends on the value being
    // whole and not on how it is stored. The error cases below show 1.5 being refused for the same
    // field.
    table[0]["Id"] = 3.0;
    std::vector<Level> rows;
    ASSERT_TRUE(LevelTable().FromJson(table, rows));
    EXPECT_EQ(rows[0].Id, 3);
}

struct ErrorCase {
    // Also becomes the test's name, so the texts must stay distinct after the name generator has
    // replaced their spaces.
    const char* what;
    std::function<void(json&)> spoil;  // applied to row 12 of 20 good rows
    const char* message;
};

class RowsErrors : public ::testing::TestWithParam<ErrorCase> {};

// Rows are counted from zero, so the spoiled table[12] is reported as "row 12". Good rows on both
// sides of it show that one bad row fails the whole load and that no earlier rows are left in the
// output.
TEST_P(RowsErrors, NameTableRowAndField) {
    json table = json::array();
    for (int i = 0; i < 20; ++i) table.push_back(GoodRow(i));
    GetParam().spoil(table[12]);
    std::vector<Level> rows;
    std::string error;
    // Must exist before FromJson runs, since the error is expected in the log as well as in the
    // string.
    LogCapture log;
    EXPECT_FALSE(LevelTable().FromJson(table, rows, &error));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(log.Contains(std::string("[error] ") + GetParam().message)) << log.Text();

    // The streaming reader reports the same.
    rows.resize(3);
    // Without this the text left by FromJson could pass for the one from Parse. The three rows put
    // in just above serve a like purpose: a failed Parse has to empty the output, not merely leave
    // it untouched.
    error.clear();
    EXPECT_FALSE(LevelTable().Parse(table.dump(), rows, &error));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_TRUE(rows.empty());
}

// A null in a required field counts as missing, but a null inside a list is an element of the
// wrong type. Element errors add a zero-based index, so {1, 2, "x"} fails at Waves[2]. The range
// cases lie outside the target type: 3000000000 is above the int limit of 2147483647, and 1e300 is
// above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowsErrors,
    ::testing::Values(
        ErrorCase{"missing", [](json& r) { r.erase("Name"); }, "table Level row 12 field Name: missing"},
        ErrorCase{"null", [](json& r) { r["Id"] = nullptr; }, "table Level row 12 field Id: missing"},
        ErrorCase{"optional wrong type", [](json& r) { r["HitCount"] = "many"; },
                  "table Level row 12 field HitCount: expected a number"},
        ErrorCase{"string for int", [](json& r) { r["Id"] = "3"; }, "table Level row 12 field Id: expected a number"},
        ErrorCase{"fraction for int", [](json& r) { r["Id"] = 1.5; },
                  "table Level row 12 field Id: expected an integer"},
        ErrorCase{"int overflow", [](json& r) { r["Id"] = 3000000000LL; },
                  "table Level row 12 field Id: number out of range"},
        ErrorCase{"int underflow", [](json& r) { r["Id"] = -3000000000LL; },
                  "table Level row 12 field Id: number out of range"},
        ErrorCase{"float overflow", [](json& r) { r["Speed"] = 1e300; },
                  "table Level row 12 field Speed: number out of range"},
        ErrorCase{"bool for float", [](json& r) { r["Speed"] = true; },
                  "table Level row 12 field Speed: expected a number"},
        ErrorCase{"number for bool", [](json& r) { r["Boss"] = 1; },
                  "table Level row 12 field Boss: expected a boolean"},
        ErrorCase{"number for string", [](json& r) { r["Name"] = 5; },
                  "table Level row 12 field Name: expected a string"},
        ErrorCase{"scalar for list", [](json& r) { r["Waves"] = 5; },
                  "table Level row 12 field Waves: expected an array"},
        ErrorCase{"bad list element", [](json& r) { r["Waves"] = {1, 2, "x"}; },
                  "table Level row 12 field Waves[2]: expected a number"},
        ErrorCase{"bad string element", [](json& r) { r["Tags"] = {"a", nullptr}; },
                  "table Level row 12 field Tags[1]: expected a string"},
        ErrorCase{"row not an object", [](json& r) { r = json::array({1}); },
                  "table Level row 12: expected an object"},
        ErrorCase{"row a scalar", [](json& r) { r = "row"; }, "table Level row 12: expected an object"},
        ErrorCase{"array for scalar", [](json& r) { r["Speed"] = {1, 2}; },
                  "table Level row 12 field Speed: expected a number"},
        ErrorCase{"object for string", [](json& r) { r["Name"] = {{"a", 1}}; },
                  "table Level row 12 field Name: expected a string"},
        ErrorCase{"object for list", [](json& r) { r["Tags"] = {{"a", 1}}; },
                  "table Level row 12 field Tags: expected an array"},
        ErrorCase{"array in list", [](json& r) { r["Scales"] = {1, json::array({2}), 3}; },
                  "table Level row 12 field Scales[1]: expected a number"},
        ErrorCase{"first field in table order wins",
                  [](json& r) {
                      // Makes two faults at once. A streaming reader meets the bad Tags while it
                      // is still inside the row, but can know that Id is absent only at the row's
                      // end. It therefore can't report the first fault it meets and still give the
                      // expected message.
                      r["Tags"] = 1;
                      r.erase("Id");
                  },
                  "table Level row 12 field Id: missing"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "string for int" becomes
        // "string_for_int".
        std::string n = info.param.what;
        // The cast is needed because isalnum is undefined for negative char values.
        for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST(Rows, TopLevelAndTextErrors) {
    // Byte positions count from one. The truncated text is 10 bytes long, so the error lands on
    // byte 11, just past its end.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"Id": 1})", "table Level: expected an array of rows"},
        {"42", "table Level: expected an array of rows"},
        {"[{\"Id\": 1,", "table Level: malformed JSON at byte 11"},
    };
    for (const auto& c : cases) {
        std::vector<Level> rows;
        std::string error;
        EXPECT_FALSE(LevelTable().Parse(c.text, rows, &error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
    // An empty array is a valid table with no rows. This call also leaves out the error argument.
    std::vector<Level> rows;
    EXPECT_TRUE(LevelTable().Parse("[]", rows));
    EXPECT_TRUE(rows.empty());
}

TEST(Rows, StreamingSkipsUnlistedValuesAndKeepsTheLastDuplicate) {
    json row = GoodRow(4);
    // Nests objects and arrays several levels deep under an unlisted key, so skipping the value
    // means following the nesting down to its matching end.
    row["Extra"] = {{"deep", {1, {{"x", json::array({json::object()})}}}}};
    row["More"] = json::array({json::array({1}), "s", nullptr});
    std::string text = "[" + row.dump();
    // A json object can't hold the same key twice, so the repeats are spliced into the text. At
    // this point the last character is the row's closing brace, and size() - 1 puts them just
    // before it.
    text.insert(text.size() - 1, R"(,"Id":99,"Waves":[7])");  // repeated keys, later ones count
    text += "]";
    std::vector<Level> rows;
    ASSERT_TRUE(LevelTable().Parse(text, rows)) << text;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 99);
    // The later list replaces the earlier one: the result is {7}, not {1, 2, 3, 7}.
    EXPECT_EQ(rows[0].Waves, std::vector<int>{7});
    EXPECT_EQ(rows[0].Name, "L4");

    std::string error;
    // Valid JSON followed by more text is still malformed. The x is the fourth byte. For the empty
    // text below, just the start of the message is checked and the position is left open.
    EXPECT_FALSE(LevelTable().Parse("[] x", rows, &error));
    EXPECT_EQ(error, "table Level: malformed JSON at byte 4");
    EXPECT_FALSE(LevelTable().Parse("", rows, &error));
    EXPECT_TRUE(error.starts_with("table Level: malformed JSON at byte ")) << error;
}

TEST(Rows, StreamingAndDocumentReadTheSameRows) {
    json table = json::array();
    for (int i = 0; i < 50; ++i) {
        json r = GoodRow(i);
        r["Speed"] = i * 0.37;
        r["Waves"] = json::array();
        // The length runs from 0 to 4, so empty lists are covered as well.
        for (int k = 0; k < i % 5; ++k) r["Waves"].push_back(k * i);
        if (i % 3 == 0) r["HitCount"] = i;
        // Comes after the line above on purpose: for multiples of 12 the null overwrites the
        // number. Row 3 thus carries 3, row 4 a null, row 12 a null, and row 5 has no HitCount at
        // all.
        if (i % 4 == 0) r["HitCount"] = nullptr;
        table.push_back(r);
    }
    std::vector<Level> a, b;
    ASSERT_TRUE(LevelTable().FromJson(table, a));
    // The indented dump also makes the streaming reader pass over line breaks and spaces between
    // tokens.
    ASSERT_TRUE(LevelTable().Parse(table.dump(2), b));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Level has no operator==, so rows are compared through their JSON form, which takes in
        // the bound fields.
        EXPECT_EQ(LevelTable().RowToJson(a[i]), LevelTable().RowToJson(b[i])) << i;
    }
}

TEST(Rows, DuplicateFieldNamesAreRejected) {
    // The lambda keeps the commas of the braced list out of the macro's arguments, and delays
    // construction until EXPECT_THROW can catch the exception. The two entries bind different
    // members, so it is the repeated name alone that is refused.
    auto make = [] { RowTable<Level> t("Dup", {{"Id", &Level::Id}, {"Id", &Level::HitCount}}); };
    EXPECT_THROW(make(), std::invalid_argument);
}

TEST(Rows, ToJsonRoundTripsAndWritesShortFloats) {
    std::vector<Level> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[i].Id = i;
        // Row 0 gets exactly 0.1f. Widened to double that would print as 0.10000000149011612, so
        // finding "0.1," in the text proves that the shortest digits for a float were written.
        rows[i].Speed = 0.1f * static_cast<float>(i + 1);
        rows[i].Weight = 1.0 / 3.0;
        rows[i].Boss = i == 1;
        // The quote inside the name has to be escaped on writing and restored on reading.
        rows[i].Name = "n\"" + std::to_string(i);
        rows[i].Waves = {i, i + 1};
        rows[i].Scales = {0.1f, -0.0f, 3.4028235e38f};
        rows[i].Tags = {"x"};
        rows[i].HitCount = 10 + i;
    }
    json j = LevelTable().ToJson(rows);
    std::string text = j.dump();
    EXPECT_NE(text.find("\"Speed\":0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("[0.1,-0.0,3.4028235e+38]"), std::string::npos) << text;

    std::vector<Level> back;
    ASSERT_TRUE(LevelTable().Parse(text, back));
    ASSERT_EQ(back.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(back[i].Id, rows[i].Id);
        EXPECT_EQ(back[i].Speed, rows[i].Speed);
        EXPECT_EQ(back[i].Weight, rows[i].Weight);
        EXPECT_EQ(back[i].Boss, rows[i].Boss);
        EXPECT_EQ(back[i].Name, rows[i].Name);
        EXPECT_EQ(back[i].Waves, rows[i].Waves);
        EXPECT_EQ(back[i].Tags, rows[i].Tags);
        EXPECT_EQ(back[i].HitCount, rows[i].HitCount);
        ASSERT_EQ(back[i].Scales.size(), 3u);
        // -0.0 == 0.0 is true, so comparing values would not notice a lost sign.
        EXPECT_TRUE(std::signbit(back[i].Scales[1]));
    }
}

TEST(Rows, FloatsSurviveWriteAndReadBitExact) {
    struct F {
        float V = 0;
    };
    RowTable<F> table("F", {{"V", &F::V}});
    std::mt19937 rng(12345);
    std::vector<F> rows(20000);
    for (auto& r : rows) {
        std::uint32_t bits;
        // Draws again until the pattern is finite, because JSON has no way to write infinities or
        // NaN. Random bits also reach tiny, huge and negative values that a uniform range of
        // numbers would hardly touch.
        do bits = static_cast<std::uint32_t>(rng());
        while (!std::isfinite(std::bit_cast<float>(bits)));
        r.V = std::bit_cast<float>(bits);
    }
    std::vector<F> back;
    ASSERT_TRUE(table.Parse(table.ToJson(rows).dump(), back));
    ASSERT_EQ(back.size(), rows.size());
    // Compares bits and not values, so that a zero with the wrong sign fails too. The fixed seed
    // gives the same 20000 numbers on each run.
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back[i].V), std::bit_cast<std::uint32_t>(rows[i].V)) << rows[i].V;
}

TEST(Rows, LoadResourceReadsFromTheRoots) {
    iotest::TempDir dir;
    auto saved = Resources::Roots();
    Resources::SetRoots({dir.Path()});
    iotest::WriteFile(dir.Path() / "GameJson/Level.json", json::array({GoodRow(5)}).dump());
    std::vector<Level> rows;
    // The resource name leaves out the extension: "GameJson/Level" finds the Level.json written
    // above.
    EXPECT_TRUE(LevelTable().LoadResource("GameJson/Level", rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 5);
    std::string error;
    EXPECT_FALSE(LevelTable().LoadResource("GameJson/Missing", rows, &error));
    EXPECT_EQ(error, "table Level: resource not found: GameJson/Missing");
    Resources::SetRoots(saved);
}

}  // namespace

// A null counts as absent even after an earlier value of the same key: the struct's initial value stays.
TEST(Rows, StreamingTreatsALaterNullLikeTheDocument) {
    // Each tail gives a key a value and then a null. For HitCount the row still loads with -1. For
    // the required fields the null turns into a "missing" error, and in the last tail that must
    // win over the bad element "a" read earlier, so an error can't be final until the row ends.
    const char* tails[] = {R"(,"HitCount":5,"HitCount":null)", R"(,"Name":"x","Name":null)",
                           R"(,"Waves":[4,5],"Waves":null)", R"(,"Id":7,"Id":null)", R"(,"Waves":[1,"a"],"Waves":null)"};
    for (const char* tail : tails) {
        std::string text = GoodRow(2).dump();
        text.insert(text.size() - 1, tail);
        text = "[" + text + "]";
        std::vector<Level> a, b;
        std::string ea, eb;
        bool okA = LevelTable().FromJson(json::parse(text), a, &ea);
        bool okB = LevelTable().Parse(text, b, &eb);
        EXPECT_EQ(okA, okB) << text;
        EXPECT_EQ(ea, eb) << text;
        ASSERT_EQ(a.size(), b.size()) << text;
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(LevelTable().RowToJson(a[i]), LevelTable().RowToJson(b[i])) << text;
    }
}

// Mangled tables: whenever the text parses as JSON, streaming gives the document's rows and error.
TEST(Rows, MangledTablesStreamLikeTheDocument) {
    Log::SetConsoleLevel(LogLevel::Error);
    json table = json::array();
    for (int i = 0; i < 3; ++i) {
        json r = GoodRow(i);
        r["HitCount"] = i;
        r["Extra"] = {{"k", {1, 2}}};
        table.push_back(r);
    }
    const std::string seed = table.dump();
    // Holds whole values and also key fragments with a leading comma. Placed after a complete
    // value, a fragment can start a repeated key, which random characters would seldom produce.
    const std::string pieces[] = {"null", "1", "-2", "3.5", "1e9", "\"s\"", "[]", "{}", "[1]", "true",
                                  ",\"Id\":", ",\"Waves\":", ",\"HitCount\":", ",\"Tags\":", ",\"Name\":"};
    std::mt19937 rng(777);
    int compared = 0;
    for (int iter = 0; iter < 3000; ++iter) {
        std::string text = seed;
        // Makes one to three edits per text. An erase that reaches past the end stops there, so
        // late positions are fine.
        for (int e = 1 + static_cast<int>(rng() % 3); e > 0; --e) {
            size_t at = rng() % text.size();
            if (rng() % 2) text.erase(at, 1 + rng() % 5);
            else text.insert(at, pieces[rng() % std::size(pieces)]);
            // An empty text would make the next rng() % text.size() a division by zero.
            if (text.empty()) text = "[";
        }
        std::vector<Level> b;
        std::string eb;
        bool okB = LevelTable().Parse(text, b, &eb);
        // The false turns exceptions off, so bad text comes back as a discarded value. In that
        // case it is enough that Parse fails too, as there is no document to compare with.
        json doc = json::parse(text, nullptr, false);
        if (doc.is_discarded()) {
            EXPECT_FALSE(okB) << text;
            continue;
        }
        ++compared;
        std::vector<Level> a;
        std::string ea;
        bool okA = LevelTable().FromJson(doc, a, &ea);
        ASSERT_EQ(okA, okB) << text << "\n" << ea << "\n" << eb;
        ASSERT_EQ(ea, eb) << text;
        ASSERT_EQ(a.size(), b.size()) << text;
        for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(LevelTable().RowToJson(a[i]), LevelTable().RowToJson(b[i])) << text;
    }
    // Guards against a loop that passes without testing anything: more than 300 of the 3000 texts
    // must still be valid JSON and have gone through the full comparison.
    EXPECT_GT(compared, 300);
}
