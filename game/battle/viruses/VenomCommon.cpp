/*
 * Carries the shared life of a virus: Awake looks up its parts, InitState resets it, Spawn or
 * Divide sets it moving, and Update, contacts and hits drive it until it is deactivated.
 * Deserialize must come before Awake, which resolves the stored paths. Bullets reach Hitting
 * through the trigger handlers and HitBy; when the count runs out, ProcessDie splits the virus or
 * books the kill. OnDie is the common exit hook, called on death, on cleaning and on being
 * swallowed by a copier. _ballVO keeps the starting values, while _hitCount is what is left.
 */
#include "game/battle/viruses/VenomCommon.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BallManager.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/Spares.h"
#include "game/battle/bullets/Bullet.h"
#include "game/battle/items/ItemKinds.h"
#include "game/battle/viruses/VenomCopy.h"
#include "game/battle/viruses/VenomObstacle.h"
#include "game/battle/viruses/VenomTeamerCaptured.h"
#include "game/core/CommandNotifications.h"
#include "game/core/UINotifications.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"

using engine::Color;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kUp{0, 1};
// The hit count stays readable on the smallest viruses: its text never shrinks below this scale.
constexpr float kMinTextScale = 0.8f;
// Summed frame steps reach 0.1 s a hair short of it.
constexpr float kStayEpsilon = 1e-4f;
constexpr float kStayInterval = 0.1f;
constexpr float kSlowLength = 2.0f;
constexpr float kImpactSpeed = 20.0f;
constexpr float kImpactBrake = 40.0f;

void Send(const char* name) { engine::Facade::Instance().SendNotification(name); }

// Lengths up to 1e-5 give the zero vector instead of a division by nearly zero, so a frozen virus
// simply has no direction.
Vec3 Unit(Vec3 v) {
    float l = v.Length();
    return l > 1e-5f ? v / l : Vec3{};
}

void Tint(engine::SpriteRenderer* r, Color c) {
    // The template's alpha (a translucent ring) is kept; the ramp gives the hue.
    if (r) r->color = {c.r, c.g, c.b, r->color.a};
}

// The damage of a bullet, whether the bullet keeps it as a field or behind an accessor.
template <class B>
float AtkOf(const B& b) {
    if constexpr (requires { b.atk(); }) {
        return b.atk();
    } else {
        return b.atk;
    }
}

// The tween carries its target as an untyped pointer, so this pair may only be used with a
// SpriteRenderer.
float HitLightAlpha(const void* t) { return static_cast<const engine::SpriteRenderer*>(t)->color.a; }
void SetHitLightAlpha(void* t, float a) { static_cast<engine::SpriteRenderer*>(t)->color.a = a; }

// The parked heal particle of id `id`, when it is still there and parked; `id` is cleared.
engine::GameObject* TakeHealSpare(std::uint64_t& id) {
    // The spare is kept by id and looked up again, so one destroyed in the meantime gives null
    // rather than a dangling pointer. Clearing the id first means a spare is handed out at most
    // once.
    const std::uint64_t was = id;
    id = 0;
    if (was == 0 || !engine::Scene::HasCurrent()) return nullptr;
    engine::GameObject* o = engine::Scene::Current().FindById(was);
    return o && spares::IsSpare(*o) ? o : nullptr;
}

}  // namespace

// ---- Template and creation ----------------------------------------------------------------------------

void VenomCommon::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "CircleRadius", CircleRadius);
    engine::ReadField(fields, "HealParticlePrefab", HealParticlePrefab);
    engine::ReadField(fields, "sprRenderers", _paths.sprRenderers);
    // Awake adds at most one entry per path, so with this room it need not grow the list.
    sprRenderers.reserve(_paths.sprRenderers.size());
    engine::ReadField(fields, "sprQuan", _paths.sprQuan);
    engine::ReadField(fields, "sprQuan_1", _paths.sprQuan_1);
    engine::ReadField(fields, "sprQuan_2", _paths.sprQuan_2);
    engine::ReadField(fields, "RotateQiu", _paths.RotateQiu);
    engine::ReadField(fields, "hitLight", _paths.hitLight);
    engine::ReadField(fields, "particleSystemWidget", _paths.particleSystemWidget);
}

void VenomCommon::OnDestroy() {
    // The listener captures this object; left registered, the event would call into a destroyed
    // virus.
    ItemExpandVenom::EventOnGetExpandVenomItem().RemoveListener(_expandListener);
    DropHealParticleSpare();
}

void VenomCommon::DropHealParticleSpare() {
    // The parked heal particle is not under this object: it goes with it.
    if (engine::GameObject* spare = TakeHealSpare(_healSpareId)) engine::GameObject::Destroy(spare);
}

