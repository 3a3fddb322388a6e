/*
 * Carries out the steps of a run when their notifications arrive: Execute matches the name and
 * calls one private method, which changes GameData, drives the battle, shows or hides views and
 * reports analytics. A run goes from GAME_MAIN to GAME_START and ends with GAME_PASS, or with
 * GAME_FAIL followed by GAME_CONTINUE or GAME_RESULT. The command keeps no fields of its own; what
 * one step leaves for the next lives in the statics of GameData, GameFlowData and
 * AnalyticsEventReport. Battle calls go through the link set by GameFacade::Connect, so that must
 * come first.
 */
#include "game/core/GameFlowCommand.h"

#include <cstdint>

#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/GamingProxy.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/BattleItemManager.h"
#include "game/data/DailyRefreshManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GameData.h"
#include "game/data/GuideManager.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/MaxWeaponManager.h"
#include "game/data/ReloadDataManager.h"
#include "game/data/TaskManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustEventConfig.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ServiceOptions.h"
#include "game/services/AnalyticsEvent.h"
#include "game/data/ResetRegistry.h"

using CN = CommandNotifications;
using UN = UINotifications;
using VN = ViewNames;

namespace {
// Looked up on every call, so no reference is kept across a facade reset.
GameFacade& Facade() { return GameFacade::Instance(); }
UIManager& UI() { return UIManager::Instance(); }
CoreToBattle& Battle() { return GameFacade::Instance().Battle(); }

std::string ActualLevelText() { return std::to_string(GameData::ActualLevel()); }
}  // namespace

void GameFlowCommand::Execute(const engine::Notification& n) {
    const std::string& name = n.Name();
    if (name == CN::GAME_MAIN) GameMain();
    else if (name == CN::GAME_START) GameStart();
    else if (name == CN::GAME_PASS) GamePass();
    else if (name == CN::GAME_FAIL) GameFail();
    else if (name == CN::GAME_CONTINUE) GameContinue(n);
    else if (name == CN::GAME_RESULT) GameResult();
    // GAME_AD_UPGRADE and anything else: nothing.
}

