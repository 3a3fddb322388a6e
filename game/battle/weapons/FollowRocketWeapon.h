#pragma once
// Side weapon 4: the rocket on the pod leaves with each shot and shows again two seconds later.
#include <string>

#include "engine/time/Timer.h"
#include "game/battle/weapons/Weapon.h"

namespace engine {
class GameObject;
}

class FollowRocketWeapon : public Weapon {
public:
    static constexpr float SHOW_BULLET_DISTANCE = 2.0f;
    engine::GameObject* ObjRocket = nullptr;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnComplete() override;
    void TimerCancel() override;
    void SetBulletActive();

private:
    engine::Timer _showBulletTimer;
    std::string _rocketPath = "Bullet";
};
