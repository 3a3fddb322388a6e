#pragma once
// Renderers of the world: the common base (sorting order, material) and the sprite renderer.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

/// Base of world renderers. Items sort by `sortingOrder` among canvases and other renderers; an object
/// parented to a sprite layer has the layer's z added to it (see AddSortingOrder).
class Renderer : public Drawable {
public:
    int sortingOrder = 0;
    Material material = Material::Normal;

    /// Reads "sortingOrder" and "material".
    void Deserialize(const nlohmann::json& fields) override;

    /// Named float properties of the renderer's material. The particle renderer clips to the world
    /// rectangle "_MinX", "_MinY", "_MaxX", "_MaxY" once all four are set.
    void SetFloat(std::string_view name, float value);
    std::optional<float> GetFloat(std::string_view name) const;

private:
    std::vector<std::pair<std::string, float>> _floats;  // a handful at most
};

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const Sprite* sprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// By "Atlas/name" path; a missing sprite logs once and draws nothing.
    void SetSprite(std::string_view path);

    Color color = Color::White();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, for Sliced

    /// The drawn rectangle in local units (pivot at the origin); empty without a sprite.
    Rect localBounds() const;

    /// "sprite" (path), "color", "flipX", "flipY", "drawMode" ("Simple"/"Sliced"), "size", plus the base's.
    void Deserialize(const nlohmann::json& fields) override;
    void Submit(DrawContext& ctx) override;

private:
    const Sprite* _sprite = nullptr;
};

}  // namespace engine
