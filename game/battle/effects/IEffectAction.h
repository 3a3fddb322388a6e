#pragma once
// An effect action: knows one effect's name and template, caps its instances and places a free one.
#include "engine/core/Math.h"

class IEffectAction {
public:
    virtual ~IEffectAction() = default;
    virtual void Spawn(const engine::Vec3& position) = 0;
    virtual void Spawn(const engine::Vec3& position, const engine::Vec3& scale) = 0;
    virtual void Spawn(const engine::Vec3& position, const engine::Vec3& scale, int index) = 0;
    virtual void Clean() = 0;
    /// Builds, at a level's set-up, every instance the action can have (its cap) as spares.
    virtual void Reserve() = 0;
};
