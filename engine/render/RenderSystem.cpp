/*
 * Refills the member draw list from the main camera, clear colour and scene, then has the back end
 * draw it.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Scene.h"

namespace engine {

const DrawList& RenderSystem::Build(Scene& scene) {
    _list.camera = Camera::Main();
    _list.clearColor = clearColor;
    CollectDrawList(scene, _list);
    return _list;
}

void RenderSystem::Render(Scene& scene, RenderBackend& backend) {
    Build(scene);
    backend.Render(_list);
}

}  // namespace engine
