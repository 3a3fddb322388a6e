// The view manager: registry edge cases and the layers.
#include <gtest/gtest.h>

#include "CoreTestUtil.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameFacade.h"
#include "game/screens/main/MainView.h"
#include "game/screens/result/ResultView.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"

using namespace coretest;

namespace {
// Drives the booted game's view registry and layer table and checks what each call leaves behind:
// log lines, notifications, load and visibility state, and where a view's root hangs. CountingView
// is handed to the manager under a test key and counts real changes rather than calls, so repeated
// shows and hides can be told apart from effective ones. Listener is registered with the facade
// and shows which notifications still went out. Views load on their first show, not at
// registration, so a test must show a view before it looks at its root.
class CountingView : public BaseView {
public:
    int loads = 0, inits = 0, shows = 0, hides = 0;
    void OnLoad() override {
        BaseView::OnLoad();
        ++loads;
        // Gives the view a real root from the dialog's prefab. Root() is null until this has run,
        // and the tests use that to tell a loaded view from a registered one.
        CreateView("GameUI/DialogView/ui_dialogview", &UIManager::Instance().GetLayerTran(UIManager::LAYER_SHORTEST));
    }
    void OnInit() override {
        BaseView::OnInit();
        ++inits;
    }
    void OnShow(std::function<void()> cb) override {
        // The state is read before the base call changes it, so a show counts just when it turns a
        // hidden view visible. A second show finds was already true and leaves shows at 1.
        bool was = IsShow();
        BaseView::OnShow(std::move(cb));
        if (!was && IsShow()) ++shows;
    }
    void OnHide(std::function<void()> cb) override {
        // Mirror of OnShow: a hide of a view that was not visible adds nothing.
        bool was = IsShow();
        BaseView::OnHide(std::move(cb));
        if (was && !IsShow()) ++hides;
    }
};

// A mediator whose interests are chosen by the test. It registers under the fixed name
// TEST_LISTENER, which is also the key needed to remove it.
class Listener : public engine::Mediator {
public:
    explicit Listener(std::vector<std::string> names) : engine::Mediator("TEST_LISTENER"), _names(std::move(names)) {}
    std::vector<std::string> ListNotificationInterests() const override { return _names; }
    // Keeps names in order of arrival, repeats included; bodies are dropped.
    void HandleNotification(const engine::Notification& n) override { got.push_back(n.Name()); }
    std::vector<std::string> got;

private:
    std::vector<std::string> _names;
};
}  // namespace

class ViewManager : public BootedGameTest {
protected:
    UIManager& ui() { return UIManager::Instance(); }
};

TEST_F(ViewManager, ShowingAnUnknownKeyLogsAndStillSendsTheNotification) {
    auto listener = std::make_shared<Listener>(std::vector<std::string>{"NOTE_A", "NOTE_B"});
    GameFacade::Instance().RegisterMediator(listener);
    engine::LogCapture logs;
    ui().ShowView("NOPE_VIEW", "NOTE_A");
    // The longer overload, with a body and a null callback, has to notify in the same way as the
    // short one.
    ui().ShowView("NOPE_VIEW", "NOTE_B", std::any(5), nullptr);
    EXPECT_TRUE(logs.Contains("ShowView is null:NOPE_VIEW"));
    EXPECT_EQ(listener->got, (std::vector<std::string>{"NOTE_A", "NOTE_B"}));
    // The hide variant behaves alike.
    ui().HideView("NOPE_VIEW", "NOTE_A");
    EXPECT_TRUE(logs.Contains("HideView is null:NOPE_VIEW"));
    // Two notes came from the shows and the third is NOTE_A again, from the hide.
    EXPECT_EQ(listener->got.size(), 3u);
    GameFacade::Instance().RemoveMediator("TEST_LISTENER");
}