void GameFlowCommand::GameMain() {
    // The old state must be read before it is overwritten, because it selects the branch below.
    GameStateType previous = GameData::GameState;
    GameData::GameState = GameStateType::Main;
    DailyRefreshManager::Instance().DoRefresh();
    DiamondManager::Instance().Clean();

    // Only a finished run counts as a return. Every other previous state takes the else branch,
    // which treats the call as the first load, spawns the leader and opens the battle view.
    if (previous == GameStateType::Result) {
        GameData::CurGetCoin = 0;
        GameData::ShowValue = 0;
        GameData::NeedHitCount = 0;
        GameData::HitCount = 0;
        GameData::HitCountHp = 0.0f;
        // Each return from a finished run uses up one free upgrade: a count of 2 becomes 1, and 0
        // stays 0.
        if (GameData::FreeUpGradeCount != 0) GameData::FreeUpGradeCount -= 1;
        GameData::IsDie = false;
        GameData::IsHurt = false;
        GameData::SetCurHeartCount(1);

        Battle().CleanAllItems();
        Battle().RoleReset(true);
        Battle().BallClean();

        Facade().SendNotification(UN::BG_CHANGE);
        GuideManager::Instance().InitStart();
        if (GameData::TutorialState == 1) Facade().SendNotification(CN::TUTORIAL_SET_STEP);
        UI().SetLayerPos(UIManager::LAYER_LONG, {0, 0, 0});

        // Off iPhone, with IsEvaluate still 0 and CurLevel at least 5, the grade view opens on
        // actual levels ending in 1. Level 11 passes (11 % 10 is 1) and level 12 does not. A level
        // equal to ActualLevelReject is skipped.
        int actual = GameData::ActualLevel();
        if (!ServiceOptions::Current().IsIPhone() && GameData::IsEvaluate == 0 && actual % 10 == 1 && GameData::CurLevel >= 5 &&
            GameData::ActualLevelReject != actual)
            UI().ShowView(VN::GRADE_VIEW);
        // No interstitial on this return.
        AdjustEventConfig::Instance().FinishLvTrack();
        AnalyticsEventReport::UseItem();
        BattleItemManager::Instance().CleanUseItem();
        ReloadDataManager::Instance().SetData();
    } else {
        bool tutorial = GameData::IsTutorial();
        AnalyticsManager::Instance().OnEventByArgs("GameBaseLoadSuc", {tutorial ? "type@新手登录首页" : "type@登录首页"});
        // Both times are taken as 32-bit integers and subtracted in 32 bits, wrapping like the original.
        auto now32 = static_cast<std::uint32_t>(static_cast<std::int32_t>(GameData::GetTimestamp()));
        auto start32 = static_cast<std::uint32_t>(static_cast<std::int32_t>(GameData::curTime));
        // Unsigned subtraction gives the right difference even across the 32-bit limit: a start of
        // 2147483647 and a current value of -2147483648 give 1.
        auto loadTime = static_cast<std::int32_t>(now32 - start32);
        AnalyticsManager::Instance().OnEventValue("GameBaseLoadTime", {tutorial ? "type@新手第一次加载" : "type@加载"}, loadTime);
        AnalyticsEventReport::SendLoginSuc(GameData::PlayerType, loadTime);
        // Here only a count of zero is raised to one and other values stay, while the return
        // branch sets one regardless.
        if (GameData::CurHeart == 0) GameData::SetCurHeartCount(1);
        Battle().LeaderSpawn();
        UI().ShowView(VN::BATTLE_VIEW);
        LuckyDrawManager::Instance().InitList();
        if (FirstNpcManager::Instance().CanShowFirstNpc()) UI().ShowView(VN::STORY_VIEW, UN::STORY_VIEW_SHOW);
    }

    // Shared by both branches. The views are told to refresh only after the state above has been
    // reset or loaded, so they do not show values of the previous run.
    UI().ShowView(VN::MAIN_VIEW, UN::MAIN_INIT);
    Facade().SendNotification(CN::PORPERTY_SHOW);
    Facade().SendNotification(UN::BATTLE_VIEW_INIT);
    // Runs on every GAME_MAIN, so also after each finished run and not only at launch.
    TaskManager::Instance().AddProgress(TaskType::DailyLogin, 1);
    Facade().SendNotification(UN::MAIN_TASK_TIP);
    if (ServiceOptions::Current().IsIPhone()) UI().ShowView(VN::LEVEL_VIEW, UN::LEVEL_VIEW_SHOW);
}

void GameFlowCommand::GameStart() {
    Facade().SendNotification(UN::BATTLE_WALL_ACTIVE);
    GameData::ItemsInCurrentLevel.clear();
    GameData::CoinInCurrentLevel.clear();
    GameFlowData::GetDropItemsInGame.clear();
    AnalyticsEventReport::StartGameTime = AnalyticsEventReport::UnscaledNow();
    // Within this command the total is zeroed only here. GameContinue sets StartGameTime again but
    // leaves the total alone, so a revived run keeps the time counted before the revive.
    AnalyticsEventReport::TotalGameTime = 0;
    AnalyticsEventReport::UseRetry = false;
    GameFlowData::startGame = true;
    GameFlowData::IsFirstStart = false;
    SetUmStart(GameData::IsTutorial() ? "type@新手战斗" : "type@战斗", GameData::IsTutorial());
    GameData::ReviveCount = 0;
    GameData::GameState = GameStateType::Gaming;
    // Moves the state from 1 to 2 only when the temporary weapon is the one in use. The check for
    // a negative ID keeps two equal negative values from passing as a match.
    if (GameData::TempWeaponID >= 0 && GameData::TempWeaponID == GameData::WeaponID && GameData::MaxWeaponState == 1)
        GameData::SetMaxWeaponState(2);

    // The level data is set before the leader is reset and before StartAction is asked of the same
    // proxy. A missing proxy is tolerated here and below.
    auto* gaming = Facade().RetrieveProxy<GamingProxy>(GamingProxy::NAME);
    if (gaming) gaming->SetLevelData();
    Battle().LeaderRest();
    Battle().SetWeaponsShooting(true);
    UI().HideView(VN::MAIN_VIEW, UN::MAIN_HIDE);
    UI().HideView(VN::PROPERTY_VIEW);
    Battle().LeaderScale();
    GameData::SetTutorial();
    GameData::DropItemsInLevel = 0;
    if (GameData::ActualLevel() == 1 && GameData::IsTutorialNew()) Facade().SendNotification(CN::TUTORIAL_SET_STEP);
    // The start action is not run here but handed on as the body of DIALOGUE_CHECK_START. Without
    // a proxy a function that does nothing takes its place, so the body is then still callable.
    std::function<void()> action = gaming ? gaming->StartAction() : std::function<void()>([] {});
    Facade().SendNotification(CN::DIALOGUE_CHECK_START, action);
}

