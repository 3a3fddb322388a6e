#pragma once
// Canvas: the root of a UI tree, and CanvasGroup: alpha and input switches for a subtree.
//
// A root canvas (no canvas above it) lays out a 1080 x 1920 rect (its reference resolution) and scales
// it by 0.01 into world units, centred on its position: the battle's space. A nested canvas with
// `overrideSorting` sorts on its own `sortingOrder`; otherwise it belongs to the canvas above. Canvases
// of all trees draw and take hits by sorting order (higher on top), then in tree order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

class Canvas : public Drawable {
public:
    Canvas();

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { _overrideSorting = v; }
    Vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 size);
    float unitsToWorld() const { return _unitsToWorld; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    /// The order this canvas's widgets sort by (its own, or that of the canvas it belongs to).
    int effectiveSortingOrder() const;
    /// True when it starts its own sorting group (a root, or a nested one with override sorting).
    bool startsGroup() const { return isRootCanvas() || _overrideSorting; }
    RectTransform& rectTransform();

    /// Canvases that are active and enabled, in the order they became so.
    static const std::vector<Canvas*>& All();
    /// The nearest enabled canvas at or above `t`, or null.
    static Canvas* Of(const Transform& t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void Submit(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    void ApplyRootLayout();

    int _sortingOrder = 0;
    bool _overrideSorting = true;
    Vec2 _referenceResolution{1080, 1920};
    float _unitsToWorld = 0.01f;
};

class CanvasGroup : public Drawable {
public:
    CanvasGroup();

    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = Clamp01(a); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    void Deserialize(const nlohmann::json& fields) override;
    void Submit(DrawContext& ctx) override;

    /// Whether the groups at and above `t` allow interaction, and the product of their alphas.
    static bool AllowsInteraction(const Transform& t);
    static float GroupAlpha(const Transform& t);
    static bool AllowsRaycasts(const Transform& t);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
