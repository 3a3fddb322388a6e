// The tester panel in the whole game (tester build): the entry button and the tool list, each tool
// driven through its buttons and fields, the level jump that the next start plays, the field reading
// (junk and values outside the tables change nothing), and where the entry button sits.
#include <gtest/gtest.h>

#include "ShotSampling.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/common/ScreenProbe.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/BattleItemManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/screens/battle/BattleView.h"
#include "game/screens/main/MainView.h"
#include "game/screens/property/PropertyView.h"
#include "game/screens/tester/TestMediator.h"
#include "game/screens/tester/TestView.h"
#include "game/screens/tester/TesterInput.h"

namespace {

using UN = UINotifications;
using VN = ViewNames;
using engine::InputField;

using probe::ScreenCenter;

/// A widget's rect in screen units: x0, y0, x1, y1.
std::array<float, 4> ScreenRect(const engine::RectTransform& rt) {
    // Corners 0 and 2 are taken as diagonal, so two points are enough to span the box. The min and
    // max per axis keep x0 <= x1 and y0 <= y1 whichever way the y axis runs after the conversion,
    // and Overlap depends on that order.
    engine::Vec3 c[4];
    rt.GetWorldCorners(c);
    const engine::Vec2 a = engine::Input::WorldToScreen(c[0].xy());
    const engine::Vec2 b = engine::Input::WorldToScreen(c[2].xy());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Strict comparisons, so boxes that only share an edge do not overlap: x ranges 0 to 100 and 100
// to 200 fail at 100 < 100. Both arguments must be ordered min before max, as ScreenRect returns
// them.
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// A null pointer counts as not shown, and so does a widget whose own flag is on under a
// switched-off parent.
bool Shown(const engine::Component* c) {
    return c && c->gameObject().activeInHierarchy();
}

/// The game state the tools write, to tell "changed nothing" apart.
struct Snapshot {
    // Compared by position, so every value must be pushed in the same order on each call of Take.
    // Two lists of different length are unequal too, which happens when the ship exists in only
    // one of them.
    std::vector<double> values;
    // The stored keys with their values. They are kept next to the values in memory because a tool
    // may write one and not the other.
    std::map<std::string, std::string> saved;
    // Compares both members exactly, with no tolerance. That is enough here, because a refused
    // tool must leave the very same numbers behind and not merely close ones.
    bool operator==(const Snapshot&) const = default;
};

// Boots one whole game per test and drives it by taps on the real widgets. A test opens a tool
// with Open, fills it with Type, presses its enter button with Tap, then reads the game data, the
// saved keys or the notification trace.
class TesterPanel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        GameHarness::Options o = GameHarness::ReturningPlayer();  // past the opening story and the tutorial
        // Has to be set before the harness is built from these options, since SetUp expects the
        // tester view and its mediator to exist right after the boot.
        o.game.tester = true;
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
        Bind();
    }
    void TearDown() override {
        // The property view's state and the time scale live outside the fixture, so they are put
        // back here for the next test in the same process. This runs before the game member is
        // destroyed.
        UIManager::Instance().SetPropertyViewShow(false);
        engine::Time::timeScale = 1;
    }
    // Fetches the raw pointers the tests work through. The fixture does not own them, so they must
    // be looked up again after each restart.
    void Bind() {
        view = UIManager::Instance().GetView<TestView>(VN::TEST_VIEW);
        ASSERT_NE(view, nullptr);
        mediator = GameFacade::Instance().RetrieveMediator<TestMediator>(UN::TEST);
        ASSERT_NE(mediator, nullptr);
    }
    // Loads the game anew from the store, which is how values written through Prefs reach
    // GameData. Widget pointers taken before the call must not be used after it; Bind renews the
    // two the fixture keeps.
    void Restart() {
        ASSERT_TRUE(game->Restart());
        game->Step(2);
        Bind();
    }

    // The tap goes through the game's input at the widget's centre and not straight to its
    // handler, so a covered button would not react. The extra frame lets the effects settle before
    // the caller looks. A failed ASSERT leaves only this helper, and the test itself goes on.
    void Tap(const engine::Component* c) {
        ASSERT_TRUE(Shown(c));
        game->Tap(ScreenCenter(*c));
        game->Step(1);
    }
    /// Taps the field, clears it with backspace and types `text`, as a tester's keyboard does.
    void Type(InputField* field, const std::string& text) {
        Tap(field);
        // The keys below go directly to the field object, so without this check a field that never
        // took the focus would still appear to work.
        ASSERT_TRUE(field->isFocused());
        while (!field->text().empty()) field->OnKey(engine::Input::ITextReceiver::Key::Backspace);
        // An empty text leaves the field cleared, which is how the refused-field cases produce an
        // empty entry.
        if (!text.empty()) field->OnTextInput(text);
        field->OnKey(engine::Input::ITextReceiver::Key::Return);
        // Junk such as "30abc" has to stand in the field unchanged. If the field filtered it, the
        // tests would no longer reach the reading code they are meant for.
        ASSERT_EQ(field->text(), text);
    }
    // Needs the entry button to be reachable. When the tool list is already on screen, the tests
    // tap the tool's button directly instead.
    void Open(engine::Button* tool) {
        Tap(view->btnEnter);
        Tap(tool);
    }
    // Counts the notifications called `name` from trace index `from` on. Callers save the trace
    // size just before an action, so earlier notifications do not count; each match adds the bool
    // as 1.
    int CountFrom(size_t from, const std::string& name) const {
        int n = 0;
        for (size_t i = from; i < game->Trace().size(); ++i) n += game->Trace()[i].name == name;
        return n;
    }

