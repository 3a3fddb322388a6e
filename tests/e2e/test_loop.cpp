// End to end: the playable loop driven by a scripted finger — start, battle, pass or fail, revive or
// give up, the result screen's rewards and the way back to the main screen — in the harness and in
// the built binary.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <cstring>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/common/ScreenProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "game/app/GameApp.h"
#include "game/battle/BallManager.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/role/Player.h"
#include "game/battle/weapons/DefenseWeapon.h"
#include "game/battle/weapons/FireBallWeapon.h"
#include "game/battle/weapons/FollowRocketWeapon.h"
#include "game/battle/weapons/GreenBallWeapon.h"
#include "game/battle/weapons/ThunderWeapon.h"
#include "game/battle/weapons/Weapon.h"
#include "game/battle/widgets/EffectBehaviour.h"
#include "game/core/PropertyProxy.h"
#include "game/screens/InterimScreens.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/screens/level/LevelView.h"
#include "game/screens/main/MainView.h"
#include "game/screens/rating/GradeView.h"
#include "game/screens/result/ResultMediator.h"
#include "game/screens/result/ResultView.h"
#include "game/screens/shop/ShopView.h"
#include "game/services/DesktopVideoService.h"
#include "game/services/ServiceOptions.h"
#include "game/services/Services.h"
#include "tests/e2e/ShipFollower.h"

namespace {

using Panel = ResultMediator::PanelType;

constexpr std::uint64_t kSeed = 3;
constexpr int kFps = 60;
using e2e::kShipY;
constexpr float kStartCoins = 1000.0f;

/// Whether `expected` appears in the trace from `from` on, in order; `at` gets each one's index.
bool InOrder(const GameHarness& game, const std::vector<std::string>& expected, std::string* missing,
             std::vector<int>* at = nullptr, int from = 0) {
    int i = from;
    for (const auto& want : expected) {
        i = game.IndexOf(want, i);
        if (i < 0) {
            *missing = want;
            return false;
        }
        if (at) at->push_back(i);
        ++i;
    }
    return true;
}

using probe::IsUnder;
using probe::ScreenCenter;

class Loop : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // Every view opened, as the view manager reports it.
        AnalyticsEventReport::Tap = [this](const std::string& line) {
            const std::string head = "ClickAndShowView ";
            if (line.rfind(head, 0) == 0) opened.push_back(line.substr(head.size()));
        };
        GameHarness::Options o;
        o.seed = kSeed;
        o.introDone = true;
        Boot(o);
        GameData::SetCurCoin(kStartCoins);
        game->Step(1);
    }
    void Boot(const GameHarness::Options& o) {
        game = std::make_unique<GameHarness>(o);
        ASSERT_TRUE(game->Boot());
        game->Step(2);
    }
    void TearDown() override {
        game.reset();
        AnalyticsEventReport::Tap = nullptr;
        engine::Time::timeScale = 1;
    }
    /// How often `view` was opened so far.
    int Opened(const char* view) const { return static_cast<int>(std::count(opened.begin(), opened.end(), view)); }
    /// Whether anything of `view` is on the screen.
    bool Drawn(const char* view) const {
        auto* v = UIManager::Instance().GetView<BaseView>(view);
        return v && v->Root() && v->Root()->activeInHierarchy();
    }
    std::vector<std::string> opened;

    void Seconds(float s) { game->Step(static_cast<int>(std::lround(s * kFps))); }

    /// Steps until `done` holds; false after `limit` frames.
    bool StepUntil(const std::function<bool()>& done, int limit) { return game->StepUntil(done, limit); }
    bool WaitFor(const std::string& name, int count, int limit) {
        return StepUntil([&] { return game->Count(name) >= count; }, limit);
    }

    ResultView* Result() const { return UIManager::Instance().GetView<ResultView>(ViewNames::RESULT_VIEW); }
    ResultMediator* ResultLogic() const {
        return GameFacade::Instance().RetrieveMediator<ResultMediator>(UINotifications::RESULT);
    }
    bool Shown(const char* view) const {
        auto* v = UIManager::Instance().GetView<BaseView>(view);
        return v && v->IsShow();
    }

    /// A tap at the centre of a button, as a finger would: it must be shown, pressable and on top there.
    void Press(engine::Selectable* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name();
        ASSERT_TRUE(button->interactable()) << button->gameObject().name();
        const engine::Vec2 at = ScreenCenter(*button);
        const engine::RaycastResult hit = engine::EventSystem::Raycast(at);
        ASSERT_TRUE(IsUnder(hit.gameObject, &button->gameObject()))
            << button->gameObject().name() << " is covered by " << (hit.gameObject ? hit.gameObject->name() : "nothing");
        game->Tap(at);
    }

    /// Presses the main screen's start area and keeps the finger down (the area opens 1 s after MAIN_INIT).
    void StartLevel() {
        const int starts = game->Count("GAME_START");
        auto* main = UIManager::Instance().GetView<MainView>(ViewNames::MAIN_VIEW);
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(StepUntil([&] { return main->eventStart->gameObject().activeInHierarchy(); }, 2 * kFps));
        finger = ScreenCenter(*main->eventStart);
        const engine::RaycastResult hit = engine::EventSystem::Raycast(finger);
        ASSERT_TRUE(IsUnder(hit.gameObject, &main->eventStart->gameObject()))
            << "the start area is covered by " << (hit.gameObject ? hit.gameObject->name() : "nothing");
        game->Down(finger);
        game->Step(1);
        ASSERT_EQ(game->Count("GAME_START"), starts + 1);
        fingerDown = true;
    }

    engine::Transform* Ship() const { return e2e::Ship(); }

    static VenomCommon* Lowest(float y) { return e2e::LowestVirusAbove(y); }

    void SteerShipTo(engine::Vec2 world) { e2e::SteerShipTo(*game, finger, world); }

    void FollowStep() { e2e::FollowStep(*game, finger); }

    int Ends() const { return game->Count("GAME_PASS") + game->Count("GAME_FAIL"); }

    /// Follows until the level passes or fails; the finger lifts when it is over.
    void PlayOut(int limit = 6000) {
        const int ends = Ends();
        for (int f = 0; f < limit && Ends() == ends; ++f) FollowStep();
        LiftFinger();
    }

    /// After a death: revives by video and dies again, at most four times, until the offer `last` comes
    /// in place of "CONTINUE_INIT"; the passes stay at `passes` meanwhile.
    void ReviveByVideoUntil(const char* last, int passes) {
        for (int revives = 0; revives < 4; ++revives) {
            const int fail = game->IndexOf("GAME_FAIL", lastFail);
            ASSERT_GE(fail, 0);
            ASSERT_TRUE(StepUntil([&] { return game->IndexOf("CONTINUE_INIT", fail) >= 0 ||
                                               game->IndexOf(last, fail) >= 0; }, kFps + 10));
            if (game->IndexOf(last, fail) >= 0) return;
            lastFail = fail + 1;
            game->Step(1);
            const int continues = game->Count("GAME_CONTINUE");
            Press(Result()->btnContinue);
            ASSERT_TRUE(WaitFor("GAME_CONTINUE", continues + 1, 10));
            PutFingerDown({540, 700});
            for (int f = 0; f < 3 * kFps && game->Count("GAME_PASS") == passes; ++f) FollowStep();
            ASSERT_EQ(game->Count("GAME_PASS"), passes);
            Die();
        }
    }

    /// Sets the slot progress before the level, then starts the level and plays it to the result screen.
    void PassWithSlotProgress(int slotBefore) {
        GameData::SetSlotProgress(slotBefore);
        game->Step(1);
        StartLevel();
        PlayToPassResult();
    }

    /// Plays the started level out to its pass and waits for the result screen.
    void PlayToPassResult() {
        PlayOut();
        ASSERT_EQ(game->Count("GAME_PASS"), 1);
        ASSERT_TRUE(WaitFor("PASS_INIT", 1, 10 * kFps));
        game->Step(1);
    }

    void LiftFinger() {
        if (!fingerDown) return;
        game->Up(finger);
        game->Step(1);
        fingerDown = false;
    }

    void PutFingerDown(engine::Vec2 at) {
        finger = at;
        game->Down(finger);
        game->Step(1);
        fingerDown = true;
    }

    /// Parks the ship under a virus falling from the top with the finger lifted: the ship is touched.
    void Die() {
        const int fails = game->Count("GAME_FAIL");
        const int passes = game->Count("GAME_PASS");
        const int ends = Ends();
        VenomCommon* target = nullptr;
        for (int f = 0; f < 1500 && !target && Ends() == ends; ++f) {
            target = e2e::IncomingFullVirus();
            if (!target) game->Step(1);
        }
        ASSERT_NE(target, nullptr);
        for (int f = 0; f < 3; ++f) {
            const engine::Vec3 p = target->transform().position();
            SteerShipTo({p.x, p.y - 1.0f});
            game->Step(1);
        }
        LiftFinger();
        if (!WaitFor("GAME_FAIL", fails + 1, 900) && Ends() == ends) {
            // It bounced away: chase the nearest virus with the finger down until one touches the ship.
            PutFingerDown(finger);
            for (int f = 0; f < 3000 && Ends() == ends; ++f) {
                VenomCommon* near = nullptr;
                float best = 1e9f;
                const engine::Vec2 ship = Ship()->position().xy();
                for (engine::Transform* t : BallManager::Instance().GetBarrierTrans()) {
                    auto* v = t->gameObject().GetComponent<VenomCommon>();
                    const float d = (t->position().xy() - ship).Length();
                    if (v && d < best) {
                        best = d;
                        near = v;
                    }
                }
                if (near) SteerShipTo(near->transform().position().xy());
                game->Step(1);
            }
            LiftFinger();
        }
        ASSERT_EQ(game->Count("GAME_FAIL"), fails + 1);
        ASSERT_EQ(game->Count("GAME_PASS"), passes);
        ASSERT_FALSE(fingerDown);
    }

    /// From a fail: the revive offer opens 1 s later with `offer`.
    void AwaitOffer(const char* offer) {
        const int fail = game->IndexOf("GAME_FAIL", lastFail);
        ASSERT_GE(fail, 0);
        lastFail = fail + 1;
        ASSERT_TRUE(StepUntil([&] { return game->IndexOf(offer, fail) >= 0; }, kFps + 10)) << offer;
        const int frames = static_cast<int>(game->Trace()[game->IndexOf(offer, fail)].frame - game->Trace()[fail].frame);
        EXPECT_NEAR(frames, kFps, 2);
        game->Step(1);
        ASSERT_TRUE(Shown(ViewNames::RESULT_VIEW));
    }

    /// After a revive: the screen is gone, the level goes on and the finger can play it to its end.
    void ExpectTheBattleGoesOnAndPasses() {
        EXPECT_FALSE(Shown(ViewNames::RESULT_VIEW));
        EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
        EXPECT_FALSE(GameData::IsDie);
        EXPECT_EQ(game->Count("GAME_RESULT"), 0);
        const int fails = game->Count("GAME_FAIL");
        PutFingerDown({540, 700});
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        // The revive protection keeps the ship safe from the virus that touched it.
        for (int f = 0; f < kFps; ++f) {
            FollowStep();
            ASSERT_EQ(game->Count("GAME_FAIL"), fails) << "touched again right after the revive";
        }
        PlayOut();
        EXPECT_EQ(game->Count("GAME_FAIL"), fails);
        EXPECT_EQ(game->Count("GAME_PASS"), 1);
        EXPECT_EQ(GameData::GameState, GameStateType::Result);
        // The offer's countdown stopped with the revive: nothing gave up meanwhile.
        EXPECT_EQ(game->Count("GAME_RESULT"), 0);
    }

    /// The reward panel after a pass ("PASS_INIT") or a give-up ("RESULT_INIT"): collect, then the
    /// main screen; the wallet gains exactly the run's coins.
    /// Starts the level, dies, lets the revive offer run out and collects: back on the main screen.
    void GiveUpAndReturn() {
        StartLevel();
        Die();
        AwaitOffer("CONTINUE_INIT");
        Seconds(3.9f);
        Press(Result()->btnAgain);
        CollectAndReturn("RESULT_INIT");
    }

    void CollectAndReturn(const char* panel) {
        ASSERT_TRUE(WaitFor(panel, panels[panel] + 1, 10 * kFps)) << panel;
        panels[panel] = game->Count(panel);
        game->Step(1);
        ResultView* v = Result();
        ASSERT_TRUE(Shown(ViewNames::RESULT_VIEW));
        EXPECT_EQ(ResultLogic()->curType(), Panel::Pass);
        const float run = GameData::CurGetCoin;
        const double before = game->SavedNumber("CurCoin");
        const int pressed = static_cast<int>(game->Trace().size());
        Press(v->btnGetReward);
        ASSERT_TRUE(WaitFor("MAIN_INIT", mainInits + 1, 4 * kFps));
        ++mainInits;
        game->Step(kFps);
        // Every piece of the run had landed: none arrives after the coins were banked.
        EXPECT_EQ(game->IndexOf("SET_TEMPCOIN", pressed), -1);
        EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), static_cast<float>(before) + run);
        EXPECT_FLOAT_EQ(GameData::CurCoin, static_cast<float>(before) + run);
        EXPECT_EQ(GameData::GameState, GameStateType::Main);
        EXPECT_TRUE(Shown(ViewNames::MAIN_VIEW));
        EXPECT_FALSE(Shown(ViewNames::RESULT_VIEW));
        EXPECT_EQ(GameData::CurGetCoin, 0.0f);
    }

    std::unique_ptr<GameHarness> game;
    engine::Vec2 finger{};
    bool fingerDown = false;
    int lastFail = 0;
    int mainInits = 1;
    std::map<std::string, int> panels;  // reward panels already collected
};

}  // namespace

