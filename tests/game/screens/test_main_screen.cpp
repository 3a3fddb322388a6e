// The main screen in the whole game: the start press and its guard, the counters, the chapter code, the
// red dots and finger hints, the coin pulse, the out animation with its hide, and where the widgets sit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"
#include "game/screens/main/MainMediator.h"
#include "game/screens/main/MainView.h"

namespace {

using UN = UINotifications;
using VN = ViewNames;

class MainScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        view = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsShow());
        mediator = GameFacade::Instance().RetrieveMediator<MainMediator>(UN::MAIN);
        ASSERT_NE(mediator, nullptr);
    }
    void TearDown() override {
        UIManager::Instance().SetPropertyViewShow(false);
        engine::Time::timeScale = 1;
    }

    static void Send(const std::string& name) { GameFacade::Instance().SendNotification(name); }
    static void Send(const std::string& name, bool body) { GameFacade::Instance().SendNotification(name, body); }
    /// Hides the screen as a level start does, then shows it again as the return to the main screen does.
    void HideAndReopen() {
        UIManager::Instance().HideView(VN::MAIN_VIEW, UN::MAIN_HIDE);
        game.Step(30);
        UIManager::Instance().ShowView(VN::MAIN_VIEW, UN::MAIN_INIT);
    }
    /// The names traced from `from` on.
    std::vector<std::string> NamesFrom(size_t from) const {
        std::vector<std::string> names;
        for (size_t i = from; i < game.Trace().size(); ++i) names.emplace_back(game.Trace()[i].name);
        return names;
    }
    static std::vector<std::string> StartNames(const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const auto& n : names)
            if (n == "GAME_START" || n == "BG_ZOOM" || n == "BATTLE_START_GAME" || n == "PROPERTY_HIDE_VIEW")
                out.push_back(n);
        return out;
    }

    GameHarness game{GameHarness::ReturningPlayer()};
    MainView* view = nullptr;
    MainMediator* mediator = nullptr;
};

TEST_F(MainScreen, APressStartsTheLevelInOrderAndStoresThePressPosition) {
    size_t from = game.Trace().size();
    game.Tap({540, 1100});
    EXPECT_EQ(StartNames(NamesFrom(from)), (std::vector<std::string>{"GAME_START", "BG_ZOOM", "BATTLE_START_GAME"}));
    for (size_t i = from; i < game.Trace().size(); ++i)
        if (game.Trace()[i].name == "BG_ZOOM") {
            EXPECT_EQ(game.Trace()[i].body, "false");
        }
    EXPECT_FLOAT_EQ(GameData::ClickStartPos.x, 540.0f);
    EXPECT_FLOAT_EQ(GameData::ClickStartPos.y, 1100.0f);
    EXPECT_FLOAT_EQ(GameData::ClickStartPos.z, 0.0f);
}

TEST_F(MainScreen, TheStartAreaWaitsOneSecondAfterTheNextInit) {
    game.Tap({540, 1100});
    ASSERT_EQ(game.Count("GAME_START"), 1);
    EXPECT_FALSE(view->eventStart->gameObject().activeSelf());
    // Back on the main screen, as the return from a level leaves it.
    GameData::GameState = GameStateType::Main;
    engine::Time::timeScale = 1;
    HideAndReopen();
    // 0.9 s after the init a press does nothing.
    game.Step(54);
    size_t from = game.Trace().size();
    game.Tap({540, 1100});
    EXPECT_TRUE(StartNames(NamesFrom(from)).empty());
    EXPECT_FALSE(view->eventStart->gameObject().activeSelf());
    // From 1 s on it starts the level again.
    game.Step(6);
    EXPECT_TRUE(view->eventStart->gameObject().activeSelf());
    from = game.Trace().size();
    game.Tap({540, 1100});
    EXPECT_EQ(StartNames(NamesFrom(from)), (std::vector<std::string>{"GAME_START", "BG_ZOOM", "BATTLE_START_GAME"}));
}

TEST_F(MainScreen, WithTheUpgradePanelRaisedAPressOnlyLowersIt) {
    UIManager::Instance().SetPropertyViewShow(true);
    size_t from = game.Trace().size();
    game.Tap({540, 1100});
    EXPECT_EQ(StartNames(NamesFrom(from)), std::vector<std::string>{"PROPERTY_HIDE_VIEW"});
    for (size_t i = from; i < game.Trace().size(); ++i)
        if (game.Trace()[i].name == "PROPERTY_HIDE_VIEW") {
            EXPECT_EQ(game.Trace()[i].body, "false");
        }
    EXPECT_EQ(game.Count("GAME_START"), 0);
}

