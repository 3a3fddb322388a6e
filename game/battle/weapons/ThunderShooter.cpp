#include "game/battle/weapons/ThunderShooter.h"

#include "engine/core/Transform.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/ThunderBullet.h"

void ThunderShooter::Operation(const ShooterVO& vo) {
    _distance = vo.FireDistance;
    _atk = vo.FirePower;
    _scale = vo.FireScale;
    _netScale = vo.NetScale;
}

void ThunderShooter::Fire() {
    if (!_shootPoint) return;
    for (float angle : {45.0f, -45.0f}) {
        auto* bullet = BulletManager::Instance().Spawn<ThunderBullet>(_type, _path);
        if (!bullet) return;
        engine::Vec3 p = _shootPoint->position();
        p.z = 0;
        bullet->tran().SetPosition(p);
        // The bolt's speed is the weapon's interval value, as the weapon table was tuned.
        bullet->SetProperty(_atk, _scale, _netScale, _distance, angle);
        bullet->OnStart();
    }
}