void VenomCommon::Awake() {
    AwakeInit();
    // The expand item grows and shrinks every virus on the field.
    _expandListener = ItemExpandVenom::EventOnGetExpandVenomItem().AddListener([this] {
        // Inactive viruses can be skipped because InitState applies the current expand factor when
        // they come back.
        if (gameObject().activeInHierarchy()) OnExpand();
    });
    Transform& root = transform();
    auto find = [&root](const std::string& path) -> Transform* { return path.empty() ? nullptr : root.Find(path); };
    auto sprite = [&find](const std::string& path) -> engine::SpriteRenderer* {
        Transform* t = find(path);
        return t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    _parentTran = root.Find("Parent");
    if (_parentTran) {
        if (Transform* t = _parentTran->Find("HitText")) _textMeshSp = t->gameObject().GetComponent<engine::SpriteText>();
    }
    _circleCollider2D = GetComponent<engine::CircleCollider2D>();
    sprRenderers.clear();
    for (const std::string& p : _paths.sprRenderers) {
        // Paths that find nothing are left out, so the list holds no nulls and the loops over it
        // need no check.
        if (Transform* t = find(p)) sprRenderers.push_back(t);
    }
    sprQuan = sprite(_paths.sprQuan);
    sprQuan_1 = sprite(_paths.sprQuan_1);
    sprQuan_2 = sprite(_paths.sprQuan_2);
    hitLight = sprite(_paths.hitLight);
    RotateQiu = find(_paths.RotateQiu);
    if (Transform* t = find(_paths.particleSystemWidget)) {
        particleSystemWidget = t->gameObject().GetComponent<engine::ParticleSystem>();
    }
}

// ---- Start, pause, clean ------------------------------------------------------------------------------

void VenomCommon::InitState(const BallVO& vo) {
    // This stores the record in _ballVO, which SetScale reads further down, so it has to come
    // first.
    BarrierBase::InitState(vo);
    _isTop = _isIgnoreWall = _isIgnoreBullet = _isCanHit = _isDie = _isPaused = false;
    _isCanCopy = _canImpact = true;
    _coinBulletTime = 0;
    // If a swallow from the last life were still running, its completion would call CopyArrived
    // and switch the new virus off.
    _copyMove.Kill();
    _copyTurn.Kill();
    _isCopyProess = false;
    _copyerTarget = nullptr;

    // A reused object may still carry the squash or the grow of its last life.
    _hurtTween.Kill();
    _tweem.Kill();
    if (_parentTran) engine::DOKill(*_parentTran);
    _isExpandAnim = false;

    Transform& t = transform();
    t.SetLocalPosition(vo.InitPos);
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation(0);
    SetScale(false);

    // The base velocity points straight up and SetMoveSpeed turns it, so a heading of 0 degrees is
    // up and 180 is down.
    _moveSpeed = {0, vo.MoveSpeed};
    _slowDownSpeed = NORMAL_SPEED;
    _slowTime = 0;
    _isSlow = false;
    _isImpact = false;
    _impactSpeed = 0;

    _hitCount = std::floor(vo.HitCount);
    SetText();
    SetSprite();

    // The timer starts full, so the first boomerang contact hits at once; later ones wait out the
    // 0.1 s interval.
    _onTriggerStayTime = kStayInterval;
    _createItemLevelFactor = 0;
    const auto& levels = ConfigManager::Instance().LevelJson;
    if (GameData::CurLevel >= 0 && GameData::CurLevel < static_cast<int>(levels.size())) {
        const auto& chance = levels[static_cast<size_t>(GameData::CurLevel)].ItemsDropChance;
        // DivideCount 1 reads the first entry, and an entry of 25 becomes a chance of 0.25. A
        // level or generation outside the table leaves the chance at 0.
        int i = vo.DivideCount - 1;
        if (i >= 0 && i < static_cast<int>(chance.size())) {
            _createItemLevelFactor = static_cast<float>(chance[static_cast<size_t>(i)]) / 100.0f;
        }
    }

    if (_healParticle) _healParticle->Stop(true, true);
    ReleaseTeamrCaptured();
    if (hitLight && hitLight->enabled()) hitLight->color = {1, 1, 1, 0};
}

void VenomCommon::Spawn(const BallVO& vo) {
    InitState(vo);
    // Divide has no such line: the running total grows by whole spawns and ProcessDie takes 1 off
    // for each last-generation kill.
    GameData::ShowValue += _ballVO.ShowValue;
    SetRotate();
    Showing();
}

void VenomCommon::Showing() { Falling(); }

void VenomCommon::Falling() {
    // In this class the flag gates movement in Update; Hitting does not look at it.
    _isCanHit = true;
    ChangeDirection(GameData::BarrierInitAngleMin, GameData::BarrierInitAngleMax);
}

void VenomCommon::Divide(const BallVO& vo) {
    InitState(vo);
    // Has to follow InitState, which clears the flag.
    _isTop = true;
    if (vo.Dir == -1) {
        // The limits swap places as they change sign, so the lower one stays first: 20 to 40
        // becomes -40 to -20.
        ChangeDirection(-GameData::BarrierDivideAngleMax, -GameData::BarrierDivideAngleMin);
    } else {
        ChangeDirection(GameData::BarrierDivideAngleMin, GameData::BarrierDivideAngleMax);
    }
    SetRotate();
    _isCanHit = true;
}

void VenomCommon::Pause() {
    engine::DOPause(transform());
    _isCanHit = false;
    _isPaused = true;
}

void VenomCommon::Continue() {
    engine::DOPlay(transform());
    _isCanHit = true;
    _isPaused = false;
}

void VenomCommon::Clean() {
    engine::DOKill(transform());
    _tweem.Kill();
    _tweem = {};
    if (hitLight) engine::Tweens::Kill(hitLight);
    _hitTween.Kill();
    _hitTween = {};
    _hurtTween.Kill();
    for (Transform* p : sprRenderers) engine::DOKill(*p);
    if (RotateQiu) engine::DOKill(*RotateQiu);
    // A swallow in flight ends with the field: the copier is cleaned too and releases nothing.
    _copyMove.Kill();
    _copyTurn.Kill();
    _isCopyProess = false;
    _copyerTarget = nullptr;
    gameObject().SetActive(false);
    // ProcessDie has already run OnDie for a virus it killed, and the test keeps the hook from
    // running a second time for that death.
    if (!_isDie) OnDie();
}

void VenomCommon::Dying() {
    _isDie = true;
    gameObject().SetActive(false);
}

void VenomCommon::Destroying() { Dying(); }

void VenomCommon::SetParent(Transform* parent) {
    if (parent) {
        engine::SetParentWithLayerOrder(gameObject(), parent);
    } else {
        transform().SetParent(nullptr);
    }
}

// ---- Per frame and motion -----------------------------------------------------------------------------

void VenomCommon::Update() {
    if (!_isDie && _isCanHit) Moving();
    UpdateHealParticle();
    Vec3 p = transform().localPosition();
    // A virus that has slipped out of the field is put back at the start position with a new
    // heading, so it cannot be lost and keep the level from ending.
    if (p.x < -7 || p.x > 7 || p.y < -12 || p.y > 13) {
        transform().SetLocalPosition(Vec3(GameData::BarrierInitPos, 0));
        ChangeDirection(GameData::BarrierBackAngleMin, GameData::BarrierBackAngleMax);
    }
    if (_coinBulletTime > 0 && !_isPaused) _coinBulletTime -= engine::Time::deltaTime;
}

void VenomCommon::Moving() {
    const float dt = engine::Time::deltaTime;
    if (_isSlow) {
        // A slowdown lasts two seconds in all, counted from the latest accepted call to Slowing.
        _slowTime += dt;
        if (_slowTime >= kSlowLength) {
            _isSlow = false;
            _slowDownSpeed = NORMAL_SPEED;
            _slowTime = 0;
        } else if (_slowDownSpeed != 0) {
            // The ramp gets 30 percent of the way after 0.1 s and ends after a third of a second;
            // the cap at 1 holds for the rest of the slowdown. A virus frozen at 0 skips the ramp
            // and stands still until the two seconds are over.
            _slowDownSpeed = std::min(1.0f, engine::Lerp(SLOW_SPEED, NORMAL_SPEED, 3.0f * _slowTime));
        }
    }
    SetSlowSpeed();

    // A knock starts at 20 units per second and loses 40 per second, so it lasts about half a
    // second and carries the virus roughly 5 units. It replaces the normal movement for that time,
    // hence the early return.
    if (_isImpact) {
        _impactSpeed -= kImpactBrake * dt;
        if (_impactSpeed <= 0) {
            _impactSpeed = 0;
            _isImpact = false;
        }
        SetImpactSpeed();
        transform().Translate(_impactMoveSpeed * dt);
        return;
    }
    // The global factors scale only this step and are not stored in _curMoveSpeed, so a change
    // takes effect on the next frame without touching the heading.
    const float factor = GameData::WeakenVenomSpeedFactor * GameData::EnhanceVenomSpeedFactor *
                         BattleConnections::Boosts().BattleItemWeakenVenomSpeedFactor();
    SetMovingPos(_curMoveSpeed * dt * factor);
}

void VenomCommon::SetSlowSpeed() { _curMoveSpeed = _originMoveSpeed * _slowDownSpeed; }

void VenomCommon::SetMovingPos(Vec3 delta) { transform().Translate(delta); }

void VenomCommon::SetImpactSpeed() { _impactMoveSpeed = Vec3(_impactRotate * _impactSpeed, 0); }

void VenomCommon::SetMoveSpeed(float degrees, Vec2 v) {
    Vec2 turned = v.Rotated(degrees);
    _curMoveSpeed = Vec3(turned * _slowDownSpeed, 0);
    // While slowed, the unslowed velocity is kept here, because SetSlowSpeed multiplies it by the
    // slowdown each frame; storing the slowed one would apply the factor twice.
    _originMoveSpeed = _isSlow ? Vec3(turned, 0) : _curMoveSpeed;
}

void VenomCommon::ChangeDirection(int min, int max) {
    SetMoveSpeed(static_cast<float>(engine::Random::Range(min, max)), _moveSpeed);
}

void VenomCommon::ChangeDirection(const engine::Collision2D& contact) {
    // The unslowed velocity carries the heading even while the virus is frozen.
    Vec2 v = _originMoveSpeed.xy();
    Vec2 n = contact.GetContact(0).normal;
    // Mirrors the velocity about the contact surface: (3, 4) against the normal (-1, 0) has a dot
    // product of -3 and becomes (-3, 4).
    Vec2 reflected = v - n * (2.0f * Vec2::Dot(v, n));
    // Only the angle of the reflection is used. The speed comes from _moveSpeed again, so repeated
    // bounces neither gain nor lose any.
    SetMoveSpeed(Vec2::SignedAngle(kUp, reflected), _moveSpeed);
}

void VenomCommon::ChangeDirection(Vec2 direction) {
    float q = Vec2::SignedAngle(kUp, direction);
    // The heading is turned 45 degrees to one side or the other at random, so it never follows the
    // given direction exactly.
    q += engine::Random::Range(0, 2) == 0 ? 45.0f : -45.0f;
    SetMoveSpeed(q, _moveSpeed);
}

void VenomCommon::ChangeDirection(int min, int max, Vec3 scale) {
    float q = static_cast<float>(engine::Random::Range(min, max));
    SetMoveSpeed(q, {_moveSpeed.x * scale.x, _moveSpeed.y * scale.y});
}

void VenomCommon::CollideObstacleVenom(Vec2 /*normal*/) {
    // The normal plays no part: the virus goes back the way it came.
    Vec2 v = _originMoveSpeed.xy();
    SetMoveSpeed(Vec2::SignedAngle(kUp, -v), _moveSpeed);
}

void VenomCommon::OnCollideObstacleVenom(Vec2 normal) { ChangeDirection(normal); }

void VenomCommon::ShakeCallback() { GameData::IsLayerShake = false; }

void VenomCommon::Slowing(float f) {
    // A frozen virus accepts no new slowdown until its two seconds are over. Otherwise a small
    // bullet would thaw it early by raising the factor from 0.
    if (_slowDownSpeed == 0) return;
    _slowDownSpeed = f;
    _isSlow = true;
    _slowTime = 0;
}

void VenomCommon::ImpactWave(Vec2 from) {
    // A second wave during a knock is ignored, so knocks do not add up.
    if (_isImpact || !_canImpact) return;
    _impactSpeed = kImpactSpeed;
    _isImpact = true;
    _impactRotate = (transform().localPosition().xy() - from).Normalized();
    _impactMoveSpeed = {};
}

// ---- Contacts -----------------------------------------------------------------------------------------

void VenomCommon::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (_isIgnoreWall || !collision.gameObject) return;
    const engine::GameObject& other = *collision.gameObject;
    if (other.GetComponent<VenomObstacle>()) {
        OnCollideObstacleVenom(collision.GetContact(0).normal);
        return;
    }
    if (other.CompareTag(TAG_WALLTOP)) {
        // The top lets viruses in from above; only a child of a split or a knocked-up virus bounces.
        if (_isTop) {
            ChangeDirection(collision);
            _isTop = false;
        }
    } else if (other.CompareTag(TAG_WALLLEFT) || other.CompareTag(TAG_WALLRIGHT)) {
        ChangeDirection(collision);
    } else if (other.CompareTag(TAG_WALLBUTTOM)) {
        _isTop = false;
        // The minimum of 2 keeps the limits in the order std::clamp requires: a half width of 2
        // gives 0 to 0, and one of 5 gives -3 to 3.
        float half = std::max(BattleConnections::Game().ScreenHalfWidth(), 2.0f);
        float x = std::clamp(transform().localPosition().x, -half + 2, half - 2);
        Vec3 p{x, GameData::BALL_INIT_Y, 0};
        transform().SetLocalPosition(p);
        _ballVO.InitPos = p;
        // Both ranges point downwards, 180 being straight down, and the sign depends on which half
        // of the field the virus re-enters.
        if (x <= 0) {
            ChangeDirection(-180, -150);
        } else {
            ChangeDirection(150, 180);
        }
    }
}

