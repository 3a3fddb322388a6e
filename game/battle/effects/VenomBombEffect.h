/*
 * Keeps the state of the virus explosion: its pool names, how many bursts were made and which one
 * played last. The chip effect is a member, so reserving or spawning the burst drives it too.
 */
#pragma once
// A virus's explosion (effect id 1): one of four bursts, plus the tinted chips.
#include <array>
#include <string>

#include "game/battle/effects/IEffectAction.h"
#include "game/battle/effects/VenomBombChipEffect.h"

class VenomBombEffect : public IEffectAction {
public:
    static constexpr int COUNT_MAX = 10;

    void Spawn(const engine::Vec3& /*position*/) override {}
    void Spawn(const engine::Vec3& position, const engine::Vec3& scale) override;
    void Spawn(const engine::Vec3& /*position*/, const engine::Vec3& /*scale*/, int /*index*/) override {}
    void Clean() override {}
    void Reserve() override;

    int count() const { return _count; }
    int lastAnim() const { return _lastAnim; }

private:
    std::string _order = "eff_venom_bomb";
    std::string _resPath = "GameEffect/Venom/Bomb/eff_venom_bomb";
    std::array<std::string, 4> _animNames{"anim_venom_bomb_1", "anim_venom_bomb_2", "anim_venom_bomb_3", "anim_venom_bomb_4"};
    // Upper bound of the random pick; it must not exceed the size of _animNames, nor the four chip
    // colours.
    int _length = 4;
    VenomBombChipEffect _chipEffect;
    int _count = 0;
    // Stays -1 until the first burst plays.
    int _lastAnim = -1;
};
