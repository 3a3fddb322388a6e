// End to end: what a new player meets — the opening story, the NPC lines, and the tutorial from the first
// start press to its last step — driven by a scripted finger, with kills and restarts in between.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/common/ScreenProbe.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/battle/BallManager.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/screens/dialogue/DialogueMediator.h"
#include "game/screens/dialogue/DialogueView.h"
#include "game/screens/property/PropertyView.h"
#include "game/screens/result/ResultView.h"
#include "game/screens/story/StoryMediator.h"
#include "game/screens/story/StoryView.h"
#include "game/screens/tutorial/TutorialMediator.h"
#include "game/screens/tutorial/TutorialView.h"
#include "tests/e2e/ShipFollower.h"

namespace {

constexpr int kFps = 60;
constexpr engine::Vec2 kStartArea{540, 360};

using probe::IsUnder;
using probe::ScreenCenter;

class Intro : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
    void TearDown() override {
        game.reset();
        engine::Time::timeScale = 1;
    }

    void Boot(GameHarness::Options o = {}) {
        game = std::make_unique<GameHarness>(std::move(o));
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }
    void Restart() {
        ASSERT_TRUE(game->Restart());
        game->Step(2);
    }
    void Seconds(float s) { game->Step(static_cast<int>(s * kFps + 0.5f)); }
    bool StepUntil(const std::function<bool()>& done, int limit) { return game->StepUntil(done, limit); }
    static bool Shown(const char* view) {
        auto* v = UIManager::Instance().GetView<BaseView>(view);
        return v && v->IsShow();
    }
    /// A finger tap on a widget that must be on top at its centre.
    void Press(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->gameObject().activeInHierarchy()) << widget->gameObject().name();
        const engine::Vec2 at = ScreenCenter(*widget);
        const engine::RaycastResult hit = engine::EventSystem::Raycast(at);
        ASSERT_TRUE(IsUnder(hit.gameObject, &widget->gameObject()))
            << widget->gameObject().name() << " is covered by " << (hit.gameObject ? hit.gameObject->name() : "nothing");
        game->Tap(at);
    }
    static DialogueMediator* Dialogue() {
        return GameFacade::Instance().RetrieveMediator<DialogueMediator>(DialogueMediator::NAME);
    }
    static DialogueView* DialogueScreen() { return UIManager::Instance().GetView<DialogueView>(ViewNames::DIALOGUE_VIEW); }
    static TutorialView* Tutorial() { return UIManager::Instance().GetView<TutorialView>(ViewNames::TUTORIAL_VIEW); }
    static TutorialMediator* TutorialLogic() {
        return GameFacade::Instance().RetrieveMediator<TutorialMediator>(TutorialMediator::NAME);
    }
    /// Waits out the click delay of the line on screen and taps it away.
    void CloseLine() {
        ASSERT_TRUE(StepUntil([] { return DialogueScreen() && DialogueScreen()->btnClick->gameObject().activeInHierarchy(); },
                              kFps));
        Press(DialogueScreen()->btnClick);
        game->Step(1);
    }
    static bool ShipHeld() {
        Player* p = RoleManager::Instance().GetLeaderObj();
        return p && !p->enabled();
    }
    double Saved(const char* key) const { return game->SavedNumber(key); }
    /// Writes `file` next to the test binary (the toast layer left out of the picture).
    void Shoot(const std::string& file) {
        engine::GameObject& toasts = UIManager::Instance().GetLayerTran(130).gameObject();
        toasts.SetActive(false);
        if (auto backend = engine::SdlBackend::CreateOffscreen(540, 960)) {
            game->app().renderSystem().Render(game->app().scene(), *backend);
            backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/" + file);
        }
        toasts.SetActive(true);
    }

public:
    void FirstRun();

protected:
    std::unique_ptr<GameHarness> game;
    engine::Vec2 finger{};
};

}  // namespace

