/*
 * Routes panel notifications to the proxies. Opening the panel settles the weapon and the offers
 * through PropertyProxy and then shows the view. The other names go to UpgradeProxy: a refused
 * offer is handled first because it needs no body, while the paid and free upgrades need an int
 * row. After a handled upgrade or refusal, a refresh notification follows the proxy call.
 */
#include "game/core/PropertyUpgradeCommand.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/mvc/BodySummary.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/PropertyProxy.h"
#include "game/core/UINotifications.h"
#include "game/core/UIManager.h"
#include "game/core/GameFacade.h"
#include "game/core/UpgradeProxy.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

using CN = CommandNotifications;
using UN = UINotifications;

namespace {
// The level after whose pass the first side weapon is handed out.
constexpr int FIRST_WEAPON_LEVEL = 5;
}  // namespace

void PropertyUpgradeCommand::Execute(const engine::Notification& n) {
    GameFacade& facade = GameFacade::Instance();
    const std::string& name = n.Name();

    if (name == CN::PORPERTY_SHOW) {
        auto* property = facade.RetrieveProxy<PropertyProxy>(PropertyProxy::NAME);
        if (!property) {
            engine::Log::Error("[PropertyUpgradeCommand] proxy PROPERTY is not registered");
            return;
        }
        PropertyShow(*property);
        return;
    }

    auto* upgrade = facade.RetrieveProxy<UpgradeProxy>(UpgradeProxy::NAME);
    if (!upgrade) {
        engine::Log::Error("[PropertyUpgradeCommand] proxy MAIN is not registered");
        return;
    }
    if (name == CN::PORPERTY_UPGRADE_FREE_FAIL) {
        upgrade->SetFreeUpGrade();
        facade.SendNotification(UN::PROPERTY_REFRESH_VIEW);
        return;
    }

    const int* index = n.BodyAs<int>();
    if (!index) {
        engine::Log::Error("[PropertyUpgradeCommand] " + name + " needs an int body, got " + engine::SummarizeBody(n.Body()));
        return;
    }
    if (name == CN::MAIN_PORPERTY_UPGRADE) {
        upgrade->MainUpGradeByCoin(*index);
    } else if (name == CN::MAIN_PORPERTY_UPGRADE_FREE) {
        upgrade->MainUpGradeByFree(*index);
    } else if (name == CN::WEAPON_PORPERTY_UPGRADE) {
        upgrade->WeaponUpGradeByCoin(*index);
    } else if (name == CN::WEAPON_PORPERTY_UPGRADE_FREE) {
        upgrade->WeaponUpGradeByFree(*index);
    } else if (name == CN::COIN_PORPERTY_UPGRADE) {
        // Set before the purchase so that the position is in place when the proxy runs. Without a
        // collector position the previous value stays.
        if (auto pos = GameFacade::Instance().Screens().OfflineCollectorPos()) upgrade->upgradeCoinEffPos = {pos->x, pos->y};
        upgrade->CoinUpGradeByCoin(*index);
    } else if (name == CN::COIN_PORPERTY_UPGRADE_FREE) {
        upgrade->CoinUpGradeByFree(*index);
    } else {
        // An unknown name leaves here, so no refresh is sent for it.
        return;
    }
    facade.SendNotification(UN::PROPERTY_REFRESH_VIEW);
}

void PropertyUpgradeCommand::PropertyShow(PropertyProxy& property) {
    // From the first weapon's level on, a player without a side weapon gets the first one, also one who
    // reached a later level without opening the panel at that level.
    if (GameData::CurLevel >= FIRST_WEAPON_LEVEL && GameData::WeaponID == -1 && !ConfigManager::Instance().WeaponJson.empty()) {
        GameData::SetWeaponID(0, true);
        // RestorePreWeapon refuses a negative ID, so this gives a later trial a weapon to return
        // to.
        GameData::PreWeaponID = 0;
        // The count starts at 1 even for a player already at a later level; the next opening
        // recounts from the table and announces a difference.
        GameData::SetOpenWeaponCount(1);
        GameFacade::Instance().Battle().ChangeLeaderWeapon();
        GameFacade::Instance().SendNotification(UN::PROPERTY_NEW_WEAPON_TIP);
        // Makes the block below treat this as a first opening, so the new weapon arrives without
        // an offer.
        property.isInit = false;
    } else {
        property.SetOpenWeaopon();
    }

    if (GameData::WeaponID >= 0) {
        if (!property.isInit) {
            property.isInit = true;
        } else {
            // IsBossLevelUse is more than a test: when it answers false it has already cleared the
            // trial, so the free offer is tried instead. A trial chosen here cancels the free
            // offer, so the two do not stand together.
            if (property.IsBossLevelUse()) property.SetMaxWeaponState();
            if (GameData::TempWeaponID < 0)
                property.SetFreeUpGrade();
            else
                GameData::FreeUpGradeIndex = -1;
        }
    }

    UIManager::Instance().ShowView(ViewNames::PROPERTY_VIEW, UN::PROPERTY_INIT);
}
