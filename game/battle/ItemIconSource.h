#pragma once
// What a HUD icon reads of a running effect. Pick-up items derive from ItemIconSource, boosts from
// BoostIconSource; "BATTLE_GAIN_ITEM" carries an ItemIconSource* and "BATTLE_ITEM_STATE_START" a
// BoostIconSource* (cast to the base before sending: the body is matched by its exact type).
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

class ItemIconSource {
public:
    virtual ~ItemIconSource() = default;

    /// Sprite path of the icon ("GameAtlas/BattleItemUIIconAtlas/item_CoinBullet").
    std::string ItemIconSprite;
    engine::Color CDLineColor = engine::Color::White();
    /// (elapsed seconds, effect duration) while the effect runs.
    engine::Event<float, float> EventItemCountDownUpdate;
    engine::Event<> EventItemTimeOut;
};

class BoostIconSource {
public:
    virtual ~BoostIconSource() = default;

    /// Sprite name in "GameAtlas/BattleItemUIIconAtlas".
    std::string ItemIconName;
    std::function<void(float, float)> ActionItemCountDownUpdate;
    std::function<void()> ActionItemTimeOut;
};
