#include "game/battle/weapons/FireBallShooter.h"

#include "engine/core/Transform.h"
#include "engine/time/Random.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/role/BattleAudio.h"

void FireBallShooter::Operation(const ShooterVO& vo) {
    _distance = vo.FireDistance;
    _atk = vo.FirePower;
    _buttleSpeed = vo.BulletMoveSpeed;
    _dir = vo.Dir;
    _angleMin = vo.AngleMin;
    _angleMax = vo.AngleMax;
}

void FireBallShooter::Fire() {
    auto* bullet = BulletManager::Instance().Spawn<FireBallBullet>(BulletType::FireBall, "GameObject/Bullet/bullet_weapon2");
    if (!bullet || !_shootPoint) return;
    bullet->tran().SetPosition(_shootPoint->position());
    bullet->SetProperty(_atk, _buttleSpeed);
    bullet->SetMoveSpeed(engine::Random::Range(_angleMin, _angleMax) * _dir);
    bullet->ScaleTween();
    BattleAudio::PlaySound("fu2");
}