TEST_F(ViewManager, ShowingTwiceLoadsOnceAndReportsTwice) {
    auto view = std::make_unique<CountingView>();
    // Taken before the move, because the manager owns the view afterwards and the local unique_ptr
    // is empty.
    CountingView* v = view.get();
    ui().RegisterView("COUNT_VIEW", std::move(view));
    EXPECT_EQ(v->loads, 0);  // registration loads nothing
    ui().ShowView("COUNT_VIEW");
    ui().ShowView("COUNT_VIEW");
    EXPECT_EQ(v->loads, 1);
    EXPECT_EQ(v->inits, 1);
    EXPECT_EQ(v->shows, 1);
    ASSERT_NE(v->Root(), nullptr);
    EXPECT_TRUE(v->Root()->activeSelf());
    // The click report follows the calls, not the state changes: two here, against one load and
    // one show.
    EXPECT_EQ(log->Count("ClickAndShowView COUNT_VIEW"), 2);
}

TEST_F(ViewManager, HidingANeverShownViewDoesNothing) {
    auto view = std::make_unique<CountingView>();
    CountingView* v = view.get();
    ui().RegisterView("COUNT_VIEW", std::move(view));
    ui().HideView("COUNT_VIEW");
    // Hiding must not load the view just to hide it.
    EXPECT_EQ(v->loads, 0);
    EXPECT_EQ(v->hides, 0);
    EXPECT_FALSE(v->IsLoad());
    EXPECT_EQ(v->Root(), nullptr);
    // A real show and hide afterwards proves that the zero above was not a counter that never
    // moves.
    ui().ShowView("COUNT_VIEW");
    ui().HideView("COUNT_VIEW");
    EXPECT_EQ(v->hides, 1);
    // Hiding keeps the loaded root and switches it off.
    EXPECT_FALSE(v->Root()->activeSelf());
}

TEST_F(ViewManager, RegisteringAKeyTwiceKeepsTheFirstView) {
    auto first = std::make_unique<CountingView>();
    CountingView* f = first.get();
    ui().RegisterView("COUNT_VIEW", std::move(first));
    engine::LogCapture logs;
    ui().RegisterView("COUNT_VIEW", std::make_unique<CountingView>());
    EXPECT_TRUE(logs.Contains("View register is contain:COUNT_VIEW"));
    // Both views have the same type, so the address is what proves that the first one stayed.
    EXPECT_EQ(ui().GetView<CountingView>("COUNT_VIEW"), f);
}

TEST_F(ViewManager, GetViewByType) {
    EXPECT_NE(ui().GetView<MainView>(ViewNames::MAIN_VIEW), nullptr);
    // A registered key asked for with the wrong view type gives null, not a miscast pointer.
    EXPECT_EQ(ui().GetView<ResultView>(ViewNames::MAIN_VIEW), nullptr);
    engine::LogCapture logs;
    // For an unknown key the result depends on the type asked: BaseView gets a non-null, unloaded
    // placeholder, while a derived type gets null. Code that asks for BaseView therefore can't
    // detect a missing view by a null test.
    BaseView* empty = ui().GetView<BaseView>("NOPE_VIEW");
    EXPECT_NE(empty, nullptr);
    EXPECT_FALSE(empty->IsLoad());
    EXPECT_EQ(ui().GetView<MainView>("NOPE_VIEW"), nullptr);
    // One line for each of the two unknown lookups; the capture began after the wrong-type lookup.
    EXPECT_EQ(logs.Count("GetView is null:NOPE_VIEW"), 2);
}

TEST_F(ViewManager, RemovingAViewDropsItsMediator) {
    // The mediator must be there first, or its absence after the removal would prove nothing.
    ASSERT_TRUE(GameFacade::Instance().HasMediator("MAIN"));
    ui().RemoveView(ViewNames::MAIN_VIEW);
    EXPECT_FALSE(ui().HasView(ViewNames::MAIN_VIEW));
    EXPECT_FALSE(GameFacade::Instance().HasMediator("MAIN"));
    engine::LogCapture logs;
    ui().RemoveView(ViewNames::MAIN_VIEW);
    EXPECT_TRUE(logs.Contains("View register is null:MAIN_VIEW"));
}

