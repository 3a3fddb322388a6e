/*
 * Puts a turn animation between the timer and the shot: the base's looped timer calls OnComplete,
 * which plays the turn, and its callback fires.
 */
#include "game/battle/weapons/ThunderWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "game/battle/weapons/Shooter.h"

void ThunderWeapon::Awake() {
    Weapon::Awake();
    anim = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void ThunderWeapon::Init(int slot, const PlayerVO& vo, engine::Transform* mount) {
    Weapon::Init(slot, vo, mount);
    _index = slot;
}

void ThunderWeapon::SetShooting(bool on) {
    TimerCancel();
    if (on) StartShotTimer();  // no slot delay
}

void ThunderWeapon::OnComplete() {
    if (anim && anim->HasState(ANIM_SCALE)) {
        anim->Play(ANIM_SCALE, [this] { Fire(); });
    } else {
        // Without that animation state the shot goes at once.
        Fire();
    }
}

void ThunderWeapon::Fire() {
    // Slot 1 runs the same timer and turn but stops here.
    if (_index != 1 && _shooter) _shooter->Fire();
}
