// The battle HUD: progress and coin counter follow their notifications, the pass and exit hand-overs
// run in order on time, and the progress widget always comes back on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/screens/battle/BattleMediator.h"
#include "game/screens/battle/BattleView.h"

namespace {

using UN = UINotifications;

class BattleHud : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        view = UIManager::Instance().GetView<BattleView>(ViewNames::BATTLE_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->Root(), nullptr);
        mediator = GameFacade::Instance().RetrieveMediator<BattleMediator>(BattleMediator::NAME);
        ASSERT_NE(mediator, nullptr);
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        GameData::HitCount = 0;
        GameData::NeedHitCount = 0;
        GameData::CurGetCoin = 0;
    }

    static void Send(const std::string& name) { GameFacade::Instance().SendNotification(name); }
    bool ProgressHome() const {
        const engine::Vec3 p = view->animWidgetProgress->transform().localPosition();
        const engine::Vec3 h = view->ProgressHome();
        return std::fabs(p.x - h.x) < 0.01f && std::fabs(p.y - h.y) < 0.01f;
    }
    /// Frame of the first `name` traced at or after trace index `from`; -1 when none.
    std::int64_t FrameOf(const std::string& name, int from) const {
        const int i = game.IndexOf(name, from);
        return i < 0 ? -1 : game.Trace()[static_cast<size_t>(i)].frame;
    }

    GameHarness game;
    BattleView* view = nullptr;
    BattleMediator* mediator = nullptr;
};

}  // namespace

TEST_F(BattleHud, BindsEveryPathOfItsScreenOnLayerEighty) {
    EXPECT_EQ(view->Root()->transform().parent(), &UIManager::Instance().GetLayerTran(UIManager::LAYER_SHORT));
    EXPECT_NE(view->Root()->transform().Find("TranWall"), nullptr);
    EXPECT_FALSE(view->tranWall->gameObject().activeSelf());
    Send(UN::BATTLE_WALL_ACTIVE);
    EXPECT_TRUE(view->tranWall->gameObject().activeSelf());
    EXPECT_NEAR(view->tranSettingDetail->localPosition().x, 800, 0.01f);
    EXPECT_EQ(view->TranBattleItem->localScale().x, 0);
    EXPECT_NEAR(GameData::CoinRecoverPos.x, view->tranCoin->position().x, 0.01f);
}

TEST_F(BattleHud, ProgressFollowsTheKillCount) {
    struct Case {
        int hit, need;
        float scale;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, 4, 1, "Virus to clear: 100%"},
                                           {1, 3, 2.0f / 3, "Virus to clear: 67%"},
                                           {3, 4, 0.25f, "Virus to clear: 25%"},
                                           {4, 4, 0, "Virus to clear: 0%"}}) {
        GameData::HitCount = c.hit;
        GameData::NeedHitCount = c.need;
        Send(UN::BATTLE_SET_PROGRESS);
        EXPECT_NEAR(view->imgProgress->localScale().x, c.scale, 1e-5f) << c.hit << "/" << c.need;
        EXPECT_EQ(view->txtProgress->text(), c.text);
    }
}

TEST_F(BattleHud, CoinCounterFollowsTheRunCoinsThroughTheUnitFormatter) {
    struct Case {
        float coins;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, "0"}, {999, "999"}, {1999, "1.9K"}, {2500000, "2.5M"}}) {
        GameData::CurGetCoin = c.coins;
        Send("SET_TEMPCOIN");
        EXPECT_EQ(view->txtCurCoin->text(), c.text) << c.coins;
    }
}

TEST_F(BattleHud, PassChainShowsTheResultThenChecksTheDialogue) {
    game.Step(30);
    const int from = static_cast<int>(game.Trace().size());
    const std::int64_t start = game.frame();
    Send(UN::BATTLE_PASS_GAME);
    EXPECT_TRUE(mediator->CrossLevel());
    game.Step(200);
    const std::int64_t pass = FrameOf(UN::PASS_INIT, from);
    const std::int64_t check = FrameOf(CommandNotifications::DIALOGUE_CHECK_RESULT, from);
    ASSERT_GE(pass, 0);
    ASSERT_GE(check, 0);
    EXPECT_LT(game.IndexOf(UN::PASS_INIT, from), game.IndexOf(CommandNotifications::DIALOGUE_CHECK_RESULT, from));
    // Level strip in (0.4 s), a 1 s wait, next level (0.6 s): two seconds, give or take the frame edges.
    EXPECT_GE(pass - start, 118);
    EXPECT_LE(pass - start, 124);
    EXPECT_EQ(pass, check);
}

TEST_F(BattleHud, ExitChainSendsGameMainOneAndAHalfSecondsLater) {
    game.Step(30);
    const int from = static_cast<int>(game.Trace().size());
    Send(UN::BATTLE_EXIT_GAME);
    game.Step(89);
    EXPECT_LT(game.IndexOf(CommandNotifications::GAME_MAIN, from), 0);
    game.Step(2);
    EXPECT_GE(game.IndexOf(CommandNotifications::GAME_MAIN, from), 0);
}

TEST_F(BattleHud, ProgressWidgetIsBackOnScreenAfterAnyOutAndInSequence) {
    const std::vector<std::vector<std::string>> sequences = {
        {UN::BATTLE_HIDE, "wait", UN::BATTLE_EXIT_GAME, "wait"},
        {UN::BATTLE_HIDE, UN::BATTLE_EXIT_GAME, "wait"},  // the hide's out animation ends after the exit
        {UN::BATTLE_HIDE, "wait", UN::BATTLE_HIDE, "wait", UN::BATTLE_EXIT_GAME, "wait"},
        {UN::BATTLE_EXIT_GAME, "wait", UN::BATTLE_EXIT_GAME, "wait"},
        {UN::BATTLE_EXIT_GAME, UN::BATTLE_HIDE, "wait", UN::BATTLE_EXIT_GAME, "wait"},
    };
    for (size_t s = 0; s < sequences.size(); ++s) {
        for (const std::string& step : sequences[s]) {
            if (step == "wait") game.Step(120);
            else Send(step);
        }
        EXPECT_TRUE(ProgressHome()) << "sequence " << s;
        EXPECT_FALSE(mediator->ProgressParked()) << "sequence " << s;
    }
    Send(UN::BATTLE_HIDE);
    game.Step(40);
    EXPECT_TRUE(mediator->ProgressParked());
    EXPECT_FALSE(ProgressHome());
    Send(UN::BATTLE_VIEW_INIT);  // a new run always starts with it home
    EXPECT_TRUE(ProgressHome());
}

TEST_F(BattleHud, TwoCoinsInOneTenthGiveOnePulse) {
    Send(UN::VIEW_GET_COIN_ANI);
    game.Step(2);
    const float mid = view->tranCoin->localScale().x;
    EXPECT_GT(mid, 1.0f);
    Send(UN::VIEW_GET_COIN_ANI);
    game.Step(1);
    EXPECT_GE(view->tranCoin->localScale().x, mid);  // still the first pulse, not restarted
    game.Step(10);
    EXPECT_NEAR(view->tranCoin->localScale().x, 1.0f, 1e-4f);
}

TEST_F(BattleHud, LevelStripHidesTheFirstEntryAtTheFirstLevel) {
    mediator->SetLevelStrip(0);
    EXPECT_FALSE(view->txtLevels[0]->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(view->txtLevels[1]->text(), "1");
    mediator->SetLevelStrip(5);
    EXPECT_TRUE(view->txtLevels[0]->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(view->txtLevels[0]->text(), "5");
    EXPECT_EQ(view->txtLevels[3]->text(), "8");
}
