/*
 * Drives AdManager's video requests and checks how many answers the caller gets, what they say and
 * on which frame. Most tests install a scripted service through Services::SetVideo, and AdManager
 * calls its Show with a callback that the test fires when it chooses. The parameterised tests and
 * the VideoModal fixture use services picked by options instead. Install comes before the first
 * use of AdManager::Instance, because that first use starts the service. Later tests check the
 * recorded "ad" events and when recording is active.
 */
#include <optional>
#include <set>

#include "ServicesTestUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/services/AdManager.h"
#include "game/services/DesktopVideoService.h"

using svctest::ServicesTest;

namespace {

// A scripted ad service: which placements are ready, and what it answers (never, or on a later frame).
class FakeVideo : public IRewardedVideoService {
public:
    std::set<std::string> ready;
    std::vector<std::string> shown;
    // Callbacks are kept here uncalled, so a request stays open until the test fires one. A test
    // that never does so plays a service that hangs.
    std::vector<ResultCallback> open;
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string& p) override { return ready.count(p) > 0; }
    void Show(const std::string& p, ResultCallback cb) override {
        shown.push_back(p);
        open.push_back(std::move(cb));
    }
};

// An empty watched means no answer yet, which keeps "not called" apart from "called with false".
// Frame stays -1 until the first call.
struct Answer {
    int calls = 0;
    std::optional<bool> watched;
    std::int64_t frame = -1;
};

// The returned function holds a reference, so the Answer must outlive every call made through it.
// Calls are counted rather than flagged, so a double answer shows up as 2.
std::function<void(bool)> Capture(Answer& a) {
    return [&a](bool w) {
        ++a.calls;
        a.watched = w;
        a.frame = engine::Time::frameCount;
    };
}

}  // namespace

// One row of the table: value is the text put after "video=", and showReached tells whether a Show
// event must be recorded for it.
struct SvcVideoCase {
    const char* value;
    bool answered;
    bool watched;
    bool showReached;
};

class VideoAnswers : public ServicesTest, public ::testing::WithParamInterface<SvcVideoCase> {};

TEST_P(VideoAnswers, OneAnswerOnALaterFrame) {
    const SvcVideoCase& c = GetParam();
    ServiceOptions options;
    ASSERT_EQ(options.ApplySvc(std::string("video=") + c.value), "");
    Install(options);
    Frame();
    Answer a;
    std::int64_t asked = engine::Time::frameCount;
    AdManager::Instance().ShowVideo("unit", "retry", Capture(a));
    EXPECT_EQ(a.calls, 0) << "never in the frame of the request";
    // A few frames pass, not just one, so a repeated answer would also be counted.
    Frames(5);
    EXPECT_EQ(a.calls, 1);
    EXPECT_GT(a.frame, asked);
    EXPECT_EQ(a.watched, c.watched);
    EXPECT_EQ(ServiceEvents::Of("ad", "Show").size(), c.showReached ? 1u : 0u);
    EXPECT_FALSE(AdManager::Instance().IsShowing());
}

// Only "finished" counts as watched. "none" never reaches Show, yet the caller is still answered
// with false. The value doubles as the test name suffix, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Svc, VideoAnswers,
                         ::testing::Values(SvcVideoCase{"finished", true, true, true},
                                           SvcVideoCase{"skipped", true, false, true},
                                           SvcVideoCase{"failed", true, false, true},
                                           SvcVideoCase{"none", true, false, false}),
                         [](const auto& info) { return std::string(info.param.value); });

