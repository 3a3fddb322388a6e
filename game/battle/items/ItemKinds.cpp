/*
 * Gives each pick-up kind its effect as a pair: OnTouchPlayer switches it on and OnTimeOut puts
 * the normal value back. Most effects are global values in GameData, while others act on the ship
 * or go through RoleManager. ItemBase calls the pair and keeps one running effect per kind, so the
 * fixed resets here can't cut short another item of the same kind. RegisterItemComponents makes
 * the classes known by name to the component registry.
 */
#include "game/battle/items/ItemKinds.h"

#include <algorithm>

#include "engine/core/Template.h"
#include "game/battle/items/ItemTest.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/data/BattleItemData.h"
#include "game/data/GameData.h"

void ItemWeakenVenom::OnTouchPlayer(Player&) { GameData::WeakenVenomSpeedFactor = 0.2f; }
void ItemWeakenVenom::OnTimeOut() { GameData::WeakenVenomSpeedFactor = 1; }

void ItemFastFireRate::OnTouchPlayer(Player&) {
    GameData::Addfirespeed = ADD_FIRE_SPEED;
    GameData::Bullettimes = BULLET_TIMES;
    // The two gun values are set before the shooter changes, and reset before it changes back.
    RoleManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, true);
}

void ItemFastFireRate::OnTimeOut() {
    RoleManager& roles = RoleManager::Instance();
    const bool touched = roles.IsLeaderTouch();
    GameData::Addfirespeed = 0;
    GameData::Bullettimes = 1;
    // The fire-rate boost shares the gun: the last of the two to end puts the normal pattern back.
    if (GameData::BattleItemData && GameData::BattleItemData->BattleItemAddfirespeed != 0)
        roles.ChangeLeaderShooter(ShooterType::Super, true, true);
    else
        roles.ChangeLeaderShooter(ShooterType::Change, false, touched);
}

void ItemEnhanceBulletDamage::OnTouchPlayer(Player&) {
    GameData::EnhanceBulletDamageFactor = 2;
    GameData::IsPlayerBulletEnhanced = true;
}
void ItemEnhanceBulletDamage::OnTimeOut() {
    GameData::EnhanceBulletDamageFactor = 1;
    GameData::IsPlayerBulletEnhanced = false;
}
// Falls by 1 for every 12 fire-power levels and stops at 2.1: level 12 gives 7, level 60 gives 3,
// and level 72 would give 2 but returns 2.1.
float ItemEnhanceBulletDamage::GetFireMul() {
    return std::max(8.0f - static_cast<float>(GameData::ActualFirePowerLevel()) / 12.0f, 2.1f);
}

void ItemCoinBullet::OnTouchPlayer(Player& ship) {
    GameData::IsPlayerCoinBullet = true;
    ship.ShowCoinBulletCoin(true);
}
void ItemCoinBullet::OnTimeOut() {
    GameData::IsPlayerCoinBullet = false;
    // The ship may have gone before the effect ends; the global flag is reset either way.
    if (Player* ship = Target()) ship->ShowCoinBulletCoin(false);
}

// The same KEY must be used to slow and to recover, as it names this slowdown.
void ItemSlowPlayer::OnTouchPlayer(Player& ship) { ship.SlowDown(KEY, FACTOR); }
void ItemSlowPlayer::OnTimeOut() {
    if (Player* ship = Target()) ship->RecoverSpeed(KEY);
}

void ItemEnhanceVenom::OnTouchPlayer(Player&) { GameData::EnhanceVenomSpeedFactor = 1.5f; }
void ItemEnhanceVenom::OnTimeOut() { GameData::EnhanceVenomSpeedFactor = 1; }

// Built on first use, so a listener can attach however early it is created.
engine::Event<>& ItemExpandVenom::EventOnGetExpandVenomItem() {
    static engine::Event<> event;
    return event;
}
void ItemExpandVenom::OnTouchPlayer(Player&) {
    GameData::ExpandVenomScaleFactor = 1.5f;
    // Raised after the factor is written, here and on time-out, so a listener that reads it sees
    // the new value.
    EventOnGetExpandVenomItem().Invoke();
}
void ItemExpandVenom::OnTimeOut() {
    GameData::ExpandVenomScaleFactor = 1;
    EventOnGetExpandVenomItem().Invoke();
}

void ItemWingman::OnTouchPlayer(Player&) { RoleManager::Instance().WingmanSpawn(); }
void ItemWingman::OnTimeOut() { RoleManager::Instance().WingmanOut(); }

void RegisterItemComponents() {
    using engine::ComponentRegistry;
    // Makes repeated calls harmless: the names are registered once per run.
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<ItemWeakenVenom>("ItemWeakenVenom");
    ComponentRegistry::Register<ItemFastFireRate>("ItemFastFireRate");
    ComponentRegistry::Register<ItemEnhanceBulletDamage>("ItemEnhanceBulletDamage");
    ComponentRegistry::Register<ItemCoinBullet>("ItemCoinBullet");
    ComponentRegistry::Register<ItemSlowPlayer>("ItemSlowPlayer");
    ComponentRegistry::Register<ItemEnhanceVenom>("ItemEnhanceVenom");
    ComponentRegistry::Register<ItemExpandVenom>("ItemExpandVenom");
    ComponentRegistry::Register<ItemWingman>("ItemWingman");
    ComponentRegistry::Register<ItemTest>("ItemTest");
}
