#pragma once
// Tweens of UI properties, on top of the generic property tween. Each tween's target is the widget
// (Tweens::Kill(&image) stops it) and it dies with the widget's object.
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Colour alpha of an Image, Text or RawImage.
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOFade(CanvasGroup& group, float alpha, float duration);
Tween DOColor(Graphic& graphic, const Color& color, float duration);
Tween DOAnchorPos(RectTransform& rect, Vec2 to, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform& rect, float to, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform& rect, float to, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform& rect, Vec2 to, float duration, bool snapping = false);
Tween DOFillAmount(Image& image, float to, float duration);

}  // namespace engine