// The search starts after the current placement, so the first shown is video1 and video0 comes
// tenth. The eleventh request wraps round to video1 again.
TEST_F(ServicesTest, PlacementsAreUsedInTurn) {
    Install();
    auto fake = std::make_shared<FakeVideo>();
    for (int i = 0; i < 10; ++i) fake->ready.insert("video" + std::to_string(i));
    Services::SetVideo(fake);
    AdManager& ads = AdManager::Instance();
    for (int i = 0; i < 11; ++i) {
        ads.ShowRewardedAds(nullptr);
        ASSERT_EQ(fake->open.size(), 1u);
        // The callback is moved out before the list is cleared, so it can still be called and the
        // next round again finds exactly one open entry.
        auto cb = std::move(fake->open.back());
        fake->open.clear();
        Frame();
        // Each request must be answered before the next one, since a request made while a video is
        // open is refused.
        cb(ShowResult::Finished);
    }
    std::vector<std::string> expected = {"video1", "video2", "video3", "video4", "video5", "video6",
                                         "video7", "video8", "video9", "video0", "video1"};
    EXPECT_EQ(fake->shown, expected);
}

TEST_F(ServicesTest, OnlyOneReadyPlacementIsShownEveryTime) {
    Install();
    auto fake = std::make_shared<FakeVideo>();
    fake->ready = {"video5"};
    Services::SetVideo(fake);
    for (int i = 0; i < 3; ++i) {
        // With only video5 ready, the second and third searches start from index 5 and must go
        // full circle back to it. A search that left out the current index would find nothing.
        AdManager::Instance().ShowRewardedAds(nullptr);
        Frame();
        fake->open.back()(ShowResult::Skipped);
        EXPECT_EQ(AdManager::Instance().adsIndex, 5);
    }
    EXPECT_EQ(fake->shown, (std::vector<std::string>{"video5", "video5", "video5"}));
}

// With nothing ready, Show is not called, the index stays at 7 and the caller still gets one
// answer, false. The index moves only when a placement is shown.
TEST_F(ServicesTest, NothingReadyKeepsTheIndexAndAnswersNotWatched) {
    Install();
    auto fake = std::make_shared<FakeVideo>();
    Services::SetVideo(fake);
    AdManager::Instance().adsIndex = 7;
    Answer a;
    AdManager::Instance().ShowRewardedAds(Capture(a));
    Frames(2);
    EXPECT_TRUE(fake->shown.empty());
    EXPECT_EQ(AdManager::Instance().adsIndex, 7);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.watched, false);
}

TEST_F(ServicesTest, SecondRequestWhileOpenIsRefusedAndStartsNothing) {
    Install();
    auto fake = std::make_shared<FakeVideo>();
    fake->ready = {"video1", "video2"};
    Services::SetVideo(fake);
    Answer first, second;
    AdManager::Instance().ShowRewardedAds(Capture(first));
    // This request is refused: it gets its own false answer within the next frames, and neither
    // reaches the service nor disturbs the first one.
    AdManager::Instance().ShowRewardedAds(Capture(second));
    EXPECT_EQ(fake->shown.size(), 1u);
    Frames(3);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.watched, false);
    EXPECT_EQ(first.calls, 0) << "the open video is still playing";
    fake->open[0](ShowResult::Finished);
    fake->open[0](ShowResult::Finished);  // a service that answers twice pays once
    // No frame runs between the service's answer and this check. An answer arriving on a later
    // frame than the request is passed on at once.
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.watched, true);
    // Once answered, a new request shows the next placement.
    AdManager::Instance().ShowRewardedAds(nullptr);
    EXPECT_EQ(fake->shown, (std::vector<std::string>{"video1", "video2"}));
}

TEST_F(ServicesTest, AServiceAnsweringInsideShowStillAnswersOnALaterFrame) {
    Install();
    // Calls back before Show returns, the one case where the answer would land in the frame of the
    // request. AdManager has to hold it until the next frame.
    struct Instant : FakeVideo {
        void Show(const std::string& p, ResultCallback cb) override {
            shown.push_back(p);
            cb(ShowResult::Finished);
        }
    };
    auto fake = std::make_shared<Instant>();
    fake->ready = {"video3"};
    Services::SetVideo(fake);
    Answer a;
    AdManager::Instance().ShowRewardedAds(Capture(a));
    EXPECT_EQ(a.calls, 0);
    Frame();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.watched, true);
}

