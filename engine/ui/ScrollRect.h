#pragma once
// ScrollRect: drags a content rect inside a viewport (usually carrying a Mask), with inertia after a
// release and elastic (or clamped) edges. Runs on unscaled time, so it scrolls while the game is slowed.
//
// Normalised position: 0 shows the content's left / bottom edge, 1 its right / top edge.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollRect();

    RectTransform* content() const { return _content; }
    void SetContent(RectTransform* rt) { _content = rt; }
    /// The visible area; the scroll rect's own rect when not set.
    RectTransform* viewport() const { return _viewport; }
    void SetViewport(RectTransform* rt) { _viewport = rt; }

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    /// Raised with the normalised position whenever the content moves or either rect changes.
    Event<Vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// One LateUpdate step of `dt` seconds (tests).
    void Step(float dt);
    void Deserialize(const nlohmann::json& fields) override;

private:
    RectTransform& viewRect();
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& e, Vec2& out);

    RectTransform* _content = nullptr;
    RectTransform* _viewport = nullptr;
    std::string _contentPath, _viewportPath;
    Rect _viewBounds{}, _contentBounds{};
    Rect _prevViewBounds{}, _prevContentBounds{};
    Vec2 _prevPosition{};
    bool _hasPrev = false;
    Vec2 _velocity{};
    bool _dragging = false;
    Vec2 _pointerStart{};
    Vec2 _contentStart{};
};

}  // namespace engine
