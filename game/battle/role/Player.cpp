/*
 * Moves the player after the finger, fires its gun and weapons, and keeps its shield, hurt flash
 * and slowdowns. Awake resolves the paths that Deserialize read, and Init then builds the weapons
 * and places the player. From there Update works by touch: a press anchors the drag and starts the
 * shooting, holding moves the player by the finger's travel, and release stops the gun and slows
 * time. _isTouch and _isShootWeapon remember what has been started, so Hurt clears both to let the
 * next press start it again.
 */
#include "game/battle/role/Player.h"

#include <algorithm>
#include <span>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Input.h"
#include "game/battle/role/BattleAudio.h"
#include "game/battle/weapons/Shooter.h"
#include "game/battle/weapons/Weapon.h"
#include "game/battle/widgets/SpriteTweens.h"
#include "game/core/UIManager.h"
#include "game/data/GameData.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr const char* kShieldPath = "GameObject/Player/player_shield";
constexpr size_t kHurtRenderer = 4;

engine::GameObject* FindObject(engine::Transform& root, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

void Player::Deserialize(const nlohmann::json& fields) {
    RoleBase::Deserialize(fields);
    std::vector<std::string> mounts;
    if (engine::ReadField(fields, "shooterOtherPosArry", mounts)) {
        for (size_t i = 0; i < 2 && i < mounts.size(); ++i) _mountPaths[i] = mounts[i];
    }
    engine::ReadField(fields, "objDefaultWeapon", _defaultWeaponPaths);
    engine::ReadField(fields, "tranHead", _headPath);
    engine::ReadField(fields, "tranShield", _shieldPath);
    engine::ReadField(fields, "coinBulletCoin", _coinPath);
    int mask = 0;
    if (engine::ReadField(fields, "layerMask", mask)) layerMask = static_cast<std::uint32_t>(mask);
}

void Player::Awake() {
    InitAwake();
    engine::Transform& t = transform();
    for (size_t i = 0; i < 2; ++i) shooterOtherPosArry[i] = t.Find(_mountPaths[i]);
    objDefaultWeapon.clear();
    for (const std::string& p : _defaultWeaponPaths)
        if (engine::GameObject* go = FindObject(t, p)) objDefaultWeapon.push_back(go);
    tranHead = t.Find(_headPath);
    tranShield = t.Find(_shieldPath);
    coinBulletCoin = FindObject(t, _coinPath);
    anim = gameObject().GetComponentInChildren<engine::Animator>(true);
    _collider2D = gameObject().GetComponent<engine::Collider2D>();
    _isTouch = _isShootWeapon = false;
    _weapons = {};
    _lineEnd = {0, 100, 0};
    _objShield = engine::Templates::Instantiate(kShieldPath, tranShield ? tranShield : &t);
    if (_objShield) {
        _objShield->transform().SetLocalScale(Vec3::One());
        _rendererShield = _objShield->GetComponentInChildren<engine::SpriteRenderer>(true);
        _objShield->SetActive(false);
    }
}

void Player::Init(const PlayerVO& vo, engine::Transform* parent) {
    RoleBase::Init(vo, parent);
    // Taken only when positive: Clamp uses -BORDER_X and BORDER_X as limits, and std::clamp needs
    // the lower one not to exceed the upper.
    if (UIManager::Screen_WF > 0) BORDER_X = UIManager::Screen_WF;
    InitWeapons(vo);
    _playerVO = vo;
    transform().SetLocalPosition(GameData::Player_InitPos);
    // A sprite layer keeps its order in its z, as BattleLayer does with 40, so a shield at order 3
    // moves to 43.
    if (_rendererShield && parent) _rendererShield->sortingOrder += static_cast<int>(parent->localPosition().z);
    ShowCoinBulletCoin(false);
}

void Player::SetShooter(const ShooterVO& vo, bool force) {
    RoleBase::SetShooter(vo, force);
    _playerVO.shooter = vo;
    _waitForSeconds = _shooter ? _shooter->distance() : 0;
}

int Player::BulletsInFlightAtMost() const {
    return _shooter ? _shooter->BulletsInFlightAtMost(_waitForSeconds) : 0;
}

void Player::SetShooting(bool on) {
    if (!on) {
        if (objFire) objFire->SetActive(false);
        if (_shootRoutine) StopCoroutine(_shootRoutine);
        _shootRoutine = {};
        BattleAudio::StopSpeciSound("hit");
        return;
    }
    if (GameData::GameState != GameStateType::Gaming) return;
    if (objFire) objFire->SetActive(true);
    // One firing routine at most: a second start would double the rate and outlive the finger.
    if (_shootRoutine && IsCoroutineRunning(_shootRoutine)) return;
    _shootRoutine = StartCoroutine(Shoot());
}

// Fires as soon as the routine runs, then after each wait. The wait is read anew every time, so
// SetShooter changes the rate without a restart.
engine::Routine Player::Shoot() {
    for (;;) {
        if (_shooter) _shooter->Fire();
        co_await engine::WaitSeconds{_waitForSeconds};
    }
}

void Player::ResetShoot() {
    _touchPrePos = GetTouchPrePos(engine::Input::ScreenToWorld(GameData::ClickStartPos.xy()));
    SetShooting(true);
}

// _isShootWeapon makes switching on a one-time start. Release in Update stops only the player's
// own gun, so the next press must not start the weapons a second time; Hurt, Protect and the
// shield item clear the flag to allow a new start.
void Player::SetWeaponsSetShooting(bool on) {
    if (_hasDefault) return;
    if (on) {
        if (_isShootWeapon) return;
        _isShootWeapon = true;
        for (Weapon* w : _weapons)
            if (w) w->SetShooting(true);
    } else {
        for (Weapon* w : _weapons)
            if (w) w->SetShooting(false);
    }
}

// With a negative WeaponID the default weapon objects are shown and no weapon is built. IDs count
// from 0 and template names from 1: ID 2 loads player_weapon_3, once for each of the two slots.
void Player::InitWeapons(const PlayerVO& vo) {
    _hasDefault = GameData::WeaponID < 0;
    for (engine::GameObject* go : objDefaultWeapon) go->SetActive(_hasDefault);
    if (_hasDefault || !vo.weapons) return;
    const std::string path = "GameObject/Player/player_weapon_" + std::to_string(GameData::WeaponID + 1);
    for (int slot = 0; slot < 2; ++slot) {
        engine::GameObject* go = engine::Templates::Instantiate(path);
        Weapon* w = go ? go->GetComponent<Weapon>() : nullptr;
        _weapons[static_cast<size_t>(slot)] = w;
        if (!w) continue;
        w->Init(slot, vo, shooterOtherPosArry[static_cast<size_t>(slot)]);
        w->SetShooter((*vo.weapons)[static_cast<size_t>(slot)], false);
    }
}

void Player::SetWeapon(const std::shared_ptr<WeaponVOs>& weapons, bool /*force*/) {
    if (GameData::WeaponID < 0 || !weapons) return;
    _playerVO.weapons = weapons;
    for (size_t slot = 0; slot < 2; ++slot)
        if (_weapons[slot]) _weapons[slot]->SetShooter((*weapons)[slot], false);
}

void Player::ChangeWeapon(const std::shared_ptr<WeaponVOs>& weapons) {
    _hasDefault = GameData::WeaponID < 0;
    if (_hasDefault) return;
    _playerVO.weapons = weapons;
    for (Weapon*& w : _weapons) {
        if (w) {
            w->SetShooting(false);
            engine::GameObject::Destroy(&w->gameObject());
        }
        // Emptied before InitWeapons, which returns early when no weapons are given and would
        // leave pointers to destroyed objects here.
        w = nullptr;
    }
    InitWeapons(_playerVO);
}

// Puts the player back at its start, alive but with the component disabled. _itemShield is not
// touched, so RefreshShield keeps the shield up if a boost is running.
void Player::Reset(bool touching) {
    transform().SetLocalPosition(GameData::Player_InitPos);
    _touchPrePos = {};
    SetEnabled(false);
    _isTouch = touching;
    if (_collider2D) _collider2D->SetEnabled(true);
    if (objFire) objFire->SetActive(false);
    _approachSpeed = NORMAL_APPROACH_SPEED;
    _approachSpeedFactor.clear();
    PlayAnim(RECOVER);
    _isDead = false;
    // Zero means no drag anchor, which makes Update take a new one on the next held frame.
    _approachPos = {};
    _reviveTimer.Cancel();
    _reviveProtect = false;
    RefreshShield();
}

engine::SpriteRenderer* Player::RendererAt(size_t index) const {
    return index < _renderers.size() ? _renderers[index] : nullptr;
}

void Player::Hurt() {
    BattleAudio::StopSpeciSound("hit");
    engine::Facade::Instance().SendNotification("BATTLE_ROLE_BEHIT");
    _isShootWeapon = _isTouch = false;
    // Six half-second passes make three flashes to red and back in 3 s; the even count ends on the
    // starting colour.
    if (engine::SpriteRenderer* r = RendererAt(kHurtRenderer))
        DOColor(*r, {1, 0, 0, 1}, 0.5f).SetLoops(6, engine::LoopType::Yoyo);
}

// Either source keeps the shield up: when revive protection ends during a shield boost, the boost
// alone holds both the shield and GameData::IsHurt on.
void Player::RefreshShield() {
    const bool on = _reviveProtect || _itemShield;
    GameData::IsHurt = on;
    if (_objShield) _objShield->SetActive(on);
}

void Player::Protect() {
    SetShooting(true);
    _isShootWeapon = false;
    if (engine::SpriteRenderer* r = RendererAt(kHurtRenderer)) {
        engine::Tweens::Kill(r);
        r->color = engine::Color::White();
    }
    _reviveProtect = true;
    // An older timer still running would end this new protection early.
    _reviveTimer.Cancel();
    _reviveTimer = engine::Timer::Register({.duration = REVIVE_PROTECT_TIME,
                                            .onComplete =
                                                [this] {
                                                    _reviveProtect = false;
                                                    RefreshShield();
                                                },
                                            .owner = this});
    RefreshShield();
    if (!_rendererShield) return;
    // The fade below starts from the current colour, so the shield is made solid first. Its eight
    // 0.2 s passes make 1.6 s of blinking after the 3 s delay, and the even count ends on solid.
    engine::Tweens::Kill(_rendererShield);
    _rendererShield->color = engine::Color::White();
    // The fade only shows the protection running out; a shield boost keeps the shield solid.
    if (!_itemShield) DOFade(*_rendererShield, 0, 0.2f).SetDelay(3).SetLoops(8, engine::LoopType::Yoyo);
}

// Switching off only drops the boost's claim, so the shield stays while revive protection runs.
// Switching on also ends the blinking of a protection that is fading.
void Player::ShieldItemActive(bool on) {
    _itemShield = on;
    if (on) {
        _isShootWeapon = false;
        if (engine::SpriteRenderer* r = RendererAt(kHurtRenderer)) {
            engine::Tweens::Kill(r);
            r->color = engine::Color::White();
        }
        if (_rendererShield) {
            engine::Tweens::Kill(_rendererShield);
            _rendererShield->color = engine::Color::White();
        }
    }
    RefreshShield();
}

void Player::StopFade() {
    if (engine::SpriteRenderer* r = RendererAt(0)) {
        engine::Tweens::Kill(r);
        r->color = engine::Color::White();
    }
    if (_rendererShield) {
        engine::Tweens::Kill(_rendererShield);
        _rendererShield->color = engine::Color::White();
    }
    // The revive fade stops here; a shield boost still running keeps its shield.
    _reviveTimer.Cancel();
    _reviveProtect = false;
    RefreshShield();
}

void Player::Die() {
    PlayAnim(DIE);
    _isDead = true;
}

void Player::ZoomOut() { PlayAnim(ZOOMOUT); }

void Player::PlayAnim(const char* state) {
    if (anim && anim->HasState(state)) anim->Play(state);
}

void Player::ShowCoinBulletCoin(bool show) {
    if (coinBulletCoin) coinBulletCoin->SetActive(show);
}

// Renewed every frame by each holding slower: a key already there costs nothing.
void Player::SlowVenomDown(const std::string& key) {
    // Only the first _venomSlows entries are active; the strings after them are kept for their
    // buffers. With 2 active of 5, a new key is written into index 2 and the vector does not grow.
    const auto live = _venomSlowKeys.begin() + static_cast<std::ptrdiff_t>(_venomSlows);
    if (std::find(_venomSlowKeys.begin(), live, key) != live) return;
    if (_venomSlows == _venomSlowKeys.size()) _venomSlowKeys.emplace_back();
    _venomSlowKeys[_venomSlows++].assign(key);
}

void Player::ReserveVenomSlows(int count, size_t keyLength) {
    const size_t want = static_cast<size_t>(std::max(count, 0));
    if (_venomSlowKeys.size() < want) _venomSlowKeys.resize(want);
    for (std::string& k : _venomSlowKeys) k.reserve(keyLength);
}

void Player::RecoverSpeed(const std::string& key) {
    _approachSpeedFactor.erase(key);
    const auto live = _venomSlowKeys.begin() + static_cast<std::ptrdiff_t>(_venomSlows);
    // Removal swaps with the last active key: from a, b, c with 3 active, removing a leaves c and
    // b active and a behind them with its buffer. An unknown key changes nothing.
    if (auto it = std::find(_venomSlowKeys.begin(), live, key); it != live) {
        std::swap(*it, _venomSlowKeys[--_venomSlows]);  // order never counts, only how many
    }
}

void Player::SetCollider2DEnable(bool /*on*/) {
    if (_collider2D) _collider2D->SetEnabled(enabled());
}

Vec3 Player::Clamp(Vec3 p) const {
    return {std::clamp(p.x, -BORDER_X, BORDER_X), std::clamp(p.y, -BORDER_YY, BORDER_Y), 0};
}

Vec3 Player::GetTouchPrePos(Vec2 worldPoint) const { return Clamp(Vec3(worldPoint)); }

// The player follows the finger's travel instead of jumping to it: with the anchor at (0, -3), a
// press at (1, -5) and the finger now at (2, -4), the target is (1, -2).
Vec3 Player::GetTouchCurPos(Vec2 worldPoint) {
    _touchPrePos = Vec3(worldPoint);
    return Clamp(_approachPos + (_touchPrePos - _pressPrePos));
}

void Player::ApproachPos(const Vec3& target, float speed) {
    // The cap keeps a long frame from overshooting: a factor of 1 lands on the target. Speed 10
    // over 0.02 s covers 0.2 of the gap.
    const float f = std::min(speed * engine::Time::deltaTime, 1.0f);
    transform().SetLocalPosition(Vec3::Lerp(transform().localPosition(), target, f));
}

float Player::TargetApproachSpeed() const {
    float target = NORMAL_APPROACH_SPEED;
    for (const auto& [key, f] : _approachSpeedFactor) target *= f;
    const auto n = static_cast<float>(_venomSlows);
    // One slowdown leaves 1 - 0.93 = 0.07 of the speed, two leave 0.06, and from three on the
    // floor of 0.05 holds.
    if (n >= 1) target *= std::max(1.0f - (0.92f + 0.01f * n), 0.05f);
    return target;
}

void Player::Update() {
    if (GameData::IsGamePause || GameData::GameState == GameStateType::Main) return;
    const Vec2 touch = engine::Input::mouseWorldPosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Facade::Instance().SendNotification("BATTLE_MARK", false);
        _approachPos = transform().localPosition();
        engine::Time::timeScale = 1;
        _touchPrePos = _pressPrePos = GetTouchPrePos(touch);
        if (!_isTouch) {
            _isTouch = true;
            SetShooting(true);
            SetWeaponsSetShooting(true);
        }
        GameData::IsGameAuto = false;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        // A battle-item button took this tap: the game neither slows nor stops the gun.
        if (GameData::IsGameAuto) return;
        engine::Facade::Instance().SendNotification("BATTLE_MARK", true);
        engine::Time::timeScale = 0.1f;
        _isTouch = false;
        SetShooting(false);
    } else if (engine::Input::GetMouseButton(0)) {
        if (_approachPos == Vec3{}) {
            _approachPos = transform().localPosition();
            _touchPrePos = _pressPrePos = GetTouchPrePos(touch);
        }
        const Vec3 target = GetTouchCurPos(touch);
        // Target and finger become the new anchors, so each frame adds only its own travel. Since
        // the stored target is clamped, a finger that went 3 units past the border and comes back
        // 1 moves the target 1 unit inward at once.
        _approachPos = target;
        ApproachPos(target, _approachSpeed);
        _pressPrePos = _touchPrePos;
        GameData::TouchPos = _touchPrePos.xy();
    }
    // Speed changes ease in: a 0.02 s frame closes 0.14 of the gap to the target speed.
    _approachSpeed = engine::LerpClamped(_approachSpeed, TargetApproachSpeed(), engine::Time::deltaTime * 7);
    if (_isTouch && !GameData::IsDie) {
        const Vec2 from = transform().localPosition().xy();
        // Looks 100 units straight up, as set in Awake, for colliders on layerMask; with none in
        // the line of fire the hit sound stops.
        const int n = engine::Physics2D::LinecastAll(from, from + _lineEnd.xy(), layerMask, std::span(_hits));
        if (n == 0) BattleAudio::StopSpeciSound("hit");
    }
}
