// Every text the story, dialogue, tutorial and level-map screens show fits its box in every language a
// player can get: each screen is brought up in its states through the running game, and every visible
// Text under it is laid out as it was drawn and measured against its rect, with each glyph looked up in
// the font it was drawn with.
//
// Russian and German have columns in the table but the language manager never picks them and offers no
// way to, so they are left out: a player never reads them on these screens.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/ScreenProbe.h"
#include "tests/e2e/ShipFollower.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/app/GameHarness.h"
#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/LanguageManager.h"
#include "game/screens/dialog/DialogView.h"
#include "game/screens/dialogue/DialogueView.h"
#include "game/screens/level/LevelItemComponent.h"
#include "game/screens/level/LevelNewItemComponent.h"
#include "game/screens/level/LevelView.h"
#include "game/screens/level/LevelViewComponent.h"
#include "game/screens/main/MainView.h"
#include "game/screens/story/StoryView.h"
#include "game/screens/tutorial/TutorialMediator.h"
#include "game/screens/tutorial/TutorialView.h"

namespace {

// Frames in one second of game time. Every wait and limit in the fixture is counted in frames
// built from it.
constexpr int kFps = 60;
constexpr engine::Vec2 kStartArea{540, 360};

// A device language and the table column expected from it. The column is checked after each boot,
// because a wrong pick would otherwise go on to measure another language's texts.
struct Language {
    const char* code;    // the device language (`--lang`)
    const char* column;  // the table column it must give
};

const Language kLanguages[] = {
    {"en", "En"},          {"zh_CN", "Cn"},     {"pt", "Portuguese"},
    {"es", "Spanish"},     {"ko", "Korean"},    {"zh_TW", "Traditional"},
};

// Decodes the UTF-8 character at `i` and moves `i` past it. The lead byte gives the length: for
// "é", bytes C3 A9, C3 >> 5 is 6, so two bytes; (3 << 6) | 29 hex gives E9. `i` must be inside the
// string, which is taken to be valid UTF-8.
std::uint32_t NextCodepoint(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    std::uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    // The bound on i + k keeps a character cut off at the end of the string from being read past
    // it.
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<size_t>(n);
    return cp;
}

// Builds a name such as "Root/Panel/Label" by climbing from the object to the screen's root. It is
// used in failure messages, where a bare object name would rarely be unique.
std::string PathOf(const engine::GameObject& go, const engine::GameObject& root) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t && &t->gameObject() != &root; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return root.name() + "/" + path;
}