TEST_F(Loop, OneLevelFromTheStartPressBackToTheMainScreen) {
    const double coins0 = game->SavedNumber("CurCoin");
    const double level0 = game->SavedNumber("CurLevel", 0);
    ASSERT_FLOAT_EQ(static_cast<float>(coins0), kStartCoins);
    const int from = static_cast<int>(game->Trace().size());
    StartLevel();
    PlayOut();
    ASSERT_EQ(game->Count("GAME_FAIL"), 0);
    ASSERT_EQ(game->Count("GAME_PASS"), 1);
    // The level is stored at the pass.
    EXPECT_EQ(game->SavedNumber("CurLevel", 0), level0 + 1);
    // A finger on the field during the hand-over no longer slows the game.
    game->Step(10);
    PutFingerDown({540, 700});
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    LiftFinger();
    game->Step(1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    ASSERT_TRUE(WaitFor("PASS_INIT", 1, 10 * kFps));
    game->Step(1);
    const float run = GameData::CurGetCoin;
    EXPECT_GT(run, 0.0f) << "a level's kills drop coins";
    EXPECT_EQ(game->SavedNumber("CurCoin"), coins0) << "nothing is banked before the collect";
    Press(Result()->btnGetReward);
    const int press = static_cast<int>(game->frame()) - 2;
    ASSERT_TRUE(WaitFor("MAIN_INIT", 2, 4 * kFps));
    game->Step(kFps);

    std::string missing;
    std::vector<int> at;
    ASSERT_TRUE(InOrder(*game,
                        {"GAME_START", "BATTLE_WALL_ACTIVE", "MAIN_HIDE", "DIALOGUE_CHECK_START", "BG_ZOOM",
                         "BATTLE_START_GAME", "BATTLE_SET_PROGRESS", "GAME_PASS", "BATTLE_PASS_GAME", "PASS_INIT",
                         "DIALOGUE_CHECK", "RESULT_VIEW_HIDE", "BATTLE_HIDE", "BATTLE_EXIT_GAME", "SET_COIN",
                         "GAME_MAIN", "BG_CHANGE", "MAIN_INIT", "PORPERTY_SHOW", "BATTLE_INIT"},
                        &missing, &at, from))
        << missing;
    const auto frameOf = [&](int i) { return static_cast<int>(game->Trace()[static_cast<size_t>(i)].frame); };
    // The pass waits 1.5 s before the HUD's hand-over; the collect credits 0.8 s after the press and the
    // HUD goes back to the main screen 1.5 s after the exit.
    EXPECT_NEAR(frameOf(at[8]) - frameOf(at[7]), 90, 2);
    EXPECT_NEAR(frameOf(at[14]) - press, 48, 2);
    EXPECT_NEAR(frameOf(at[15]) - frameOf(at[13]), 90, 2);
    // Each step once.
    for (const char* once : {"GAME_START", "GAME_PASS", "BATTLE_PASS_GAME", "PASS_INIT", "BATTLE_EXIT_GAME",
                             "RESULT_VIEW_HIDE"})
        EXPECT_EQ(game->Count(once), 1) << once;
    EXPECT_EQ(game->Count("GAME_FAIL"), 0);
    EXPECT_EQ(game->IndexOf("GAME_MAIN", at[15] + 1), -1);

    // Exactly the run's coins, saved; the level one up.
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), static_cast<float>(coins0) + run);
    EXPECT_FLOAT_EQ(GameData::CurCoin, static_cast<float>(coins0) + run);
    EXPECT_EQ(game->SavedNumber("CurLevel", 0), level0 + 1);
    EXPECT_EQ(GameData::CurLevel, static_cast<int>(level0) + 1);
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
    EXPECT_TRUE(Shown(ViewNames::MAIN_VIEW));
    EXPECT_FALSE(Shown(ViewNames::RESULT_VIEW));
    EXPECT_EQ(GameData::CurGetCoin, 0.0f);

    // Nothing more arrives later, and the store says the same after a restart.
    Seconds(5);
    EXPECT_EQ(game->IndexOf("SET_COIN", at[14] + 1), -1) << "the collect is announced once";
    EXPECT_FLOAT_EQ(GameData::CurCoin, static_cast<float>(coins0) + run);
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    EXPECT_FLOAT_EQ(GameData::CurCoin, static_cast<float>(coins0) + run);
    EXPECT_EQ(GameData::CurLevel, static_cast<int>(level0) + 1);
}

