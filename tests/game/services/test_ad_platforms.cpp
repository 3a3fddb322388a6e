// The SDK ad path: platforms, ad actions and the SDK wrappers over a recording Java machine.
#include <thread>

#include "RecordingJava.h"
#include "ServicesTestUtil.h"
#include "engine/io/Log.h"
#include "game/services/AdManager.h"
#include "game/services/ads/MediationAdPlatform.h"
#include "game/services/ads/TolvarAdPlatform.h"
#include "game/services/ads/TolvarSimpletonAdPlatform.h"
#include "game/services/sdk/TolvarRewardedVideoAd.h"
#include "game/services/sdk/TolvarSimpleton.h"

using svctest::ServicesTest;

namespace {

constexpr const char* kListener = "com.quenta.ads.simple.SimpletonListener";

class AdPlatforms : public ServicesTest {
protected:
    AdPlatforms() {
        Install();
        Services::SetJava(java);
    }
    /// The manager's whole set-up with the simpleton platform and a video and an interstitial unit.
    void SetUpSimpleton() {
        AdManager& ads = AdManager::Instance();
        ads.InitSdk("key", "secret", "gp", "um");
        ads.InitInterstitial<InterstitialAdAction>({"i1"});
        ads.InitVideo<VideoAdAction>({"v1", "v2"});
        ads.CreateSDK(AdManager::TYPE_TOLVAR_ANDROID_SIMPLETON);
        ASSERT_NE(ads.platform(), nullptr);
    }
    /// A report from a Java thread of the SDK.
    void ReportOnAnotherThread(const std::string& method, std::vector<JavaValue> args) {
        std::thread t([&] { java->Report(kListener, method, args); });
        t.join();
    }
    std::shared_ptr<RecordingJava> java = std::make_shared<RecordingJava>();
};

class FakeMediation : public IAdMediationService {
public:
    void Initialize(const AdArgs& a) override { initKey = a.Appkey; }
    void LoadPlugins(Kind k, const std::vector<std::string>& ids) override { plugins[k] = ids; }
    void Subscribe(Kind k, Listener l) override { listeners[k] = std::move(l); }
    bool HasRewardedVideo(const std::string& id) override { return id == "ready"; }
    void ShowRewardedVideo(const std::string& id, const std::string& path) override { shown = id + "@" + path; }
    void RequestRewardedVideo(const std::string& id, const std::vector<std::string>& kw, const std::string& loc) override {
        requested = id + (kw.empty() && loc.empty() ? "" : "+extras");
    }
    std::string initKey, shown, requested;
    std::map<Kind, std::vector<std::string>> plugins;
    std::map<Kind, Listener> listeners;
};

// The three platforms driven alike: the manager's set-up with a video and an interstitial unit, then the
// reports each one's source makes, from another thread.
enum class Platform { Simpleton, Sdk, Mediation };
enum class AdKind { Video, Interstitial };
enum class Report { Reward, Close, Error };

std::string PlatformName(Platform p) {
    switch (p) {
        case Platform::Simpleton: return "Simpleton";
        case Platform::Sdk: return "Sdk";
        case Platform::Mediation: return "Mediation";
    }
    return "?";
}
void PrintTo(Platform p, std::ostream* os) { *os << PlatformName(p); }

class PlatformDriver : public AdPlatforms {
protected:
    void SetUpPlatform(Platform p) {
        _kind = p;
        AdManager& ads = AdManager::Instance();
        ads.InitSdk("key", "secret", "gp", "um");
        ads.InitInterstitial<InterstitialAdAction>({"i1"});
        ads.InitVideo<VideoAdAction>({"v1", "v2"});
        if (p == Platform::Mediation) {
            // The manager never makes this one; a set-up that wants it hands it the manager's records.
            _mediation = std::make_unique<MediationAdPlatform>(_service);
            _mediation->Init(ads.adArgs());
        } else {
            ads.CreateSDK(p == Platform::Sdk ? AdManager::TYPE_TOLVAR_ANDROID : AdManager::TYPE_TOLVAR_ANDROID_SIMPLETON);
        }
        ASSERT_NE(&platform(), nullptr);
    }
    AdPlatformBase& platform() { return _mediation ? *_mediation : *AdManager::Instance().platform(); }

    /// A show as the game asks for it, with the completion callback registered on the unit.
    void Show(AdKind kind, const std::string& unit, std::function<void(bool)> done) {
        if (kind == AdKind::Video) {
            AdManager::Instance().OnComplete(unit, std::move(done));
            platform().ShowVideo(unit, "retry");
        } else if (_mediation) {
            AdManager::Instance().OnComplete(unit, std::move(done));
            _mediation->ShowInterstitial(unit, "main");
        } else {
            AdManager::Instance().ShowInterstitial(unit, "main", std::move(done));
        }
        java->RunUiThread();
    }

