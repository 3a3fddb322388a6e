/*
 * Prices and carries out the upgrades of three kinds, main gun, coins and side weapon, each with
 * rows 0 and 1. The public methods are thin wrappers that pass their kind to Step, IsTop, ByCoin
 * or ByFree. Step takes a snapshot of the price and the setter for the current level, and that
 * snapshot then travels through the level change, the effect and the reports. It must therefore be
 * taken before the level rises, or the next level's price would be charged and reported. Levels,
 * coins and the current weapon live in GameData, the tables in ConfigManager.
 */
#include "game/core/UpgradeProxy.h"

#include <algorithm>
#include <vector>

#include "engine/io/Log.h"
#include "engine/time/Random.h"
#include "engine/time/Timer.h"
#include "engine/ui/Selectable.h"
#include "game/core/AudioManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/services/AnalyticsManager.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/AnalyticsEventReport.h"

using engine::Log;

// These strings go into the upgrade report. The switch has no default, so compilers can warn when
// a new enumerator is left out; a value outside the enum gives an empty string.
const char* UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::FireSpeed: return "FireSpeed";
        case UpgradeType::FirePower: return "FirePower";
        case UpgradeType::WeaponProperty_1: return "WeaponProperty_1";
        case UpgradeType::WeaponProperty_2: return "WeaponProperty_2";
        case UpgradeType::Gold: return "Gold";
        case UpgradeType::OffLine: return "OffLine";
    }
    return "";
}

namespace {
ConfigManager& Config() { return ConfigManager::Instance(); }

// Both subscripts of the level array and the cost-path table rely on this check, so entry points
// test the row before anything else.
bool ValidIndex(int index) { return index == 0 || index == 1; }

// The current side weapon, when it is one the level arrays and price columns have.
bool HasWeapon() {
    // The id is checked against the fixed weapon count and the loaded table, since the table may
    // hold fewer rows.
    int id = GameData::WeaponID;
    return id >= 0 && id < GameData::WEAPON_COUNT && id < static_cast<int>(Config().WeaponJson.size());
}

int WeaponLevel(int property) {
    // Two levels are stored per weapon, side by side: weapon 3, property 1 is element 2 * 3 + 1 =
    // 7. Call it with HasWeapon true and a valid property, as nothing is checked here.
    return GameData::WeaponLevels[static_cast<size_t>(2 * GameData::WeaponID + property)];
}

// Top level of a table-row level: the last row.
bool AtLastRow(int level, size_t rows) { return rows == 0 || level >= static_cast<int>(rows) - 1; }

std::vector<std::string> WithCommon(std::vector<std::string> extra) {
    // The common parameters come first and the event's own follow.
    std::vector<std::string> params = AnalyticsEvent::SetCommonParam();
    params.insert(params.end(), extra.begin(), extra.end());
    return params;
}
}  // namespace

// ---- Steps and prices --------------------------------------------------------------------------------

UpGradeVO UpgradeProxy::GetMainUpGradeVO(int index) const { return Step(Kind::Main, index); }
UpGradeVO UpgradeProxy::CoinUpGrade(int index) const { return Step(Kind::Coin, index); }
UpGradeVO UpgradeProxy::WeaponUpgrade(int index) const { return Step(Kind::Weapon, index); }

