/*
 * Draws a light and a tinted chip for one explosion from EffectManager's pools. One counter,
 * raised by new chips, decides for both whether another object may be made.
 */
#include "game/battle/effects/VenomBombChipEffect.h"

#include "engine/core/GameObject.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/widgets/EffectBehaviour.h"
#include "game/battle/widgets/ParticleSystemWidget.h"

const std::array<engine::Color, 4>& VenomBombChipEffect::Colors() {
    static const std::array<engine::Color, 4> colors = {
        engine::Color::FromBytes(196, 60, 255), engine::Color::FromBytes(36, 255, 30),
        engine::Color::FromBytes(30, 201, 255), engine::Color::FromBytes(215, 255, 30)};
    return colors;
}

void VenomBombChipEffect::Reserve() {
    // A light is made only while fewer than two chips were, and outlives none of them: two of each.
    EffectManager::Instance().Reserve(_ordersChip, _resPathChip, COUNT_MAX);
    EffectManager::Instance().Reserve(_ordersLight, _resPathLight, COUNT_MAX);
}

void VenomBombChipEffect::Spawn(const engine::Vec3& position, const engine::Vec3& scale, int index) {
    EffectManager& m = EffectManager::Instance();
    if (EffectBehaviour* light = m.PooledSpawn(_ordersLight, _resPathLight, _count <= 1, position))
        light->transform().SetLocalScale(scale);

    // Asked before the spawn, which may take the free chip; afterwards a reused chip and a new one
    // would look the same.
    const bool hadFree = m.GetEffect(_ordersChip) != nullptr;
    EffectBehaviour* chip = m.PooledSpawn(_ordersChip, _resPathChip, _count <= 1, position);
    if (!chip) return;
    if (!hadFree) ++_count;
    // An index outside 0 to 3 leaves the chip's colour as it is.
    if (chip->particleWidget && index >= 0 && index < 4) chip->particleWidget->SetColor(Colors()[static_cast<size_t>(index)]);
    chip->transform().SetLocalPosition(position);
    // The chip is drawn at a quarter of the light's size: scale 2 gives 0.5.
    chip->transform().SetLocalScale(scale / 4.0f);
}