TEST_F(Intro, AFreshStartPlaysTheStoryOnceAndNeverAfterARestart) {
    Boot();
    ASSERT_TRUE(Shown(ViewNames::STORY_VIEW));
    auto* story = UIManager::Instance().GetView<StoryView>(ViewNames::STORY_VIEW);
    // Typing: part of the text after a second, all of it after two, with the continue line.
    Seconds(1);
    EXPECT_GT(story->txtContent->text().size(), 0u);
    EXPECT_LT(story->txtContent->text().size(), GameText::story.size());
    EXPECT_EQ(story->txtClick->text(), "");
    Seconds(1.1f);
    EXPECT_EQ(story->txtContent->text(), GameText::story);
    EXPECT_EQ(story->txtClick->text(), GameText::clickAndContinues);
    EXPECT_EQ(game->Count("SHOW_DIALOGUE_TIP"), 0);
    EXPECT_EQ(Saved("ShowFirstNpc"), -1);
    // Without a tap the opening line comes two seconds later and the story is recorded as seen.
    Seconds(2.1f);
    ASSERT_EQ(game->Count("SHOW_DIALOGUE_TIP"), 1);
    EXPECT_EQ(Saved("ShowFirstNpc"), 1);
    EXPECT_EQ(story->txtContent->text(), "");
    // The opening line waits for a tap, the story stays behind it.
    Seconds(5);
    ASSERT_TRUE(Dialogue()->IsOpen());
    EXPECT_TRUE(Shown(ViewNames::STORY_VIEW));
    EXPECT_EQ(DialogueScreen()->txtContent->text(), GameText::level_start_npc);
    CloseLine();
    EXPECT_FALSE(Dialogue()->IsOpen());
    EXPECT_FALSE(Shown(ViewNames::DIALOGUE_VIEW));
    EXPECT_FALSE(Shown(ViewNames::STORY_VIEW));
    EXPECT_FALSE(DialogueScreen()->tranDialogue->activeSelf());
    EXPECT_FALSE(DialogueScreen()->objBg->activeSelf());

    Restart();
    Seconds(5);
    EXPECT_EQ(game->Count("STORY_VIEW_SHOW"), 0);
    EXPECT_FALSE(Shown(ViewNames::STORY_VIEW));
    EXPECT_FALSE(Shown(ViewNames::DIALOGUE_VIEW));
}

TEST_F(Intro, TapsThroughTheStoryCompleteItThenHandOver) {
    Boot();
    auto* story = UIManager::Instance().GetView<StoryView>(ViewNames::STORY_VIEW);
    auto* logic = GameFacade::Instance().RetrieveMediator<StoryMediator>(StoryMediator::NAME);
    Seconds(0.5f);
    Press(story->btnClick);
    EXPECT_EQ(logic->ClickIndex(), 1);
    EXPECT_EQ(story->txtContent->text(), GameText::story);
    Seconds(0.5f);
    EXPECT_EQ(story->txtContent->text(), GameText::story);  // the typing is gone, not restarted
    Press(story->btnClick);
    EXPECT_EQ(game->Count("SHOW_DIALOGUE_TIP"), 1);
    EXPECT_EQ(Saved("ShowFirstNpc"), 1);
    // The cancelled wait never opens a second line.
    Seconds(3);
    EXPECT_EQ(game->Count("SHOW_DIALOGUE_TIP"), 1);
}

