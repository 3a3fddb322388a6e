#include "game/battle/weapons/BoomerangShooter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/battle/role/BattleLayer.h"
#include "game/battle/role/Player.h"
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
    auto* bullet = BulletManager::Instance().Spawn<BoomerangBullet>(BulletType::Boomerang, PATH);
    if (!bullet || !_shootPoint) return;
    bullet->tran().SetPosition(_shootPoint->position());
    bullet->SetProperty(_atk, _scale, _buttleSpeed, _shootPoint);
}

int BoomerangShooter::BulletsInFlightAtMost(float interval) const {
    if (_buttleSpeed <= 0) return 0;
    // Up to the top of the field from the pod (no lower than its bottom), then after the pod wherever
    // the ship leads it: the ship may outrun it for a while, so the way back gets twice the field's
    // diagonal.
    constexpr float kFrame = 1.0f / 60.0f;
    const float h = 2 * BattleLayer::OriginalHeightHalf(), w = 2 * Player::BORDER_X;
    const float travel = (h + 2 * std::sqrt(h * h + w * w)) / _buttleSpeed;
    return static_cast<int>(std::ceil(travel / std::max(interval, kFrame))) + 1;
}

bool BoomerangShooter::BulletPool(BulletType& key, std::string_view& path) const {
    key = BulletType::Boomerang;
    path = PATH;
    return true;
}
