// The tutorial-step command: which hint follows each tutorial state, the first upgrade made affordable,
// and the widgets handed to the tutorial screen.
#include <gtest/gtest.h>

#include "CoreTestUtil.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/mvc/Mediator.h"
#include "engine/ui/Selectable.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/GameFacade.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

using namespace coretest;
using CN = CommandNotifications;

namespace {

/// Keeps the bodies of the tutorial screen's notifications.
class TutorialCapture : public engine::Mediator {
public:
    TutorialCapture() : engine::Mediator("TEST_TUTORIAL_CAPTURE") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"TUTORIAL_GAMING_TIP", "TUTORIAL_OPEN_UPGAREDVIEW", "TUTORIAL_UPGARED_POWER"};
    }
    void HandleNotification(const engine::Notification& n) override { bodies[n.Name()] = n.Body(); }
    std::map<std::string, std::any> bodies;
};

}  // namespace

class TutorialStep : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        ConfigManager::Instance().CoinCostRateStruct = {CoinCostRateStruct{1, 1, 1, 1, 1, 1}};
        ConfigManager::Instance().FirePowerJson = {{"10", "50"}, {"11", "60"}};
        capture = std::make_shared<TutorialCapture>();
        GameFacade::Instance().RegisterMediator(capture);
        GameData::FirePowerLevel = 0;
    }
    /// The upgrade panel's widgets that the steps point at, in the loaded panel.
    void AddPanelWidgets() {
        BaseView* panel = UIManager::Instance().GetView<BaseView>(ViewNames::PROPERTY_VIEW);
        ASSERT_NE(panel->Root(), nullptr);
        engine::Transform& root = panel->Root()->transform();
        engine::Transform* tabNode = root.Find("TranProperty/BtnProperty0");
        engine::Transform* powerNode = root.Find("TranMain/BtnProperty1");
        ASSERT_NE(tabNode, nullptr);
        ASSERT_NE(powerNode, nullptr);
        tab = tabNode->gameObject().GetComponent<engine::Button>();
        power = powerNode->gameObject().GetComponent<engine::Button>();
    }
    /// Renames the panel's strip and main card away, as a panel without those widgets would be.
    void RemovePanelWidgets() {
        engine::Transform& root = UIManager::Instance().GetView<BaseView>(ViewNames::PROPERTY_VIEW)->Root()->transform();
        for (const char* path : {"TranProperty", "TranMain"})
            if (engine::Transform* t = root.Find(path)) t->gameObject().SetName(std::string(path) + "_gone");
    }
    void Step() { GameFacade::Instance().SendNotification(CN::TUTORIAL_SET_STEP); }
    bool TutorialShown() { return UIManager::Instance().GetView<BaseView>(ViewNames::TUTORIAL_VIEW)->IsShow(); }

    std::shared_ptr<TutorialCapture> capture;
    engine::Button* tab = nullptr;
    engine::Button* power = nullptr;
};

TEST_F(TutorialStep, HowToPlayShowsTheBattleHint) {
    GameData::TutorialState = 0;
    size_t from = game->Trace().size();
    Step();
    EXPECT_TRUE(TutorialShown());
    std::vector<std::string> expected = {CN::TUTORIAL_SET_STEP, "TUTORIAL_GAMING_TIP"};
    EXPECT_EQ(NamesFrom(from), expected);
}

TEST_F(TutorialStep, TheUpgradePanelHintTopsUpTheCoinsThenPointsAtTheFirstTab) {
    AddPanelWidgets();
    GameData::TutorialState = 1;
    GameData::CurLevel = 1;  // actual level 2
    GameData::CurCoin = 10;
    size_t from = game->Trace().size();
    Step();
    EXPECT_FLOAT_EQ(GameData::CurCoin, 50.0f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("CurCoin"), 50.0f);
    std::vector<std::string> expected = {CN::TUTORIAL_SET_STEP, "SET_COIN", "PROPERTY_GOLD_REFRESH_GUIDE",
                                         "PROPERTY_REFRESH_VIEW", "TUTORIAL_OPEN_UPGAREDVIEW"};
    EXPECT_EQ(NamesFrom(from), expected);
    EXPECT_TRUE(TutorialShown());
    const auto* body = std::any_cast<std::vector<std::any>>(&capture->bodies["TUTORIAL_OPEN_UPGAREDVIEW"]);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->size(), 2u);
    EXPECT_EQ(std::any_cast<engine::Button*>((*body)[0]), tab);
    engine::Vec3 pos = std::any_cast<engine::Vec3>((*body)[1]);
    engine::Vec3 at = tab->transform().position();
    EXPECT_FLOAT_EQ(pos.x, at.x);
    EXPECT_FLOAT_EQ(pos.y, at.y);
    EXPECT_EQ(GameData::TutorialState, 1);  // the screen advances it, not the command
}

