/*
 * Computes a UI rect from its parent's rect and keeps the object's local position equal to anchor
 * reference plus anchored position. Setters first call Sync(), which absorbs any direct move of
 * the Transform, then change a field, then call Apply(), which writes the position and re-syncs
 * the rects below. Sizes and parent links are cached against one counter shared by all rects, so
 * code that changes a layout field must bump it, normally through Apply().
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

namespace engine {

RectTransform::RectTransform() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
    ++s_layoutVersion;  // a parent link may now lead here
}

// Other rects may hold this one as their cached parent; the bump makes them look it up again
// instead of following a dead pointer.
RectTransform::~RectTransform() { ++s_layoutVersion; }

void RectTransform::OnDestroy() { ++s_layoutVersion; }

void RectTransform::OnTransformParentChanged() {
    // Must come before SyncTree(), which would otherwise place the subtree using rects cached
    // under the old parent.
    ++s_layoutVersion;
    SyncTree();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    // The pointer test catches a re-parent that has not bumped the counter yet. A null result is
    // cached as well.
    if (_parentVersion != s_layoutVersion || _parentFor != p) {
        _cachedParent = p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
        _parentFor = p;
        _parentVersion = s_layoutVersion;
    }
    return _cachedParent;
}

Rect RectTransform::rect() const {
    if (_cacheVersion == s_layoutVersion && _parentFor == transform().parent()) return _cachedRect;
    Vec2 parentSize{};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // With a parent 400 wide, anchors 0.25 to 0.75 and a size delta of -20, the width is 400 * 0.5
    // - 20 = 180. Without a parent rect the size is just the size delta.
    float w = parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    _cachedRect = {-_pivot.x * w, -_pivot.y * h, w, h};
    _cacheVersion = s_layoutVersion;
    return _cachedRect;
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    // Between split anchors the reference sits at the pivot's fraction of the span: anchors 0 and
    // 1 with pivot 0.5 give the middle of the parent. The result is in the parent's local space.
    Vec2 a{Lerp(_anchorMin.x, _anchorMax.x, _pivot.x), Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
    return {pr.x + pr.w * a.x, pr.y + pr.h * a.y};
}

void RectTransform::Sync() {
    Vec2 ref = AnchorReference();
    Vec3 local = transform().localPosition();
    const Transform* parent = transform().parent();
    // A Transform moved behind our back keeps where it was put; the anchored position follows, measured
    // from the reference it was moved against: the old one, unless the move came with a new parent.
    if (!_placed) {
        // The first placement adopts wherever the Transform already is, so the object doesn't
        // jump.
        _anchored = local.xy() - ref;
    } else if (local.xy() != _written) {
        // For example, with an old reference of 5, a Transform moved to 25 gets anchored position
        // 20; if the reference is now 8, it is then written at 28.
        _anchored = local.xy() - (_refParent == parent ? _anchorRef : ref);
    }
    _placed = true;
    _anchorRef = ref;
    _refParent = parent;
    Vec2 want = ref + _anchored;
    if (want != local.xy()) transform().SetLocalPosition({want.x, want.y, local.z});
    _written = want;
}

void RectTransform::SyncTree() {
    Sync();
    for (Transform* child : transform().children()) {
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->SyncTree();
    }
}

void RectTransform::Apply() {
    ++s_layoutVersion;
    Vec3 local = transform().localPosition();
    // A direct move still pending here would overwrite _anchored, including a value just set by
    // the caller. That is why setters call Sync() before they change anything.
    if (_placed && local.xy() != _written)
        _anchored = local.xy() - (_refParent == transform().parent() ? _anchorRef : AnchorReference());
    _placed = true;
    _anchorRef = AnchorReference();
    _refParent = transform().parent();
    Vec2 want = _anchorRef + _anchored;
    if (want != local.xy()) transform().SetLocalPosition({want.x, want.y, local.z});
    _written = want;
    for (Transform* child : transform().children()) {
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->SyncTree();
    }
}

Vec2 RectTransform::anchoredPosition() {
    Sync();
    return _anchored;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Sync();
    _anchorMin = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    Sync();
    _anchorMax = v;
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    // The anchored position is kept, not the rect's place: a 100 wide rect on point anchors going
    // from pivot 0.5 to 0 spans 0 to 100 from its reference instead of -50 to 50.
    Sync();
    _pivot = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    _sizeDelta = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Sync();
    _anchored = v;
    Apply();
}

void RectTransform::SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
void RectTransform::SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

Vec2 RectTransform::offsetMin() {
    Vec2 a = anchoredPosition();
    return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() {
    Vec2 a = anchoredPosition();
    return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // offsetMin() also does the Sync() needed before the fields change. The opposite corner stays
    // put: with size 100, pivot 0.5 and anchored 0, moving the minimum from -50 to -30 gives size
    // 80 and anchored 10, so the maximum is still 50.
    Vec2 offset = v - offsetMin();
    _sizeDelta -= offset;
    _anchored += Vec2{offset.x * (1 - _pivot.x), offset.y * (1 - _pivot.y)};
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    _sizeDelta += offset;
    _anchored += Vec2{offset.x * _pivot.x, offset.y * _pivot.y};
    Apply();
}

void RectTransform::Stretch() {
    Sync();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    Apply();
    // Each call holds the other corner still, so the pair ends with size delta and anchored
    // position both zero.
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parentSize{};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vec2 d = _sizeDelta;
    // Inverts the formula in rect(): a size of 300 across a fully stretched 400 wide parent needs
    // a delta of -100. Any axis other than 0 counts as vertical.
    if (axis == 0)
        d.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        d.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.h, 0};
    out[2] = {r.x + r.w, r.y + r.h, 0};
    out[3] = {r.x + r.w, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    // The Transform may lag behind the layout or have been moved directly, so it is brought up to
    // date before its matrix is used, even in a const call.
    const_cast<RectTransform*>(this)->Sync();
    GetLocalCorners(out);
    const Transform& t = transform();
    float z = t.position().z;
    for (int i = 0; i < 4; ++i) out[i] = {t.TransformPoint(out[i].xy()), z};
}

Vec3 RectTransform::worldPosition() const {
    const_cast<RectTransform*>(this)->Sync();
    return transform().position();
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const { return transform().InverseTransformPoint(world); }

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return WorldToLocal(Input::ScreenToWorld(screen)); }

bool RectTransform::ContainsWorldPoint(Vec2 world) const { return rect().Contains(WorldToLocal(world)); }

void RectTransform::Deserialize(const nlohmann::json& f) {
    // Read before Sync(), which sets _placed.
    const bool fresh = !_placed;
    Sync();
    // A node's rect places it: without an "anchoredPosition" it sits on its anchor reference, whatever
    // the bare transform said before the rect existed.
    if (fresh) _anchored = {0, 0};
    ReadField(f, "anchorMin", _anchorMin);
    ReadField(f, "anchorMax", _anchorMax);
    ReadField(f, "pivot", _pivot);
    ReadField(f, "sizeDelta", _sizeDelta);
    ReadField(f, "anchoredPosition", _anchored);
    // The fields above were written directly, so the cached rects are stale until this bumps the
    // counter.
    Apply();
    // Stretch first, so offsets can inset a stretched node.
    bool stretch = false;
    if (ReadField(f, "stretch", stretch) && stretch) Stretch();
    Vec2 off;
    if (ReadField(f, "offsetMin", off)) SetOffsetMin(off);
    if (ReadField(f, "offsetMax", off)) SetOffsetMax(off);
    float rot = 0;
    if (ReadField(f, "rotation", rot)) transform().SetLocalRotation(rot);
    if (auto it = f.find("scale"); it != f.end() && !it->is_null()) {
        Vec3 s = transform().localScale();
        if (it->is_number()) {
            float k = it->get<float>();
            // A single number scales x and y and leaves z alone.
            s = {k, k, s.z};
        } else {
            FromJson(*it, s);
        }
        transform().SetLocalScale(s);
    }
    Apply();
}

RectTransform& EnsureRectTransform(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    auto* rt = go.AddComponent<RectTransform>();
    // This first Sync() takes over the object's current position, so adding the component doesn't
    // move it.
    rt->Sync();
    return *rt;
}

}  // namespace engine
