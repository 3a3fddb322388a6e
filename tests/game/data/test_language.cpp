/*
 * Checks how a locale string becomes a language column and how that column fills the GameText
 * fields. A locale comes from environment variables or an override code, is parsed into a
 * language, and selects a reader that takes one column of ConfigManager's LanguageJson by row id.
 * The override and the GameText fields are shared by the whole process, so the fixture resets them
 * around the tests. Tests of lookup mechanics put made-up rows into LanguageJson, while the later
 * ones load the real table through ConfigManager's Init and check its texts. LanguageManager's
 * Init copies texts at the moment it runs, so the table and the override must be in place before
 * it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "engine/io/Log.h"
#include "game/data/GameText.h"
#include "game/data/LanguageManager.h"

namespace {

// The order matters: EveryReaderReadsItsColumnOfRowIdMinusOne pairs entry i with reader i, so both
// lists have to change together. The spelling must also match the names that Column tests for.
const char* const kColumns[] = {"En", "Cn", "Portuguese", "Spanish", "Korean", "Traditional", "RU", "DE"};

// A name that matches none of the tests falls through to En. A column added to kColumns but not
// here would be compared as English text. The result refers into the row, so the row must outlive
// it.
const std::string& Column(const LanguageStruct& row, const std::string& name) {
    if (name == "Cn") return row.Cn;
    if (name == "Portuguese") return row.Portuguese;
    if (name == "Spanish") return row.Spanish;
    if (name == "Korean") return row.Korean;
    if (name == "Traditional") return row.Traditional;
    if (name == "RU") return row.RU;
    if (name == "DE") return row.DE;
    return row.En;
}

// Rows whose every column names itself: "En 3", "Cn 3", ...
std::vector<LanguageStruct> NamedRows(int count) {
    std::vector<LanguageStruct> rows;
    // Ids start at 1, so the row with id n sits at index n - 1, which is the layout GetTxt counts
    // on.
    for (int id = 1; id <= count; ++id) {
        auto t = [id](const char* col) { return std::string(col) + " " + std::to_string(id); };
        // The values are matched to the fields of LanguageStruct by position, so this list has to
        // follow the struct's declaration order.
        rows.push_back({id, t("En"), t("Cn"), t("Portuguese"), t("Spanish"), t("Korean"), t("Traditional"), t("RU"),
                        t("DE")});
    }
    return rows;
}

// Gives a test a clean start: no language override and the start texts in GameText. Both are
// static state that would otherwise leak from one test into the next, so they are reset on the way
// in and on the way out.
class LanguageTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        LanguageManager::ClearLanguageOverride();
        GameText::ResetToDefaults();
    }
    void TearDown() override {
        LanguageManager::ClearLanguageOverride();
        GameText::ResetToDefaults();
        // The base fixture goes down last, the reverse of SetUp.
        DataTest::TearDown();
    }
    // Maps a locale straight to its column without touching the override or the environment, so
    // the parameterized tests can use it with made-up locales.
    static std::string EnvColumn(std::string_view locale) {
        return LanguageManager::ReaderFor(LanguageManager::ParseLanguageCode(locale))->ColumnName();
    }
    // Leaves the override set after it returns, which LangOverrideAcceptsLocalesAndColumnNames
    // uses to look at the last code. The check is an EXPECT because a gtest ASSERT cannot be used
    // in a function that returns a value.
    static std::string ColumnFor(std::string_view code) {
        EXPECT_TRUE(LanguageManager::SetLanguageOverride(code)) << code;
        return LanguageManager::Instance().GetLanguage()->ColumnName();
    }
};

// ---- Device language ----------------------------------------------------------------------------------

struct LocaleCase {
    const char* locale;
    const char* column;
};

class LocaleColumns : public LanguageTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleColumns, PicksTheSpecifiedReader) {
    // The map stands in for getenv, so the result does not depend on the machine running the test.
    // The other variables come back as nullopt, which means unset.
    std::map<std::string, std::string> env = {{"LANG", GetParam().locale}};
    auto lookup = [&env](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
    std::string locale = LanguageManager::LocaleFromEnvironment(lookup);
    // The locale is handed back as it was found, suffix included: "zh_CN.UTF-8" stays whole here
    // and is taken apart in ParseLanguageCode.
    EXPECT_EQ(locale, GetParam().locale);
    EXPECT_EQ(EnvColumn(locale), GetParam().column) << GetParam().locale;
}

// Chinese is the one language split in two: TW, HK and Hant lead to Traditional, while CN, SG,
// Hans and a bare "zh" lead to Cn. For Portuguese and Spanish the region makes no difference, and
// an unsupported or empty locale ends at En.
INSTANTIATE_TEST_SUITE_P(
    Lang, LocaleColumns,
    ::testing::Values(LocaleCase{"en_US.UTF-8", "En"}, LocaleCase{"en_GB", "En"}, LocaleCase{"zh_CN.UTF-8", "Cn"},
                      LocaleCase{"zh_SG", "Cn"}, LocaleCase{"zh", "Cn"}, LocaleCase{"zh-Hans", "Cn"},
                      LocaleCase{"zh_TW.UTF-8", "Traditional"}, LocaleCase{"zh_HK.big5hkscs", "Traditional"},
                      LocaleCase{"zh-Hant-TW", "Traditional"}, LocaleCase{"ko_KR.UTF-8", "Korean"},
                      LocaleCase{"pt_BR.UTF-8", "Portuguese"}, LocaleCase{"pt_PT", "Portuguese"},
                      LocaleCase{"es_ES.UTF-8", "Spanish"}, LocaleCase{"es_MX", "Spanish"},
                      // Russian and German have columns but the game never picks them.
                      LocaleCase{"ru_RU.UTF-8", "En"}, LocaleCase{"de_DE.UTF-8@euro", "En"},
                      LocaleCase{"fr_FR.UTF-8", "En"}, LocaleCase{"ja_JP.UTF-8", "En"}, LocaleCase{"C", "En"},
                      LocaleCase{"C.UTF-8", "En"}, LocaleCase{"POSIX", "En"}, LocaleCase{"", "En"}));

// A key missing from env is an unset variable, while a key with an empty value is one that is set
// but empty. The order test needs both.
struct EnvCase {
    std::map<std::string, std::string> env;
    const char* column;
};

class EnvironmentOrder : public LanguageTest, public ::testing::WithParamInterface<EnvCase> {};

TEST_P(EnvironmentOrder, LanguageListThenLcAllThenLcMessagesThenLang) {
    const auto& env = GetParam().env;
    auto lookup = [&env](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
    EXPECT_EQ(EnvColumn(LanguageManager::LocaleFromEnvironment(lookup)), GetParam().column);
}

// The variables in a case name different languages, so a wrong order shows up as a wrong column.
// In ":ko" the empty first entry is skipped and Korean is taken. With LANGUAGE set to "" the
// search moves on to LC_ALL and finds Spanish before it gets to the Chinese LANG.
INSTANTIATE_TEST_SUITE_P(
    Env, EnvironmentOrder,
    ::testing::Values(EnvCase{{{"LANGUAGE", "pt_BR:pt:en"}, {"LANG", "de_DE.UTF-8"}}, "Portuguese"},
                      EnvCase{{{"LANGUAGE", ":ko"}, {"LANG", "en_US.UTF-8"}}, "Korean"},
                      EnvCase{{{"LANGUAGE", ""}, {"LC_ALL", "es_ES.UTF-8"}, {"LANG", "zh_CN"}}, "Spanish"},
                      EnvCase{{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_CN"}}, "Spanish"},
                      EnvCase{{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, "Korean"},
                      EnvCase{{{"LANG", "zh_TW.UTF-8"}}, "Traditional"}, EnvCase{{}, "En"}));

// Reads the real process environment through getenv.
class ProcessEnvironment : public LanguageTest {
protected:
    // These are the four variables the locale search looks at. One left out here would let the
    // developer's own settings reach the test.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        LanguageTest::SetUp();
        for (const char* n : kNames) {
            const char* v = std::getenv(n);
            // The value is copied into a string because the pointer from getenv may stop being
            // valid once the environment is changed, as the next line does.
            if (v) _saved[n] = v;
            unsetenv(n);
        }
    }
    void TearDown() override {
        for (const char* n : kNames) {
            auto it = _saved.find(n);
            // A name missing from _saved was unset before the test, so it is unset again. Setting
            // it to "" would leave a different environment behind.
            if (it != _saved.end())
                setenv(n, it->second.c_str(), 1);
            else
                unsetenv(n);
        }
        LanguageTest::TearDown();
    }
    std::map<std::string, std::string> _saved;
};

TEST_F(ProcessEnvironment, DeviceLanguageComesFromTheEnvironmentUnlessOverridden) {
    // No Init call follows the changes to the environment in this test, so the checks also show
    // that the device language is worked out anew on each query and not cached.
    setenv("LANG", "ko_KR.UTF-8", 1);
    LanguageManager& m = LanguageManager::Instance();
    EXPECT_EQ(LanguageManager::DeviceLanguage(), SystemLanguage::Korean);
    EXPECT_TRUE(m.IsKorean());
    EXPECT_STREQ(m.GetLanguage()->ColumnName(), "Korean");

    // LANG still says Korean at this point, so the switch to Traditional proves that LANGUAGE
    // outranks it in the real environment too.
    setenv("LANGUAGE", "zh_TW", 1);
    EXPECT_TRUE(m.IsTraditional());
    EXPECT_FALSE(m.IsCn());

    // --lang wins over the environment, and clearing it gives the environment back.
    ASSERT_TRUE(LanguageManager::SetLanguageOverride("pt_BR"));
    EXPECT_TRUE(m.IsPortuguese());
    EXPECT_STREQ(m.GetLanguage()->ColumnName(), "Portuguese");
    LanguageManager::ClearLanguageOverride();
    EXPECT_STREQ(m.GetLanguage()->ColumnName(), "Traditional");

    // With the four variables gone the language is Unknown, and Unknown still yields a usable
    // reader, the English one.
    unsetenv("LANGUAGE");
    unsetenv("LANG");
    EXPECT_EQ(LanguageManager::DeviceLanguage(), SystemLanguage::Unknown);
    EXPECT_STREQ(m.GetLanguage()->ColumnName(), "En");
}

TEST_F(LanguageTest, LangOverrideAcceptsLocalesAndColumnNames) {
    EXPECT_EQ(ColumnFor("ko"), "Korean");
    EXPECT_EQ(ColumnFor("es-419"), "Spanish");
    EXPECT_EQ(ColumnFor("Cn"), "Cn");
    EXPECT_EQ(ColumnFor("Traditional"), "Traditional");
    EXPECT_EQ(ColumnFor("zh-TW"), "Traditional");
    EXPECT_EQ(ColumnFor("Portuguese"), "Portuguese");
    // Russian and German codes are accepted as overrides, but they lead to English even when the
    // column name itself is given.
    EXPECT_EQ(ColumnFor("ru"), "En");
    EXPECT_EQ(ColumnFor("DE"), "En");
    EXPECT_EQ(ColumnFor("xx"), "En");
    ASSERT_TRUE(LanguageManager::LanguageOverride().has_value());
    // A well-formed but unknown code is stored as it was typed. The fallback to En happens when
    // the reader is chosen, not when the override is set.
    EXPECT_EQ(*LanguageManager::LanguageOverride(), "xx");
}

TEST_F(LanguageTest, MalformedLangCodesAreRefusedAndChangeNothing) {
    ASSERT_TRUE(LanguageManager::SetLanguageOverride("ko"));
    // The list covers an empty code, a space, punctuation that does not belong in a locale, and
    // bytes outside ASCII.
    for (const char* bad : {"", "en US", "ko;rm", "pt/BR", "\xED\x95\x9C"}) {
        EXPECT_FALSE(LanguageManager::SetLanguageOverride(bad)) << bad;
        // A refused code must leave the earlier override in force and not clear it.
        EXPECT_EQ(*LanguageManager::LanguageOverride(), "ko");
    }
}

TEST_F(LanguageTest, LanguageTestsFollowTheDeviceLanguage) {
    LanguageManager& m = LanguageManager::Instance();
    struct Case {
        const char* code;
        bool cn, korean, portuguese, spanish, traditional;
    };
    for (const Case& c : {Case{"zh", true, false, false, false, false}, Case{"zh_CN", true, false, false, false, false},
                          Case{"zh_TW", false, false, false, false, true}, Case{"ko", false, true, false, false, false},
                          Case{"pt_BR", false, false, true, false, false}, Case{"es", false, false, false, true, false},
                          Case{"ru", false, false, false, false, false}, Case{"de", false, false, false, false, false},
                          Case{"en", false, false, false, false, false}}) {
        // This has to be an ASSERT: if a code were refused, the checks below would silently test
        // the language of the case before it.
        ASSERT_TRUE(LanguageManager::SetLanguageOverride(c.code));
        EXPECT_EQ(m.IsCn(), c.cn) << c.code;
        EXPECT_EQ(m.IsKorean(), c.korean) << c.code;
        EXPECT_EQ(m.IsPortuguese(), c.portuguese) << c.code;
        EXPECT_EQ(m.IsSpanish(), c.spanish) << c.code;
        EXPECT_EQ(m.IsTraditional(), c.traditional) << c.code;
        // Both stay false even for the "ru" and "de" cases, in line with the reader choice, which
        // gives those devices English.
        EXPECT_FALSE(m.IsRu()) << c.code;
        EXPECT_FALSE(m.IsDe()) << c.code;
    }
}

// ---- Lookup by id ---------------------------------------------------------------------------------------

TEST_F(LanguageTest, EveryReaderReadsItsColumnOfRowIdMinusOne) {
    // Each made-up text holds its column and its id, so one comparison shows whether the reader
    // took the right column and the right row.
    ConfigManager::Instance().LanguageJson = NamedRows(5);
    std::vector<std::unique_ptr<LanguageText>> readers;
    readers.push_back(std::make_unique<LanguageTextEn>());
    readers.push_back(std::make_unique<LanguageTextCn>());
    readers.push_back(std::make_unique<LanguageTextPortuguese>());
    readers.push_back(std::make_unique<LanguageTextSpanish>());
    readers.push_back(std::make_unique<LanguageTextKorean>());
    readers.push_back(std::make_unique<LanguageTextTraditional>());
    readers.push_back(std::make_unique<LanguageTextRu>());
    readers.push_back(std::make_unique<LanguageTextDe>());
    // Readers were pushed in the order of kColumns, so index i names the expected column for both
    // the name and the texts.
    for (size_t i = 0; i < readers.size(); ++i) {
        EXPECT_STREQ(readers[i]->ColumnName(), kColumns[i]);
        EXPECT_EQ(readers[i]->GetTxt(1), std::string(kColumns[i]) + " 1");
        EXPECT_EQ(readers[i]->GetTxt(5), std::string(kColumns[i]) + " 5");  // the last row
    }
}

TEST_F(LanguageTest, IdsOutsideTheTableGiveAnEmptyTextAndAnErrorLine) {
    ConfigManager::Instance().LanguageJson = NamedRows(5);
    LanguageTextSpanish reader;
    // Valid ids here are 1 to 5, so 0 and 6 sit just outside. INT_MIN is included because id - 1
    // would overflow for it, which means the range must be checked before the subtraction.
    for (int id : {0, -1, -170, INT_MIN, 6, 7, INT_MAX}) {
        // A fresh capture for each id keeps the count at one line per bad lookup.
        engine::LogCapture log;
        EXPECT_EQ(reader.GetTxt(id), "") << id;
        EXPECT_TRUE(log.Contains("[LanguageText] GetTxt text id is not a row of Language: " + std::to_string(id)))
            << log.Text();
        EXPECT_EQ(log.Count("[LanguageText]"), 1);
    }
    engine::LogCapture quiet;
    EXPECT_EQ(reader.GetTxt(5), "Spanish 5");
    EXPECT_EQ(quiet.Count("[LanguageText]"), 0);
}

TEST_F(LanguageTest, AnEmptyTableGivesEmptyTexts) {
    engine::LogCapture log;
    // The test adds no rows and relies on the fixture leaving the table empty, so even id 1 is out
    // of range. The message reports the row count, which tells a missing table apart from a bad
    // id.
    EXPECT_EQ(LanguageTextEn().GetTxt(1), "");
    EXPECT_TRUE(log.Contains("(rows: 0)"));
}

TEST_F(LanguageTest, InitFillsTheFieldsFromTheirIds) {
    // Enough rows for the highest id checked below, 169, so none of these lookups falls off the
    // end.
    ConfigManager::Instance().LanguageJson = NamedRows(170);
    ASSERT_TRUE(LanguageManager::SetLanguageOverride("ko_KR"));
    LanguageManager::Instance().Init();
    EXPECT_EQ(GameText::RESULT_TITLE, "Korean 1");
    EXPECT_EQ(GameText::Shop_diamondTitle, "Korean 58");
    EXPECT_EQ(GameText::item_sale_get, "Korean 112");
    EXPECT_EQ(GameText::story, "Korean 167");
    ASSERT_EQ(GameText::WEAPON_PROPTERY_NAMES.size(), 5u);
    // Each inner list is a pair of neighbouring ids. Entry 0 takes 7 and 8, and entry 4 takes 7 +
    // 2 * 4 = 15 and 16.
    EXPECT_EQ(GameText::WEAPON_PROPTERY_NAMES[0], (std::vector<std::string>{"Korean 7", "Korean 8"}));
    EXPECT_EQ(GameText::WEAPON_PROPTERY_NAMES[4], (std::vector<std::string>{"Korean 15", "Korean 16"}));
    ASSERT_EQ(GameText::TIPS.size(), 9u);
    // Nine tips cover ids 22 to 30, both ends included.
    EXPECT_EQ(GameText::TIPS.front(), "Korean 22");
    EXPECT_EQ(GameText::TIPS.back(), "Korean 30");
    ASSERT_EQ(GameText::TASK_TITLE.size(), 8u);
    EXPECT_EQ(GameText::TASK_TITLE[7], "Korean 39");
    ASSERT_EQ(GameText::constellation_names.size(), 13u);
    EXPECT_EQ(GameText::constellation_names[11], "Korean 154");
    // The last name does not follow on from the one before it: entry 11 is id 154 but entry 12 is
    // id 162, so one running count cannot fill the whole list.
    EXPECT_EQ(GameText::constellation_names[12], "Korean 162");
    // These keep their start values.
    EXPECT_EQ(GameText::ShareTips, "Share Fail");
    EXPECT_EQ(GameText::npcName, "Ravu");
    EXPECT_EQ(GameText::BUFF_PROPS.size(), 5u);
    // Later lookups by id use the reader Init picked.
    EXPECT_EQ(LanguageManager::Instance().GetText(169), "Korean 169");
    EXPECT_EQ(LanguageManager::Instance().CurrentColumn(), "Korean");
}

TEST_F(LanguageTest, AShortTableEmptiesTheFieldsOfMissingIds) {
    // The table stops right after the id of BATTLE_ITEM_NO_ITEM_TITLE, so 105 is the first missing
    // id and the fields on both sides of the edge can be compared.
    ConfigManager::Instance().LanguageJson = NamedRows(104);
    engine::LogCapture log;
    LanguageManager::Instance().Init();
    EXPECT_EQ(GameText::BATTLE_ITEM_NO_ITEM_TITLE, "En 104");
    EXPECT_EQ(GameText::NOT_ENOUGH_DIAMONDS, "");  // the English start value is replaced
    // The list keeps its full length and holds empty strings for the missing ids, so code that
    // indexes it by position stays within bounds.
    EXPECT_EQ(GameText::constellation_names.size(), 13u);
    EXPECT_EQ(GameText::constellation_names[0], "");
    EXPECT_TRUE(log.Contains("text id is not a row of Language: 105"));
}

TEST_F(LanguageTest, SetArryMakesAFreshCopy) {
    std::vector<std::string> source = {"a", "b"};
    std::vector<std::string> target = {"x"};
    LanguageManager::SetArry(target, source);
    // Changing the source after the call shows that the target holds its own strings. The old
    // content "x" is replaced, not added to.
    source[0] = "changed";
    EXPECT_EQ(target, (std::vector<std::string>{"a", "b"}));
    std::vector<std::vector<std::string>> nested = {{"a"}, {"b", "c"}};
    std::vector<std::vector<std::string>> nestedTarget;
    LanguageManager::SetArry(nestedTarget, nested);
    // The change is made one level down, so a copy that shared its inner lists would fail here.
    nested[1][1] = "changed";
    EXPECT_EQ(nestedTarget, (std::vector<std::vector<std::string>>{{"a"}, {"b", "c"}}));
}

TEST(GameTextFormat, FillsNumberedSlots) {
    EXPECT_EQ(GameText::Format("Level {0}", 12), "Level 12");
    EXPECT_EQ(GameText::Format("{0}%", "37"), "37%");
    EXPECT_EQ(GameText::Format("{0} (Lv{1})", std::vector<std::string>{"Range", "3"}), "Range (Lv3)");
    // Whatever cannot be filled stays in the text as written: {2} has no value among the two
    // given, {x} is not a number, and the last brace is never closed. Slots may come in any order.
    EXPECT_EQ(GameText::Format("{1} {0} {2} {x} {", std::vector<std::string>{"a", "b"}), "b a {2} {x} {");
}

// ---- The committed table ---------------------------------------------------------------------------------

class CommittedLanguage : public LanguageTest {
protected:
    void SetUp() override {
        LanguageTest::SetUp();
        std::string error;
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests below do not run
        // against a table that failed to load.
        ASSERT_TRUE(ConfigManager::Instance().Init(&error)) << error;
    }
    // Index this with id - 1, since ids start at 1.
    const std::vector<LanguageStruct>& rows() const { return ConfigManager::Instance().LanguageJson; }
};

TEST_F(CommittedLanguage, CoversEveryIdTheGameReadsAndEveryNpcLine) {
    // 167 is the id of GameText::story, as InitFillsTheFieldsFromTheirIds shows.
    EXPECT_GE(rows().size(), 167u);
    for (const NpcLevelStruct& npc : ConfigManager::Instance().NpcLevelStruct) {
        // This check comes first because a negative id would turn into a huge number in the cast
        // on the next line.
        ASSERT_GE(npc.LanguageID, 1);
        ASSERT_LE(static_cast<size_t>(npc.LanguageID), rows().size());
    }
    // One code for each of the six columns a device can reach. RU and DE are not among them.
    for (const char* code : {"en", "zh_CN", "zh_TW", "ko", "pt_BR", "es"}) {
        ASSERT_TRUE(LanguageManager::SetLanguageOverride(code));
        engine::LogCapture log;
        LanguageManager::Instance().Init();
        // A lookup outside the table writes a [LanguageText] line, so a count of zero means that
        // Init found a row for the ids it asked for.
        EXPECT_EQ(log.Count("[LanguageText]"), 0) << code << "\n" << log.Text();
    }
}

TEST_F(CommittedLanguage, EveryRowHasATextInEveryLanguage) {
    // RU and DE are held to the same rule as the other columns, though the game does not pick
    // them.
    for (const LanguageStruct& row : rows())
        for (const char* col : kColumns)
            EXPECT_NE(Column(row, col).find_first_not_of(" \n"), std::string::npos) << "id " << row.ID << " " << col;
}

TEST_F(CommittedLanguage, EveryLanguageKeepsTheSlotsTagsAndLineBreaksOfTheEnglishText) {
    // Matches three kinds of token: numbered slots such as {0}, tags in angle brackets, and line
    // breaks.
    const std::regex token(R"(\{\d+\}|<[^<>]*>|\n)");
    auto tokens = [&token](const std::string& s) {
        std::map<std::string, int> out;
        // Tokens are counted, not listed in order, because a translation may need another word
        // order. "{1} {0}" matches "{0} {1}", but a lost or doubled slot changes a count and
        // fails.
        for (auto it = std::sregex_iterator(s.begin(), s.end(), token); it != std::sregex_iterator(); ++it)
            ++out[it->str()];
        return out;
    };
    for (const LanguageStruct& row : rows()) {
        auto want = tokens(row.En);
        for (const char* col : kColumns)
            EXPECT_EQ(tokens(Column(row, col)), want) << "id " << row.ID << " " << col << ": " << Column(row, col);
    }
}

TEST_F(CommittedLanguage, EnglishKeepsTheStartTextsWhereTheyAreEnglish) {
    // Fields whose start value is not an English player text (Chinese, a placeholder, empty) or that
    // repeats another item's name get their own English wording in the table.
    GameText::ResetToDefaults();
    struct Field {
        const char* name;
        std::string* value;
    };
    const std::vector<Field> fields = {
        {"RESULT_TITLE", &GameText::RESULT_TITLE}, {"COLLECT", &GameText::COLLECT},
        {"MAIN_PROPERTY_1", &GameText::MAIN_PROPERTY_1}, {"COIN_PROPERTY_2", &GameText::COIN_PROPERTY_2},
        {"BATTLE_PROGRESS", &GameText::BATTLE_PROGRESS}, {"BOSS_TIP", &GameText::BOSS_TIP},
        {"TASK_COMPLETE", &GameText::TASK_COMPLETE}, {"UNLOCK", &GameText::UNLOCK},
        {"CONVERSION_GET_COIN", &GameText::CONVERSION_GET_COIN}, {"BATTLE_ITEM_NO_ITEM_TITLE", &GameText::BATTLE_ITEM_NO_ITEM_TITLE},
        {"NOT_ENOUGH_DIAMONDS", &GameText::NOT_ENOUGH_DIAMONDS}, {"item_sale_title1", &GameText::item_sale_title1},
        {"shareLink", &GameText::shareLink}, {"level_start_npc", &GameText::level_start_npc},
        {"Shop_diamondTitle", &GameText::Shop_diamondTitle}, {"UPGRED_LIMITED", &GameText::UPGRED_LIMITED},
    };
    std::map<std::string, std::string> start;
    // The texts are copied out now because Init writes to the same fields that the pointers lead
    // to. Comparing afterwards without this copy would compare a field with itself.
    for (const Field& f : fields) start[f.name] = *f.value;
    const std::vector<std::string> tips = GameText::TIPS;
    const std::vector<std::string> tasks = GameText::TASK_TITLE;
    const auto weaponNames = GameText::WEAPON_PROPTERY_NAMES;

    ASSERT_TRUE(LanguageManager::SetLanguageOverride("en_US"));
    LanguageManager::Instance().Init();
    for (const Field& f : fields) EXPECT_EQ(*f.value, start[f.name]) << f.name;
    EXPECT_EQ(GameText::TIPS, tips);
    EXPECT_EQ(GameText::TASK_TITLE, tasks);
    EXPECT_EQ(GameText::WEAPON_PROPTERY_NAMES, weaponNames);
    EXPECT_EQ(GameText::constellation_names.front(), "Aries");
    EXPECT_EQ(GameText::clickAndContinues, "Tap to continue");
    EXPECT_FALSE(GameText::story.empty());
    // BUFF_PROPS is not filled from the table, so the table's text for this title has to match the
    // fixed entry word for word.
    EXPECT_EQ(GameText::item_sale_title5, GameText::BUFF_PROPS[4]);
}

TEST_F(CommittedLanguage, ABrazilianDeviceReadsPortugueseAndARussianOneEnglish) {
    ASSERT_TRUE(LanguageManager::SetLanguageOverride("pt_BR.UTF-8"));
    LanguageManager::Instance().Init();
    // COLLECT has id 2, hence index 1, and UNLOCK below has id 76, hence index 75.
    EXPECT_EQ(GameText::COLLECT, rows()[1].Portuguese);
    // Without this the test would also pass if the Portuguese column merely repeated the English
    // text.
    EXPECT_NE(GameText::COLLECT, rows()[1].En);
    EXPECT_EQ(GameText::Format(GameText::UNLOCK, 12), GameText::Format(rows()[75].Portuguese, 12));

    ASSERT_TRUE(LanguageManager::SetLanguageOverride("ru_RU.UTF-8"));
    // Init must run again after the override changes, because the fields still hold the Portuguese
    // texts copied by the first call.
    LanguageManager::Instance().Init();
    EXPECT_EQ(GameText::COLLECT, "Collect");
    EXPECT_EQ(GameText::Format(GameText::UNLOCK, 12), "Level 12");
}

}  // namespace
