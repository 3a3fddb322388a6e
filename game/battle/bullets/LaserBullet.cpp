/*
 * Sizes a beam from its base to the top of the field and runs its widen-and-shrink animation,
 * whose end parks it. The beam must be placed before SetSize, which reads its height from the
 * local position.
 */
#include "game/battle/bullets/LaserBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

void LaserBullet::Awake() {
    AwakeInit();
    sprRenderer = _renderers.empty() ? nullptr : _renderers[0];
    collider2d = gameObject().GetComponentInChildren<engine::BoxCollider2D>(true);
}

void LaserBullet::SetSize(float width) {
    // A base at y = -6 gives a height of 15.6 and a collider centred 7.8 above it.
    const float h = 9.6f - transform().localPosition().y;
    if (collider2d) {
        collider2d->SetSize({width - 0.5f, h});
        collider2d->SetOffset({0, h / 2});
    }
    if (!sprRenderer) return;
    engine::Transform& st = sprRenderer->transform();
    st.SetLocalScale(_origin);
    sprRenderer->drawMode = engine::SpriteDrawMode::Sliced;
    sprRenderer->size = {width, h};
    engine::DOKill(st);
    engine::DOScaleX(st, 1, ZOOM_IN_TIME).OnComplete([this] {
        if (isDirty || !sprRenderer) return;
        engine::DOScaleX(sprRenderer->transform(), 0, ZOOM_OUT_TIME).OnComplete([this] {
            if (!isDirty) Clean();
        });
    });
}

void LaserBullet::OnStart() {
    if (collider2d) collider2d->SetEnabled(false);
}

void LaserBullet::Clean() {
    // Stops a pending shrink from carrying over into the next launch.
    if (sprRenderer) engine::DOKill(sprRenderer->transform());
    Bullet::Clean();
}
