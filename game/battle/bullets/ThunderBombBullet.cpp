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
    if (anim) anim->Play(NAME);
}

void ThunderBombBullet::OnTriggerLogic(float /*value*/) { atk = 0; }