TEST_F(Loop, RoundAfterRoundEachRunBanksItsOwnCoinsOnce) {
    // Play on: revive by video while revives are left, give up when none are, and collect every run.
    int level = 0;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        const int passes = game->Count("GAME_PASS");
        const int results = game->Count("GAME_RESULT");
        StartLevel();
        EXPECT_EQ(GameData::CurGetCoin, 0.0f) << "a run starts with no coins";
        EXPECT_EQ(GameData::ReviveCount, 0);
        int revives = 0;
        for (;;) {
            PlayOut(20000);
            if (game->Count("GAME_PASS") > passes) break;
            const int fail = game->IndexOf("GAME_FAIL", lastFail);
            ASSERT_GE(fail, 0) << "neither passed nor failed";
            lastFail = fail + 1;
            ASSERT_TRUE(StepUntil([&] { return game->IndexOf("CONTINUE_INIT", fail) >= 0 ||
                                               game->IndexOf("CONTINUE_INIT_NOAD", fail) >= 0; },
                                  kFps + 10));
            game->Step(1);
            if (game->IndexOf("CONTINUE_INIT_NOAD", fail) >= 0) {
                Press(Result()->btnAgain);
                ASSERT_TRUE(WaitFor("GAME_RESULT", results + 1, 2 * kFps));
                break;
            }
            const int continues = game->Count("GAME_CONTINUE");
            Press(Result()->btnContinue);
            ++revives;
            ASSERT_TRUE(WaitFor("GAME_CONTINUE", continues + 1, 10));
            PutFingerDown({540, 700});
        }
        const bool passed = game->Count("GAME_PASS") > passes;
        CollectAndReturn(passed ? "PASS_INIT" : "RESULT_INIT");
        if (passed) ++level;
        EXPECT_EQ(GameData::CurLevel, level);
        EXPECT_EQ(game->SavedNumber("CurLevel", 0), level);
    }
    EXPECT_GE(level, 2);
}

TEST_F(Loop, TheStartAreaOpensOneSecondAfterTheReturnToTheMainScreen) {
    StartLevel();
    ASSERT_NO_FATAL_FAILURE(PlayToPassResult());
    Press(Result()->btnGetReward);
    ASSERT_TRUE(WaitFor("MAIN_INIT", 2, 4 * kFps));
    const int opened = static_cast<int>(game->Trace()[game->IndexOf("MAIN_INIT", game->IndexOf("GAME_PASS"))].frame);
    auto* main = UIManager::Instance().GetView<MainView>(ViewNames::MAIN_VIEW);
    const engine::Vec2 area = ScreenCenter(*main->eventStart);
    // Presses while the screen animates in start nothing.
    while (game->frame() < opened + kFps - 4) {
        EXPECT_FALSE(main->eventStart->gameObject().activeInHierarchy());
        game->Tap(area);
    }
    EXPECT_EQ(game->Count("GAME_START"), 1);
    game->Step(6);
    EXPECT_TRUE(main->eventStart->gameObject().activeInHierarchy());
    game->Down(area);
    game->Step(1);
    EXPECT_EQ(game->Count("GAME_START"), 2);
    EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
}

// ---- A fail, then a revive or a give-up ------------------------------------------------------------------

TEST_F(Loop, AReviveByVideoPutsTheShipBackIntoTheLevel) {
    StartLevel();
    Die();
    AwaitOffer("CONTINUE_INIT");
    ResultView* v = Result();
    EXPECT_EQ(ResultLogic()->curType(), Panel::Continue);
    Press(v->btnContinue);
    ASSERT_TRUE(WaitFor("GAME_CONTINUE", 1, 10));
    EXPECT_EQ(game->Count("BATTLE_ROLE_REVIVE"), 1);
    EXPECT_EQ(GameData::ReviveCount, 1);
    ExpectTheBattleGoesOnAndPasses();
    CollectAndReturn("PASS_INIT");
}

TEST_F(Loop, AReviveByDiamondsPaysTenAndPutsTheShipBackIntoTheLevel) {
    GameData::SetCurDiamond(25);
    game->Step(1);
    StartLevel();
    Die();
    AwaitOffer("DIAMOND_CONTINUE_INIT");
    ResultView* v = Result();
    EXPECT_EQ(ResultLogic()->curType(), Panel::DiamondContinue);
    EXPECT_EQ(v->txtDiamond->text(), "10");
    Press(v->btnDiamondContinue);
    ASSERT_TRUE(WaitFor("GAME_CONTINUE", 1, 10));
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 15.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurDiamond")), 15.0f);
    EXPECT_EQ(GameData::ReviveCount, 1);
    ExpectTheBattleGoesOnAndPasses();
    CollectAndReturn("PASS_INIT");
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 15.0f);
}

TEST_F(Loop, WhenTheRevivesRunOutTheOfferWaitsForNoThanksWithoutACountdown) {
    StartLevel();
    Die();
    int revives = 0;
    for (; revives < 4; ++revives) {
        const int fail = game->IndexOf("GAME_FAIL", lastFail);
        ASSERT_GE(fail, 0);
        ASSERT_TRUE(StepUntil([&] {
            return game->IndexOf("CONTINUE_INIT", fail) >= 0 || game->IndexOf("CONTINUE_INIT_NOAD", fail) >= 0;
        }, kFps + 10));
        if (game->IndexOf("CONTINUE_INIT_NOAD", fail) >= 0) break;
        lastFail = fail + 1;
        game->Step(1);
        Press(Result()->btnContinue);
        ASSERT_TRUE(WaitFor("GAME_CONTINUE", revives + 1, 10));
        // Play on past the revive protection, then be touched again.
        PutFingerDown({540, 700});
        for (int f = 0; f < 3 * kFps && game->Count("GAME_PASS") == 0; ++f) FollowStep();
        ASSERT_EQ(game->Count("GAME_PASS"), 0) << "the level passed before the revives ran out";
        Die();
    }
    EXPECT_EQ(revives, GameData::ReviveCountMax);
    EXPECT_EQ(GameData::ReviveCount, GameData::ReviveCountMax);
    game->Step(2);
    ResultView* v = Result();
    ASSERT_TRUE(Shown(ViewNames::RESULT_VIEW));
    EXPECT_EQ(ResultLogic()->curType(), Panel::DiamondContinue);
    EXPECT_FALSE(v->btnContinue->gameObject().activeSelf());
    EXPECT_TRUE(v->btnDiamondContinue->gameObject().activeInHierarchy());
    EXPECT_TRUE(v->btnAgain->interactable()) << "at once, without the 3 s wait";
    // No countdown: the offer stays until the player decides.
    Seconds(15);
    EXPECT_EQ(game->Count("GAME_RESULT"), 0);
    EXPECT_EQ(ResultLogic()->curType(), Panel::DiamondContinue);
    Press(v->btnAgain);
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    CollectAndReturn("RESULT_INIT");
    EXPECT_EQ(game->Count("GAME_CONTINUE"), revives);
}

