#pragma once
// Colour and alpha tweens of sprite renderers (Tweens::Kill(&renderer) stops them).
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

inline engine::Tween DOColor(engine::SpriteRenderer& r, const engine::Color& to, float duration) {
    return engine::Tweens::To<engine::Color>(
        &r, &r.gameObject(), [](const void* t) { return static_cast<const engine::SpriteRenderer*>(t)->color; },
        [](void* t, engine::Color c) { static_cast<engine::SpriteRenderer*>(t)->color = c; }, to, duration);
}

inline engine::Tween DOFade(engine::SpriteRenderer& r, float alpha, float duration) {
    return engine::Tweens::To<float>(
        &r, &r.gameObject(), [](const void* t) { return static_cast<const engine::SpriteRenderer*>(t)->color.a; },
        [](void* t, float a) { static_cast<engine::SpriteRenderer*>(t)->color.a = a; }, alpha, duration);
}
