#include "game/battle/bullets/SmallBullet.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/role/BattleAudio.h"
#include "game/data/BattleItemData.h"
#include "game/data/GameData.h"

void SmallBullet::Deserialize(const nlohmann::json& fields) {
    Bullet::Deserialize(fields);
    engine::ReadField(fields, "NormalStateSp", NormalStateSp);
    engine::ReadField(fields, "EnhancedStateSp", EnhancedStateSp);
    engine::ReadField(fields, "CoinBulletStateSp", CoinBulletStateSp);
    engine::ReadField(fields, "EnhancedCoinBulletStateSp", EnhancedCoinBulletStateSp);
}

void SmallBullet::Awake() {
    AwakeInit();
    type = BulletType::SmallBullet;
    isDirty = false;
    _renderer = _renderers.empty() ? nullptr : _renderers[0];
    const engine::Sprite* sp = _renderer ? _renderer->sprite() : nullptr;
    _wide = sp ? static_cast<float>(sp->rectW) / 100.0f : 0.0f;
    _wideHalf = _wide * 0.5f;
}

void SmallBullet::SetPropter(float damage) {
    atk = damage;
    const BattleItemData* items = GameData::BattleItemData.get();
    const bool enhanced = GameData::IsPlayerBulletEnhanced || (items && items->BattleIsPlayerBulletEnhanced);
    const bool coin = GameData::IsPlayerCoinBullet;
    const std::string& path = enhanced ? (coin ? EnhancedCoinBulletStateSp : EnhancedStateSp)
                                       : (coin ? CoinBulletStateSp : NormalStateSp);
    if (path != _spritePath) {
        _spritePath = path;
        if (_renderer && !path.empty()) _renderer->SetSprite(path);
    }
}

void SmallBullet::OnTriggerLogic(float /*value*/) { Clean(); }

void SmallBullet::PlaySound() { BattleAudio::PlaySpeciSound("hit", true); }

void SmallBullet::Clean() {
    engine::DOKill(transform());
    Bullet::Clean();
}
