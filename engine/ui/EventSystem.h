#pragma once
// EventSystem: turns the pointer of `Input` into UI pointer events, once per frame, before the
// per-frame updates (the app calls Dispatch in its "UI pointer events" phase).
//
// Hits: the topmost raycast-target graphic under the pointer, across every canvas: higher sorting order
// first, then later in tree order (siblings later in the list are on top, children above their parent).
// Masks clip hits; a CanvasGroup with blocksRaycasts false hides its subtree from hits.
//
// Events go to the first object from the hit upwards that handles them: down and up to the pressed
// object, click when the release lands on the same object that took the press (and no drag took over),
// begin drag / drag / end drag once the pointer has moved `dragThreshold` UI units from the press,
// enter and exit as the pointer comes onto and leaves objects (a finger leaves everything on release).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class Scene;

class EventSystem {
public:
    /// Processes this frame's pointer transitions from Input.
    static void Dispatch();
    /// The topmost hit at a UI screen position (invalid when nothing is hit).
    static RaycastResult Raycast(Vec2 screen);
    /// Every hit at a UI screen position, topmost first.
    static void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out);

    /// True when the pointer is over a raycast-target widget (as of the last dispatch).
    static bool IsPointerOverGameObject();
    /// True when the current press began on a widget (the game should not treat it as a field tap).
    static bool IsPressOverGameObject();
    /// The widget hit by the pointer at the last dispatch, or null.
    static GameObject* currentHit();
    static const PointerEventData& pointer();

    /// The widget that owns text entry or an open list; a press elsewhere sends it OnDeselect.
    static void SetSelectedGameObject(GameObject* go);
    static GameObject* selectedGameObject();

    /// Movement (UI units) from the press before a drag begins.
    static inline float dragThreshold = 10;
    /// Two presses on one object within this many seconds (unscaled) count as a double click.
    static inline float doubleClickTime = 0.3f;

    /// Forgets the pointer state (tests; a new scene).
    static void Reset();
};

/// Runs `fn` on every active and enabled component of `go` implementing T; returns whether any did.
template <class T, class F>
bool ExecuteEvent(GameObject* go, F&& fn);
/// The first object from `go` upwards with an active and enabled handler T, or null.
template <class T>
GameObject* GetEventHandler(GameObject* go);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T, class F>
bool ExecuteEvent(GameObject* go, F&& fn) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    std::vector<T*> handlers;
    for (const auto& c : go->components()) {
        if (auto* h = dynamic_cast<T*>(c.get()); h && c->isActiveAndEnabled() && !c->IsDestroyed())
            handlers.push_back(h);
    }
    for (T* h : handlers) fn(*h);
    return !handlers.empty();
}

template <class T>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (o.IsDestroyed()) continue;
        for (const auto& c : o.components()) {
            if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyed()) return &o;
        }
    }
    return nullptr;
}

}  // namespace engine