    // Reads everything fresh from the live singletons. Tests call it after typing and just before
    // pressing enter, so that only the press can make a difference.
    Snapshot Take() const {
        const ConfigManager& c = ConfigManager::Instance();
        Snapshot s;
        s.values = {double(GameData::CurLevel),
                    GameData::CurCoin,
                    GameData::CurDiamond,
                    double(GameData::FireSpeedLevel),
                    double(GameData::FirePowerLevel),
                    double(GameData::CoinCountLevel),
                    double(GameData::CoinOffLineLevel),
                    double(GameData::WeaponID),
                    double(GameData::PreWeaponID),
                    double(GameData::TempWeaponID),
                    double(GameData::MaxWeaponState),
                    double(GameData::BarrierBackAngleMin),
                    double(GameData::BarrierGreenBallAngleMax),
                    c.VenomJson[0].MoveSpeed,
                    c.CommonJson[0].Value,
                    double(int(GameData::GameState))};
        for (int w : GameData::WeaponLevels) s.values.push_back(w);
        // Battle item ids count from one, so the loop runs from 1 to 5 inclusive.
        for (int i = 1; i <= 5; ++i) s.values.push_back(BattleItemManager::Instance().GetOwnBattleItem(i));
        // Only the row of the current level is read, because that is the row the item drop tool
        // writes. A changed CurLevel would also show up here through another row's numbers.
        const LevelStruct& row = c.LevelJson[static_cast<size_t>(GameData::CurLevel)];
        for (int v : row.ItemsDropNum) s.values.push_back(v);
        for (int v : row.ItemsDropWeight) s.values.push_back(v);
        // Without a ship this entry is left out, so a ship that appears or vanishes between two
        // snapshots makes them unequal as well.
        if (Player* ship = RoleManager::Instance().GetLeaderObj()) s.values.push_back(ship->testSpeedScale);
        s.saved = game->SavedKeys();
        return s;
    }

    // Owns the running game. The two pointers below point into it and are valid only until the
    // next restart.
    std::unique_ptr<GameHarness> game;
    TestView* view = nullptr;
    TestMediator* mediator = nullptr;
};

// ---- The bar ---------------------------------------------------------------------------------------

TEST_F(TesterPanel, TheLevelSetThereIsTheLevelTheNextStartPlays) {
    ASSERT_TRUE(view->IsShow());
    EXPECT_TRUE(Shown(view->btnEnter));
    EXPECT_FALSE(Shown(view->tranMain));
    ASSERT_FALSE(view->txtVersions->text().empty());  // the project version, "0.1.0" today
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(view->txtVersions->text()[0])));

    // The mark is reset before each action under test, so each count covers that action alone.
    size_t from = game->Trace().size();
    Tap(view->btnEnter);
    EXPECT_TRUE(Shown(view->tranMain));
    EXPECT_EQ(CountFrom(from, UN::PROPERTY_HIDE_VIEW), 1);
    Tap(view->btnLevel);
    EXPECT_FALSE(Shown(view->tranMain));
    ASSERT_TRUE(Shown(view->tranLevel));
    // The field counts levels from one while CurLevel counts from zero. The "30" typed below
    // therefore ends up as CurLevel 29, both in memory and in the store, and ActualLevel gives 30
    // again once the battle runs.
    EXPECT_EQ(view->inputLevelParams[0]->text(), "1");

    Type(view->inputLevelParams[0], "30");
    from = game->Trace().size();
    Tap(view->btnEnterLevel);
    EXPECT_FALSE(Shown(view->tranLevel));
    EXPECT_TRUE(Shown(view->tranMain));
    // Exactly one of each: the jump must rebuild the main screen, and must not do it twice.
    EXPECT_EQ(CountFrom(from, "GAME_MAIN"), 1);
    EXPECT_EQ(CountFrom(from, "MAIN_INIT"), 1);
    EXPECT_EQ(GameData::CurLevel, 29);
    EXPECT_EQ(game->SavedNumber("CurLevel"), 29);
    Tap(view->btnClose);
    EXPECT_FALSE(Shown(view->tranMain));

    game->Step(90);  // the start area wakes 1 s after the main screen's init
    from = game->Trace().size();
    // A tap at a bare position and not on a widget, since the start area is what has to catch it.
    game->Tap({540, 1100});
    game->Step(30);
    EXPECT_EQ(CountFrom(from, "GAME_START"), 1);
    EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
    EXPECT_EQ(GameData::ActualLevel(), 30);
    auto* battle = UIManager::Instance().GetView<BattleView>(VN::BATTLE_VIEW);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->txtLevels[1]->text(), "30");  // the strip's current level
}