struct GiveUp {
    const char* name;
    bool press;  // "No Thanks" once it can be pressed, else the countdown runs out
};

void PrintTo(const GiveUp& c, std::ostream* os) { *os << c.name; }

class LoopGiveUp : public Loop, public ::testing::WithParamInterface<GiveUp> {};

TEST_P(LoopGiveUp, ReachesTheFailResultAndTheMainScreen) {
    const double level0 = game->SavedNumber("CurLevel", 0);
    StartLevel();
    Die();
    AwaitOffer("CONTINUE_INIT");
    ResultView* v = Result();
    const int offered = static_cast<int>(game->frame());
    if (GetParam().press) {
        EXPECT_FALSE(v->btnAgain->interactable()) << "not during the first 3 s";
        ASSERT_TRUE(StepUntil([&] { return v->btnAgain->interactable(); }, 4 * kFps));
        EXPECT_NEAR(static_cast<int>(game->frame()) - offered, 3 * kFps, 3);
        Seconds(0.9f);  // "No Thanks" has faded in
        Press(v->btnAgain);
    }
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 12 * kFps));
    if (!GetParam().press) {
        // The tenth tick of the countdown gives up, then the 0.8 s shake.
        EXPECT_NEAR(static_cast<int>(game->frame()) - offered, static_cast<int>(10.8f * kFps), 4);
    }
    EXPECT_EQ(game->Count("GAME_CONTINUE"), 0);
    EXPECT_EQ(GameData::GameState, GameStateType::Result);
    CollectAndReturn("RESULT_INIT");
    std::string missing;
    EXPECT_TRUE(InOrder(*game,
                        {"GAME_FAIL", "CONTINUE_INIT", "GAME_RESULT", "BATTLE_END_GAME", "RESULT_INIT",
                         "RESULT_VIEW_HIDE", "BATTLE_HIDE", "BATTLE_EXIT_GAME", "GAME_MAIN", "MAIN_INIT"},
                        &missing))
        << missing;
    EXPECT_EQ(game->Count("GAME_RESULT"), 1);
    EXPECT_EQ(game->Count("PASS_INIT"), 0);
    EXPECT_EQ(game->SavedNumber("CurLevel", 0), level0) << "a failed level is played again";
    EXPECT_EQ(GameData::SlotProgress, 1);
    // And the loop goes on.
    StartLevel();
    EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
}

INSTANTIATE_TEST_SUITE_P(Fail, LoopGiveUp,
                         ::testing::Values(GiveUp{"NoThanks", true}, GiveUp{"CountdownEnd", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The result multipliers ------------------------------------------------------------------------------

struct Reward {
    const char* name;
    int slotBefore;  // slot progress before the level; the pass adds one
    int times;       // the run's coins credited in all
};

void PrintTo(const Reward& c, std::ostream* os) { *os << c.name; }

class LoopReward : public Loop, public ::testing::WithParamInterface<Reward> {};

TEST_P(LoopReward, CreditsTheRunsCoinsTheStatedNumberOfTimes) {
    const Reward r = GetParam();
    ASSERT_NO_FATAL_FAILURE(PassWithSlotProgress(r.slotBefore));
    ResultView* v = Result();
    const float run = GameData::CurGetCoin;
    ASSERT_GT(run, 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), kStartCoins);
    engine::Selectable* button = v->btnGetReward;
    if (r.times == 5) {
        button = v->btnGetAdReward;
        EXPECT_EQ(v->txtAdRate->text(), "x4");
        EXPECT_FALSE(v->btnSlots->gameObject().activeSelf());
    } else if (r.times == 9) {
        button = v->btnSlots;
        EXPECT_EQ(v->textSlotsRate->text(), "x8");
        EXPECT_FALSE(v->btnGetAdReward->gameObject().activeSelf());
    }
    const int setCoins = game->Count("SET_COIN");
    Press(button);
    const int press = static_cast<int>(game->frame()) - 2;
    // A second press of any reward button while the first is paying gives nothing more.
    if (v->btnGetReward->gameObject().activeInHierarchy() && v->btnGetReward->interactable())
        game->Tap(ScreenCenter(*v->btnGetReward));
    ASSERT_TRUE(WaitFor("MAIN_INIT", 2, 5 * kFps));
    game->Step(kFps);
    const float expected = kStartCoins + run * static_cast<float>(r.times);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), expected);
    EXPECT_FLOAT_EQ(GameData::CurCoin, expected);
    EXPECT_EQ(game->Count("BATTLE_EXIT_GAME"), 1);
    EXPECT_EQ(game->Count("GAME_MAIN"), 2);
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
    // The wallet's counter is told at 0.8 s, and for a video once more at 1.5 s.
    std::vector<int> announced;
    for (const TraceEntry& e : game->Trace())
        if (e.name == "SET_COIN" && e.frame >= press) announced.push_back(static_cast<int>(e.frame) - press);
    EXPECT_EQ(static_cast<int>(announced.size()) + setCoins, game->Count("SET_COIN"));
    ASSERT_EQ(announced.size(), r.times == 1 ? 1u : 2u);
    EXPECT_NEAR(announced[0], 48, 3);
    if (r.times > 1) {
        EXPECT_NEAR(announced[1], 90, 3);
    }
    if (r.times == 9) {
        EXPECT_EQ(GameData::SlotProgress, 0);
        EXPECT_EQ(game->SavedNumber("SlotProgress"), 0);
    } else {
        EXPECT_EQ(GameData::SlotProgress, r.slotBefore + 1);
    }
    Seconds(3);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), expected);
}

INSTANTIATE_TEST_SUITE_P(Result, LoopReward,
                         ::testing::Values(Reward{"Collect", 0, 1}, Reward{"VideoTimesFour", 0, 5},
                                           Reward{"LuckySlotTimesEight", 4, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- No video to watch -----------------------------------------------------------------------------------

struct NoVideo {
    const char* name;
    VideoMode mode;
    float diamonds;  // enough for a diamond revive: the offer shows both buttons
};

void PrintTo(const NoVideo& c, std::ostream* os) { *os << c.name; }

class LoopNoVideo : public Loop, public ::testing::WithParamInterface<NoVideo> {};

TEST_P(LoopNoVideo, RevivePressesNeverLeaveTheGameWithoutAWayForward) {
    const NoVideo c = GetParam();
    game->SetVideo(c.mode);
    GameData::SetCurDiamond(c.diamonds);
    game->Step(1);
    StartLevel();
    Die();
    const bool withDiamonds = c.diamonds >= 10;
    AwaitOffer(withDiamonds ? "DIAMOND_CONTINUE_INIT" : "CONTINUE_INIT");
    ResultView* v = Result();
    ResultMediator* logic = ResultLogic();
    Press(v->btnContinue);
    // Pressing again while the request is open does nothing.
    game->Tap(ScreenCenter(*v->btnContinue));
    ASSERT_TRUE(StepUntil([&] { return !logic->isVideoOpen(); }, kFps));
    game->Step(1);
    EXPECT_EQ(game->Count("GAME_CONTINUE"), 0);
    // An unwatched revive video counts as giving up; "No Thanks" is open again.
    EXPECT_EQ(logic->curType(), Panel::Result);
    EXPECT_TRUE(v->btnAgain->interactable());
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    CollectAndReturn("RESULT_INIT");
    EXPECT_EQ(game->Count("GAME_RESULT"), 1);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, c.diamonds);
    StartLevel();
    EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
}

INSTANTIATE_TEST_SUITE_P(Video, LoopNoVideo,
                         ::testing::Values(NoVideo{"NoneReady", VideoMode::None, 0},
                                           NoVideo{"NoneReadyWithDiamonds", VideoMode::None, 50},
                                           NoVideo{"Skipped", VideoMode::Skipped, 0},
                                           NoVideo{"Failed", VideoMode::Failed, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Loop, WithoutVideosTheDiamondOfferStillEndsInAWayForward) {
    game->SetVideo(VideoMode::None);
    GameData::SetCurDiamond(50);
    game->Step(1);
    StartLevel();
    Die();
    AwaitOffer("DIAMOND_CONTINUE_INIT");
    ResultView* v = Result();
    // The countdown runs out: the video offer goes, the diamond revive and "No Thanks" stay.
    Seconds(11);
    EXPECT_EQ(ResultLogic()->curType(), Panel::DiamondContinue);
    EXPECT_FALSE(v->btnContinue->gameObject().activeSelf());
    EXPECT_EQ(game->Count("GAME_RESULT"), 0);
    Press(v->btnAgain);
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    CollectAndReturn("RESULT_INIT");
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 50.0f);
}

// ---- The built binary ------------------------------------------------------------------------------------

namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct TraceLine {
    long long frame;
    std::string name;
};

std::vector<TraceLine> ReadTrace(const std::filesystem::path& file) {
    std::vector<TraceLine> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object()) continue;
        lines.push_back({j.value("frame", -1LL), j.value("name", std::string())});
    }
    return lines;
}

void SeedStore(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    auto store = engine::OpenSqlitePrefStore((dir / "prefs.sqlite").string());
    store->SetFloat("CurCoin", kStartCoins);
    // The same returning player as the harness's introDone: no story, no tutorial, no once-only line.
    store->SetInt("ShowFirstNpc", 1);
    store->SetInt("TutorialState", 3);
    std::ifstream table(std::filesystem::path(CELLBURST_SOURCE_DIR) / "assets/GameJson/NpcLevel.json");
    std::vector<int> ids;
    for (const auto& row : nlohmann::json::parse(table))
        if (row.value("Repeat", 0) == 0) ids.push_back(row.value("ID", 0));
    store->SetString("NpcLevelID", nlohmann::json(ids).dump());
}

}  // namespace

