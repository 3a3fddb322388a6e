#pragma once
// Side weapon 4's homing rocket: waits, climbs, then steers to the current target virus and explodes.
#include <cstdint>
#include <functional>

#include "game/battle/bullets/Bullet.h"

class RockBullet : public Bullet {
public:
    RockBullet() : Bullet(true) {}
    static constexpr float DELAYTIME = 0.5f;
    /// Gone past the top or the bottom of the field.
    static constexpr float EDGE_Y = 9.6f;
    static constexpr const char* BOMB_PATH = "GameObject/Bullet/bullet_weapon4_bomb";
    enum class Step { None, StateStart, StateClimb, Moving };

    /// Replaces the virus facade's GetBarrierTran as the source of targets when set (tests, tools).
    static inline std::function<engine::Transform*()> GetBarrierTran;
    /// The current target virus; null when the field is empty.
    static engine::Transform* FindTarget();

    void Awake() override;
    void Update() override;

    void SetProperty(float damage, float scale, float speed);
    void StartFollow(float side);

    Step logicAction() const { return _logicAction; }
    float bombAtk() const { return _bombAtk; }
    float bombScale() const { return _bombScale; }
    float curSpeed() const { return _curSpeed; }
    float speed() const { return _speed; }

    void OnTriggerLogic(float value) override;
    void Clean() override;

private:
    void StateStart(float dt);
    void StateClimb(float dt);
    void Moving(float dt);
    void MoveForward(float dt);
    engine::Transform* Follow() const;
    void SetFollow(engine::Transform* t);

    float _curTime = 0;
    float _speedOffset = 0;
    Step _logicAction = Step::None;
    std::uint64_t _follow = 0;  // by id: a virus can be destroyed while the rocket flies
    float _curSpeed = 0;
    float _bombAtk = 0;
    float _bombScale = 0;
};
