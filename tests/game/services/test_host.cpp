/*
 * Drives attribution milestones, shares, bridge calls and service flags against recorded host
 * events, and checks both what goes out and what is held back. The attribution tests set counters
 * in GameData and call the Finish methods of AdjustEventConfig, where a stored flag per token and
 * the stored first launch time decide whether the host is called. The share tests open a share
 * through NativeBridge, answer it through CallbackHandler and read the facade notifications
 * collected in `sent`. Services have to be installed before the bridge is used, and Restart has to
 * load tokens and launch time before a milestone is finished.
 */
#include "ServicesTestUtil.h"
#include "game/services/AdjustEventConfig.h"
#include "game/services/CallbackHandler.h"
#include "game/services/HostActivity.h"
#include "game/services/NativeBridge.h"
#include "engine/app/CommandLine.h"

using svctest::ServicesTest;

namespace {

constexpr std::int64_t kHour = 3'600'000;

class Attribution : public ServicesTest {
protected:
    // Runs before the test body, so a body can still change settings or stored values and then
    // call Restart to have them read.
    Attribution() { Install(); }
    // What a new process does at start-up: fresh singletons reading the same store.
    void Restart() {
        // The order matters: the old instance goes first, so that keys and launch time are loaded
        // into the new one. Prefs is left alone, which is what lets a stored flag outlive the
        // restart.
        AdjustEventConfig::ResetInstance();
        AdjustEventConfig::Instance().InitKeys();
        AdjustEventConfig::Instance().InitFirstDayTime();
    }
    // Counts activity calls of whatever method, so a test that uses it must make no other activity
    // call, or its totals shift.
    static int HostEvents() { return static_cast<int>(ServiceEvents::Of("host", "CallActivity").size()); }
};

class Sharing : public ServicesTest {
protected:
    // Install is left to the test bodies because they need different share modes.
    Sharing() {
        handler = CallbackHandler::CreateReceiver();
        TraceFacade();
    }
    int Count(const std::string& name) {
        // Expects `sent` to hold one entry per notification, so a duplicate shows up as 2 and not
        // merely as "present".
        return static_cast<int>(std::count(sent->begin(), sent->end(), name));
    }
    CallbackHandler* handler = nullptr;
};

}  // namespace

TEST_F(Attribution, FirstStartStoresTheLaunchTimeLaterStartsKeepIt) {
    Restart();
    EXPECT_EQ(engine::Prefs::GetString("AdjustFirstDayTime", "0"), std::to_string(kStartMs));
    // Five hours on, a start that overwrote the stored value would write kStartMs + 18'000'000,
    // and both checks below would fail.
    clock->AdvanceMs(5 * kHour);
    Restart();
    EXPECT_EQ(AdjustEventConfig::Instance().AdjustFirstDayTime, kStartMs);
    EXPECT_EQ(engine::Prefs::GetString("AdjustFirstDayTime", "0"), std::to_string(kStartMs));
}

TEST_F(Attribution, DamagedLaunchTimeStartsAFreshWindow) {
    // Text that is no number must not be read as time 0: the window would then have ended long ago
    // and no milestone could go out. The current time is taken instead.
    engine::Prefs::SetString("AdjustFirstDayTime", "garbage");
    Restart();
    EXPECT_EQ(AdjustEventConfig::Instance().AdjustFirstDayTime, kStartMs);
}

TEST_F(Attribution, LevelFiveIsSentOnceAcrossARestart) {
    Restart();
    GameData::CurLevel = 5;
    AdjustEventConfig::Instance().FinishLvTrack();
    // The flag's key is "AdjustConfig_" followed by the token, here aaaaa5, so a changed token
    // counts as a milestone not yet sent.
    EXPECT_EQ(engine::Prefs::GetInt("AdjustConfig_aaaaa5", 0), 1);
    EXPECT_EQ(HostEvents(), 1);
    AdjustEventConfig::Instance().FinishLvTrack();  // failed level 5 and back on the main screen
    Restart();
    // The new instance has nothing in memory about the first send, so the count can stay at 1 only
    // through the stored flag.
    AdjustEventConfig::Instance().FinishLvTrack();
    EXPECT_EQ(HostEvents(), 1);
    auto calls = ServiceEvents::Of("host", "CallActivity");
    EXPECT_EQ(calls[0]["method"], "adjustEvent");
    EXPECT_EQ(calls[0]["args"][0], "aa***") << "tokens are never logged whole";
}

