#pragma once
// The frame's draw: collects the scene into one draw list and hands it to a back end.
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class RenderSystem {
public:
    /// Collects and sorts the scene into drawList() using Camera::Main().
    const DrawList& Build(Scene& scene);
    /// Build, then the back end's Render.
    void Render(Scene& scene, RenderBackend& backend);

    DrawList& drawList() { return _list; }
    Color clearColor = Color::Black();

private:
    DrawList _list;
};

}  // namespace engine