    /// What the platform's source reports for `unit`, on a thread of its own.
    void Send(AdKind kind, Report r, const std::string& unit) {
        std::function<void()> report;
        bool video = kind == AdKind::Video;
        switch (_kind) {
            case Platform::Simpleton: {
                std::string type = video ? "reward" : "interest";
                if (r == Report::Reward) report = [=, this] { java->Report(kListener, "onVideoCompleteRewarded", {unit}); };
                if (r == Report::Close) report = [=, this] { java->Report(kListener, "onAdClosed", {type, unit}); };
                if (r == Report::Error) report = [=, this] { java->Report(kListener, "onAdLoadError", {type, std::string("no fill")}); };
                break;
            }
            case Platform::Sdk: {
                std::string object = ListenerOf(video ? "com/quenta/ads/TolvarRewardedVideoAd#" : "com/quenta/ads/TolvarInterstitialAd#");
                if (r == Report::Reward) report = [=, this] { java->ReportFrom(object, "onVideoReward"); };
                if (r == Report::Close) report = [=, this] { java->ReportFrom(object, "onAdClose"); };
                if (r == Report::Error)
                    report = [=, this] { java->ReportFrom(object, "onAdError", {std::int32_t{3}, std::string("no fill")}); };
                break;
            }
            case Platform::Mediation: {
                using N = IAdMediationService::Notice;
                auto listener = _service.listeners.at(video ? IAdMediationService::Kind::Video : IAdMediationService::Kind::Interstitial);
                N notice = r == Report::Reward ? N::RewardReceived : r == Report::Close ? N::Closed : N::Failed;
                report = [=] { listener(notice, unit, r == Report::Error ? "no fill" : ""); };
                break;
            }
        }
        std::thread t(report);
        t.join();
    }
    static std::size_t Loads(const char* call) { return ServiceEvents::Of("ad", call).size(); }

private:
    // The one ad object of a kind that was given a listener (the SDK platform makes one per kind).
    std::string ListenerOf(const std::string& prefix) {
        for (const auto& [name, handler] : java->listeners)
            if (name.rfind(prefix, 0) == 0) return name;
        ADD_FAILURE() << "no listener on " << prefix;
        return prefix;
    }
    Platform _kind = Platform::Simpleton;
    FakeMediation _service;
    std::unique_ptr<MediationAdPlatform> _mediation;
};

const auto kPlatforms = ::testing::Values(Platform::Simpleton, Platform::Sdk, Platform::Mediation);

}  // namespace

TEST_F(AdPlatforms, StartUpCreatesNoPlatformAndOnlyTypesZeroAndTwoMakeOne) {
    AdManager& ads = AdManager::Instance();
    EXPECT_EQ(ads.platform(), nullptr);
    ads.InitSdk("k", "s", "gp", "u");
    ads.CreateSDK(AdManager::TYPE_TOLVAR_IOS);
    EXPECT_EQ(ads.platform(), nullptr);
    ads.CreateSDK(AdManager::TYPE_TOLVAR_ANDROID);
    EXPECT_NE(dynamic_cast<TolvarAdPlatform*>(ads.platform()), nullptr);
    ads.CreateSDK(AdManager::TYPE_TOLVAR_ANDROID_SIMPLETON);
    EXPECT_NE(dynamic_cast<TolvarSimpletonAdPlatform*>(ads.platform()), nullptr);
}

TEST_F(AdPlatforms, SimpletonInitNamesEveryUnitInOrderAndSkipsMissingKinds) {
    SetUpSimpleton();
    auto calls = java->CallsWith("Simpleton.");
    std::vector<std::string> want = {
        "static com/quenta/ads/simple/Simpleton.init(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;"
        "Lcom/quenta/ads/TolvarSDKInitListener;)V(activity,key,secret,com.quenta.ads.TolvarSDKInitListener)",
        "static com/quenta/ads/simple/Simpleton.tolvarSDKELog(Ljava/lang/String;)V(Simpleton registCallBack)",
        "static com/quenta/ads/simple/Simpleton.setSimpletonListener(Lcom/quenta/ads/simple/SimpletonListener;)V("
        "com.quenta.ads.simple.SimpletonListener)",
        "static com/quenta/ads/simple/Simpleton.initInterstitialAd(Ljava/lang/String;)V(i1)",
        "static com/quenta/ads/simple/Simpleton.initRewardedVideoAd(Ljava/lang/String;)V(v1)",
        "static com/quenta/ads/simple/Simpleton.initRewardedVideoAd(Ljava/lang/String;)V(v2)",
    };
    EXPECT_EQ(calls, want);
    EXPECT_TRUE(java->CallsWith("initBannerAd").empty()) << "no banner ids, no banner set-up";
}

