// The ad SDK bridge and the host bridge against a real Java machine: the game's wrappers, proxies and
// runnables and its host calls over JNI, the SDK's and the host's stand-ins reporting on their own Java
// threads, and every effect reaching the game only on the main thread.
#include <gtest/gtest.h>
#include <jni.h>

#include <sstream>
#include <thread>

#include "game/services/AdManager.h"
#include "game/services/CallbackHandler.h"
#include "game/services/JavaHostActivity.h"
#include "game/services/NativeBridge.h"
#include "game/services/ServicesTestUtil.h"
#include "game/services/jni/JniInterop.h"
#include "game/services/sdk/TolvarBannerAd.h"
#include "game/services/sdk/TolvarRewardedVideoAd.h"
#include "game/services/sdk/TolvarSimpleton.h"

namespace {

JavaVM* gVm = nullptr;

// One machine for the whole program (a process can start only one).
class JavaMachine : public ::testing::Environment {
public:
    void SetUp() override {
        // Must stay alive until JNI_CreateJavaVM returns, because the first option points into
        // this string's buffer.
        std::string classPath = std::string("-Djava.class.path=") + CELLBURST_JNI_CLASSES;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        // An option the machine does not recognise makes creation fail instead of being dropped
        // silently.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        // A fatal failure here keeps googletest from running the tests, so the fixture uses gVm
        // without a null check. Success also attaches the calling thread to the machine.
        ASSERT_EQ(JNI_CreateJavaVM(&gVm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }
    // The machine is left to the process's end: a JVM cannot be started again once destroyed.
};

// Registered during static initialisation, before the tests run; googletest owns and deletes the
// environment.
const auto* const kMachine = ::testing::AddGlobalTestEnvironment(new JavaMachine);

class JniBridge : public svctest::ServicesTest {
protected:
    JniBridge() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        JNIEnv* env = nullptr;
        // Fills env only on an attached thread; the tests run on the one that created the machine.
        gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        jclass activityClass = env->FindClass("com/common/core/CoreActivity");
        jobject activity = env->NewObject(activityClass, env->GetMethodID(activityClass, "<init>", "()V"));
        java = std::make_shared<JniInterop>(gVm, activity);
        // No Java caller is waiting for this native code to return, so local references are not
        // freed on their own. They go only after the interop has been built from the activity.
        env->DeleteLocalRef(activity);
        env->DeleteLocalRef(activityClass);
        // As on a device: the install finds the machine and puts the SDK path and the host bridge on it.
        Services::SetJavaMachine(java);
        Install();
        // Discards what installation recorded, so that tests comparing the whole record see only
        // their own calls.
        Take();
    }
    /// What the SDK and host stand-ins recorded since the last take, one line per call.
    std::string Take() {
        JavaValue v = java->CallStatic("com/cellburst/test/Record", "take", "()Ljava/lang/String;", {});
        // A failed call answers std::monostate, on which std::get throws, so a broken helper
        // cannot pass for an empty record.
        return std::get<std::string>(v);
    }
    // Used before Take() when lines come from other Java threads and may still be on their way.
    bool AwaitRecord(int lines) {
        JavaValue v = java->CallStatic("com/cellburst/test/Record", "await", "(I)Z", {lines});
        return std::get<bool>(v);
    }
    void DrainUiThread() { java->Call(java->CurrentActivity(), "drain", "()V", {}); }
    /// Waits (at most ten seconds) until the dispatcher holds `n` actions queued from Java threads.
    bool AwaitQueued(std::size_t n) {
        for (int i = 0; i < 1000 && engine::Dispatcher::Main().Pending() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Reads the count once more, so an action that arrives during the last sleep still counts.
        // Nothing is run here, and more than `n` actions also pass.
        return engine::Dispatcher::Main().Pending() >= n;
    }
    std::shared_ptr<JniInterop> java;
};

}  // namespace

TEST_F(JniBridge, TheHelperClassesAreFoundAndTheirNativesRegistered) {
    EXPECT_TRUE(java->Ready());
    // Compares addresses: the services must hand out this very interop, not another one on the
    // same machine.
    EXPECT_EQ(&Services::Java(), java.get());
    EXPECT_NE(dynamic_cast<JavaHostActivity*>(&Services::Host()), nullptr) << "the host bridge rides on the same machine";
}

TEST_F(JniBridge, ARewardedVideoOfTheSimpletonReachesTheGameOnlyOnTheMainThread) {
    AdManager& ads = AdManager::Instance();
    ads.InitSdk("app-key", "app-secret", "gp", "um");
    ads.InitVideo<VideoAdAction>({"reward-1"});
    ads.CreateSDK(AdManager::TYPE_TOLVAR_ANDROID_SIMPLETON);
    ASSERT_TRUE(AwaitRecord(5));  // init, log line, listener, unit, its load report's log line
    std::string setUp = Take();
    EXPECT_NE(setUp.find("Simpleton.init true 7 @main"), std::string::npos) << setUp;
    EXPECT_NE(setUp.find("Simpleton.initRewardedVideoAd reward-1"), std::string::npos) << setUp;
    EXPECT_TRUE(ads.platform()->IsLoad("reward-1"));
    EXPECT_FALSE(ads.platform()->IsLoad("other"));

    std::vector<bool> completions;
    // Starts as the id of no thread, so the later comparison fails if the completion never runs.
    std::thread::id calledOn;
    ads.OnComplete("reward-1", [&](bool rewarded) {
        completions.push_back(rewarded);
        calledOn = std::this_thread::get_id();
    });
    // The counter is static and may carry over from earlier tests, so only its growth is checked.
    int videosBefore = GameData::ShowVideoTimes;
    ads.platform()->ShowVideo("reward-1", "retry");
    DrainUiThread();
    // The reward queues the watched-video count, the close the completion and the next load.
    ASSERT_TRUE(AwaitQueued(3));
    // Checked only after the wait above: the reports are known to have arrived, so an empty list
    // means they are held back, not merely late.
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(GameData::ShowVideoTimes, videosBefore);
    std::string reports = Take();
    EXPECT_NE(reports.find("Simpleton.showVideoAd reward-1 retry @ui"), std::string::npos) << reports;
    EXPECT_NE(reports.find("log onVideoCompleteRewarded reward-1 @sdk"), std::string::npos) << reports;

    Frame();
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(GameData::ShowVideoTimes, videosBefore + 1);
    EXPECT_EQ(ServiceEvents::Of("ad", "LoadVideo").size(), 1u);
}

TEST_F(JniBridge, TheSdkPlatformMakesItsAdObjectsAndCompletesAnInterstitialOnClose) {
    AdManager& ads = AdManager::Instance();
    GameData::AD_INTER = "inter-1";
    ads.InitSdk("app-key", "app-secret", "gp", "um");
    ads.InitBanner<BannerAdAction>({"banner-1", "banner-2"});
    ads.InitInterstitial<InterstitialAdAction>({"inter-1"});
    ads.InitVideo<VideoAdAction>({"video-1"});
    ads.CreateSDK(AdManager::TYPE_TOLVAR_ANDROID);
    // Taken without a wait, since the expected init line is tagged @main: it is recorded on the
    // calling thread during CreateSDK.
    std::string made = Take();
    EXPECT_NE(made.find("TolvarSdk.init true 7 gp @main"), std::string::npos) << made;
    EXPECT_NE(made.find("TolvarBannerAd banner-1"), std::string::npos) << made;
    EXPECT_EQ(made.find("banner-2"), std::string::npos) << "one object per kind, the first unit";
    EXPECT_NE(made.find("TolvarRewardedVideoAd.getInstance video-1"), std::string::npos) << made;

    std::vector<bool> shown;
    ads.ShowInterstitial("inter-1", "main", [&](bool ok) { shown.push_back(ok); });
    DrainUiThread();
    ASSERT_TRUE(AwaitQueued(2));  // the completion, then the reload of the interstitial unit
    EXPECT_TRUE(shown.empty());
    Frame();
    EXPECT_EQ(shown, std::vector<bool>{true});
    // The reload was only queued until Frame() ran it, and its load then goes to the Java UI
    // thread, so a second drain is needed before the line appears.
    DrainUiThread();
    EXPECT_NE(Take().find("interstitial load inter-1 @ui"), std::string::npos) << "reloaded on the UI thread";
}

TEST_F(JniBridge, AFieldSetAfterRegistrationIsNotCalledAndErrorsCarryTheirCode) {
    TolvarBannerAd banner(*java, "banner-9");
    std::vector<std::string> seen;
    // This test never calls Frame(): the callbacks run on the reporting thread while the test
    // thread polls, so both sides lock around `seen`.
    std::mutex m;
    banner.CallBack_AdError = [&](int code, const std::string& message) {
        std::lock_guard lock(m);
        seen.push_back(std::to_string(code) + " " + message);
    };
    // The error callback is set before this call and must fire; the show callback is set after it
    // and must stay silent although showAd() is called.
    banner.registCallBack();
    banner.CallBack_AdShow = [&] {
        std::lock_guard lock(m);
        seen.push_back("show");
    };
    banner.showAd();
    DrainUiThread();
    for (int i = 0; i < 1000; ++i) {
        {
            // Held only for the check and released before the sleep; otherwise the reporting
            // thread could hardly get in to add its entry.
            std::lock_guard lock(m);
            if (!seen.empty()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Leaves time for an unwanted "show" to turn up after the error; without it the comparison
    // could pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard lock(m);
    EXPECT_EQ(seen, std::vector<std::string>{"3 no fill"});
}

TEST_F(JniBridge, BadCallsAreLoggedAndAnswerNothing) {
    engine::LogCapture log;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(java->CallStatic("com/quenta/ads/NoSuchClass", "x", "()V", {})));
    EXPECT_TRUE(log.Contains("com/quenta/ads/NoSuchClass.x"));
    // An int is passed where the signature asks for a String, so the call must be refused with a
    // log line.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        java->CallStatic("com/quenta/ads/simple/Simpleton", "isLoaded", "(Ljava/lang/String;)Z", {std::int32_t{4}})));
    EXPECT_TRUE(log.Contains("does not fit"));
    EXPECT_EQ(java->NewObject("com/quenta/ads/TolvarBannerAd", "(I)V", {std::int32_t{1}}), nullptr);
    // The machine is still usable after each of them.
    EXPECT_EQ(java->CallStatic("com/quenta/ads/simple/Simpleton", "isLoaded", "(Ljava/lang/String;)Z", {std::string("none")}),
              JavaValue(false));
}

// ---- The host bridge ---------------------------------------------------------------------------------------

TEST_F(JniBridge, EveryHostCallReachesTheHostWithItsArgumentsAndItsAnswerComesBack) {
    NativeBridge& b = NativeBridge::Instance();
    // 512.25 is exact in binary floating point, so plain equality works.
    EXPECT_EQ(b.GetMemory(), 512.25f);
    EXPECT_EQ(b.GetReloadData(), "{\"lv\":7}");
    EXPECT_TRUE(b.SetReloadData("snap"));
    b.AdjustTrackEvent("abc123");
    // The pairs reach Java as two parallel lists, keys [a, b] and values [1, 2], whose order must
    // match.
    b.AdjustTrackEventParam("abc123", {{"a", "1"}, {"b", "2"}});
    EXPECT_TRUE(b.GetAdTest());
    EXPECT_TRUE(b.GetUmTest());
    EXPECT_TRUE(b.GetAdDebug());
    EXPECT_TRUE(b.GetUmDebug());
    EXPECT_EQ(b.GetAdParam(), (std::vector<std::string>{"unit-a", "unit-b"}));
    EXPECT_EQ(b.GetABTestKey("k"), "k=B");
    EXPECT_TRUE(b.IsABTestKey("k", "B"));
    EXPECT_FALSE(b.IsABTestKey("k", "A"));
    EXPECT_TRUE(b.HasOldApp());
    EXPECT_TRUE(b.ShowVibrator({0, 100, 50}));
    EXPECT_TRUE(b.CancelVibrator());
    b.Shake(1);
    b.Shake(0);
    // Comparing the whole text also catches missing, repeated or reordered calls. The two Shake
    // calls account for a single vibrate line: wait 0 ms, buzz 250 ms, and -1 for no repeat.
    EXPECT_EQ(Take(),
              "CommonCoreUtil.getMemory @main\n"
              "GetReloadData @main\n"
              "SetReloadData snap @main\n"
              "adjustEvent abc123 @main\n"
              "adjustEventParam abc123 [a, b] [1, 2] @main\n"
              "getIsAdTest @main\ngetIsUmTest @main\ngetIsAdDebug @main\ngetIsUmDebug @main\n"
              "getAdParam @main\n"
              "getABTestValue k @main\n"
              "isABTestKey k B @main\nisABTestKey k A @main\n"
              "HasOldApp @main\n"
              "showVibrator [0, 100, 50] @main\n"
              "cancelVibrator @main\n"
              "Vibrator.vibrate [0, 250] -1 @main");

    HostValue config = b.GetAndroidClass("com.common.core", "CoreConfig");
    const JavaRef* object = std::get_if<JavaRef>(&config);
    // Checks both that the variant holds a Java reference and that the reference is not null,
    // before calling through it.
    ASSERT_TRUE(object && *object);
    EXPECT_EQ(java->Call(*object, "name", "()Ljava/lang/String;", {}), JavaValue(std::string("core-config")));
}

TEST_F(JniBridge, AShareAnswerFromAHostThreadReachesTheGameOnlyOnTheMainThread) {
    CallbackHandler::CreateReceiver();
    std::thread::id notifiedOn;
    engine::Facade::Instance().SetTraceHook([&](const engine::Notification& n) {
        sent->push_back(n.Name());
        notifiedOn = std::this_thread::get_id();
    });
    struct {
        const char* answer;
        const char* notification;
    } cases[] = {{"ShareSuc", CallbackHandler::SHARE_SUCCESS}, {"ShareFail", CallbackHandler::SHARE_FAIL}};
    for (const auto& c : cases) {
        sent->clear();
        java->CallStatic("com/common/core/CommonCoreUtil", "answerWith", "(Ljava/lang/String;)V", {std::string(c.answer)});
        NativeBridge::Instance().ShareFB("Title", "https://l.example/x", "");
        ASSERT_TRUE(AwaitQueued(1)) << c.answer;
        EXPECT_TRUE(sent->empty()) << "nothing reaches the game before the main thread drains its queue";
        // The queued action does not prove that the host thread has already written its answer
        // line, so the record gets its own wait.
        ASSERT_TRUE(AwaitRecord(2));
        EXPECT_EQ(Take(), "CommonCoreUtil.startShareFB Title|https://l.example/x| @main\n"
                          "answer " + std::string(c.answer) + " true @host");
        Frame();
        EXPECT_EQ(*sent, std::vector<std::string>{c.notification});
        EXPECT_EQ(notifiedOn, std::this_thread::get_id());
        // A failed share must be settled just like a successful one.
        EXPECT_EQ(NativeBridge::Instance().PendingShares(), 0);
    }
}

TEST_F(JniBridge, AHostThatIsReplacedNoLongerReceivesMessages) {
    // Sends as the Java host would; the answer tells whether a receiver took the message.
    auto send = [&] {
        return java->CallStatic("com/cellburst/jni/HostMessages", "send",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
                                {std::string("CallbackHandler"), std::string("Init"), std::string("")});
    };
    EXPECT_EQ(send(), JavaValue(true));
    Frame();
    // The new host is built before the old one is released, so both exist for a moment, and the
    // old one's cleanup must not remove the new one's receiver.
    Services::SetHost(std::make_shared<JavaHostActivity>(java));
    EXPECT_EQ(send(), JavaValue(true)) << "the new host's receiver stays after the old one let go";
    Frame();
    // This host does not sit on the Java machine, so once the old one is gone no receiver is left
    // and the send answers false.
    Services::SetHost(std::make_shared<DesktopHost>(DesktopHost::Share::None, false, "CallbackHandler"));
    EXPECT_EQ(send(), JavaValue(false));
}
