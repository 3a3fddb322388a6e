/*
 * Spawns one beam per shot at the shoot point, with the power and width that Operation last copied
 * from the record. No bullet speed is read, so the in-flight bound rests on the beam's lifetime
 * alone.
 */
#include "game/battle/weapons/LaserShooter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/battle/role/BattleAudio.h"

void LaserShooter::Operation(const ShooterVO& vo) {
    _distance = vo.FireDistance;
    _atk = vo.FirePower;
    _laseWide = vo.FireScale;
}

void LaserShooter::Fire() {
    auto* bullet = BulletManager::Instance().Spawn<LaserBullet>(BulletType::Lase, PATH);
    if (!bullet || !_shootPoint) return;
    engine::Vec3 p = _shootPoint->position();
    // The beam is put at depth 0, whatever the depth of the pod.
    p.z = 0;
    bullet->tran().SetPosition(p);
    bullet->SetProperty(_atk);
    bullet->SetSize(_laseWide);
    BattleAudio::PlaySpeciSound("fu3");
}

int LaserShooter::BulletsInFlightAtMost(float interval) const {
    // A beam lives its two tweens, each of which may end a frame late on a frame boundary.
    constexpr float kFrame = 1.0f / 60.0f;
    const float life = LaserBullet::ZOOM_IN_TIME + LaserBullet::ZOOM_OUT_TIME + 2 * kFrame;
    // The floor of one frame avoids a division by zero. A life of 0.5 s at an interval of 0.2 s
    // gives ceil(2.5) + 1 = 4 beams.
    return static_cast<int>(std::ceil(life / std::max(interval, kFrame))) + 1;
}

bool LaserShooter::BulletPool(BulletType& key, std::string_view& path) const {
    key = BulletType::Lase;
    path = PATH;
    return true;
}