TEST_F(TesterPanel, TheEntryButtonCoversNothingOnTheMainScreen) {
    // Both boxes are measured once and reused for the two passes below, so the entry button and
    // the version text are taken to stay where they are while the main screen changes.
    const auto button = ScreenRect(*view->btnEnter->gameObject().GetComponent<engine::RectTransform>());
    const auto version = ScreenRect(*view->txtVersions->gameObject().GetComponent<engine::RectTransform>());
    auto* main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
    auto* property = UIManager::Instance().GetView<PropertyView>(VN::PROPERTY_VIEW);
    ASSERT_TRUE(main && main->Root() && property && property->Root());
    int checked = 0;
    // Walks the main and property views and compares each visible graphic with the two boxes. It
    // is run twice, once per state of the screen, and adds to `checked` as it goes.
    const auto check = [&] {
        for (engine::GameObject* root : {main->Root(), property->Root()}) {
            // A std::function and not a plain lambda, because the visitor has to call itself by
            // name for the children.
            std::function<void(engine::Transform&)> visit = [&](engine::Transform& t) {
                engine::GameObject& go = t.gameObject();
                // Returning here skips the whole subtree, since nothing under an inactive object
                // can be visible.
                if (!go.activeInHierarchy()) return;
                auto* g = go.GetComponent<engine::Graphic>();
                auto* rt = go.GetComponent<engine::RectTransform>();
                // Objects without a graphic are only containers. Their boxes may reach under the
                // button without anything being drawn there, so they are not compared, but their
                // children still are.
                if (g && rt && g->enabled()) {
                    const auto r = ScreenRect(*rt);
                    // Full-screen areas (the start area, dimmers) lie under everything by design.
                    if (r[2] - r[0] < 1000 || r[3] - r[1] < 1800) {
                        // Counts the comparisons made. A walk that found nothing would otherwise
                        // pass without having tested anything.
                        ++checked;
                        EXPECT_FALSE(Overlap(button, r)) << go.name();
                        EXPECT_FALSE(Overlap(version, r)) << go.name();
                    }
                }
                for (int i = 0; i < t.childCount(); ++i) visit(*t.GetChild(i));
            };
            visit(root->transform());
        }
    };
    game->Step(40);  // past the in animation
    check();
    EXPECT_GT(checked, 20);
    // Later on the side bar comes out and every feature button shows; still nothing under the button.
    checked = 0;
    // Written straight into the game data, so nothing on screen follows until the two init
    // notifications below rebuild the views from it. The steps after them let the widgets arrive
    // before they are measured.
    GameData::CurLevel = 25;
    GameData::WeaponID = 0;
    GameFacade::Instance().SendNotification(UN::MAIN_INIT);
    GameFacade::Instance().SendNotification(UN::PROPERTY_INIT);
    game->Step(40);
    check();
    EXPECT_GT(checked, 30);
    // The whole button is on screen and takes its own taps.
    EXPECT_GE(button[0], 0);
    EXPECT_LE(button[2], 1080);
    size_t from = game->Trace().size();
    // Taps 4 units inside the corner and not the centre, to show that the edge of the button
    // reacts too.
    game->Tap({button[0] + 4, button[1] + 4});
    game->Step(1);
    EXPECT_TRUE(Shown(view->tranMain));
    // The start area lies beneath the button. A tap that fell through to it would start a battle.
    EXPECT_EQ(CountFrom(from, "GAME_START"), 0);
}

// ---- The tools -------------------------------------------------------------------------------------

TEST_F(TesterPanel, LevelJumpTakesItsUpgradeSetFromTheTestWeaponRow) {
    const ConfigManager& c = ConfigManager::Instance();
    ASSERT_GT(c.TestWeaponJson.size(), 30u);
    // Row 30 belongs to level 31, the level typed below. It is a copy, so the expectations rest on
    // the table as it stood before the tool ran.
    const TestWeaponStruct row = c.TestWeaponJson[30];
    // The weapon is still -1, none chosen. The test needs this start, because it is what makes the
    // jump fall back to weapon 0.
    ASSERT_EQ(GameData::WeaponID, -1);
    Open(view->btnLevel);
    Type(view->inputLevelParams[0], "31");
    Type(view->inputGoldParams[0], "5000");
    size_t from = game->Trace().size();
    Tap(view->btnEnterLevel);
    EXPECT_EQ(mediator->LastRejection(), "");
    EXPECT_EQ(GameData::CurLevel, 30);
    EXPECT_EQ(GameData::CurCoin, 5000.0f);
    EXPECT_EQ(GameData::FireSpeedLevel, row.Speed - 1);
    EXPECT_EQ(GameData::FirePowerLevel, row.Power - 1);
    EXPECT_EQ(GameData::CoinCountLevel, row.Coin - 1);
    EXPECT_EQ(GameData::WeaponID, 0);  // none was chosen: weapon 0
    EXPECT_EQ(GameData::PreWeaponID, 0);
    // Each weapon has two neighbouring entries in WeaponLevels, at twice its id and the one after:
    // weapon 0 uses 0 and 1, weapon 2 uses 4 and 5. The table counts from one, and a row value of
    // 0 must give 0 and not -1.
    EXPECT_EQ(GameData::WeaponLevels[0], std::max(row.WeaponLevel - 1, 0));
    EXPECT_EQ(GameData::WeaponLevels[1], std::max(row.Power - 1, 0));
    // The same results again, read from the store this time: a level jump has to last beyond the
    // run, unlike the weapon trial.
    for (auto [key, value] :
         std::vector<std::pair<std::string, double>>{{"CurLevel", 30},
                                                     {"CurCoin", 5000},
                                                     {"FireSpeedLevel", row.Speed - 1},
                                                     {"FirePowerLevel", row.Power - 1},
                                                     {"CoinCountLevel", row.Coin - 1},
                                                     {"WeaponID", 0},
                                                     {"WeaponLevel_0", std::max(row.WeaponLevel - 1, 0)},
                                                     {"WeaponLevel_1", std::max(row.Power - 1, 0)}})
        EXPECT_EQ(game->SavedNumber(key), value) << key;
    // Back on the main screen, rebuilt as after a battle, with the upgrade fields refilled.
    EXPECT_GT(game->IndexOf("MAIN_INIT", int(from)), game->IndexOf("GAME_MAIN", int(from)));
    // IndexOf above compares positions in the trace, so the order matters there: the return to the
    // main state comes first and the init of its screen after it.
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
    EXPECT_EQ(view->inputWeaponParams[0]->text(), std::to_string(row.Speed));
    // Weapon id 0 is shown as "1", one more than the stored id like the other fields.
    EXPECT_EQ(view->inputWeaponParams[2]->text(), "1");
    // The ship carries weapon 0 at once.
    Player* ship = RoleManager::Instance().GetLeaderObj();
    ASSERT_NE(ship, nullptr);
}