TEST_F(Intro, NpcLinesShowOnceAtTheirLevelAndHoldTheBattleMeanwhile) {
    Boot();
    FirstNpcManager::Instance().SetShowFirstNpc();
    GameData::SetTutorialStat(TutorialStateType::Finish);
    Restart();
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    game->Up(finger);
    game->Step(1);
    // Level 1's start line: the battle holds still at scale 1 and no virus comes, however long it waits.
    ASSERT_EQ(game->Count("SHOW_DIALOGUE"), 1);
    ASSERT_TRUE(Dialogue()->IsOpen());
    EXPECT_EQ(Dialogue()->Lines().front().type, DialogueType::GameBegin);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(ShipHeld());
    // A tap inside the click delay does nothing.
    game->Tap({540, 1500});
    EXPECT_TRUE(Dialogue()->IsOpen());
    Seconds(4);
    EXPECT_TRUE(BallManager::Instance().GetBarrierTrans().empty());
    EXPECT_TRUE(Dialogue()->IsOpen());
    CloseLine();
    EXPECT_FALSE(Dialogue()->IsOpen());
    EXPECT_FALSE(Shown(ViewNames::DIALOGUE_VIEW));
    EXPECT_FALSE(ShipHeld());
    EXPECT_EQ(game->SavedKeys()["NpcLevelID"], "2:'[1]'");
    // The level starts: with the finger back on the ship the first round comes a second later.
    game->Down(finger);
    ASSERT_TRUE(StepUntil([] { return !BallManager::Instance().GetBarrierTrans().empty(); }, 3 * kFps));

    // Killed and started again: the line was shown once and the level starts at once.
    Restart();
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    game->Step(2);
    EXPECT_EQ(game->Count("SHOW_DIALOGUE"), 0);
    EXPECT_FALSE(ShipHeld());
    // After a pass game time runs at 1 again; the main screen shows that state.
    Restart();

    // The after-pass line of level 1 hides the result screen until it is closed, once.
    UIManager::Instance().ShowView(ViewNames::RESULT_VIEW);
    GameData::SetCurLevel(1);
    GameFacade::Instance().SendNotification(CommandNotifications::DIALOGUE_CHECK_RESULT);
    ASSERT_TRUE(Dialogue()->IsOpen());
    EXPECT_EQ(Dialogue()->Lines().front().type, DialogueType::GameResult);
    EXPECT_FALSE(Shown(ViewNames::RESULT_VIEW));
    CloseLine();
    EXPECT_TRUE(Shown(ViewNames::RESULT_VIEW));
    EXPECT_FALSE(Shown(ViewNames::DIALOGUE_VIEW));
    GameFacade::Instance().SendNotification(CommandNotifications::DIALOGUE_CHECK_RESULT);
    EXPECT_FALSE(Dialogue()->IsOpen());
    EXPECT_EQ(game->SavedKeys()["NpcLevelID"], "2:'[1,2]'");
}

TEST_F(Intro, ALineNeverOutlivesItsRequest) {
    Boot();
    FirstNpcManager::Instance().SetShowFirstNpc();
    GameData::SetTutorialStat(TutorialStateType::Finish);
    Restart();
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    game->Up(finger);
    game->Step(1);
    ASSERT_TRUE(Dialogue()->IsOpen());
    ASSERT_TRUE(ShipHeld());
    // Hidden by someone else while the start line is up: the battle resumes and the level starts.
    UIManager::Instance().HideView(ViewNames::DIALOGUE_VIEW);
    EXPECT_FALSE(Dialogue()->IsOpen());
    EXPECT_FALSE(ShipHeld());
    EXPECT_FALSE(DialogueScreen()->tranDialogue->activeSelf());
    ASSERT_TRUE(StepUntil([] { return !BallManager::Instance().GetBarrierTrans().empty(); }, 3 * kFps));

    // A tip replacing an after-pass line brings the result screen back; the tip closes by itself.
    UIManager::Instance().ShowView(ViewNames::RESULT_VIEW);
    GameData::SetCurLevel(1);
    GameFacade::Instance().SendNotification(CommandNotifications::DIALOGUE_CHECK_RESULT);
    ASSERT_FALSE(Shown(ViewNames::RESULT_VIEW));
    int called = 0;
    DialogueVO tip;
    tip.type = DialogueType::GameTip;
    tip.content = "tip";
    tip.callback = [&called] { ++called; };
    UIManager::Instance().ShowView(ViewNames::DIALOGUE_VIEW);
    GameFacade::Instance().SendNotification(UINotifications::SHOW_DIALOGUE_TIP, tip);
    EXPECT_TRUE(Shown(ViewNames::RESULT_VIEW));
    Seconds(2.9f);
    EXPECT_TRUE(Dialogue()->IsOpen());
    Seconds(0.2f);
    EXPECT_FALSE(Dialogue()->IsOpen());
    EXPECT_FALSE(Shown(ViewNames::DIALOGUE_VIEW));
    EXPECT_EQ(called, 1);
    // An empty request changes nothing.
    GameFacade::Instance().SendNotification(UINotifications::SHOW_DIALOGUE, std::vector<DialogueVO>{});
    EXPECT_FALSE(Dialogue()->IsOpen());
}

