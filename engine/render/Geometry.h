#pragma once
// Turns draw items into world-space triangles; shared by the back ends.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Appends the item's triangles: vertices to `vertices`, indices (into `vertices`) to `indices`.
/// `list` supplies the vertices of Mesh items.
void Tessellate(const DrawItem& item, const DrawList* list, std::vector<Vertex>& vertices,
                std::vector<std::uint32_t>& indices);

}  // namespace engine