TEST_F(MainScreen, StartGameNotificationStartsLikeAPressAtTheOrigin) {
    GameData::ClickStartPos = {3, 4, 5};
    size_t from = game.Trace().size();
    Send(UN::MAIN_START_GAME);
    EXPECT_EQ(StartNames(NamesFrom(from)), (std::vector<std::string>{"GAME_START", "BG_ZOOM", "BATTLE_START_GAME"}));
    EXPECT_EQ(GameData::ClickStartPos, (engine::Vec3{0, 0, 0}));
}

TEST_F(MainScreen, CountersFollowTheirNotificationsThroughTheUnitFormatter) {
    struct Case {
        float value;
        const char* shown;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1500, "1.5K"}, Case{1999, "1.9K"}, Case{2500000, "2.5M"}}) {
        GameData::CurCoin = c.value;
        Send(UN::SET_COIN);
        EXPECT_EQ(view->txtCoin->text(), c.shown) << c.value;
        EXPECT_EQ(view->txtCoin->text(), GameUtils::FloatToUnit(c.value));
        GameData::CurDiamond = c.value;
        Send(UN::SET_DIAMOND);
        EXPECT_EQ(view->txtDiamond->text(), c.shown) << c.value;
    }
    // The setters of the game state send the notifications themselves.
    GameData::SetCurCoin(12345);
    EXPECT_EQ(view->txtCoin->text(), "12.3K");
}

TEST_F(MainScreen, TheLevelButtonShowsTheChapterCode) {
    struct Case {
        int level;
        const char* code;
    };
    for (const Case& c : {Case{1, "ARI"}, Case{5, "ARI"}, Case{6, "TAU"}, Case{20, "GEN"}, Case{21, "CMC"},
                          Case{200, "PSC"}, Case{201, "EXT"}, Case{999, "EXT"}}) {
        EXPECT_EQ(MainMediator::ChapterCode(c.level), c.code) << c.level;
        GameData::CurLevel = c.level - 1;
        Send(UN::MAIN_INIT);
        EXPECT_EQ(view->txtLevelName->text(), c.code) << c.level;
    }
    // Above the last bound the label keeps what it showed.
    GameData::CurLevel = 999;
    Send(UN::MAIN_INIT);
    EXPECT_EQ(view->txtLevelName->text(), "EXT");
}

TEST_F(MainScreen, RedDotsFollowTheirNotifications) {
    GameData::CurLevel = 20;  // shown level 21: side bar, tasks and item shop present
    Send(UN::MAIN_INIT);
    ASSERT_TRUE(view->btnExtend->gameObject().activeSelf());
    ASSERT_FALSE(mediator->IsExtend());
    Send(UN::MAIN_PROPSHOP_TIP, true);
    EXPECT_TRUE(view->tranPropTip->gameObject().activeSelf());
    EXPECT_TRUE(view->objExtendTip->activeSelf());
    Send(UN::MAIN_PROPSHOP_TIP, false);
    EXPECT_FALSE(view->tranPropTip->gameObject().activeSelf());
    EXPECT_EQ(view->objExtendTip->activeSelf(), view->tranTaskTip->gameObject().activeSelf());
    // The side-bar dot never shows while the side bar is out.
    view->btnExtend->onClick.Invoke();
    ASSERT_TRUE(mediator->IsExtend());
    Send(UN::MAIN_PROPSHOP_TIP, true);
    EXPECT_FALSE(view->objExtendTip->activeSelf());
    Send(UN::MAIN_EXTEND_INACTIVE);
    EXPECT_FALSE(mediator->IsExtend());
    EXPECT_TRUE(view->objExtendTip->activeSelf());
    // Below level 8 the task dot stays off.
    GameData::CurLevel = 3;
    Send(UN::MAIN_TASK_TIP);
    EXPECT_FALSE(view->tranTaskTip->gameObject().activeSelf());
}

TEST_F(MainScreen, TheItemShopFingerBouncesFifteenUnitsInHalfASecond) {
    GameData::CurLevel = 19;  // shown level 20: the side bar comes out and the finger shows once
    Send(UN::MAIN_INIT);
    engine::RectTransform* finger = view->tranPropUnlockTip;
    game.Step(1);
    ASSERT_TRUE(finger->gameObject().activeSelf());
    const float home = finger->anchoredPosition().x;
    game.Step(30);
    EXPECT_NEAR(finger->anchoredPosition().x, home - 15, 1.5f);
    game.Step(30);
    EXPECT_NEAR(finger->anchoredPosition().x, home, 1.5f);
}