TEST_F(Attribution, MissingOrRepeatedTokensAreRefusedAndBlockNoOtherMilestone) {
    // Both settings are changed before Restart because InitKeys reads and checks the tokens there.
    GameSettings::Set("attributionTokenLv5", "");
    GameSettings::Set("attributionTokenLv25", "ddddv2");  // the same as the second-video token
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains("attributionTokenLv5 is missing"));
    // Of two milestones with the same token, the level 25 one keeps it and the second-video one is
    // refused. Sharing it would mean sharing the flag AdjustConfig_ddddv2, so whichever came first
    // would silence the other.
    EXPECT_TRUE(log.Contains("attributionTokenShowVideo2 repeats the token of another milestone"));
    GameData::CurLevel = 5;
    AdjustEventConfig::Instance().FinishLvTrack();
    EXPECT_EQ(HostEvents(), 0) << "a milestone without a token sends nothing";
    // With an empty token the key shrinks to the bare prefix. A flag stored there would be common
    // to the milestones that lack a token.
    EXPECT_EQ(engine::Prefs::GetInt("AdjustConfig_", 0), 0) << "and never marks a shared empty key";
    GameData::CurLevel = 25;
    AdjustEventConfig::Instance().FinishLvTrack();
    // Level 25 kept the repeated token and still goes out, which makes the total 1; the mission
    // milestone then raises it to 2.
    EXPECT_EQ(HostEvents(), 1);
    AdjustEventConfig::Instance().FinishMission();
    EXPECT_EQ(HostEvents(), 2) << "the other milestones still go out";
}

// One point in time relative to the first launch, and whether a milestone reached then is still
// sent.
struct WindowCase {
    std::int64_t afterMs;
    bool sent;
};

class AttributionWindow : public Attribution, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(AttributionWindow, OnlyWithinTheFirstDay) {
    Restart();
    // Time moves after Restart, so the launch time is stored as kStartMs and afterMs is exactly
    // the age of the window.
    clock->AdvanceMs(GetParam().afterMs);
    GameData::CurLevel = 25;
    AdjustEventConfig::Instance().FinishLvTrack();
    EXPECT_EQ(HostEvents(), GetParam().sent ? 1 : 0);
    // A milestone that came too late leaves no flag either: the flag records a send, not an
    // attempt.
    EXPECT_EQ(engine::Prefs::GetInt("AdjustConfig_bbbb25", 0), GetParam().sent ? 1 : 0);
}

// The window includes its last millisecond: 24 * 3'600'000 = 86'400'000 is still sent, one more is
// not. 30 hours, or 108'000'000 ms, lies well outside.
INSTANTIATE_TEST_SUITE_P(Edges, AttributionWindow,
                         ::testing::Values(WindowCase{0, true}, WindowCase{86'400'000, true},
                                           WindowCase{86'400'001, false}, WindowCase{30 * kHour, false}));

TEST_F(Attribution, MissionMilestoneOnceOnTwoDaysAndClearingResets) {
    Restart();
    AdjustEventConfig::Instance().FinishMission();
    // 20 hours is still inside the 24-hour window, so it is the stored flag that holds back the
    // second send, not the window's end.
    clock->AdvanceMs(20 * kHour);
    Restart();
    AdjustEventConfig::Instance().FinishMission();
    EXPECT_EQ(HostEvents(), 1);
    // Removes the flag and the launch time together, so the next Restart opens a new window. The
    // event log is not cleared, hence the total of 2 below.
    engine::Prefs::DeleteAll();
    Restart();
    AdjustEventConfig::Instance().FinishMission();
    EXPECT_EQ(HostEvents(), 2);
}

TEST_F(Attribution, VideoMilestonesFollowTheVideoCount) {
    Restart();
    // Steps through each count in turn: 1, 4 and 6 must add nothing, while 2, 3 and 5 add one
    // milestone each, in that order.
    for (int n : {1, 2, 3, 4, 5, 6}) {
        GameData::ShowVideoTimes = n;
        AdjustEventConfig::Instance().FinishVideoTrack();
    }
    auto sent = ServiceEvents::Of("attribution", "SendAndTrackLog");
    std::vector<std::string> milestones;
    for (const auto& e : sent) milestones.push_back(e["milestone"]);
    EXPECT_EQ(milestones, (std::vector<std::string>{"showVideo2", "showVideo3", "showVideo5"}));
}

