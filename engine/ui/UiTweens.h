#pragma once
// Tweens of UI properties, on top of the generic property tween. Each tween's target is the widget
// (Tweens::Kill(&image) stops it) and it dies with the widget's object.
#include <string>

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
/// Types `to` into the text over `duration`, one code point at a time (linear by default). With
/// `richText`, a tag such as <color=#ff0000> appears whole and open tags are closed, so a half-typed
/// text never shows markup. The text is emptied when the tween starts.
Tween DOText(Text& text, std::string to, float duration, bool richText = true);

/// The first `count` visible code points of `text` (tags count as nothing with `richText`), with open
/// colour tags closed.
std::string TypedPrefix(const std::string& text, int count, bool richText);
/// Visible code points of `text`.
int VisibleLength(const std::string& text, bool richText);

}  // namespace engine
