#pragma once
// The eight pick-up items: five that help the ship and three that hinder it.
#include "engine/core/Event.h"
#include "game/battle/items/ItemBase.h"

class ItemWeakenVenom final : public ItemBase {
public:
    void OnTouchPlayer(Player& ship) override;
    void OnTimeOut() override;
};

class ItemFastFireRate final : public ItemBase {
public:
    /// The gun while it runs: bullets per volley times this, and no fewer than the added count.
    static constexpr int BULLET_TIMES = 2;
    static constexpr int ADD_FIRE_SPEED = 50;
    void OnTouchPlayer(Player& ship) override;
    void OnTimeOut() override;
};

class ItemEnhanceBulletDamage final : public ItemBase {
public:
    void OnTouchPlayer(Player& ship) override;
    void OnTimeOut() override;
    static float GetFireMul();
};

class ItemCoinBullet final : public ItemBase {
public:
    void OnTouchPlayer(Player& ship) override;
    void OnTimeOut() override;
};

class ItemSlowPlayer final : public ItemBase {
public:
    static constexpr const char* KEY = "ItemSlowPlayer";
    static constexpr float FACTOR = 0.07f;
    void OnTouchPlayer(Player& ship) override;
    void OnTimeOut() override;
};

class ItemEnhanceVenom final : public ItemBase {
public:
    void OnTouchPlayer(Player& ship) override;
    void OnTimeOut() override;
};

class ItemExpandVenom final : public ItemBase {
public:
    /// Raised when the virus scale factor changes; every virus listens from its creation on.
    static engine::Event<>& EventOnGetExpandVenomItem();
    void OnTouchPlayer(Player& ship) override;
    void OnTimeOut() override;
};

class ItemWingman final : public ItemBase {
public:
    void OnTouchPlayer(Player& ship) override;
    void OnTimeOut() override;
};

/// Registers the item components with the template loader.
void RegisterItemComponents();
