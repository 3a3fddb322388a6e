#pragma once
// Side weapon 1: the boomerang spins on the pod between throws.
#include <string>

#include "game/battle/weapons/Weapon.h"

class GreenBallWeapon : public Weapon {
public:
    engine::Transform* tranBullet = nullptr;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Init(int slot, const PlayerVO& vo, engine::Transform* mount) override;
    void OnComplete() override;
    void TimerCancel() override;

private:
    void TranBulletIdel();
    std::string _tranBulletPath = "Bullet";
};
