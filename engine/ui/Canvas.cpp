/*
 * Answers which canvas and which groups govern a transform by walking up its parents on each call,
 * so no ancestor is cached. Enabled canvases list themselves in one shared registry, and during
 * drawing Submit passes sorting order and opacity down through the draw state. The static group
 * queries reach their answers from the other end, climbing from the transform asked about.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
    // Built on first use, so it exists whenever the first canvas registers.
    static std::vector<Canvas*> r;
    return r;
}
}  // namespace

Canvas::Canvas() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

// The search starts at `t` itself, so callers that want the canvas above must pass the parent.
Canvas* Canvas::Of(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent()) {
        if (auto* c = p->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

// Disabled canvases above don't count: a nested canvas is a root while every canvas over it is
// disabled.
bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || Of(*p) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Transform* p = c->transform().parent()) {
        Canvas* up = Of(*p);
        if (!up) break;
        c = up;
    }
    return c;
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    // A nested canvas with order 5 and no override, under a root with order 2, gives 2.
    while (!c->startsGroup()) {
        const Canvas* up = Of(*c->transform().parent());
        if (!up) break;
        c = up;
    }
    return c->_sortingOrder;
}

RectTransform& Canvas::rectTransform() { return EnsureRectTransform(gameObject()); }

void Canvas::SetReferenceResolution(Vec2 size) {
    _referenceResolution = size;
    ApplyRootLayout();
}

void Canvas::ApplyRootLayout() {
    RectTransform& rt = rectTransform();
    if (!isRootCanvas() || rt.parentRect()) return;
    rt.SetSizeDelta(_referenceResolution);
    // With the defaults, 1080 x 1920 becomes 10.8 x 19.2 world units.
    transform().SetLocalScale({_unitsToWorld, _unitsToWorld, 1});
}

void Canvas::Awake() { ApplyRootLayout(); }

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() {
    auto& r = Registry();
    // A canvas enabled again goes to the end of the list.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Canvas::OnTransformParentChanged() { ApplyRootLayout(); }

void Canvas::Submit(DrawContext& ctx) {
    if (startsGroup()) ctx.state.order = _sortingOrder;
    ctx.state.inCanvas = true;
}

void CanvasGroup::Submit(DrawContext& ctx) { ctx.state.alpha = _ignoreParentGroups ? _alpha : ctx.state.alpha * _alpha; }

void Canvas::Deserialize(const nlohmann::json& f) {
    ReadField(f, "sortingOrder", _sortingOrder);
    ReadField(f, "overrideSorting", _overrideSorting);
    ReadField(f, "referenceResolution", _referenceResolution);
    ReadField(f, "unitsToWorld", _unitsToWorld);
}

CanvasGroup::CanvasGroup() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void CanvasGroup::Deserialize(const nlohmann::json& f) {
    ReadField(f, "alpha", _alpha);
    ReadField(f, "interactable", _interactable);
    ReadField(f, "blocksRaycasts", _blocksRaycasts);
    ReadField(f, "ignoreParentGroups", _ignoreParentGroups);
}

namespace {
// Visits enabled groups upwards until `f` returns false. A group that ignores its parents is still
// visited itself, then ends the walk; a disabled one is skipped along with that flag.
template <class F>
void ForEachGroup(const Transform& t, F&& f) {
    for (const Transform* p = &t; p; p = p->parent()) {
        auto* g = p->gameObject().GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!f(*g)) return;
        if (g->ignoreParentGroups()) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Transform& t) {
    bool ok = true;
    ForEachGroup(t, [&](CanvasGroup& g) {
        if (!g.interactable()) ok = false;
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Transform& t) {
    bool ok = true;
    ForEachGroup(t, [&](CanvasGroup& g) {
        if (!g.blocksRaycasts()) ok = false;
        return ok;
    });
    return ok;
}

float CanvasGroup::GroupAlpha(const Transform& t) {
    float a = 1;
    ForEachGroup(t, [&](CanvasGroup& g) {
        // Nested alphas of 0.5 and 0.4 give 0.2; with no groups the result stays 1.
        a *= g.alpha();
        return true;
    });
    return a;
}

}  // namespace engine
