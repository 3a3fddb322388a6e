#pragma once
// Where a widget is on the screen and what a tap there would hit, for tests that press the game's
// buttons as a finger would.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace probe {

/// The screen point (UI units) at the centre of a widget's rect, or of its object when it has no rect.
inline engine::Vec2 ScreenCenter(const engine::Component& c) {
    auto* rt = c.gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return engine::Input::WorldToScreen(c.transform().position().xy());
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    return engine::Input::WorldToScreen({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
}

/// Whether `go` is `root` or below it.
inline bool IsUnder(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

}  // namespace probe
