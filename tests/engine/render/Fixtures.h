#pragma once
// Small helpers shared by the render tests: a scene, test sprites and stand-ins for UI widgets.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"

namespace rendertest {

using namespace engine;

/// A solid-colour texture registered as a sprite under `name`.
inline const Sprite* SolidSprite(const std::string& name, int w, int h, Uint32 rgba = 0xFFFFFFFFu,
                                 const float border[4] = nullptr, Vec2 pivot = {0.5f, 0.5f}) {
    auto tex = std::make_unique<Texture>(w, h, name);
    SDL_Surface* s = tex->surface();
    Uint8 r = (rgba >> 24) & 0xFF, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    const Texture* t = Textures::Add(name, std::move(tex));
    return Sprites::Register(name, t, pivot, border);
}

/// Stands in for a UI canvas: sets the sorting order of its subtree.
struct TestCanvas : Drawable {
    int sortingOrder = 0;
    explicit TestCanvas(int order = 0) : sortingOrder(order) {}
    void Submit(DrawContext& ctx) override {
        ctx.state.order = sortingOrder;
        ctx.state.inCanvas = true;
    }
};

/// Stands in for a UI image: an untextured quad of `size` UI units.
struct TestImage : Drawable {
    Vec2 size{100, 100};
    Color color = Color::White();
    void Submit(DrawContext& ctx) override {
        DrawItem& it = ctx.AddUi(DrawKind::Quad, *this);
        it.transform = transform().worldMatrix();
        it.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
        it.color = color;
    }
};

/// Stands in for a UI mask: clips its subtree to a world rectangle.
struct TestMask : Drawable {
    Rect world;
    void Submit(DrawContext& ctx) override { ctx.IntersectClip(world); }
};

/// Stands in for a UI text.
struct TestText : Drawable {
    TextBlock block;
    Rect rect{-200, -50, 400, 100};
    void Submit(DrawContext& ctx) override { block.Submit(ctx, *this, transform().worldMatrix(), rect); }
};

/// The name of the object whose component submitted an item.
inline std::string SourceName(const DrawItem& it) {
    return it.source ? it.source->gameObject().name() : std::string("?");
}

}  // namespace rendertest
