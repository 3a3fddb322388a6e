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
};

class VideoCompletions : public AdPlatforms, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoCompletions, TheCloseCompletesOnTheMainThreadWithWhetherARewardCameFirst) {
    const VideoCase& c = GetParam();
    SetUpSimpleton();
    std::vector<bool> got;
    std::thread::id mainThread = std::this_thread::get_id(), calledOn;
    AdManager::Instance().OnComplete("v1", [&](bool rewarded) {
        got.push_back(rewarded);
        calledOn = std::this_thread::get_id();
    });
    int before = GameData::ShowVideoTimes;
    for (const char* r : c.reports) {
        if (std::string(r) == "reward") ReportOnAnotherThread("onVideoCompleteRewarded", {std::string("v1")});
        else ReportOnAnotherThread("onAdClosed", {std::string("reward"), std::string("v1")});
    }
    EXPECT_TRUE(got.empty()) << "nothing reaches the game before the main thread drains its queue";
    EXPECT_EQ(GameData::ShowVideoTimes, before);
    Frame();
    EXPECT_EQ(got, c.completions);
    if (!got.empty()) {
        EXPECT_EQ(calledOn, mainThread);
    }
    EXPECT_EQ(GameData::ShowVideoTimes, before + c.watchedVideos);
    EXPECT_EQ(ServiceEvents::Of("ad", "LoadVideo").size(), c.completions.size()) << "each close loads again";
}

INSTANTIATE_TEST_SUITE_P(
    Reports, VideoCompletions,
    ::testing::Values(VideoCase{"CloseWithoutReward", {"close"}, {false}, 0},
                      VideoCase{"RewardThenClose", {"reward", "close"}, {true}, 1},
                      VideoCase{"SecondCloseWithoutNewReward", {"reward", "close", "close"}, {true, false}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPlatforms, AVideoErrorLoadsAgainOnceAfterTenSecondsOfGameTime) {
    SetUpSimpleton();
    ReportOnAnotherThread("onAdLoadError", {std::string("reward"), std::string("no fill")});
    engine::Time::timeScale = 0.1f;
    Frames(60 * 99);
    EXPECT_TRUE(ServiceEvents::Of("ad", "LoadVideo").empty()) << "99 s of real time are 9.9 s of game time";
    Frames(61);
    EXPECT_EQ(ServiceEvents::Of("ad", "LoadVideo").size(), 1u);
    Frames(60 * 30);
    EXPECT_EQ(ServiceEvents::Of("ad", "LoadVideo").size(), 1u);
}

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

TEST_F(AdPlatforms, TheInterstitialCompletesWithTrueOnCloseAndAnErrorOnlyReloads) {
    GameData::AD_INTER = "i1";
    SetUpSimpleton();
    std::vector<bool> got;
    AdManager::Instance().ShowInterstitial("i1", "main", [&](bool ok) { got.push_back(ok); });
    java->RunUiThread();
    EXPECT_EQ(java->CallsWith("showInterstitialAd").size(), 1u);
    ReportOnAnotherThread("onAdClosed", {std::string("interest"), std::string("i1")});
    Frame();
    EXPECT_EQ(got, std::vector<bool>{true});

    AdManager::Instance().ShowInterstitial("i1", "main", [&](bool ok) { got.push_back(ok); });
    ReportOnAnotherThread("onAdLoadError", {std::string("interest"), std::string("timeout")});
    Frames(60 * 11);
    EXPECT_EQ(got, std::vector<bool>{true}) << "an error never completes";
}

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

namespace {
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
}  // namespace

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