void VenomCommon::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(TAG_PLAYER)) {
        if (!GameData::IsDie && !GameData::IsHurt && GameData::GameState == GameStateType::Gaming) {
            // Raised before the notification, so another virus touching the ship cannot fail the
            // level a second time.
            GameData::IsDie = true;
            BattleConnections::Game().Shake(GameData::ShakeFlag);
            Send(CommandNotifications::GAME_FAIL);
        }
        return;
    }
    if (other.CompareTag(TAG_IMPACTWAVE)) {
        // The origin takes the virus's own x, so the push has no sideways part.
        ImpactWave({transform().localPosition().x, other.transform().position().y});
        // A virus heading straight down, (0, -1), gives (1, 2) here, which ChangeDirection then
        // turns by 45 degrees either way. One that stands still gives (1, 1).
        Vec3 d = Vec3(1, 1, 1) - Unit(_curMoveSpeed);
        ChangeDirection(d.xy());
        return;
    }
    if (_isIgnoreBullet) return;
    Bullet* bullet = other.gameObject().GetComponent<Bullet>();
    // Boomerangs are left to OnTriggerStay2D, which lets them hit again and again while they
    // overlap the virus.
    if (bullet && !bullet->isDirty && bullet->type != BulletType::Boomerang) HitBy(*bullet);
}

