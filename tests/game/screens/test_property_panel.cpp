// The upgrade panel in the whole game: the locked weapon tab, tab presses that lift and lower the ship,
// price buttons (coins, top level, the free offer's video, the coin exchange) through the real upgrade
// command, hint marks and guide fingers, an init that comes while a tab is open, and the layout.
#include <gtest/gtest.h>

#include "ShotSampling.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Time.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/role/Player.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/GuideManager.h"
#include "game/screens/main/MainMediator.h"
#include "game/screens/main/MainView.h"
#include "game/screens/property/PropertyMediator.h"
#include "game/screens/property/PropertyView.h"
#include "game/screens/property/UIWeaponItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include <algorithm>
#include "game/services/DesktopVideoService.h"
#include "game/services/ServiceEvents.h"
#include "game/services/Services.h"

namespace {

using UN = UINotifications;
using CN = CommandNotifications;
using VN = ViewNames;
using PM = PropertyMediator;

// Gives the part of the sprite's name after its last slash. A name without a slash comes back
// whole, because rfind then gives npos and npos + 1 wraps to 0. A null image or one without a
// sprite gives "", so a comparison with a sprite constant fails as a normal test failure instead
// of reading through null.
std::string SpriteName(const engine::Image* image) {
    if (!image || !image->sprite()) return "";
    const std::string& path = image->sprite()->name;
    return path.substr(path.rfind('/') + 1);
}

// Each test gets its own booted game, driven by Press or Tap, notifications and Step. Checks read
// the view's widgets, the static GameData fields and the notification trace. The usual pattern is
// to store game.Trace().size(), act, then count the names traced since that point.
class PropertyPanel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        // Videos count as watched unless a test sets another mode.
        SetVideo(VideoMode::Finished);
        // The view and mediator can be looked up only after the boot, and every helper below uses
        // them, so a missing one ends the set-up here.
        view = UIManager::Instance().GetView<PropertyView>(VN::PROPERTY_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsShow());
        mediator = GameFacade::Instance().RetrieveMediator<PropertyMediator>(UN::PROPERTY);
        ASSERT_NE(mediator, nullptr);
        // Round prices: fire rate 60/70/80, fire power 50/55/60, coin value 150/171/300, offline 200/228/400.
        ConfigManager& c = ConfigManager::Instance();
        // The tables are replaced so the expected numbers don't depend on the shipped
        // configuration. Each has three rows and levels count from 0, so level 2 is the top. A
        // CoinLevelJson row holds coin value, its price, offline earning, its price: level 0 shows
        // 4 for 150 and 6 for 200, level 1 shows 5 for 171 and 7.5 for 228.
        c.CoinCostRateStruct = {CoinCostRateStruct{1, 1, 1, 1, 1, 1}};
        c.FireSpeedJson = {{10, "60"}, {12, "70"}, {14, "80"}};
        c.FirePowerJson = {{"10", "50"}, {"11", "55"}, {"12", "60"}};
        c.CoinLevelJson = {{4, "150", 6, "200"}, {5, "171", 7.5, "228"}, {6, "300", 8, "400"}};
        GameData::FireSpeedLevel = GameData::FirePowerLevel = GameData::CoinCountLevel = GameData::CoinOffLineLevel = 0;
        // -1 means no free offer. The other values used here follow tab * 2 + row.
        GameData::FreeUpGradeIndex = -1;
        // Levels count from 0, so 5 is shown as level 6, the first at which the weapon tab is
        // open.
        GameData::CurLevel = 5;
        GameData::CurCoin = 0;
        GuideManager::Instance().ResetState();
        // Sent after the tables and fields above are set, so the rows are filled from them.
        Init();
        game.Step(30);  // past the in animation
    }
    void TearDown() override {
        // The UI manager is a singleton and timeScale is static, so what a test leaves in them
        // would reach the next test in the same process.
        UIManager::Instance().SetPropertyViewShow(false);
        engine::Time::timeScale = 1;
    }

    // The cast checks that the desktop video service is the one in place, since the mode is set on
    // that class. A failed ASSERT here ends this helper, not the test that called it.
    static void SetVideo(VideoMode mode) {
        auto* video = dynamic_cast<DesktopVideoService*>(&Services::Video());
        ASSERT_NE(video, nullptr);
        video->SetMode(mode);
    }
    static void Send(const std::string& name) { GameFacade::Instance().SendNotification(name); }
    void Init() { Send(UN::PROPERTY_INIT); }
    // Writing CurCoin alone changes no widget; the SET_COIN that follows makes the panel redraw
    // prices, colours and hint marks. Tests that write other GameData fields directly often call
    // this last for the same reason.
    void Coins(float coins) {
        GameData::CurCoin = coins;
        Send(UN::SET_COIN);
    }
    /// The names traced from `from` on.
    std::vector<std::string> NamesFrom(size_t from) const {
        // The names are copied into strings, so the result stays valid while the trace goes on
        // growing.
        std::vector<std::string> names;
        for (size_t i = from; i < game.Trace().size(); ++i) names.emplace_back(game.Trace()[i].name);
        return names;
    }
    int CountFrom(size_t from, const std::string& name) const {
        int n = 0;
        // The comparison gives 0 or 1, which is added to the count.
        for (const auto& s : NamesFrom(from)) n += s == name;
        return n;
    }
    // Reads the "type" of each recorded analytics event whose id is "Click", in order. An event
    // without a type gives an empty string, so it still shows up in the comparison.
    static std::vector<std::string> Clicks() {
        std::vector<std::string> types;
        for (const auto& e : ServiceEvents::Of("analytics", "OnEvent"))
            if (e.value("id", "") == "Click") types.push_back(e["params"].value("type", ""));
        return types;
    }
    static float ShipY() {
        // Without a leader the height reads 0, which could make a before and after comparison pass
        // with no ship; the first lift test therefore asserts that the leader exists.
        engine::Transform* ship = RoleManager::Instance().GetLeader();
        return ship ? ship->position().y : 0.0f;
    }
    // Looks at the whole parent chain, so an active widget inside a hidden panel counts as not
    // shown. Null also counts as not shown. Checks that need an object's own flag use activeSelf
    // instead.
    bool Shown(const engine::Component* c) const { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const engine::Transform* t) { return t && t->gameObject().activeInHierarchy(); }
    void PressTab(int tab) {
        // Calls the button directly, with no pointer or raycast, so a widget lying over the tab
        // would go unnoticed. WeaponTab::TapOn covers that side.
        view->btnPropertys[tab]->Press();
        game.Step(20);  // the lift, lower and animations end
    }
    void OpenTab(int tab) {
        // Pressing the tab that is already open closes it, so the press is sent only when another
        // tab, or none (-1), is open.
        if (mediator->index() != tab) PressTab(tab);
    }
    // Renders the current scene off screen, saves it beside the test binaries and returns the
    // pixels for the colour checks. The shared pointer owns the surface and releases it with
    // SDL_FreeSurface.
    std::shared_ptr<SDL_Surface> Shoot(const std::string& file) {
        UIManager& ui = UIManager::Instance();
        // These layers are switched off so that nothing on them counts in the pixel shares, and
        // are switched on again after the shot.
        for (int order : {60, 90, 100, 120, 130}) ui.GetLayerTran(order).gameObject().SetActive(false);
        auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
        if (!backend) return nullptr;
        game.app().renderSystem().Render(game.app().scene(), *backend);
        backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/" + file);
        for (int order : {60, 90, 100, 120, 130}) ui.GetLayerTran(order).gameObject().SetActive(true);
        return std::shared_ptr<SDL_Surface>(backend->ReadPixels(), SDL_FreeSurface);
    }

    // The harness is a member, so it is built before SetUp runs and lives as long as the fixture.
    // The two pointers below are borrowed from the game and not freed here.
    GameHarness game{GameHarness::ReturningPlayer()};
    PropertyView* view = nullptr;
    PropertyMediator* mediator = nullptr;
};