// Changes no game state, so it may be called just to display a price. An invalid row gives a
// default UpGradeVO with nothing but the row number filled in.
UpGradeVO UpgradeProxy::Step(Kind kind, int index) const {
    UpGradeVO vo;
    vo.weaponIndex = index;
    if (!ValidIndex(index)) return vo;
    switch (kind) {
        case Kind::Main:
            // The price is charged as the player reads it: through its unit-number text.
            if (index == 1) {
                vo.cost = GameUtils::UnitToFloat(GameUtils::FloatToUnit(GameData::GetFireCost(GameData::GetFirePowerData())));
                // Stored now and called later by RaiseLevel, with 1 as the argument.
                vo.onUpGrade = [](int n) { GameData::SetFirePower(n); };
            } else {
                vo.cost = GameUtils::UnitToFloat(
                    GameUtils::FloatToUnit(GameData::GetFireSpeedCost(GameData::GetFireSpeedData())));
                vo.onUpGrade = [](int n) { GameData::SetFireSpeed(n); };
            }
            break;
        // Both rows read the same level table and differ in the level counter and the cost
        // function. The price is used as computed, without the round trip through text that the
        // main rows take.
        case Kind::Coin:
            if (index == 1) {
                vo.cost = GameData::GetOfflineValueCost(GameData::GetCoinLevelData(GameData::CoinOffLineLevel));
                vo.onUpGrade = [](int n) { GameData::SetCoinOffLineLevel(n); };
            } else {
                vo.cost = GameData::GetCoinValueCost(GameData::GetCoinLevelData(GameData::CoinCountLevel));
                vo.onUpGrade = [](int n) { GameData::SetCoinCountLevel(n); };
            }
            break;
        case Kind::Weapon: {
            const auto& rows = Config().WeaponLevelJson;
            // An empty table has to be ruled out before the clamp, whose upper bound would be -1,
            // below its lower one. The price then keeps its default.
            if (!HasWeapon() || rows.empty()) break;
            // A level beyond the table uses the last row: level 12 with 10 rows reads row 9, and a
            // negative level reads row 0.
            int level = std::clamp(WeaponLevel(index), 0, static_cast<int>(rows.size()) - 1);
            const WeaponLevelStruct& row = rows[static_cast<size_t>(level)];
            vo.cost = index == 1 ? GameData::GetWeaponFireCostTxt(GameData::WeaponID, row)
                                 : GameData::GetWeaponScaleCostTxt(GameData::WeaponID, row);
            // No setter is stored for weapons; RaiseLevel raises their level directly.
            break;
        }
    }
    return vo;
}

bool UpgradeProxy::IsMainTop(int index) { return IsTop(Kind::Main, index); }
bool UpgradeProxy::IsCoinTop(int index) { return IsTop(Kind::Coin, index); }
bool UpgradeProxy::IsWeaponTop(int index) { return IsTop(Kind::Weapon, index); }

bool UpgradeProxy::IsTop(Kind kind, int index) {
    // Reporting an invalid row as topped out makes a caller that tests only this refuse the
    // upgrade.
    if (!ValidIndex(index)) return true;
    switch (kind) {
        case Kind::Main:
            // With 10 rows, level 9 is the top. An empty table counts as topped out at every
            // level.
            return index == 1 ? AtLastRow(GameData::FirePowerLevel, Config().FirePowerJson.size())
                              : AtLastRow(GameData::FireSpeedLevel, Config().FireSpeedJson.size());
        case Kind::Coin:
            return AtLastRow(index == 1 ? GameData::CoinOffLineLevel : GameData::CoinCountLevel,
                             Config().CoinLevelJson.size());
        case Kind::Weapon: {
            // No usable weapon counts as topped out too, which also keeps the subscripts below
            // within bounds.
            if (!HasWeapon()) return true;
            const auto& maxes = Config().WeaponJson[static_cast<size_t>(GameData::WeaponID)].LevelMax;
            int rows = static_cast<int>(Config().WeaponLevelJson.size());
            // LevelMax counts the levels of a property; the top one is LevelMax - 1.
            int top = rows - 1;
            // The smaller limit wins: 10 table rows and a LevelMax of 5 give min(9, 4) = 4. A
            // property without a LevelMax entry is bounded by the table alone.
            if (static_cast<size_t>(index) < maxes.size()) top = std::min(top, maxes[static_cast<size_t>(index)] - 1);
            return WeaponLevel(index) >= top;
        }
    }
    return true;
}

// ---- Upgrades ----------------------------------------------------------------------------------------

bool UpgradeProxy::MainUpGradeByCoin(int index) { return ByCoin(Kind::Main, index); }
bool UpgradeProxy::MainUpGradeByFree(int index) { return ByFree(Kind::Main, index); }
bool UpgradeProxy::CoinUpGradeByCoin(int index) { return ByCoin(Kind::Coin, index); }
bool UpgradeProxy::CoinUpGradeByFree(int index) { return ByFree(Kind::Coin, index); }
bool UpgradeProxy::WeaponUpGradeByCoin(int index) { return ByCoin(Kind::Weapon, index); }
bool UpgradeProxy::WeaponUpGradeByFree(int index) { return ByFree(Kind::Weapon, index); }