// ---- Shares ------------------------------------------------------------------------------------------

struct ShareCase {
    const char* mode;
    const char* expected;  // notification, or "" for none
};

class ShareAnswers : public Sharing, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareAnswers, AnswerArrivesOnALaterFrame) {
    ServiceOptions options;
    // ApplySvc returns an error text, so an empty string means the mode was accepted.
    ASSERT_EQ(options.ApplySvc(std::string("share=") + GetParam().mode), "");
    Install(options);
    NativeBridge::Instance().ShareFB("Title", "https://good.example/app", "");
    // The answer must not arrive inside ShareFB itself; a caller can finish its own work before a
    // notification reaches it.
    EXPECT_TRUE(sent->empty());
    Frames(3);
    // Copied into a std::string so that == below compares characters and not pointers.
    std::string want = GetParam().expected;
    EXPECT_EQ(Count("SHARE_SUCCESS"), want == "SHARE_SUCCESS" ? 1 : 0);
    EXPECT_EQ(Count("SHARE_FAIL"), want == "SHARE_FAIL" ? 1 : 0);
    auto calls = ServiceEvents::Of("host", "CallStatic");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["class"], "com.common.core.CommonCoreUtil");
    EXPECT_EQ(calls[0]["method"], "startShareFB");
    EXPECT_EQ(calls[0]["args"], (ServiceEvents::Json{"Title", "https://good.example/app", ""}));
    auto* host = dynamic_cast<DesktopHost*>(&Services::Host());
    ASSERT_NE(host, nullptr);
    // Title and link are joined by one space, and the empty third argument adds nothing.
    EXPECT_EQ(host->lastSharedText(), "Title https://good.example/app");
}

