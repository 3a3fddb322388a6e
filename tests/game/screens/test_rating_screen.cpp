// The rating prompt in the whole game: stars, the store page for four or five, the feedback panel for
// fewer, the decline, and what each saves.
#include <gtest/gtest.h>

#include "tests/common/ScreenProbe.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/screens/rating/GradeMediator.h"
#include "game/screens/rating/GradeView.h"
#include "game/services/ServiceEvents.h"

namespace {

// Boots a whole game for each test, opens the rating prompt over the main screen and keeps its
// view and mediator for the checks. Taps go in through the event system at a widget's screen
// position, so a covered widget fails the test, and results are read from three places: the active
// objects of the view, the saved numbers and the recorded service events.
class RatingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        // The decline test depends on this number: with 10 set here, the main screen shows level
        // 11, and 11 is what a decline must save.
        GameData::SetCurLevel(10);
        ASSERT_TRUE(game.Restart());  // the main screen behind the prompt shows level 11
        game.Step(2);
        Open();
    }
    // Used by SetUp and again by a test that reopens the prompt, so both pointers are fetched anew
    // each time. The view is looked up only after ShowView and 20 frames.
    void Open() {
        UIManager::Instance().ShowView(ViewNames::GRADE_VIEW);
        game.Step(20);
        view = UIManager::Instance().GetView<GradeView>(ViewNames::GRADE_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsShow());
        mediator = GameFacade::Instance().RetrieveMediator<GradeMediator>(GradeView::MEDIATOR);
        ASSERT_NE(mediator, nullptr);
    }
    // Counts stars that are active together with all their parents, so hiding the star panel would
    // give 0 whatever was picked.
    int LitStars() const {
        int n = 0;
        for (auto* s : view->imgStars) n += s->gameObject().activeInHierarchy();
        return n;
    }
    /// A finger tap on the widget's centre, after checking that nothing covers it there.
    void Tap(const engine::Component* widget) {
        // A failed ASSERT leaves only this helper, not the calling test; it stands first because
        // the next lines dereference the widget.
        ASSERT_NE(widget, nullptr);
        const engine::Vec2 at = probe::ScreenCenter(*widget);
        const engine::RaycastResult hit = engine::EventSystem::Raycast(at);
        ASSERT_TRUE(probe::IsUnder(hit.gameObject, &widget->gameObject()))
            << widget->gameObject().name() << " is covered by " << (hit.gameObject ? hit.gameObject->name() : "nothing");
        game.Tap(at);
    }
    // Stars are numbered from 0, so TapStar(3) picks four stars. A negative number must not get
    // here, since the cast would turn it into a huge index.
    void TapStar(int star) { Tap(view->btnStars[static_cast<std::size_t>(star)]); }
    // The tests compare this with absolute counts of 0 or 1, so it relies on no page having been
    // opened earlier in the same test.
    static std::size_t StoreOpens() { return ServiceEvents::Of("host", "OpenURL").size(); }
    /// A picture of the prompt; the toast layer (the login mission's "Complete!") is left out.
    void Shoot(const std::string& file) {
        auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
        // Without an offscreen backend the picture is skipped and the test goes on; the checks
        // don't depend on it.
        if (!backend) return;
        engine::GameObject& toasts = UIManager::Instance().GetLayerTran(UIManager::LAYER_UI_130).gameObject();
        // The layer is off only for this one Render call and is switched back on before the file
        // is written, so the later steps of the test run with it.
        toasts.SetActive(false);
        game.app().renderSystem().Render(game.app().scene(), *backend);
        toasts.SetActive(true);
        backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/" + file);
    }

    GameHarness game{GameHarness::ReturningPlayer()};  // past the opening story, which would cover the prompt
    GradeView* view = nullptr;
    GradeMediator* mediator = nullptr;
};

}  // namespace