// Tries both sides of the boundary: index 4 is shown as level 5 and stays locked, index 5 is shown
// as level 6 and opens.
TEST_F(PropertyPanel, TheWeaponTabOpensWithShownLevelSix) {
    struct Case {
        int curLevel;
        bool open;
    };
    for (Case c : {Case{4, false}, Case{5, true}, Case{30, true}}) {
        SCOPED_TRACE(c.curLevel);
        GameData::CurLevel = c.curLevel;
        // The lock is worked out again on an init, so the new level has to be in place first.
        Init();
        EXPECT_EQ(view->btnPropertys[1]->gameObject().activeSelf(), c.open);
        // The lock and the tab button swap places: exactly one of the two is active.
        EXPECT_EQ(view->objLock->activeSelf(), !c.open);
    }
    GameData::CurLevel = 4;
    Init();
    const auto* lock = view->Root()->transform().Find("TranProperty/ImgLock/TxtLock");
    ASSERT_NE(lock, nullptr);
    // The label names the level as the player sees it, one above the index that opens the tab.
    EXPECT_EQ(lock->gameObject().GetComponent<engine::Text>()->text(), "Level 6");
}

TEST_F(PropertyPanel, TabTwoLiftsTheShipAndASecondPressLowersIt) {
    ASSERT_NE(RoleManager::Instance().GetLeader(), nullptr);
    // Taken while the panel is closed; the later heights are measured from it.
    const float home = ShipY();
    ServiceEvents::ClearRecorded();
    size_t from = game.Trace().size();
    PressTab(2);
    // The lift is 1.7 world units, checked after PressTab's 20 steps, when the movement has ended.
    EXPECT_NEAR(ShipY(), home + 1.7f, 1e-4f);
    EXPECT_EQ(mediator->index(), 2);
    EXPECT_TRUE(Shown(view->tranCoin));
    EXPECT_FALSE(Shown(view->tranMain));
    EXPECT_FALSE(Shown(view->tranWeapon));
    EXPECT_TRUE(UIManager::Instance().GetPropertyViewShow());
    EXPECT_EQ(view->ani->currentStateName(), PM::ANIM_TAB_UP);
    // This notification goes out once when the panel opens from closed. The closing press below
    // and the tab switches in the next test expect none.
    EXPECT_EQ(CountFrom(from, UN::MAIN_EXTEND_INACTIVE), 1);
    // The chosen tab's button changes its sprite and the others keep the unselected one, so both
    // sides are checked.
    EXPECT_EQ(SpriteName(view->btnPropertys[2]->gameObject().GetComponent<engine::Image>()), PM::PROP_SELECT);
    EXPECT_EQ(SpriteName(view->btnPropertys[0]->gameObject().GetComponent<engine::Image>()), PM::PROP_UNSELECT);
    auto* main = GameFacade::Instance().RetrieveMediator<MainMediator>(UN::MAIN);
    auto* mainView = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(mainView->objShootText->activeSelf());  // the drag hint steps aside
    EXPECT_EQ(Clicks(), std::vector<std::string>{"金币离线Tab"});

    from = game.Trace().size();
    PressTab(2);
    EXPECT_NEAR(ShipY(), home, 1e-4f);
    // -1 is the mediator's index for no open tab.
    EXPECT_EQ(mediator->index(), -1);
    EXPECT_FALSE(Shown(view->tranCoin));
    EXPECT_FALSE(UIManager::Instance().GetPropertyViewShow());
    EXPECT_EQ(view->ani->currentStateName(), PM::ANIM_TAB_DOWN);
    EXPECT_EQ(CountFrom(from, UN::MAIN_EXTEND_INACTIVE), 0);
    EXPECT_TRUE(mainView->objShootText->activeSelf());
    // The closing press also records a click, of the type that opening tab 0 records, so the list
    // grows by one here.
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"金币离线Tab", "主武器Tab"}));
}

// The lift belongs to the panel and not to a tab. Were it applied at each opening, the three
// presses would leave the ship 5.1 above home instead of 1.7.
TEST_F(PropertyPanel, SwitchingTabsKeepsTheShipAndThePanelUp) {
    const float home = ShipY();
    ServiceEvents::ClearRecorded();
    PressTab(0);
    // Taken after the first opening, so the one notification that opening sends is left out of the
    // count.
    size_t from = game.Trace().size();
    PressTab(1);
    PressTab(2);
    EXPECT_NEAR(ShipY(), home + 1.7f, 1e-4f);
    EXPECT_EQ(CountFrom(from, UN::MAIN_EXTEND_INACTIVE), 0);
    EXPECT_TRUE(UIManager::Instance().GetPropertyViewShow());
    EXPECT_TRUE(Shown(view->tranCoin));
    EXPECT_FALSE(Shown(view->tranWeapon));
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"主武器Tab", "副武器Tab", "金币离线Tab"}));
    // The close from another screen: no analytics, the ship comes down once.
    Send(UN::PROPERTY_HIDE_VIEW);
    game.Step(20);
    EXPECT_NEAR(ShipY(), home, 1e-4f);
    // Still the three tab presses: a close by notification adds no click.
    EXPECT_EQ(Clicks().size(), 3u);
    EXPECT_FALSE(UIManager::Instance().GetPropertyViewShow());
    // With no tab open the hide must leave the ship alone; lowering it again would put it 1.7
    // below home.
    Send(UN::PROPERTY_HIDE_VIEW);  // nothing open: nothing moves
    game.Step(20);
    EXPECT_NEAR(ShipY(), home, 1e-4f);
}

// An init resets the mediator's index to -1. If it did so without the rest of the close, the panel
// flag and the raised ship would be left behind with no open tab to undo them.
TEST_F(PropertyPanel, AnInitWhileATabIsOpenClosesItLikeTheHide) {
    auto* mainView = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
    const float home = ShipY();
    PressTab(0);
    ASSERT_TRUE(UIManager::Instance().GetPropertyViewShow());
    // The coin exchange answers an exchange with an init.
    size_t from = game.Trace().size();
    Init();
    game.Step(20);
    EXPECT_EQ(mediator->index(), -1);
    EXPECT_FALSE(Shown(view->tranMain));
    EXPECT_FALSE(UIManager::Instance().GetPropertyViewShow());
    EXPECT_NEAR(ShipY(), home, 1e-4f);
    EXPECT_EQ(view->ani->currentStateName(), PM::ANIM_TAB_DOWN);
    // The main screen is told once that its hint may return, and the next check sees that hint
    // active.
    EXPECT_EQ(CountFrom(from, UN::MAIN_TIP_SET_ACTIVE), 1);
    EXPECT_TRUE(mainView->objShootText->activeSelf());
    // The ship is lifted once at the next opening, not twice.
    PressTab(0);
    EXPECT_NEAR(ShipY(), home + 1.7f, 1e-4f);
    Init();
    game.Step(20);
    EXPECT_NEAR(ShipY(), home, 1e-4f);
    // The start area works again: one press starts the level.
    game.Step(60);
    from = game.Trace().size();
    game.Tap({540, 1100});
    EXPECT_EQ(CountFrom(from, CN::GAME_START), 1);
    // With the panel already closed the tap goes to the start itself, with no hide in between.
    EXPECT_EQ(CountFrom(from, UN::PROPERTY_HIDE_VIEW), 0);
}

