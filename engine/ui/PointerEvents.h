#pragma once
// Pointer events of the UI: the data every handler receives and the handler interfaces a component
// implements to receive them. An event goes to the first object, from the hit widget up through its
// parents, that has an active and enabled component implementing the event's interface.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vec2 screenPosition{};  // UI screen units (origin bottom left of the 1080 x 1920 screen)
    Vec2 worldPosition{};
    int sortingOrder = 0;
    int depth = 0;  // draw sequence within the frame; higher is on top
    bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    int pointerId = 0;
    int button = 0;  // the left button / the finger
    Vec2 position{};       // UI screen units
    Vec2 pressPosition{};  // where the press began
    Vec2 delta{};          // movement since the last dispatch
    Vec2 worldPosition{};  // `position` in world units
    Vec2 scrollDelta{};
    int clickCount = 0;
    double clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool used = false;
    GameObject* pointerEnter = nullptr;     // deepest object under the pointer
    GameObject* pointerPress = nullptr;     // object that received the press
    GameObject* rawPointerPress = nullptr;  // object hit by the press, handler or not
    GameObject* pointerDrag = nullptr;      // object receiving drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

// Handler interfaces; a component derives from the ones it needs.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
/// Receives a press that lands anywhere else while this is the selected widget (closes open lists,
/// ends text editing).
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& e) = 0;
};

}  // namespace engine