TEST_F(Intro, TheTutorialRunsFromTheFirstStartToItsLastStepAndSurvivesKills) {
    Boot();
    FirstNpcManager::Instance().SetShowFirstNpc();
    Restart();
    ASSERT_TRUE(UIManager::Instance().HasView(ViewNames::TUTORIAL_VIEW));
    // The first start press: the hint and level 1's line; the state is saved as soon as the hint shows.
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    game->Up(finger);
    game->Step(1);
    EXPECT_EQ(game->Count("TUTORIAL_GAMING_TIP"), 1);
    EXPECT_EQ(Saved("TutorialState"), 1);
    CloseLine();
    ASSERT_TRUE(Tutorial()->tranGamingTip->gameObject().activeInHierarchy());
    Press(Tutorial()->btnComfirn);
    EXPECT_FALSE(Tutorial()->tranGamingTip->gameObject().activeSelf());
    EXPECT_FALSE(Tutorial()->rectTranBg->gameObject().activeSelf());
    EXPECT_FALSE(ShipHeld());

    // Killed in the first battle: state 1 stays, and nothing is offered again at level 1.
    Restart();
    EXPECT_EQ(GameData::TutorialState, 1);
    EXPECT_FALSE(Shown(ViewNames::TUTORIAL_VIEW));

    // After the first pass (saved as the game saves it) the next start offers the panel's first tab.
    GameData::SetCurLevel(1);
    const float fireCost = GameData::GetFireCost(GameData::GetFirePowerData());
    GameData::SetCurCoin(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Restart();
        ASSERT_TRUE(Shown(ViewNames::TUTORIAL_VIEW)) << attempt;
        EXPECT_GE(GameData::CurCoin, fireCost);  // the first upgrade is always affordable
        engine::Button* copy = TutorialLogic()->CurrentCopy();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(Tutorial()->rectTranBg->gameObject().activeSelf());
        EXPECT_TRUE(Tutorial()->rectTranFingerRow->gameObject().activeSelf());
        EXPECT_EQ(Tutorial()->txtTip->text(), GameText::TUTORIAL_UPGARDEVIEW);
        engine::Transform* tip = copy->transform().Find("ImgTip");
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->gameObject().activeSelf());
        // Pressing the copy opens the panel's tab, then moves on to the fire-power pointer.
        Press(copy);
        EXPECT_TRUE(UIManager::Instance().isPropertyViewShow);
        EXPECT_EQ(GameData::TutorialState, 2);
        EXPECT_EQ(Saved("TutorialState"), 1);  // step 2 lives in memory only
        ASSERT_NE(TutorialLogic()->CurrentCopy(), nullptr);
        EXPECT_TRUE(Tutorial()->rectTranFinger->gameObject().activeSelf());
        EXPECT_FALSE(Tutorial()->rectTranFingerRow->gameObject().activeSelf());
        EXPECT_EQ(Tutorial()->txtTip->text(), GameText::TUTORIAL_UPGRADE_POWER);
        // The first time, the app is closed here: the step is offered again.
    }
    const int powerBefore = GameData::FirePowerLevel;
    auto* panel = UIManager::Instance().GetView<PropertyView>(ViewNames::PROPERTY_VIEW);
    engine::Button* real = panel->btnMainUpGrades[1];
    EXPECT_FALSE(real->gameObject().activeSelf());
    Press(TutorialLogic()->CurrentCopy());
    game->Step(1);
    EXPECT_EQ(GameData::FirePowerLevel, powerBefore + 1);
    EXPECT_EQ(Saved("TutorialState"), 3);
    EXPECT_TRUE(real->gameObject().activeSelf());
    EXPECT_FALSE(Shown(ViewNames::TUTORIAL_VIEW));
    EXPECT_EQ(TutorialLogic()->CurrentCopy(), nullptr);

    Restart();
    EXPECT_FALSE(UIManager::Instance().HasView(ViewNames::TUTORIAL_VIEW));
}

