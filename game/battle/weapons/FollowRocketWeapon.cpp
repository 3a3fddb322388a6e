/*
 * Hides the pod's rocket at each shot and shows it again from a second, one-shot timer that runs
 * beside the base's shot timer.
 */
#include "game/battle/weapons/FollowRocketWeapon.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

void FollowRocketWeapon::Deserialize(const nlohmann::json& fields) {
    Weapon::Deserialize(fields);
    engine::ReadField(fields, "ObjRocket", _rocketPath);
}

void FollowRocketWeapon::Awake() {
    Weapon::Awake();
    if (engine::Transform* t = transform().Find(_rocketPath)) ObjRocket = &t->gameObject();
}

void FollowRocketWeapon::OnComplete() {
    Weapon::OnComplete();
    if (ObjRocket) ObjRocket->SetActive(false);
    // When shots come faster than the wait, the earlier timer is still pending; dropping it makes
    // the wait count from the latest shot.
    if (_showBulletTimer.IsRunning()) _showBulletTimer.Cancel();
    _showBulletTimer = engine::Timer::Register({.duration = SHOW_BULLET_DISTANCE, .onComplete = [this] { SetBulletActive(); }, .owner = this});
}

void FollowRocketWeapon::SetBulletActive() {
    if (ObjRocket) ObjRocket->SetActive(true);
}

void FollowRocketWeapon::TimerCancel() {
    Weapon::TimerCancel();
    // The cancelled timer can no longer show the rocket, so a stop during the wait shows it at
    // once.
    if (_showBulletTimer.IsRunning()) {
        _showBulletTimer.Cancel();
        SetBulletActive();
    }
}
