#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"

namespace engine {

Tween DOFade(Graphic& g, float alpha, float duration) {
    return Tweens::To<float>(
        &g, &g.gameObject(), [](const void* t) { return static_cast<const Graphic*>(t)->color().a; },
        [](void* t, float a) { static_cast<Graphic*>(t)->SetAlpha(a); }, alpha, duration);
}

Tween DOFade(CanvasGroup& cg, float alpha, float duration) {
    return Tweens::To<float>(
        &cg, &cg.gameObject(), [](const void* t) { return static_cast<const CanvasGroup*>(t)->alpha(); },
        [](void* t, float a) { static_cast<CanvasGroup*>(t)->SetAlpha(a); }, alpha, duration);
}

Tween DOColor(Graphic& g, const Color& color, float duration) {
    return Tweens::To<Color>(
        &g, &g.gameObject(), [](const void* t) { return static_cast<const Graphic*>(t)->color(); },
        [](void* t, Color c) { static_cast<Graphic*>(t)->SetColor(c); }, color, duration);
}

Tween DOAnchorPos(RectTransform& rt, Vec2 to, float duration, bool snapping) {
    return Tweens::To<Vec2>(
               &rt, &rt.gameObject(),
               [](const void* t) { return const_cast<RectTransform*>(static_cast<const RectTransform*>(t))->anchoredPosition(); },
               [](void* t, Vec2 v) { static_cast<RectTransform*>(t)->SetAnchoredPosition(v); }, to, duration)
        .SetSnapping(snapping);
}

Tween DOAnchorPosX(RectTransform& rt, float to, float duration, bool snapping) {
    return Tweens::To<float>(
               &rt, &rt.gameObject(),
               [](const void* t) { return const_cast<RectTransform*>(static_cast<const RectTransform*>(t))->anchoredPosition().x; },
               [](void* t, float v) { static_cast<RectTransform*>(t)->SetAnchoredPositionX(v); }, to, duration)
        .SetSnapping(snapping);
}

Tween DOAnchorPosY(RectTransform& rt, float to, float duration, bool snapping) {
    return Tweens::To<float>(
               &rt, &rt.gameObject(),
               [](const void* t) { return const_cast<RectTransform*>(static_cast<const RectTransform*>(t))->anchoredPosition().y; },
               [](void* t, float v) { static_cast<RectTransform*>(t)->SetAnchoredPositionY(v); }, to, duration)
        .SetSnapping(snapping);
}

Tween DOSizeDelta(RectTransform& rt, Vec2 to, float duration, bool snapping) {
    return Tweens::To<Vec2>(
               &rt, &rt.gameObject(), [](const void* t) { return static_cast<const RectTransform*>(t)->sizeDelta(); },
               [](void* t, Vec2 v) { static_cast<RectTransform*>(t)->SetSizeDelta(v); }, to, duration)
        .SetSnapping(snapping);
}

Tween DOFillAmount(Image& img, float to, float duration) {
    return Tweens::To<float>(
        &img, &img.gameObject(), [](const void* t) { return static_cast<const Image*>(t)->fillAmount(); },
        [](void* t, float v) { static_cast<Image*>(t)->SetFillAmount(v); }, to, duration);
}

}  // namespace engine