TEST_F(RatingScreen, StarsLightUpToTheOneTapped) {
    EXPECT_EQ(LitStars(), 5) << "five stars until the player picks";
    Shoot("screens_rating_stars.png");
    // The order goes down as well as up, so stars have to go out as well as light: tapping 2, 0,
    // 4, 3 must leave 3, 1, 5 and 4 lit.
    for (int tap : {2, 0, 4, 3}) {
        TapStar(tap);
        EXPECT_EQ(LitStars(), tap + 1);
        EXPECT_EQ(mediator->index(), tap + 1);
    }
}

struct ConfirmCase {
    const char* name;
    // Counted from 0 as in TapStar; with -1 the prompt is confirmed with the five stars it opens
    // with.
    int star;  // -1: no tap
    bool feedbackPanel;
};

class RatingConfirm : public RatingScreen, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(RatingConfirm, FourOrFiveStarsRateAtOnceFewerAskForFeedbackFirst) {
    const ConfirmCase& c = GetParam();
    if (c.star >= 0) TapStar(c.star);
    Tap(view->btnConfirm);
    game.Step(20);
    if (c.feedbackPanel) {
        EXPECT_TRUE(view->IsShow()) << "the first confirm only switches panels";
        EXPECT_FALSE(view->tranStar->gameObject().activeInHierarchy());
        EXPECT_TRUE(view->tranContent->gameObject().activeInHierarchy());
        // The default of 0 makes an absent key and a stored 0 read the same; both mean that no
        // rating was saved.
        EXPECT_EQ(game.SavedNumber("IsEvaluate", 0), 0) << "nothing is saved yet";
        view->inputContent->SetText("more levels please");
        Shoot("screens_rating_feedback.png");
        // The same button serves both panels: the first press led here, and this second one saves
        // the rating and closes the prompt.
        Tap(view->btnConfirm);
        game.Step(20);
    }
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(game.SavedNumber("IsEvaluate", 0), 1);
    EXPECT_EQ(game.SavedNumber("GradeState", 0), 1);
    EXPECT_EQ(StoreOpens(), c.feedbackPanel ? 0u : 1u) << "only a good rating opens the store page";
}

// Four (index 3) and Three (index 2) sit on both sides of the limit between the store page and the
// feedback panel. Untouched shows that the default counts as a good rating.
INSTANTIATE_TEST_SUITE_P(Stars, RatingConfirm,
                         ::testing::Values(ConfirmCase{"Untouched", -1, false}, ConfirmCase{"Four", 3, false},
                                           ConfirmCase{"Three", 2, true}, ConfirmCase{"One", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingScreen, ADeclineSavesItsLevelAndTheNextPromptOpensOnTheSamePanel) {
    // Index 1 is two stars, few enough to reach the feedback panel, and it gives the 2 expected
    // from the mediator after reopening.
    TapStar(1);
    Tap(view->btnConfirm);  // to the feedback panel
    game.Step(20);
    Tap(view->btnExit);
    game.Step(20);
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(game.SavedNumber("ActualLevelReject"), 11);
    EXPECT_EQ(game.SavedNumber("IsEvaluate", 0), 0) << "a decline is not a rating";
    EXPECT_EQ(StoreOpens(), 0u);
    Open();
    EXPECT_TRUE(view->tranContent->gameObject().activeInHierarchy()) << "the mediator keeps its panel for the run";
    EXPECT_EQ(mediator->index(), 2);
}

TEST_F(RatingScreen, TheFeedbackFieldTakesTypedText) {
    TapStar(0);
    Tap(view->btnConfirm);
    game.Step(20);
    engine::InputField* field = view->inputContent;
    ASSERT_NE(field, nullptr);
    // Tap also proves that the field itself receives the touch, with no other widget lying over
    // it.
    Tap(field);
    EXPECT_TRUE(field->isFocused());
    // Text is handed straight to the field, so only the focus comes from a real tap here.
    field->OnTextInput("fun");
    EXPECT_EQ(mediator->FeedbackText(), "fun") << "the caret drawn while typing is not part of it";
}