struct VideoCase {
    const char* name;
    std::vector<const char*> reports;  // "reward" or "close", in order
    std::vector<bool> completions;
    int watchedVideos;
    friend void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }
};

class VideoCompletions : public PlatformDriver, public ::testing::WithParamInterface<std::tuple<Platform, VideoCase>> {};

TEST_P(VideoCompletions, TheCloseCompletesOnTheMainThreadWithWhetherARewardCameFirst) {
    const auto& [kind, c] = GetParam();
    SetUpPlatform(kind);
    std::vector<bool> got;
    std::thread::id mainThread = std::this_thread::get_id(), calledOn;
    Show(AdKind::Video, "v1", [&](bool rewarded) {
        got.push_back(rewarded);
        calledOn = std::this_thread::get_id();
    });
    int before = GameData::ShowVideoTimes;
    for (const char* r : c.reports) Send(AdKind::Video, std::string(r) == "reward" ? Report::Reward : Report::Close, "v1");
    EXPECT_TRUE(got.empty()) << "nothing reaches the game before the main thread drains its queue";
    EXPECT_EQ(GameData::ShowVideoTimes, before);
    Frame();
    EXPECT_EQ(got, c.completions);
    if (!got.empty()) {
        EXPECT_EQ(calledOn, mainThread);
    }
    EXPECT_EQ(GameData::ShowVideoTimes, before + c.watchedVideos);
    EXPECT_EQ(Loads("LoadVideo"), c.completions.size()) << "each close loads again";
}