TEST_F(MainScreen, HintFollowsItsNotification) {
    Send(UN::MAIN_TIP_SET_ACTIVE, false);
    EXPECT_FALSE(view->objShootText->activeSelf());
    Send(UN::MAIN_TIP_SET_ACTIVE, true);
    EXPECT_TRUE(view->objShootText->activeSelf());
}

TEST_F(MainScreen, CoinArrivalsWithinATenthOfASecondGiveOnePulse) {
    game.Step(40);  // past the in animation
    const float base = view->traIcon->localScale().x;
    for (int i = 0; i < 3; ++i) {
        Send(UN::VIEW_GET_COIN_ANI);
        game.Step(1);
    }
    EXPECT_EQ(engine::Tweens::Count(view->traIcon), 1);
    EXPECT_GT(view->traIcon->localScale().x, base);
    game.Step(6);
    EXPECT_FLOAT_EQ(view->traIcon->localScale().x, base);
    EXPECT_EQ(engine::Tweens::Count(view->traIcon, true), 0);
}

TEST_F(MainScreen, TheOutAnimationPlaysAndTheRootHidesAfterThreeTenths) {
    UIManager::Instance().HideView(VN::MAIN_VIEW, UN::MAIN_HIDE);
    EXPECT_EQ(view->ani->currentStateName(), MainView::ANIM_OUT);
    game.Step(17);
    EXPECT_TRUE(view->Root()->activeSelf());
    game.Step(2);
    EXPECT_FALSE(view->Root()->activeSelf());
    EXPECT_FALSE(view->IsShow());
    UIManager::Instance().ShowView(VN::MAIN_VIEW, UN::MAIN_INIT);
    EXPECT_EQ(view->ani->currentStateName(), MainView::ANIM_IN);
    EXPECT_TRUE(view->Root()->activeSelf());
}