TEST_F(PropertyPanel, AStartPressWithATabOpenOnlyClosesIt) {
    const float home = ShipY();
    // Waiting first matters: with the guard still running, a missing GAME_START would prove
    // nothing about the open tab.
    game.Step(60);  // the main screen's start guard
    PressTab(2);
    size_t from = game.Trace().size();
    game.Tap({540, 1100});
    // Lets the close finish, so the height is back at home before it is compared and before the
    // second tap.
    game.Step(20);
    EXPECT_EQ(CountFrom(from, CN::GAME_START), 0);
    EXPECT_EQ(mediator->index(), -1);
    EXPECT_NEAR(ShipY(), home, 1e-4f);
    // Counting starts again so that only the second tap is judged: the first closed the panel,
    // this one starts the level.
    from = game.Trace().size();
    game.Tap({540, 1100});
    EXPECT_EQ(CountFrom(from, CN::GAME_START), 1);
}

// Tests the price boundary from both sides. For fire rate, 59 coins give a red price and open the
// exchange, while 60 give a white one, upgrade, and leave 0.
TEST_F(PropertyPanel, PriceColourAndPressFollowTheCoins) {
    struct Case {
        const char* what;
        int tab, row;
        float price;
        const char* upgrade;
    };
    for (Case c : {Case{"fire rate", 0, 0, 60, CN::MAIN_PORPERTY_UPGRADE}, Case{"fire power", 0, 1, 50, CN::MAIN_PORPERTY_UPGRADE},
                   Case{"coin value", 2, 0, 150, CN::COIN_PORPERTY_UPGRADE}, Case{"offline", 2, 1, 200, CN::COIN_PORPERTY_UPGRADE}}) {
        SCOPED_TRACE(c.what);
        // The first two cases share tab 0, so the tab stays open between them; the third case
        // switches to tab 2.
        OpenTab(c.tab);
        engine::Button* button = c.tab == 0 ? view->btnMainUpGrades[c.row] : view->btnCoinUpGrades[c.row];
        engine::Text* cost = c.tab == 0 ? view->txtMainUpGradeCosts[c.row] : view->txtCoinUpGradeCosts[c.row];
        // The upgrades of earlier cases raised their rows; at level 0 each row is back at the
        // price in its case. The redraw comes with the Coins call below.
        GameData::FireSpeedLevel = GameData::FirePowerLevel = GameData::CoinCountLevel = GameData::CoinOffLineLevel = 0;
        // One coin short: red, and the press opens the coin exchange.
        Coins(c.price - 1);
        EXPECT_EQ(cost->text(), GameUtils::FloatToUnit(c.price));
        EXPECT_EQ(cost->color(), PM::col);
        // Being short of coins changes only the text colour; the button keeps its active sprite
        // and still takes the press, which is how the exchange opens.
        EXPECT_EQ(SpriteName(button->gameObject().GetComponent<engine::Image>()), PM::UPGRADE_ACTIVE);
        size_t from = game.Trace().size();
        button->Press();
        EXPECT_EQ(CountFrom(from, UN::CONVERSION_INIT), 1);
        EXPECT_EQ(CountFrom(from, c.upgrade), 0);
        EXPECT_TRUE(UIManager::Instance().GetView<BaseView>(VN::CONVERSION_VIEW)->IsShow());
        // Closes the exchange before the same button is pressed again with enough coins.
        UIManager::Instance().HideView(VN::CONVERSION_VIEW);
        // Exactly enough: white, and the press upgrades.
        Coins(c.price);
        EXPECT_EQ(cost->color(), engine::Color::White());
        // A new starting point, so the CONVERSION_INIT of the first press does not count against
        // the second.
        from = game.Trace().size();
        button->Press();
        EXPECT_EQ(CountFrom(from, c.upgrade), 1);
        EXPECT_EQ(CountFrom(from, UN::CONVERSION_INIT), 0);
        EXPECT_EQ(mediator->propertyIndex(), c.row);
        // The price has been taken in full: exactly enough leaves nothing.
        EXPECT_FLOAT_EQ(GameData::CurCoin, 0.0f);
    }
    // The channels are stored from 0 to 1, so they are scaled by 255 to compare them with whole
    // numbers.
    EXPECT_NEAR(PM::col.r * 255, 139, 1e-3);
    EXPECT_NEAR(PM::col.g * 255, 41, 1e-3);
    EXPECT_NEAR(PM::col.b * 255, 41, 1e-3);
    EXPECT_FLOAT_EQ(PM::col.a, 1.0f);
}

// Follows one purchase through every place it must reach: the level field, the saved keys, the
// coins and the row's texts. Fire rate goes from level 0 to 1, 1000 coins become 940, the title
// reads Lv2 because it shows the level plus one, and the price turns from 60 to 70.
TEST_F(PropertyPanel, EachUpgradeRaisesItsLevelPriceAndSavedKey) {
    struct Case {
        const char* what;
        int tab, row;
        const char* key;
        // A pointer to the static field, so the check after the press reads the new level and not
        // a copy made with the table.
        int* level;
        const char* title;   // after the press
        const char* price;   // after the press
        const char* value;   // after the press
    };
    for (Case c : {Case{"fire rate", 0, 0, "FireSpeedLevel", &GameData::FireSpeedLevel, "Fire Rate(Lv2)", "70", nullptr},
                   Case{"fire power", 0, 1, "FirePowerLevel", &GameData::FirePowerLevel, "Fire Power(Lv2)", "55", nullptr},
                   Case{"coin value", 2, 0, "CoinCountLevel", &GameData::CoinCountLevel, "Coin Value(Lv2)", "171", "5"},
                   Case{"offline", 2, 1, "CoinOffLineLevel", &GameData::CoinOffLineLevel, "Daily Earning(Lv2)", "228", "7.5"}}) {
        SCOPED_TRACE(c.what);
        OpenTab(c.tab);
        Coins(1000);
        const float before = GameData::CurCoin;
        engine::Button* button = c.tab == 0 ? view->btnMainUpGrades[c.row] : view->btnCoinUpGrades[c.row];
        // Read from the label before the press, since the press replaces it with the next price.
        // UnitToFloat turns the shown text back into a number.
        const float price = GameUtils::UnitToFloat((c.tab == 0 ? view->txtMainUpGradeCosts : view->txtCoinUpGradeCosts)[c.row]->text());
        button->Press();
        EXPECT_EQ(*c.level, 1);
        // The default of -1 can't be mistaken for a saved level, so a key that was not written
        // fails the check.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), 1);
        EXPECT_FLOAT_EQ(GameData::CurCoin, before - price);
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("CurCoin", -1), before - price);
        auto& titles = c.tab == 0 ? view->txtMainUpGradeTitles : view->txtCoinUpGradeTitles;
        auto& costs = c.tab == 0 ? view->txtMainUpGradeCosts : view->txtCoinUpGradeCosts;
        auto& values = c.tab == 0 ? view->txtMainLevels : view->txtCoinLevels;
        EXPECT_EQ(titles[c.row]->text(), c.title);
        EXPECT_EQ(costs[c.row]->text(), c.price);
        // The fire rows have no fixed text in the table; they are compared after the loop with
        // what GameData formats for their level.
        if (c.value) {
            EXPECT_EQ(values[c.row]->text(), c.value);
        }
    }
    EXPECT_EQ(view->txtMainLevels[0]->text(), GameData::GetFireSpeedTxt(GameData::GetFireSpeedData()));
    EXPECT_EQ(view->txtMainLevels[1]->text(), GameData::GetFireTxt(GameData::GetFirePowerData()));
}