// Holds one running game and the checks on its texts. Each screen method boots the game, brings a
// screen into a state, calls Draw and then CheckTexts. That order matters, because the check reads
// the font size chosen while drawing.
class TextFit : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
    void TearDown() override {
        // The language override is static and outlives the game, so it has to be cleared or it
        // would reach the next test. The game goes first, while the override still holds.
        game.reset();
        LanguageManager::ClearLanguageOverride();
    }

    void Boot(GameHarness::Options o) {
        // `lang` must be set before this call; the test body does so before it runs a case.
        o.game.lang = lang.code;
        game = std::make_unique<GameHarness>(std::move(o));
        ASSERT_TRUE(game->Boot());
        game->Step(2);
        ASSERT_EQ(LanguageManager::Instance().CurrentColumn(), lang.column);
    }
    void Restart() {
        ASSERT_TRUE(game->Restart());
        game->Step(2);
    }
    // Rounds to the nearest frame: 1.2 s gives 72.5, cut to 72. Without the half, a product just
    // below a whole number would lose a frame.
    void Seconds(float s) { game->Step(static_cast<int>(s * kFps + 0.5f)); }
    bool StepUntil(const std::function<bool()>& done, int limit) { return game->StepUntil(done, limit); }
    void Press(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Vec2 at = probe::ScreenCenter(*widget);
        // Asks the event system what lies at the widget's centre before tapping. If something else
        // covers it, the failure names that object, where a plain tap would go to the wrong
        // widget. A hit on a child of the widget counts as the widget.
        const engine::RaycastResult hit = engine::EventSystem::Raycast(at);
        ASSERT_TRUE(probe::IsUnder(hit.gameObject, &widget->gameObject()))
            << widget->gameObject().name() << " is covered by " << (hit.gameObject ? hit.gameObject->name() : "nothing");
        game->Tap(at);
    }
    template <class V>
    static V* View(const char* name) {
        return UIManager::Instance().GetView<V>(name);
    }

    /// Draws the frame (so best fit has picked its sizes) and keeps a picture of it.
    void Draw(const std::string& state) {
        // The toast layer is hidden for the picture, so a passing message cannot cover the texts
        // being shown, and switched on again afterwards.
        engine::GameObject& toasts = UIManager::Instance().GetLayerTran(130).gameObject();
        toasts.SetActive(false);
        if (auto backend = engine::SdlBackend::CreateOffscreen(540, 960)) {
            game->app().renderSystem().Render(game->app().scene(), *backend);
            backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/text_fit_" + state + "_" + lang.code + ".png");
        } else {
            // Without an off-screen surface the scene is still rendered into a backend that draws
            // nothing, because it is the render pass that settles the best-fit sizes CheckTexts
            // needs.
            engine::NullBackend none;
            game->app().renderSystem().Render(game->app().scene(), none);
        }
        toasts.SetActive(true);
    }

    /// Every visible text under the screen's root fits its rect and has every glyph in its font.
    void CheckTexts(const std::string& state, const char* viewName) {
        auto* view = UIManager::Instance().GetView<BaseView>(viewName);
        ASSERT_NE(view, nullptr) << viewName;
        ASSERT_TRUE(view->IsShow()) << viewName;
        engine::GameObject& root = *view->Root();
        int checked = 0;
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& go) {
            // Leaves out the whole subtree, so texts of closed panels are not measured in a state
            // the player does not see.
            if (!go.activeInHierarchy()) return;
            auto* text = go.GetComponent<engine::Text>();
            if (text && text->enabled() && !text->text().empty()) {
                CheckText(state, root, *text);
                ++checked;
            }
            for (engine::Transform* child : go.transform().children()) walk(child->gameObject());
        };
        walk(root);
        // A screen without a single visible text would pass every check, so it counts as a
        // failure: the state was not reached.
        EXPECT_GT(checked, 0) << lang.column << " " << state << ": no text on " << viewName;
    }

    void CheckText(const std::string& state, const engine::GameObject& root, engine::Text& text) {
        const engine::Rect r = text.rectTransform().rect();
        engine::TextStyle style;
        // The size actually drawn, which for a best-fit text may be smaller than the one set. This
        // is why Draw has to come first.
        style.fontSize = text.shownFontSize();
        style.bold = text.bold();
        style.wrap = text.wrap();
        style.lineSpacing = text.lineSpacing();
        style.richText = text.richText();
        engine::TextLayout layout;
        const std::string where =
            std::string(lang.column) + " " + state + " " + PathOf(text.gameObject(), root) + " \"" + text.text() + "\"";
        // A wrapping text is laid out in its box width. For the others 0 is passed for no limit,
        // so their full line length is measured and can be compared with the box.
        ASSERT_TRUE(engine::LayoutText(text.text(), style, text.wrap() ? r.w : 0, layout)) << where << ": no font";
        std::ostringstream size;
        size << " at size " << style.fontSize << (text.bestFit() ? " (best fit)" : "");
        EXPECT_LE(layout.width, r.w + 0.5f)
            << where << ": " << layout.width << " wide in " << r.w << ", over by " << layout.width - r.w << size.str();
        // Height is checked only for wrapping texts, where a longer translation adds lines.
        if (text.wrap()) {
            EXPECT_LE(layout.height, r.h + 0.5f) << where << ": " << layout.lines.size() << " lines " << layout.height
                                                 << " tall in " << r.h << ", over by " << layout.height - r.h << size.str();
        }
        // The font is looked up with the family, weight and pixel size the layout settled on, so
        // the glyphs are sought where they would be drawn from.
        TTF_Font* font = engine::Fonts::Get(layout.family, style.bold, layout.pixelSize);
        ASSERT_NE(font, nullptr) << where;
        std::string missing;
        // No step in the loop head: NextCodepoint moves `i` itself. `at` keeps the start, so the
        // bytes of a missing character can be copied into the message whole.
        for (size_t i = 0; i < layout.plain.size();) {
            const size_t at = i;
            const std::uint32_t cp = NextCodepoint(layout.plain, i);
            // Control characters such as a line break have no glyph and need none.
            if (cp < 0x20) continue;
            if (!TTF_GlyphIsProvided32(font, cp)) missing += layout.plain.substr(at, i - at);
        }
        // A family may have no bold file of its own. The path is then empty, and the message names
        // the regular one.
        const std::string& bold = engine::Fonts::FontPath(layout.family, style.bold);
        EXPECT_TRUE(missing.empty()) << where << ": no glyph for \"" << missing << "\" in "
                                     << (bold.empty() ? engine::Fonts::FontPath(layout.family) : bold);
    }

