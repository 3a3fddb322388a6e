#pragma once
// The blaster: in its last generation a hit to zero makes it swell for a second and explode; the blast
// sets off nearly dead blasters around it and fails the level when it reaches the ship.
#include <array>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/battle/viruses/VenomCommon.h"

namespace engine {
class Collider2D;
}

class VenomBlaster : public VenomCommon {
public:
    static constexpr const char* EXPLO_PATH = "GameEffect/BlasterExplo";
    static constexpr const char* EXPLO_NAME = "BlasterExplo";
    static constexpr std::uint32_t kBlasterMask = 1u << 8;

    float _threshold = 0.1f;
    float _explodeRadius = 3;

    using VenomCommon::Hitting;

    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    void Hitting(engine::Vec2 hitPos, Bullet& bullet) override;
    void Pause() override;
    void Continue() override;
    void Clean() override;

    void StartExplodeAnim();
    void Exploding();
    void Explode();
    void TryExplode();
    void Vibrate();
    void StopAnim();
    bool IsExploding() const { return _isExploding; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDie() override;
    void SetRotate() override;
    void ChangeColor(engine::Color color) override;

private:
    engine::Transform* Needle1 = nullptr;
    engine::Transform* Needle2 = nullptr;
    std::string _needle1Path = "Parent/Needle1", _needle2Path = "Parent/Needle2";
    engine::Sequence _explodeAnim;
    engine::Vec2 _pos{};
    bool _isExploding = false;
    bool _cleaning = false;
    std::vector<engine::SpriteRenderer*> _needles;
    bool _needlesPulse = false;  // from the first activation on, not while a spare sleeps
    std::array<engine::Collider2D*, 25> _hits{};
};