// At level 2 there is no fourth row to buy. Coins are plentiful, so only the top level can be what
// stops the purchase.
TEST_F(PropertyPanel, ARowAtItsTopLevelShowsMaxAndIgnoresPresses) {
    GameData::FireSpeedLevel = 2;   // of 3 rows
    GameData::CoinOffLineLevel = 2;  // of 3 rows
    // Index 0 is tab 0, row 0, the fire rate row that is already at its top.
    GameData::FreeUpGradeIndex = 0;  // an offer on a row at the top is not shown
    Coins(1e6f);
    OpenTab(0);
    for (auto [button, cost] : {std::pair{view->btnMainUpGrades[0], view->txtMainUpGradeCosts[0]},
                                std::pair{view->btnCoinUpGrades[1], view->txtCoinUpGradeCosts[1]}}) {
        // The texts are checked before the row's tab is opened, so the offline row is read while
        // tab 2 is still closed: the refresh fills the rows of hidden panels too.
        EXPECT_EQ(cost->text(), GameText::MAX);
        EXPECT_EQ(cost->text(), "Max");
        EXPECT_EQ(SpriteName(button->gameObject().GetComponent<engine::Image>()), PM::UPGRADE_INACTIVE);
        EXPECT_FALSE(button->enabled());
        // Opened before the trace position is taken, so the notifications of a tab switch don't
        // count as a reaction to the press.
        OpenTab(button == view->btnMainUpGrades[0] ? 0 : 2);
        size_t from = game.Trace().size();
        button->Press();
        // A disabled button sends nothing at all, not even the coin exchange.
        EXPECT_TRUE(NamesFrom(from).empty());
    }
    EXPECT_EQ(GameData::FireSpeedLevel, 2);
    // Level 2 is shown as Lv3.
    EXPECT_EQ(view->txtMainUpGradeTitles[0]->text(), "Fire Rate(Lv3)");
    // The other rows still sell.
    EXPECT_EQ(view->txtMainUpGradeCosts[1]->text(), "50");
    EXPECT_TRUE(view->btnCoinUpGrades[0]->enabled());
}

// The offer's index picks the row as tab * 2 + row: 1 is tab 0, row 1, and 4 is tab 2, row 0.
// Indices 2 and 3 belong to the weapon tab and are covered by its own tests.
TEST_F(PropertyPanel, TheFreeOfferPlaysAVideoAndUpgradesOnlyWhenWatched) {
    struct Case {
        int freeIndex, tab, row;
        const char* path;
        const char* upgrade;
    };
    for (Case c : {Case{0, 0, 0, "levelup_main_1", CN::MAIN_PORPERTY_UPGRADE_FREE},
                   Case{1, 0, 1, "levelup_main_2", CN::MAIN_PORPERTY_UPGRADE_FREE},
                   Case{4, 2, 0, "goldup1", CN::COIN_PORPERTY_UPGRADE_FREE},
                   Case{5, 2, 1, "goldup2", CN::COIN_PORPERTY_UPGRADE_FREE}}) {
        // The skipped run comes first and must leave the level at 0; the watched run then starts
        // from the same state.
        for (bool watched : {false, true}) {
            SCOPED_TRACE(std::string(c.path) + (watched ? " watched" : " skipped"));
            GameData::FireSpeedLevel = GameData::FirePowerLevel = GameData::CoinCountLevel = GameData::CoinOffLineLevel = 0;
            GameData::FreeUpGradeIndex = c.freeIndex;
            // No coins, so an upgrade can't have been paid for, and a white price can't come from
            // having enough.
            Coins(0);
            OpenTab(c.tab);
            engine::Button* button = c.tab == 0 ? view->btnMainUpGrades[c.row] : view->btnCoinUpGrades[c.row];
            engine::Image* icon = c.tab == 0 ? view->imgMainUpGradeIcons[c.row] : view->imgCoinUpGradeIcons[c.row];
            engine::Text* cost = c.tab == 0 ? view->txtMainUpGradeCosts[c.row] : view->txtCoinUpGradeCosts[c.row];
            EXPECT_EQ(cost->text(), "Free");
            EXPECT_EQ(cost->color(), engine::Color::White());
            EXPECT_EQ(SpriteName(button->gameObject().GetComponent<engine::Image>()), PM::UPGRADE_GREEN);
            // The offer swaps the coin icon for the video one, which has its own size. After the
            // press the icon must be the coin again, or the row would still look free.
            EXPECT_EQ(SpriteName(icon), PM::ADICON);
            auto size = icon->gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
            EXPECT_FLOAT_EQ(size.x, 77);
            EXPECT_FLOAT_EQ(size.y, 56.5f);
            EXPECT_EQ(SpriteName(view->tranUpGradeTips[c.tab]->gameObject().GetComponent<engine::Image>()), PM::FREE_UPGRADE_TIP);
            EXPECT_TRUE(Shown(view->tranUpGradeTips[c.tab]));
            // Set before the press, because the press is what starts the video.
            SetVideo(watched ? VideoMode::Finished : VideoMode::Skipped);
            // Clears what earlier runs recorded, so the count below is of this press's video
            // alone.
            ServiceEvents::ClearRecorded();
            size_t from = game.Trace().size();
            button->Press();
            // The result of the video reaches the panel within these steps; the upgrade or the
            // failure is counted after them.
            game.Step(3);
            auto shows = ServiceEvents::Of("ad", "Show");
            EXPECT_EQ(shows.size(), 1u);
            EXPECT_EQ(CountFrom(from, c.upgrade), watched ? 1 : 0);
            // Exactly one of the two notifications goes out, so each run checks both counts.
            EXPECT_EQ(CountFrom(from, CN::PORPERTY_UPGRADE_FREE_FAIL), watched ? 0 : 1);
            EXPECT_EQ(CountFrom(from, UN::CONVERSION_INIT), 0);
            const int level = c.tab == 0 ? (c.row == 0 ? GameData::FireSpeedLevel : GameData::FirePowerLevel)
                                         : (c.row == 0 ? GameData::CoinCountLevel : GameData::CoinOffLineLevel);
            EXPECT_EQ(level, watched ? 1 : 0);
            EXPECT_FLOAT_EQ(GameData::CurCoin, 0.0f);
            // Either way the offer is gone and the row sells for coins again.
            EXPECT_EQ(GameData::FreeUpGradeIndex, -1);
            EXPECT_NE(cost->text(), "Free");
            EXPECT_EQ(SpriteName(icon), PM::COINICON);
        }
    }
}

// One affordable row is enough for a tab's mark. Fire power at 50 is the cheapest on tab 0 and
// coin value at 150 the cheapest on tab 2, so 49 shows neither mark, 50 the first and 150 both.
TEST_F(PropertyPanel, HintMarksTellWhatCanBeBought) {
    Coins(49);
    EXPECT_FALSE(Shown(view->tranUpGradeTips[0]));
    EXPECT_FALSE(Shown(view->tranUpGradeTips[2]));
    // These GameData fields repeat the state of the marks as 0 or 1 and must change together with
    // them.
    EXPECT_EQ(GameData::isCanUpadteMain, 0);
    EXPECT_EQ(GameData::isCanUpadteCoin, 0);
    Coins(50);  // fire power
    EXPECT_TRUE(Shown(view->tranUpGradeTips[0]));
    EXPECT_EQ(SpriteName(view->tranUpGradeTips[0]->gameObject().GetComponent<engine::Image>()), PM::UPGRADE_TIP);
    EXPECT_EQ(GameData::isCanUpadteMain, 1);
    EXPECT_FALSE(Shown(view->tranUpGradeTips[2]));
    Coins(150);  // coin value
    EXPECT_TRUE(Shown(view->tranUpGradeTips[2]));
    EXPECT_EQ(GameData::isCanUpadteCoin, 1);
    EXPECT_FALSE(Shown(view->tranUpGradeTips[1]));
}