public:
    // ---- The screens in their states ---------------------------------------------------------------
    void StoryPage() {
        Boot({});
        auto* story = View<StoryView>(ViewNames::STORY_VIEW);
        ASSERT_NE(story, nullptr);
        Seconds(0.5f);
        Press(story->btnClick);  // the whole page at once
        ASSERT_EQ(story->txtContent->text(), GameText::story);
        ASSERT_EQ(story->txtClick->text(), GameText::clickAndContinues);
        Draw("story");
        CheckTexts("story page", ViewNames::STORY_VIEW);
    }

    void LongestNpcLine() {
        Boot(GameHarness::ReturningPlayer());
        const auto reader = LanguageManager::Instance().GetLanguage();
        DialogueVO line;
        size_t longest = 0;
        // Finds the longest line in the current language. Length is counted in characters and not
        // in bytes, as a Chinese character takes three bytes and would outweigh Latin letters. On
        // a tie the first row stays.
        for (const NpcLevelStruct& row : ConfigManager::Instance().NpcLevelStruct) {
            const std::string t = reader->GetTxt(row.LanguageID);
            size_t n = 0;
            for (size_t i = 0; i < t.size(); ++n) NextCodepoint(t, i);
            if (n > longest) {
                longest = n;
                line.content = t;
                line.npcID = row.NpcID;
            }
        }
        ASSERT_GT(longest, 0u);
        line.type = DialogueType::GameResult;
        // The view is shown before the notification, so that it is there to receive the line.
        UIManager::Instance().ShowView(ViewNames::DIALOGUE_VIEW);
        GameFacade::Instance().SendNotification(UINotifications::SHOW_DIALOGUE, std::vector<DialogueVO>{line});
        Seconds(1.2f);
        auto* dialogue = View<DialogueView>(ViewNames::DIALOGUE_VIEW);
        ASSERT_EQ(dialogue->txtContent->text(), line.content);
        ASSERT_TRUE(dialogue->btnClick->gameObject().activeInHierarchy());
        Draw("dialogue");
        CheckTexts("dialogue line", ViewNames::DIALOGUE_VIEW);
    }

    /// A new player past the story, at the first start press of level 1 with its line closed.
    void GamingTip() {
        Boot({});
        // Marks the story as seen in the store and restarts, so that the game comes up on the main
        // screen as it would for a player on a second visit.
        FirstNpcManager::Instance().SetShowFirstNpc();
        Restart();
        engine::Vec2 finger{};
        ASSERT_TRUE(e2e::PressStartArea(*game, finger, kStartArea));
        // The finger is lifted again, or the press on the dialogue button further down would come
        // on top of one still held.
        game->Up(finger);
        game->Step(1);
        auto* dialogue = View<DialogueView>(ViewNames::DIALOGUE_VIEW);
        ASSERT_TRUE(StepUntil([&] { return dialogue->btnClick->gameObject().activeInHierarchy(); }, kFps));
        Seconds(1);
        Draw("dialogue_level_start");
        CheckTexts("level-start line", ViewNames::DIALOGUE_VIEW);
        Press(dialogue->btnClick);
        game->Step(1);
        auto* tutorial = View<TutorialView>(ViewNames::TUTORIAL_VIEW);
        ASSERT_TRUE(tutorial->tranGamingTip->gameObject().activeInHierarchy());
        Seconds(0.5f);
        Draw("tutorial_hint");
        CheckTexts("tutorial hint", ViewNames::TUTORIAL_VIEW);
    }

    /// After the first pass: the pointer at the panel's tab, then at the fire-power upgrade.
    void UpgradeTips() {
        Boot({});
        FirstNpcManager::Instance().SetShowFirstNpc();
        // The tutorial step and the level are set first and the restart comes after, since the
        // tutorial picks its pointer while the main screen starts.
        GameData::SetTutorialStat(TutorialStateType::OpenUpGradeView);
        GameData::SetCurLevel(1);
        Restart();
        auto* logic = GameFacade::Instance().RetrieveMediator<TutorialMediator>(TutorialMediator::NAME);
        auto* tutorial = View<TutorialView>(ViewNames::TUTORIAL_VIEW);
        ASSERT_NE(tutorial, nullptr);
        // The tutorial points at a copy of the real button. Waiting for that copy, for at most
        // five seconds, means that the pointer is out and can be pressed.
        ASSERT_TRUE(StepUntil([&] { return logic->CurrentCopy() != nullptr; }, 5 * kFps));
        Seconds(1.2f);
        ASSERT_EQ(tutorial->txtTip->text(), GameText::TUTORIAL_UPGARDEVIEW);
        Draw("tutorial_tab");
        CheckTexts("tutorial tab tip", ViewNames::TUTORIAL_VIEW);
        Press(logic->CurrentCopy());
        Seconds(1.2f);
        ASSERT_EQ(tutorial->txtTip->text(), GameText::TUTORIAL_UPGRADE_POWER);
        Draw("tutorial_power");
        CheckTexts("tutorial power tip", ViewNames::TUTORIAL_VIEW);
    }

    /// A returning player at `level` with the map opened from the main screen.
    LevelView* OpenMap(int level) {
        Boot(GameHarness::ReturningPlayer());
        // Levels count from one in the argument and from zero in the game data, so level 45 is
        // stored as 44.
        GameData::SetCurLevel(level - 1);
        Restart();
        auto* main = View<MainView>(ViewNames::MAIN_VIEW);
        // EXPECT and not ASSERT in this method, because gtest's ASSERT macros return without a
        // value and this one returns a pointer.
        EXPECT_TRUE(StepUntil([&] { return main->btnLevel->gameObject().activeInHierarchy(); }, 2 * kFps));
        Press(main->btnLevel);
        auto* view = View<LevelView>(ViewNames::LEVEL_VIEW);
        EXPECT_TRUE(view && view->IsShow());
        game->Step(kFps * 3 / 2);  // the rows have slid in
        return view;
    }

    void ChapterRowsAndTip() {
        LevelView* view = OpenMap(45);  // passed, current and locked chapters
        ASSERT_NE(view, nullptr);
        Draw("level_chapters");
        CheckTexts("chapter rows", ViewNames::LEVEL_VIEW);
        Press(view->levelItems[4]->btnClick);
        game->Step(kFps);
        Draw("level_tip");
        // The tip appears in the dialogue view and not in the map, so that view is the one
        // measured.
        CheckTexts("chapter tip", ViewNames::DIALOGUE_VIEW);
    }

    /// As far as the game goes (the last chapter stays locked): the tip names the open chapter with the
    /// longest name.
    void LongestChapterTip() {
        LevelView* view = OpenMap(200);
        ASSERT_NE(view, nullptr);
        Draw("level_chapters_all_open");
        CheckTexts("chapter rows, all open", ViewNames::LEVEL_VIEW);
        velmoraGame::LevelNewItemComponent* longest = nullptr;
        size_t most = 0;
        // Picks the open chapter with the most characters in its title, because the tip puts the
        // title into its sentence and the longest one is the hardest to fit.
        for (auto* row : view->levelItems) {
            if (!row->btnClick->enabled()) continue;  // locked chapters take no taps
            const std::string& t = row->txtTitle->text();
            size_t n = 0;
            for (size_t i = 0; i < t.size(); ++n) NextCodepoint(t, i);
            if (n > most) most = n, longest = row;
        }
        ASSERT_NE(longest, nullptr);
        // The row may lie outside the scrolled list; its button runs the same handler as a tap.
        longest->btnClick->onClick.Invoke();
        game->Step(kFps);
        auto* dialogue = View<DialogueView>(ViewNames::DIALOGUE_VIEW);
        // Confirms that the tip is about the chosen chapter before it is measured.
        ASSERT_EQ(dialogue->txtContent->text(), GameText::Format(GameText::level_click_tip, longest->txtTitle->text()));
        Draw("level_tip_longest");
        CheckTexts("longest chapter tip", ViewNames::DIALOGUE_VIEW);
    }

    void NodeQuestion() {
        LevelView* view = OpenMap(3);
        ASSERT_NE(view, nullptr);
        Press(view->btnTabMap);
        game->Step(2);
        Draw("level_nodes");
        CheckTexts("level nodes", ViewNames::LEVEL_VIEW);
        // The first node belongs to a level already passed, as the map was opened at level 3.
        Press(view->levelViewComponent->Nodes().front()->btnClick);
        game->Step(20);
        auto* dialog = View<DialogView>(ViewNames::DIALOG_VIEW);
        ASSERT_TRUE(dialog->tranDialog->gameObject().activeInHierarchy());
        Draw("level_question");
        CheckTexts("node question", ViewNames::DIALOG_VIEW);
    }

