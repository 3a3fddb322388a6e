/*
 * Runs the timed boosts of a battle: the base keeps state, countdown and HUD callbacks, and the
 * kinds add their effect around it. Employ announces the start and registers a timer that feeds
 * the icon and ends in TimeOut, which announces the end. The overrides call the base first and
 * then change their effect. Those effects sit in shared state (GameData::BattleItemData, the
 * ship's shooter, its shield), so every Employ that switches one on relies on the matching TimeOut
 * to switch it off.
 */
#include "game/battle/boosts/BattleItem.h"

#include "engine/core/Transform.h"
#include "engine/mvc/Facade.h"
#include "game/battle/effects/ImpactWaveEffect.h"
#include "game/battle/role/RoleManager.h"
#include "game/data/BattleItemData.h"
#include "game/data/GameData.h"

BattleItem::BattleItem(std::string name, int price, int time, int id)
    : ItemName(std::move(name)), ItemPrice(price), ItemTime(time), ItemId(id) {
    CurrentBattleItemState = BattleItemState::Ready;
}

// The timer calls back into this object: it must not outlive it.
BattleItem::~BattleItem() { CloseTimer.Cancel(); }

void BattleItem::Employ() {
    // Callbacks of an earlier run are cleared before the start notification goes out, so an icon
    // that attaches itself while handling it is not wiped again.
    ActionItemCountDownUpdate = nullptr;
    ActionItemTimeOut = nullptr;
    // Employing a boost that is still running restarts it at the full ItemTime; the remaining
    // seconds are not added.
    if (CloseTimer.IsRunning()) CloseTimer.Cancel();
    CurrentBattleItemState = BattleItemState::InUse;
    engine::Facade::Instance().SendNotification("BATTLE_ITEM_STATE_START", static_cast<BoostIconSource*>(this));
    const float total = static_cast<float>(ItemTime);
    CloseTimer = engine::Timer::Register({.duration = total,
                                          .onComplete = [this] { TimeOut(); },
                                          .onUpdate =
                                              [this, total](float elapsed) {
                                                  if (ActionItemCountDownUpdate) ActionItemCountDownUpdate(elapsed, total);
                                              }});
}

void BattleItem::TimeOut() {
    // The handle is emptied first, so a Pause or Continue arriving from the notification or the
    // icon's callback finds no timer to act on.
    CloseTimer = {};
    CurrentBattleItemState = BattleItemState::Ready;
    engine::Facade::Instance().SendNotification("BATTLE_ITEM_STATE_TIMEOUT", ItemId);
    if (ActionItemTimeOut) {
        // The icon destroys itself here; a copy keeps the callable alive while it runs.
        auto done = std::move(ActionItemTimeOut);
        // A moved-from std::function is in an unspecified state, so the member is emptied
        // explicitly, and before the call, so that a callback set during it is kept.
        ActionItemTimeOut = nullptr;
        done();
    }
}

// Only the countdown stops: the state stays InUse and the boost's effect stays applied. Without a
// timer this does nothing.
void BattleItem::Pause() {
    if (CloseTimer) CloseTimer.Pause();
}

void BattleItem::Continue() {
    if (CloseTimer) CloseTimer.Resume();
}

// Picks the class by the row's ID; an ID without a case gives null, which the caller has to
// handle.
std::shared_ptr<BattleItem> BattleItem::Make(const BattleItemStruct& row) {
    switch (row.ID) {
        case 1: return std::make_shared<BattleItemFirePower>(row.EnName, row.Price, row.Time, row.ID);
        case BattleItemFireRate::ID: return std::make_shared<BattleItemFireRate>(row.EnName, row.Price, row.Time, row.ID);
        case 3: return std::make_shared<BattleItemWeakenVirus>(row.EnName, row.Price, row.Time, row.ID);
        case 4: return std::make_shared<BattleItemShield>(row.EnName, row.Price, row.Time, row.ID);
        case 5: return std::make_shared<BattleItemImpactWave>(row.EnName, row.Price, row.Time, row.ID);
        default: return nullptr;
    }
}

// ---- Fire power --------------------------------------------------------------------------------------

