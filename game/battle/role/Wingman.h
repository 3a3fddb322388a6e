#pragma once
// The escort ship of the wingman item: flies in, trails the ship and fires the main-gun pattern the ship
// had when it arrived; flies back down when sent away.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/battle/Spares.h"
#include "game/battle/role/RoleBase.h"

class Wingman : public RoleBase, public spares::Prepared {
public:
    /// A spare lists its parts and makes room for its shooting routine (and a stopped one that a
    /// restart within a routine tick leaves until it is collected), and makes that routine's frame once,
    /// unstarted: it goes back to the routines' free frames, where its first shot finds it.
    void PrepareSpare() override {
        InitAwake();
        ReserveCoroutines(2);
        const engine::Routine first = Shoot(), second = Shoot();
    }
    engine::Vec2 InitPos{0, -13};
    engine::Vec2 StartPos{0, -5};
    float CheckInTime = 0.7f;
    float ApproachLeaderRadius = 1;
    float ApproachSpeed = 5;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override { InitAwake(); }
    void Update() override;

    void Init(const PlayerVO& vo, engine::Transform* parent) override;
    void SetShooter(const ShooterVO& vo, bool force) override;
    void SetShooting(bool on) override;
    void Stop();

    bool isCheckingIn() const { return _isCheckingIn; }
    int shootingRoutines() const { return _shootRoutine && IsCoroutineRunning(_shootRoutine) ? 1 : 0; }

private:
    engine::Routine Shoot();

    float _waitForSeconds = 0;
    engine::Vec3 _cachedPos{};
    bool _isCheckingIn = false;
    float _cacheSpeed = 0;
    float _speed = 0;
    engine::Vec2 _normalized{};
    engine::Tween _stopTweener;
    engine::Tween _checkInTweener;
    engine::RoutineId _shootRoutine;
};
