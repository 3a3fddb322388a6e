#pragma once
// The common virus and the base of every special kind: started from a spawn record, it moves, bounces
// off the walls, re-enters from the top, is slowed, frozen and pushed, shows its hit count and colour,
// takes bullet hits, splits into two children or dies as a kill, and fails the level when it touches
// the ship.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/battle/viruses/BarrierBase.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class SpriteText;
class Transform;
struct Collision2D;
}  // namespace engine

class VenomCopy;
class VenomTeamerCaptured;

class VenomCommon : public BarrierBase {
public:
    static constexpr float SLOW_SPEED = 0.3f;
    static constexpr float NORMAL_SPEED = 1.0f;
    /// Vibration lengths in milliseconds by generation (DivideCount 1..5).
    static constexpr std::array<int, 5> arr = {15, 15, 15, 15, 400};

    // Set on the template.
    float CircleRadius = 0.58f;  // collider radius at scale 1
    std::string HealParticlePrefab;

    using BarrierBase::Hitting;

    // Lifecycle from the level.
    void Spawn(const BallVO& vo) override;
    void Divide(const BallVO& vo) override;
    void InitState(const BallVO& vo) override;
    void Showing() override;
    void Falling() override;
    void Pause() override;
    void Continue() override;
    void Clean() override;
    void Dying() override;
    void Destroying() override;
    void SetParent(engine::Transform* parent) override;

    // Motion.
    void Moving() override;
    void ChangeDirection(int min, int max);
    void ChangeDirection(const engine::Collision2D& contact);
    void ChangeDirection(engine::Vec2 direction);
    /// A random turn of the base velocity, scaled per axis.
    void ChangeDirection(int min, int max, engine::Vec3 scale);
    /// Velocity = `v` turned by `degrees`, times the slow factor.
    virtual void SetMoveSpeed(float degrees, engine::Vec2 v);
    /// f = 0.3 slows (back to full in 1/3 s), f = 0 freezes; both end after 2 s.
    void Slowing(float f);
    void ImpactWave(engine::Vec2 from);
    void IgnoreWallCollision(bool ignore) { _isIgnoreWall = ignore; }
    void IgnoreBulletCollision(bool ignore) { _isIgnoreBullet = ignore; }
    void CollideObstacleVenom(engine::Vec2 normal);
    /// The expand-virus item was picked up: grow to the new scale.
    virtual void OnExpand() { SetScale(true); }
    void ShakeCallback();

    // Hits.
    void Hitting(engine::Vec2 hitPos, Bullet& bullet) override;
    void Hitting(int damage) override;
    void Hitting(Bullet& bullet);
    void HitEff(Bullet& bullet, engine::Vec2 hitPos);
    void SetHP(float h);
    void AddHP(float x);
    void AddHPRating(float rate);
    void SetText();
    void SetTextZero();
    void SetSprite();
    engine::Color GetBallColor(float hitCount) const;
    /// The colour ramp of GameData::BallColors for hit count `h` against `redValue`.
    static engine::Color BallColorFor(float h, float redValue);

    // Queries.
    bool GetIsDie() const { return _isDie; }
    bool GetIsPause() const { return _isPaused; }
    bool GetIsCanHit() const { return _isCanHit; }
    bool GetCanCopy() const { return _isCanCopy; }
    bool GetIsTop() const { return _isTop; }
    bool GetIsSlow() const { return _isSlow; }
    bool GetIsImpact() const { return _isImpact; }
    float GetSlowDownSpeed() const { return _slowDownSpeed; }
    engine::Transform* GetParent() const { return _parentTran; }
    engine::Vec2 GetInitMoveSpeed() const { return _moveSpeed; }
    engine::Vec3 GetCurrMoveSpeed() const { return _curMoveSpeed; }
    engine::Color GetCurrentColor() const { return GetBallColor(_hitCount); }
    engine::ParticleSystem* GetHealParticle();
    /// The heal particle when it was made already (never makes one).
    engine::ParticleSystem* GetHealParticleIfMade() const { return _healParticle; }
    /// At a level's set-up: builds the heal particle now and parks it with the spares, so that the
    /// first heal only moves it onto the virus.
    void PrepareHealParticle();
    /// At a level's set-up: makes room in the list of tinted parts shared by all viruses for this
    /// virus's parts, so that a colour change never grows it in play.
    void ReserveTintedParts() const;
    /// Destroys the parked heal particle, when there is one (the virus is going away).
    void DropHealParticleSpare();
    bool GetIsFullHitCount() const { return _hitCount >= _ballVO.HitCount; }
    engine::SpriteText* GetHitText() const { return _textMeshSp; }
    engine::CircleCollider2D* GetCollider() const { return _circleCollider2D; }

