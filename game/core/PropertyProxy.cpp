/*
 * Decides what the upgrade panel offers and records the outcome in GameData. For a weapon trial,
 * the boss check comes first, then the old trial is ended and a new candidate may be drawn. For a
 * free upgrade, a standing offer is withdrawn, or a new one is drawn from a list rebuilt just
 * before. Chance goes through the replaceable draw function.
 */
#include "game/core/PropertyProxy.h"

#include <algorithm>
#include <string>

#include "engine/io/Log.h"
#include "game/core/GameFacade.h"
#include "game/services/AdManager.h"
#include "game/core/UINotifications.h"
#include "game/core/UpgradeProxy.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"

using engine::Log;

namespace {
ConfigManager& Config() { return ConfigManager::Instance(); }

// Weapons the level arrays can hold.
int WeaponRows() { return std::min(static_cast<int>(Config().WeaponJson.size()), GameData::WEAPON_COUNT); }

// Top level of a weapon property: LevelMax counts its levels.
int TopLevel(int weapon, int property) {
    // The lower of the shared table's last row and the weapon's own maximum. With 50 rows and a
    // LevelMax entry of 20 this is min(49, 19) = 19. A property without an entry uses the table
    // limit alone.
    const auto& maxes = Config().WeaponJson[static_cast<size_t>(weapon)].LevelMax;
    int top = static_cast<int>(Config().WeaponLevelJson.size()) - 1;
    if (static_cast<size_t>(property) < maxes.size()) top = std::min(top, maxes[static_cast<size_t>(property)] - 1);
    return top;
}

// Two consecutive slots per weapon: weapon 3, property 1 is slot 7. Callers must pass a weapon
// below WeaponRows().
int Level(int weapon, int property) { return GameData::WeaponLevels[static_cast<size_t>(2 * weapon + property)]; }

bool FullyUpgraded(int weapon) {
    return Level(weapon, 0) >= TopLevel(weapon, 0) && Level(weapon, 1) >= TopLevel(weapon, 1);
}
}  // namespace

void PropertyProxy::SetOpenWeaopon() {
    int count = 0;
    for (const WeaponStruct& row : Config().WeaponJson)
        if (row.UnLockLevel <= GameData::CurLevel) ++count;
    // A smaller count is a change too. With unlock levels 5, 10 and 15, level 10 gives 2.
    if (count == GameData::OpenWeaponCount) return;
    GameData::SetOpenWeaponCount(count);
    GameFacade::Instance().SendNotification(UINotifications::PROPERTY_NEW_WEAPON_TIP);
}

void PropertyProxy::RestorePreWeapon() {
    if (GameData::PreWeaponID < 0) {
        // Without a weapon to return to, the trial weapon stays rather than leaving the ship bare.
        Log::Error("[PropertyProxy] no weapon from before the trial to put back");
        return;
    }
    GameData::SetWeaponID(GameData::PreWeaponID, true);
    GameFacade::Instance().Battle().ChangeLeaderWeapon();
}

bool PropertyProxy::IsBossLevelUse() {
    const auto& levels = Config().LevelJson;
    int type = 0;
    if (GameData::CurLevel >= 0 && GameData::CurLevel < static_cast<int>(levels.size()))
        type = levels[static_cast<size_t>(GameData::CurLevel)].Type;
    else
        Log::Error("[PropertyProxy] no Level row " + std::to_string(GameData::CurLevel));
    if (type != static_cast<int>(LevelType::Boss) || GameData::FailCount > 3) return true;
    // Must run before the trial ID is cleared, because this test reads it.
    if (GameData::TempWeaponID >= 0 && GameData::PreWeaponID >= 0) RestorePreWeapon();
    GameData::SetTempWeaponID(-1);
    GameData::SetMaxWeaponState(0);
    return false;
}

void PropertyProxy::SetMaxWeaponState() {
    const auto& common = Config().CommonJson;
    _maxLevelUseRate = common.empty() ? 0 : GameUtils::TruncToInt(common.front().Value);

    // The old trial is closed before the new draw. State 2 also records the free trial against
    // TempWeaponID, so that has to happen before the ID is replaced below.
    if (GameData::MaxWeaponState == 2) {
        GameData::SetWeaponMaxLevelFree(GameData::TempWeaponID);
        RestorePreWeapon();
    } else if (GameData::MaxWeaponState == 4) {
        RestorePreWeapon();
        GameData::SetTempWeaponID(-1);
    }

    int r = draw(0, 100);
    if (_maxLevelUseRate >= r) {
        int id = GetMaxWeaponID();
        if (id >= 0) {
            _preTempWeaponID = id;
            GameData::SetTempWeaponID(id);
            GameData::SetMaxWeaponState(IsFreeUse(id) ? 1 : 3);
            return;
        }
    }
    GameData::SetTempWeaponID(-1);
    GameData::SetMaxWeaponState(0);
}

