/*
 * Tests that ConfigManager loads the committed balance tables and refuses damaged ones with a
 * message that names the fault. For the damaged ones, a fixture copies the tables into a temporary
 * folder, makes it the resource root and lets the test change files before Init or InitTest reads
 * them. The expected text is looked for in the returned error and, in most tests, in the captured
 * log too. The later tests also check that a fault in one table is not blamed on others and that
 * good tables still load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "DataFixture.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "game/data/GameUtils.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// The build has to define CELLBURST_SOURCE_DIR. The BrokenTable fixture copies whatever lies in
// this folder, so a table added here reaches those tests without further work.
fs::path CommittedTables() { return fs::path(CELLBURST_SOURCE_DIR) / "assets" / "GameJson"; }

class CommittedBalance : public DataTest {};

TEST_F(CommittedBalance, AllTablesLoadAndPassEveryCheck) {
    std::string error;
    ConfigManager& c = ConfigManager::Instance();
    // These are ASSERTs because the checks below index into rows, and a failed load may leave the
    // tables empty.
    ASSERT_TRUE(c.Init(&error)) << error;
    // InitTest is a load of its own, which covers the TestWeapon table that Init does not report
    // on.
    ASSERT_TRUE(c.InitTest(&error)) << error;
    EXPECT_GE(c.LevelJson.size(), 200u);
    EXPECT_EQ(c.BattleItemJson.size(), 5u);
    EXPECT_EQ(c.LuckyDrawJson.size(), 8u);
    EXPECT_FALSE(c.TestWeaponJson.empty());
    // Text id 1 is row 0; a one-id combine always names its row.
    EXPECT_EQ(c.LanguageJson[0].ID, 1);
    EXPECT_EQ(c.LanguageJson[0].En, "You earned");
}

TEST_F(CommittedBalance, PricesAndPowerRiseWithTheLevels) {
    ConfigManager& c = ConfigManager::Instance();
    ASSERT_TRUE(c.Init());
    // Demands a strict rise, so two equal neighbours fail as well. The loop starts at 1 because
    // each row is compared with the one before it, and a table with no rows or a single one
    // passes. A failed ASSERT_GT leaves only this lambda, so the tables after it are still
    // checked.
    auto rising = [](const auto& rows, auto value, const char* table) {
        for (size_t i = 1; i < rows.size(); ++i)
            ASSERT_GT(value(rows[i]), value(rows[i - 1])) << table << " row " << i;
    };
    rising(c.FirePowerJson, [](const FirePowerStruct& r) { return GameUtils::UnitToFloat(r.Cost); }, "FirePower Cost");
    rising(c.FirePowerJson, [](const FirePowerStruct& r) { return GameUtils::UnitToFloat(r.Power); }, "FirePower Power");
    rising(c.FireSpeedJson, [](const FireSpeedStruct& r) { return GameUtils::UnitToFloat(r.Cost); }, "FireSpeed Cost");
    rising(c.FireSpeedJson, [](const FireSpeedStruct& r) { return static_cast<float>(r.Count); }, "FireSpeed Count");
    rising(c.CoinLevelJson, [](const CoinLevelStruct& r) { return GameUtils::UnitToFloat(r.CoinCountCost); }, "CoinLevel");
    rising(c.CoinLevelJson, [](const CoinLevelStruct& r) { return r.CoinCount; }, "CoinLevel CoinCount");
    // Hit-point budgets grow from one ten-level stage to the next.
    auto stageHp = [&](int stage) {
        float sum = 0;
        // Stage 3 covers rows 30 to 39. Combine ids count from 1, so id 1 reads row 0 of
        // BarrierCombine, and a combine listed twice adds its hit points twice.
        for (int l = stage * 10; l < stage * 10 + 10; ++l)
            for (int id : c.LevelJson[static_cast<size_t>(l)].CombineIDs)
                sum += GameUtils::UnitToFloat(c.BarrierCombineJson[static_cast<size_t>(id - 1)].TotalHp);
        return sum;
    };
    // Stage 0 has nothing before it, so the loop starts at 1. The last stage, 19, reads rows 190
    // to 199, which means Level needs at least 200 rows here or the index runs past the end.
    for (int stage = 1; stage < 20; ++stage) EXPECT_GT(stageHp(stage), stageHp(stage - 1)) << stage;
    // Prices read through the game state show as the table texts.
    GameData::FirePowerLevel = 0;
    // The cost goes from text to number and back to text, so a table entry written in a form that
    // FloatToUnit would not produce fails here even if its value is right.
    EXPECT_EQ(GameUtils::FloatToUnit(GameData::GetFireCost(GameData::GetFirePowerData())), c.FirePowerJson[0].Cost);
}

// A copy of the committed tables in a temporary root, one of them changed per case.
class BrokenTable : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The old roots have to be read before SetRoots replaces them, as TearDown puts them back
        // for the tests that follow.
        _savedRoots = engine::Resources::Roots();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test has a name like
        // "StopWithAMessageNamingTableRowAndField/MalformedJson". The slash would be taken as
        // another folder level, so it becomes an underscore.
        for (char& ch : name)
            if (ch == '/') ch = '_';
        _root = fs::path(CELLBURST_TEST_BINARY_DIR) / ("broken_tables_" + name);
        // A run that was cut short may have left its folder behind, and copy_file fails when the
        // target file already exists.
        fs::remove_all(_root);
        fs::create_directories(_root / "GameJson");
        for (const auto& entry : fs::directory_iterator(CommittedTables()))
            fs::copy_file(entry.path(), _root / "GameJson" / entry.path().filename());
        // The copy becomes the only root. If the committed folder stayed in the list, a table
        // deleted by a test could still be found there.
        engine::Resources::SetRoots({_root});
    }
    void TearDown() override {
        // The roots are switched back before the folder goes, so they never point at a deleted
        // path.
        engine::Resources::SetRoots(_savedRoots);
        fs::remove_all(_root);
        DataTest::TearDown();
    }
    fs::path File(const std::string& table) const { return _root / "GameJson" / (table + ".json"); }
    // Reads the file again on each call, so two edits of one table add up. The input must still be
    // valid JSON, because json::parse throws otherwise; use WriteText to break the syntax. The
    // output stream is a temporary that closes at the end of its statement, so the file is
    // complete before Init opens it.
    void Edit(const std::string& table, const std::function<void(json&)>& change) {
        std::ifstream in(File(table));
        json doc = json::parse(in);
        change(doc);
        std::ofstream(File(table)) << doc.dump();
    }
    // Replaces the whole content without parsing it, which is how malformed text gets in.
    void WriteText(const std::string& table, const std::string& text) { std::ofstream(File(table)) << text; }

    std::vector<fs::path> _savedRoots;
    fs::path _root;
};

// One way to damage one table. A change function wins over text, text replaces the file, and a
// case with neither deletes it.
struct BrokenCase {
    const char* name;
    const char* table;
    std::function<void(json&)> change;  // empty: the text below replaces the file
    const char* text;
    // Matched as a substring, so a case can stop before details such as a byte position.
    const char* message;  // expected part of the error
};

class BrokenTables : public BrokenTable, public ::testing::WithParamInterface<BrokenCase> {};

// Runs one damaged table through Init. The capture starts after the damage is done and before
// Init, so it holds the messages of that load.
TEST_P(BrokenTables, StopWithAMessageNamingTableRowAndField) {
    const BrokenCase& c = GetParam();
    if (c.change)
        Edit(c.table, c.change);
    else if (c.text)
        WriteText(c.table, c.text);
    else
        fs::remove(File(c.table));
    engine::LogCapture log;
    std::string error;
    EXPECT_FALSE(ConfigManager::Instance().Init(&error));
    EXPECT_NE(error.find(c.message), std::string::npos) << "error was: " << error;
    EXPECT_TRUE(log.Contains(c.message));
}

// Rows in the messages count from 0 like the JSON index, so a change to t[4] is reported as row 4.
// Erasing from position 20 on leaves rows 0 to 19, which gives "has 20 rows, needs at least 21".
// The count 99999999999 does not fit in a 32-bit int, and the message must show it in full instead
// of a wrapped value. The lambda at the end turns each case name into part of the test name, so
// names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTables,
    ::testing::Values(
        BrokenCase{"MalformedJson", "Level", nullptr, "[{\"Type\":0,}]", "malformed JSON in GameJson/Level at byte"},
        BrokenCase{"NotAnArray", "Coin", nullptr, "{\"Cost\":1}", "balance table Coin: expected a JSON array"},
        BrokenCase{"RowNotAnObject", "Common", nullptr, "[{\"Value\":1},5]", "balance table Common row 1: expected an object"},
        BrokenCase{"MissingFile", "CoinLevel", nullptr, nullptr, "balance table CoinLevel: resource not found"},
        BrokenCase{"MissingField", "CoinLevel", [](json& t) { t[1].erase("OffLine"); }, nullptr,
                   "balance table CoinLevel row 1 field OffLine: missing"},
        BrokenCase{"WrongType", "FireSpeed", [](json& t) { t[0]["Count"] = "ten"; }, nullptr,
                   "balance table FireSpeed row 0 field Count: expected an integer"},
        BrokenCase{"FractionForInt", "Venom", [](json& t) { t[2]["ShowValue"] = 1.5; }, nullptr,
                   "balance table Venom row 2 field ShowValue: expected an integer"},
        BrokenCase{"BadUnitNumber", "FirePower", [](json& t) { t[4]["Cost"] = "1.5Q"; }, nullptr,
                   "balance table FirePower row 4 field Cost: not a unit number"},
        BrokenCase{"TooFewFirePowerRows", "FirePower", [](json& t) { t.erase(t.begin() + 20, t.end()); }, nullptr,
                   "balance table FirePower: has 20 rows, needs at least 21"},
        BrokenCase{"LevelType", "Level", [](json& t) { t[0]["Type"] = 3; }, nullptr,
                   "balance table Level row 0 field Type"},
        BrokenCase{"CombineIdPastTable", "Level", [](json& t) { t[2]["CombineIDs"] = {1, 9999}; }, nullptr,
                   "balance table Level row 2 field CombineIDs: combine id 9999 is not a row of BarrierCombine"},
        BrokenCase{"DropWeights", "Level", [](json& t) { t[5]["ItemsDropWeight"] = {1, 2, 3}; }, nullptr,
                   "balance table Level row 5 field ItemsDropWeight"},
        BrokenCase{"Generations", "Venom", [](json& t) { t[3]["DivideCount"] = 6; }, nullptr,
                   "balance table Venom row 3 field DivideCount"},
        BrokenCase{"ChildRow", "Venom", [](json& t) { t[3]["DivideID"] = 1; }, nullptr,
                   "balance table Venom row 3 field DivideID"},
        BrokenCase{"BossInVenomIds", "BarrierCombine", [](json& t) { t[0]["VenomIDs"] = {1, 5}; }, nullptr,
                   "balance table BarrierCombine row 0 field VenomIDs: virus id 5 has no generations"},
        BrokenCase{"WeightsPerId", "BarrierCombine", [](json& t) { t[1]["VenomWeights"] = {100}; }, nullptr,
                   "balance table BarrierCombine row 1 field VenomWeights"},
        BrokenCase{"BossPastTable", "BarrierCombine", [](json& t) { t[19]["BossID"] = 65; }, nullptr,
                   "balance table BarrierCombine row 19 field BossID"},
        BrokenCase{"WeaponIdText", "Weapon", [](json& t) { t[2]["ID"] = "7"; }, nullptr,
                   "balance table Weapon row 2 field ID"},
        BrokenCase{"WeaponLevelMax", "Weapon", [](json& t) { t[1]["LevelMax"] = {10, 61}; }, nullptr,
                   "balance table Weapon row 1 field LevelMax"},
        BrokenCase{"WeaponUnlockOrder", "Weapon", [](json& t) { t[3]["UnLockLevel"] = 8; }, nullptr,
                   "balance table Weapon row 3 field UnLockLevel"},
        BrokenCase{"SixWeapons", "Weapon", [](json& t) { t.push_back(t[4]); }, nullptr,
                   "balance table Weapon: has 6 rows"},
        BrokenCase{"OneCommonRow", "Common", [](json& t) { t.erase(1); }, nullptr,
                   "balance table Common: has 1 rows, needs at least 2"},
        BrokenCase{"LuckyDrawOrder", "LuckyDraw", [](json& t) { std::swap(t[5], t[7]); }, nullptr,
                   "balance table LuckyDraw row 5 field Type"},
        BrokenCase{"BattleItemCount", "BattleItem", [](json& t) { t.erase(4); }, nullptr,
                   "balance table BattleItem: has 4 rows, needs 5"},
        BrokenCase{"BattleItemIds", "BattleItem", [](json& t) { t[1]["ID"] = 7; }, nullptr,
                   "balance table BattleItem row 1 field ID"},
        BrokenCase{"LanguageIds", "Language", [](json& t) { t[4]["ID"] = 4; }, nullptr,
                   "balance table Language row 4 field ID"},
        BrokenCase{"NpcText", "NpcLevel", [](json& t) { t[0]["LanguageID"] = 100000; }, nullptr,
                   "balance table NpcLevel row 0 field LanguageID"},
        BrokenCase{"NoRateRow", "CoinCostRate", nullptr, "[]", "balance table CoinCostRate: has 0 rows"},
        // Every field has bounds the game can draw and hold.
        BrokenCase{"HugeShotCount", "FireSpeed", [](json& t) { t[7]["Count"] = 2147483647; }, nullptr,
                   "balance table FireSpeed row 7 field Count: 2147483647 outside 1 ... 1000"},
        BrokenCase{"CountPastInt", "FireSpeed", [](json& t) { t[0]["Count"] = 99999999999ULL; }, nullptr,
                   "balance table FireSpeed row 0 field Count: 99999999999 outside 1 ... 1000"},
        BrokenCase{"HugeGenerations", "Venom", [](json& t) { t[9]["DivideCount"] = 100000000; }, nullptr,
                   "balance table Venom row 9 field DivideCount: 100000000 outside 1 ... 5"},
        BrokenCase{"HugeScale", "Venom", [](json& t) { t[1]["Scale"] = 1e9; }, nullptr,
                   "balance table Venom row 1 field Scale: 1000000000.0 outside 0 ... 20"},
        BrokenCase{"HugeCoinPieces", "BarrierCombine", [](json& t) { t[4]["CoinNum"] = 2000000000; }, nullptr,
                   "balance table BarrierCombine row 4 field CoinNum: 2000000000 outside 0 ... 100000"},
        BrokenCase{"LongList", "Level", [](json& t) { t[0]["InitPos"] = std::vector<double>(65, 1.0); }, nullptr,
                   "balance table Level row 0 field InitPos: 65 entries, at most 64"},
        BrokenCase{"HugePrice", "FirePower", [](json& t) { t[2]["Cost"] = "1000000000000000000000000000000000"; },
                   nullptr, "balance table FirePower row 2 field Cost: \"1000000000000000000000000000000000\" outside"},
        BrokenCase{"LongText", "Language", [](json& t) { t[3]["En"] = std::string(5000, 'a'); }, nullptr,
                   "balance table Language row 3 field En: text of 5000 bytes, at most 4096"},
        BrokenCase{"NullField", "Coin", [](json& t) { t[0]["Cost"] = nullptr; }, nullptr,
                   "balance table Coin row 0 field Cost: missing"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Init is not called here: the row lacks WeaponLevel, and InitTest has to find that by itself.
TEST_F(BrokenTable, TestWeaponTableIsCheckedToo) {
    WriteText("TestWeapon", "[{\"Speed\":1,\"Power\":1,\"Coin\":1}]");
    std::string error;
    engine::LogCapture log;
    EXPECT_FALSE(ConfigManager::Instance().InitTest(&error));
    EXPECT_NE(error.find("balance table TestWeapon row 0 field WeaponLevel: missing"), std::string::npos) << error;
}

// A list with one id must come through loading unchanged, so id 3 stays a list that holds just 3.
TEST_F(BrokenTable, ACombineWithOneIdAlwaysNamesThatRow) {
    Edit("Level", [](json& t) { t[0]["CombineIDs"] = {3}; });
    ConfigManager& c = ConfigManager::Instance();
    ASSERT_TRUE(c.Init());
    EXPECT_EQ(c.LevelJson[0].CombineIDs, std::vector<int>{3});
}

// Puts five faults into four tables and expects one Init call to report all of them. Venom gets
// two, which shows that checking goes on after the first bad row of a table.
TEST_F(BrokenTable, EveryBrokenTableIsNamedWithItsFileAndTheGoodOnesAreNot) {
    Edit("Coin", [](json& t) { t[2]["Cost"] = "many"; });           // a bad row
    Edit("Venom", [](json& t) { t[4].erase("Scale"); });            // a missing field
    Edit("Venom", [](json& t) { t[6]["DivideCount"] = 0; });        // and a second bad row there
    WriteText("Level", "[{\"Type\": 0, \"CombineIDs\": [1,");   // not JSON
    fs::remove(File("NpcLevel"));                                   // a missing file
    engine::LogCapture log;
    std::string error;
    ConfigManager& c = ConfigManager::Instance();
    EXPECT_FALSE(c.Init(&error));
    EXPECT_FALSE(c.loaded);
    // The last two entries are wrapped in std::string because a braced list in a range-for needs a
    // single element type, and the first three are already strings. Those two are only the start
    // of their messages, while the first three include the path of the file.
    for (const std::string& want :
         {"balance table Coin row 2 field Cost: expected an integer in 0 ... 1000000, got \"many\" (in " +
              File("Coin").string() + ")",
          "balance table Venom row 4 field Scale: missing (in " + File("Venom").string() + ")",
          "balance table Venom row 6 field DivideCount: 0 outside 1 ... 5 (in " + File("Venom").string() + ")",
          std::string("balance table Level: malformed JSON in GameJson/Level at byte"),
          std::string("balance table NpcLevel: resource not found: GameJson/NpcLevel")}) {
        EXPECT_NE(error.find(want), std::string::npos) << want << "\n" << error;
        EXPECT_TRUE(log.Contains("[error] " + want)) << want;
    }
    // Five messages joined by line breaks contain four of them, so a follow-on error in another
    // table would raise this count.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 4) << "one line per fault:\n" << error;
    // BarrierCombine reads Venom and Level reads BarrierCombine; neither good table is blamed.
    for (const char* good : {"BarrierCombine", "FireSpeed", "FirePower", "Language", "LuckyDraw", "Weapon "})
        EXPECT_EQ(error.find(std::string("balance table ") + good), std::string::npos) << good << "\n" << error;
    // Every other table was still read.
    EXPECT_FALSE(c.BarrierCombineJson.empty());
    EXPECT_FALSE(c.LanguageJson.empty());
    // No partly read table is kept: the good rows of Coin are dropped along with the bad one.
    EXPECT_TRUE(c.CoinJson.empty()) << "a table with a fault is left empty";
}

// Gives every Level row a bad Type to check that the report is cut off after 20 rows.
TEST_F(BrokenTable, ATableBrokenOnEveryRowIsNamedNotDumped) {
    Edit("Level", [](json& t) {
        for (auto& row : t) row["Type"] = 9;
    });
    std::string error;
    engine::LogCapture log;
    EXPECT_FALSE(ConfigManager::Instance().Init(&error));
    EXPECT_EQ(log.Count("balance table Level row "), 20);
    // The committed table has to hold exactly 200 rows for this: 200 faults less the 20 written
    // out leave 180. Adding levels changes the number. The closing line has a colon after "Level"
    // where the others have "row", so the count of 20 does not include it.
    EXPECT_NE(error.find("balance table Level: 180 more errors"), std::string::npos) << error;
}

}  // namespace
