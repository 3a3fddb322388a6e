#pragma once
// RectTransform: the layout rectangle of a UI object, driving the object's Transform.
//
// The rect hangs off the parent's rect: anchors (0..1 of the parent's rect) give a reference point or
// a stretched span, the pivot is the point of the rect that sits at the anchored position, and the size
// delta is what the rect adds to the span between its anchors. The object's local position is
// anchor reference + anchored position; scale and rotation are the Transform's own. UI units are what
// the transforms below a canvas use; the canvas scales them into world units (0.01 world per UI unit).
//
// Moving the Transform directly (a tween of the local position, a re-parent that keeps the world
// position) is honoured: the anchored position follows. Re-parenting without keeping the world position
// keeps the anchored position and size delta, so the rect re-lays itself out in the new parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    Vec2 anchoredPosition();
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);

    /// Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin();
    Vec2 offsetMax();
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    /// Anchors 0..1 and both offsets zero: the rect fills its parent.
    void Stretch();
    /// Sets the size along one axis (0 = horizontal, 1 = vertical), keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rect in local space (UI units), pivot at the origin.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// The four corners in world units: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vec3 out[4]) const;
    void GetLocalCorners(Vec3 out[4]) const;
    /// The world point at the rect's pivot (the Transform's world position).
    Vec3 worldPosition() const;
    /// True when the world point lies inside the rect (rotation and scale included).
    bool ContainsWorldPoint(Vec2 world) const;
    Vec2 WorldToLocal(Vec2 world) const;
    /// A UI screen point (Input's units) in this rect's local space, and whether it falls inside.
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }

    /// The parent's RectTransform, or null under a plain Transform.
    RectTransform* parentRect() const;
    /// Re-derives the local position from the anchored position after the parent's rect may have
    /// changed; called by layout passes and after a re-parent.
    void Sync();
    /// Sync() for this rect and everything below it.
    void SyncTree();

    void Deserialize(const nlohmann::json& fields) override;
    void OnTransformParentChanged() override;
    void OnDestroy() override;

private:
    Vec2 AnchorReference() const;
    void Apply();  // writes the local position and re-lays out the children

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _anchored{};
    Vec2 _anchorRef{};
    const Transform* _refParent = nullptr;  // the parent _anchorRef was measured in
    Vec2 _written{};  // the local position last written, to notice direct moves of the Transform
    bool _placed = false;

    // Rects are read far more often than they change: any layout change anywhere bumps one counter,
    // which invalidates every cached rect and parent link.
    static inline unsigned s_layoutVersion = 1;
    mutable unsigned _cacheVersion = 0;
    mutable Rect _cachedRect{};
    mutable RectTransform* _cachedParent = nullptr;
    mutable unsigned _parentVersion = 0;
    mutable const Transform* _parentFor = nullptr;
};

/// The RectTransform of an object, added (as a centred 100 x 100 rect) when it has none.
RectTransform& EnsureRectTransform(GameObject& go);

}  // namespace engine
