#include "game/battle/bullets/ThunderBombBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/widgets/AnimatorWidget.h"

void ThunderBombBullet::Awake() {
    AwakeInit();
    range = gameObject().GetComponent<engine::Collider2D>();
    anim = gameObject().GetComponentInChildren<AnimatorWidget>(true);
}

void ThunderBombBullet::SetProperty(float damage, float scale) {
    atk = damage;
    transform().SetLocalScale({scale, scale, 0});
    // The net is over with its burst: parked then, it no longer freezes what passes through it unseen,
    // and the next bolt takes it from the pool again.
    if (anim)
        anim->Play(NAME, [this] {
            if (!isDirty) Clean();
        });
}

void ThunderBombBullet::OnTriggerLogic(float /*value*/) { atk = 0; }