TEST_F(TesterPanel, UpgradeEnterWithoutEditsLeavesEveryLevelAsItWas) {
    // A player with a weapon and some upgrades, loaded from the store as at any start.
    for (auto [key, v] : std::vector<std::pair<const char*, int>>{{"FireSpeedLevel", 4},
                                                                  {"FirePowerLevel", 7},
                                                                  {"CoinCountLevel", 2},
                                                                  {"CoinOffLineLevel", 1},
                                                                  {"WeaponID", 1},
                                                                  {"OpenWeaponCount", 2},
                                                                  {"WeaponLevel_2", 3},
                                                                  {"WeaponLevel_3", 5}})
        engine::Prefs::SetInt(key, v);
    // The keys above exist only in the store until now; the restart is what loads them into
    // GameData and fills the fields from it.
    Restart();
    std::vector<std::string> shown;
    // Each field shows its stored number plus one: speed 4 as 5, power 7 as 8, weapon 1 as 2, its
    // two levels 3 and 5 as 4 and 6, coin count 2 as 3, offline coins 1 as 2, and a common value
    // of 30 as 31.
    for (auto* f : view->inputWeaponParams) shown.push_back(f->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "8", "2", "4", "6", "3", "2", "31"}));

    // Collects the values in memory and in the store into one list, so a mistake of one in either
    // direction, on load or on save, shows in a single comparison.
    const auto levels = [this] {
        std::vector<double> v = {
            double(GameData::FireSpeedLevel),   double(GameData::FirePowerLevel),
            double(GameData::WeaponID),         double(GameData::CoinCountLevel),
            double(GameData::CoinOffLineLevel), ConfigManager::Instance().CommonJson[0].Value};
        for (int w : GameData::WeaponLevels) v.push_back(w);
        for (const char* key : {"FireSpeedLevel", "FirePowerLevel", "WeaponID", "CoinCountLevel",
                                "CoinOffLineLevel", "WeaponLevel_2", "WeaponLevel_3"})
            v.push_back(game->SavedNumber(key));
        return v;
    };
    const std::vector<double> before = levels();
    // Makes sure the stored weapon was really loaded. With no weapon the comparison further down
    // would say nothing about weapon levels.
    EXPECT_EQ(before[2], 1);
    Open(view->btnWeapon);
    size_t from = game->Trace().size();
    Tap(view->btnEnterWeapon);
    EXPECT_EQ(mediator->LastRejection(), "");
    // The press rebuilds the main screen even though no field was edited, so equal levels are the
    // result of a real write and not of a skipped one.
    EXPECT_EQ(CountFrom(from, "GAME_MAIN"), 1);
    EXPECT_TRUE(Shown(view->tranMain));
    EXPECT_FALSE(Shown(view->tranWeapon));
    EXPECT_EQ(levels(), before);
    EXPECT_EQ(GameData::PreWeaponID, 1);
}