protected:
    Language lang{};
    std::unique_ptr<GameHarness> game;
};

// A screen method with the name it gets in the test list. The methods are public so that the table
// below, outside the class, can take their addresses.
struct Case {
    const char* screen;
    void (TextFit::*run)();
};

const Case kCases[] = {
    {"StoryPage", &TextFit::StoryPage},         {"LongestNpcLine", &TextFit::LongestNpcLine},
    {"GamingTip", &TextFit::GamingTip},         {"UpgradeTips", &TextFit::UpgradeTips},
    {"ChapterRowsAndTip", &TextFit::ChapterRowsAndTip}, {"LongestChapterTip", &TextFit::LongestChapterTip},
    {"NodeQuestion", &TextFit::NodeQuestion},
};

// gtest finds these two by argument type and prints the names; without them it would show a
// parameter as raw bytes.
void PrintTo(const Language& l, std::ostream* os) { *os << l.column; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.screen; }

class TextFitIn : public TextFit, public ::testing::WithParamInterface<std::tuple<Language, Case>> {};

TEST_P(TextFitIn, EveryTextFitsItsBoxWithEveryGlyphDrawn) {
    // Must come before the call, because the screen method boots the game with this language at
    // once.
    lang = std::get<0>(GetParam());
    (this->*std::get<1>(GetParam()).run)();
}

// Every language with every screen: 6 times 7 gives 42 tests, each with a game of its own.
INSTANTIATE_TEST_SUITE_P(Screens, TextFitIn, ::testing::Combine(::testing::ValuesIn(kLanguages), ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             // Gives names such as StoryPage_En. gtest accepts only letters,
                             // digits and underscores here and needs each name to be unique, so
                             // both tables must keep to that.
                             return std::string(std::get<1>(info.param).screen) + "_" + std::get<0>(info.param).column;
                         });

}  // namespace
