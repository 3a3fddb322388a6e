/*
 * Turns a bullet rate into shots no closer together than FireSpeedMax. Operation splits the rate
 * into a shot interval, a whole bullet count and a leftover fraction; Fire saves that fraction up
 * until it makes an extra bullet. Move then spreads the bullets into a row and sends them up to
 * the end line.
 */
#include "game/battle/weapons/SmallBulletShooter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/data/GameData.h"

void SmallBulletShooter::Operation(const ShooterVO& vo) {
    _atk = vo.FirePower;
    _buttleSpeed = vo.BulletMoveSpeed;
    // FireBulletCount is bullets per 0.8 s, so it must not be zero. A count of 5 gives 0.16 s,
    // which stands if FireSpeedMax is 0.1.
    _distance = 0.8f / vo.FireBulletCount;
    if (_distance >= vo.FireSpeedMax) {
        _fireCountFrame = 1;
        return;
    }
    // Too fast for one bullet a shot: count 21 with FireSpeedMax 0.1 gives a ratio of 2.625, so 2
    // bullets every 0.1 s and 0.625 carried.
    const float ratio = vo.FireSpeedMax / _distance;
    _fireCountFrame = std::floor(ratio);
    _fireOffset = ratio - std::floor(ratio);
    _curFireOffset = 0;
    _distance = vo.FireSpeedMax;
}

int SmallBulletShooter::BulletsInFlightAtMost(float interval) const {
    if (_buttleSpeed <= 0) return 0;
    // A shot spreads for 0.1 s, then climbs from the ship (no lower than the screen's bottom) to the
    // end line; the routine fires at most once a frame.
    constexpr float kFrame = 1.0f / 60.0f;
    const float travel = 0.1f + (bulletMoveEndY + GameData::SCENE_HEIGHT_HALF) / (_buttleSpeed * 100.0f);
    const int volleys = static_cast<int>(std::ceil(travel / std::max(interval, kFrame))) + 1;
    // The extra one per volley covers the bullet that Fire adds when the carry overflows.
    return volleys * (static_cast<int>(std::ceil(_fireCountFrame)) + 1);
}

bool SmallBulletShooter::BulletPool(BulletType& key, std::string_view& path) const {
    key = GameData::PlayerBulletType;
    path = GameData::PlayerBulletResPath;
    return true;
}

void SmallBulletShooter::Fire() {
    _curFireOffset += _fireOffset;
    float count = _fireCountFrame;
    // With 0.625 carried per shot from a base of 2, the first five shots have 2, 3, 2, 3 and 3
    // bullets.
    if (_curFireOffset > 1) {
        _curFireOffset -= 1;
        count += 1;
    }
    _curfireCountFrame = count;
    // Move centres the row with this, so it must be set before the loop.
    _moveIndex = count - 1;
    for (int b = 0; static_cast<float>(b) < count; ++b) Move(b);
}

void SmallBulletShooter::Move(int index) {
    SmallBullet* bullet = BulletManager::Instance().Spawn<SmallBullet>(GameData::PlayerBulletType, GameData::PlayerBulletResPath);
    if (!bullet || !_shootPoint) return;
    bullet->SetPropter(_atk);
    engine::Transform& t = bullet->tran();
    const engine::Vec3 p = _shootPoint->position();
    t.SetLocalPosition({p.x, p.y, 0});
    t.SetLocalRotation(0);

    // Centres the row on the ship: three bullets 0.4 wide, half width 0.2, end at -0.4, 0 and 0.4
    // from it.
    const float target = bullet->wide() * static_cast<float>(index) + (p.x - _moveIndex * bullet->wideHalf());
    const float endY = bulletMoveEndY;
    const float travel = (endY - t.position().y) / (_buttleSpeed * 100.0f);
    engine::Transform* tp = &t;
    engine::DOMove(t, {target, p.y + 1.5f, t.position().z}, 0.1f).OnComplete([bullet, tp, endY, travel] {
        // A bullet already marked dirty during the spread gets no climb; the check below likewise
        // avoids a second Clean.
        if (bullet->isDirty) return;
        engine::DOMove(*tp, {tp->localPosition().x, endY, tp->position().z}, travel).OnComplete([bullet] {
            if (!bullet->isDirty) bullet->Clean();
        });
    });
}
