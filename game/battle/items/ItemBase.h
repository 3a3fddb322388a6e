#pragma once
// A pick-up item: drifts at a constant speed, bounces off the walls, blinks in its last 3 seconds and
// goes after 10 (plus its template's offset). Touched by the ship it hides and runs its effect for 6
// seconds (plus the offset), feeding the HUD icon through ItemIconSource.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/time/Timer.h"
#include "game/battle/items/GameItem.h"
#include "game/data/GameEnums.h"
#include "game/screens/battle/ItemIconSource.h"

namespace engine {
class GameObject;
}
class Player;

class ItemBase : public GameItem, public ItemIconSource {
public:
    static constexpr const char* TAG_WALLTOP = "WallTop";
    static constexpr const char* TAG_WALLLEFT = "WallLeft";
    static constexpr const char* TAG_WALLRIGHT = "WallRight";
    static constexpr const char* TAG_WALLBUTTOM = "WallButtom";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr float SPEED = 2.5f;
    static constexpr float BLINK_PERIOD = 0.17f;
    static constexpr float BLINK_TIME = 3.0f;

    /// Seconds added to both the life on the field and the effect.
    int DurationOffset = 0;

    // GameItem.
    void Continue() override;
    void SetActive(bool on) override;
    void Pause() override;
    void Clean() override;

    // The kind's hooks.
    virtual void OnInit() {}
    virtual void OnTouchPlayer(Player& ship) = 0;
    virtual void OnTimeOut() = 0;
    virtual void OnPause() {}
    virtual void OnContinue() {}
    virtual void OnClean() {}

    void Init(engine::Vec3 position, ItemKind kind, engine::Vec2 direction, bool randomAngle);
    void AutoKillUpdate(float elapsed);
    /// A fresh effect timer of full length (a second item of the same kind touched).
    void RefreshEffectTime();
    void TimeOut();
    /// Ends the effect: the icon goes, the kind restores what it changed.
    void ProcessTimeOut();
    /// Velocity (0, 2.5 * m) turned by a random 120..249 degrees.
    void ChangeDirection(float m);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void Deserialize(const nlohmann::json& fields) override;

    ItemKind type() const { return _type; }
    bool isAffectingPlayer() const { return _isAffectingPlayer; }
    bool isPaused() const { return _isPaused; }
    bool onField() const { return !_isDirty && !_isAffectingPlayer; }
    engine::Vec3 velocity() const { return _curMoveSpeed; }
    float LifeTime() const;
    float EffectTime() const;
    bool iconShown() const;
    const engine::Timer& closeTimer() const { return _closeTimer; }

protected:
    /// The ship that took the item, while the effect runs (null when it has gone).
    Player* Target() const;

private:
    void TryTouch(engine::Collider2D& other);
    void StartTimer(float duration);
    void StopTimer();
    void StopAutoKill();
    void SetVelocity(engine::Vec2 v);
    void UpdateCountDown(float elapsed);

    engine::Vec3 _originMoveSpeed{}, _curMoveSpeed{};
    engine::Vec2 _moveSpeed{0, SPEED};
    int _initDirectAngle = 60;
    engine::Timer _closeTimer, _autoKillTimer;
    bool _isAffectingPlayer = false;
    bool _isPaused = false;
    engine::GameObject* _icon = nullptr;
    std::uint64_t _target = 0;
    ItemKind _type = ItemKind::NONE;
    std::string _iconPath = "Icon";
};