class LoopBinary : public Loop {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        exe = std::filesystem::path(CELLBURST_TEST_BINARY_DIR) / ".." / "cellburst";
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "cellburst is not built";
        dir = std::filesystem::temp_directory_path() / ("cellburst-e2e-loop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        SeedStore(dir / "H");
        SeedStore(dir / "B");
    }
    void TearDown() override {
        Loop::TearDown();
        ServiceOptions::Current().video = savedVideo;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    /// Boots the harness that records the finger, with the services the binary gets from `--svc`.
    void BootRecorder(VideoMode video) {
        savedVideo = ServiceOptions::Current().video;
        ServiceOptions::Current().video = video;
        GameHarness::Options o;
        o.seed = kSeed;
        o.dataDir = (dir / "H").string();
        Boot(o);
    }

    /// Writes the recorded finger as an input file, ends the harness and runs the binary with it for as
    /// many frames; the binary's trace must match the harness's, entry for entry and frame for frame.
    void Replay(const std::string& extraFlags) {
        const long long frames = game->frame();
        std::vector<TraceLine> expected;
        for (const TraceEntry& e : game->Trace()) expected.push_back({e.frame, std::string(e.name)});
        const std::filesystem::path input = dir / "input.jsonl";
        {
            std::ofstream out(input);
            for (const auto& step : game->app().Script().steps()) {
                const char* kind = step.edge == engine::Input::Edge::Down ? "down"
                                   : step.edge == engine::Input::Edge::Up ? "up"
                                                                          : "move";
                char line[160];
                // 17 digits: the float comes back bit for bit.
                std::snprintf(line, sizeof line, "{\"frame\": %lld, \"event\": \"%s\", \"x\": %.17g, \"y\": %.17g}\n",
                              static_cast<long long>(step.frame), kind, static_cast<double>(step.position.x),
                              static_cast<double>(step.position.y));
                out << line;
            }
        }
        game.reset();
        ServiceOptions::Current().video = savedVideo;

        const std::filesystem::path trace = dir / "trace.jsonl";
        const std::string cmd = Quote(exe) + " --headless --frames " + std::to_string(frames) + " --seed " +
                                std::to_string(kSeed) + " --clock-ms " + std::to_string(GameHarness::Options{}.clockMs) +
                                " --input " + Quote(input) + " --data-dir " + Quote(dir / "B") + " --trace " +
                                Quote(trace) + " " + extraFlags + " 2>" + Quote(dir / "stderr.txt");
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << cmd;
        played = ReadTrace(trace);
        ASSERT_FALSE(played.empty());
        const size_t n = std::min(played.size(), expected.size());
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(played[i].name, expected[i].name) << "entry " << i << " at frame " << played[i].frame;
            ASSERT_EQ(played[i].frame, expected[i].frame) << "entry " << i << " " << played[i].name;
        }
        EXPECT_EQ(played.size(), expected.size());
    }

    long Played(const char* name) const {
        return std::count_if(played.begin(), played.end(), [&](const TraceLine& l) { return l.name == name; });
    }
    /// The binary's saved preferences, read through the engine's store.
    std::unique_ptr<engine::PrefStore> BinaryStore() const {
        return engine::OpenSqlitePrefStore((dir / "B" / "prefs.sqlite").string());
    }

    std::filesystem::path exe;
    std::filesystem::path dir;
    std::vector<TraceLine> played;
    VideoMode savedVideo = VideoMode::Auto;
};

TEST_F(LoopBinary, AScriptedHeadlessRunWinsLevelOneAndBanksItsCoins) {
    // The finger's path is recorded from a harness run with the same seed and clock.
    BootRecorder(VideoMode::Auto);
    StartLevel();
    ASSERT_NO_FATAL_FAILURE(PlayToPassResult());
    const float run = GameData::CurGetCoin;
    ASSERT_GT(run, 0.0f);
    Press(Result()->btnGetReward);
    ASSERT_TRUE(WaitFor("MAIN_INIT", 2, 4 * kFps));
    game->Step(kFps);
    ASSERT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), kStartCoins + run);

    Replay("");
    EXPECT_EQ(Played("GAME_PASS"), 1);
    EXPECT_EQ(Played("GAME_FAIL"), 0);
    EXPECT_EQ(Played("PASS_INIT"), 1);
    // The binary misses no connection.
    std::ifstream err(dir / "stderr.txt");
    for (std::string line; std::getline(err, line);) EXPECT_EQ(line.find("not connected"), std::string::npos) << line;
    EXPECT_EQ(Played("BATTLE_EXIT_GAME"), 1);
    EXPECT_EQ(Played("MAIN_INIT"), 2);
    auto store = BinaryStore();
    EXPECT_FLOAT_EQ(store->GetFloat("CurCoin", -1), kStartCoins + run);
    EXPECT_EQ(store->GetInt("CurLevel", -1), 1);
}

TEST_F(LoopBinary, WithoutVideosAFailAndARevivePressStillGetBackToTheMainScreen) {
    BootRecorder(VideoMode::None);
    StartLevel();
    Die();
    AwaitOffer("CONTINUE_INIT");
    Press(Result()->btnContinue);
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    ASSERT_TRUE(WaitFor("RESULT_INIT", 1, 10 * kFps));
    game->Step(1);
    const float run = GameData::CurGetCoin;
    Press(Result()->btnGetReward);
    ASSERT_TRUE(WaitFor("MAIN_INIT", 2, 4 * kFps));
    game->Step(kFps);

    Replay("--svc video=none");
    EXPECT_EQ(Played("GAME_FAIL"), 1);
    EXPECT_EQ(Played("GAME_CONTINUE"), 0);
    EXPECT_EQ(Played("GAME_RESULT"), 1);
    EXPECT_EQ(Played("RESULT_INIT"), 1);
    EXPECT_EQ(Played("MAIN_INIT"), 2);
    auto store = BinaryStore();
    EXPECT_FLOAT_EQ(store->GetFloat("CurCoin", -1), kStartCoins + run);
    EXPECT_EQ(store->GetInt("CurLevel", 0), 0) << "a failed level is played again";
}

// ---- The desktop video modal -----------------------------------------------------------------------------

namespace {
DesktopVideoService* DesktopVideo() { return dynamic_cast<DesktopVideoService*>(&Services::Video()); }
}  // namespace

TEST_F(Loop, TheVideoModalCoversTheReviveOfferAndItsEndRevives) {
    game->SetVideo(VideoMode::Modal);
    StartLevel();
    Die();
    AwaitOffer("CONTINUE_INIT");
    ResultView* v = Result();
    Press(v->btnContinue);
    ASSERT_NE(DesktopVideo(), nullptr);
    ASSERT_NE(DesktopVideo()->modal(), nullptr);
    // Nothing of the offer can be pressed while the video plays, and its countdown waits.
    const engine::RaycastResult hit = engine::EventSystem::Raycast(ScreenCenter(*v->btnAgain));
    EXPECT_TRUE(IsUnder(hit.gameObject, DesktopVideo()->modal()));
    Seconds(4.5f);
    EXPECT_EQ(game->Count("GAME_CONTINUE"), 0);
    EXPECT_EQ(game->Count("GAME_RESULT"), 0);
    Seconds(1.0f);
    EXPECT_EQ(DesktopVideo()->modal(), nullptr);
    ASSERT_EQ(game->Count("GAME_CONTINUE"), 1);
    ExpectTheBattleGoesOnAndPasses();
    CollectAndReturn("PASS_INIT");
}