void VenomCommon::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.CompareTag("Untagged")) return;
    _onTriggerStayTime += engine::Time::deltaTime;
    if (_onTriggerStayTime + kStayEpsilon < kStayInterval) return;
    _onTriggerStayTime = 0;
    if (_isIgnoreBullet) return;
    Bullet* bullet = other.gameObject().GetComponent<Bullet>();
    if (bullet && !bullet->isDirty && bullet->type == BulletType::Boomerang) HitBy(*bullet);
}

void VenomCommon::HitBy(Bullet& bullet) {
    // Hit sounds only at full speed: with the finger lifted the field is quiet.
    if (engine::Time::timeScale == 1.0f) bullet.PlaySound();
    Hitting(bullet.stayPos.xy(), bullet);
}

// ---- Hits ---------------------------------------------------------------------------------------------

void VenomCommon::Hitting(Vec2 hitPos, Bullet& bullet) {
    if (_isDie || GameData::IsDie) return;
    // HitEff raises this flag on a laser hit. The next bullet hit, of whatever type, only clears
    // it and does no damage, so under a steady laser every second contact counts.
    if (_ballVO.isLaserHit) {
        _ballVO.isLaserHit = false;
        return;
    }
    _hitCount -= AtkOf(bullet) * GameData::EnhanceBulletDamageFactor * BattleConnections::Boosts().BattleEnhanceBulletDamageFactor();
    // The count stays whole: 10 less 2.5 leaves 7, and a remainder of 0.4 becomes 0 and kills.
    _hitCount = std::floor(_hitCount);
    // Comes after the subtraction because HitEff hands the remaining count to some bullets, and
    // before the death test because ProcessDie deactivates the virus.
    HitEff(bullet, hitPos);
    if (!_isDie && _hitCount <= 0) {
        ProcessDie();
    } else if (_hitCount > 0) {
        SetText();
        SetSprite();
        HurtZoom();
        HitCoin();
    }
    if (_isDie) {
        float s = _ballVO.BombScale * GameData::ExpandVenomScaleFactor;
        BattleConnections::Game().SpawnEffect(EFF_BOMB_ACTION, transform().localPosition().xy(), {s, s});
    }
}