namespace {
const char* CostPath(int kind, int index) {
    // The first subscript is the numeric value of Kind, so the rows must stay in the order main,
    // coin, weapon. The second is the upgrade row, already validated by ByCoin.
    static const char* const paths[3][2] = {{"mainspeed", "mainfire"}, {"goldup", "offlineup"}, {"weaponspeed", "weaponfire"}};
    return paths[kind][index];
}
}  // namespace

bool UpgradeProxy::ByCoin(Kind kind, int index) {
    if (!ValidIndex(index)) {
        Log::Error("[UpgradeProxy] no upgrade row " + std::to_string(index));
        return false;
    }
    if (IsTop(kind, index)) {
        Log::Warn("[UpgradeProxy] upgrade row " + std::to_string(index) + " is at its top level (or has no weapon)");
        return false;
    }
    // Fixes the price at the current level; everything after the raise uses this copy.
    UpGradeVO vo = Step(kind, index);
    // The panel only sends affordable presses, but a stale panel must never drive the coins negative.
    if (!(vo.cost >= 0) || !(GameData::CurCoin >= vo.cost)) {
        // The negated comparisons also send a NaN price here, which a plain "cost > coins" test
        // would let through.
        Log::Info("[UpgradeProxy] upgrade row " + std::to_string(index) + " costs " + GameUtils::FloatToUnit(vo.cost) +
                  ", more than the coins held");
        return false;
    }
    // The level is saved before the coins, so an end between the two writes never takes coins for nothing.
    RaiseLevel(kind, vo);
    // With 500 coins and a price of 120, this adds -120 and leaves 380.
    GameData::AddCurCoin(-vo.cost);
    // The last argument is false because the level has just been raised; true would raise it
    // twice.
    Apply(kind, vo, false, false);
    // The amount is reported negative: a price of 120 goes out as -120.
    AnalyticsEventReport::CostGold(-vo.cost, CostPath(static_cast<int>(kind), index));
    return true;
}

bool UpgradeProxy::ByFree(Kind kind, int index) {
    if (!ValidIndex(index)) {
        Log::Error("[UpgradeProxy] no upgrade row " + std::to_string(index));
        return false;
    }
    UpGradeVO vo = Step(kind, index);
    // The free-upgrade state is reset before the top-level test, so a refused upgrade resets it as
    // well. An invalid row returns earlier and leaves it alone.
    SetFreeUpGrade();
    if (IsTop(kind, index)) {
        Log::Warn("[UpgradeProxy] free upgrade row " + std::to_string(index) + " is at its top level (or has no weapon)");
        return false;
    }
    // No coins are taken. Apply raises the level itself here, and the reports treat the upgrade as
    // paid for by a video.
    Apply(kind, vo, true, true);
    return true;
}

void UpgradeProxy::RaiseLevel(Kind kind, const UpGradeVO& vo) {
    if (kind == Kind::Weapon) {
        // The arguments are the step of 1, the current weapon and the property, so WeaponID must
        // not change between Step and this call.
        GameData::SetWeaponLevel(1, GameData::WeaponID, vo.weaponIndex);
        return;
    }
    // The setter is empty when Step was given an invalid row, and calling an empty std::function
    // throws.
    if (vo.onUpGrade) vo.onUpGrade(1);
}

// Shared ending of both upgrade paths. Pass raise as true only when the caller has not raised the
// level yet.
void UpgradeProxy::Apply(Kind kind, const UpGradeVO& vo, bool byVideo, bool raise) {
    AudioManager::Instance().PlaySound("levelGrade");
    if (kind == Kind::Coin)
        ShowEffect({upgradeCoinEffPos.x, upgradeCoinEffPos.y, 0}, 2.0f);
    else
        ShowEffect();
    if (raise) RaiseLevel(kind, vo);
    // Sent after the level has risen on either path, so a listener that reads GameData finds the
    // new level.
    GameFacade::Instance().SendNotification(CommandNotifications::TASK_UPGRADE);
    switch (kind) {
        case Kind::Main: SendMainDataAnalysis(byVideo, vo); break;
        case Kind::Coin: SendCoinDataAnalysis(byVideo, vo); break;
        case Kind::Weapon: SendWeaponDataAnalysis(byVideo, vo); break;
    }
}

void UpgradeProxy::SetFreeUpGrade() {
    GameData::FreeUpGradeIndex = -1;
    GameData::FreeUpGradeCount = 2;
}

