// The level map through the running game: chapter rows, their looks and taps for several progress
// levels, and the level-node scroller scrolled by a finger to its last entry and back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/common/ScreenProbe.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/LanguageManager.h"
#include "game/screens/dialog/DialogView.h"
#include "game/screens/dialogue/DialogueMediator.h"
#include "game/screens/level/LevelItemComponent.h"
#include "game/screens/level/LevelMediator.h"
#include "game/screens/level/LevelNewItemComponent.h"
#include "game/screens/level/LevelView.h"
#include "game/screens/level/LevelViewComponent.h"
#include "game/screens/main/MainView.h"

using velmoraGame::LevelItemComponent;
using velmoraGame::LevelNewItemComponent;
using velmoraGame::LevelViewComponent;

namespace {

// Frames per simulated second. Waits are written as multiples of it, so 2 * kFps is two seconds of
// game time and not of real time.
constexpr int kFps = 60;

using probe::IsUnder;
using probe::ScreenCenter;

// SetUp() does not start a game: the level and language differ per test and must be known first. A
// test calls OpenAt(), or creates the harness itself when it has to change something before the
// map opens.
class LevelMap : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
    // The language override is static, so without this the language of one test would leak into
    // the next.
    void TearDown() override { LanguageManager::ClearLanguageOverride(); }

    /// A returning player at `level`, with the map opened by the main screen's level button; `lang` is
    /// the device language (`--lang`), empty for the environment's.
    void OpenAt(int level, const std::string& lang = "") {
        GameHarness::Options o = GameHarness::ReturningPlayer();
        o.game.lang = lang;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        // The stored value is one below the level on screen: OpenAt(30) stores 29, and the current
        // row then reads 30.
        GameData::SetCurLevel(level - 1);
        // The restart makes the game come up with the stored level, as it would for a player who
        // returns. The view is fetched after it, so the pointer belongs to the new run.
        ASSERT_TRUE(game->Restart());
        game->Step(2);
        auto* main = UIManager::Instance().GetView<MainView>(ViewNames::MAIN_VIEW);
        // The level button need not be active at once, so up to 120 frames are allowed for it to
        // appear.
        ASSERT_TRUE(StepUntil([&] { return main->btnLevel->gameObject().activeInHierarchy(); }, 2 * kFps));
        Press(main->btnLevel);
        view = UIManager::Instance().GetView<LevelView>(ViewNames::LEVEL_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsShow());
        game->Step(kFps * 3 / 2);  // the rows have slid in
    }
    bool StepUntil(const std::function<bool()>& done, int limit) { return game->StepUntil(done, limit); }
    // Casts a ray at the widget's centre before tapping and demands that the object hit belongs to
    // the widget. A covered button thus fails with the name of what covers it, instead of a tap
    // that silently goes elsewhere. The ASSERT leaves this method only, so the calling test runs
    // on.
    void Press(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Vec2 at = ScreenCenter(*widget);
        const engine::RaycastResult hit = engine::EventSystem::Raycast(at);
        ASSERT_TRUE(IsUnder(hit.gameObject, &widget->gameObject()))
            << widget->gameObject().name() << " is covered by " << (hit.gameObject ? hit.gameObject->name() : "nothing");
        game->Tap(at);
    }
    /// A finger drag of `dy` screen units over `frames` frames, then a short rest.
    void Drag(engine::Vec2 from, float dy, int frames = 10) {
        // The finger moves in equal steps, one per frame: a dy of 900 over 10 frames is 90 units
        // each. It lifts exactly at the end point, and the 20 frames after that let the list
        // settle before anything is read.
        game->Down(from);
        game->Step(1);
        for (int i = 1; i <= frames; ++i) {
            game->Move({from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(frames)});
            game->Step(1);
        }
        game->Up({from.x, from.y + dy});
        game->Step(20);
    }

    void Shoot(const std::string& file) {
        // The toasts are hidden for the picture and switched back on below whether or not a
        // picture was made, so the game goes on unchanged.
        engine::GameObject& toasts = UIManager::Instance().GetLayerTran(130).gameObject();
        toasts.SetActive(false);
        // Where no offscreen backend can be created the picture is skipped without failing the
        // test. The current scene is drawn as it stands; no frame is stepped.
        if (auto backend = engine::SdlBackend::CreateOffscreen(540, 960)) {
            game->app().renderSystem().Render(game->app().scene(), *backend);
            backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/" + file);
        }
        toasts.SetActive(true);
    }

    std::unique_ptr<GameHarness> game;
    // Borrowed from the UIManager and null until a test opens the map.
    LevelView* view = nullptr;
};

// One progress level with the row that should be current and the scroll position expected on
// opening.
struct RowsCase {
    int level;
    int current;  // the row holding the level
    float scroll; // vertical position the list opens at; -1: not moved
};