TEST_F(ViewManager, UnknownLayerGivesAFreshErrorObjectEachCall) {
    engine::LogCapture logs;
    engine::Transform& a = ui().GetLayerTran(50);
    engine::Transform& b = ui().GetLayerTran(50);
    EXPECT_EQ(logs.Count("GetLayerTran Key is not contains:50"), 2);
    EXPECT_EQ(a.gameObject().name(), "ErrorObj");
    EXPECT_EQ(b.gameObject().name(), "ErrorObj");
    // Both objects exist at once, so different addresses mean that the error object is not shared
    // between calls.
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.parent(), nullptr);
    // An unknown layer falls back to order 1, which is also a real layer's order, so the return
    // value alone doesn't reveal the error.
    EXPECT_EQ(ui().GetLayerOrder(50), 1);
    EXPECT_TRUE(logs.Contains("GetLayerOrder Key is not contains:50"));
}

TEST_F(ViewManager, NineLayers) {
    engine::GameObject* canvas = ui().mainCanvas();
    ASSERT_NE(canvas, nullptr);
    struct Case {
        int order;
        bool ui;
    };
    for (Case c : {Case{1, true}, Case{60, true}, Case{80, true}, Case{90, true}, Case{100, true}, Case{120, true},
                   Case{130, true}, Case{40, false}, Case{110, false}}) {
        SCOPED_TRACE(c.order);
        // Checked first, because GetLayerTran answers an unknown key with an error object instead
        // of null.
        ASSERT_TRUE(ui().HasLayer(c.order));
        engine::Transform& t = ui().GetLayerTran(c.order);
        EXPECT_EQ(t.gameObject().name(), "LayerUI_" + std::to_string(c.order));
        EXPECT_EQ(ui().GetLayerOrder(c.order), c.order);
        if (c.ui) {
            EXPECT_EQ(t.parent(), &canvas->transform());
            auto* layerCanvas = t.gameObject().GetComponent<engine::Canvas>();
            ASSERT_NE(layerCanvas, nullptr);
            EXPECT_EQ(layerCanvas->sortingOrder(), c.order);
        } else {
            // Sprite layers are plain scene objects at their depth, not under the canvas.
            EXPECT_EQ(t.parent(), nullptr);
            EXPECT_EQ(t.localPosition().z, static_cast<float>(c.order));
            EXPECT_EQ(t.gameObject().GetComponent<engine::Canvas>(), nullptr);
        }
    }
}

TEST_F(ViewManager, ScreensLoadUnderTheirLayers) {
    struct Case {
        const char* key;
        int layer;
    };
    for (Case c : {Case{ViewNames::MAIN_VIEW, 1}, Case{ViewNames::BATTLE_VIEW, 80}, Case{ViewNames::RESULT_VIEW, 80},
                   Case{ViewNames::DIALOG_VIEW, 90}, Case{ViewNames::DIALOGUE_VIEW, 100}, Case{ViewNames::TIP_VIEW, 130},
                   Case{ViewNames::TASK_VIEW, 80}, Case{ViewNames::LEVEL_VIEW, 90}}) {
        SCOPED_TRACE(c.key);
        engine::LogCapture logs;
        ui().ShowView(c.key);
        BaseView* v = ui().GetView<BaseView>(c.key);
        ASSERT_NE(v->Root(), nullptr);
        // Compared by address: a layer missing from the table would yield a fresh error object and
        // fail here.
        EXPECT_EQ(v->Root()->transform().parent(), &ui().GetLayerTran(c.layer));
        EXPECT_FALSE(logs.Contains("resource error"));
    }
}

// The screen values are those of the 1080 x 1920 reference frame, whatever the output's pixels (the
// headless output is 540 x 960): the ship's reach and the viruses' re-entry depend on them.
TEST_F(ViewManager, ScreenValuesAreThoseOfTheReferenceFrame) {
    // This local hides the fixture's ui() method for the rest of the test.
    UIManager& ui = UIManager::Instance();
    EXPECT_FLOAT_EQ(UIManager::Screen_WF, 5.4f);
    // Half of 1080 is 540 pixels, which at 100 pixels to a world unit is 5.4; half of 1920 gives
    // 9.6 in the same way. uiHeightHalf stays in pixels, hence 960.
    EXPECT_FLOAT_EQ(ui.screenWideHalf(), 5.4f);
    EXPECT_FLOAT_EQ(ui.screenHeightHalf(), 9.6f);
    EXPECT_FLOAT_EQ(ui.uiHeightHalf(), 960.0f);
    EXPECT_FLOAT_EQ(ui.originalHeightHalf(), 9.6f);
}
