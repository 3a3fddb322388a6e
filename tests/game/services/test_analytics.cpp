/*
 * Checks how analytics calls turn into recorded events, from building "key@value" texts to the
 * JSON lines written to a file. AnalyticsEvent formats the texts, UmSdk::ParseArgs splits them
 * into a map, and AnalyticsManager sends the result on to ServiceEvents, where the tests read it
 * back. The play time kept by AnalyticsEventReport is tested apart from that path. Much of the
 * state is static, so tests set what they need first.
 */
#include "ServicesTestUtil.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/AnalyticsManager.h"

using svctest::ServicesTest;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    AnalyticsTest() {
        Install();
        AnalyticsManager& m = AnalyticsManager::Instance();
        // The test switch drops events, so it is turned off before Init; otherwise the Start event
        // could be lost.
        m.IsTestUm = false;
        m.SetUmDebug(true);
        m.Init();
    }
    // Returns a null value when nothing was recorded, so a missing event fails a comparison
    // instead of reading the back of an empty list.
    static ServiceEvents::Json LastEvent() {
        auto events = ServiceEvents::Of("analytics");
        return events.empty() ? ServiceEvents::Json() : events.back();
    }
};

}  // namespace

// Key and value are looked at only when kept is true; the dropped rows leave them blank.
struct SplitCase {
    const char* text;
    bool kept;
    const char* key;
    const char* value;
};

class ParamSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ParamSplit, ExactlyOneSeparator) {
    const SplitCase& c = GetParam();
    AnalyticsParams map = UmSdk::ParseArgs({c.text}, '@');
    ASSERT_EQ(map.size(), c.kept ? 1u : 0u);
    if (c.kept) {
        EXPECT_EQ(map.at(c.key), c.value);
    }
}

// What counts is exactly one '@', not whether there is text around it: "@5" is kept with an empty
// key and "key@" with an empty value. "a@b@c" has two separators and is dropped whole, not cut at
// the first.
INSTANTIATE_TEST_SUITE_P(Texts, ParamSplit,
                         ::testing::Values(SplitCase{"lvId@12", true, "lvId", "12"},
                                           SplitCase{"@5", true, "", "5"},
                                           SplitCase{"key@", true, "key", ""},
                                           SplitCase{"a@b@c", false, "", ""},
                                           SplitCase{"nosep", false, "", ""},
                                           SplitCase{"", false, "", ""}));

struct NumberCase {
    double value;
    bool isFloat;
    const char* text;
};

class NumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, GeneralFormat) {
    const NumberCase& c = GetParam();
    // The table stores doubles, so float rows are narrowed here. 12.7 has no exact float form, and
    // the text must still come out as "12.7".
    std::string got = c.isFloat ? AnalyticsEvent::FloatText(static_cast<float>(c.value)) : AnalyticsEvent::DoubleText(c.value);
    EXPECT_EQ(got, c.text);
}

// Floats show up to 7 significant digits: 1234567 stays plain, while 12345678 needs 8 and becomes
// 1.234568E+07. Small values switch to an exponent too, between 0.0001 and 0.000001. Doubles have
// more room, so 123456789012 stays plain and 1e15 does not.
INSTANTIATE_TEST_SUITE_P(Values, NumberText,
                         ::testing::Values(NumberCase{0.25, true, "0.25"}, NumberCase{0, true, "0"},
                                           NumberCase{1, true, "1"}, NumberCase{12.7, true, "12.7"},
                                           NumberCase{1234567, true, "1234567"},
                                           NumberCase{12345678, true, "1.234568E+07"},
                                           NumberCase{1.9e10, true, "1.9E+10"}, NumberCase{0.0001, true, "0.0001"},
                                           NumberCase{0.000001, true, "1E-06"}, NumberCase{-2.5, true, "-2.5"},
                                           NumberCase{0.1, false, "0.1"},
                                           NumberCase{123456789012.0, false, "123456789012"},
                                           NumberCase{1e15, false, "1E+15"}));

