#include "game/battle/weapons/ThunderShooter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/ThunderBullet.h"
#include "game/battle/role/BattleLayer.h"
#include "game/data/ResPath.h"

void ThunderShooter::Operation(const ShooterVO& vo) {
    _distance = vo.FireDistance;
    _atk = vo.FirePower;
    _scale = vo.FireScale;
    _netScale = vo.NetScale;
}

void ThunderShooter::Fire() {
    if (!_shootPoint) return;
    for (float angle : {ThunderBullet::LEAN, -ThunderBullet::LEAN}) {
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

int ThunderShooter::BulletsInFlightAtMost(float interval) const {
    if (_distance <= 0) return 0;
    // Two bolts a shot. Turning only flips the lean, so a bolt climbs at its speed times cos(lean) all
    // the way: from the bottom of the field to the height past which its sprite's bottom edge is out.
    constexpr float kFrame = 1.0f / 60.0f;
    const engine::Sprite* sprite = engine::Sprites::Find(ThunderBullet::SPRITE);
    const float halfWide = sprite ? sprite->size().x * 0.5f * std::fabs(_scale) : 0.0f;
    const float climb = BattleLayer::OriginalHeightHalf() + ThunderBullet::TOP_Y + halfWide;
    const float speedUp = _distance * std::cos(ThunderBullet::LEAN * engine::kDeg2Rad);
    const float life = climb / speedUp + kFrame;
    return 2 * (static_cast<int>(std::ceil(life / std::max(interval, kFrame))) + 1);
}

bool ThunderShooter::BulletPool(BulletType& key, std::string_view& path) const {
    key = _type;
    path = _path;
    return true;
}

bool ThunderShooter::BurstPool(BulletType& key, std::string_view& path) const {
    key = BulletType::ThunderBomb;
    path = ResPath::BULLET_THUNDER_NET;
    return true;
}
