#pragma once
// The laser kind (no weapon id builds it): slot 0 fires and points its emitter; slot 1 only shows the pod.
#include <string>

#include "game/battle/weapons/Weapon.h"

class AnimatorWidget;
namespace engine {
class GameObject;
}

class LaserWeapon : public Weapon {
public:
    static constexpr const char* ANIM_NAME = "anim_weapon_3_point";
    static constexpr const char* IDEL = "Idel";

    AnimatorWidget* anim = nullptr;
    engine::GameObject* shooterThunder = nullptr;
    engine::Transform* point = nullptr;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Init(int slot, const PlayerVO& vo, engine::Transform* mount) override;
    void SetShooting(bool on) override;
    bool Fires() const override { return _index != 1; }
    void Clean();

private:
    int _index = 0;
    std::string _shooterThunderPath = "Emitter";
    std::string _pointPath = "Emitter/Point";
};