/// A new player from the first frame to the end of the tutorial: the story, level 1 with its lines and
/// hint, the result screen, and the two pointers of the upgrade panel.
void PlayFirstRun(Intro& t);

TEST_F(Intro, AFreshPlayerThroughTheFirstLevelToTheFirstUpgradePointer) {
    Boot();
    PlayFirstRun(*this);
}

TEST_F(Intro, TheBinaryPlaysTheSameFirstRunFromTheSameFinger) {
    const std::filesystem::path exe = std::filesystem::path(CELLBURST_TEST_BINARY_DIR) / ".." / "cellburst";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "cellburst is not built";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cellburst-e2e-intro-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "B");
    Boot();
    PlayFirstRun(*this);
    if (HasFatalFailure()) return;
    const long long frames = game->frame();
    {
        std::ofstream out(dir / "input.jsonl");
        for (const auto& step : game->app().Script().steps()) {
            const char* kind = step.edge == engine::Input::Edge::Down ? "down"
                               : step.edge == engine::Input::Edge::Up ? "up"
                                                                      : "move";
            char line[160];
            std::snprintf(line, sizeof line, "{\"frame\": %lld, \"event\": \"%s\", \"x\": %.17g, \"y\": %.17g}\n",
                          static_cast<long long>(step.frame), kind, static_cast<double>(step.position.x),
                          static_cast<double>(step.position.y));
            out << line;
        }
    }
    const GameHarness::Options defaults;
    game.reset();
    const std::string cmd = "'" + exe.string() + "' --headless --frames " + std::to_string(frames) + " --seed " +
                            std::to_string(defaults.seed) + " --clock-ms " + std::to_string(defaults.clockMs) +
                            " --input '" + (dir / "input.jsonl").string() + "' --data-dir '" + (dir / "B").string() +
                            "' 2>/dev/null >/dev/null";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << cmd;
    auto store = engine::OpenSqlitePrefStore((dir / "B" / "prefs.sqlite").string());
    EXPECT_EQ(store->GetInt("ShowFirstNpc", 0), 1);
    EXPECT_EQ(store->GetInt("TutorialState", 0), 3);
    EXPECT_EQ(store->GetInt("CurLevel", 0), 1);
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void PlayFirstRun(Intro& t) { t.FirstRun(); }

