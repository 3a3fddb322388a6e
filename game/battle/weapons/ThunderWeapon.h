#pragma once
// Side weapon 5: both pods turn every interval; only slot 0 fires (two bolts), at the moment its turn
// animation calls Fire.
#include "game/battle/weapons/Weapon.h"

namespace engine {
class Animator;
}

class ThunderWeapon : public Weapon {
public:
    static constexpr const char* ANIM_SCALE = "anim_weapon_5_rotate";
    engine::Animator* anim = nullptr;

    void Awake() override;
    void Init(int slot, const PlayerVO& vo, engine::Transform* mount) override;
    void SetShooting(bool on) override;
    bool Fires() const override { return _index != 1; }
    void OnComplete() override;
    /// The shot, called by the turn animation.
    void Fire();

private:
    int _index = 0;
};
