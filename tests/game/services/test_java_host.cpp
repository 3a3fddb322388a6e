// The host bridge over the Java interop: every call of NativeBridge by its class, method, JNI signature
// and arguments, its answer converted back, and the host's messages reaching the game on the main thread.
#include <functional>
#include <thread>

#include "RecordingJava.h"
#include "ServicesTestUtil.h"
#include "game/services/CallbackHandler.h"
#include "game/services/JavaHostActivity.h"
#include "game/services/NativeBridge.h"

using svctest::ServicesTest;

namespace {

// Java names come in two spellings: dots when a class is named to the Java side, slashes inside
// recorded calls and JNI signatures. Mixing them up makes the string comparisons below fail.
constexpr const char* kReceiver = "com.cellburst.jni.HostReceiver";
constexpr const char* kUtil = "static com/common/core/CommonCoreUtil.";
// Serves as both the given answer and the expected result, so the case shows that the bridge hands
// back the very reference it got. It has to stay above kHostCalls, which copies it during start-up
// in order of definition.
const JavaRef kHostObject = std::make_shared<RecordingJava::Object>("config");

class JavaHost : public ServicesTest {
protected:
    // Install puts the desktop host in place first, then SetHost replaces it with one that talks
    // to the recorder. That already records a setReceiver call, so tests compare calls from a mark
    // onwards. `java` is ready here although declared further down, since members are initialised
    // before the constructor body runs.
    JavaHost() {
        Install();
        Services::SetHost(std::make_shared<JavaHostActivity>(java));
    }
    /// The calls made since `mark`.
    std::vector<std::string> CallsSince(std::size_t mark) {
        // One local list supplies both iterators, as they must belong to the same vector. The min
        // keeps the start inside it when mark is larger than the list; the result is then empty.
        auto all = java->Calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
    }
    std::shared_ptr<RecordingJava> java = std::make_shared<RecordingJava>();
};

// One bridge method with the answer Java gives, the exact calls it must cause and the value the
// caller gets back.
struct HostCallCase {
    const char* name;
    // Methods that return nothing are wrapped to yield an empty HostValue, so a single table can
    // hold every kind of call.
    std::function<HostValue(NativeBridge&)> call;
    std::string answerFor;  // the Java method (or field) whose answer is given
    JavaValue answer;
    // The complete list in order, not a subset: an extra Java call fails the case, and an empty
    // list demands that none is made.
    std::vector<std::string> calls;
    HostValue expected;  // what the bridge returns
    // Without it GoogleTest would print a failing case as raw bytes, as the struct has no output
    // operator.
    friend void PrintTo(const HostCallCase& c, std::ostream* os) { *os << c.name; }
};

class HostCalls : public JavaHost, public ::testing::WithParamInterface<HostCallCase> {};

using V = std::vector<std::string>;
using S = std::string;

// Calls read as target.method(parameter types)return type(values), with arrays in brackets.
// "activity.showVibrator([J)Z([0|100|50])" takes a long array, returns a boolean and was given 0,
// 100 and 50. The IgnoresTheAnswer rows let Java say false and still expect true. Shake needs two
// calls: it fetches the vibrator service, then calls vibrate on the object it got, where -1 as the
// repeat index means the pattern plays once.
const HostCallCase kHostCalls[] = {
    {"ShareFB", [](NativeBridge& b) { b.ShareFB("Title", "https://l.example/x", ""); return HostValue{}; }, "", {},
     {S(kUtil) + "startShareFB(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V(Title,https://l.example/x,)"},
     {}},
    {"ShareMessenger", [](NativeBridge& b) { b.ShareMessenger("T", "L", "x"); return HostValue{}; }, "", {},
     {S(kUtil) + "startShareMessenger(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V(T,L,x)"}, {}},
    {"GetMemory", [](NativeBridge& b) -> HostValue { return b.GetMemory(); }, "getMemory", 812.5f,
     {S(kUtil) + "getMemory()F()"}, 812.5f},
    {"GetReloadData", [](NativeBridge& b) -> HostValue { return b.GetReloadData(); }, "GetReloadData",
     S("{\"lv\":3}"), {"activity.GetReloadData()Ljava/lang/String;()"}, S("{\"lv\":3}")},
    {"SetReloadDataIgnoresTheAnswer", [](NativeBridge& b) -> HostValue { return b.SetReloadData("snap"); },
     "SetReloadData", false, {"activity.SetReloadData(Ljava/lang/String;)Z(snap)"}, true},
    {"AdjustTrackEvent", [](NativeBridge& b) { b.AdjustTrackEvent("abc123"); return HostValue{}; }, "", {},
     {"activity.adjustEvent(Ljava/lang/String;)V(abc123)"}, {}},
    {"AdjustTrackEventParam",
     [](NativeBridge& b) { b.AdjustTrackEventParam("abc123", {{"a", "1"}, {"b", "2"}}); return HostValue{}; }, "", {},
     {"activity.adjustEventParam(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V(abc123,[a|b],[1|2])"}, {}},
    {"GetAdTest", [](NativeBridge& b) -> HostValue { return b.GetAdTest(); }, "getIsAdTest", true,
     {"activity.getIsAdTest()Z()"}, true},
    {"GetUmTest", [](NativeBridge& b) -> HostValue { return b.GetUmTest(); }, "getIsUmTest", true,
     {"activity.getIsUmTest()Z()"}, true},
    {"GetAdDebug", [](NativeBridge& b) -> HostValue { return b.GetAdDebug(); }, "getIsAdDebug", true,
     {"activity.getIsAdDebug()Z()"}, true},
    {"GetUmDebug", [](NativeBridge& b) -> HostValue { return b.GetUmDebug(); }, "getIsUmDebug", true,
     {"activity.getIsUmDebug()Z()"}, true},
    {"GetAdParam", [](NativeBridge& b) -> HostValue { return b.GetAdParam(); }, "getAdParam", V{"x", "y"},
     {"activity.getAdParam()[Ljava/lang/String;()"}, V{"x", "y"}},
    {"GetABTestKey", [](NativeBridge& b) -> HostValue { return b.GetABTestKey("k"); }, "getABTestValue", S("B"),
     {"activity.getABTestValue(Ljava/lang/String;)Ljava/lang/String;(k)"}, S("B")},
    {"IsABTestKey", [](NativeBridge& b) -> HostValue { return b.IsABTestKey("k", "B"); }, "isABTestKey", true,
     {"activity.isABTestKey(Ljava/lang/String;Ljava/lang/String;)Z(k,B)"}, true},
    {"HasOldApp", [](NativeBridge& b) -> HostValue { return b.HasOldApp(); }, "HasOldApp", true,
     {"activity.HasOldApp()Z()"}, true},
    {"ShowVibratorIgnoresTheAnswer", [](NativeBridge& b) -> HostValue { return b.ShowVibrator({0, 100, 50}); },
     "showVibrator", false, {"activity.showVibrator([J)Z([0|100|50])"}, true},
    {"CancelVibratorIgnoresTheAnswer", [](NativeBridge& b) -> HostValue { return b.CancelVibrator(); },
     "cancelVibrator", false, {"activity.cancelVibrator()Z()"}, true},
    {"GetAndroidClass", [](NativeBridge& b) { return b.GetAndroidClass("com.host.core", "Config"); }, "Config",
     kHostObject, {"get com/host/core/Config.Config Lcom/host/core/Config;"}, kHostObject},
    {"Shake", [](NativeBridge& b) { b.Shake(0); return HostValue{}; }, "getSystemService",
     JavaRef(std::make_shared<RecordingJava::Object>("vibrator")),
     {"activity.getSystemService(Ljava/lang/String;)Ljava/lang/Object;(vibrator)", "vibrator.vibrate([JI)V([0|250],-1)"},
     {}},
    {"ShakeOffCallsNothing", [](NativeBridge& b) { b.Shake(1); return HostValue{}; }, "", {}, {}, {}},
    {"GetGaIDAsksNothing", [](NativeBridge& b) -> HostValue { return b.GetGaID(); }, "", {}, {}, S("")},
};

}  // namespace