TEST_F(TesterPanel, UpgradeFieldsAreStoredAsLevelsCountedFromOne) {
    Open(view->btnWeapon);
    // In field order: fire speed, fire power, weapon, that weapon's two levels, coin count,
    // offline coins, common value. Every number differs from the others, so two swapped fields
    // would be noticed.
    const std::vector<std::string> typed = {"10", "20", "3", "4", "0", "6", "7", "51"};
    for (size_t i = 0; i < typed.size(); ++i) Type(view->inputWeaponParams[i], typed[i]);
    Tap(view->btnEnterWeapon);
    EXPECT_EQ(mediator->LastRejection(), "");
    EXPECT_EQ(GameData::FireSpeedLevel, 9);
    EXPECT_EQ(GameData::FirePowerLevel, 19);
    EXPECT_EQ(GameData::WeaponID, 2);
    EXPECT_EQ(GameData::PreWeaponID, 2);
    // The weapon field "3" chose id 2, so the next two fields belong to entries 4 and 5. "4"
    // becomes 3 there, while "0" is held at 0 instead of going to -1.
    EXPECT_EQ(GameData::WeaponLevels[4], 3);
    EXPECT_EQ(GameData::WeaponLevels[5], 0);  // never below 0
    EXPECT_EQ(GameData::CoinCountLevel, 5);
    EXPECT_EQ(GameData::CoinOffLineLevel, 6);
    EXPECT_EQ(ConfigManager::Instance().CommonJson[0].Value, 50);
    for (auto [key, value] : std::vector<std::pair<std::string, double>>{{"FireSpeedLevel", 9},
                                                                         {"FirePowerLevel", 19},
                                                                         {"WeaponID", 2},
                                                                         {"WeaponLevel_4", 3},
                                                                         {"WeaponLevel_5", 0},
                                                                         {"CoinCountLevel", 5},
                                                                         {"CoinOffLineLevel", 6}})
        EXPECT_EQ(game->SavedNumber(key), value) << key;
}

TEST_F(TesterPanel, VirusAnglesAndSpeedChangeTheRunOnly) {
    Open(view->btnVenomAngle);
    // The first and the last angle field are compared with the live values, which pins both ends
    // of the order in which the eight fields are filled.
    EXPECT_EQ(view->inputAngleParams[0]->text(), std::to_string(GameData::BarrierBackAngleMin));
    EXPECT_EQ(view->inputAngleParams[7]->text(), std::to_string(GameData::BarrierGreenBallAngleMax));
    // One option per table row, so the chosen index is the row index: option 3 edits VenomJson[3].
    ASSERT_EQ(view->dropVenom->options().size(), ConfigManager::Instance().VenomJson.size());
    view->dropVenom->SetValue(3);  // the property field follows the row
    EXPECT_EQ(view->inputPropertyParams[0]->text(),
              tester::RealText(ConfigManager::Instance().VenomJson[3].MoveSpeed));
    // Taken before the tool is applied and compared afterwards, because these edits must stay in
    // memory and leave the store untouched.
    const auto saved = game->SavedKeys();
    // Types -40, -30 and so on up to 30. The step of ten tells the fields apart: field 0 must give
    // -40, field 2 must give -20 and field 7 must give 30.
    for (int i = 0; i < 8; ++i) Type(view->inputAngleParams[i], std::to_string(-40 + 10 * i));
    Type(view->inputPropertyParams[0], "2.5");
    Tap(view->btnEnterAngle);
    EXPECT_EQ(mediator->LastRejection(), "");
    EXPECT_EQ(GameData::BarrierBackAngleMin, -40);
    EXPECT_EQ(GameData::BarrierInitAngleMin, -20);
    EXPECT_EQ(GameData::BarrierGreenBallAngleMax, 30);
    // 2.5 has an exact binary form, so a plain equality is fine here.
    EXPECT_EQ(ConfigManager::Instance().VenomJson[3].MoveSpeed, 2.5);
    EXPECT_EQ(game->SavedKeys(), saved);
    EXPECT_TRUE(Shown(view->tranMain));
}

