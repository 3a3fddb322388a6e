#pragma once
// Side weapon 3: each start sends out one orb per slot, which orbits the ship until the general clean.
#include <string>

#include "game/battle/weapons/Weapon.h"

namespace engine {
class GameObject;
}

class DefenseWeapon : public Weapon {
public:
    engine::GameObject* sprBullet = nullptr;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Init(int slot, const PlayerVO& vo, engine::Transform* mount) override;
    void SetShooting(bool on) override;
    void OnComplete() override;
    void TimerCancel() override;

private:
    std::string _sprBulletPath = "Bullet";
};