class LevelMapRows : public LevelMap, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(LevelMapRows, ShowPassedCurrentAndLockedChapters) {
    const RowsCase c = GetParam();
    OpenAt(c.level);
    // Rows, THRESHOLDS and constellation_names are read with the same index, so all three must
    // keep the same order and cover these 13 rows.
    ASSERT_EQ(view->levelItems.size(), 13u);
    for (size_t i = 0; i < view->levelItems.size(); ++i) {
        LevelNewItemComponent* row = view->levelItems[i];
        const int t = LevelMediator::THRESHOLDS[i];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(row->index, static_cast<int>(i));
        EXPECT_EQ(row->txtTitle->text(), GameText::constellation_names[i]);
        auto* image = row->btnClick->gameObject().GetComponent<engine::Image>();
        // Rows before the current one are finished and show their threshold on both sides of the
        // slash, whatever the player's exact level is.
        if (static_cast<int>(i) < c.current) {
            EXPECT_EQ(row->State(), LevelNewItemComponent::STATE_PASSED);
            EXPECT_EQ(row->txtProgress->text(), "(" + std::to_string(t) + "/" + std::to_string(t) + ")");
            EXPECT_TRUE(row->objClear->activeSelf());
            EXPECT_TRUE(row->btnClick->enabled());
            EXPECT_EQ(image->material(), engine::Material::Normal);
        } else if (static_cast<int>(i) == c.current) {
            EXPECT_EQ(row->State(), LevelNewItemComponent::STATE_CURRENT);
            // The label is compared with its colour tags included; the tag wraps the player's
            // level but not the slash or the threshold.
            EXPECT_EQ(row->txtProgress->text(),
                      "(<color=#00ffffff>" + std::to_string(c.level) + "</color>/" + std::to_string(t) + ")");
            EXPECT_FALSE(row->objClear->activeSelf());
            EXPECT_TRUE(row->btnClick->enabled());
        } else {
            // A locked row shows no progress, and its button is disabled as well as grey, so its
            // look and its behaviour are tested separately.
            EXPECT_EQ(row->State(), LevelNewItemComponent::STATE_LOCKED);
            EXPECT_EQ(row->txtProgress->text(), "(0/" + std::to_string(t) + ")");
            EXPECT_FALSE(row->btnClick->enabled());
            EXPECT_EQ(image->material(), engine::Material::Grey);
            EXPECT_EQ(row->imgIcon->material(), engine::Material::Grey);
        }
        // Every row has slid into place.
        EXPECT_FLOAT_EQ(row->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x, 1080);
    }
    // The expected position is (current + 1) / 13: row 3 gives 4/13 and row 11 gives 12/13. A case
    // with -1 expects the list to stay at 1.
    if (c.scroll >= 0) EXPECT_NEAR(view->srlRect->verticalNormalizedPosition(), c.scroll, 1e-4);
    else EXPECT_NEAR(view->srlRect->verticalNormalizedPosition(), 1, 1e-4);
}