void UpgradeProxy::ShowEffect(engine::Vec3 position, float scale) { GameFacade::Instance().Battle().SpawnUpgradeEffect(position, scale); }

void UpgradeProxy::ShowEffect() { ShowEffect({0, GameFacade::Instance().Battle().LeaderLocalY(), 0}, 3.5f); }

// ---- Reports -----------------------------------------------------------------------------------------

void UpgradeProxy::SendMainDataAnalysis(bool byVideo, const UpGradeVO& vo) {
    // Row 1 is fire power and row 0 fire speed, matching the choice of setter in Step.
    bool power = vo.weaponIndex == 1;
    AnalyticsManager::Instance().OnEventByArgs(AnalyticsEvent::GROWNUP,
            WithCommon({power ? AnalyticsEvent::GROWNUP_TYPE_FIREPOWER : AnalyticsEvent::GROWNUP_TYPE_FIRESPEED,
                        AnalyticsEvent::Param("cost", vo.cost)}));
    // A video upgrade sends two extra reports on top of the growth event and the final upgrade
    // report, which go out for coins as well.
    if (byVideo) {
        AnalyticsManager::Instance().OnEventByArgs(AnalyticsEvent::ADSVIDEOREWARD,
                WithCommon({power ? AnalyticsEvent::ADSVIDEOREWARD_FIREPOWER : AnalyticsEvent::ADSVIDEOREWARD_FIRESPEED}));
        // The suffix is the row plus one: row 0 reports "levelup_main_1", row 1 "levelup_main_2".
        AnalyticsEventReport::SendShowVedio(power ? "levelup_main_2" : "levelup_main_1");
    }
    AnalyticsEventReport::SendUpgrade(UpgradeTypeName(power ? UpgradeType::FirePower : UpgradeType::FireSpeed), byVideo, 0);
}

void UpgradeProxy::SendCoinDataAnalysis(bool byVideo, const UpGradeVO& vo) {
    bool offline = vo.weaponIndex == 1;
    // Passes its own parameters alone; the common ones are added just in the main-gun reports.
    AnalyticsManager::Instance().OnEventByArgs(AnalyticsEvent::GROWNUP, {offline ? AnalyticsEvent::GROWNUP_TYPE_OFFLINE : AnalyticsEvent::GROWNUP_TYPE_GOLD,
                                      AnalyticsEvent::Param("cost", vo.cost)});
    if (byVideo) {
        AnalyticsManager::Instance().OnEventByArgs(AnalyticsEvent::ADSVIDEOREWARD,
                {offline ? AnalyticsEvent::ADSVIDEOREWARD_OFFLINE : AnalyticsEvent::ADSVIDEOREWARD_GOLD});
        AnalyticsEventReport::SendShowVedio(offline ? "goldup2" : "goldup1");
    }
    AnalyticsEventReport::SendUpgrade(UpgradeTypeName(offline ? UpgradeType::OffLine : UpgradeType::Gold), byVideo, 0);
}

void UpgradeProxy::SendWeaponDataAnalysis(bool byVideo, const UpGradeVO& vo) {
    bool power = vo.weaponIndex == 1;
    AnalyticsManager::Instance().OnEventByArgs(AnalyticsEvent::GROWNUPWEAPON,
            {power ? AnalyticsEvent::GROWNUP_TYPE_FIREPOWER : AnalyticsEvent::GROWNUP_TYPE_FIRESPEED,
             AnalyticsEvent::Param("cost", vo.cost), AnalyticsEvent::Param("id", GameData::WeaponID)});
    if (byVideo) {
        AnalyticsManager::Instance().OnEventByArgs(AnalyticsEvent::ADSVIDEOREWARD, {power ? AnalyticsEvent::ADSVIDEOREWARD_WEAPONFIREPOWER
                                                       : AnalyticsEvent::ADSVIDEOREWARD_WEAPONFIRESPEED});
        AnalyticsEventReport::SendShowVedio(power ? "weaponlevelup2" : "weaponlevelup1");
    }
    // Main and coin upgrades report 0 in this place, so weapon ids are shifted by one to stay
    // distinct: weapon 0 goes out as 1. The "id" parameter above keeps the unshifted number.
    AnalyticsEventReport::SendUpgrade(UpgradeTypeName(power ? UpgradeType::FirePower : UpgradeType::FireSpeed), byVideo, GameData::WeaponID + 1);
}