// The guide runs in two stages, fire power and then fire rate, each completed and saved by opening
// tab 0. The steps depend on each other, so their order can't be changed.
TEST_F(PropertyPanel, GuideFingersAndArrowsLeadToTheFirstFireUpgrades) {
    GameData::TutorialState = static_cast<int>(TutorialStateType::Finish);
    GuideManager::Start = true;
    // Five fire-power prices: the fire-power guide (1).
    Coins(250);
    Send(UN::PROPERTY_GOLD_REFRESH_GUIDE);
    ASSERT_EQ(GuideManager::Instance().IsGuideToUpgrade(), 1);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Shown(view->tranGuideTips[k])) << k;
    // Opening tab 0 completes this stage: the fingers go, the arrow appears inside the panel and
    // the done flag is saved.
    PressTab(0);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown(view->tranGuideTips[k])) << k;
    EXPECT_TRUE(Shown(view->upTranFire));
    EXPECT_FALSE(Shown(view->upTranSpeed));
    EXPECT_TRUE(GuideManager::Instance().FirePowerGuide);
    EXPECT_EQ(engine::Prefs::GetInt("FirePowerGuide", 0), 1);
    // A price press hides the arrow.
    view->btnMainUpGrades[1]->Press();
    EXPECT_FALSE(Shown(view->upTranFire));
    // The tab is open, so this press closes it and the next stage begins from a closed panel.
    PressTab(0);

    // Shown once: the next opening has no fire-power arrow; with five fire-rate prices, the fire-rate one.
    GuideManager::Start = true;
    // 300 would cover five fire power prices too (5 * 55 = 275), so the answer 2 shows that the
    // finished guide is passed over and not merely out of reach.
    Coins(60 * 5);
    ASSERT_EQ(GuideManager::Instance().IsGuideToUpgrade(), 2);
    // Another tab does not complete the guide; its saved flag is checked only after tab 0 has been
    // opened.
    PressTab(1);  // (1, true): only tab 1's finger
    EXPECT_FALSE(Shown(view->tranGuideTips[0]));
    EXPECT_TRUE(Shown(view->tranGuideTips[1]));
    EXPECT_FALSE(Shown(view->tranGuideTips[2]));
    EXPECT_FALSE(Shown(view->upTranSpeed));  // arrows only on tab 0
    // A switch from tab 1, so the panel stays up and the arrow appears without a new opening.
    PressTab(0);
    EXPECT_TRUE(Shown(view->upTranSpeed));
    EXPECT_FALSE(Shown(view->upTranFire));
    EXPECT_EQ(engine::Prefs::GetInt("FireSpeedGuide", 0), 1);
    // Closes the panel, since the fingers sit on the closed tabs.
    PressTab(0);
    // Both done: no guide, no fingers.
    GuideManager::Start = true;
    Send(UN::PROPERTY_GOLD_REFRESH_GUIDE);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown(view->tranGuideTips[k])) << k;
    PressTab(0);
    EXPECT_FALSE(Shown(view->upTranSpeed));
    EXPECT_FALSE(Shown(view->upTranFire));
}

// Tab 2 is pressed and not the weapon tab, so the mark goes whichever tab is opened first.
TEST_F(PropertyPanel, TheNewWeaponMarkGoesAtTheFirstTabPress) {
    Send(UN::PROPERTY_NEW_WEAPON_TIP);
    EXPECT_TRUE(view->objNewWeaponTip->activeSelf());
    PressTab(2);
    EXPECT_FALSE(view->objNewWeaponTip->activeSelf());
}

TEST_F(PropertyPanel, TheHideAnimatesOutAndHidesTheRootAfterThreeTenths) {
    PressTab(0);
    UIManager::Instance().HideView(VN::PROPERTY_VIEW);
    EXPECT_EQ(view->ani->currentStateName(), PropertyView::ANIM_OUT);
    // The open tab disappears at once, with no step in between, while the root stays active for
    // the animation.
    EXPECT_FALSE(Shown(view->tranMain));
    // After 17 steps the root is still there and after 19 it is gone, so the two checks bracket
    // the moment of the hide.
    game.Step(17);
    EXPECT_TRUE(view->Root()->activeSelf());
    game.Step(2);
    EXPECT_FALSE(view->Root()->activeSelf());
    UIManager::Instance().ShowView(VN::PROPERTY_VIEW, UN::PROPERTY_INIT);
    EXPECT_EQ(view->ani->currentStateName(), PropertyView::ANIM_IN);
    EXPECT_TRUE(view->Root()->activeSelf());
    // Showing the view sends PROPERTY_INIT, so the tab that was open before the hide does not come
    // back.
    EXPECT_EQ(mediator->index(), -1);
}

// The view finds its widgets by these paths, so renaming or moving an object in the resource
// breaks the binding. The list is written out here and has to change together with the resource.
TEST_F(PropertyPanel, TheResourceHoldsEveryBoundPath) {
    engine::Transform& root = view->Root()->transform();
    std::vector<std::string> paths = {"BtnSelect", "TranProperty", "TranProperty/BtnProperty1/ImgIcon0",
                                      "TranProperty/BtnProperty1/ImgIcon1", "TranProperty/ImgFreeFrame",
                                      "TranProperty/ImgLock", "TranProperty/ImgUnTip", "TranMain/TranFingerSpeed",
                                      "TranMain/TranFingerFire", "TranWeapon/SlvWeapon/Viewport/Content",
                                      "TranWeapon/ImgMaxWeaponTip/TxtContent", "TranWeapon/ImgSelectWeapon"};
    for (int i = 0; i < 3; ++i) {
        const std::string tab = "TranProperty/BtnProperty" + std::to_string(i);
        paths.push_back(tab + "/ImgTip");
        paths.push_back(tab + "/TranFinger");
    }
    for (const char* panel : {"TranMain", "TranWeapon", "TranCoin"})
        for (int r = 0; r < 2; ++r) {
            const std::string n = std::to_string(r);
            paths.push_back(std::string(panel) + "/BtnProperty" + n + "/ImgIcon/TxtCost");
            paths.push_back(std::string(panel) + "/TxtProperty" + n);
            paths.push_back(std::string(panel) + "/TxtPropertyLevel" + n);
        }
    // EXPECT and not ASSERT, so one run names every missing path.
    for (const auto& path : paths) EXPECT_NE(root.Find(path), nullptr) << path;
    // The bound widgets are the resource's own objects, not stand-ins, with their components.
    EXPECT_EQ(&view->btnPropertys[0]->transform(), root.Find("TranProperty/BtnProperty0"));
    EXPECT_EQ(&view->txtCoinUpGradeCosts[1]->transform(), root.Find("TranCoin/BtnProperty1/ImgIcon/TxtCost"));
    EXPECT_EQ(&view->btnWeaponUpGrades[1]->transform(), root.Find("TranWeapon/BtnProperty1"));
    EXPECT_EQ(view->tranSelectWeapon, root.Find("TranWeapon/ImgSelectWeapon")->gameObject().GetComponent<engine::RectTransform>());
    for (auto* panel : {view->tranMain, view->tranWeapon, view->tranCoin})
        EXPECT_NE(panel->gameObject().GetComponent<engine::Animator>(), nullptr);
    // The tutorial points at tab 0 where it was bound.
    const engine::Vec3 tab0 = view->btnPropertys[0]->transform().position();
    // mainPropertyPos is a stored world position, so it is compared with where the tab button
    // stands now. The two checks after it place it left of the centre and near the foot of the
    // screen.
    EXPECT_FLOAT_EQ(view->mainPropertyPos.x, tab0.x);
    EXPECT_LT(view->mainPropertyPos.x, 0.0f);
    EXPECT_LT(view->mainPropertyPos.y, -8.0f);
}

}  // namespace