void GameFlowCommand::GamePass() {
    AnalyticsEventReport::AddTotalGameTime(CN::GAME_PASS);
    // Must stay ahead of AddCurLevel below, because the events read the current level: a pass of
    // level 7 has to be reported as 7, not 8.
    SetUmLevelSuccess();
    engine::Time::timeScale = 1;
    GameData::IsGameAuto = false;
    Battle().PauseLeader(false, false);
    Battle().BulletClean();
    GameData::GameState = GameStateType::Result;
    GameData::AddCurLevel(1);
    GameData::SetSlotProgress(GameData::SlotProgress + 1);
    Battle().CleanAllItems();
    // The lambda captures nothing and looks the facade up when it fires, so it does not depend on
    // this command object still existing.
    engine::Timer::Register(1.5f, [] { GameFacade::Instance().SendNotification(UN::BATTLE_PASS_GAME); });
    TaskManager::Instance().AddProgress(TaskType::PassLevel_5, 1);
    MaxWeaponManager::Instance().ShowMaxWeapon(true);
}

// Pauses the battle but leaves GameState as it is and does not raise the fail count, because the
// player may still revive. Giving up is handled by GameResult, which does both.
void GameFlowCommand::GameFail() {
    AnalyticsEventReport::AddTotalGameTime(CN::GAME_FAIL);
    engine::Time::timeScale = 1;
    GameData::IsGameAuto = false;
    // Also starts the one-second timer that opens the result screen.
    SetAdFailLevel();
    Battle().BulletClean();
    Battle().BallPause();
    Battle().PauseLeader(false, false);
    Battle().LeaderHurt();
    Battle().WingmanPause();
    Battle().LeaderDropItems(ItemKind::FastFireRate);
    Battle().LeaderDropItems(ItemKind::WeakenVenom);
    Battle().LeaderDropItems(ItemKind::EnhanceBulletDamage);
    MaxWeaponManager::Instance().ShowMaxWeapon(false);
}

void GameFlowCommand::GameContinue(const engine::Notification& n) {
    // A notification without an int body is reported as item 0. Progress is reported before the
    // battle resumes, so it shows the point where the run stopped.
    SetUmContinue(n.BodyOr<int>(0));
    GameData::IsDie = false;
    GameData::SetCurHeartCount(1);
    Battle().ContinueLeader(true, true);
    Battle().BallContinue();
    Battle().WingmanPlay();
    AnalyticsEventReport::StartGameTime = AnalyticsEventReport::UnscaledNow();
    AnalyticsEventReport::UseRetry = true;
    // DelayOpenResult compares this count with the limit at the next fail; GameStart sets it back
    // to zero.
    GameData::ReviveCount += 1;
}

void GameFlowCommand::GameResult() {
    AnalyticsEventReport::StartGameTime = AnalyticsEventReport::UnscaledNow();
    AnalyticsEventReport::AddTotalGameTime(CN::GAME_RESULT);
    // The value 0 is what makes this call count and report the failure.
    SetUmLevelFial(0);
    GameData::GameState = GameStateType::Result;
    GameData::IsDie = false;
    Battle().BallStop();
    // A lost run advances the slot progress by one, just as a pass does.
    GameData::SetSlotProgress(GameData::SlotProgress + 1);
    Facade().SendNotification(UN::BATTLE_END_GAME);
    Battle().WingmanOut();
}

