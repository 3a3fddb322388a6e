#include "game/battle/weapons/LaserShooter.h"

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
    auto* bullet = BulletManager::Instance().Spawn<LaserBullet>(BulletType::Lase, "GameObject/Bullet/bullet_weapon3");
    if (!bullet || !_shootPoint) return;
    engine::Vec3 p = _shootPoint->position();
    p.z = 0;
    bullet->tran().SetPosition(p);
    bullet->SetProperty(_atk);
    bullet->SetSize(_laseWide);
    BattleAudio::PlaySpeciSound("fu3");
}
