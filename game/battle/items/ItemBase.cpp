/*
 * Takes one pick-up through three states: on the field, in effect and free. Init puts it on the
 * field with a life timer; TryTouch hides it and swaps that timer for the effect timer; the end of
 * either timer leads to Clean, which parks it for the pool. _isDirty and _isAffectingPlayer tell
 * the states apart, and RoleManager's ItemsInEffect lists the running effects, to which TryTouch
 * adds no second item of a kind.
 */
#include "game/battle/items/ItemBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/GameFlowCommand.h"
#include "game/data/GameData.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr Vec2 kUp{0, 1};
}

float ItemBase::LifeTime() const { return static_cast<float>(DurationOffset) + GameData::ITEM_AUTOKILL_TIME; }
float ItemBase::EffectTime() const { return static_cast<float>(DurationOffset) + GameData::ITEM_CD; }

void ItemBase::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "DurationOffset", DurationOffset);
    engine::ReadField(fields, "ItemIconSprite", ItemIconSprite);
    engine::ReadField(fields, "CDLineColor", CDLineColor);
    engine::ReadField(fields, "icon", _iconPath);
}

void ItemBase::Awake() {
    GameItem::Awake();
    if (engine::Transform* t = transform().Find(_iconPath)) _icon = &t->gameObject();
}

bool ItemBase::iconShown() const { return _icon && _icon->activeSelf(); }

void ItemBase::SetActive(bool on) { gameObject().SetActive(on); }

void ItemBase::SetVelocity(Vec2 v) { _originMoveSpeed = _curMoveSpeed = Vec3(v); }

void ItemBase::Init(Vec3 position, ItemKind kind, Vec2 direction, bool randomAngle) {
    _type = kind;
    _isDirty = _isAffectingPlayer = _isPaused = false;
    SetActive(true);
    transform().SetLocalPosition(position);
    if (_icon) _icon->SetActive(true);
    if (randomAngle) {
        // Whole degrees from -60 to 59 around straight down.
        const int a = engine::Random::Range(-_initDirectAngle, _initDirectAngle);
        SetVelocity(Vec2{0, -SPEED}.Rotated(static_cast<float>(a)));
    } else {
        // Kinds 5 to 7 head up, the others down, and the sideways part is the reverse of the given
        // direction. Only the angle of the target counts, so the speed stays 2.5: direction.x 1
        // with kind 1 aims at (-1, -1) and gives about (-1.77, -1.77).
        const int k = static_cast<int>(kind);
        const bool bad = k >= 5 && k <= 7;
        const Vec2 target{-direction.x, bad ? 1.0f : -1.0f};
        SetVelocity(_moveSpeed.Rotated(Vec2::SignedAngle(kUp, target)));
    }
    // A reused item may still hold a life timer, which would clean it too early.
    StopAutoKill();
    _autoKillTimer = engine::Timer::Register({.duration = LifeTime(),
                                              .onComplete = [this] { Clean(); },
                                              .onUpdate = [this](float elapsed) { AutoKillUpdate(elapsed); },
                                              .owner = this});
    GameFlowData::GetDropItemsInGame += std::to_string(static_cast<int>(kind)) + ",";
    OnInit();
}

void ItemBase::ChangeDirection(float m) {
    const int a = engine::Random::Range(120, 250);
    SetVelocity(Vec2{0, SPEED * m}.Rotated(static_cast<float>(a)));
}

// In the last 3 seconds the icon shows while the count of whole 0.17 s steps left is even: 0.8 s
// left gives 4 and shows it, 1.0 s gives 5 and hides it.
void ItemBase::AutoKillUpdate(float elapsed) {
    if (!_icon) return;
    const float remaining = LifeTime() - elapsed;
    const bool show = remaining > BLINK_TIME || static_cast<long>(std::floor(remaining / BLINK_PERIOD)) % 2 == 0;
    if (_icon->activeSelf() != show) _icon->SetActive(show);
}

void ItemBase::Update() {
    if (_isPaused || _isDirty) return;
    transform().SetLocalPosition(transform().localPosition() + _curMoveSpeed * engine::Time::deltaTime);
}

void ItemBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || _isDirty) return;
    const engine::GameObject& other = *collision.gameObject;
    if (!other.CompareTag(TAG_WALLTOP) && !other.CompareTag(TAG_WALLLEFT) && !other.CompareTag(TAG_WALLRIGHT) &&
        !other.CompareTag(TAG_WALLBUTTOM))
        return;
    const Vec2 v = _curMoveSpeed.xy();
    const Vec2 n = collision.GetContact(0).normal;
    // Only a heading into the wall turns: a second contact with the same wall keeps the item going out.
    if (Vec2::Dot(v, n) >= 0) return;
    // Mirrors the heading in the wall: (1.5, 2) against the normal (0, -1) becomes (1.5, -2). Only
    // its angle is used below, so rounding over many bounces can't change the speed.
    const Vec2 reflected = v - n * (2.0f * Vec2::Dot(v, n));
    SetVelocity(_moveSpeed.Rotated(Vec2::SignedAngle(kUp, reflected)));
}

void ItemBase::OnTriggerEnter2D(engine::Collider2D& other) { TryTouch(other); }

// A touch while the ship was dead or outside play is taken up once the ship lives again, as long as the
// two still overlap; otherwise the item drifts on and times out.
void ItemBase::OnTriggerStay2D(engine::Collider2D& other) { TryTouch(other); }

