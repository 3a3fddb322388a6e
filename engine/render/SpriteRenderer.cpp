/*
 * Holds the fields common to world renderers and turns one sprite into one draw item. Deserialize
 * fills the public fields, localBounds derives the rectangle from them, and Submit copies the
 * current values into a new item, so a changed field needs no notification.
 */
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

void Renderer::Deserialize(const nlohmann::json& fields) {
    ReadField(fields, "sortingOrder", sortingOrder);
    std::string_view m;
    if (ReadField(fields, "material", m)) material = ParseMaterial(m);
}

// A linear scan that overwrites an existing name, so a name is stored only once.
void Renderer::SetFloat(std::string_view name, float value) {
    for (auto& [n, v] : _floats)
        if (n == name) {
            v = value;
            return;
        }
    _floats.emplace_back(std::string(name), value);
}

std::optional<float> Renderer::GetFloat(std::string_view name) const {
    for (const auto& [n, v] : _floats)
        if (n == name) return v;
    return std::nullopt;
}

SpriteRenderer::SpriteRenderer() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void SpriteRenderer::SetSprite(std::string_view path) { _sprite = path.empty() ? nullptr : Sprites::Get(path); }

// The pivot is a fraction of the size: pivot (0.5, 0.5) with size 4 by 2 gives x -2, y -1, w 4, h
// 2.
Rect SpriteRenderer::localBounds() const {
    if (!_sprite) return {};
    Vec2 s = drawMode == SpriteDrawMode::Sliced ? size : _sprite->size();
    return {-_sprite->pivot.x * s.x, -_sprite->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::Deserialize(const nlohmann::json& fields) {
    Renderer::Deserialize(fields);
    std::string_view path;
    if (ReadField(fields, "sprite", path)) SetSprite(path);
    ReadField(fields, "color", color);
    ReadField(fields, "flipX", flipX);
    ReadField(fields, "flipY", flipY);
    // A string other than "Sliced" means Simple, as does an integer other than 1; other JSON types
    // leave the mode unchanged.
    if (auto it = fields.find("drawMode"); it != fields.end()) {
        if (it->is_string()) drawMode = it->get<std::string>() == "Sliced" ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
        else if (it->is_number_integer()) drawMode = it->get<int>() == 1 ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
    }
    ReadField(fields, "size", size);
}

void SpriteRenderer::Submit(DrawContext& ctx) {
    if (!_sprite || !_sprite->texture) return;
    const Transform& t = transform();
    // A sprite without borders is drawn as a plain quad, still stretched to size because
    // localBounds looks only at drawMode.
    const bool sliced = drawMode == SpriteDrawMode::Sliced && _sprite->hasBorder();
    DrawItem& it = ctx.AddRenderer(sliced ? DrawKind::Sliced : DrawKind::Quad, *this, sortingOrder, t.position().z);
    it.material = material;
    it.transform = t.worldMatrix();
    it.rect = localBounds();
    it.color = color;
    it.flipX = flipX;
    it.flipY = flipY;
    it.SetSprite(_sprite, 1.0f / _sprite->pixelsPerUnit);
}

}  // namespace engine
