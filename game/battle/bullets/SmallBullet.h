#pragma once
// The main gun's bullet: moved by the gun's tweens, parks on a hit.
#include <array>
#include <string>

#include "game/battle/bullets/Bullet.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}

class SmallBullet : public Bullet {
public:
    SmallBullet() : Bullet(true) {}
    std::string NormalStateSp;
    std::string EnhancedStateSp;
    std::string CoinBulletStateSp;
    std::string EnhancedCoinBulletStateSp;

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

    /// Damage and look of this launch.
    void SetPropter(float damage);
    float wide() const { return _wide; }
    float wideHalf() const { return _wideHalf; }
    /// The sprite path chosen by the last SetPropter.
    const std::string& spritePath() const;

    void OnTriggerLogic(float value) override;
    void PlaySound() override;
    void Clean() override;

private:
    engine::SpriteRenderer* _renderer = nullptr;
    float _wide = 0;
    float _wideHalf = 0;
    // The four looks, by state (normal, enhanced, coin, enhanced coin), resolved when the bullet is made
    // so that a launch looks nothing up.
    std::array<const engine::Sprite*, 4> _sprites{};
    int _look = -1;
};