TEST_F(MainScreen, WidgetsSitWhereTheLayoutPutsThem) {
    GameData::SetCurCoin(1500);
    game.Step(60);  // past the in animation
    // Only the main screen and the background: the layers above are left out of the picture.
    UIManager& ui = UIManager::Instance();
    for (int order : {60, 80, 90, 100, 120, 130}) ui.GetLayerTran(order).gameObject().SetActive(false);
    auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
    ASSERT_NE(backend, nullptr);
    game.app().renderSystem().Render(game.app().scene(), *backend);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(backend->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/screens_main.png");
    auto pixel = [&](int x, int y) {
        Uint32 v = 0;
        std::memcpy(&v, static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + shot->format->BytesPerPixel * x,
                    shot->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(v, shot->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    // Half-size pixels of UI points given from the top left.
    auto at = [&](float x, float yFromTop) { return pixel(static_cast<int>(x / 2), static_cast<int>(yFromTop / 2)); };
    auto count = [&](float x0, float y0, float x1, float y1, auto pred) {
        int n = 0, total = 0;
        for (float y = y0; y <= y1; y += 4)
            for (float x = x0; x <= x1; x += 4) {
                ++total;
                if (pred(at(x, y))) ++n;
            }
        return static_cast<float>(n) / static_cast<float>(total);
    };
    auto green = [](std::array<int, 3> c) { return c[1] > 150 && c[1] > c[0] + 40 && c[1] > c[2] + 30; };
    auto blue = [](std::array<int, 3> c) { return c[2] > 170 && c[2] > c[0] + 60; };
    auto gold = [](std::array<int, 3> c) { return c[0] > 200 && c[1] > 150 && c[2] < 120; };
    auto white = [](std::array<int, 3> c) { return c[0] > 220 && c[1] > 220 && c[2] > 220; };
    // The coin counter: the coin icon at its left end (top left), the green plus at its right end.
    EXPECT_GT(count(40, 66, 95, 106, gold), 0.4f);
    EXPECT_GT(count(345, 72, 375, 100, green), 0.35f);
    // The diamond counter's plus, top right.
    EXPECT_GT(count(985, 72, 1015, 100, green), 0.35f);
    // The counter's figure "1.5K" in white between icon and plus.
    EXPECT_GT(count(180, 60, 300, 120, white), 0.05f);
    // The level button: blue, centred under the title, with its white code.
    EXPECT_GT(count(360, 700, 720, 760, blue), 0.4f);
    EXPECT_GT(count(440, 660, 640, 730, white), 0.05f);
    // The collector's green collect button, top right.
    EXPECT_GT(count(880, 452, 1000, 500, green), 0.4f);
    // The title's gold letters.
    EXPECT_GT(count(200, 500, 880, 620, gold), 0.15f);
    // The start area itself draws nothing: the middle shows the background, no widget.
    EXPECT_LT(count(400, 900, 680, 1000, blue), 0.2f);
}

}  // namespace

namespace {
// The side bar at the lucky-draw level: extended on its own, every button revealed.
TEST_F(MainScreen, AtTheLuckyDrawLevelTheSideBarComesOut) {
    GameData::CurLevel = 25;
    Send(UN::MAIN_INIT);
    EXPECT_TRUE(mediator->IsExtend());
    EXPECT_TRUE(view->btnTask->gameObject().activeSelf());
    EXPECT_TRUE(view->btnProp->gameObject().activeSelf());
    EXPECT_TRUE(view->btnLuckDrawBox->gameObject().activeSelf());
    EXPECT_TRUE(view->tranDiamondOffline->gameObject().activeSelf());
    EXPECT_TRUE(view->btnExtendClose->gameObject().activeSelf());
    game.Step(40);
    auto* bar = view->btnExtend->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(bar->anchoredPosition().x, MainMediator::EXTEND_X_EXTENDED);
    UIManager& ui = UIManager::Instance();
    for (int order : {60, 80, 90, 100, 120, 130}) ui.GetLayerTran(order).gameObject().SetActive(false);
    auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
    ASSERT_NE(backend, nullptr);
    game.app().renderSystem().Render(game.app().scene(), *backend);
    backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/screens_main_sidebar.png");
}
}  // namespace

namespace {
TEST_F(MainScreen, TheResourceHoldsEveryBoundPath) {
    game.Step(40);  // the in animation ends on the layout's pose
    engine::Transform& root = view->Root()->transform();
    const std::string bar = "root_extent/btn_extend/img_extend/Button/";
    for (const std::string& path :
         {std::string("TranCoin/TxtCoin"), std::string("TranCoin/ImgIcon"), std::string("TranCoin/BtnAdd"),
          std::string("ShootText"), std::string("BtnStart"), std::string("TranDiamond/TxtDiamond"),
          std::string("TranDiamond/BtnAdd"), std::string("TranDiamond/ImgDiamond"),
          std::string("TranOffline/ImgOffline/BtnGet"), std::string("TranOffline/ImgOffline/ImgBg"),
          std::string("TranOffline/ImgOffline/ImgProgress"), std::string("TranOffline/ImgOffline/TxtCost"),
          std::string("TranOffline/ImgOffline/TxtTime"), std::string("TranOffline/ImgOffline/TxtTip"),
          std::string("BtnShop"), std::string("BtnLevel"), std::string("root_extent/btn_extend/btn_extend"),
          std::string("root_extent/btn_extend/img_redtip"), bar + "BtnTask/ImgTip", bar + "BtnTask/ImgFinger",
          bar + "BtnProp/ImgTip", bar + "BtnProp/ImgFinger", bar + "BtnRate", bar + "BtnCar",
          bar + "BtnLuckyBox/img_bg_0", bar + "BtnLuckyBox/img_bg_1", bar + "BtnLuckyBox/txt_time",
          bar + "BtnLuckyBox/ImgFinger", bar + "BtnLuckyBox/ImgTip", bar + "TranDiamondOffline/BtnGet/img_bg",
          bar + "TranDiamondOffline/BtnGet/ImgFinger", bar + "TranDiamondOffline/img_bg_0/TxtFree",
          bar + "TranDiamondOffline/img_bg_0/TxtCost/ImgDiamond", bar + "TranDiamondOffline/TxtTime"})
        EXPECT_NE(root.Find(path), nullptr) << path;
    // The bound widgets are the resource's own objects, not stand-ins.
    EXPECT_EQ(&view->btnOffline->transform(), root.Find("TranOffline/ImgOffline/BtnGet"));
    EXPECT_EQ(view->txtLevelName->gameObject().name(), "TxtLevelName");
    // Fly-ins on other screens aim at the counters' icons.
    EXPECT_FLOAT_EQ(GameData::CoinRecoverTopLeftPos.x, view->traIcon->position().x);
    EXPECT_FLOAT_EQ(GameData::DiamondRecoverTopLeftPos.y, view->traDiamondIcon->position().y);
    EXPECT_LT(GameData::CoinRecoverTopLeftPos.x, 0.0f);
    EXPECT_GT(GameData::DiamondRecoverTopLeftPos.x, 0.0f);
    EXPECT_GT(GameData::CoinRecoverTopLeftPos.y, 8.0f);
}
}  // namespace