TEST_F(TesterPanel, ItemDropForcesTheNamedKindAndAnUnknownNameChangesNothing) {
    Open(view->btnDropItem);
    ASSERT_EQ(view->dropItem->options().size(), 8u);
    EXPECT_EQ(view->inputDropItemParams[0]->text(), "病毒减速");
    // Taken before the name is typed, so typing alone must not write anything either.
    const Snapshot before = Take();
    Type(view->inputDropItemParams[0], "Shield");
    Tap(view->btnEnterItem);
    // The refusal has to name the field, and the tool then stays open so that the name can be
    // corrected.
    EXPECT_NE(mediator->LastRejection().find("item name"), std::string::npos);
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(Shown(view->tranDropItem));

    view->dropItem->SetValue(2);  // "火力", the fire power pick-up
    EXPECT_EQ(view->inputDropItemParams[0]->text(), "火力");
    Tap(view->btnEnterItem);
    EXPECT_EQ(mediator->LastRejection(), "");
    const LevelStruct& row = ConfigManager::Instance().LevelJson[static_cast<size_t>(GameData::CurLevel)];
    // The tool writes into the row of the level being played. The pick-up's weight sits at the
    // same index as its option, so option 2 puts 100 at index 2 and 0 everywhere else, leaving no
    // other kind to be drawn.
    EXPECT_EQ(row.ItemsDropNum[0], 10);
    EXPECT_EQ(row.ItemsDropWeight, (std::vector<int>{0, 0, 100, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Shown(view->tranDropItem));
}

TEST_F(TesterPanel, ShipAndStockStopAtANegativeSpeed) {
    Player* ship = RoleManager::Instance().GetLeaderObj();
    ASSERT_NE(ship, nullptr);
    Open(view->btnChangePlayer);
    // The text reads as a valid number, so this is not a refusal. A negative speed ends the tool
    // early, before the diamonds and items that are filled in with good values below.
    Type(view->inputChangePlayer, "-1");
    Type(view->inputChangeDiamond, "77");
    Type(view->inputChangeBattleItemID, "2");
    Type(view->inputChangeBattleItemNums, "3");
    const Snapshot before = Take();
    Tap(view->btnEnterChangePlayer);
    // An empty rejection together with the tool list showing again sets this case apart from a
    // refused field, where the tool would stay open.
    EXPECT_EQ(mediator->LastRejection(), "");
    EXPECT_EQ(Take(), before);  // neither the diamonds nor the items
    EXPECT_TRUE(Shown(view->tranMain));

    // Tapped directly and not through Open, because the tool list is already showing after the
    // last press.
    Tap(view->btnChangePlayer);
    Type(view->inputChangePlayer, "1.5");
    // The stock is added to and not replaced, so the test remembers what was there and expects 3
    // more.
    const int items = BattleItemManager::Instance().GetOwnBattleItem(2);
    // The saved amount is remembered because the diamonds must change in memory while the store
    // keeps its old number.
    const auto savedDiamond = game->SavedNumber("CurDiamond", 0);
    size_t from = game->Trace().size();
    Tap(view->btnEnterChangePlayer);
    EXPECT_EQ(ship->testSpeedScale, 1.5f);
    EXPECT_EQ(GameData::CurDiamond, 77.0f);
    EXPECT_EQ(game->SavedNumber("CurDiamond", 0), savedDiamond);  // in memory only
    EXPECT_EQ(BattleItemManager::Instance().GetOwnBattleItem(2), items + 3);
    EXPECT_EQ(CountFrom(from, "SET_DIAMOND"), 0);
    EXPECT_EQ(CountFrom(from, "MAIN_PROPSHOP_TIP"), 0);  // silently
}

TEST_F(TesterPanel, WeaponTrialAndBackground) {
    // A saved weapon gives the trial something to leave alone: afterwards the store must still
    // hold 0 while the running game uses 3.
    engine::Prefs::SetInt("WeaponID", 0);
    Restart();
    // An odd value set by hand, so that the check after the trial can tell a restored state from
    // one that was reset.
    GameData::MaxWeaponState = 3;
    Open(view->btnChangeWeapon);
    Tap(view->btnEnterChange);  // empty: nothing
    EXPECT_EQ(GameData::WeaponID, 0);
    EXPECT_EQ(GameData::TempWeaponID, -1);
    Tap(view->btnChangeWeapon);
    Type(view->inputChangeWeaponParams[0], "4");
    Tap(view->btnEnterChange);
    // The field counts from one, so "4" means weapon id 3. Both the current and the temporary id
    // take it.
    EXPECT_EQ(GameData::WeaponID, 3);
    EXPECT_EQ(GameData::TempWeaponID, 3);
    EXPECT_EQ(GameData::MaxWeaponState, 3);       // put back after the rebuild
    EXPECT_EQ(game->SavedNumber("WeaponID"), 0);  // a trial is not saved

    Tap(view->btnChangeBG);
    Type(view->inputChangeBG, "5");
    size_t from = game->Trace().size();
    Tap(view->btnEnterChangeBG);
    // An ASSERT, because the position found next is used as an index into the trace.
    ASSERT_EQ(CountFrom(from, UN::BG_CHANGE_TEST), 1);
    const int at = game->IndexOf(UN::BG_CHANGE_TEST, int(from));
    // Typed "5" is sent as background 4, counted from zero. Only the digit is looked for in the
    // body, so its format may change freely.
    EXPECT_NE(game->Trace()[static_cast<size_t>(at)].body.find('4'), std::string::npos);
    Tap(view->btnChangeBG);
    Type(view->inputChangeBG, "0");
    from = game->Trace().size();
    Tap(view->btnEnterChangeBG);
    // "0" is accepted but asks for no change: the tool closes to the list as usual, and no
    // notification goes out.
    EXPECT_EQ(CountFrom(from, UN::BG_CHANGE_TEST), 0);
    EXPECT_TRUE(Shown(view->tranMain));
}

// ---- Refused fields --------------------------------------------------------------------------------

TEST_F(TesterPanel, ARefusedFieldIsNamedAndChangesNothing) {
    // One refused entry: the tool to open, the field that gets the text, and the name the refusal
    // must use. For the "upgrade" tool `field` is an index into inputWeaponParams, for the others
    // a word chosen in the loop below.
    struct Case {
        std::string tool;
        std::string field;  // which field gets the text
        std::string text;
        std::string named;  // the field name in the log line
    };
    // The entries mix three kinds of bad input: text that is no number ("30abc", "fast", empty), a
    // number of the wrong form ("12.5" gold, "1e3", "12.0" as an angle) and a well-formed number
    // outside the allowed range ("0" or "5000" as a level, "6" as a weapon).
    const std::vector<Case> cases = {
        {"level", "level", "30abc", "level"},
        {"level", "level", "0", "level"},
        {"level", "level", "5000", "level"},
        {"level", "level", "", "level"},
        {"level", "gold", "-5", "gold"},
        {"level", "gold", "12.5", "gold"},
        {"level", "gold", "1e3", "gold"},
        {"upgrade", "0", "107", "FireSpeedLevel"},
        {"upgrade", "1", "7 7", "FirePowerLevel"},
        {"upgrade", "2", "6", "WeaponID"},
        {"upgrade", "2", "-1", "WeaponID"},
        {"upgrade", "5", "201", "CoinCountLevel"},
        {"upgrade", "7", "0", "Common Value"},
        {"trial", "0", "9", "weapon trial"},
        {"trial", "0", "2x", "weapon trial"},
        {"bg", "0", "8", "background"},
        {"bg", "0", "1.5", "background"},
        {"player", "speed", "fast", "ship speed"},
        {"player", "speed", "inf", "ship speed"},
        {"player", "diamond", "-", "diamonds"},
        {"player", "item", "6", "battle item id"},
        {"player", "count", "3e", "battle item count"},
        {"venom", "angle", "12.0", "virus angle BarrierInitAngleMax"},
        {"venom", "speed", "-1", "virus MoveSpeed"},
        {"venom", "speed", "nan", "virus MoveSpeed"},
    };
    // All cases share one running game, so each must leave the panel as it found it: field
    // restored, tool hidden, list closed. Otherwise the next call of Open would start from the
    // wrong state.
    for (const Case& c : cases) {
        // Adds the case to any failure message, since every case fails at the same source lines.
        SCOPED_TRACE(c.tool + " " + c.field + " \"" + c.text + "\"");
        engine::RectTransform* panel = nullptr;
        engine::Button* enter = nullptr;
        InputField* field = nullptr;
        if (c.tool == "level") {
            Open(view->btnLevel);
            panel = view->tranLevel, enter = view->btnEnterLevel;
            field = c.field == "level" ? view->inputLevelParams[0] : view->inputGoldParams[0];
        } else if (c.tool == "upgrade") {
            Open(view->btnWeapon);
            panel = view->tranWeapon, enter = view->btnEnterWeapon;
            field = view->inputWeaponParams[static_cast<size_t>(std::stoi(c.field))];
        } else if (c.tool == "trial") {
            Open(view->btnChangeWeapon);
            panel = view->tranChangeWeapon, enter = view->btnEnterChange;
            field = view->inputChangeWeaponParams[0];
        } else if (c.tool == "bg") {
            Open(view->btnChangeBG);
            panel = view->tranChangeBG, enter = view->btnEnterChangeBG;
            field = view->inputChangeBG;
        } else if (c.tool == "player") {
            Open(view->btnChangePlayer);
            panel = view->tranChangePlayer, enter = view->btnEnterChangePlayer;
            // Good values in front, so only the field under test can stop it.
            Type(view->inputChangePlayer, "1");
            Type(view->inputChangeDiamond, "5");
            Type(view->inputChangeBattleItemID, "1");
            Type(view->inputChangeBattleItemNums, "1");
            field = c.field == "speed"     ? view->inputChangePlayer
                    : c.field == "diamond" ? view->inputChangeDiamond
                    : c.field == "item"    ? view->inputChangeBattleItemID
                                           : view->inputChangeBattleItemNums;
        } else {
            Open(view->btnVenomAngle);
            panel = view->tranVenomAngle, enter = view->btnEnterAngle;
            field = c.field == "angle" ? view->inputAngleParams[3] : view->inputPropertyParams[0];
        }
        // Remembered before typing, so that the field can be put back at the end of the case.
        const std::string kept = field->text();
        Type(field, c.text);
        // After all the typing and right before the press, so a difference can only come from the
        // press.
        const Snapshot before = Take();
        const size_t from = game->Trace().size();
        // Created anew in each round, so it holds only the lines logged by this one press.
        engine::LogCapture log;
        Tap(enter);
        // Exactly one line: a press reports one field, even where a tool reads several.
        EXPECT_EQ(log.Count("[TEST] "), 1) << log.Text();
        EXPECT_TRUE(log.Contains("[TEST] " + c.named + ": \"" + c.text + "\" refused")) << log.Text();
        EXPECT_EQ(Take(), before);
        // No rebuild of the main screen, since a refused entry must stop the tool before anything
        // is applied.
        EXPECT_EQ(CountFrom(from, "GAME_MAIN"), 0);
        EXPECT_EQ(CountFrom(from, UN::BG_CHANGE_TEST), 0);
        // The tool stays open with the reason shown, so the field can be mended.
        EXPECT_TRUE(Shown(panel));
        EXPECT_TRUE(Shown(view->txtNotice));
        EXPECT_NE(view->txtNotice->text().find(c.named), std::string::npos);
        // Put the field back and leave through the tool list.
        Type(field, kept);
        // A refused tool does not close itself, so it is hidden by hand; only then can the entry
        // button bring up the list, which must also clear the old notice.
        panel->gameObject().SetActive(false);
        Tap(view->btnEnter);
        EXPECT_FALSE(Shown(view->txtNotice));
        Tap(view->btnClose);
    }
}

using shots::Pixel;
using shots::Rgb;
using shots::Share;

// Near-white with a touch of blue, the colour of the panel's surface. The limit is highest for
// blue, so warm whites do not count.
bool Light(Rgb c) {
    return c[0] > 190 && c[1] > 200 && c[2] > 225;
}
// High red and green with little blue, the colour of the notice line; the blue limit keeps white
// and the light panel out.
bool Yellow(Rgb c) {
    return c[0] > 220 && c[1] > 170 && c[2] < 120;
}

TEST_F(TesterPanel, ScreenshotsOfTheClosedButtonTheListAndTwoTools) {
    // Renders the current scene off screen, writes it to the test's binary folder and returns the
    // pixels for measuring. The shared pointer frees the SDL surface. The result is null when no
    // off-screen backend can be made.
    const auto shoot = [this](const std::string& file) {
        auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
        if (!backend) return std::shared_ptr<SDL_Surface>();
        game->app().renderSystem().Render(game->app().scene(), *backend);
        backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/" + file);
        return std::shared_ptr<SDL_Surface>(backend->ReadPixels(), SDL_FreeSurface);
    };
    // The light panel fills the middle of the screen exactly while a tool or the list is open.
    const auto panel = [](const SDL_Surface& shot) { return Share(shot, 140, 760, 940, 1100, Light); };
    // The measured area has to be free of moving widgets, or the light share of the closed picture
    // could exceed its limit.
    game->Step(40);  // past the main screen's in animation
    auto closed = shoot("screens_tester_closed.png");
    ASSERT_NE(closed, nullptr);
    // The low limit here and the high one for the open list use the same area, so the pair shows
    // that the light pixels come from the panel and not from the main screen behind it.
    EXPECT_LT(panel(*closed), 0.05f);
    Tap(view->btnEnter);
    auto list = shoot("screens_tester_list.png");
    EXPECT_GT(panel(*list), 0.3f);
    Tap(view->btnLevel);
    auto level = shoot("screens_tester_level.png");
    // A narrower strip than for the list. The coordinates are in 1080-wide screen units although
    // the picture is 540 wide.
    EXPECT_GT(Share(*level, 140, 900, 940, 1000, Light), 0.3f);
    Type(view->inputLevelParams[0], "0");
    Tap(view->btnEnterLevel);
    auto refused = shoot("screens_tester_level_refused.png");
    EXPECT_GT(Share(*refused, 60, 100, 1020, 200, Yellow), 0.02f);  // the reason, above the panel
    // The refused "0" is put back to "1" and the tool hidden by hand, because it stays open after
    // a refusal and would cover the next one.
    Type(view->inputLevelParams[0], "1");
    view->tranLevel->gameObject().SetActive(false);
    Tap(view->btnEnter);
    Tap(view->btnVenomAngle);
    auto venom = shoot("screens_tester_venom.png");
    EXPECT_GT(panel(*venom), 0.3f);
}

TEST(TesterInput, FieldsHoldOneNumberAndNothingElse) {
    using tester::ParseInt;
    using tester::ParseReal;
    using tester::ParseWhole;
    // Tests the readers without a game, so this is a plain TEST. Each returns an optional, empty
    // for refused text, which lets a valid 0 differ from junk.
    EXPECT_EQ(ParseInt("30"), 30);
    EXPECT_EQ(ParseInt(" -12 "), -12);
    // Spaces around the number are accepted, but not inside it. "+3", "0x10" and "3e2" are refused
    // although common parsers take some of them, and "99999999999" because it does not fit a
    // 32-bit int.
    for (const char* bad : {"", " ", "30abc", "1.5", "+3", "1 2", "-", "99999999999", "0x10", "3e2"})
        EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
    EXPECT_EQ(ParseWhole("5000"), 5000.0);
    // A whole number is returned as a double, so amounts far beyond 64-bit integers can still be
    // typed.
    EXPECT_EQ(ParseWhole("10000000000000000000000000"), 1e25);
    EXPECT_EQ(ParseWhole("-7"), -7.0);
    for (const char* bad : {"", "-", "12.5", "1e3", "5k", "--1"})
        EXPECT_FALSE(ParseWhole(bad).has_value()) << bad;
    EXPECT_EQ(ParseReal("2.5"), 2.5);
    EXPECT_EQ(ParseReal("-0.25"), -0.25);
    EXPECT_EQ(ParseReal("3"), 3.0);
    // Unlike ParseWhole, the real reader accepts an exponent. It still refuses "inf" and "nan",
    // hex floats, and "1e999", which is too large for a double.
    EXPECT_EQ(ParseReal("1e2"), 100.0);
    for (const char* bad : {"", "fast", "inf", "nan", "1.5x", "1e999", "0x1p3", ".", "+1"})
        EXPECT_FALSE(ParseReal(bad).has_value()) << bad;
    EXPECT_EQ(tester::WholeText(5000.0f), "5000");
    // Only digits, with no exponent: ParseWhole would refuse "1e+25", so a large coin amount shown
    // in a field could not be read back.
    EXPECT_EQ(tester::WholeText(1e25f).find_first_not_of("0123456789"), std::string::npos);
    // Compared with double(1e25f) and not 1e25, because the nearest float is a slightly different
    // number and the text must carry exactly that one.
    EXPECT_EQ(ParseWhole(tester::WholeText(1e25f)).value(), double(1e25f));
    // The short form is expected, not the long tail of digits that 1.2 has in binary.
    EXPECT_EQ(tester::RealText(1.2), "1.2");
}

}  // namespace
