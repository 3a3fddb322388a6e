#include "engine/render/RenderComponents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Template.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteText.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<SpriteText>("SpriteText");
}

void AddSortingOrder(GameObject& root, int delta) {
    for (const auto& c : root.components()) {
        if (auto* r = dynamic_cast<Renderer*>(c.get())) {
            // Saturates: a huge layer value from a resource must not wrap the order.
            std::int64_t order = static_cast<std::int64_t>(r->sortingOrder) + delta;
            r->sortingOrder = static_cast<int>(std::clamp<std::int64_t>(order, std::numeric_limits<int>::min(),
                                                                        std::numeric_limits<int>::max()));
        }
    }
    for (Transform* child : root.transform().children()) AddSortingOrder(child->gameObject(), delta);
}

int LayerOrder(const Transform& layerRoot) {
    // A layer's z is its order; one past the int range (or NaN) is no order a layer can have.
    constexpr float kMaxLayer = 1e6f;
    float z = layerRoot.localPosition().z;
    return std::isfinite(z) ? static_cast<int>(std::clamp(z, -kMaxLayer, kMaxLayer)) : 0;
}

void SetParentWithLayerOrder(GameObject& object, Transform* parent) {
    object.transform().SetParent(parent, true);
    if (parent) AddSortingOrder(object, LayerOrder(*parent));
}

}  // namespace engine