TEST_F(Intro, ScreenshotsOfTheStoryTheLinesAndTheTutorial) {
    Boot();
    Seconds(1.2f);
    Shoot("screens_story_typing.png");
    Seconds(3.5f);
    Shoot("screens_story_line.png");
    CloseLine();
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    game->Up(finger);
    Seconds(1.2f);
    Shoot("screens_dialogue_level_start.png");
    CloseLine();
    Seconds(0.5f);
    Shoot("screens_tutorial_hint.png");
    Press(Tutorial()->btnComfirn);
    // Back at the main screen after the first pass, the two pointers of the upgrade panel.
    GameData::SetCurLevel(1);
    Restart();
    Seconds(1.2f);
    Shoot("screens_tutorial_tab.png");
    Press(TutorialLogic()->CurrentCopy());
    Seconds(1.2f);
    Shoot("screens_tutorial_power.png");
    // The hand points at the fire-power price and leaves the fire-rate price above it uncovered.
    auto* panel = UIManager::Instance().GetView<PropertyView>(ViewNames::PROPERTY_VIEW);
    const engine::Transform* hand = Tutorial()->rectTranFinger->transform().Find("ImgHand");
    ASSERT_NE(hand, nullptr);
    const auto box = [](const engine::Transform& t) {
        engine::Vec3 c[4];
        t.gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        std::array<float, 4> r{c[0].x, c[0].y, c[0].x, c[0].y};  // left, bottom, right, top
        for (const engine::Vec3& p : c) r = {std::min(r[0], p.x), std::min(r[1], p.y), std::max(r[2], p.x), std::max(r[3], p.y)};
        return r;
    };
    const auto h = box(*hand);
    const auto rate = box(panel->btnMainUpGrades[0]->transform());
    EXPECT_FALSE(h[0] < rate[2] && rate[0] < h[2] && h[1] < rate[3] && rate[1] < h[3]) << "the hand lies on the fire-rate price";
    const auto power = box(TutorialLogic()->CurrentCopy()->transform());
    const engine::Vec3 tip = hand->position();
    EXPECT_TRUE(tip.x > power[0] && tip.x < power[2] && tip.y > power[1] && tip.y < power[3]) << "the fingertip is on the button";
}

void Intro::FirstRun() {
    // The story, by taps.
    auto* story = UIManager::Instance().GetView<StoryView>(ViewNames::STORY_VIEW);
    Press(story->btnClick);
    Press(story->btnClick);
    CloseLine();
    ASSERT_FALSE(Shown(ViewNames::STORY_VIEW));
    // The first start: the line, then the hint.
    ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
    game->Up(finger);
    game->Step(1);
    CloseLine();
    Press(Tutorial()->btnComfirn);
    // Play it out with the finger on the ship.
    game->Down(finger);
    for (int f = 0; f < 6000 && game->Count("GAME_PASS") + game->Count("GAME_FAIL") == 0; ++f)
        e2e::FollowStep(*game, finger);
    ASSERT_EQ(game->Count("GAME_PASS"), 1);
    game->Up(finger);
    game->Step(1);
    EXPECT_EQ(Saved("ShowFirstNpc"), 1);
    EXPECT_EQ(Saved("TutorialState"), 1);
    // The after-pass line comes over the result screen and gives it back when closed.
    ASSERT_TRUE(StepUntil([&] { return game->Count("DIALOGUE_CHECK") > 0; }, 10 * kFps));
    ASSERT_TRUE(Dialogue()->IsOpen());
    EXPECT_EQ(Dialogue()->Lines().front().type, DialogueType::GameResult);
    CloseLine();
    ASSERT_TRUE(Shown(ViewNames::RESULT_VIEW));
    auto* result = UIManager::Instance().GetView<ResultView>(ViewNames::RESULT_VIEW);
    ASSERT_TRUE(StepUntil([&] { return result->btnGetReward->gameObject().activeInHierarchy(); }, 5 * kFps));
    game->Step(kFps);
    Press(result->btnGetReward);
    // Back on the main screen at level 2 the pointer shows the panel's first tab.
    ASSERT_TRUE(StepUntil([&] { return TutorialLogic()->CurrentCopy() != nullptr; }, 5 * kFps));
    game->Step(kFps);
    Press(TutorialLogic()->CurrentCopy());
    game->Step(kFps / 2);
    Press(TutorialLogic()->CurrentCopy());
    EXPECT_EQ(Saved("TutorialState"), 3);
    EXPECT_FALSE(Shown(ViewNames::TUTORIAL_VIEW));
}
