/*
 * Drives a rocket through a short wait, a slow climb and a homing flight, then swaps it for a
 * RockBombBullet on a hit. StartFollow sets the steps going, Update runs the current one, and
 * Clean returns to None, where nothing moves. The target is kept by id and chosen anew when it is
 * gone or inactive.
 */
#include "game/battle/bullets/RockBullet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/battle/BallManager.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/bullets/RockBombBullet.h"
#include "game/battle/role/BattleAudio.h"

namespace {
// Lerp of angles the short way round, factor clamped as rotation blends are.
float LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference is -340, which becomes 20, so the turn passes through 360
    // instead of going all the way back.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * engine::Clamp01(t);
}
}  // namespace

engine::Transform* RockBullet::FindTarget() {
    // A finder set on the rocket takes precedence over BallManager's choice.
    if (GetBarrierTran) return GetBarrierTran();
    return BallManager::Instance().GetBarrierTran();
}

void RockBullet::Awake() { AwakeInit(); }

void RockBullet::SetProperty(float damage, float scale, float speed) {
    // Damage and scale are kept for the blast; atk is not set here.
    _bombAtk = damage;
    _bombScale = scale;
    _speed = speed;
    _speedOffset = speed * 0.1f;
}

void RockBullet::StartFollow(float /*side*/) {
    transform().SetLocalRotation(0);
    _logicAction = Step::StateStart;
}

void RockBullet::Update() {
    if (isDirty) return;
    const float dt = engine::Time::deltaTime;
    switch (_logicAction) {
        case Step::StateStart: StateStart(dt); break;
        case Step::StateClimb: StateClimb(dt); break;
        case Step::Moving: Moving(dt); break;
        case Step::None: break;
    }
}

void RockBullet::StateStart(float dt) {
    _curTime += dt;
    if (engine::Time::Reached(_curTime, DELAYTIME)) {
        _curTime = 0;
        _logicAction = Step::StateClimb;
    }
}

void RockBullet::StateClimb(float dt) {
    _curTime += dt;
    // The factor is the time in this step, so the climb reaches a tenth of full speed within about
    // a second.
    _curSpeed = engine::LerpClamped(_curSpeed, _speedOffset, _curTime);
    if (_curSpeed >= _speedOffset) {
        // Moving uses the same clock for turning and speeding up, so it has to start from zero.
        _curTime = 0;
        SetFollow(FindTarget());
        _logicAction = Step::Moving;
    }
    MoveForward(dt);
}

void RockBullet::Moving(float dt) {
    const engine::Vec3 p = transform().localPosition();
    if (p.y >= EDGE_Y || p.y <= -EDGE_Y) {
        Clean();
        return;
    }
    _curTime += dt;
    float t;
    engine::Transform* target = Follow();
    if (target && target->gameObject().activeInHierarchy()) {
        const engine::Vec2 pos = transform().position().xy();
        const engine::Vec2 d = (target->position().xy() - pos).Normalized();
        const float a = engine::Vec2::Angle({0, 1}, d);
        const float to = pos.x < target->position().x ? -a : a;
        // The turn tightens with time: after 0.5 seconds each frame covers 0.05 of the remaining
        // angle, 4 degrees out of 80.
        transform().SetLocalRotation(LerpAngle(transform().localRotation(), to, _curTime * 0.1f));
        t = _curTime;
    } else {
        SetFollow(FindTarget());
        if (Follow()) {
            // A new target restarts the gentle turn, and this frame keeps its speed.
            t = _curTime = 0;
        } else {
            // With nothing to chase, the rocket goes to full speed at once along its last heading.
            t = 1;
        }
    }
    _curSpeed = engine::LerpClamped(_curSpeed, _speed, t);
    MoveForward(dt);
}

void RockBullet::MoveForward(float dt) {
    const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(transform().localRotation());
    _curMoveSpeed = engine::Vec3(up * (_curSpeed * dt));
    transform().SetLocalPosition(transform().localPosition() + _curMoveSpeed);
}

engine::Transform* RockBullet::Follow() const {
    if (!_follow || !engine::Scene::HasCurrent()) return nullptr;
    engine::GameObject* go = engine::Scene::Current().FindById(_follow);
    return go ? &go->transform() : nullptr;
}

void RockBullet::SetFollow(engine::Transform* t) { _follow = t ? t->gameObject().GetInstanceID() : 0; }

void RockBullet::OnTriggerLogic(float /*value*/) {
    // Touching two viruses in one frame must set off only one blast.
    if (isDirty) return;
    auto* bomb = BulletManager::Instance().Spawn<RockBombBullet>(BulletType::RocketBomb, BOMB_PATH);
    if (bomb) {
        bomb->SetProperty(_bombAtk, _bombScale);
        // Read before Clean, which moves the rocket to the park position.
        bomb->OnStart(transform().localPosition().xy());
    }
    BattleAudio::PlaySpeciSound("fu4");
    Clean();
}

void RockBullet::Clean() {
    _curTime = 0;
    atk = 0;
    _curSpeed = 0;
    _follow = 0;
    _logicAction = Step::None;
    Bullet::Clean();
}
