#include "game/battle/weapons/RocketShooter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/RockBullet.h"
#include "game/battle/role/BattleLayer.h"
#include "game/battle/role/Player.h"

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

int RocketShooter::BulletsInFlightAtMost(float interval) const {
    if (_buttleSpeed <= 0) return 0;
    // It waits, then climbs for at most a second while its speed comes up to a tenth, and each new
    // target starts its speed-up again from there (a second more to full speed). Chasing a target has
    // no end of its own: a rocket may circle a virus that moves away. It is given twice the field's
    // diagonal at full speed for that, the way back a boomerang is given.
    constexpr float kFrame = 1.0f / 60.0f;
    const float h = 2 * BattleLayer::OriginalHeightHalf(), w = 2 * Player::BORDER_X;
    const float life = RockBullet::DELAYTIME + 2 + 2 * std::sqrt(h * h + w * w) / _buttleSpeed;
    return static_cast<int>(std::ceil(life / std::max(interval, kFrame))) + 1;
}

bool RocketShooter::BulletPool(BulletType& key, std::string_view& path) const {
    key = _type;
    path = PATH;
    return true;
}

bool RocketShooter::BurstPool(BulletType& key, std::string_view& path) const {
    key = BulletType::RocketBomb;
    path = RockBullet::BOMB_PATH;
    return true;
}