INSTANTIATE_TEST_SUITE_P(Svc, ShareAnswers,
                         ::testing::Values(ShareCase{"success", "SHARE_SUCCESS"}, ShareCase{"fail", "SHARE_FAIL"},
                                           ShareCase{"none", ""}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(Sharing, OnlyAnAnswerToAnOpenGameShareSendsANotification) {
    // With None the host gives no answer of its own, so the calls on the handler are the sole
    // source of notifications.
    Install(ServiceOptions{.share = ShareMode::None});
    // A message the game did not ask for.
    handler->ShareSuc("");
    EXPECT_EQ(Count("SHARE_SUCCESS"), 0);
    NativeBridge::Instance().ShareMessenger("T", "L", "");
    EXPECT_EQ(NativeBridge::Instance().PendingShares(), 1);
    handler->ShareSuc("any text");
    EXPECT_EQ(Count("SHARE_SUCCESS"), 1);
    // The same answer again (a replay) pays nothing.
    handler->ShareSuc("any text");
    handler->ShareFail("");
    EXPECT_EQ(Count("SHARE_SUCCESS"), 1);
    EXPECT_EQ(Count("SHARE_FAIL"), 0);
    // Init reaches the same receiver but sends no notification, so the total stays at the one
    // success.
    handler->Init("x");
    EXPECT_EQ(sent->size(), 1u);
}

TEST_F(Sharing, AShareTheHostNeverAnsweredClosesAfterItsWindow) {
    Install(ServiceOptions{.share = ShareMode::None});
    NativeBridge::Instance().ShareFB("T", "L", "");
    // 7140 frames leave the share open and 7201 close it, so the window ends between these two
    // counts.
    Frames(60 * 119);
    EXPECT_EQ(NativeBridge::Instance().PendingShares(), 1);
    Frames(61);
    EXPECT_EQ(NativeBridge::Instance().PendingShares(), 0);
    handler->ShareSuc("late");
    EXPECT_EQ(Count("SHARE_SUCCESS"), 0) << "a stray answer after the window pays nothing";
    // A new share opens its own window; the expired one must not block it.
    NativeBridge::Instance().ShareFB("T", "L", "");
    handler->ShareSuc("");
    EXPECT_EQ(Count("SHARE_SUCCESS"), 1) << "a share within its window is still answered";
}

TEST_F(Sharing, HostMessagesReachTheReceiverByObjectAndMethodName) {
    Install(ServiceOptions{.share = ShareMode::None});
    NativeBridge::Instance().ShareFB("T", "L", "");
    // Object name and method name must both match. The two refused messages leave the share open,
    // otherwise the accepted one would find nothing to answer.
    EXPECT_FALSE(CallbackHandler::SendMessage("Elsewhere", "ShareSuc", ""));
    EXPECT_FALSE(CallbackHandler::SendMessage(CallbackHandler::kDefaultObjectName, "Unknown", ""));
    EXPECT_TRUE(CallbackHandler::SendMessage(CallbackHandler::kDefaultObjectName, "ShareFail", ""));
    EXPECT_EQ(Count("SHARE_FAIL"), 1);
}

TEST_F(ServicesTest, BridgeCallsUseTheHostNamesAndQuietDefaults) {
    Install();
    NativeBridge& b = NativeBridge::Instance();
    // 0 is the value that vibrates and 1 the one that stays quiet, the reverse of a usual on/off
    // flag.
    b.Shake(1);
    EXPECT_TRUE(ServiceEvents::Of("host", "Vibrate").empty());
    b.Shake(0);
    EXPECT_EQ(ServiceEvents::Of("host", "Vibrate").size(), 1u);
    EXPECT_EQ(b.GetGaID(), "");
    EXPECT_EQ(b.GetGaID(), "");
    EXPECT_EQ(b.GetReloadData(), "");
    EXPECT_FALSE(b.GetAdTest());
    EXPECT_TRUE(b.GetAdParam().empty());
    // The pairs reach the host as two parallel arrays, keys first: {a:1, b:2} becomes [a, b] and
    // [1, 2]. An index must refer to the same pair in both.
    b.AdjustTrackEventParam("tok123", {{"a", "1"}, {"b", "2"}});
    auto calls = ServiceEvents::Of("host", "CallActivity");
    std::vector<std::string> methods;
    for (const auto& c : calls) methods.push_back(c["method"]);
    // GetGaID was called twice yet is absent here: it answers with an empty text without asking
    // the host.
    EXPECT_EQ(methods, (std::vector<std::string>{"GetReloadData", "getIsAdTest", "getAdParam", "adjustEventParam"}));
    const auto& args = calls.back()["args"];
    EXPECT_EQ(args[0], "to***");
    EXPECT_EQ(args[1], (ServiceEvents::Json{"a", "b"}));
    EXPECT_EQ(args[2], (ServiceEvents::Json{"1", "2"}));
}

// ---- Flags -------------------------------------------------------------------------------------------

struct FlagCase {
    std::vector<std::string> args;
    bool ok;
    const char* errorHas;
};

class ServiceFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ServiceFlags, ParseOrExplain) {
    engine::CommandLine cl;
    ServiceOptions o;
    o.Declare(cl);
    const std::vector<std::string>& args = GetParam().args;
    std::string error;
    EXPECT_EQ(cl.Parse(args, error), GetParam().ok) << error;
    if (!GetParam().ok) {
        EXPECT_NE(error.find(GetParam().errorHas), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceFlags,
    ::testing::Values(FlagCase{{"--svc", "video=none", "--svc", "share=fail", "--svc", "web=off"}, true, ""},
                      FlagCase{{"--svc=web=https://cfg.example:8443/"}, true, ""},
                      FlagCase{{"--events", "/tmp/e.jsonl", "--platform", "iphone"}, true, ""},
                      FlagCase{{"--svc", "video=maybe"}, false, "video"},
                      FlagCase{{"--svc", "colour=red"}, false, "unknown key"},
                      FlagCase{{"--svc", "web=ftp://x"}, false, "web"},
                      FlagCase{{"--svc", "novalue"}, false, "key=value"},
                      FlagCase{{"--platform", "symbian"}, false, "android or iphone"}));

// With a window the defaults are a modal video and web on; headless they are a finished video and
// web off. An explicit web setting beats both: a URL turns it on headless and loses its trailing
// slash, and a later web=off replaces that URL even with a window.
TEST(ServiceOptionsDefaults, WindowAndHeadless) {
    ServiceOptions o;
    EXPECT_EQ(o.EffectiveVideo(true), VideoMode::Modal);
    EXPECT_EQ(o.EffectiveVideo(false), VideoMode::Finished);
    EXPECT_TRUE(o.WebEnabled(true));
    EXPECT_FALSE(o.WebEnabled(false));
    ASSERT_EQ(o.ApplySvc("web=http://127.0.0.1:9/"), "");
    EXPECT_TRUE(o.WebEnabled(false));
    EXPECT_EQ(o.webUrl, "http://127.0.0.1:9");
    ASSERT_EQ(o.ApplySvc("web=off"), "");
    EXPECT_FALSE(o.WebEnabled(true));
}