void ItemBase::TryTouch(engine::Collider2D& other) {
    // Enter and stay both end up here, so a touch repeats while the two overlap; once the item is
    // taken, onField() is false and further calls do nothing.
    if (!onField() || _isPaused || !gameObject().activeInHierarchy()) return;
    if (!other.CompareTag(TAG_PLAYER) || GameData::IsDie || GameData::GameState != GameStateType::Gaming) return;
    auto* ship = other.gameObject().GetComponent<Player>();
    if (!ship || ship->PlayerDead()) return;
    RoleManager& roles = RoleManager::Instance();
    ItemBase* running = nullptr;
    for (void* p : roles.ItemsInEffect) {
        // The list holds void pointers, so each entry must have been stored as an ItemBase*; with
        // two base classes, another pointer type could hold a different address.
        auto* item = static_cast<ItemBase*>(p);
        if (item != this && item->_type == _type) running = item;
    }
    // A second item of a running kind only restarts that effect's time and frees itself; it
    // doesn't stack or call OnTouchPlayer.
    if (running) {
        running->RefreshEffectTime();
        Clean();
    } else {
        roles.ItemsInEffect.push_back(this);
        _isAffectingPlayer = true;
        // Kept before OnTouchPlayer as an id, not a pointer, so Target() can find out later that
        // the ship has gone.
        _target = ship->gameObject().GetInstanceID();
        OnTouchPlayer(*ship);
        engine::Facade::Instance().SendNotification("BATTLE_GAIN_ITEM", static_cast<ItemIconSource*>(this));
        StartTimer(EffectTime());
        SetActive(false);
        StopAutoKill();
    }
    // Both branches count as a pick-up. Clean leaves _type alone, so the kind is still right after
    // a refresh.
    GameData::ItemsInCurrentLevel.push_back(_type);
    BattleHooks::Get().AddTaskProgress("GetItem_20", 1);
}

Player* ItemBase::Target() const {
    if (!_target || !engine::Scene::HasCurrent()) return nullptr;
    engine::GameObject* go = engine::Scene::Current().FindById(_target);
    return go ? go->GetComponent<Player>() : nullptr;
}

void ItemBase::RefreshEffectTime() { StartTimer(EffectTime()); }

void ItemBase::StartTimer(float duration) {
    // Left running, the earlier timer could reach TimeOut and cut the refreshed effect short.
    if (_closeTimer.IsRunning()) _closeTimer.Cancel();
    _closeTimer = engine::Timer::Register({.duration = duration,
                                           .onComplete = [this] { TimeOut(); },
                                           .onUpdate = [this](float elapsed) { UpdateCountDown(elapsed); },
                                           .owner = this});
}

void ItemBase::UpdateCountDown(float elapsed) { EventItemCountDownUpdate.Invoke(elapsed, EffectTime()); }

void ItemBase::TimeOut() {
    // Clears _isAffectingPlayer, so the StopTimer inside Clean doesn't end the effect a second
    // time.
    ProcessTimeOut();
    Clean();
}

void ItemBase::ProcessTimeOut() {
    _isAffectingPlayer = false;
    EventItemTimeOut.Invoke();
    OnTimeOut();
    // Cleared last, because the kind's OnTimeOut may still ask Target() for the ship.
    _target = 0;
}

void ItemBase::StopTimer() {
    if (_closeTimer && !_closeTimer.IsCompleted()) {
        // An effect stopped early, by a clean-up for example, must still restore what the kind
        // changed.
        if (_isAffectingPlayer) ProcessTimeOut();
        _closeTimer.Cancel();
    }
    _closeTimer = {};
}

void ItemBase::StopAutoKill() {
    if (_autoKillTimer.IsRunning()) _autoKillTimer.Cancel();
    _autoKillTimer = {};
}

// Order matters here. StopTimer must run while _isAffectingPlayer is still set and the listeners
// are still attached, or an effect cut short would neither be undone nor reported to the HUD. The
// listeners go afterwards, so that a reused item doesn't call those of its last use.
void ItemBase::Clean() {
    GameItem::Clean();
    engine::DOKill(transform());
    SetActive(false);
    StopTimer();
    _isDirty = true;
    _isAffectingPlayer = false;
    _isPaused = false;
    StopAutoKill();
    OnClean();
    EventItemCountDownUpdate.RemoveAllListeners();
    EventItemTimeOut.RemoveAllListeners();
    auto& list = RoleManager::Instance().ItemsInEffect;
    list.erase(std::remove(list.begin(), list.end(), static_cast<void*>(this)), list.end());
}

// Stops movement, tweens and both timers together, so no life or effect time is lost during a
// pause; Continue resumes only timers that are paused.
void ItemBase::Pause() {
    _isPaused = true;
    engine::DOPause(transform());
    if (_autoKillTimer.IsRunning()) _autoKillTimer.Pause();
    if (_closeTimer.IsRunning()) _closeTimer.Pause();
    OnPause();
}

void ItemBase::Continue() {
    _isPaused = false;
    engine::DOPlay(transform());
    if (_autoKillTimer.IsPaused()) _autoKillTimer.Resume();
    if (_closeTimer.IsPaused()) _closeTimer.Resume();
    OnContinue();
}
