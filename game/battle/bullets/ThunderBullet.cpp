/*
 * Flies a bolt upward in a zig-zag and turns its hit into a net. SetProperty must run before
 * OnStart, which fixes the centre of the band and builds the velocity from the stored angle and
 * speed. Update then moves the bolt, mirrors its angle outside the band and parks it past the top.
 */
#include "game/battle/bullets/ThunderBullet.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/ThunderBombBullet.h"
#include "game/battle/role/BattleAudio.h"
#include "game/data/ResPath.h"

void ThunderBullet::Awake() {
    AwakeInit();
    const engine::Sprite* sp = _renderers.empty() ? nullptr : _renderers[0]->sprite();
    _spriteWideHalf = sp ? sp->size().x * 0.5f : 0.0f;
    _wideHalf = _spriteWideHalf;
}

void ThunderBullet::SetProperty(float damage, float scale, float netScale, float speed, float startAngle) {
    atk = damage;
    _speed = speed;
    _netScale = netScale;
    transform().SetLocalScale({scale, scale, 0});
    // Scaled from the unscaled half width, so relaunching a pooled bolt doesn't compound scales:
    // 0.4 at scale 1.5 gives 0.6, and the bolt parks at y 10.2.
    _wideHalf = _spriteWideHalf * scale;
    _startAngle = startAngle;
}

void ThunderBullet::OnStart() {
    _tempPlayerShootPos = transform().position().x;
    BuildVelocity();
}

void ThunderBullet::BuildVelocity() {
    _curMoveSpeed = engine::Vec3(engine::Vec2{0, 1}.Rotated(_startAngle) * _speed);
    transform().SetLocalRotation(_startAngle);
}

void ThunderBullet::Update() {
    if (isDirty) return;
    engine::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + _curMoveSpeed * engine::Time::deltaTime);
    const engine::Vec3 p = t.localPosition();
    if (p.y >= _wideHalf + TOP_Y) {
        Clean();
    } else if (p.x < _tempPlayerShootPos - 1 || p.x > _tempPlayerShootPos + 1) {
        // Negating the angle mirrors only the sideways part of the velocity, so the climb keeps
        // its speed.
        _startAngle = -_startAngle;
        BuildVelocity();
    }
}

void ThunderBullet::OnTriggerLogic(float /*value*/) {
    if (isDirty) return;
    auto* net = BulletManager::Instance().Spawn<ThunderBombBullet>(BulletType::ThunderBomb, ResPath::BULLET_THUNDER_NET);
    if (net) {
        net->SetProperty(atk, _netScale);
        net->tran().SetLocalPosition(transform().localPosition());
    }
    BattleAudio::PlaySpeciSound("fu5");
    Clean();
}