TEST_P(HostCalls, GoThroughTheJavaInteropByNameSignatureAndArguments) {
    const HostCallCase& c = GetParam();
    // An empty answerFor registers nothing, for rows whose result does not depend on Java.
    if (!c.answerFor.empty()) java->answers[c.answerFor] = c.answer;
    // Taken just before the call, so the set-up calls of the fixture do not count.
    std::size_t mark = java->Calls().size();
    HostValue got = c.call(NativeBridge::Instance());
    EXPECT_EQ(CallsSince(mark), c.calls);
    EXPECT_EQ(got, c.expected);
}

// The row's name becomes part of the test name, so it must be unique in the table and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bridge, HostCalls, ::testing::ValuesIn(kHostCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// A bridge method whose Java answer has the wrong type, or is missing, and the default the caller
// must see instead.
struct WrongAnswerCase {
    const char* name;
    std::function<HostValue(NativeBridge&)> call;
    std::string answerFor;
    JavaValue answer;
    HostValue expected;
    friend void PrintTo(const WrongAnswerCase& c, std::ostream* os) { *os << c.name; }
};

class WrongAnswers : public JavaHost, public ::testing::WithParamInterface<WrongAnswerCase> {};

TEST_P(WrongAnswers, AnAnswerOfAnotherTypeReadsAsTheQuietDefault) {
    // The answer is keyed by the Java method name, which can differ from the bridge's: GetAdTest
    // asks getIsAdTest.
    java->answers[GetParam().answerFor] = GetParam().answer;
    EXPECT_EQ(GetParam().call(NativeBridge::Instance()), GetParam().expected);
}