void VenomCommon::Hitting(Bullet& bullet) { Hitting(Vec2{}, bullet); }

// Damage without a bullet: the laser flag is neither read nor cleared, and effect 2 is shown in
// place of one chosen by bullet type.
void VenomCommon::Hitting(int damage) {
    if (_isDie || GameData::IsDie) return;
    _hitCount -= static_cast<float>(damage) * GameData::EnhanceBulletDamageFactor *
                 BattleConnections::Boosts().BattleEnhanceBulletDamageFactor();
    _hitCount = std::floor(_hitCount);
    if (!_isDie && _hitCount <= 0) {
        ProcessDie();
    } else if (_hitCount > 0) {
        SetText();
        SetSprite();
        HurtZoom();
        HitCoin();
    }
    Vec2 at = transform().localPosition().xy();
    BattleConnections::Game().SpawnEffect(2, at, {1, 1});
    if (_isDie) {
        float s = _ballVO.BombScale * GameData::ExpandVenomScaleFactor;
        BattleConnections::Game().SpawnEffect(EFF_BOMB_ACTION, at, {s, s});
    }
}

void VenomCommon::HitEff(Bullet& bullet, Vec2 hitPos) {
    BattleToGame& hooks = BattleConnections::Game();
    const float h = _hitCount;
    const Vec2 at = transform().localPosition().xy();
    switch (bullet.type) {
        case BulletType::SmallBullet:
        case BulletType::EnhancedSmallBullet:
            Slowing(SLOW_SPEED);
            bullet.OnTriggerLogic(0);
            hooks.SpawnEffect(2, {hitPos.x, hitPos.y + 0.8f}, {1, 1});
            break;
        case BulletType::GreenBall:
            if (transform().localPosition().y <= GameData::SCENE_HEIGHT_HALF) {
                // A knocked-up virus may reach the top wall, and this flag makes it bounce there
                // once instead of passing through.
                _isTop = true;
                ChangeDirection(GameData::BarrierGreenBallAngleMin, GameData::BarrierGreenBallAngleMax);
            }
            // Adding the attack back gives the count before the hit when the damage factors are 1:
            // 10 hits and an attack of 4 leave 6, and the bullet is told 10.
            bullet.OnTriggerLogic(h + AtkOf(bullet));
            break;
        case BulletType::FireBall:
            Slowing(SLOW_SPEED);
            bullet.OnTriggerLogic(0);
            hooks.SpawnEffect(3, hitPos, {1, 1});
            break;
        case BulletType::Lase:
            _ballVO.isLaserHit = true;
            hooks.SpawnEffect(4, at, {1, 1});
            break;
        case BulletType::Rocket:
        case BulletType::RocketBomb:
        case BulletType::Thunder:
            bullet.OnTriggerLogic(h);
            break;
        case BulletType::ThunderBomb: {
            Slowing(0);
            bullet.OnTriggerLogic(h);
            float s = 0.5f * transform().localScale().x;
            hooks.SpawnEffect(6, at, {s, s});
            break;
        }
        case BulletType::Boomerang:
            hooks.SpawnEffect(7, hitPos, {1, 1});
            break;
        case BulletType::DefenseBullet:
            // A flash already playing is not restarted. The two yoyo loops raise the alpha to 1
            // and bring it back, 0.1 s each way.
            if (hitLight && !_hitTween.IsPlaying()) {
                _hitTween = engine::Tweens::To<float>(hitLight, &hitLight->gameObject(), &HitLightAlpha,
                                                      &SetHitLightAlpha, 1.0f, 0.1f)
                                .SetLoops(2, engine::LoopType::Yoyo);
            }
            hooks.SpawnEffect(4, hitPos, {1, 1});
            break;
    }
}

