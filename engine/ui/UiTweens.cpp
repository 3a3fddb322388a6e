/*
 * Builds tweens of UI properties by handing the generic tween a getter, a setter and an end value,
 * with the widget as target and its object as link. DOText works differently: it tweens a count of
 * visible code points and rebuilds the text from TypedPrefix at each new count. VisibleLength and
 * TypedPrefix share Walk, so they agree on what counts as visible.
 */
#include "engine/ui/UiTweens.h"

#include <memory>

#include "engine/core/GameObject.h"

namespace engine {

Tween DOFade(Graphic& g, float alpha, float duration) {
    // The address travels as a void pointer, so getter and setter must cast it back to exactly the
    // type passed in, here Graphic and not a derived class.
    return Tweens::To<float>(
        &g, &g.gameObject(), [](const void* t) { return static_cast<const Graphic*>(t)->color().a; },
        [](void* t, float a) { static_cast<Graphic*>(t)->SetAlpha(a); }, alpha, duration);
}

Tween DOFade(CanvasGroup& cg, float alpha, float duration) {
    return Tweens::To<float>(
        &cg, &cg.gameObject(), [](const void* t) { return static_cast<const CanvasGroup*>(t)->alpha(); },
        [](void* t, float a) { static_cast<CanvasGroup*>(t)->SetAlpha(a); }, alpha, duration);
}

// Alpha is part of the colour, so this and DOFade on the same graphic would both write it.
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

namespace {
// In UTF-8 the bytes after the first of a code point have 10 as their top bits. For the pair C3
// A9, A9 masked with C0 gives 80 and continues, while C3 gives C0 and starts a code point.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Walks `text`, calling `visible(begin, end)` for each code point and `tag(begin, end)` for each tag.
template <class V, class T>
void Walk(const std::string& text, bool richText, V visible, T tag) {
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            // Whatever stands between the brackets counts as a tag. Without a closing bracket the
            // character is plain text, so "3 < 5" has 5 visible code points.
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                tag(i, close + 1);
                i = close + 1;
                continue;
            }
        }
        // Starting one past i guarantees progress, even on a stray continuation byte.
        size_t j = i + 1;
        while (j < text.size() && IsContinuation(static_cast<unsigned char>(text[j]))) ++j;
        // A false from visible ends the whole walk, so later tags are not reported either.
        if (!visible(i, j)) return;
        i = j;
    }
}
}  // namespace

int VisibleLength(const std::string& text, bool richText) {
    int n = 0;
    Walk(text, richText, [&](size_t, size_t) { return ++n, true; }, [](size_t, size_t) {});
    return n;
}

// Take "Hi" inside a colour tag pair with count 1: the opening tag is copied and open becomes 1, H
// is copied, the walk stops at i, and the last loop adds the closing tag. With count 2 the text's
// own closing tag is skipped, as shown has reached count, and the loop supplies it instead.
std::string TypedPrefix(const std::string& text, int count, bool richText) {
    std::string out;
    int shown = 0;
    int open = 0;
    if (count <= 0) return out;
    Walk(
        text, richText,
        [&](size_t b, size_t e) {
            if (shown >= count) return false;
            out.append(text, b, e - b);
            ++shown;
            return true;
        },
        [&](size_t b, size_t e) {
            if (shown >= count) return;
            out.append(text, b, e - b);
            if (text.compare(b, 2, "</") == 0) --open;
            else ++open;
        });
    for (; open > 0; --open) out += "</color>";
    return out;
}

Tween DOText(Text& text, std::string to, float duration, bool richText) {
    // Shared, so copies of the callback do not copy the string.
    auto full = std::make_shared<std::string>(std::move(to));
    const int length = VisibleLength(*full, richText);
    Text* target = &text;
    // Value knows no widget, so target and link are set by hand below. The link matters because
    // the callback holds a raw pointer to the text.
    return Tweens::Value<float>(0.0f, static_cast<float>(length), duration,
                                [target, full, richText, last = -1](float v) mutable {
                                    // Truncates: 2.9 shows two code points, and the full text
                                    // appears only when v reaches the length.
                                    const int n = static_cast<int>(v);
                                    // Skips frames that add no code point. As last starts at -1, a
                                    // count of 0 still empties the text.
                                    if (n == last) return;
                                    last = n;
                                    target->SetText(TypedPrefix(*full, n, richText));
                                })
        .SetTarget(&text)
        .SetLink(text.gameObject())
        .SetEase(Ease::Linear);
}

}  // namespace engine
