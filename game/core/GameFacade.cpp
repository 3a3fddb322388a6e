/*
 * Fills the framework's model and controller for the game: three proxies are registered, and
 * notification names are mapped to command classes. Several names share a class, which then has to
 * tell them apart by the notification's name. Each override calls its base version before adding
 * its own entries. A registered reset hook drops the facade instance, so a new boot does not
 * inherit the old registrations.
 */
#include "game/core/GameFacade.h"

#include "game/core/CommandNotifications.h"
#include "game/core/DailyTaskCommand.h"
#include "game/core/DialogueCheckCommand.h"
#include "game/core/GameFlowCommand.h"
#include "game/core/GamingProxy.h"
#include "game/core/PropertyProxy.h"
#include "game/core/PropertyUpgradeCommand.h"
#include "game/core/TutorialStepCommand.h"
#include "game/core/UpgradeProxy.h"
#include "game/data/ResetRegistry.h"

using CN = CommandNotifications;

void GameFacade::InitializeModel() {
    Facade::InitializeModel();
    RegisterProxy(std::make_shared<GamingProxy>());
    RegisterProxy(std::make_shared<UpgradeProxy>());
    RegisterProxy(std::make_shared<PropertyProxy>());
}

void GameFacade::InitializeController() {
    Facade::InitializeController();
    // All the run-flow names go to one class; GameFlowCommand::Execute picks the step by comparing
    // the name.
    for (const char* name : {CN::GAME_MAIN, CN::GAME_START, CN::GAME_PASS, CN::GAME_FAIL, CN::GAME_CONTINUE,
                             CN::GAME_RESULT, CN::GAME_AD_UPGRADE})
        RegisterCommand<GameFlowCommand>(name);
    for (const char* name : {CN::MAIN_PORPERTY_UPGRADE, CN::WEAPON_PORPERTY_UPGRADE, CN::COIN_PORPERTY_UPGRADE,
                             CN::MAIN_PORPERTY_UPGRADE_FREE, CN::WEAPON_PORPERTY_UPGRADE_FREE,
                             CN::COIN_PORPERTY_UPGRADE_FREE, CN::PORPERTY_SHOW, CN::PORPERTY_UPGRADE_FREE_FAIL})
        RegisterCommand<PropertyUpgradeCommand>(name);
    RegisterCommand<TutorialStepCommand>(CN::TUTORIAL_SET_STEP);
    RegisterCommand<DialogueCheckCommand>(CN::DIALOGUE_CHECK_START);
    RegisterCommand<DialogueCheckCommand>(CN::DIALOGUE_CHECK_RESULT);
    for (const char* name : {CN::TASK_GETREWARD, CN::TASK_UPGRADE, CN::TASK_GETREWARD_FINAL, CN::TASK_COIN_MULT})
        RegisterCommand<DailyTaskCommand>(name);
    // TASK_REFRESH stays unmapped.
}

namespace {
// The initializer runs the registration during static initialization, so no function has to be
// called to make the reset known.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kFacade, "GameFacade", [] { engine::Facade::ResetInstance(); });
}  // namespace