// Levels 5 and 6 lie on either side of the first chapter's end: 5 still belongs to row 0, and 6 is
// the first level of row 1.
INSTANTIATE_TEST_SUITE_P(Progress, LevelMapRows,
                         ::testing::Values(RowsCase{1, 0, -1}, RowsCase{5, 0, -1}, RowsCase{6, 1, -1},
                                           RowsCase{30, 3, 4.0f / 13}, RowsCase{200, 11, 12.0f / 13}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LevelMap, ATapOnAnOpenChapterNamesItAndLockedChaptersTakeNoTap) {
    OpenAt(1);
    // The baseline is taken first, so tips sent during start-up do not count.
    const int tips = game->Count("SHOW_DIALOGUE_TIP");
    // Press() still requires the ray to hit the locked row, so the unchanged count below means the
    // row ignored the tap, not that the tap missed.
    Press(view->levelItems[1]->btnClick);
    EXPECT_EQ(game->Count("SHOW_DIALOGUE_TIP"), tips);
    Press(view->levelItems[0]->btnClick);
    ASSERT_EQ(game->Count("SHOW_DIALOGUE_TIP"), tips + 1);
    EXPECT_EQ(game->Count("LEVEL_VIEW_ITEM_HIDE"), 1);
    // While the tip is up the close button is hidden; it must be back once the rows return.
    EXPECT_FALSE(view->btnClose->gameObject().activeSelf());
    auto* dialogue = GameFacade::Instance().RetrieveMediator<DialogueMediator>(DialogueMediator::NAME);
    EXPECT_EQ(dialogue->Lines().front().content, GameText::Format(GameText::level_click_tip, GameText::constellation_names[0]));
    // The tip closes by itself and the rows come back.
    game->Step(3 * kFps + 2);
    // The tip had three seconds to run out, with two frames to spare, and no tap was needed to
    // dismiss it.
    EXPECT_EQ(game->Count("LEVEL_VIEW_ITEM_SHOW"), 1);
    EXPECT_TRUE(view->btnClose->gameObject().activeSelf());
    // The same second and a half that OpenAt() allows for the rows to slide in; after it they must
    // stand at x = 1080 again.
    game->Step(kFps * 3 / 2);
    for (auto* row : view->levelItems)
        EXPECT_FLOAT_EQ(row->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x, 1080);
    Press(view->btnClose);
    EXPECT_FALSE(view->IsShow());
}

TEST_F(LevelMap, TheNodeScrollerReachesItsLastEntryAndComesBack) {
    // OpenAt() is not used here because the tables have to be changed after the start but before
    // the map opens.
    game = std::make_unique<GameHarness>(GameHarness::ReturningPlayer());
    ASSERT_TRUE(game->Boot());
    game->Step(2);
    // Run-time changes to the loaded tables survive the map: it reads them, it never reloads them.
    ConfigManager& config = ConfigManager::Instance();
    // A marker value: reading the table again would overwrite it. The address of the weapon rows,
    // taken next, shows in the same way whether that table was replaced.
    config.CommonJson[0].Value = 1234.5;
    const WeaponStruct* firstWeapon = config.WeaponJson.data();
    auto* main = UIManager::Instance().GetView<MainView>(ViewNames::MAIN_VIEW);
    ASSERT_TRUE(StepUntil([&] { return main->btnLevel->gameObject().activeInHierarchy(); }, 2 * kFps));
    Press(main->btnLevel);
    view = UIManager::Instance().GetView<LevelView>(ViewNames::LEVEL_VIEW);
    ASSERT_NE(view->btnTabMap, nullptr);
    Press(view->btnTabMap);
    game->Step(2);
    EXPECT_EQ(config.CommonJson[0].Value, 1234.5);
    EXPECT_EQ(config.WeaponJson.data(), firstWeapon);

    LevelViewComponent* map = view->levelViewComponent;
    ASSERT_NE(map, nullptr);
    // Entry 19 is the last when counting from 0. With 300 units between entries that makes 200 +
    // 5700 = 5900, plus the margin, so the content must be tall enough to scroll to it.
    EXPECT_GE(map->Height(), 200 + 300 * 19 + LevelViewComponent::BOTTOM_MARGIN);
    // A set, because several weapons may unlock at the same level and an entry either shows the
    // unlock mark or does not.
    std::set<int> unlocks;
    for (const WeaponStruct& w : config.WeaponJson) unlocks.insert(w.UnLockLevel);

    // Runs the same checks at any scroll position. A failed ASSERT inside returns from this lambda
    // only, and the test continues.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // Nine nodes serve all 20 entries, so scrolling must give them new contents. At the end of
        // the list they have to stand for entries 11 to 19.
        ASSERT_EQ(map->Nodes().size(), 9u);
        // Counting starts from whatever the first node shows; the nodes must follow on without a
        // gap, each with the text, position and unlock mark of its new entry.
        int expect = map->Nodes().front()->index;
        for (LevelItemComponent* node : map->Nodes()) {
            EXPECT_EQ(node->index, expect);
            EXPECT_EQ(node->data, expect);
            EXPECT_EQ(node->txtContent->text(), std::to_string(expect));
            EXPECT_FLOAT_EQ(node->tran->anchoredPosition().y, map->EntryY(expect));
            EXPECT_GE(node->tran->anchoredPosition().x, LevelViewComponent::X_MIN);
            // The range for x is half open: X_MIN itself is allowed, X_MAX is not.
            EXPECT_LT(node->tran->anchoredPosition().x, LevelViewComponent::X_MAX);
            EXPECT_EQ(node->HasUnLockShown(), unlocks.count(expect) != 0) << "entry " << expect;
            ++expect;
        }
        ASSERT_EQ(map->Lines().size(), 8u);
        // Every line starts at a node and ends at the one after it.
        for (engine::RectTransform* line : map->Lines()) {
            const engine::Vec2 a = line->anchoredPosition();
            const float len = line->sizeDelta().y;
            // Degrees to radians. A line points down when unrotated: at 0 the sine is 0 and the
            // cosine 1, so its end is (a.x, a.y - len). At 90 degrees it would run to the right.
            const float rad = line->transform().localRotation() / 57.29578f;
            const engine::Vec2 end{a.x + std::sin(rad) * len, a.y - std::cos(rad) * len};
            bool joined = false;
            auto it = map->Nodes().begin();
            // The order of the lines is not relied on: each is compared with every pair of
            // neighbouring nodes. Stopping one node early keeps std::next(it) on a real node.
            for (size_t k = 0; k + 1 < map->Nodes().size(); ++k, ++it) {
                engine::Vec2 p = (*it)->tran->anchoredPosition();
                engine::Vec2 q = (*std::next(it))->tran->anchoredPosition();
                // The start must match within half a unit; the end is computed through sine and
                // cosine and gets a full unit.
                if (std::fabs(p.x - a.x) < 0.5f && std::fabs(p.y - a.y) < 0.5f && std::fabs(q.x - end.x) < 1 &&
                    std::fabs(q.y - end.y) < 1)
                    joined = true;
            }
            EXPECT_TRUE(joined) << "a line at " << a.x << ", " << a.y;
        }
    };
    check("opened");
    EXPECT_EQ(map->Nodes().front()->index, 0);

    auto* scroller = map->scrollRect;
    const engine::Vec2 at{540, 500};
    // Dragging up moves towards later entries. The limit of 40 drags ends the loop if the scroller
    // is stuck, and the ASSERT after it then fails.
    for (int i = 0; i < 40 && map->Nodes().back()->index < 19; ++i) Drag(at, 900);
    ASSERT_EQ(map->Nodes().back()->index, 19);
    // The last entry gets its node before the list has reached its end, so further drags push it
    // all the way. They also show that pulling against the end does not carry the list past it.
    for (int i = 0; i < 6; ++i) Drag(at, 900);
    EXPECT_NEAR(scroller->verticalNormalizedPosition(), 0, 0.02);
    check("at the end");
    // The last entry is on screen.
    const float lastY = map->Nodes().back()->transform().position().y;
    // Measured in world units, with -9.6 and 9.6 as the lower and upper edge of the visible area.
    EXPECT_GT(lastY, -9.6f);
    EXPECT_LT(lastY, 9.6f);

    // The way back uses the same nodes in the other direction, so entries must be handed over
    // correctly at the top as well as at the bottom.
    for (int i = 0; i < 40 && map->Nodes().front()->index > 0; ++i) Drag(at, -900);
    ASSERT_EQ(map->Nodes().front()->index, 0);
    check("back at the top");
}

