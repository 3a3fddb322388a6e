#pragma once
// Textures (decoded PNG pixels, shared by every back end) and sprites addressed by resource path.
//
// A sprite is one PNG under an asset root: "GameAtlas/MainAtlas/anniu_b_1" is the file
// GameAtlas/MainAtlas/anniu_b_1.png. Its grey variant (for Material::Grey) is anniu_b_1_grey.png next to it,
// or, when that file is missing, made from the colour pixels. An optional sidecar anniu_b_1.json next to the
// PNG gives {"border": [left, bottom, right, top] (pixels, 9-slice), "pivot": [x, y] (0..1 from the
// lower-left), "pixelsPerUnit": 100}. Sizes are 100 pixels per world unit unless the sidecar says otherwise.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

struct SDL_Surface;

namespace engine {

class Texture {
public:
    /// Takes ownership of `surface` (converted to RGBA32 when it is in another format); may be null.
    explicit Texture(SDL_Surface* surface, std::string name = {});
    /// A blank (transparent) RGBA32 texture.
    Texture(int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& name() const { return _name; }
    /// RGBA32 pixels, rows top to bottom; null for an empty texture.
    SDL_Surface* surface() const { return _surface; }
    /// Never reused by another texture, unlike the address; back ends key their caches by it.
    std::uint64_t serial() const { return _serial; }
    /// Bumped whenever the pixels change; back ends re-upload when it differs.
    std::uint32_t version() const { return _version; }
    /// Replaces the pixels (ownership taken) and bumps the version.
    void SetSurface(SDL_Surface* surface);
    /// Call after writing into surface() directly.
    void MarkChanged() { ++_version; }

    /// Back ends hear of destroyed textures to free what they made from them.
    using ReleaseHook = void (*)(void* user, std::uint64_t serial);
    static void AddReleaseHook(void* user, ReleaseHook hook);
    static void RemoveReleaseHook(void* user);

private:
    SDL_Surface* _surface = nullptr;
    int _width = 0, _height = 0;
    std::string _name;
    std::uint64_t _serial;
    std::uint32_t _version = 1;
};

/// Cached textures by resource path ("GameAtlas/MainAtlas/x" or with ".png").
class Textures {
public:
    /// The decoded texture, loaded once; null (with one error line per path) when missing or unreadable.
    static const Texture* Load(std::string_view path);
    /// Null without logging when missing.
    static const Texture* Find(std::string_view path);
    /// A small opaque white texture; untextured geometry can use it.
    static const Texture* White();
    /// Puts a texture made in code into the cache under `path` (replacing one there); the cache owns it.
    static const Texture* Add(std::string path, std::unique_ptr<Texture> texture);
    static void ClearCache();
};

struct Sprite {
    std::string name;                 // the path it was loaded by, e.g. "GameAtlas/MainAtlas/anniu_b_1"
    const Texture* texture = nullptr;
    int rectX = 0, rectY = 0;         // region in the texture, pixels from the top-left
    int rectW = 0, rectH = 0;
    Vec2 pivot{0.5f, 0.5f};           // 0..1 of the rect, from the lower-left
    float border[4]{0, 0, 0, 0};      // left, bottom, right, top in pixels
    float pixelsPerUnit = 100;

    /// Size in world units.
    Vec2 size() const { return {rectW / pixelsPerUnit, rectH / pixelsPerUnit}; }
    bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
    /// The region as normalised uv (lower-left origin) of its texture.
    Rect uvRect() const;
    /// The texture to draw for a material: the grey variant for Grey (loaded or made on first use).
    const Texture* TextureFor(Material material) const;

    mutable const Texture* grey = nullptr;
};

/// Sprites by "Atlas/name" path; each is cached for the whole run.
class Sprites {
public:
    /// The sprite, or null with one error line ("sprite not found: <path>") per missing path.
    static const Sprite* Get(std::string_view path);
    static const Sprite* Get(std::string_view atlas, std::string_view name);
    /// Null without logging.
    static const Sprite* Find(std::string_view path);
    /// Registers a sprite made in code (tests, generated textures) under `name`; replaces an old one.
    static const Sprite* Register(std::string name, const Texture* texture, Vec2 pivot = {0.5f, 0.5f},
                                  const float border[4] = nullptr, float pixelsPerUnit = 100);
    static void ClearCache();
    /// Loads every sprite a template node names ("sprite" fields, at any depth), so that instancing it
    /// later reads no file. Returns how many it found.
    static int Warm(const nlohmann::json& node);
    /// Moves with every ClearCache: a sprite pointer kept from an older generation is gone.
    static std::uint32_t Generation();
    /// When on (off by default; a debugging aid), a missing sprite still logs once but Get answers a
    /// magenta checker instead of null, so the gap shows on screen.
    static void SetMissingPlaceholder(bool on);
};

}  // namespace engine