namespace {
using shots::Pixel;
using shots::Rgb;
using shots::Share;

// The predicates sort pixels by channel values from 0 to 255, with margins wide enough for blended
// edges. Green and Grey exclude each other: one needs green more than 40 above red, the other less
// than 16 away from it.
bool Light(Rgb c) { return c[0] > 190 && c[1] > 200 && c[2] > 225; }
bool Gold(Rgb c) { return c[0] > 200 && c[1] > 140 && c[2] < 110; }
bool Green(Rgb c) { return c[1] > 140 && c[1] > c[0] + 40 && c[1] > c[2] + 30; }
bool Grey(Rgb c) { return c[0] > 130 && std::abs(c[0] - c[1]) < 16 && std::abs(c[1] - c[2]) < 16; }
bool Blue(Rgb c) { return c[2] > 170 && c[2] > c[0] + 60; }
// Wider than Blue, so a pixel that passes Blue passes this too. A pale bluish pixel such as (200,
// 210, 240) also passes both this and Light.
bool Muted(Rgb c) { return c[2] > 110 && c[2] > c[0] + 25 && !Gold(c); }

// Where the layout puts things, in UI units from the top: the tab buttons' centres, the card, the rows'
// price buttons.
constexpr float kTabY = 1805;
constexpr float kTabX[3] = {198, 540, 882};
constexpr float kCardTop = 1314, kCardBottom = 1694;
constexpr float kRowY[2] = {1420, 1590};
constexpr float kPriceX = 840;

TEST_F(PropertyPanel, ThePanelSitsAtTheFootOfTheMainScreen) {
    auto tab = [](const SDL_Surface& shot, int i, auto pred) {
        // The area of a tab button. Tab 0 gives x 88 to 308 and y 1765 to 1855.
        return Share(shot, kTabX[i] - 110, kTabY - 40, kTabX[i] + 110, kTabY + 50, pred);
    };
    // Drawn in by 30 at the top and bottom, so the card's edges don't lower the share.
    auto card = [](const SDL_Surface& shot) { return Share(shot, 80, kCardTop + 30, 1000, kCardBottom - 30, Light); };
    auto price = [](const SDL_Surface& shot, int row, auto pred) {
        return Share(shot, kPriceX - 110, kRowY[row] - 36, kPriceX + 130, kRowY[row] + 36, pred);
    };
    // More than any first price in this fixture, so the rows on tabs 0 and 2 can all be afforded.
    Coins(1500);
    // Measured before a tab opens, as the lifted height is worked out from it further down.
    const float home = ShipY();
    auto closed = Shoot("screens_property_closed.png");
    ASSERT_NE(closed, nullptr);
    // Closed: three plain tabs in the dock, no card over the main screen.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(tab(*closed, i, Muted), 0.3f) << i;
        EXPECT_LT(tab(*closed, i, Gold), 0.05f) << i;
    }
    EXPECT_LT(card(*closed), 0.05f);

    PressTab(0);
    auto tab0 = Shoot("screens_property_tab0.png");
    EXPECT_GT(tab(*tab0, 0, Gold), 0.3f);
    EXPECT_GT(tab(*tab0, 1, Muted), 0.3f);
    EXPECT_GT(card(*tab0), 0.4f);
    EXPECT_GT(price(*tab0, 0, Green), 0.4f);
    EXPECT_GT(price(*tab0, 1, Green), 0.4f);
    // The lifted ship clears the card: its body is drawn above the card's top.
    const float shipFromTop = 960 - (home + 1.7f) * 100;
    EXPECT_LT(shipFromTop + 60, kCardTop);
    // Hardly any card colour around the ship's centre means the card does not cover it.
    EXPECT_LT(Share(*tab0, 420, shipFromTop - 40, 660, shipFromTop + 40, Light), 0.2f);

    // Fire rate at its top, fire power out of reach.
    GameData::FireSpeedLevel = 2;
    // 40 is below the 50 that fire power costs, so row 1 turns red while row 0 shows its top
    // level. The call also redraws the row for the level set just before.
    Coins(40);
    auto maxed = Shoot("screens_property_max_unaffordable.png");
    EXPECT_GT(price(*maxed, 0, Grey), 0.4f);
    EXPECT_LT(price(*maxed, 0, Green), 0.05f);
    // An unaffordable button keeps its green face, only with red letters.
    EXPECT_GT(price(*maxed, 1, Green), 0.3f);
    // The red price itself: dark red letters on the green button.
    EXPECT_GT(price(*maxed, 1, [](Rgb c) { return c[0] > 100 && c[0] < 190 && c[1] < 80 && c[2] < 80; }), 0.02f);

    GameData::FireSpeedLevel = 0;
    // Index 1 is fire power, tab 0, row 1. The coins stay at 40, so the blue face comes from the
    // offer.
    GameData::FreeUpGradeIndex = 1;
    Coins(40);
    auto free = Shoot("screens_property_free.png");
    EXPECT_GT(price(*free, 1, Blue), 0.4f);
    EXPECT_GT(price(*free, 0, Green), 0.3f);

    GameData::FreeUpGradeIndex = -1;
    Coins(1500);
    PressTab(2);
    auto tab2 = Shoot("screens_property_tab2.png");
    EXPECT_GT(tab(*tab2, 2, Gold), 0.3f);
    // A switch must also take the gold off the old tab.
    EXPECT_LT(tab(*tab2, 0, Gold), 0.05f);
    EXPECT_GT(card(*tab2), 0.4f);
    EXPECT_GT(price(*tab2, 0, Green), 0.4f);

    // A new player's guide: the fingers over the closed tabs, then the arrow at the fire-power button.
    PressTab(2);
    GameData::TutorialState = static_cast<int>(TutorialStateType::Finish);
    GuideManager::Start = true;
    // Five fire power prices of 50, which picks the fire power guide.
    Coins(250);
    Send(UN::PROPERTY_GOLD_REFRESH_GUIDE);
    game.Step(12);
    auto guide = Shoot("screens_property_guide.png");
    auto white = [](Rgb c) { return c[0] > 225 && c[1] > 225 && c[2] > 225; };
    EXPECT_GT(Share(*guide, kTabX[0] - 60, kTabY - 230, kTabX[0] + 100, kTabY - 90, white), 0.1f);
    PressTab(0);
    auto arrow = Shoot("screens_property_guide_arrow.png");
    // The hand left of the fire-power button, over the card (bluish white) where nothing else is white.
    auto hand = [](Rgb c) { return c[0] > 240 && c[1] > 240 && c[2] > 240 && c[2] - c[0] < 10; };
    // The earlier shot of the same tab without an arrow gives the base share for this area, so
    // white that belongs to the card can't pass for the hand.
    const float before = Share(*tab0, 560, kRowY[1] + 10, 680, kRowY[1] + 80, hand);
    EXPECT_GT(Share(*arrow, 560, kRowY[1] + 10, 680, kRowY[1] + 80, hand), before + 0.15f);
}
}  // namespace