void GameFlowCommand::DelayOpenResult() {
    // The view is shown first and told its state afterwards, so that the message finds it open.
    // The revive count and the diamonds are read when the timer fires, not when it is set.
    engine::Timer::Register(1.0f, [] {
        UIManager::Instance().ShowView(VN::RESULT_VIEW);
        const char* name;
        // Decides whether a revive is still offered. With a limit of 1, the first fail has a count
        // of 0 and gets the offer; after one revive the count is 1 and the next fail does not.
        if (GameData::ReviveCount < GameData::ReviveCountMax) {
            AdManager::Instance().IsLoad(GameData::AD_VEDIO, "DelayOpenResult");
            // With enough diamonds for the retry cost the diamond offer is shown, otherwise the
            // plain continue offer.
            name = DiamondManager::Instance().IsEnough(DiamondManager::Instance().CalCostDiamondRetry()) ? UN::DIAMOND_CONTINUE_INIT : UN::CONTINUE_INIT;
        } else {
            name = ServiceOptions::Current().IsIPhone() ? UN::DIE_INIT : UN::CONTINUE_INIT_NOAD;
        }
        GameFacade::Instance().SendNotification(name);
    });
}

void GameFlowCommand::SetUmStart(const std::string& type, bool inTutorial) {
    AnalyticsManager::Instance().StartLevel(ActualLevelText());
    std::vector<std::string> params = AnalyticsEvent::SetCommonParam();
    params.push_back(type);
    AnalyticsManager::Instance().OnEventByArgs("StartBattle", params);
    // A tutorial start sends its type a second time, under a separate event.
    if (inTutorial) AnalyticsManager::Instance().OnEventByArgs("GameBaseBattle", {type});
    AnalyticsEventReport::SendStartBattle(GameData::PlayerType, GameData::isCanUpadteMain, GameData::isCanUpadteCoin,
                               GameData::isCanUpadteWeapon);
}

void GameFlowCommand::SetUmLevelSuccess() {
    AnalyticsManager::Instance().FinishLevel(ActualLevelText());
    AnalyticsManager::Instance().OnEventByArgs("BattleSuc", {"failedtimes@" + std::to_string(GameData::FailCount),
                                   "lvId@" + std::to_string(GameData::CurLevel)});
    // Cleared only after the event above has read it: three fails and then a pass report
    // failedtimes@3, and the next level counts from 0.
    GameData::SetFailCount(0);
    AnalyticsEventReport::SendEndBattle(1, 1.0f);
    // Zeroed after SendEndBattle, in the same order as on a fail, so the report still runs with
    // the finished run's distance.
    GameData::MoveDistance = 0;
}

void GameFlowCommand::SetUmLevelFial(int flag) {
    // Any flag other than 0 skips everything, including the fail count and the distance reset.
    if (flag != 0) return;
    AnalyticsManager::Instance().FailLevel(ActualLevelText());
    GameData::AddFailCount(1);
    // Read once so that both events below carry the same value.
    float progress = GameData::GetCurHitCountPro();
    AnalyticsManager::Instance().OnEventByArgs("BattleFailed",
                     {AnalyticsEvent::Param("progress", progress), "lvId@" + std::to_string(GameData::CurLevel)});
    AnalyticsEventReport::SendEndBattle(0, progress);
    GameData::MoveDistance = 0;
}

void GameFlowCommand::SetUmContinue(int item) {
    float progress = GameData::GetCurHitCountPro();
    std::vector<std::string> params = AnalyticsEvent::SetCommonParam();
    params.push_back(AnalyticsEvent::Param("progress", progress));
    params.push_back(AnalyticsEvent::Param("useItem", item));
    AnalyticsManager::Instance().OnEventByArgs("BattleRetry", params);
    AnalyticsEventReport::SendRetry(progress);
}

void GameFlowCommand::SetAdFailLevel() {
    AnalyticsManager::Instance().OnEventByArgs("GetADSFailed", {"type@2"});
    // GameFail relies on this call to reach the result screen, so it cannot be dropped along with
    // the analytics event.
    DelayOpenResult();
}

namespace {
// These statics are not part of the facade, so resetting the facade would leave them set; they
// need their own entry.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kTablesAndTexts, "GameFlowData", [] { GameFlowData::Reset(); });
}  // namespace