void VenomCommon::ProcessDie() {
    BattleToGame& hooks = BattleConnections::Game();
    // Sounds exist for five generations, so the clamp keeps the index between 0 and 4.
    const int gen = std::clamp(_ballVO.DivideCount, 1, 5);
    hooks.PlaySound(GameData::VenomDieSounds[static_cast<size_t>(gen - 1)]);
    _isDie = true;
    // The item is noted and cleared before StartDivide passes the record on; otherwise the
    // children would be made from a record that still holds it.
    const bool hadItem = _ballVO.HasItem == 1;
    _ballVO.HasItem = 0;

    if (_ballVO.DivideCount <= 1) {
        // Only the last generation counts towards the level's goal; a virus that splits adds to
        // the task progress alone.
        GameData::HitCount += 1;
        hooks.AddTaskProgress(TaskType::Destroy_1000, 1);
        GameData::ShowValue -= 1;
        if (_ballVO.ChildFlag == 0) hooks.DropCoins(*this);
        Send(UINotifications::BATTLE_SET_PROGRESS);
    } else {
        StartDivide();
        hooks.AddTaskProgress(TaskType::Destroy_1000, 1);
    }
    if (GameData::ShakeFlag == 0) ShowVibrator(_ballVO.DivideCount);

    _tweem.Kill();
    gameObject().SetActive(false);
    OnDie();

    // The kill that completes the level sends the pass notification and draws no item.
    if (GameData::HitCount == GameData::NeedHitCount) {
        Send(CommandNotifications::GAME_PASS);
    } else {
        CreateRandomItem(hadItem);
    }
    hooks.LayerShake(1, 0.15f, {_ballVO.Shake, _ballVO.Shake, 0}, 10, 45, false);
}

void VenomCommon::StartDivide() {
    _isCanHit = false;
    BallManager::Instance().Divide(transform().localPosition(), _ballVO);
}

void VenomCommon::ShowVibrator(int generations) {
    int i = std::clamp(generations, 1, 5) - 1;
    BattleConnections::Game().ShowVibratorNoDelay(arr[static_cast<size_t>(i)]);
}

void VenomCommon::CreateRandomItem(bool hadItem) {
    BattleToItems& hooks = BattleConnections::Items();
    const Vec3 at = transform().localPosition();
    const Vec2 dir = Unit(_curMoveSpeed).xy();
    float draw = engine::Random::Value();
    if (draw < (hadItem ? 1.0f : _createItemLevelFactor)) {
        // Successful draws are counted, not items spawned. With a limit of 3, the fourth draw
        // still raises the counter but returns without an item, and also skips the separate draw
        // further down.
        GameData::DropItemsInLevel += 1;
        if (hooks.DropItemCount() < GameData::DropItemsInLevel) return;
        const std::vector<int>& weights = hooks.DropItemWeight();
        float sum = 0;
        for (int w : weights) sum += static_cast<float>(w);
        if (sum == 0) return;
        // Picks an index in proportion to its weight. With weights 1 and 3 and a draw of 2.5, the
        // first entry is passed, 1.5 remains, and the second entry gives item 2, since item
        // numbers start at 1.
        float r = engine::Random::Range(0.0f, sum);
        for (size_t i = 0; i < weights.size(); ++i) {
            float w = static_cast<float>(weights[i]);
            if (r <= w) {
                hooks.SpawnItem(at, static_cast<int>(i) + 1, dir, false);
                break;
            }
            r -= w;
        }
    }
    // This draw is independent of the one above, so a single death can drop two items.
    int testItem = 0, minLevel = 0;
    float chance = 0;
    if (hooks.ItemTest(testItem, minLevel, chance) && _ballVO.DivideCount >= minLevel &&
        engine::Random::Value() < chance && testItem >= 1 && testItem <= 8) {
        hooks.SpawnItem(at, testItem, dir, false);
    }
}

void VenomCommon::HitCoin() { BattleConnections::Game().HitCoin(*this); }

// ---- Hit count, text and colour -----------------------------------------------------------------------

void VenomCommon::SetHP(float h) {
    if (_isDie) return;
    // Healing stops at the starting count. A result of 0 is only shown: death is left to the hit
    // paths.
    _hitCount = std::floor(std::clamp(h, 0.0f, _ballVO.HitCount));
    SetText();
    SetSprite();
}

// The rate refers to the starting count, not to what is left: with 50 at the start, 20 left and a
// rate of 0.25, 13 is added and the result is 33.
void VenomCommon::AddHPRating(float rate) { SetHP(std::ceil(_ballVO.HitCount * rate) + _hitCount); }

void VenomCommon::AddHP(float x) { SetHP(_hitCount + x); }

void VenomCommon::SetText() {
    if (_textMeshSp) _textMeshSp->SetText(GameUtils::FloatToUnit(_hitCount));
}

void VenomCommon::SetTextZero() {
    if (_textMeshSp) _textMeshSp->SetText("0");
}