// ---- The side-weapon tab, through pointer taps -----------------------------------------------------------

namespace {

// The middle between two opposite corners is the drawn centre, wherever the pivot is. Corners at x
// 1 and 3 give 2. The component's object must have a RectTransform, as the pointer is used
// unchecked.
engine::Vec2 CenterOnScreen(const engine::Component& c) {
    auto* rt = c.gameObject().GetComponent<engine::RectTransform>();
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    return engine::Input::WorldToScreen({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
}

// A raycast may hit a button's icon or label instead of the button, so the parents are walked up
// to `root`. The root itself counts; a null hit gives false.
bool UnderObject(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

// Builds on the panel fixture but acts through pointer taps, so covered or misplaced widgets fail
// here where a direct Press would pass.
class WeaponTab : public PropertyPanel {
protected:
    void SetUp() override {
        PropertyPanel::SetUp();
        // Past the level at which the weapon tab opens. Two weapons, 0 and 1, are open, 0 is
        // chosen and no trial is on.
        GameData::CurLevel = 12;
        GameData::SetOpenWeaponCount(2);
        GameData::SetWeaponID(0, true);
        GameData::SetMaxWeaponState(0);
        GameData::SetTempWeaponID(-1);
        // The weapon's fire power may not pass the main gun's, so the main gun is raised first to
        // leave room for upgrades.
        GameData::FirePowerLevel = 5;
        Coins(1e9f);
        // The fields above were written directly; the init rebuilds the panel from them, and the
        // steps after it let the movement end before the raycast.
        Init();
        game.Step(30);
        TapOn(*view->btnPropertys[1]);
        game.Step(20);
        ASSERT_EQ(mediator->index(), 1);
    }
    /// A finger's tap at the centre of `c`, which must be the top thing there.
    void TapOn(const engine::Component& c) {
        const engine::Vec2 at = CenterOnScreen(c);
        // Looking first tells a covered widget from one that received the tap and ignored it. A
        // failed check returns before the tap is sent.
        const engine::RaycastResult hit = engine::EventSystem::Raycast(at);
        ASSERT_TRUE(UnderObject(hit.gameObject, &c.gameObject()))
            << c.gameObject().name() << " is covered by " << (hit.gameObject ? hit.gameObject->name() : "nothing");
        game.Tap(at);
        game.Step(1);
    }
    // k is also the weapon's ID, as the first test of this fixture checks for every entry.
    UIWeaponItem* Entry(int k) const { return mediator->weaponItems()[static_cast<size_t>(k)]; }
    /// Brings entry k into the list's view.
    void ScrollTo(int k) {
        auto* content = view->tranListParent;
        const float x = Entry(k)->transform().localPosition().x;
        // Moves the list left until the entry stands 480 from its start. An entry at x 1000 gives
        // -520; one at 200 would give 280, which min cuts to 0, so the list isn't pulled past its
        // beginning.
        content->SetAnchoredPosition({std::min(0.0f, -(x - 480)), content->anchoredPosition().y});
        game.Step(1);
    }
};

TEST_F(WeaponTab, TheListHoldsEveryWeaponUnlockedOnesSelectableAndLockedOnesWithTheirLevel) {
    const auto& rows = ConfigManager::Instance().WeaponJson;
    // Asserted first, because the loop takes the entry for every row of the table.
    ASSERT_EQ(mediator->weaponItems().size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        UIWeaponItem* e = Entry(static_cast<int>(k));
        EXPECT_EQ(e->ID, static_cast<int>(k));
        // Two weapons are open, so every index from 2 on must be locked, grey and labelled with
        // its level.
        EXPECT_EQ(e->locked(), k >= 2);
        EXPECT_EQ(e->btnClick->interactable(), k < 2);
        EXPECT_EQ(e->TxtContent->text(), k < 2 ? "" : "Level " + std::to_string(rows[k].UnLockLevel));
        EXPECT_EQ(e->imgWeapons[0]->material(), k < 2 ? engine::Material::Normal : engine::Material::Grey);
        EXPECT_EQ(SpriteName(e->imgWeapons[0]), rows[k].ImageName);
    }
    // The frame marks the chosen weapon; its rows show its properties from Lv1.
    EXPECT_EQ(view->tranSelectWeapon->transform().parent(), &Entry(0)->transform());
    EXPECT_EQ(view->txtWeaponUpGradeTitles[0]->text(), GameText::WEAPON_PROPTERY_NAMES[0][0] + " (Lv1)");
    EXPECT_EQ(view->txtWeaponUpGradeTitles[1]->text(), GameText::WEAPON_PROPTERY_NAMES[0][1] + " (Lv1)");
    // A tap on the second weapon chooses it, saves it and mounts it on the ship.
    TapOn(*Entry(1)->btnClick);
    EXPECT_EQ(GameData::WeaponID, 1);
    EXPECT_EQ(game.SavedNumber("WeaponID"), 1);
    EXPECT_EQ(view->tranSelectWeapon->transform().parent(), &Entry(1)->transform());
    EXPECT_EQ(view->txtWeaponUpGradeTitles[0]->text(), GameText::WEAPON_PROPTERY_NAMES[1][0] + " (Lv1)");
    EXPECT_EQ(SpriteName(view->imgWeapons[0]), rows[1].ImageName);
    EXPECT_NE(RoleManager::Instance().GetLeaderObj()->weapon(0), nullptr);
    // A locked one ignores the tap.
    ScrollTo(3);
    // Sent without TapOn's look at what is on top; what counts is that the choice made above,
    // weapon 1, stays.
    game.Tap(CenterOnScreen(*Entry(3)->btnClick));
    game.Step(1);
    EXPECT_EQ(GameData::WeaponID, 1);
}

TEST_F(WeaponTab, UpgradesRaiseTheLevelFirePowerStopsAtTheMainGunsAndShortCoinsOpenTheExchange) {
    // Arguments are weapon and row: 0, 0 is the first property of weapon 0 and 0, 1 its fire
    // power.
    const int before = GameData::GetWeaponLevel(0, 0);
    size_t from = game.Trace().size();
    TapOn(*view->btnWeaponUpGrades[0]);
    EXPECT_EQ(CountFrom(from, CN::WEAPON_PORPERTY_UPGRADE), 1);
    EXPECT_EQ(GameData::GetWeaponLevel(0, 0), before + 1);
    EXPECT_EQ(view->txtWeaponUpGradeTitles[0]->text(), GameText::WEAPON_PROPTERY_NAMES[0][0] + " (Lv2)");
    // Fire power at the main gun's level: affordable but limited.
    GameData::FirePowerLevel = GameData::GetWeaponLevel(0, 1);
    // FirePowerLevel was written directly, so the rows need a refresh before they show it.
    Send(UN::PROPERTY_REFRESH_VIEW);
    EXPECT_EQ(view->txtWeaponUpGradeCosts[1]->text(), GameText::UPGRED_LIMITED);
    EXPECT_FALSE(view->btnWeaponUpGrades[1]->enabled());
    EXPECT_EQ(SpriteName(view->btnWeaponUpGrades[1]->gameObject().GetComponent<engine::Image>()), PM::UPGRADE_INACTIVE);
    // Too few coins: the red price opens the coin exchange.
    Coins(0);
    EXPECT_EQ(view->txtWeaponUpGradeCosts[0]->color(), PM::col);
    from = game.Trace().size();
    // Row 0 is used because row 1 is still disabled by the limit.
    TapOn(*view->btnWeaponUpGrades[0]);
    EXPECT_EQ(CountFrom(from, UN::CONVERSION_INIT), 1);
    EXPECT_EQ(CountFrom(from, CN::WEAPON_PORPERTY_UPGRADE), 0);
    UIManager::Instance().HideView(VN::CONVERSION_VIEW);
    // The free offer plays a video and upgrades when watched.
    Coins(1e9f);
    // Tab 1, row 0: 1 * 2 + 0 = 2.
    GameData::FreeUpGradeIndex = 2;
    Send(UN::PROPERTY_REFRESH_VIEW);
    EXPECT_EQ(view->txtWeaponUpGradeCosts[0]->text(), GameText::FREE);
    from = game.Trace().size();
    TapOn(*view->btnWeaponUpGrades[0]);
    game.Step(5);
    EXPECT_EQ(CountFrom(from, CN::WEAPON_PORPERTY_UPGRADE_FREE), 1);
    GameData::FreeUpGradeIndex = -1;
}

// Walks one trial through three rounds: free at once, offered for a video that is watched, and
// offered for one that is skipped. WeaponID follows the trial, while the saved number stays at 0.
TEST_F(WeaponTab, TheTrialWeaponIsOfferedTriedAtItsTopLevelsAndNeverSavedAsTheChoice) {
    // A free trial of a locked weapon: its entry opens and carries the tag.
    GameData::SetTempWeaponID(3);
    GameData::SetMaxWeaponState(1);
    // The init closes the tab that SetUp opened, so it has to be tapped open again.
    Init();
    game.Step(30);
    TapOn(*view->btnPropertys[1]);
    game.Step(20);
    EXPECT_FALSE(Entry(3)->locked());
    EXPECT_TRUE(view->objMaxWeapon->activeSelf());
    // A single tag object moves to the entry on trial, as the frame does for the chosen one.
    EXPECT_EQ(view->objMaxWeapon->transform().parent(), &Entry(3)->transform());
    EXPECT_EQ(view->txtContent->text(), GameText::FREE);
    ScrollTo(3);
    auto shot = Shoot("screens_weapon_tab_trial.png");
    TapOn(*Entry(3)->btnClick);
    EXPECT_EQ(GameData::WeaponID, 3);
    // Only the running game uses weapon 3; the saved choice is still weapon 0, which the skipped
    // round below falls back to.
    EXPECT_EQ(game.SavedNumber("WeaponID"), 0);
    for (int k = 0; k < 2; ++k) {
        // The trial weapon counts as fully upgraded, so neither row can be bought.
        EXPECT_EQ(view->txtWeaponUpGradeCosts[static_cast<size_t>(k)]->text(), GameText::MAX);
        EXPECT_FALSE(view->btnWeaponUpGrades[static_cast<size_t>(k)]->enabled());
    }
    EXPECT_EQ(view->txtWeaponUpGradeTitles[0]->text(), GameText::WEAPON_PROPTERY_NAMES[3][0] + " (Lv30)");
    // Offered for a video: watched, it is chosen (not saved) and the tag empties.
    TapOn(*Entry(0)->btnClick);
    // State 3 asks for a video before the trial; watching it moves the state on to 4.
    GameData::SetMaxWeaponState(3);
    SetVideo(VideoMode::Finished);
    TapOn(*Entry(3)->btnClick);
    game.Step(5);
    EXPECT_EQ(GameData::MaxWeaponState, 4);
    EXPECT_EQ(GameData::WeaponID, 3);
    EXPECT_EQ(game.SavedNumber("WeaponID"), 0);
    EXPECT_EQ(view->txtContent->text(), "");
    // Skipped: the trial ends and the saved weapon comes back.
    TapOn(*Entry(0)->btnClick);
    // The watched round left the state at 4, so the offer is put back for the skipped one.
    GameData::SetMaxWeaponState(3);
    SetVideo(VideoMode::Skipped);
    ScrollTo(3);
    TapOn(*Entry(3)->btnClick);
    game.Step(5);
    EXPECT_EQ(GameData::MaxWeaponState, 0);
    EXPECT_EQ(GameData::TempWeaponID, -1);
    EXPECT_EQ(GameData::WeaponID, 0);
    // Only weapons 0 and 1 are really open, so entry 3 locks again once its trial is gone.
    EXPECT_TRUE(Entry(3)->locked());
    EXPECT_FALSE(view->objMaxWeapon->activeSelf());
}

// The pictures are for looking at; the test itself checks the chosen weapon, its lock and that
// both shots were made.
TEST_F(WeaponTab, Screenshots) {
    // Two weapons open, the later ones grey with their levels.
    ScrollTo(4);
    auto locked = Shoot("screens_weapon_tab_locked.png");
    // Every weapon open, the last one chosen, and too few coins: the prices turn red.
    const int count = static_cast<int>(ConfigManager::Instance().WeaponJson.size());
    GameData::SetOpenWeaponCount(count);
    // The entries take their lock from the open count on an init, which also closes the tab.
    Init();
    game.Step(30);
    TapOn(*view->btnPropertys[1]);
    game.Step(20);
    ScrollTo(count - 1);
    TapOn(*Entry(count - 1)->btnClick);
    // Taken away after the weapon is chosen, so the last shot shows its prices in red.
    Coins(0);
    Send(UN::PROPERTY_REFRESH_VIEW);
    game.Step(2);
    ASSERT_EQ(GameData::WeaponID, count - 1);
    EXPECT_FALSE(Entry(count - 1)->locked());
    auto unlocked = Shoot("screens_weapon_tab.png");
    EXPECT_TRUE(unlocked && locked);
}

}  // namespace

namespace {

// A free offer on either weapon row (index 2 or 3) shows the mark without coins and with its own
// sprite. A trial hides the mark even with plenty of coins.
TEST_F(WeaponTab, TheTabsHintMarksAnAffordableUpgradeOrAFreeOne) {
    auto* tip = view->tranUpGradeTips[1];
    auto* image = tip->gameObject().GetComponent<engine::Image>();
    struct Case {
        float coins;
        int free, temp;
        bool shown;
        // Null where the mark is hidden, as its sprite does not matter then.
        const char* sprite;
    } cases[] = {
        {1e9f, -1, -1, true, PM::UPGRADE_TIP},
        {0, -1, -1, false, nullptr},
        {0, 2, -1, true, PM::FREE_UPGRADE_TIP},
        {0, 3, -1, true, PM::FREE_UPGRADE_TIP},
        {1e9f, -1, 3, false, nullptr},  // a trial on offer keeps it quiet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        GameData::FreeUpGradeIndex = c.free;
        GameData::SetTempWeaponID(c.temp);
        // Comes last, since it sends the refresh that makes the mark follow the two fields set
        // above.
        Coins(c.coins);
        EXPECT_EQ(tip->gameObject().activeSelf(), c.shown);
        if (c.sprite) {
            EXPECT_EQ(SpriteName(image), c.sprite);
        }
        // The field stands for upgrades bought with coins, so a free offer shows the mark but
        // leaves it at 0.
        EXPECT_EQ(GameData::isCanUpadteWeapon, c.shown && c.free < 0 ? 1 : 0);
    }
    GameData::FreeUpGradeIndex = -1;
    GameData::SetTempWeaponID(-1);
}

}  // namespace