TEST_F(Loop, SkippingTheVideoModalGivesUpAndTheGameGoesBackToTheMainScreen) {
    game->SetVideo(VideoMode::Modal);
    StartLevel();
    Die();
    AwaitOffer("CONTINUE_INIT");
    Press(Result()->btnContinue);
    ASSERT_NE(DesktopVideo()->modal(), nullptr);
    game->Step(30);
    Press(DesktopVideo()->skipButton());
    game->Step(1);
    EXPECT_EQ(DesktopVideo()->modal(), nullptr);
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    EXPECT_EQ(game->Count("GAME_CONTINUE"), 0);
    CollectAndReturn("RESULT_INIT");
}

TEST_F(Loop, TheCoinVideoThroughTheModalPaysFiveTimesAndACollectBehindItDoesNothing) {
    game->SetVideo(VideoMode::Modal);
    StartLevel();
    ASSERT_NO_FATAL_FAILURE(PlayToPassResult());
    ResultView* v = Result();
    const float run = GameData::CurGetCoin;
    ASSERT_GT(run, 0.0f);
    Press(v->btnGetAdReward);
    ASSERT_NE(DesktopVideo()->modal(), nullptr);
    game->Tap(ScreenCenter(*v->btnGetReward));  // lands on the modal
    Seconds(1);
    EXPECT_EQ(game->Count("BATTLE_EXIT_GAME"), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), kStartCoins);
    ASSERT_TRUE(StepUntil([] { return DesktopVideo()->modal() == nullptr; }, 6 * kFps));
    ASSERT_TRUE(WaitFor("MAIN_INIT", 2, 4 * kFps));
    game->Step(kFps);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), kStartCoins + 5 * run);
    EXPECT_EQ(game->Count("BATTLE_EXIT_GAME"), 1);
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
}

struct Unwatched {
    const char* name;
    int slotBefore;
};

void PrintTo(const Unwatched& c, std::ostream* os) { *os << c.name; }

class LoopUnwatchedReward : public Loop, public ::testing::WithParamInterface<Unwatched> {};

TEST_P(LoopUnwatchedReward, LeavesCollectAndPaysTheRunOnce) {
    const Unwatched c = GetParam();
    game->SetVideo(VideoMode::Skipped);
    ASSERT_NO_FATAL_FAILURE(PassWithSlotProgress(c.slotBefore));
    ResultView* v = Result();
    engine::Button* video = c.slotBefore >= 4 ? v->btnSlots : v->btnGetAdReward;
    Press(video);
    game->Step(3);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), kStartCoins);
    EXPECT_EQ(game->Count("BATTLE_EXIT_GAME"), 0);
    if (c.slotBefore >= 4) {
        // The slot stays on offer; a second try is still answered.
        Press(video);
        game->Step(3);
        EXPECT_EQ(GameData::SlotProgress, 5);
    } else {
        EXPECT_FALSE(video->gameObject().activeSelf());
    }
    CollectAndReturn("PASS_INIT");  // the run's coins once
}