struct QuestionCase {
    const char* lang;
    const char* question;
    const char* ok;
    const char* cancel;
};

class LevelMapQuestion : public LevelMap, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(LevelMapQuestion, ANodeTapAsksInThePlayersLanguage) {
    const QuestionCase& c = GetParam();
    // The language has to be passed before the start, because OpenAt() puts it into the harness
    // options.
    OpenAt(3, c.lang);
    Press(view->btnTabMap);
    game->Step(2);
    LevelItemComponent* node = view->levelViewComponent->Nodes().front();
    Press(node->btnClick);
    // Gives the dialog time to open before its state and texts are read.
    game->Step(20);
    auto* dialog = UIManager::Instance().GetView<DialogView>(ViewNames::DIALOG_VIEW);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsShow());
    // IsShow() speaks for the view as a whole; the panel inside it must be active too, along with
    // all its parents.
    ASSERT_TRUE(dialog->tranDialog->gameObject().activeInHierarchy());
    EXPECT_EQ(dialog->txtDialogContent->text(), c.question);
    EXPECT_EQ(dialog->txtDialogLeft->text(), c.ok);
    EXPECT_EQ(dialog->txtDialogRight->text(), c.cancel);
    // The language is part of the file name, so the three cases do not overwrite each other's
    // picture.
    Shoot(std::string("screens_level_question_") + c.lang + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelMapQuestion,
                         ::testing::Values(QuestionCase{"en", "Enter this level and destroy the aliens?", "OK", "Cancel"},
                                           QuestionCase{"pt", "Entrar nesta fase e destruir os alienígenas?", "OK",
                                                        "Cancelar"},
                                           QuestionCase{"zh_CN", "是否进入关卡名字，消灭外星生物?", "确定", "取消"}),
                         [](const auto& info) {
                             std::string name = info.param.lang;
                             // Drops the underscore, which GoogleTest does not accept in parameter
                             // names.
                             return name == "zh_CN" ? std::string("zh") : name;
                         });

// The pictures are compared with nothing; the test fails only if a step on the way to them does.
TEST_F(LevelMap, ScreenshotsOfTheChaptersTheTipAndTheNodeMap) {
    OpenAt(45);
    Shoot("screens_level_chapters.png");
    Press(view->levelItems[4]->btnClick);
    // After one second the tip is still up, as it takes about three to close by itself.
    game->Step(kFps);
    Shoot("screens_level_tip.png");
    // Covers the rest of the tip's time and the rows' return, so that nothing lies over the tab
    // button when it is pressed.
    game->Step(4 * kFps);
    Press(view->btnTabMap);
    game->Step(2);
    // Moves the map away from its top, so the picture shows nodes further down the list.
    Drag({540, 500}, 700);
    Shoot("screens_level_map.png");
}

}  // namespace
