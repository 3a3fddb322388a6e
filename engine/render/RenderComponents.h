#pragma once
// Registration of the render components with templates, and the sorting-order helpers of layers.
#include "engine/core/GameObject.h"

namespace engine {

/// Registers "SpriteRenderer", "ParticleSystem", "ParticleSystemRenderer", "LineRenderer" and
/// "SpriteText" with the ComponentRegistry. Safe to call more than once.
void RegisterRenderComponents();

/// Adds `delta` to the sorting order of every renderer on `root` and below it (inactive ones too).
void AddSortingOrder(GameObject& root, int delta);
/// A layer's offset: its root's local z truncated toward zero.
int LayerOrder(const Transform& layerRoot);
/// Re-parents `object` under `parent` (keeping its world position) and adds the parent's local z to its
/// renderers' sorting orders: how battle objects join a sprite layer.
void SetParentWithLayerOrder(GameObject& object, Transform* parent);

}  // namespace engine
