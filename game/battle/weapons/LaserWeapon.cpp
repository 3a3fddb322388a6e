/*
 * Ties the pod's animation to shooting: a start runs the base timer and the firing animation, a
 * stop cancels the timer and puts the pod back to rest. Slot 1 has its emitter hidden in Init and
 * ignores starts, so no shot timer begins for it here.
 */
#include "game/battle/weapons/LaserWeapon.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/battle/widgets/AnimatorWidget.h"

void LaserWeapon::Deserialize(const nlohmann::json& fields) {
    Weapon::Deserialize(fields);
    engine::ReadField(fields, "shooterThunder", _shooterThunderPath);
    engine::ReadField(fields, "point", _pointPath);
}

void LaserWeapon::Awake() {
    Weapon::Awake();
    anim = gameObject().GetComponentInChildren<AnimatorWidget>(true);
    if (engine::Transform* t = transform().Find(_shooterThunderPath)) shooterThunder = &t->gameObject();
    point = transform().Find(_pointPath);
}

void LaserWeapon::Init(int slot, const PlayerVO& vo, engine::Transform* mount) {
    Weapon::Init(slot, vo, mount);
    _index = slot;
    if (slot == 1 && shooterThunder) shooterThunder->SetActive(false);
}

void LaserWeapon::SetShooting(bool on) {
    if (!on) {
        TimerCancel();
        Clean();
        return;
    }
    // Stops are handled above this check, so slot 1 still gets its cleanup.
    if (_index == 1) return;
    Weapon::SetShooting(true);
    if (anim) anim->Play(ANIM_NAME);
}

// Returns the pod to its idle state and the point to a fixed scale of 0.2.
void LaserWeapon::Clean() {
    if (anim) anim->Play(IDEL);
    if (point) point->SetLocalScale({0.2f, 0.2f, 0.2f});
}