TEST_F(AnalyticsTest, CommonParametersInOrderWithTruncatedClampedCoins) {
    GameData::CurLevel = 12;
    GameData::FailCount = 2;
    // Far above the largest 32-bit int, so the coin text must stop at 2147483647 instead of
    // overflowing. The later 12.7 is cut to 12, not rounded to 13.
    GameData::CurCoin = 1.9e10f;
    GameData::FireSpeedLevel = 3;
    GameData::FirePowerLevel = 4;
    GameData::CurHeart = 1;
    AnalyticsEvent::OutputFire = [] { return 37.5; };
    std::vector<std::string> expected = {"lvId@12", "failedTimes@2", "curGold@2147483647", "speedLv@3",
                                         "fireLv@4", "totalFireValue@37.5", "life@1"};
    EXPECT_EQ(AnalyticsEvent::SetCommonParam(), expected);
    GameData::CurCoin = 12.7f;
    EXPECT_EQ(AnalyticsEvent::SetCommonParam()[2], "curGold@12");
    // The hook is static and would otherwise stay set for the tests that run after this one.
    AnalyticsEvent::OutputFire = nullptr;
}

TEST_F(AnalyticsTest, StartRecordsTheChannelAndOnlyAMaskedAppKey) {
    auto starts = ServiceEvents::Of("analytics", "Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["channel"], "Google");
    std::string key = starts[0]["appKey"];
    EXPECT_EQ(key.find("0123456789abcdef01234567"), std::string::npos);
    // Only the first four characters of the key may reach the event, followed by a fixed mask that
    // does not give away its length.
    EXPECT_EQ(key, "0123***");
}

TEST_F(AnalyticsTest, EventLinesCarryTheirParameters) {
    GameData::FailCount = 3;
    GameData::CurLevel = 8;
    AnalyticsManager& m = AnalyticsManager::Instance();
    m.OnEventByArgs(AnalyticsEvent::BATTLESUC, {AnalyticsEvent::Format(AnalyticsEvent::PARAM_FAILEDTIMES, GameData::FailCount),
                                                AnalyticsEvent::Format(AnalyticsEvent::PARAM_LVID, GameData::CurLevel)});
    ServiceEvents::Json e = LastEvent();
    EXPECT_EQ(e["call"], "OnEvent");
    EXPECT_EQ(e["id"], "BattleSuc");
    // Numbers arrive as text, "3" and not 3. The key here is "failedtimes", while the common
    // parameters spell it "failedTimes", so the two are different keys.
    EXPECT_EQ(e["params"], (ServiceEvents::Json{{"failedtimes", "3"}, {"lvId", "8"}}));

    m.OnEventByArgs(AnalyticsEvent::BATTLEFAILED, {AnalyticsEvent::Param("progress", 0.25f), AnalyticsEvent::Param("lvId", 8),
                                                   "broken@text@here"});
    e = LastEvent();
    EXPECT_EQ(e["id"], "BattleFailed");
    // The text with two separators is dropped on its own; the event and its two good parameters
    // still go out.
    EXPECT_EQ(e["params"], (ServiceEvents::Json{{"lvId", "8"}, {"progress", "0.25"}}));

    auto args = AnalyticsEvent::SetCommonParam();
    args.push_back(AnalyticsEvent::ADSVIDEOREWARD_CONTINUE);
    m.OnEventByArgs(AnalyticsEvent::ADSVIDEOREWARD, args);
    e = LastEvent();
    EXPECT_EQ(e["id"], "ADSVideoReward");
    EXPECT_EQ(e["params"]["type"], "复活");
    // Seven common parameters plus the type added above. A duplicate key or a badly formed text
    // would make this smaller.
    EXPECT_EQ(e["params"].size(), 8u);

    m.OnEventValue(AnalyticsEvent::GAMEBASELOADTIME, {AnalyticsEvent::LOADTIME_TYPE_COMMON}, 1532);
    e = LastEvent();
    EXPECT_EQ(e["call"], "OnEventValue");
    EXPECT_EQ(e["params"]["type"], "加载");
    // The value stays a number in its own field, outside the params.
    EXPECT_EQ(e["value"], 1532);

    m.StartLevel("9");
    EXPECT_EQ(LastEvent()["call"], "StartLevel");
    EXPECT_EQ(LastEvent()["level"], "9");
}

TEST_F(AnalyticsTest, DebugEchoListsEachTextFollowedByHashes) {
    engine::LogCapture log;
    AnalyticsManager::Instance().OnEventByArgs("Grownup", {"lvId@3", "life@1"});
    // The escaped bytes are a full-width colon in UTF-8. A hex escape swallows any hex digits
    // after it, so a first text starting with a to f would need the literal split in two. The last
    // text is followed by ## as well.
    EXPECT_TRUE(log.Contains("Grownup args\xEF\xBC\x9AlvId@3##life@1##")) << log.Text();
}

TEST_F(AnalyticsTest, TestSwitchDropsEverything) {
    // Init in the fixture has already recorded a Start event, which would make the check for an
    // empty list fail.
    ServiceEvents::ClearRecorded();
    engine::LogCapture log;
    AnalyticsManager::Instance().IsTestUm = true;
    AnalyticsManager::Instance().OnEventByArgs("Click", {"type@x"});
    AnalyticsManager::Instance().FailLevel("1");
    EXPECT_TRUE(ServiceEvents::Of("analytics").empty());
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(AnalyticsManager::Instance().GetABTestKey("retry_limited"), "");
}

TEST_F(AnalyticsTest, PlayTimeCountsRealTimeOfPlayOnly) {
    // Moves the unscaled clock directly, without running frames, so the sums below are exact.
    auto advance = [](double seconds) { engine::Time::unscaledTime += seconds; };
    AnalyticsEventReport::Reset();
    // Start, 2 s of play, death, 4 s on the revive offer, revive, 3 s, pass.
    AnalyticsEventReport::StartGameTime = AnalyticsEventReport::UnscaledNow();
    AnalyticsEventReport::TotalGameTime = 0;
    advance(2);
    AnalyticsEventReport::AddTotalGameTime();
    advance(4);
    // Setting the start again after the revive offer leaves its 4 s out. The total becomes 2 + 3 =
    // 5, where counting from the first start would give 9.
    AnalyticsEventReport::StartGameTime = AnalyticsEventReport::UnscaledNow();
    AnalyticsEventReport::UseRetry = true;
    advance(3);
    AnalyticsEventReport::AddTotalGameTime();
    EXPECT_EQ(AnalyticsEventReport::GetTotalGameTime(), 5);
    EXPECT_TRUE(AnalyticsEventReport::UseRetry);
    advance(12 * 60);
    AnalyticsEventReport::AddTotalGameTime();
    // Another 720 s were added, but the reported time stops at 600.
    EXPECT_EQ(AnalyticsEventReport::GetTotalGameTime(), 600);
}

TEST_F(AnalyticsTest, EventsFileGetsOneJsonLinePerCall) {
    std::string path = std::string(CELLBURST_TEST_BINARY_DIR) + "/svc_events_test.jsonl";
    // Clears what an earlier run may have left, so the count of two lines holds whether the file
    // is opened fresh or appended to.
    std::remove(path.c_str());
    ASSERT_TRUE(ServiceEvents::OpenFile(path));
    AnalyticsManager::Instance().OnEventByArgs("Click", {AnalyticsEvent::CLICK_TAB_Main});
    AnalyticsManager::Instance().OnEventByArgs("GetADSFailed", {AnalyticsEvent::GETADSFAILED_TYPE});
    // Closing comes before reading, so that both lines are fully written out.
    ServiceEvents::CloseFile();
    std::ifstream in(path);
    std::string line;
    // Each line is parsed on its own, and parse throws on broken JSON, so an event spread over two
    // lines would fail the test.
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["svc"], "analytics");
    EXPECT_EQ(lines[0]["params"]["type"], "主武器Tab");
    EXPECT_EQ(lines[1]["params"]["type"], "2");
    std::remove(path.c_str());
}