Color VenomCommon::BallColorFor(float h, float redValue) {
    const auto& c = GameData::BallColors;
    // If redValue is zero or less, any count above zero is treated as full, which also avoids the
    // division.
    float a = redValue > 0 ? engine::Clamp01(h / redValue) : (h > 0 ? 1.0f : 0.0f);
    if (a == 1.0f) return c[8];
    for (int i = 0; i <= 6; ++i) {
        // The steps run from 0.89 down to 0.218, each one blending two neighbouring colours. A
        // count of 80 against 100 gives 0.8, misses 0.89 and meets 0.778, so the result lies
        // between colours 6 and 7, about 9 percent of the way up.
        float step = 0.89f - 0.112f * static_cast<float>(i);
        if (a >= step) {
            return Color::Lerp(c[static_cast<size_t>(7 - i)], c[static_cast<size_t>(8 - i)],
                               std::min(1.0f, (a - step) * 4.0f));
        }
    }
    return Color::Lerp(c[0], c[1], std::min(1.0f, a * 4.0f));
}

Color VenomCommon::GetBallColor(float hitCount) const { return BallColorFor(hitCount, GameData::BallRedValue); }

void VenomCommon::SetSprite() {
    Color c = GetBallColor(_hitCount);
    // Recolouring walks all the tinted renderers, so it is skipped while the colour is unchanged.
    // The cache outlives a reset, because the renderers keep their tint too.
    if (c == _colorCache) return;
    _colorCache = c;
    ChangeColor(c);
}

namespace {
// Nearly every hit changes the colour: the renderers are gathered into one list kept for all viruses.
std::vector<engine::SpriteRenderer*>& TintedParts() {
    // The contents are valid only within one ChangeColor call; the next virus to change colour
    // overwrites them.
    static std::vector<engine::SpriteRenderer*> parts;
    return parts;
}
}  // namespace

void VenomCommon::ReserveTintedParts() const {
    // Before its first wake the parts are not looked up yet.
    std::vector<engine::SpriteRenderer*> mine;
    for (const std::string& p : _paths.sprRenderers)
        if (const Transform* t = transform().Find(p)) t->gameObject().GetComponentsInChildren(mine, true);
    // Grows the shared list ahead of time to fit this virus, so its first colour change in play
    // need not allocate.
    if (TintedParts().capacity() < mine.size()) TintedParts().reserve(mine.size());
}

void VenomCommon::ChangeColor(Color color) {
    std::vector<engine::SpriteRenderer*>& parts = TintedParts();
    parts.clear();
    for (Transform* p : sprRenderers) p->gameObject().GetComponentsInChildren(parts, true);
    for (engine::SpriteRenderer* r : parts) Tint(r, color);
    if (particleSystemWidget) {
        particleSystemWidget->startColor = color;
        particleSystemWidget->SetLiveStartColor(color);
    }
    Tint(sprQuan, color);
    Tint(sprQuan_1, color);
    Tint(sprQuan_2, color);
}

// ---- Look ---------------------------------------------------------------------------------------------