    void Deserialize(const nlohmann::json& fields) override;

    // Swallowed by a copier: the virus travels to the copier in 1 s, then leaves the field without dying.
    /// Starts the swallow; false when another copier already holds this virus.
    bool HandleCopyProess(engine::Vec3 copierPos, VenomCopy& copier);
    /// Ends a swallow in flight at once, as if the virus had arrived (the copier is told); nothing when
    /// no swallow runs.
    void SettleCopyProess();
    bool GetIsCopyProess() const { return _isCopyProess; }
    VenomCopy* GetCopyerTarget() const { return _copyerTarget; }

    // Held by a teamer hand.
    /// The hold on this virus while it lasts, else null.
    VenomTeamerCaptured* GetCaptured() const;
    /// The hold component, added on first use and kept for the object's life (pooled viruses reuse it).
    VenomTeamerCaptured& CapturedSlot();
    /// At a level's set-up: adds the hold component, switched off until a hand holds this virus.
    void PrepareCapturedSlot();
    /// Ends a hold on this virus, when there is one.
    void DropCaptured();

protected:
    // Overridable steps of the kinds.
    virtual void ReleaseTeamrCaptured();
    virtual void ChangeColor(engine::Color color);
    virtual void OnDie() {}
    virtual void SetSlowSpeed();
    virtual void SetMovingPos(engine::Vec3 delta);
    virtual void HurtZoom();
    virtual void SetScale(bool animated);
    virtual void HitCoin();
    virtual void UpdateHealParticle();
    virtual void SetImpactSpeed();
    virtual void StartDivide();
    virtual void OnCollideObstacleVenom(engine::Vec2 normal);
    virtual void CreateRandomItem(bool hadItem);
    virtual void SetRotate();
    virtual void ProcessDie();
    void ShowVibrator(int generations);

    // Engine callbacks.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void HitBy(Bullet& bullet);

    // Template parts.
    engine::ParticleSystem* particleSystemWidget = nullptr;
    std::vector<engine::Transform*> sprRenderers;
    engine::SpriteRenderer* sprQuan = nullptr;
    engine::SpriteRenderer* sprQuan_1 = nullptr;
    engine::SpriteRenderer* sprQuan_2 = nullptr;
    engine::Transform* RotateQiu = nullptr;
    engine::SpriteRenderer* hitLight = nullptr;

    engine::Vec2 _moveSpeed{};
    engine::Vec3 _originMoveSpeed{};
    engine::Vec3 _curMoveSpeed{};
    float _slowDownSpeed = 1;
    float _slowTime = 0;
    bool _isSlow = false;
    float _impactSpeed = 0;
    engine::Vec2 _impactRotate{};
    engine::Vec3 _impactMoveSpeed{};
    bool _isImpact = false;
    bool _canImpact = true;
    bool _isTop = false;
    bool _isPaused = false;
    bool _isExpandAnim = false;
    bool _isIgnoreWall = false;
    bool _isIgnoreBullet = false;
    bool _isCanCopy = true;
    engine::Color _colorCache = engine::Color::White();
    engine::ParticleSystem* _healParticle = nullptr;
    engine::Vec3 _tempVenomScale{1, 1, 1};
    engine::Transform* _parentTran = nullptr;
    engine::CircleCollider2D* _circleCollider2D = nullptr;
    engine::SpriteText* _textMeshSp = nullptr;
    engine::Tween _tweem;
    engine::Tween _hitTween;
    engine::Tween _hurtTween;  // the "VenomHit" squash
    float _onTriggerStayTime = 0;
    float _createItemLevelFactor = 0;
    float _coinBulletTime = 0;
    bool _isCopyProess = false;
    VenomCopy* _copyerTarget = nullptr;
    engine::Tween _copyMove;
    engine::Tween _copyTurn;
    VenomTeamerCaptured* _captured = nullptr;

private:
    void CopyArrived();

    engine::ListenerId _expandListener{};
    std::uint64_t _healSpareId = 0;  // the parked heal particle, 0 when none
    struct PartPaths {
        std::vector<std::string> sprRenderers;
        std::string sprQuan, sprQuan_1, sprQuan_2, RotateQiu, hitLight, particleSystemWidget;
    } _paths;
};
