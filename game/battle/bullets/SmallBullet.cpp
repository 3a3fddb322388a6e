/*
 * Keeps the main gun's bullet look and damage in step with the player's state. Deserialize
 * resolves the four sprites once, Awake measures the width from the first renderer, and each
 * launch goes through SetPropter, which swaps the sprite only when the look changes. A hit ends in
 * Clean, which stops the bullet's tweens before the base class parks it.
 */
#include "game/battle/bullets/SmallBullet.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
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
    // The order of this list is the look index used by spritePath and SetPropter, so the three
    // must change together.
    const std::string* paths[] = {&NormalStateSp, &EnhancedStateSp, &CoinBulletStateSp, &EnhancedCoinBulletStateSp};
    for (size_t i = 0; i < _sprites.size(); ++i) _sprites[i] = paths[i]->empty() ? nullptr : engine::Sprites::Get(*paths[i]);
}

const std::string& SmallBullet::spritePath() const {
    static const std::string kNone;
    switch (_look) {
        case 0: return NormalStateSp;
        case 1: return EnhancedStateSp;
        case 2: return CoinBulletStateSp;
        case 3: return EnhancedCoinBulletStateSp;
        default: return kNone;
    }
}

void SmallBullet::Awake() {
    AwakeInit();
    type = BulletType::SmallBullet;
    isDirty = false;
    _renderer = _renderers.empty() ? nullptr : _renderers[0];
    const engine::Sprite* sp = _renderer ? _renderer->sprite() : nullptr;
    // A sprite rect 40 wide gives a width of 0.4 and a half width of 0.2.
    _wide = sp ? static_cast<float>(sp->rectW) / 100.0f : 0.0f;
    _wideHalf = _wide * 0.5f;
}

void SmallBullet::SetPropter(float damage) {
    atk = damage;
    const BattleItemData* items = GameData::BattleItemData.get();
    const bool enhanced = GameData::IsPlayerBulletEnhanced || (items && items->BattleIsPlayerBulletEnhanced);
    const bool coin = GameData::IsPlayerCoinBullet;
    // Enhanced adds 1 and coin adds 2, so both together give look 3.
    const int look = (enhanced ? 1 : 0) + (coin ? 2 : 0);
    if (look == _look) return;
    // The reference is to the old look's own string, so it still holds that path after _look
    // changes below.
    const std::string& before = spritePath();  // empty before the first launch
    _look = look;
    // Looks whose paths are alike keep the sprite as it is.
    if (spritePath() != before && _renderer && !spritePath().empty()) _renderer->SetSprite(_sprites[static_cast<size_t>(look)]);
}

void SmallBullet::OnTriggerLogic(float /*value*/) { Clean(); }

void SmallBullet::PlaySound() { BattleAudio::PlaySpeciSound("hit", true); }

void SmallBullet::Clean() {
    engine::DOKill(transform());
    Bullet::Clean();
}
