#pragma once
// The ship's upgrade flash.
#include "game/battle/effects/IEffectAction.h"

class PlayerUpgradeEffect : public IEffectAction {
public:
    void Spawn(const engine::Vec3& /*position*/) override {}
    void Spawn(const engine::Vec3& position, const engine::Vec3& scale) override;
    void Spawn(const engine::Vec3& /*position*/, const engine::Vec3& /*scale*/, int /*index*/) override {}
    void Clean() override {}
    // Played on the upgrade panel, not in a level: nothing to make ahead of one.
    void Reserve() override {}
};
