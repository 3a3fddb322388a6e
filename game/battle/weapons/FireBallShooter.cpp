#include "game/battle/weapons/FireBallShooter.h"

#include <algorithm>
#include <cmath>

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
    auto* bullet = BulletManager::Instance().Spawn<FireBallBullet>(BulletType::FireBall, PATH);
    if (!bullet || !_shootPoint) return;
    bullet->tran().SetPosition(_shootPoint->position());
    bullet->SetProperty(_atk, _buttleSpeed);
    bullet->SetMoveSpeed(engine::Random::Range(_angleMin, _angleMax) * _dir);
    bullet->ScaleTween();
    BattleAudio::PlaySound("fu2");
}

int FireBallShooter::BulletsInFlightAtMost(float interval) const {
    if (_buttleSpeed <= 0) return 0;
    // A ball leaning up bursts once it has climbed its distance or leaves the field by a side: whatever
    // its lean, its way is no longer than the diagonal of that climb and the field's width.
    constexpr float kFrame = 1.0f / 60.0f;
    const float w = 2 * FireBallBullet::SIDE_X, h = FireBallBullet::BURST_DISTANCE;
    const float travel = std::sqrt(w * w + h * h) / _buttleSpeed;
    return static_cast<int>(std::ceil(travel / std::max(interval, kFrame))) + 1;
}

bool FireBallShooter::BulletPool(BulletType& key, std::string_view& path) const {
    key = BulletType::FireBall;
    path = PATH;
    return true;
}