// IsLoad returns true even with the video mode set to None, so it says nothing about whether a
// video can play. ShowInterstitial calls back before it returns, with the value of isTest in both
// cases here.
TEST_F(ServicesTest, IsLoadAlwaysOffersAndInterstitialReportsFalse) {
    Install(ServiceOptions{.video = VideoMode::None});
    EXPECT_TRUE(AdManager::Instance().IsLoad("", ""));
    EXPECT_TRUE(AdManager::Instance().IsLoad("x", "retry"));
    std::optional<bool> shown;
    AdManager::Instance().ShowInterstitial("inter", "main", [&](bool ok) { shown = ok; });
    EXPECT_EQ(shown, false);
    AdManager::Instance().isTest = true;
    AdManager::Instance().ShowInterstitial("inter", "main", [&](bool ok) { shown = ok; });
    EXPECT_EQ(shown, true);
}

TEST_F(ServicesTest, PlatformSetUpBeforeInitSdkLogsAndRegistersNothing) {
    Install();
    engine::LogCapture log;
    AdManager::Instance().InitVideo<AdAction>({"v1"});
    EXPECT_TRUE(log.Contains("AdArgs参数为空,请先执行InitSdkID"));
    EXPECT_EQ(AdManager::Instance().action("v1"), nullptr);
    AdManager::Instance().InitSdk("k", "s", "c", "u");
    // The repeated "v1" is logged and adds nothing. All ids of one InitVideo call share a single
    // action object, which is why the pointers for v1 and v2 are equal.
    AdManager::Instance().InitVideo<AdAction>({"v1", "v2", "v1"});
    EXPECT_TRUE(log.Contains("CreateAdAction is contain:v1"));
    ASSERT_NE(AdManager::Instance().action("v1"), nullptr);
    EXPECT_EQ(AdManager::Instance().action("v1"), AdManager::Instance().action("v2"));
    EXPECT_EQ(AdManager::Instance().platform(), nullptr) << "no platform until CreateSDK";
}

TEST_F(ServicesTest, AVideoServiceThatNeverAnswersIsAnsweredNotWatchedAfterTheTimeout) {
    Install();
    auto fake = std::make_shared<FakeVideo>();
    fake->ready = {"video1", "video2"};
    Services::SetVideo(fake);
    engine::Time::timeScale = 0.1f;  // the watchdog runs on real time
    Answer a;
    AdManager::Instance().ShowVideo("unit", "retry", Capture(a));
    // At 60 frames a second this is 59 s, just short of the timeout, and the 61 frames below take
    // it just past 60 s. In game time slowed to a tenth only about 6 s would have gone by.
    Frames(60 * 59);
    EXPECT_EQ(a.calls, 0);
    EXPECT_TRUE(AdManager::Instance().IsShowing());
    Frames(61);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.watched, false);
    EXPECT_FALSE(AdManager::Instance().IsShowing()) << "the next reward button works again";
    ASSERT_EQ(fake->open.size(), 1u);
    fake->open[0](ShowResult::Finished);  // too late: ignored
    Frames(2);
    EXPECT_EQ(a.calls, 1);
    Answer b;
    AdManager::Instance().ShowVideo("unit", "retry", Capture(b));
    // A second Show proves that neither the timeout nor the late answer left the manager blocked.
    EXPECT_EQ(fake->shown.size(), 2u);
}

// ---- The window modal --------------------------------------------------------------------------------

class VideoModal : public ServicesTest {
protected:
    // The cast gives null if another kind of service is installed. A constructor cannot use the
    // ASSERT macros, so each test checks the pointer before using it.
    VideoModal() {
        Install(ServiceOptions{.video = VideoMode::Modal});
        service = dynamic_cast<DesktopVideoService*>(&Services::Video());
    }
    DesktopVideoService* service = nullptr;
};

