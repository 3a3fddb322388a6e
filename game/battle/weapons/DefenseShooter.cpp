/*
 * Fires one defense bullet per shot from the shoot point, using the power, speed and direction
 * stored by the last Operation call.
 */
#include "game/battle/weapons/DefenseShooter.h"

#include "engine/core/Transform.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/DefenseBullet.h"

void DefenseShooter::Operation(const ShooterVO& vo) {
    _distance = vo.FireDistance;
    _atk = vo.FirePower;
    // For this weapon FireScale carries the bullet's speed.
    _speed = vo.FireScale;
    // Reduced to a sign: exactly 1 stays 1, and other values, such as 0 or 0.5, become -1.
    _dir = vo.Dir == 1.0f ? 1.0f : -1.0f;
}

void DefenseShooter::Fire() {
    auto* bullet = BulletManager::Instance().Spawn<DefenseBullet>(BulletType::DefenseBullet, PATH);
    if (!bullet || !_shootPoint) return;
    bullet->tran().SetPosition(_shootPoint->position());
    bullet->SetProperty(_atk, _speed, _dir);
}

bool DefenseShooter::BulletPool(BulletType& key, std::string_view& path) const {
    key = BulletType::DefenseBullet;
    path = PATH;
    return true;
}
