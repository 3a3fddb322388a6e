/*
 * Scrolls a content rect by writing its anchored position, from drags, inertia, edge springs or
 * normalised positions. Both rects are first measured in the viewport's local space by
 * UpdateBounds(), and CalculateOffset() turns those bounds into the correction that brings the
 * content back to the edges, so bounds must be fresh before it is called. Drag events move the
 * content at once, while Step() runs each late update to coast or spring back, estimate the drag
 * velocity and report changes.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float Axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }

float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = over < 0 ? -1.0f : 1.0f;
    // Resistance grows with the pull and the result stays below viewSize: 100 past the edge of a
    // 500 view gives (1 - 1 / 1.11) * 500, about 49.5. The sign follows the input.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * s;
}

// The critically damped spring of common engines.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step reached or passed the target, so it lands exactly there with no velocity left to
    // swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

Rect BoundsOf(const Vec2* pts, int n) {
    // Needs at least one point, since pts[0] is read unconditionally.
    Vec2 mn = pts[0], mx = pts[0];
    for (int i = 1; i < n; ++i) {
        mn = {std::min(mn.x, pts[i].x), std::min(mn.y, pts[i].y)};
        mx = {std::max(mx.x, pts[i].x), std::max(mx.y, pts[i].y)};
    }
    return Rect::MinMax(mn, mx);
}

}  // namespace

ScrollRect::ScrollRect() { _wantsUpdate = false; }

void ScrollRect::Awake() {
    // A rect set from code wins over the path. If the path finds nothing the content stays null,
    // and the scrolling methods then do nothing.
    if (!_content && !_contentPath.empty()) {
        if (Transform* t = transform().Find(_contentPath)) _content = &EnsureRectTransform(t->gameObject());
    }
    if (!_viewport && !_viewportPath.empty()) {
        if (Transform* t = transform().Find(_viewportPath)) _viewport = &EnsureRectTransform(t->gameObject());
    }
}

// Makes the next Step() record a new baseline without raising onValueChanged.
void ScrollRect::OnEnable() { _hasPrev = false; }

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

RectTransform& ScrollRect::viewRect() { return _viewport ? *_viewport : EnsureRectTransform(gameObject()); }

void ScrollRect::UpdateBounds() {
    RectTransform& view = viewRect();
    _viewBounds = view.rect();
    if (!_content) {
        _contentBounds = {};
        return;
    }
    // Content corners in the view's local space.
    Vec3 corners[4];
    // Going through world space takes the content's scale and rotation into account; the bounds
    // are the box around the four converted corners.
    _content->GetWorldCorners(corners);
    Vec2 local[4];
    for (int i = 0; i < 4; ++i) local[i] = view.WorldToLocal(corners[i].xy());
    Rect b = BoundsOf(local, 4);
    // A content smaller than the view is treated as the view's size, placed by its pivot.
    Vec2 pivot = _content->pivot();
    Vec2 size = b.size(), center = b.center();
    Vec2 excess = _viewBounds.size() - size;
    if (excess.x > 0) {
        // The pivot's edge stays put and the other side grows: content spanning -100 to 0 with
        // pivot 0 in a 200 wide view becomes -100 to 100. Short content so rests against the edge
        // its pivot names instead of being pulled to the opposite one.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.w;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.h;
    }
    _contentBounds = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

// Returns what must be added to a move of delta to keep the view covered, without moving anything.
// For a view from -300 to 300 and content from -700 to 300, a delta y of -50 leaves the top at
// 250, so the offset is 50. A disabled axis gives 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 mn = _contentBounds.min(), mx = _contentBounds.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        if (mn.x > _viewBounds.xMin()) offset.x = _viewBounds.xMin() - mn.x;
        else if (mx.x < _viewBounds.xMax()) offset.x = _viewBounds.xMax() - mx.x;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        if (mx.y < _viewBounds.yMax()) offset.y = _viewBounds.yMax() - mx.y;
        else if (mn.y > _viewBounds.yMin()) offset.y = _viewBounds.yMin() - mn.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    if (!_content) return;
    Vec2 cur = _content->anchoredPosition();
    // A disabled axis keeps its present value, whatever the caller computed.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        _content->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

Vec2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    // Content that fits has no hidden length to divide by, so the answer is just 0 or 1.
    if (_contentBounds.w <= _viewBounds.w || std::fabs(_contentBounds.w - _viewBounds.w) < 1e-4f)
        return _viewBounds.xMin() > _contentBounds.xMin() ? 1.0f : 0.0f;
    return (_viewBounds.xMin() - _contentBounds.xMin()) / (_contentBounds.w - _viewBounds.w);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (_contentBounds.h <= _viewBounds.h || std::fabs(_contentBounds.h - _viewBounds.h) < 1e-4f)
        return _viewBounds.yMin() > _contentBounds.yMin() ? 1.0f : 0.0f;
    // With the view from -300 to 300 and content from -700 to 300, this is 400 / 400 = 1, the top.
    return (_viewBounds.yMin() - _contentBounds.yMin()) / (_contentBounds.h - _viewBounds.h);
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!_content) return;
    UpdateBounds();
    float hidden = Axis(_contentBounds.size(), axis) - Axis(_viewBounds.size(), axis);
    // Inverts the normalised getters: value 1 with 400 hidden puts the content's minimum 400 below
    // the view's. The difference from the present minimum is then added to the anchored position.
    float contentMin = Axis(_viewBounds.min(), axis) - value * hidden;
    Vec2 pos = _content->anchoredPosition();
    float target = Axis(pos, axis) + contentMin - Axis(_contentBounds.min(), axis);
    // Moves of 0.01 or less are ignored and leave the velocity alone; a larger one stops any
    // coasting. The horizontal and vertical flags are not consulted here.
    if (std::fabs(Axis(pos, axis) - target) > 0.01f) {
        SetAxis(pos, axis, target);
        _content->SetAnchoredPosition(pos);
        _velocity = {};
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& out) {
    out = viewRect().WorldToLocal(Input::ScreenToWorld(e.position));
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !_content) return;
    UpdateBounds();
    // The cursor is measured in the view's space, which stays still while the content moves under
    // it.
    LocalCursor(e, _pointerStart);
    _contentStart = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !isActiveAndEnabled() || !_content) return;
    Vec2 cursor;
    if (!LocalCursor(e, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than summed per event, so after pulling past an
    // edge the content meets the cursor again at the same point.
    Vec2 pos = _contentStart + (cursor - _pointerStart);
    // The bounds describe the content where it is now, so the wanted position is passed as a
    // difference from there.
    Vec2 offset = CalculateOffset(pos - _content->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        // pos now sits on the edge; subtracting the damped overshoot lets it pass by less than the
        // cursor did. A pull of 100 in a 500 view shows about 49.5.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, _viewBounds.w);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, _viewBounds.h);
    }
    SetContentAnchoredPosition(pos);
}

// The velocity gathered while dragging is kept, and Step() coasts on it.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() { Step(Time::unscaledDeltaTime); }

void ScrollRect::Step(float dt) {
    if (!_content) return;
    UpdateBounds();
    Vec2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
        Vec2 pos = _content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(_velocity, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                // The spring aims at the edge, pos plus offset, and updates v, so a fling past the
                // edge carries on a little before returning.
                float p = SmoothDamp(Axis(pos, axis), Axis(pos, axis) + Axis(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(pos, axis, p);
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 1000 falls to 135. Below 1 unit per second it stops.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(pos, axis, Axis(pos, axis) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(_velocity, axis, v);
        }
        if (movementType == MovementType::Clamped) {
            Vec2 cur = _content->anchoredPosition();
            // Checks the coasted position, not the present one, so a fast frame can't overshoot
            // the edge.
            pos += CalculateOffset(pos - cur);
        }
        SetContentAnchoredPosition(pos);
    }
    if (_dragging && inertia && dt > 0) {
        // Must run before _prevPosition is replaced below. Blending smooths uneven drag events: at
        // dt 0.016 the newest speed counts for 16 percent, and from 0.1 up it replaces the old
        // one.
        Vec2 newVelocity = (_content->anchoredPosition() - _prevPosition) / dt;
        _velocity = Vec2::Lerp(_velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    Vec2 pos = _content->anchoredPosition();
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds || pos != _prevPosition) {
        bool first = !_hasPrev;
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = pos;
        _hasPrev = true;
        // The records are updated before the event, so if a handler moves the content, the next
        // Step() still sees a change.
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::Deserialize(const nlohmann::json& f) {
    // Only the path is stored; Awake() resolves it, so it must be read before then to take effect.
    ReadField(f, "content", _contentPath);
    ReadField(f, "viewport", _viewportPath);
    ReadField(f, "horizontal", horizontal);
    ReadField(f, "vertical", vertical);
    std::string_view m;
    if (ReadField(f, "movementType", m))
        movementType = m == "Unrestricted" ? MovementType::Unrestricted
                       : m == "Clamped"    ? MovementType::Clamped
                                           : MovementType::Elastic;
    ReadField(f, "elasticity", elasticity);
    ReadField(f, "inertia", inertia);
    ReadField(f, "decelerationRate", decelerationRate);
}

}  // namespace engine