INSTANTIATE_TEST_SUITE_P(
    Reports, VideoCompletions,
    ::testing::Combine(kPlatforms,
                       ::testing::Values(VideoCase{"CloseWithoutReward", {"close"}, {false}, 0},
                                         VideoCase{"RewardThenClose", {"reward", "close"}, {true}, 1},
                                         VideoCase{"SecondCloseWithoutNewReward", {"reward", "close", "close"}, {true, false}, 1})),
    [](const auto& info) { return PlatformName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

class PlatformReloads : public PlatformDriver, public ::testing::WithParamInterface<Platform> {};

TEST_P(PlatformReloads, AVideoErrorLoadsAgainOnceAfterTenSecondsOfGameTime) {
    SetUpPlatform(GetParam());
    Send(AdKind::Video, Report::Error, "v1");
    engine::Time::timeScale = 0.1f;
    Frames(60 * 99);
    EXPECT_EQ(Loads("LoadVideo"), 0u) << "99 s of real time are 9.9 s of game time";
    Frames(61);
    EXPECT_EQ(Loads("LoadVideo"), 1u);
    Frames(60 * 30);
    EXPECT_EQ(Loads("LoadVideo"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformReloads, kPlatforms,
                         [](const auto& info) { return PlatformName(info.param); });

TEST_F(AdPlatforms, ShowsArePostedToTheUiThreadAndLoadedIsAskedOnTheCallingThread) {
    SetUpSimpleton();
    AdPlatformBase& platform = *AdManager::Instance().platform();
    platform.ShowVideo("v1", "retry");
    EXPECT_TRUE(java->CallsWith("showVideoAd").empty());
    java->RunUiThread();
    EXPECT_EQ(java->CallsWith("showVideoAd"),
              std::vector<std::string>{
                  "static com/quenta/ads/simple/Simpleton.showVideoAd(Ljava/lang/String;Ljava/lang/String;)V(v1,retry)"});
    java->loaded = true;
    EXPECT_TRUE(platform.IsLoad("v2"));
    EXPECT_EQ(java->CallsWith("isLoaded").size(), 1u);
}

struct InterstitialCase {
    Platform platform;
    bool closeCompletes;  // the mediation service's interstitial close is not among the notices passed on
    friend void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << PlatformName(c.platform); }
};

class Interstitials : public PlatformDriver, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(Interstitials, TheCloseCompletesWithTrueAndReloadsAndAnErrorOnlyReloadsTenSecondsLater) {
    const InterstitialCase& c = GetParam();
    GameData::AD_INTER = "i1";
    SetUpPlatform(c.platform);
    std::vector<bool> got;
    Show(AdKind::Interstitial, "i1", [&](bool ok) { got.push_back(ok); });
    if (c.platform != Platform::Mediation) {
        EXPECT_EQ(java->CallsWith(c.platform == Platform::Sdk ? "TolvarInterstitialAd#1.show" : "showInterstitialAd").size(), 1u);
    }
    Send(AdKind::Interstitial, Report::Close, "i1");
    EXPECT_TRUE(got.empty());
    Frame();
    EXPECT_EQ(got, c.closeCompletes ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(Loads("LoadInterstitial"), c.closeCompletes ? 1u : 0u) << "a close loads the interstitial again";

    got.clear();
    std::size_t loads = Loads("LoadInterstitial");
    Show(AdKind::Interstitial, "i1", [&](bool ok) { got.push_back(ok); });
    Send(AdKind::Interstitial, Report::Error, "i1");
    Frames(60 * 10 - 2);
    EXPECT_EQ(Loads("LoadInterstitial"), loads) << "not before ten seconds of game time";
    Frames(3);
    EXPECT_EQ(Loads("LoadInterstitial"), loads + 1);
    Frames(60 * 11);
    EXPECT_EQ(Loads("LoadInterstitial"), loads + 1) << "once";
    EXPECT_TRUE(got.empty()) << "an error never completes";
}

INSTANTIATE_TEST_SUITE_P(Platforms, Interstitials,
                         ::testing::Values(InterstitialCase{Platform::Simpleton, true}, InterstitialCase{Platform::Sdk, true},
                                           InterstitialCase{Platform::Mediation, false}),
                         [](const auto& info) { return PlatformName(info.param.platform); });

TEST_F(AdPlatforms, TheSdkPlatformReportsUnderTheUnitOfTheLastShow) {
    AdManager& ads = AdManager::Instance();
    ads.InitSdk("key", "secret", "gp", "um");
    ads.InitBanner<BannerAdAction>({"b1", "b2"});
    ads.InitVideo<VideoAdAction>({"A", "B"});
    ads.CreateSDK(AdManager::TYPE_TOLVAR_ANDROID);
    EXPECT_EQ(java->CallsWith("new com/quenta/ads/TolvarBannerAd").size(), 1u) << "one object, the first unit";
    EXPECT_EQ(java->CallsWith("(b1)").size(), 1u);
    EXPECT_EQ(java->CallsWith("getInstance").size(), 1u);

    std::vector<std::string> closedUnits;
    auto video = AdManager::Instance().adArgs()->VideoEvent;
    auto original = video->OnClose;
    video->OnClose = [&, original](const std::string& unit) {
        closedUnits.push_back(unit);
        original(unit);
    };
    ads.platform()->ShowVideo("A", "retry");
    ads.platform()->ShowVideo("B", "retry");
    java->RunUiThread();
    std::string videoObject = "com/quenta/ads/TolvarRewardedVideoAd#" + std::to_string(2);
    std::thread t([&] { java->ReportFrom(videoObject, "onAdClose"); });
    t.join();
    EXPECT_EQ(closedUnits, std::vector<std::string>{"B"});
}

TEST_F(AdPlatforms, DebugLinesComeFirstAndHaveTheirDashes) {
    engine::LogCapture log;
    AdManager::Instance().isDebug = true;
    AdManager::Instance().InitSdk("key", "secret", "gp", "um");
    AdManager::Instance().CreateSDK(AdManager::TYPE_TOLVAR_ANDROID);
    AdManager::Instance().LoadBanner("b9");
    AdManager::Instance().ShowBanner("b9", "main");
    EXPECT_FALSE(log.Contains("TolvarSdk 初始化")) << "the SDK platform is initialised before its debug switch";
    EXPECT_TRUE(log.Contains("LoadBanner-----------------------:b9"));
    EXPECT_TRUE(log.Contains("ShowBanner---------------------------:b9@@main"));
    EXPECT_EQ(java->CallsWith("set com/quenta/debug/Console.LOG_FLAG=true").size(), 1u);
    AdManager::Instance().CreateSDK(AdManager::TYPE_TOLVAR_ANDROID_SIMPLETON);
    EXPECT_TRUE(log.Contains("TolvarSdk 初始化")) << "the simpleton platform gets its debug switch first";
}

// ---- The SDK wrappers ------------------------------------------------------------------------------------

TEST_F(AdPlatforms, ACallbackSetAfterRegistrationIsNotCalled) {
    TolvarBannerAd banner(*java, "b1");
    int early = 0, late = 0;
    banner.CallBack_AdLoad = [&] { ++early; };
    banner.registCallBack();
    banner.CallBack_AdLoad = [&] { ++late; };
    banner.CallBack_AdShow = [&] { ++late; };
    java->ReportFrom("com/quenta/ads/TolvarBannerAd#1", "onAdLoaded");
    java->ReportFrom("com/quenta/ads/TolvarBannerAd#1", "onAdShow");
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(AdPlatforms, TheSharedVideoWrapperKeepsItsFirstUnit) {
    TolvarRewardedVideoAd& a = TolvarRewardedVideoAd::getInstance(*java, "A");
    TolvarRewardedVideoAd& b = TolvarRewardedVideoAd::getInstance(*java, "B");
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(java->CallsWith("getInstance"),
              std::vector<std::string>{"static com/quenta/ads/TolvarRewardedVideoAd.getInstance(Ljava/lang/String;)"
                                       "Lcom/quenta/ads/TolvarRewardedVideoAd;(A)"});
}

TEST_F(AdPlatforms, SimpletonStaticsTakeTheDefaultSceneAndOneCallPerPlacement) {
    TolvarSimpleton simpleton(*java);
    simpleton.initRewardedVideoAd({"p1", "p2", "p3"});
    simpleton.initBannerAd({});
    simpleton.showVideoAd("p2");
    java->RunUiThread();
    EXPECT_EQ(java->CallsWith("initRewardedVideoAd").size(), 3u);
    EXPECT_NE(java->CallsWith("initRewardedVideoAd")[2].find("(p3)"), std::string::npos);
    EXPECT_TRUE(java->CallsWith("initBannerAd").empty());
    EXPECT_EQ(java->CallsWith("showVideoAd(Ljava/lang/String;Ljava/lang/String;)V(p2,tolvar_default)").size(), 1u);
    EXPECT_EQ(java->activityReads, 1) << "the activity is read once and kept";
}

// ---- The mediation platform ------------------------------------------------------------------------------


TEST_F(AdPlatforms, MediationPassesOnOnlyTheNoticesOfEachKind) {
    FakeMediation service;
    MediationAdPlatform platform(service);
    auto args = std::make_shared<AdArgs>();
    args->Appkey = "k";
    args->BannerIDs = {"b"};
    args->VideoIDs = {"v"};
    std::vector<std::string> seen;
    args->BannerEvent->OnShow = [&](const std::string& u) { seen.push_back("banner show " + u); };
    args->BannerEvent->OnLoad = [&](const std::string& u) { seen.push_back("banner load " + u); };
    args->VideoEvent->OnReward = [&](const std::string& u, const std::string&, float) { seen.push_back("video reward " + u); };
    platform.Init(args);
    EXPECT_EQ(service.initKey, "k");
    EXPECT_EQ(service.plugins.count(IAdMediationService::Kind::Interstitial), 0u) << "no ids, no plug-ins";
    using N = IAdMediationService::Notice;
    service.listeners[IAdMediationService::Kind::Banner](N::Shown, "b", "");
    service.listeners[IAdMediationService::Kind::Banner](N::Loaded, "b", "");
    service.listeners[IAdMediationService::Kind::Video](N::RewardReceived, "v", "");
    EXPECT_EQ(seen, (std::vector<std::string>{"banner load b", "video reward v"}));
    EXPECT_TRUE(platform.IsLoad("ready"));
    platform.ShowVideo("v", "retry");
    platform.LoadVideo("v");
    EXPECT_EQ(service.shown, "v@retry");
    EXPECT_EQ(service.requested, "v");
}

// ---- Set-up from the settings ----------------------------------------------------------------------------

TEST_F(AdPlatforms, SetUpFromSettingsNeedsTheKeyAndNeverLogsItWhole) {
    engine::LogCapture log;
    EXPECT_FALSE(AdManager::Instance().SetUpPlatform(AdManager::TYPE_TOLVAR_ANDROID_SIMPLETON));
    EXPECT_TRUE(log.Contains("adSdkAppKey"));
    EXPECT_EQ(AdManager::Instance().platform(), nullptr);

    GameSettings::Set("adSdkAppKey", "appkey-0123456789");
    GameSettings::Set("adSdkVideoIds", nlohmann::json::array({"v1"}));
    EXPECT_TRUE(AdManager::Instance().SetUpPlatform(AdManager::TYPE_TOLVAR_ANDROID_SIMPLETON));
    EXPECT_NE(AdManager::Instance().action("v1"), nullptr);
    EXPECT_FALSE(log.Contains("appkey-0123456789"));
}
