#pragma once
// Base of the hit-spark actions: a capped pool of one effect in the battle layer.
#include <string>

#include "game/battle/effects/IEffectAction.h"

class EffectBehaviour;

class HitEffAction : public IEffectAction {
public:
    HitEffAction(std::string name, int countMax = 10);

    void Spawn(const engine::Vec3& position, const engine::Vec3& scale) override;
    void Spawn(const engine::Vec3& /*position*/, const engine::Vec3& /*scale*/, int /*index*/) override {}
    void Clean() override {}
    void Spawn(const engine::Vec3& position) override;
    void Reserve() override;

    const std::string& order() const { return _order; }
    const std::string& resPath() const { return _resPath; }
    int count() const { return _count; }
    int countMax() const { return _countMax; }

protected:
    EffectBehaviour* SpawnEffect(const engine::Vec3& position);

    std::string _order;
    std::string _resPath;
    int _count = 0;
    int _countMax = 10;
};
