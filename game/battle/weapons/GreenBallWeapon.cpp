/*
 * Keeps the pod's boomerang spinning from Init on and hides it when a shot leaves. The base's
 * SetShooting calls TimerCancel on both start and stop, and that shows it again.
 */
#include "game/battle/weapons/GreenBallWeapon.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void GreenBallWeapon::Deserialize(const nlohmann::json& fields) {
    Weapon::Deserialize(fields);
    engine::ReadField(fields, "tranBullet", _tranBulletPath);
}

void GreenBallWeapon::Awake() {
    Weapon::Awake();
    tranBullet = transform().Find(_tranBulletPath);
}

void GreenBallWeapon::Init(int slot, const PlayerVO& vo, engine::Transform* mount) {
    Weapon::Init(slot, vo, mount);
    TranBulletIdel();
}

void GreenBallWeapon::TranBulletIdel() {
    if (!tranBullet) return;
    // A repeated Init would otherwise stack a second endless spin on the same transform.
    engine::DOKill(*tranBullet);
    // Each loop adds 200 degrees in half a second, 400 a second; Incremental carries on from the
    // last angle instead of snapping back.
    engine::DOLocalRotate(*tranBullet, 200, 0.5f, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

void GreenBallWeapon::OnComplete() {
    Weapon::OnComplete();
    if (tranBullet) tranBullet->gameObject().SetActive(false);
}

void GreenBallWeapon::TimerCancel() {
    Weapon::TimerCancel();
    if (tranBullet) tranBullet->gameObject().SetActive(true);
}
