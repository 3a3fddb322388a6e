/*
 * Copies the player's progress between the GameData statics and a JSON snapshot. SetData gathers
 * the fields and keeps the text; GetReloadData fetches a text from the host services and hands it
 * to RecoveryData, which parses it, fills GameData and then stores the values. Both directions
 * must cover the same fields in the same weapon order.
 */
#include "game/data/ReloadDataManager.h"

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "game/data/EconomyManagers.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"
#include "game/data/ReloadData.h"
#include "game/data/ResetRegistry.h"

ReloadDataManager& ReloadDataManager::Instance() {
    static ReloadDataManager instance;
    return instance;
}

void ReloadDataManager::InitReload() { reloadData = engine::Prefs::GetInt("reloadData", 0); }

void ReloadDataManager::SetReloadData(int v) {
    reloadData = v;
    engine::Prefs::SetInt("reloadData", reloadData);
}

std::string ReloadDataManager::SetData() {
    ReloadData d;
    d.lv = GameData::CurLevel;
    // Coins and diamonds travel as the text made by FloatToUnit, so they come back only as exactly
    // as UnitToFloat can read that text.
    d.coin = GameUtils::FloatToUnit(GameData::CurCoin);
    d.diamond = GameUtils::FloatToUnit(GameData::CurDiamond);
    d.mainSpeedLv = GameData::FireSpeedLevel;
    d.mainFireLv = GameData::FirePowerLevel;
    const auto& w = GameData::WeaponLevels;
    // weaponN_M sits at index 2 * (N - 1) + (M - 1): weapon4_2 is 2 * 3 + 1 = 7. RecoveryData
    // relies on the same order.
    d.weapon1_1 = w[0];
    d.weapon1_2 = w[1];
    d.weapon2_1 = w[2];
    d.weapon2_2 = w[3];
    d.weapon3_1 = w[4];
    d.weapon3_2 = w[5];
    d.weapon4_1 = w[6];
    d.weapon4_2 = w[7];
    d.weapon5_1 = w[8];
    d.weapon5_2 = w[9];
    d.coinLv = GameData::CoinCountLevel;
    d.offlinecoinlv = GameData::CoinOffLineLevel;
    d.weaponID = GameData::WeaponID;
    d.openWeaponCount = GameData::OpenWeaponCount;
    _lastData = d.ToJson();
    return _lastData;
}

bool ReloadDataManager::GetReloadData() {
    std::string text = EconomyManagers::Services().SnapshotText();
    if (text.empty()) return false;
    // The result tells only that text was there: an unreadable snapshot is logged by RecoveryData
    // and still gives true.
    RecoveryData(text);
    return true;
}

void ReloadDataManager::RecoveryData(const std::string& text) {
    if (text.empty()) return;
    ReloadData d;
    // Parsing finishes before the first GameData write, so a bad snapshot cannot leave the state
    // half restored.
    if (!ReloadData::FromJson(text, d)) {
        engine::Log::Error("[ReloadDataManager] RecoveryData: unreadable snapshot");
        return;
    }
    GameData::CurLevel = d.lv;
    GameData::CurCoin = GameUtils::UnitToFloat(d.coin);
    GameData::CurDiamond = GameUtils::UnitToFloat(d.diamond);
    GameData::FirePowerLevel = d.mainFireLv;
    GameData::FireSpeedLevel = d.mainSpeedLv;
    const int levels[GameData::WEAPON_LEVEL_COUNT] = {d.weapon1_1, d.weapon1_2, d.weapon2_1, d.weapon2_2, d.weapon3_1,
                                                      d.weapon3_2, d.weapon4_1, d.weapon4_2, d.weapon5_1, d.weapon5_2};
    for (int i = 0; i < GameData::WEAPON_LEVEL_COUNT; ++i) GameData::WeaponLevels[static_cast<size_t>(i)] = levels[i];
    GameData::CoinCountLevel = d.coinLv;
    GameData::CoinOffLineLevel = d.offlinecoinlv;
    GameData::WeaponID = d.weaponID;
    GameData::OpenWeaponCount = d.openWeaponCount;

    // The fields are all in place before the setters run, so a setter that reads another field
    // sees the restored value.
    GameData::SetCurLevel(GameData::CurLevel);
    GameData::SetCurCoin(GameData::CurCoin);
    GameData::SetCurDiamond(GameData::CurDiamond);
    engine::Prefs::SetInt("FirePowerLevel", GameData::FirePowerLevel);
    engine::Prefs::SetInt("FireSpeedLevel", GameData::FireSpeedLevel);
    engine::Prefs::SetInt("CoinCountLevel", GameData::CoinCountLevel);
    engine::Prefs::SetInt("CoinOffLineLevel", GameData::CoinOffLineLevel);
    GameData::SetWeaponID(GameData::WeaponID, true);
    GameData::SetOpenWeaponCount(GameData::OpenWeaponCount);
    // One key per slot: WeaponLevel_0 holds weapon1_1 and WeaponLevel_9 holds weapon5_2.
    for (int i = 0; i < GameData::WEAPON_LEVEL_COUNT; ++i)
        engine::Prefs::SetInt("WeaponLevel_" + std::to_string(i), GameData::WeaponLevels[static_cast<size_t>(i)]);
}

void ReloadDataManager::ResetState() {
    reloadData = 0;
    _lastData.clear();
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kManagers, "ReloadDataManager", [] { ReloadDataManager::Instance().ResetState(); });
}  // namespace
