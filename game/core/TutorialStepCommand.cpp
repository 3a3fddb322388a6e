/*
 * Answers the tutorial-step notification by reading the current tutorial state and raising the
 * matching hint. The how-to-play and open-panel steps show the tutorial view, while the fire-power
 * step sends its pointer notification alone. Buttons come from the facade's Screens() and may be
 * null, in which case the step logs an error and sends no pointer.
 */
#include "game/core/TutorialStepCommand.h"

#include <any>
#include <vector>

#include "engine/io/Log.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UINotifications.h"
#include "game/core/UIManager.h"
#include "game/core/GameFacade.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"

using UN = UINotifications;

namespace {
// The upgrade-panel hint waits for the return from the first passed level.
constexpr int UPGRADE_HINT_ACTUAL_LEVEL = 2;
}  // namespace

void TutorialStepCommand::Execute(const engine::Notification& n) {
    if (n.Name() != CommandNotifications::TUTORIAL_SET_STEP) return;
    switch (static_cast<TutorialStateType>(GameData::TutorialState)) {
        case TutorialStateType::HowToPlay:
            UIManager::Instance().ShowView(ViewNames::TUTORIAL_VIEW, UN::TUTORIAL_GAMING_TIP);
            break;
        case TutorialStateType::OpenUpGradeView:
            // The level has to be exactly 2; at 1 or 3 this state raises no hint.
            if (GameData::ActualLevel() == UPGRADE_HINT_ACTUAL_LEVEL) OpenUpgradeViewStep();
            break;
        case TutorialStateType::UpGradePower: UpgradePowerStep(); break;
        default: break;
    }
}

void TutorialStepCommand::OpenUpgradeViewStep() {
    GameFacade& facade = GameFacade::Instance();
    // The first upgrade is always affordable.
    float price = GameData::GetFireCost(GameData::GetFirePowerData());
    // Lifts the balance to the price instead of adding the price: 30 coins against a price of 100
    // become 100, and 150 stay 150.
    if (GameData::CurCoin < price) {
        GameData::SetCurCoin(price);
        facade.SendNotification(UN::PROPERTY_REFRESH_VIEW);
    }
    UIManager::Instance().ShowView(ViewNames::TUTORIAL_VIEW);

    CoreToScreens& h = GameFacade::Instance().Screens();
    engine::Button* tab = h.PropertyTabButton(0);
    std::optional<engine::Vec3> pos = h.MainPropertyPos();
    if (!tab || !pos) {
        engine::Log::Error("[TutorialStepCommand] the upgrade panel's first tab is not there; no pointer shown");
        return;
    }
    // The receiver must unpack the body in this order and with these exact types: an
    // engine::Button pointer, then a Vec3 by value.
    facade.SendNotification(UN::TUTORIAL_OPEN_UPGAREDVIEW, std::vector<std::any>{tab, *pos});
}

void TutorialStepCommand::UpgradePowerStep() {
    engine::Button* button = GameFacade::Instance().Screens().MainUpgradeButton(1);
    if (!button) {
        engine::Log::Error("[TutorialStepCommand] the upgrade panel's fire-power button is not there; no pointer shown");
        return;
    }
    // The body here is the bare Button pointer, not a vector as in the open-panel step.
    GameFacade::Instance().SendNotification(UN::TUTORIAL_UPGARED_POWER, button);
}