TEST_F(TutorialStep, EnoughCoinsAreLeftAlone) {
    AddPanelWidgets();
    GameData::TutorialState = 1;
    GameData::CurLevel = 1;
    GameData::CurCoin = 80;
    size_t from = game->Trace().size();
    Step();
    EXPECT_FLOAT_EQ(GameData::CurCoin, 80.0f);
    std::vector<std::string> expected = {CN::TUTORIAL_SET_STEP, "TUTORIAL_OPEN_UPGAREDVIEW"};
    EXPECT_EQ(NamesFrom(from), expected);
}

TEST_F(TutorialStep, StatesAndLevelsWithoutAHintDoNothing) {
    AddPanelWidgets();
    struct Case {
        int state, curLevel;
    };
    // The panel hint only at actual level 2; state 3 (finished) and unknown states never.
    for (Case c : {Case{1, 0}, Case{1, 2}, Case{3, 1}, Case{7, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.curLevel));
        GameData::TutorialState = c.state;
        GameData::CurLevel = c.curLevel;
        GameData::CurCoin = 10;
        size_t from = game->Trace().size();
        Step();
        EXPECT_EQ(NamesFrom(from), std::vector<std::string>{CN::TUTORIAL_SET_STEP});
        EXPECT_FLOAT_EQ(GameData::CurCoin, 10.0f);
        EXPECT_FALSE(TutorialShown());
    }
}

TEST_F(TutorialStep, TheFirePowerHintPointsAtItsButton) {
    AddPanelWidgets();
    GameData::TutorialState = 2;
    size_t from = game->Trace().size();
    Step();
    std::vector<std::string> expected = {CN::TUTORIAL_SET_STEP, "TUTORIAL_UPGARED_POWER"};
    EXPECT_EQ(NamesFrom(from), expected);
    EXPECT_EQ(std::any_cast<engine::Button*>(capture->bodies["TUTORIAL_UPGARED_POWER"]), power);
}

TEST_F(TutorialStep, APanelWithoutItsWidgetsGetsNoPointer) {
    // Without a tab strip the coins are still topped up, but nothing points at nothing.
    RemovePanelWidgets();
    GameData::TutorialState = 1;
    GameData::CurLevel = 1;
    GameData::CurCoin = 0;
    size_t from = game->Trace().size();
    Step();
    EXPECT_FLOAT_EQ(GameData::CurCoin, 50.0f);
    auto names = NamesFrom(from);
    EXPECT_EQ(std::count(names.begin(), names.end(), "TUTORIAL_OPEN_UPGAREDVIEW"), 0);
    GameData::TutorialState = 2;
    from = game->Trace().size();
    Step();
    EXPECT_EQ(NamesFrom(from), std::vector<std::string>{CN::TUTORIAL_SET_STEP});
}

TEST_F(TutorialStep, TheStepsFollowTheSavedStateAcrossARestartOfTheLevel) {
    AddPanelWidgets();
    // The battle hint stores state 1 (the tutorial screen's part); a run that ends before the panel hint
    // is finished starts again from that saved state.
    GameData::SetTutorialStat(TutorialStateType::OpenUpGradeView);
    GameData::TutorialState = 0;
    GameData::InitPlayerPrefs();
    ASSERT_EQ(GameData::TutorialState, 1);
    GameData::CurLevel = 1;
    Step();
    EXPECT_EQ(capture->bodies.count("TUTORIAL_OPEN_UPGAREDVIEW"), 1u);
    // The screen moves to state 2 in memory only; the next step points at the fire-power button.
    GameData::TutorialState = 2;
    Step();
    EXPECT_EQ(capture->bodies.count("TUTORIAL_UPGARED_POWER"), 1u);
    EXPECT_EQ(engine::Prefs::GetInt("TutorialState"), 1);
}