BattleItemFirePower::BattleItemFirePower(std::string n, int p, int t, int id) : BattleItem(std::move(n), p, t, id) {
    ItemIconName = "firepower_vip";
}
void BattleItemFirePower::Employ() {
    BattleItem::Employ();
    // Without a record the countdown and the icon still run, but damage stays as it was.
    if (!GameData::BattleItemData) return;
    GameData::BattleItemData->BattleEnhanceBulletDamageFactor = 2;
    GameData::BattleItemData->BattleIsPlayerBulletEnhanced = true;
}
void BattleItemFirePower::TimeOut() {
    BattleItem::TimeOut();
    if (!GameData::BattleItemData) return;
    GameData::BattleItemData->BattleEnhanceBulletDamageFactor = 1;
    GameData::BattleItemData->BattleIsPlayerBulletEnhanced = false;
}

// ---- Fire rate ---------------------------------------------------------------------------------------

BattleItemFireRate::BattleItemFireRate(std::string n, int p, int t, int id) : BattleItem(std::move(n), p, t, id) {
    ItemIconName = "firerate_vip";
}
void BattleItemFireRate::Employ() {
    BattleItem::Employ();
    if (GameData::BattleItemData) {
        GameData::BattleItemData->BattleItemAddfirespeed = ADD_FIRE_SPEED;
        GameData::BattleItemData->BattleItemBullettimes = BULLET_TIMES;
    }
    // Requested after the record holds the boost's speed and bullet values, and also when there is
    // no record.
    RoleManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, true);
}
void BattleItemFireRate::TimeOut() {
    BattleItem::TimeOut();
    RoleManager& roles = RoleManager::Instance();
    // Read before the shooter is changed, and handed on only when the normal pattern comes back.
    const bool touched = roles.IsLeaderTouch();
    // This boost's share is cleared before the pattern is chosen. If Addfirespeed is still
    // nonzero, Super is applied again with this boost's values at 0 and 1; if it is 0, the shooter
    // goes back to Change.
    if (GameData::BattleItemData) {
        GameData::BattleItemData->BattleItemAddfirespeed = 0;
        GameData::BattleItemData->BattleItemBullettimes = 1;
    }
    // The fast-fire item shares the gun: the last of the two to end puts the normal pattern back.
    if (GameData::Addfirespeed != 0)
        roles.ChangeLeaderShooter(ShooterType::Super, true, true);
    else
        roles.ChangeLeaderShooter(ShooterType::Change, false, touched);
}

// ---- Weaken virus ------------------------------------------------------------------------------------

BattleItemWeakenVirus::BattleItemWeakenVirus(std::string n, int p, int t, int id) : BattleItem(std::move(n), p, t, id) {
    ItemIconName = "weakenvirus_vip";
}
void BattleItemWeakenVirus::Employ() {
    BattleItem::Employ();
    // A fifth of the normal factor of 1, which TimeOut restores.
    if (GameData::BattleItemData) GameData::BattleItemData->BattleItemWeakenVenomSpeedFactor = 0.2f;
}
void BattleItemWeakenVirus::TimeOut() {
    BattleItem::TimeOut();
    if (GameData::BattleItemData) GameData::BattleItemData->BattleItemWeakenVenomSpeedFactor = 1;
}

// ---- Shield ------------------------------------------------------------------------------------------

BattleItemShield::BattleItemShield(std::string n, int p, int t, int id) : BattleItem(std::move(n), p, t, id) {
    ItemIconName = "baohuzhao";
}
void BattleItemShield::Employ() {
    BattleItem::Employ();
    // The shield is held by RoleManager rather than the record, so this call and the one in
    // TimeOut must stay paired.
    RoleManager::Instance().BattleItemSetSheild(true);
}
void BattleItemShield::TimeOut() {
    BattleItem::TimeOut();
    RoleManager::Instance().BattleItemSetSheild(false);
}

// ---- Impact wave -------------------------------------------------------------------------------------

BattleItemImpactWave::BattleItemImpactWave(std::string n, int p, int t, int id)
    : BattleItem(std::move(n), p, t, id), _wave(std::make_unique<ImpactWaveEffect>()) {
    ItemIconName = "dazhao";
}
// Defined here because destroying the unique_ptr needs the complete ImpactWaveEffect, which this
// file includes.
BattleItemImpactWave::~BattleItemImpactWave() = default;
// The wave is spawned once, at the ship's local position at that moment. With no ship there is no
// wave, yet the countdown has already started.
void BattleItemImpactWave::Employ() {
    BattleItem::Employ();
    if (engine::Transform* ship = RoleManager::Instance().GetLeader()) _wave->Spawn(ship->localPosition());
}
