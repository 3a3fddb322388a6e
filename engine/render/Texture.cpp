/*
 * PNG files are loaded here into textures, and sprites are built on top of them, each kept by path
 * in a process-wide cache. The caches own the objects and hand out raw pointers, which hold until
 * the matching ClearCache. A sprite request goes through the sprite cache, then the texture cache,
 * then the disk, and failed loads are remembered so that they are not repeated. Sprites point into
 * the texture cache, so clearing textures clears sprites first.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

// Each Texture object gets its own number, so a release hook can tell textures apart even when a
// new one reuses an old address.
std::atomic<std::uint64_t> g_nextSerial{1};

// Takes over the surface: it comes back unchanged if already RGBA32, otherwise it is freed and a
// converted copy is returned. Null passes through, and a failed conversion also gives null, so
// callers must go on with the result only.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

// `generated` keeps textures that Add has replaced. The std::less<> comparators let a string_view
// be looked up without building a string.
struct TextureCache {
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> byPath;
    std::set<std::string, std::less<>> missing;
    std::vector<std::unique_ptr<Texture>> generated;
    std::unique_ptr<Texture> white;
};
TextureCache& Cache() {
    static TextureCache c;
    return c;
}

struct SpriteCache {
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> byPath;
    std::set<std::string, std::less<>> missing;
    bool placeholder = false;
    std::unique_ptr<Texture> checkerTexture;
    std::unique_ptr<Sprite> checker;
};

// Returns null unless the placeholder is switched on. The checker is built on first use and kept
// outside byPath, so clearing the sprite cache does not remove it.
const Sprite* Placeholder(SpriteCache& c) {
    if (!c.placeholder) return nullptr;
    if (!c.checker) {
        c.checkerTexture = std::make_unique<Texture>(32, 32, "missing");
        if (SDL_Surface* s = c.checkerTexture->surface()) {
            for (int y = 0; y < 32; ++y) {
                // The pitch is in bytes and the pointer steps over 32-bit pixels, hence the
                // division by 4.
                auto* row = static_cast<std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
                for (int x = 0; x < 32; ++x) {
                    // Squares are 8 pixels wide: at x = 9, y = 0 the sum is 1, which is odd, so
                    // the pixel is black.
                    bool on = ((x / 8) + (y / 8)) % 2 == 0;
                    row[x] = on ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
                }
            }
        }
        c.checker = std::make_unique<Sprite>();
        c.checker->name = "missing";
        c.checker->texture = c.checkerTexture.get();
        c.checker->rectW = c.checker->rectH = 32;
        c.checker->pixelsPerUnit = 32;  // one world unit: visible at any place it lands
    }
    return c.checker.get();
}
SpriteCache& SCache() {
    static SpriteCache c;
    return c;
}

std::optional<std::filesystem::path> ResolvePng(std::string_view path) {
    if (!Resources::IsSafePath(path)) return std::nullopt;
    return Resources::Resolve(path, {".png"});
}

// A path that fails is put in `missing` and gives null from then on, without touching the disk or
// logging again, until Add supplies it or the cache is cleared.
const Texture* LoadTexture(std::string_view path, bool logMissing) {
    auto& c = Cache();
    if (auto it = c.byPath.find(path); it != c.byPath.end()) return it->second.get();
    if (c.missing.count(path)) return nullptr;
    auto file = ResolvePng(path);
    SDL_Surface* s = file ? ToRgba(IMG_Load(file->string().c_str())) : nullptr;
    if (!s) {
        c.missing.emplace(path);
        if (logMissing) {
            Log::Error(file ? "texture unreadable: " + std::string(path) + " (" + IMG_GetError() + ")"
                            : "texture not found: " + std::string(path));
        }
        return nullptr;
    }
    auto tex = std::make_unique<Texture>(s, std::string(path));
    const Texture* raw = tex.get();
    c.byPath.emplace(std::string(path), std::move(tex));
    return raw;
}

// Luminance-only copy of a texture for the grey material, used when no *_grey.png was made.
std::unique_ptr<Texture> MakeGrey(const Texture& src) {
    SDL_Surface* s = src.surface();
    if (!s) return nullptr;
    SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!g) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        // Each surface is stepped by its own pitch, because rows may be padded differently.
        const auto* in = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        auto* out = static_cast<std::uint8_t*>(g->pixels) + y * g->pitch;
        for (int x = 0; x < s->w; ++x) {
            // The weights add up to 256, so the shift by 8 keeps white at 255. Pure red gives 255
            // * 77 >> 8, which is 76.
            int l = (in[4 * x] * 77 + in[4 * x + 1] * 150 + in[4 * x + 2] * 29) >> 8;
            out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = static_cast<std::uint8_t>(l);
            out[4 * x + 3] = in[4 * x + 3];
        }
    }
    return std::make_unique<Texture>(g, src.name() + "_grey");
}

}  // namespace

// The texture owns the surface from here on. The caller must not free or reuse it, since ToRgba
// may already have replaced it.
Texture::Texture(SDL_Surface* surface, std::string name)
    : _surface(ToRgba(surface)), _name(std::move(name)), _serial(g_nextSerial++) {
    if (_surface) {
        _width = _surface->w;
        _height = _surface->h;
    }
}

Texture::Texture(int width, int height, std::string name)
    : Texture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), std::move(name)) {
    if (_surface) SDL_FillRect(_surface, nullptr, 0);
}

namespace {
std::vector<std::pair<void*, Texture::ReleaseHook>>& Hooks() {
    // Never destroyed: cached textures die at exit after other statics.
    static auto* hooks = new std::vector<std::pair<void*, Texture::ReleaseHook>>;
    return *hooks;
}
}  // namespace

Texture::~Texture() {
    if (_surface) SDL_FreeSurface(_surface);
    // Hooks get the serial and run after the pixels are freed. A hook must not add or remove
    // hooks, as that would change the vector during this loop, and a user has to remove its hook
    // before it goes away.
    for (auto& [user, hook] : Hooks()) hook(user, _serial);
}

void Texture::AddReleaseHook(void* user, ReleaseHook hook) { Hooks().emplace_back(user, hook); }

void Texture::RemoveReleaseHook(void* user) {
    std::erase_if(Hooks(), [user](const auto& h) { return h.first == user; });
}

// Takes over the new surface and frees the old one first, so the texture's current surface must
// not be passed in. The serial stays the same and the version rises, also when null empties the
// texture.
void Texture::SetSurface(SDL_Surface* surface) {
    if (_surface) SDL_FreeSurface(_surface);
    _surface = ToRgba(surface);
    _width = _surface ? _surface->w : 0;
    _height = _surface ? _surface->h : 0;
    ++_version;
}

const Texture* Textures::Load(std::string_view path) { return LoadTexture(path, true); }

const Texture* Textures::Find(std::string_view path) {
    // The cache comes first because textures put in by Add may have no file.
    if (auto it = Cache().byPath.find(path); it != Cache().byPath.end()) return it->second.get();
    // An absent file ends the search here without entering `missing`, so a later Load of the same
    // path still reports it.
    if (!ResolvePng(path)) return nullptr;
    return LoadTexture(path, false);
}

const Texture* Textures::White() {
    auto& c = Cache();
    if (!c.white) {
        c.white = std::make_unique<Texture>(4, 4, "white");
        // With each bit set, the fill is opaque white whatever the channel order.
        if (c.white->surface()) SDL_FillRect(c.white->surface(), nullptr, 0xFFFFFFFFu);
    }
    return c.white.get();
}

const Texture* Textures::Add(std::string path, std::unique_ptr<Texture> texture) {
    auto& c = Cache();
    const Texture* raw = texture.get();
    // Clears an earlier miss, so the path can be found from now on.
    c.missing.erase(path);
    if (auto it = c.byPath.find(path); it != c.byPath.end()) {
        // Keep the old one alive: sprites made from it may still point at it.
        c.generated.push_back(std::move(it->second));
        it->second = std::move(texture);
    } else {
        c.byPath.emplace(std::move(path), std::move(texture));
    }
    return raw;
}

// Ends the pointers given out by Load, Find and Add. The white texture is left alone and stays
// valid.
void Textures::ClearCache() {
    Sprites::ClearCache();
    auto& c = Cache();
    c.byPath.clear();
    c.missing.clear();
    c.generated.clear();
}

Rect Sprite::uvRect() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // rectY counts down from the top while v counts up, so v starts at the rectangle's lower edge.
    // In a 100 by 50 texture, a rectangle at (10, 5) of 20 by 10 gives u 0.1, v 0.7 and size 0.2
    // by 0.2.
    return {rectX / tw, 1.0f - (rectY + rectH) / th, rectW / tw, rectH / th};
}

const Texture* Sprite::TextureFor(Material material) const {
    if (material != Material::Grey || !texture) return texture;
    // Resolved once and kept in `grey`: first a texture under the "_grey" name, then a computed
    // copy, and last the coloured texture itself. The copy is added to the texture cache, which
    // owns it and serves later lookups of that name.
    if (!grey) {
        grey = Textures::Find(name + "_grey");
        if (!grey) {
            if (auto made = MakeGrey(*texture)) grey = Textures::Add(name + "_grey", std::move(made));
        }
        if (!grey) grey = texture;
    }
    return grey;
}

namespace {

void ReadSidecar(const std::filesystem::path& png, Sprite& s) {
    std::filesystem::path side = png;
    side.replace_extension(".json");
    std::error_code ec;
    if (!std::filesystem::exists(side, ec)) return;
    std::ifstream in(side);
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // tests.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("sprite sidecar unreadable: " + side.string());
        return;
    }
    try {
        if (auto b = j.find("border"); b != j.end() && b->is_array() && b->size() == 4) {
            // A non-numeric element throws here. Values already stored stay, and the later fields
            // are skipped: [1, 2, "x", 4] sets two borders and leaves pivot and pixelsPerUnit at
            // their defaults.
            for (int i = 0; i < 4; ++i) s.border[i] = (*b)[i].get<float>();
        }
        if (auto p = j.find("pivot"); p != j.end() && p->is_array() && p->size() == 2) {
            s.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        }
        if (auto p = j.find("pixelsPerUnit"); p != j.end() && p->is_number() && p->get<float>() > 0) {
            s.pixelsPerUnit = p->get<float>();
        }
    } catch (const nlohmann::json::exception&) {
        Log::Error("sprite sidecar malformed: " + side.string());
    }
}

// The placeholder is never stored under the missing path. It is chosen on each call, so switching
// it on also affects paths that failed earlier, and Find still gives null for them.
const Sprite* LoadSprite(std::string_view path, bool logMissing) {
    auto& c = SCache();
    if (auto it = c.byPath.find(path); it != c.byPath.end()) return it->second.get();
    if (c.missing.count(path)) return logMissing ? Placeholder(c) : nullptr;
    const Texture* tex = Textures::Find(path);
    if (!tex) {
        c.missing.emplace(path);
        if (!logMissing) return nullptr;
        Log::Error("sprite not found: " + std::string(path));
        return Placeholder(c);
    }
    auto s = std::make_unique<Sprite>();
    s->name = std::string(path);
    s->texture = tex;
    s->rectW = tex->width();
    s->rectH = tex->height();
    // A texture added from code has no PNG to resolve, so its sprite keeps the default border,
    // pivot and scale.
    if (auto file = ResolvePng(path)) ReadSidecar(*file, *s);
    const Sprite* raw = s.get();
    c.byPath.emplace(std::string(path), std::move(s));
    return raw;
}

}  // namespace

const Sprite* Sprites::Get(std::string_view path) { return LoadSprite(path, true); }

const Sprite* Sprites::Get(std::string_view atlas, std::string_view name) {
    std::string path;
    path.reserve(atlas.size() + name.size() + 1);
    path.append(atlas).append("/").append(name);
    return Get(path);
}

const Sprite* Sprites::Find(std::string_view path) { return LoadSprite(path, false); }

// The sprite takes the texture's full size as its rectangle, and a scale of zero or less becomes
// 100. The texture is not owned and must outlive the sprite.
const Sprite* Sprites::Register(std::string name, const Texture* texture, Vec2 pivot, const float border[4],
                                float pixelsPerUnit) {
    auto& c = SCache();
    auto s = std::make_unique<Sprite>();
    s->name = name;
    s->texture = texture;
    s->rectW = texture ? texture->width() : 0;
    s->rectH = texture ? texture->height() : 0;
    s->pivot = pivot;
    if (border) {
        for (int i = 0; i < 4; ++i) s->border[i] = border[i];
    }
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    const Sprite* raw = s.get();
    c.missing.erase(name);
    if (auto it = c.byPath.find(name); it != c.byPath.end()) {
        // Renderers may hold the old one; replace its contents rather than its address.
        *it->second = *s;
        // Here the cached object is returned, because `raw` points to the temporary that is
        // destroyed on return.
        return it->second.get();
    }
    c.byPath.emplace(std::move(name), std::move(s));
    return raw;
}

void Sprites::SetMissingPlaceholder(bool on) { SCache().placeholder = on; }

namespace {
std::uint32_t g_spriteGeneration = 0;
}  // namespace

void Sprites::ClearCache() {
    SCache().byPath.clear();
    SCache().missing.clear();
    // Holders of sprite pointers can compare this number with the one they stored and look their
    // sprites up again when it differs.
    ++g_spriteGeneration;
}

std::uint32_t Sprites::Generation() { return g_spriteGeneration; }

// Walks the whole JSON tree and loads each string found under a "sprite" key. A path that appears
// twice counts twice, and misses are not logged because Find is used.
int Sprites::Warm(const nlohmann::json& node) {
    int found = 0;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "sprite" && it->is_string()) {
                const std::string& path = it->get_ref<const std::string&>();
                if (!path.empty() && Find(path)) ++found;
            } else {
                found += Warm(*it);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) found += Warm(item);
    }
    return found;
}

}  // namespace engine
