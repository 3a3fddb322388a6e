#pragma once
// The chips and light of a virus explosion, tinted by the explosion's colour index; two of each at most.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "game/battle/effects/IEffectAction.h"

class VenomBombChipEffect : public IEffectAction {
public:
    static constexpr int COUNT_MAX = 2;

    void Spawn(const engine::Vec3& /*position*/) override {}
    void Spawn(const engine::Vec3& /*position*/, const engine::Vec3& /*scale*/) override {}
    void Spawn(const engine::Vec3& position, const engine::Vec3& scale, int index) override;
    void Clean() override {}
    void Reserve() override;

    int count() const { return _count; }
    static const std::array<engine::Color, 4>& Colors();

private:
    std::string _ordersChip = "eff_venom_bomb_chip";
    std::string _resPathChip = "GameEffect/Venom/Bomb/eff_venom_bomb_chip";
    std::string _ordersLight = "eff_venom_bomb_light";
    std::string _resPathLight = "GameEffect/Venom/Bomb/eff_venom_bomb_light";
    int _count = 0;
};