int PropertyProxy::GetMaxWeaponID() {
    int rows = WeaponRows();
    int open = std::clamp(GameData::OpenWeaponCount, 0, rows);
    std::vector<int> candidates;
    for (int j = 0; j < open; ++j)
        if (j != GameData::WeaponID && !FullyUpgraded(j)) candidates.push_back(j);
    // Unopened weapons qualify whatever their level. Taking the first `open` rows as the opened
    // ones relies on the table being in order of unlock level, since only a count is stored.
    for (int j = open; j < rows; ++j) candidates.push_back(j);

    auto last = std::find(candidates.rbegin(), candidates.rend(), _preTempWeaponID);
    // next(last).base() is a forward iterator to the found element; last.base() would point one
    // past it. An ID occurs once in the list, so one erase is enough. If it was the sole
    // candidate, the result is -1.
    if (last != candidates.rend()) candidates.erase(std::next(last).base());
    if (candidates.empty()) return -1;
    return candidates[static_cast<size_t>(draw(0, static_cast<int>(candidates.size())))];
}

bool PropertyProxy::IsFreeUse(int weaponId) const {
    if (weaponId < 0 || weaponId >= GameData::WEAPON_COUNT) return false;
    return GameData::WeaponMaxLevelFree[static_cast<size_t>(weaponId)] == 0;
}

void PropertyProxy::SetFreeUpGrade() {
    // A standing offer is withdrawn without drawing a new one in the same call, so offers never
    // follow each other directly.
    if (GameData::FreeUpGradeIndex != -1 || !AdManager::Instance().IsLoad(GameData::AD_VEDIO, "SetFreeUpGrade")) {
        GameData::FreeUpGradeIndex = -1;
        return;
    }
    if (!IsCanFreeUpGrade()) return;
    // draw stops at 99, so a chance of 100 always succeeds.
    int chance = GameData::FailCount < 3 ? 30 : 100;
    int r = draw(0, 100);
    if (r <= chance)
        GameData::FreeUpGradeIndex =
            _freeUpGradeList[static_cast<size_t>(draw(0, static_cast<int>(_freeUpGradeList.size())))];
}

// The list can be filled even when the answer is false. SetFreeUpGrade draws from it only after
// true, which guarantees an entry. Codes: 0 fire speed, 1 fire power, 2 the weapon's first
// property, 4 coin level.
bool PropertyProxy::IsCanFreeUpGrade() {
    _freeUpGradeList.clear();
    int weapon = GameData::WeaponID;
    if (weapon < 0 || weapon >= WeaponRows()) return false;

    const ConfigManager& c = Config();
    int weaponLevel = Level(weapon, 0);
    if (GameData::FireSpeedLevel < static_cast<int>(c.FireSpeedJson.size()) - 1) _freeUpGradeList.push_back(0);
    if (GameData::FirePowerLevel < static_cast<int>(c.FirePowerJson.size()) - 1) _freeUpGradeList.push_back(1);
    const auto& maxes = c.WeaponJson[static_cast<size_t>(weapon)].LevelMax;
    if (!maxes.empty() && weaponLevel < maxes.front() - 1) _freeUpGradeList.push_back(2);
    if (GameData::CoinCountLevel < static_cast<int>(c.CoinLevelJson.size()) - 1) _freeUpGradeList.push_back(4);
    if (_freeUpGradeList.empty()) return false;

    UpgradeProxy prices;
    float coins = GameData::CurCoin;
    float weaponPrice = GameUtils::UnitToFloat(GameData::GetWeaponProp1Cost(weapon, weaponLevel));
    // The comparisons are strict: coins equal to one of these prices already rule out the offer.
    return coins < prices.GetMainUpGradeVO(0).cost && coins < weaponPrice && coins < prices.GetMainUpGradeVO(1).cost &&
           coins < prices.CoinUpGrade(0).cost;
}