// Nothing is converted on a mismatch: the integer 1 does not become true, the text "1.5" is not
// parsed into a float, and "x" is not wrapped into a one-element array. The caller gets false,
// 0.0f or an empty value.
INSTANTIATE_TEST_SUITE_P(
    Bridge, WrongAnswers,
    ::testing::Values(
        WrongAnswerCase{"IntForBool", [](NativeBridge& b) -> HostValue { return b.GetAdTest(); }, "getIsAdTest",
                        std::int32_t{1}, false},
        WrongAnswerCase{"NothingForText", [](NativeBridge& b) -> HostValue { return b.GetReloadData(); },
                        "GetReloadData", {}, S("")},
        WrongAnswerCase{"TextForFloat", [](NativeBridge& b) -> HostValue { return b.GetMemory(); }, "getMemory",
                        S("1.5"), 0.0f},
        WrongAnswerCase{"TextForArray", [](NativeBridge& b) -> HostValue { return b.GetAdParam(); }, "getAdParam",
                        S("x"), V{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JavaHost, TheActivityIsReadForEveryCallAndItsAbsenceCallsNothing) {
    // The difference is compared, since set-up may already have read the activity.
    int before = java->activityReads;
    NativeBridge::Instance().AdjustTrackEvent("abc123");
    NativeBridge::Instance().HasOldApp();
    // Two calls, two reads: the host must not keep the activity from an earlier call. Had it kept
    // one, the part below would still reach Java after the activity is gone.
    EXPECT_EQ(java->activityReads, before + 2);
    java->noActivity = true;
    engine::LogCapture log;
    // The mark follows the two successful calls, so the empty list below speaks for the calls
    // without an activity.
    std::size_t mark = java->Calls().size();
    EXPECT_EQ(NativeBridge::Instance().GetReloadData(), "");
    // Shake has no answer to return, so its failure to reach the vibrator service shows in the log
    // alone.
    NativeBridge::Instance().Shake(0);
    EXPECT_TRUE(CallsSince(mark).empty());
    EXPECT_TRUE(log.Contains("no current activity: GetReloadData was not called"));
    EXPECT_TRUE(log.Contains("no vibrator"));
}

TEST_F(JavaHost, CallsAreLoggedAsTheDesktopHostLogsThemAndUnknownMethodsAreRefused) {
    // The event must look the same as from the desktop host, masked token included, so that one
    // set of log checks fits both.
    NativeBridge::Instance().AdjustTrackEvent("abc123");
    auto calls = ServiceEvents::Of("host", "CallActivity");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["method"], "adjustEvent");
    EXPECT_EQ(calls[0]["args"][0], "ab***") << "tokens are never logged whole";

    engine::LogCapture log;
    std::size_t mark = java->Calls().size();
    // A name the host does not know has no signature to call with, so it is refused before Java is
    // reached and answers with an empty value.
    EXPECT_EQ(Services::Host().CallActivity("noSuchMethod", {}), HostValue{});
    // getMemory does exist on CommonCoreUtil; it is refused here because the class is part of the
    // lookup.
    EXPECT_EQ(Services::Host().CallStatic("com.common.core.Other", "getMemory", {}), HostValue{});
    EXPECT_TRUE(CallsSince(mark).empty());
    EXPECT_TRUE(log.Contains("the activity has no method noSuchMethod"));
    EXPECT_TRUE(log.Contains("no static method com.common.core.Other.getMemory"));
}

TEST_F(JavaHost, AShareAnswerFromAJavaThreadReachesTheGameOnlyOnTheMainThread) {
    CallbackHandler::CreateReceiver();
    // notifiedOn starts as the id of no thread, so the comparison at the end also fails if the
    // notification never came.
    std::thread::id mainThread = std::this_thread::get_id(), notifiedOn;
    // Set by hand because the test needs the thread a notification runs on as well as its name.
    engine::Facade::Instance().SetTraceHook([&](const engine::Notification& n) {
        sent->push_back(n.Name());
        notifiedOn = std::this_thread::get_id();
    });
    EXPECT_EQ(java->CallsWith("HostMessages.setReceiver").size(), 1u);
    NativeBridge::Instance().ShareFB("T", "L", "");
    // Plays the Java side: the receiver's onMessage gets object name, method name and text from a
    // thread that is not the main one.
    std::thread host([&] {
        java->Report(kReceiver, "onMessage",
                     {S(CallbackHandler::kDefaultObjectName), S("ShareSuc"), S("done")});
    });
    // Joining first makes the checks below certain: the report has been handed over in full, and
    // no other thread touches `sent` while it is read.
    host.join();
    EXPECT_TRUE(sent->empty()) << "nothing reaches the game before the main thread drains its queue";
    // The share is still open as well, so the Java thread has changed no game state; it has merely
    // queued the message.
    EXPECT_EQ(NativeBridge::Instance().PendingShares(), 1);
    // One frame drains the queue, which sends the notification and closes the share.
    Frame();
    EXPECT_EQ(*sent, std::vector<std::string>{CallbackHandler::SHARE_SUCCESS});
    EXPECT_EQ(notifiedOn, mainThread);
    EXPECT_EQ(NativeBridge::Instance().PendingShares(), 0);
}

TEST_F(JavaHost, AReplacedHostGivesItsReceiverBackWithoutDroppingTheNewOne) {
    // The argument is evaluated before SetHost runs, so the new host exists while the old one is
    // still installed.
    Services::SetHost(std::make_shared<JavaHostActivity>(java));
    auto calls = java->CallsWith("HostMessages.");
    // An assertion that stops the test, because the lines below index up to 2. The calls are one
    // setReceiver from the fixture, one from the new host and one release from the old.
    ASSERT_EQ(calls.size(), 3u);
    // Both receivers print as the same class name, so these strings cannot tell them apart; the
    // order of the calls carries the check.
    std::string sig = "(Lcom/cellburst/jni/HostReceiver;)V(" + std::string(kReceiver) + ")";
    EXPECT_EQ(calls[0], "static com/cellburst/jni/HostMessages.setReceiver" + sig);
    EXPECT_EQ(calls[1], "static com/cellburst/jni/HostMessages.setReceiver" + sig);
    EXPECT_EQ(calls[2], "static com/cellburst/jni/HostMessages.release" + sig)
        << "the old host lets go after the new one took over, so Java keeps the new receiver";
}

TEST_F(ServicesTest, AnInstallInsideAJavaMachinePutsTheHostOnItAndTheDesktopKeepsItsStandIn) {
    Install();
    EXPECT_NE(dynamic_cast<DesktopHost*>(&Services::Host()), nullptr);
    EXPECT_FALSE(Services::HasJavaMachine());

    auto java = std::make_shared<RecordingJava>();
    // Has to come before Install, which picks the host by whether a Java machine is set.
    Services::SetJavaMachine(java);
    Install();
    EXPECT_NE(dynamic_cast<JavaHostActivity*>(&Services::Host()), nullptr);
    // Compares addresses: Services must use this very recorder, not a second machine of its own.
    EXPECT_EQ(&Services::Java(), java.get()) << "the ad SDK path runs on the same machine";
    NativeBridge::Instance().ShareFB("T", "L", "");
    EXPECT_EQ(java->CallsWith("startShareFB").size(), 1u);

    // Reset also forgets the machine, so the next Install goes back to the desktop host and later
    // tests do not inherit the recorder.
    Services::Reset();
    EXPECT_FALSE(Services::HasJavaMachine());
    Install();
    EXPECT_NE(dynamic_cast<DesktopHost*>(&Services::Host()), nullptr);
}
