/*
 * Flies an escort object in from InitPos to StartPos, then trails the leader each frame while a
 * coroutine fires its shooter at a fixed interval. Until the fly-in tween started by Init
 * completes, Update leaves the position to that tween. SetShooter builds the shooter and starts
 * the routine through SetShooting. Stop ends the fire and starts a second tween that takes the
 * object away and then deactivates it.
 */
#include "game/battle/role/Wingman.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/weapons/Shooter.h"
#include "game/battle/weapons/ShooterFactory.h"
#include "game/data/GameData.h"

void Wingman::Deserialize(const nlohmann::json& fields) {
    RoleBase::Deserialize(fields);
    engine::ReadField(fields, "InitPos", InitPos);
    engine::ReadField(fields, "StartPos", StartPos);
    engine::ReadField(fields, "CheckInTime", CheckInTime);
    engine::ReadField(fields, "ApproachLeaderRadius", ApproachLeaderRadius);
    engine::ReadField(fields, "ApproachSpeed", ApproachSpeed);
}

void Wingman::Init(const PlayerVO& /*vo*/, engine::Transform* parent) {
    SetParent(parent, -1);
    transform().SetLocalPosition(engine::Vec3(InitPos));
    _isCheckingIn = true;
    _speed = ApproachSpeed;
    // A departure still in flight would pull against the new fly-in and deactivate the object at
    // its end, so both tweens go first.
    _stopTweener.Kill();
    _checkInTweener.Kill();
    _checkInTweener = engine::DOLocalMove(transform(), engine::Vec3(StartPos), CheckInTime)
                          .SetEase(engine::Ease::InQuad)
                          .OnComplete([this] { _isCheckingIn = false; });
}

void Wingman::SetShooter(const ShooterVO& vo, bool /*force*/) {
    _shooter = _shooterSlot.Make(vo, _shooterTran);
    // The shooter's distance() serves as the pause between shots, in seconds.
    _waitForSeconds = _shooter ? _shooter->distance() : 0;
    SetShooting(true);
}

void Wingman::SetShooting(bool on) {
    if (!on) {
        if (objFire) objFire->SetActive(false);
        if (_shootRoutine) StopCoroutine(_shootRoutine);
        _shootRoutine = {};
        return;
    }
    if (GameData::GameState == GameStateType::Main || GameData::GameState == GameStateType::Pass) return;
    if (!gameObject().activeInHierarchy()) return;
    if (objFire) objFire->SetActive(true);
    // Never two routines at once: the running one picks up a new pattern at its next shot.
    if (_shootRoutine && IsCoroutineRunning(_shootRoutine)) return;
    _shootRoutine = StartCoroutine(Shoot());
}

engine::Routine Wingman::Shoot() {
    for (;;) {
        if (_shooter) _shooter->Fire();
        co_await engine::WaitSeconds{_waitForSeconds};
    }
}

void Wingman::Stop() {
    SetShooting(false);
    engine::GameObject* go = &gameObject();
    _stopTweener = engine::DOMove(transform(), engine::Vec3(InitPos, transform().position().z), CheckInTime)
                       .SetEase(engine::Ease::OutQuad)
                       .OnComplete([go] { go->SetActive(false); });
}

void Wingman::Update() {
    engine::Transform* leader = RoleManager::Instance().GetLeader();
    const float dt = engine::Time::deltaTime;
    if (leader && !_isCheckingIn) {
        const engine::Vec2 lp = leader->localPosition().xy();
        const engine::Vec2 d = transform().localPosition().xy() - lp;
        const float r2 = ApproachLeaderRadius * ApproachLeaderRadius;
        // With radius 1 and speed 5, a squared distance above 1 gives 5, one above 0.5 gives 0.05,
        // and anything nearer gives 0.
        const float target = d.SqrLength() > r2 ? ApproachSpeed : d.SqrLength() > r2 * 0.5f ? ApproachSpeed * 0.01f : 0.0f;
        _normalized = lp.Normalized();
        _cachedPos = leader->localPosition();
        _cacheSpeed = target;
        // The goal lies 2 units beyond the leader, on the line from the parent's origin: a leader
        // at (0, -5) gives (0, -7).
        const engine::Vec2 goal = _cachedPos.xy() + _normalized * 2.0f;
        const engine::Vec2 p = engine::Vec2::Lerp(transform().localPosition().xy(), goal, engine::Clamp01(dt * _speed));
        transform().SetLocalPosition({p, transform().localPosition().z});
    }
    // The speed eases towards its target instead of jumping: from 5 towards 0 with a step of 0.02
    // s it becomes 4.9.
    _speed = engine::LerpClamped(_speed, _cacheSpeed, dt);
}