TEST_F(VideoModal, CountdownEndsAsFinished) {
    ASSERT_NE(service, nullptr);
    Answer a;
    AdManager::Instance().ShowVideo("unit", "getgold", Capture(a));
    ASSERT_NE(service->modal(), nullptr);
    EXPECT_EQ(service->modal()->GetComponent<engine::Canvas>()->sortingOrder(), DesktopVideoService::kModalSortingOrder);
    EXPECT_EQ(service->countdownText()->text(), "3");
    // One frame more than a second, so the countdown is clearly past its first step. With the 120
    // frames below the total is 181, just over the full 3 s.
    Frames(61);
    EXPECT_EQ(service->countdownText()->text(), "2");
    EXPECT_EQ(a.calls, 0);
    Frames(120);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.watched, true);
    // The modal must be gone from the service and from the scene alike, or a leftover root would
    // stay over the game.
    EXPECT_EQ(service->modal(), nullptr);
    EXPECT_EQ(scene.FindRoot(DesktopVideoService::kModalName), nullptr);
}

TEST_F(VideoModal, SkipButtonEndsAsNotWatchedEvenWhenTheGameRunsSlow) {
    ASSERT_NE(service, nullptr);
    engine::Time::timeScale = 0.1f;
    Answer a;
    AdManager::Instance().ShowVideo("unit", "retry", Capture(a));
    Frames(10);
    // Press answers straight away, without another frame. The 300 frames that follow last 5 s,
    // longer than the countdown, and show that it does not answer a second time.
    service->skipButton()->Press();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.watched, false);
    Frames(300);
    EXPECT_EQ(a.calls, 1);
}

TEST_F(VideoModal, ATapOnTheSkipButtonSkips) {
    ASSERT_NE(service, nullptr);
    Answer a;
    AdManager::Instance().ShowVideo("unit", "retry", Capture(a));
    Frame();
    // The skip button sits 210 units below the centre of the screen.
    engine::Vec2 at{540, 960 - 210};
    // The frame is stepped by hand so that the pointer event falls between Input::BeginFrame and
    // Dispatch. Press and release go in separate frames, and the answer comes out of the second
    // Dispatch. The tap is at (540, 750), with y growing upwards.
    engine::Time::BeginFrame(1.0f / 60);
    engine::Input::BeginFrame();
    engine::Input::PointerDown(at);
    engine::EventSystem::Dispatch();
    engine::Time::BeginFrame(1.0f / 60);
    engine::Input::BeginFrame();
    engine::Input::PointerUp(at);
    engine::EventSystem::Dispatch();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.watched, false);
}

// Install alone starts nothing; the first Instance call records one Initialize event. The event
// keeps two characters of the id, while androidId holds it whole.
TEST_F(ServicesTest, TheServiceStartsOnFirstUseWithAMaskedGameId) {
    Install();
    EXPECT_TRUE(ServiceEvents::Of("ad", "Initialize").empty());
    AdManager::Instance();
    auto init = ServiceEvents::Of("ad", "Initialize");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["gameId"], "12***");
    EXPECT_EQ(init[0]["testMode"], false);
    EXPECT_EQ(AdManager::Instance().androidId, "1234567");
}

TEST_F(ServicesTest, EventsAreKeptOnlyWhileRecording) {
    ServiceEvents::StopRecording();
    ServiceEvents::Record("ad", "Show", {{"placement", "video1"}});
    EXPECT_TRUE(ServiceEvents::Recorded().empty());
    ServiceEvents::StartRecording();
    Frame();
    ServiceEvents::Record("ad", "Show", {{"placement", "video2"}});
    ASSERT_EQ(ServiceEvents::Recorded().size(), 1u);
    const auto& e = ServiceEvents::Recorded()[0];
    // Comparing the whole text fixes the field order: frame, svc and call first, then the caller's
    // own values. The frame is 1 because one Frame ran before the call.
    EXPECT_EQ(e.dump(), R"({"frame":1,"svc":"ad","call":"Show","placement":"video2"})");
}
