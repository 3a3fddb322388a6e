#pragma once
// The ship: follows the finger inside fixed bounds, runs game time at 1 while held and 0.1 when lifted,
// fires the main gun from one routine while held, owns the two side weapons and the shield.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Timer.h"
#include "game/battle/role/RoleBase.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine
class Weapon;

class Player : public RoleBase {
public:
    static constexpr const char* ZOOMOUT = "anim_player_zoomout";
    static constexpr const char* DIE = "anim_player_die";
    static constexpr const char* RECOVER = "anim_player_recover";
    static constexpr float BORDER_Y = 8.5f;
    static constexpr float BORDER_YY = 10.0f;
    static constexpr float NORMAL_APPROACH_SPEED = 60.0f;
    static inline float BORDER_X = 5.4f;

    // Template objects.
    std::array<engine::Transform*, 2> shooterOtherPosArry{};
    std::vector<engine::GameObject*> objDefaultWeapon;
    engine::Transform* tranHead = nullptr;
    engine::Transform* tranShield = nullptr;
    engine::Animator* anim = nullptr;
    engine::GameObject* coinBulletCoin = nullptr;
    std::uint32_t layerMask = 0;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;

    void Init(const PlayerVO& vo, engine::Transform* parent) override;
    void SetShooter(const ShooterVO& vo, bool force) override;
    void SetShooting(bool on) override;
    virtual void ApproachPos(const engine::Vec3& target, float speed);

    void ResetShoot();
    void SetTouchState(bool on) { _isTouch = _isShootWeapon = on; }
    void SetShootWeaponState(bool on) { _isShootWeapon = on; }
    void SetWeaponsSetShooting(bool on);
    void InitWeapons(const PlayerVO& vo);
    void SetWeapon(const std::shared_ptr<WeaponVOs>& weapons, bool force);
    void ChangeWeapon(const std::shared_ptr<WeaponVOs>& weapons);
    void Reset(bool touching);
    void Hurt();
    void Protect();
    void ShieldItemActive(bool on);
    /// Revive protection running (its fade shows on the shield).
    bool reviveProtected() const { return _reviveProtect; }
    /// The shield boost holds the shield.
    bool itemShield() const { return _itemShield; }
    /// Seconds of protection after a revive: 3 solid, then 8 fades of 0.2 s.
    static constexpr float REVIVE_PROTECT_TIME = 3.0f + 8 * 0.2f;
    void StopFade();
    void Die();
    void ZoomOut();
    void ShowCoinBulletCoin(bool show);
    void SlowDown(const std::string& key, float factor) { _approachSpeedFactor[key] = factor; }
    void SlowVenomDown(const std::string& key);
    void RecoverSpeed(const std::string& key);
    /// Room for `count` slowing viruses at once with keys of up to `keyLength` characters (a level's
    /// set-up), so that holding and letting go of the ship in play allocates nothing.
    void ReserveVenomSlows(size_t count, size_t keyLength);
    void SetCollider2DEnable(bool on);
    void TestSpeedScale(float v) { testSpeedScale = v; }

    bool isTouch() const { return _isTouch; }
    bool isShootWeapon() const { return _isShootWeapon; }
    bool PlayerDead() const { return _isDead; }
    const PlayerVO& GetPlayerVO() const { return _playerVO; }
    bool hasDefault() const { return _hasDefault; }
    Weapon* weapon(int slot) const { return _weapons[static_cast<size_t>(slot)]; }
    float approachSpeed() const { return _approachSpeed; }
    /// Target follow speed from the item factors and the slowing viruses.
    float TargetApproachSpeed() const;
    float waitForSeconds() const { return _waitForSeconds; }
    /// The most main-gun bullets in flight at once with the gun as it is now.
    int BulletsInFlightAtMost() const;
    /// Main-gun routines running now (never more than one).
    int shootingRoutines() const { return _shootRoutine && IsCoroutineRunning(_shootRoutine) ? 1 : 0; }
    engine::GameObject* shield() const { return _objShield; }
    engine::SpriteRenderer* rendererShield() const { return _rendererShield; }
    engine::Collider2D* collider2D() const { return _collider2D; }

    float testSpeedScale = 1;

private:
    engine::Routine Shoot();
    engine::Vec3 GetTouchPrePos(engine::Vec2 worldPoint) const;
    engine::Vec3 GetTouchCurPos(engine::Vec2 worldPoint);
    engine::Vec3 Clamp(engine::Vec3 p) const;
    void PlayAnim(const char* state);
    engine::SpriteRenderer* RendererAt(size_t index) const;

    engine::Vec3 _touchPrePos{};
    engine::Vec3 _pressPrePos{};
    engine::Vec3 _approachPos{};
    float _approachSpeed = NORMAL_APPROACH_SPEED;
    std::map<std::string, float> _approachSpeedFactor;
    // The keys of the viruses slowing the ship, each once: the first `_venomSlows` of the list. The
    // slots past them keep their strings, so a slower that takes hold again allocates nothing.
    std::vector<std::string> _venomSlowKeys;
    size_t _venomSlows = 0;
    bool _isTouch = false;
    bool _isShootWeapon = false;
    bool _hasDefault = false;
    std::array<Weapon*, 2> _weapons{};
    PlayerVO _playerVO;
    float _waitForSeconds = 0;
    engine::Vec3 _lineEnd{0, 100, 0};
    std::array<engine::RaycastHit2D, 25> _hits{};
    engine::GameObject* _objShield = nullptr;
    engine::SpriteRenderer* _rendererShield = nullptr;
    bool _isDead = false;
    engine::Collider2D* _collider2D = nullptr;
    engine::RoutineId _shootRoutine;
    // Two sources keep the ship safe; safety and the shield's look are their OR.
    bool _reviveProtect = false;
    bool _itemShield = false;
    engine::Timer _reviveTimer;
    void RefreshShield();

    // Template paths of the objects above.
    std::array<std::string, 2> _mountPaths{"WeaponPos0", "WeaponPos1"};
    std::vector<std::string> _defaultWeaponPaths;
    std::string _headPath = "Head", _shieldPath = "ShieldPos", _coinPath = "CoinBulletCoin";
};
