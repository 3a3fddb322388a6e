/*
 * Circles an orb around the leader's ship while its radius widens from MIN_RADIUS to MAX_RADIUS.
 * SetProperty stores the leader's id, Update places the orb from that object's current position,
 * and Clean rewinds the spiral for the next launch.
 */
#include "game/battle/bullets/DefenseBullet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/battle/role/RoleManager.h"

void DefenseBullet::Awake() {
    AwakeInit();
    if (engine::Transform* t = transform().Find("trail")) trail = &t->gameObject();
}

void DefenseBullet::SetProperty(float damage, float orbitSpeed, float dir) {
    atk = damage;
    _dir = dir;
    _angle = orbitSpeed;
    if (trail) trail->SetActive(true);
    engine::Transform* leader = RoleManager::Instance().GetLeader();
    _target = leader ? leader->gameObject().GetInstanceID() : 0;
}

void DefenseBullet::Update() {
    if (isDirty || !_target) return;
    engine::GameObject* go = engine::Scene::Current().FindById(_target);
    if (!go) return;
    const float dt = engine::Time::deltaTime;
    if (_curRadius < MAX_RADIUS) {
        // _time is the blend factor, so widening takes one second: at 0.5 the radius is 2.2.
        _curRadius = engine::LerpClamped(MIN_RADIUS, MAX_RADIUS, _time);
        _time += dt;
    }
    const engine::Vec2 centre = go->transform().position().xy();
    // A _dir of -1 puts the orb on the opposite side of the ship from 1.
    const engine::Vec2 offset = engine::Vec2{0, _curRadius * _dir}.Rotated(_curAngle);
    engine::Transform& t = transform();
    t.SetPosition({centre + offset, t.position().z});
    const engine::Vec2 toTarget = centre - t.position().xy();
    t.SetRotation(std::atan2(toTarget.y, toTarget.x) * engine::kRad2Deg);
    _curAngle -= _angle * dt;
    if (_curAngle >= MAX_ANGLE) _curAngle = 0;
}

void DefenseBullet::Clean() {
    Bullet::Clean();
    _curAngle = 90;
    // A radius left at the maximum would make Update skip the widening on reuse.
    _curRadius = 0;
    _time = 0;
    if (trail) trail->SetActive(false);
}