void VenomCommon::SetRotate() {
    // A turn takes two seconds per generation, so 6 s at DivideCount 3, and smaller generations
    // spin faster.
    float length = 2.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
    float turn = 360;
    for (Transform* p : sprRenderers) {
        // The loops are endless and a reused object may still have one; without the kill a second
        // rotation would be added on top.
        engine::DOKill(*p);
        engine::DOLocalRotate(*p, turn, length, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
        turn = -turn;
    }
    if (RotateQiu) {
        engine::DOKill(*RotateQiu);
        engine::DOLocalRotate(*RotateQiu, 360, length, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
    }
}

void VenomCommon::SetScale(bool animated) {
    _isExpandAnim = animated;
    const float factor = GameData::ExpandVenomScaleFactor;
    const float s = _ballVO.Scale * factor;
    _tempVenomScale = {s, s, s};
    // The collider takes its new size at once, even when the body is still growing towards it.
    if (_circleCollider2D) _circleCollider2D->SetRadius(CircleRadius * s);
    if (_textMeshSp && s > 0) {
        // The text sits under the body and shrinks with it, so it is scaled up to make good the
        // difference: a body at 0.4 gets a text scale of 2, which shows as 0.8. From 0.8 upwards
        // it stays at 1.
        float t = std::max(1.0f, kMinTextScale / s);
        _textMeshSp->transform().SetLocalScale({t, t, 1});
    }
    if (!_parentTran) {
        _isExpandAnim = false;
        return;
    }
    if (!animated) {
        _parentTran->SetLocalScale(_tempVenomScale);
        return;
    }
    // A factor close to 1 means the virus returns to its normal size, with a quicker swell and a
    // slower settling. Both cases take half a second in all.
    const bool nearOne = std::fabs(factor - 1.0f) < 0.1f;
    const float up = nearOne ? 0.2f : 0.3f;
    const float down = nearOne ? 0.3f : 0.2f;
    _tweem.Kill();
    engine::Sequence seq = engine::Tweens::NewSequence();
    // The body first overshoots to 1.8 times its own scale and then settles at the target.
    seq.Append(engine::DOScale(*_parentTran, 1.8f * _ballVO.Scale, up))
        .Append(engine::DOScale(*_parentTran, _tempVenomScale, down))
        .OnComplete([this] { _isExpandAnim = false; })
        .SetLink(gameObject());
    _tweem = seq;
}

void VenomCommon::HurtZoom() {
    // Expansion and punch both scale the body, so the punch gives way. A punch started during
    // another would take the distorted scale as its resting size.
    if (_isExpandAnim || _hurtTween.IsActive() || !_parentTran) return;
    _hurtTween = engine::DOPunchScale(*_parentTran, _tempVenomScale * 0.15f, 0.2f, 6, 0.5f);
}

engine::ParticleSystem* VenomCommon::GetHealParticle() {
    // The particle is made on first use and then kept for later lives; a parked spare is taken
    // before a new one is instanced.
    if (!_healParticle && !HealParticlePrefab.empty() && _parentTran) {
        engine::GameObject* o = TakeHealSpare(_healSpareId);
        // Its own local place, as if instanced here; it wakes now.
        if (o) {
            o->transform().SetParent(_parentTran, false);
        } else {
            o = engine::Templates::Instantiate(HealParticlePrefab, _parentTran);
        }
        if (o) _healParticle = o->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    return _healParticle;
}

void VenomCommon::PrepareHealParticle() {
    // With a particle or a spare already there, repeated calls make no second one.
    if (_healParticle || _healSpareId != 0 || HealParticlePrefab.empty()) return;
    engine::Transform* holder = spares::Holder();
    // Before its first wake the body is not looked up yet.
    Transform* body = _parentTran ? _parentTran : transform().Find("Parent");
    if (!holder || !body) return;
    engine::GameObject* o = engine::Templates::Instantiate(HealParticlePrefab, body);
    if (!o) return;
    // Made under the body, so that the body's list of children has room for it, then parked: a spare
    // virus that joins its layer raises the order of what it carries, and the particle must keep its own.
    o->transform().SetParent(holder, false);
    o->WakeAsleep();
    _healSpareId = o->GetInstanceID();
}

void VenomCommon::UpdateHealParticle() {
    if (!_healParticle) return;
    Color c = GetCurrentColor();
    _healParticle->startColor = c;
    _healParticle->SetLiveStartColor(c);
}

// ---- Swallowed by a copier ----------------------------------------------------------------------------

bool VenomCommon::HandleCopyProess(Vec3 copierPos, VenomCopy& copier) {
    // The first copier to claim the virus keeps it; any other gets false and must leave it alone.
    if (_isCopyProess) return false;
    _isCopyProess = true;
    _copyerTarget = &copier;
    _isCanCopy = false;
    IgnoreWallCollision(true);
    IgnoreBulletCollision(true);
    engine::DOKill(transform());
    _tweem.Kill();
    _hurtTween.Kill();
    for (Transform* p : sprRenderers) engine::DOKill(*p);
    if (RotateQiu) engine::DOKill(*RotateQiu);
    // The kind lets go of what it holds (links, beams, hands, bursts).
    if (!_isDie) OnDie();
    // Moving still runs during the flight, so both the knock and the normal velocity are cleared;
    // either would pull the virus off the tween's path.
    _isImpact = false;
    SetMoveSpeed(0, Vec2{});
    _copyTurn = engine::DOLocalRotate(transform(), 180, 1.0f);
    _copyMove = engine::DOMove(transform(), copierPos, 1.0f).OnComplete([this] { CopyArrived(); });
    return true;
}

void VenomCommon::SettleCopyProess() {
    if (!_isCopyProess) return;
    // The tweens are stopped before the arrival is run by hand, so that their completion cannot
    // run it again.
    _copyMove.Kill();
    _copyTurn.Kill();
    CopyArrived();
}

void VenomCommon::CopyArrived() {
    VenomCopy* copier = _copyerTarget;
    // The copier is told first, while the virus is still active and marked as being swallowed.
    if (copier) copier->HandlerCopy();
    // The flight has turned the object by up to 180 degrees, so it is set upright again.
    transform().SetLocalRotation(0);
    _isCopyProess = false;
    _copyerTarget = nullptr;
    // Off the field without dying: no kill, no coins, no item; the copier settles the counts.
    gameObject().SetActive(false);
}

// ---- Held by a teamer hand ----------------------------------------------------------------------------

VenomTeamerCaptured* VenomCommon::GetCaptured() const { return _captured && _captured->IsHolding() ? _captured : nullptr; }

VenomTeamerCaptured& VenomCommon::CapturedSlot() {
    // The component is added once and stays on the object. Its presence therefore does not mean
    // that a hand holds the virus, which is why GetCaptured also asks IsHolding.
    if (!_captured) _captured = gameObject().AddComponent<VenomTeamerCaptured>();
    return *_captured;
}

void VenomCommon::PrepareCapturedSlot() {
    if (_captured) return;
    _captured = gameObject().AddComponent<VenomTeamerCaptured>();
    // Off until a hand holds this virus; the hold switches it on.
    _captured->SetEnabled(false);
    // A spare's Awakes ran at its making; this one's runs now rather than in play.
    gameObject().WakeAsleep();
}

void VenomCommon::DropCaptured() {
    // Ends the hold but keeps the component for the next one.
    if (_captured) _captured->Release();
}

void VenomCommon::ReleaseTeamrCaptured() { DropCaptured(); }
