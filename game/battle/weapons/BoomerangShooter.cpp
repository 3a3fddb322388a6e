#include "game/battle/weapons/BoomerangShooter.h"

#include "engine/core/Transform.h"
#include "game/battle/bullets/BoomerangBullet.h"
#include "game/battle/bullets/BulletManager.h"

void BoomerangShooter::Operation(const ShooterVO& vo) {
    _distance = vo.FireDistance;
    _atk = vo.FirePower;
    _scale = vo.FireScale;
    _buttleSpeed = vo.BulletMoveSpeed;
    _dir = vo.Dir;
}

void BoomerangShooter::Fire() {
    auto* bullet = BulletManager::Instance().Spawn<BoomerangBullet>(BulletType::Boomerang, "GameObject/Bullet/bullet_weapon6");
    if (!bullet || !_shootPoint) return;
    bullet->tran().SetPosition(_shootPoint->position());
    bullet->SetProperty(_atk, _scale, _buttleSpeed, _shootPoint);
}
