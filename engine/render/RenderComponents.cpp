#include "engine/render/RenderComponents.h"

#include <cmath>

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
        if (auto* r = dynamic_cast<Renderer*>(c.get())) r->sortingOrder += delta;
    }
    for (Transform* child : root.transform().children()) AddSortingOrder(child->gameObject(), delta);
}

int LayerOrder(const Transform& layerRoot) { return static_cast<int>(layerRoot.localPosition().z); }

void SetParentWithLayerOrder(GameObject& object, Transform* parent) {
    object.transform().SetParent(parent, true);
    if (parent) AddSortingOrder(object, LayerOrder(*parent));
}

}  // namespace engine
