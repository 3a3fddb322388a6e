#include "game/battle/weapons/RocketShooter.h"

#include "engine/core/Transform.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/RockBullet.h"

void RocketShooter::Operation(const ShooterVO& vo) {
    _atk = vo.FirePower;
    _scale = vo.FireScale;
    _buttleSpeed = vo.BulletMoveSpeed;
    _distance = vo.FireDistance;
    _dir = vo.Dir;
}

void RocketShooter::Fire() {
    auto* bullet = BulletManager::Instance().Spawn<RockBullet>(_type, PATH);
    if (!bullet || !_shootPoint) return;
    bullet->tran().SetPosition(_shootPoint->position());
    bullet->SetProperty(_atk, _scale, _buttleSpeed);
    bullet->StartFollow(_dir);
}