INSTANTIATE_TEST_SUITE_P(Result, LoopUnwatchedReward,
                         ::testing::Values(Unwatched{"CoinVideo", 0}, Unwatched{"LuckySlot", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A process ended in the middle of a reward ------------------------------------------------------------

class LoopRewardKilled : public Loop, public ::testing::WithParamInterface<Reward> {};

TEST_P(LoopRewardKilled, KeepsTheWholeCreditAndStartsAtTheMainScreen) {
    const Reward r = GetParam();
    ASSERT_NO_FATAL_FAILURE(PassWithSlotProgress(r.slotBefore));
    ResultView* v = Result();
    const float run = GameData::CurGetCoin;
    ASSERT_GT(run, 0.0f);
    engine::Selectable* button = r.times == 5 ? v->btnGetAdReward : r.times == 9 ? v->btnSlots : v->btnGetReward;
    Press(button);
    // Killed once the claim is answered, long before its pieces land or its closing credit.
    game->Step(2);
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    const float expected = kStartCoins + run * static_cast<float>(r.times);
    EXPECT_FLOAT_EQ(GameData::CurCoin, expected);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurCoin")), expected);
    EXPECT_EQ(GameData::CurLevel, 1);
    if (r.times == 9) {
        EXPECT_EQ(GameData::SlotProgress, 0) << "a paid slot cannot pay again";
    }
    EXPECT_EQ(GameData::GameState, GameStateType::Main);
    EXPECT_TRUE(Shown(ViewNames::MAIN_VIEW));
    mainInits = 1;
    StartLevel();
    EXPECT_EQ(GameData::CurGetCoin, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Result, LoopRewardKilled,
                         ::testing::Values(Reward{"Collect", 0, 1}, Reward{"VideoTimesFour", 0, 5},
                                           Reward{"LuckySlotTimesEight", 4, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Screens still to come never trap the player -----------------------------------------------------------

/// Taps whatever stands over `target` until `target` itself takes the tap; false when it never does.
bool ClearTheWayTo(GameHarness& game, engine::Component& target, int tries = 3) {
    for (int i = 0; i < tries; ++i) {
        const engine::Vec2 at = ScreenCenter(target);
        if (IsUnder(engine::EventSystem::Raycast(at).gameObject, &target.gameObject())) return true;
        game.Tap(at);
        game.Step(1);
    }
    return IsUnder(engine::EventSystem::Raycast(ScreenCenter(target)).gameObject, &target.gameObject());
}

// ---- The iPhone branches -----------------------------------------------------------------------------------

class LoopIPhone : public Loop {
protected:
    void SetUp() override {
        saved = ServiceOptions::Current().platform;
        ServiceOptions::Current().platform = DevicePlatform::IPhone;
        Loop::SetUp();
    }
    void TearDown() override {
        Loop::TearDown();
        ServiceOptions::Current().platform = saved;
    }
    /// The level map opens over every main screen of an iPhone: close it, then the start area is free.
    void CloseLevelMapAndStart() {
        ASSERT_TRUE(Shown(ViewNames::LEVEL_VIEW));
        auto* main = UIManager::Instance().GetView<MainView>(ViewNames::MAIN_VIEW);
        ASSERT_TRUE(StepUntil([&] { return main->eventStart->gameObject().activeInHierarchy(); }, 2 * kFps));
        auto* map = UIManager::Instance().GetView<LevelView>(ViewNames::LEVEL_VIEW);
        ASSERT_NE(map, nullptr);
        Press(map->btnClose);
        ASSERT_TRUE(ClearTheWayTo(*game, *main->eventStart)) << "the level map keeps the start area covered";
        EXPECT_FALSE(Shown(ViewNames::LEVEL_VIEW));
        StartLevel();
    }
    DevicePlatform saved = DevicePlatform::Android;
};

TEST_F(LoopIPhone, APassedLevelAndAFailWithoutRevivesBothGetBackToTheMainScreen) {
    EXPECT_GE(game->IndexOf("LEVEL_VIEW_SHOW"), 0);
    CloseLevelMapAndStart();
    PlayOut();
    ASSERT_EQ(game->Count("GAME_PASS"), 1);
    CollectAndReturn("PASS_INIT");
    EXPECT_EQ(game->Count("LEVEL_VIEW_SHOW"), 2);
    // With the revives used up an iPhone gives up at once.
    CloseLevelMapAndStart();
    Die();
    ASSERT_NO_FATAL_FAILURE(ReviveByVideoUntil("DIE_INIT", 1));
    EXPECT_EQ(game->Count("CONTINUE_INIT_NOAD"), 0);
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    CollectAndReturn("RESULT_INIT");
    EXPECT_EQ(GameData::CurLevel, 1);
    EXPECT_EQ(game->Count("LEVEL_VIEW_SHOW"), 3);
    CloseLevelMapAndStart();
}

TEST_F(Loop, TheRatingPromptAtLevelElevenLetsTheNextLevelStart) {
    // Level 11 is shown after ten passes: a give-up there returns with the prompt over the main screen.
    GameData::SetCurLevel(10);
    game->Step(1);
    GiveUpAndReturn();
    ASSERT_TRUE(Shown(ViewNames::GRADE_VIEW));
    auto* main = UIManager::Instance().GetView<MainView>(ViewNames::MAIN_VIEW);
    ASSERT_TRUE(main->eventStart->gameObject().activeInHierarchy());
    const engine::Vec2 start = ScreenCenter(*main->eventStart);
    EXPECT_FALSE(IsUnder(engine::EventSystem::Raycast(start).gameObject, &main->eventStart->gameObject()))
        << "the prompt covers the start area until it is answered";
    Press(UIManager::Instance().GetView<GradeView>(ViewNames::GRADE_VIEW)->btnExit);
    Seconds(0.5f);
    EXPECT_FALSE(Shown(ViewNames::GRADE_VIEW));
    EXPECT_EQ(game->SavedNumber("ActualLevelReject"), 11) << "the decline is saved for this level";
    ASSERT_TRUE(ClearTheWayTo(*game, *main->eventStart)) << "the declined prompt left the start area covered";
    EXPECT_EQ(game->Count("GAME_START"), 1);
    StartLevel();
    EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
}

TEST_F(Loop, ADeclinedRatingPromptStaysAwayAtItsLevelAfterARestartAndComesBackTenLevelsOn) {
    GameData::SetCurLevel(10);
    game->Step(1);
    GiveUpAndReturn();
    ASSERT_TRUE(Shown(ViewNames::GRADE_VIEW));
    Press(UIManager::Instance().GetView<GradeView>(ViewNames::GRADE_VIEW)->btnExit);
    Seconds(0.5f);

    ASSERT_TRUE(game->Restart());
    game->Step(2);
    mainInits = game->Count("MAIN_INIT");
    panels.clear();
    lastFail = 0;
    EXPECT_EQ(GameData::ActualLevelReject, 11);
    GiveUpAndReturn();
    EXPECT_FALSE(Shown(ViewNames::GRADE_VIEW)) << "declined at level 11: not asked there again";

    GameData::SetCurLevel(20);
    game->Step(1);
    GiveUpAndReturn();
    EXPECT_TRUE(Shown(ViewNames::GRADE_VIEW)) << "asked again at level 21";
}

TEST_F(Loop, TheShopOpenedByAShortDiamondReviveLetsThePlayerGiveUp) {
    // With the revives used up the offer keeps the diamond revive even without diamonds.
    StartLevel();
    Die();
    ASSERT_NO_FATAL_FAILURE(ReviveByVideoUntil("CONTINUE_INIT_NOAD", 0));
    game->Step(2);
    ResultView* v = Result();
    ASSERT_EQ(GameData::CurDiamond, 0.0f);
    Press(v->btnDiamondContinue);
    EXPECT_EQ(game->Count("SHOP_INIT"), 1);
    ASSERT_TRUE(Shown(ViewNames::SHOP_VIEW));
    // The shop covers the result screen until the player closes it with its own button.
    auto* shop = UIManager::Instance().GetView<ShopView>(ViewNames::SHOP_VIEW);
    ASSERT_NE(shop, nullptr);
    game->Step(20);
    Press(shop->btnClose);
    EXPECT_FALSE(Shown(ViewNames::SHOP_VIEW));
    ASSERT_TRUE(ClearTheWayTo(*game, *v->btnAgain)) << "something still covers \"No Thanks\"";
    EXPECT_EQ(game->Count("GAME_RESULT"), 0);
    Press(v->btnAgain);
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    CollectAndReturn("RESULT_INIT");
}

// ---- Later levels: the saving box and the boost panel ------------------------------------------------------

TEST_F(Loop, AtLevelTwentyOneTheBoostPanelAndTheSavingBoxLeaveTheLoopPlayable) {
    GameData::SetCurLevel(20);
    GameData::SetCurDiamond(0);
    game->Step(1);
    StartLevel();
    // Lifting the finger opens the boost panel from level 20 on; a press on the field plays on.
    LiftFinger();
    game->Step(5);
    PutFingerDown({540, 700});
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    for (int f = 0; f < kFps; ++f) FollowStep();
    Die();
    AwaitOffer("CONTINUE_INIT");
    Press(Result()->btnContinue);
    ASSERT_TRUE(WaitFor("GAME_CONTINUE", 1, 10));
    PutFingerDown({540, 700});
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    for (int f = 0; f < 2 * kFps && Ends() == 1; ++f) FollowStep();
    ASSERT_EQ(Ends(), 1) << "the revived ship is safe for a while";
    if (game->Count("GAME_PASS") == 0) {
        Die();
        const int fail = game->IndexOf("GAME_FAIL", lastFail);
        ASSERT_TRUE(StepUntil([&] { return game->IndexOf("CONTINUE_INIT_NOAD", fail) >= 0 ||
                                           game->IndexOf("CONTINUE_INIT", fail) >= 0; }, kFps + 10));
        game->Step(1);
        ResultView* v = Result();
        ASSERT_TRUE(StepUntil([&] { return v->btnAgain->interactable(); }, 4 * kFps));
        Seconds(0.9f);
        Press(v->btnAgain);
        ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    }
    const char* panel = game->Count("GAME_PASS") > 0 ? "PASS_INIT" : "RESULT_INIT";
    ASSERT_TRUE(WaitFor(panel, 1, 10 * kFps));
    game->Step(1);
    ResultView* v = Result();
    // The saving box takes this result's bonus diamonds by video, then the run's coins are collected.
    ASSERT_TRUE(v->tranDiamondStorage->gameObject().activeInHierarchy());
    const float diamonds = GameData::CurDiamond;
    Press(v->btnGetDiamond);
    Seconds(1.5f);
    EXPECT_GT(GameData::CurDiamond, diamonds);
    EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurDiamond")), GameData::CurDiamond);
    const float withBox = GameData::CurDiamond;
    CollectAndReturn(panel);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, withBox) << "the box pays once";
    // Level 21 brings the rating prompt; the player declines it.
    ASSERT_TRUE(Shown(ViewNames::GRADE_VIEW));
    Press(UIManager::Instance().GetView<GradeView>(ViewNames::GRADE_VIEW)->btnExit);
    Seconds(0.5f);
    auto* main = UIManager::Instance().GetView<MainView>(ViewNames::MAIN_VIEW);
    ASSERT_TRUE(ClearTheWayTo(*game, *main->eventStart));
    StartLevel();
    EXPECT_EQ(GameData::GameState, GameStateType::Gaming);
}

TEST_F(Loop, DiamondRevivesGoOnPastTheFreeOnesAtARisingPriceThatResetsOnTheMainScreen) {
    // A level with more viruses than the first, so that it outlasts four deaths.
    GameData::SetCurLevel(3);
    GameData::SetCurDiamond(100);
    game->Step(1);
    StartLevel();
    Die();
    float diamonds = 100;
    for (int price : {10, 20, 30}) {
        SCOPED_TRACE(price);
        const int fail = game->IndexOf("GAME_FAIL", lastFail);
        ASSERT_GE(fail, 0);
        lastFail = fail + 1;
        ASSERT_TRUE(StepUntil([&] { return game->IndexOf("DIAMOND_CONTINUE_INIT", fail) >= 0 ||
                                           game->IndexOf("CONTINUE_INIT_NOAD", fail) >= 0; }, kFps + 10));
        game->Step(1);
        ResultView* v = Result();
        EXPECT_EQ(v->txtDiamond->text(), std::to_string(price));
        const int continues = game->Count("GAME_CONTINUE");
        Press(v->btnDiamondContinue);
        ASSERT_TRUE(WaitFor("GAME_CONTINUE", continues + 1, 10));
        diamonds -= static_cast<float>(price);
        EXPECT_FLOAT_EQ(GameData::CurDiamond, diamonds);
        EXPECT_FLOAT_EQ(static_cast<float>(game->SavedNumber("CurDiamond")), diamonds);
        PutFingerDown({540, 700});
        for (int f = 0; f < kFps && game->Count("GAME_PASS") == 0; ++f) FollowStep();
        ASSERT_EQ(game->Count("GAME_PASS"), 0);
        Die();
    }
    // The fourth offer would cost 40; give up instead.
    const int fail = game->IndexOf("GAME_FAIL", lastFail);
    ASSERT_GE(fail, 0);
    lastFail = fail + 1;
    ASSERT_TRUE(StepUntil([&] { return game->IndexOf("CONTINUE_INIT_NOAD", fail) >= 0; }, kFps + 10));
    game->Step(1);
    EXPECT_EQ(Result()->txtDiamond->text(), "40");
    Press(Result()->btnAgain);
    ASSERT_TRUE(WaitFor("GAME_RESULT", 1, 2 * kFps));
    CollectAndReturn("RESULT_INIT");
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 40.0f);
    // A new run starts again at 10.
    StartLevel();
    Die();
    AwaitOffer("DIAMOND_CONTINUE_INIT");
    EXPECT_EQ(Result()->txtDiamond->text(), "10");
}

// ---- The game's own connections ----------------------------------------------------------------------------

namespace {

/// The side weapons on the ship, by the template each was made from ("player_weapon_1" is the first).
std::vector<std::string> ShipWeapons() {
    std::vector<std::string> names;
    Player* ship = RoleManager::Instance().GetLeaderObj();
    if (!ship) return names;
    std::vector<Weapon*> weapons;
    ship->gameObject().GetComponentsInChildren<Weapon>(weapons);
    for (Weapon* w : weapons) {
        const engine::GameObject& o = w->gameObject();
        if (o.GetComponent<GreenBallWeapon>()) names.push_back("player_weapon_1");
        else if (o.GetComponent<FireBallWeapon>()) names.push_back("player_weapon_2");
        else if (o.GetComponent<DefenseWeapon>()) names.push_back("player_weapon_3");
        else if (o.GetComponent<FollowRocketWeapon>()) names.push_back("player_weapon_4");
        else if (o.GetComponent<ThunderWeapon>()) names.push_back("player_weapon_5");
        else names.push_back("unknown " + o.name());
    }
    return names;
}

/// What the headless game would put on the screen now, in the player's window size.
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Shot(GameHarness& game) {
    static auto backend = engine::SdlBackend::CreateOffscreen(270, 480);
    game.app().renderSystem().Render(game.app().scene(), *backend);
    return {backend->ReadPixels(), SDL_FreeSurface};
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.pitch != b.pitch) return false;
    return std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * static_cast<size_t>(a.h)) == 0;
}

}  // namespace

TEST_F(Loop, EveryConnectionIsTheGamesOwnAndAWholeLevelMissesNone) {
    engine::LogCapture logs;
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    // Who answers each connection in the running game.
    const std::map<std::string, std::string> own = {
        {"CoreToBattle", "BattleSide"},      {"CoreToScreens", "ScreensSide"},   {"BattleToGame", "BattleGameSide"},
        {"BattleToItems", "ItemsSide"},      {"BattleToBoosts", "BoostsSide"},   {"DataToServices", "DataServicesSide"},
        {"DataToScreens", "ScreensSide"},
    };
    const std::vector<ConnectionState> connections = GameApp::Connections();
    ASSERT_EQ(connections.size(), own.size());
    for (const ConnectionState& c : connections) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.connected);
        ASSERT_TRUE(own.count(c.name));
        EXPECT_EQ(c.implementer, own.at(c.name));
        EXPECT_FALSE(c.interim);
    }

    StartLevel();
    PlayOut();
    ASSERT_EQ(game->Count("GAME_PASS"), 1);
    CollectAndReturn("PASS_INIT");

    // A whole level, with its drops, reaches no missing side.
    EXPECT_FALSE(logs.Contains("not connected")) << logs.Text();
}

TEST_F(Loop, TheFirstSideWeaponIsOnTheShipAsSoonAsTheGameGivesIt) {
    // The first side weapon comes with level 6 (CurLevel 5), on the main screen's panel opening.
    GameData::SetCurLevel(5);
    ASSERT_EQ(GameData::WeaponID, -1);
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    ASSERT_EQ(GameData::WeaponID, 0);
    EXPECT_GE(game->Count("PROPERTY_NEW_WEAPON_TIP"), 1);
    const std::vector<std::string> weapons = ShipWeapons();
    ASSERT_EQ(weapons.size(), 2u) << "both side-weapon slots are filled";
    for (const std::string& w : weapons) EXPECT_EQ(w.rfind("player_weapon_1", 0), 0u) << w;
}

TEST_F(Loop, TheWeaponFromBeforeATrialIsBackOnTheShipAtOnce) {
    GameData::SetCurLevel(5);
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    ASSERT_EQ(GameData::WeaponID, 0);
    // A trial of the third weapon, mounted as the game mounts it.
    GameData::PreWeaponID = 0;
    GameData::SetTempWeaponID(2);
    GameData::SetWeaponID(2, true);
    GameFacade::Instance().Battle().ChangeLeaderWeapon();
    game->Step(1);
    for (const std::string& w : ShipWeapons()) ASSERT_EQ(w.rfind("player_weapon_3", 0), 0u) << w;
    // The trial ends (the trial was not bought): the next panel opening puts the weapon from before back,
    // on the ship in the same frame.
    GameData::SetMaxWeaponState(4);
    GameFacade::Instance().SendNotification(CommandNotifications::PORPERTY_SHOW);
    EXPECT_EQ(GameData::WeaponID, 0);
    game->Step(1);  // the trial's weapons are gone at the end of the frame
    const std::vector<std::string> weapons = ShipWeapons();
    ASSERT_EQ(weapons.size(), 2u);
    for (const std::string& w : weapons) EXPECT_EQ(w.rfind("player_weapon_1", 0), 0u) << w;
}

TEST_F(Loop, AnUpgradeBoughtInThePanelPlaysItsFlash) {
    GameData::SetCurCoin(1e6f);
    game->Step(kFps);
    auto flashes = [] {
        int n = 0;
        for (EffectBehaviour* e : EffectManager::Instance().Pool("eff_player_upgarde"))
            n += e->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(flashes(), 0);
    for (int row : {1, 0}) {
        SCOPED_TRACE(row);
        // The panel's main-gun tab, then its row.
        engine::Button* tab = GameFacade::Instance().Screens().PropertyTabButton(0);
        ASSERT_NE(tab, nullptr);
        if (!GameFacade::Instance().Screens().MainUpgradeButton(row)->gameObject().activeInHierarchy()) {
            Press(tab);
            game->Step(kFps / 2);
        }
        engine::Button* buy = GameFacade::Instance().Screens().MainUpgradeButton(row);
        ASSERT_NE(buy, nullptr) << "the panel's main-gun row";
        const int before = row == 1 ? GameData::FirePowerLevel : GameData::FireSpeedLevel;
        Press(buy);
        EXPECT_EQ(row == 1 ? GameData::FirePowerLevel : GameData::FireSpeedLevel, before + 1);
        EXPECT_GE(flashes(), 1) << "the flash plays at the ship";
        game->Step(3 * kFps);  // the flash ends
    }
}

TEST_F(Loop, NoPlaceholderBoxIsOnTheScreenAtTheMainScreenTheBattleOrTheResult) {
    // Every screen of the game is real; a screen still to come would be an interim one like this, on
    // the tester panel's resource, opened over the main screen as the game opens its screens.
    static const InterimScreen row{"INTERIM_PROBE_VIEW", "GameUI/TestView/ui_testview", 90, "INTERIM_PROBE", {}};
    for (const InterimScreen& r : InterimScreens::Table()) ADD_FAILURE() << "still interim: " << r.viewKey;
    UIManager::Instance().RegisterView(row.viewKey, std::make_unique<InterimView>(row));
    UIManager::Instance().ShowView(row.viewKey);
    EXPECT_TRUE(Shown(row.viewKey));
    game->Step(1);
    EXPECT_FALSE(Shown(row.viewKey)) << "an interim screen closes itself, its job done";
    // Each sample: what the player sees must not change when the interim screen is left out, while
    // drawing it would change it.
    auto sample = [&](const char* moment) {
        SCOPED_TRACE(moment);
        auto seen = Shot(*game);
        ASSERT_NE(seen, nullptr);
        engine::GameObject* root = UIManager::Instance().GetView<BaseView>(row.viewKey)->Root();
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(root->activeSelf());
        root->SetActive(true);
        auto withBox = Shot(*game);
        root->SetActive(false);
        EXPECT_FALSE(SamePixels(*seen, *withBox)) << "the sample would see its box";
        auto again = Shot(*game);
        EXPECT_TRUE(SamePixels(*seen, *again));
    };
    game->Step(kFps);
    sample("main screen");
    StartLevel();
    Seconds(3);
    sample("battle");
    PlayOut();
    ASSERT_TRUE(WaitFor("PASS_INIT", 1, 10 * kFps));
    Seconds(1);
    sample("result");
}
