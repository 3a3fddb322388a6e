/*
 * Draws a sorted list through SDL. Render walks the items in draw order, gets the SDL copy of an
 * item's texture from TextureOf, and gathers triangles until texture, blend mode or clip changes,
 * when Flush sends them. On a software renderer CopyRect takes plain quads out of this path and
 * blits them. Cached textures are keyed by serial and dropped by a release hook or the destructor.
 * Draw order must hold throughout: whatever is already gathered has to be drawn before anything
 * that bypasses the batch.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/Geometry.h"

namespace engine {

namespace {

SDL_BlendMode BlendOf(Material m) { return m == Material::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Clamps before scaling so an out-of-range colour cannot wrap: 1.7 gives 255, and 0.5 gives 127.5,
// rounded to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::CreateForWindow(SDL_Window* window, Options options) {
    if (!window) {
        Log::Error("render: no window");
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before TextureOf makes
    // the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r && !options.software) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("render: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->_window = window;
    b->_renderer = r;
    SDL_RendererInfo info{};
    // Asks the renderer itself instead of trusting options.software, since the fallback above may
    // have picked software; Render tries CopyRect only when this is true.
    b->_software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The hook is given a raw pointer to this object, so the destructor has to remove it.
    Texture::AddReleaseHook(b.get(), &SdlBackend::OnTextureReleased);
    return b;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("render: cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error(std::string("render: cannot create a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->_surface = s;
    b->_renderer = r;
    b->_software = true;
    Texture::AddReleaseHook(b.get(), &SdlBackend::OnTextureReleased);
    return b;
}

// Order matters: the hook goes first so no release can reach a dying object, textures go before
// the renderer they belong to, and the surface goes last because the software renderer draws into
// it. The window is left to the caller.
SdlBackend::~SdlBackend() {
    Texture::RemoveReleaseHook(this);
    for (auto& [serial, e] : _textures) {
        if (e.tex) SDL_DestroyTexture(e.tex);
    }
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void SdlBackend::OnTextureReleased(void* self, std::uint64_t serial) {
    auto* b = static_cast<SdlBackend*>(self);
    auto it = b->_textures.find(serial);
    if (it == b->_textures.end()) return;
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
    b->_textures.erase(it);
}

int SdlBackend::width() const {
    int w = 0, h = 0;
    if (_surface) return _surface->w;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlBackend::height() const {
    int w = 0, h = 0;
    if (_surface) return _surface->h;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

// Uploads only when the texture is new here or its version has changed. If creation fails the
// entry keeps a null tex, so the next call tries again. The cache owns the returned texture;
// callers must not destroy it.
SDL_Texture* SdlBackend::TextureOf(const Texture* texture) {
    if (!texture || !texture->surface()) return nullptr;
    TexEntry& e = _textures[texture->serial()];
    if (e.tex && e.version == texture->version()) return e.tex;
    SDL_Surface* s = texture->surface();
    // An SDL texture cannot be resized, so a new size means a new texture; an equal size only has
    // its pixels rewritten.
    if (e.tex) {
        int w = 0, h = 0;
        SDL_QueryTexture(e.tex, nullptr, nullptr, &w, &h);
        if (w != s->w || h != s->h) {
            SDL_DestroyTexture(e.tex);
            e.tex = nullptr;
        }
    }
    if (!e.tex) {
        e.tex = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (!e.tex) {
            Log::Error(std::string("render: cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
    }
    SDL_UpdateTexture(e.tex, nullptr, s->pixels, s->pitch);
    e.version = texture->version();
    return e.tex;
}

// Draws the gathered triangles in one call and empties the buffers. It leaves _batchOpen alone, so
// the caller must reopen or close the batch itself.
void SdlBackend::Flush() {
    if (!_batchOpen || _sdlIdx.empty()) {
        _sdlVerts.clear();
        _sdlIdx.clear();
        return;
    }
    SDL_Rect clip{_batchClip[0], _batchClip[1], _batchClip[2], _batchClip[3]};
    SDL_RenderSetClipRect(_renderer, &clip);
    auto blend = static_cast<SDL_BlendMode>(_batchBlend);
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state otherwise.
    if (_batchTex) SDL_SetTextureBlendMode(_batchTex, blend);
    else SDL_SetRenderDrawBlendMode(_renderer, blend);
    const auto* verts = reinterpret_cast<const SDL_Vertex*>(_sdlVerts.data());
    int nv = static_cast<int>(_sdlVerts.size() / sizeof(SDL_Vertex));
    SDL_RenderGeometry(_renderer, _batchTex, verts, nv, _sdlIdx.data(), static_cast<int>(_sdlIdx.size()));
    ++_drawCalls;
    _sdlVerts.clear();
    _sdlIdx.clear();
}

// Returns false before touching any state when the item does not qualify, and Render then
// tessellates it. It needs a non-null it.texture, which Render ensures by calling it only with a
// tex.
bool SdlBackend::CopyRect(const DrawItem& it, const Camera& cam, SDL_Texture* tex, const int clip[4]) {
    // The software renderer rasterises triangles slowly; unrotated whole-texel quads go through its
    // scaled blit instead, which draws the same pixels.
    if (it.kind != DrawKind::Quad && it.kind != DrawKind::Text) return false;
    const Affine2& m = it.transform;
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    const float tw = static_cast<float>(it.texture->width()), th = static_cast<float>(it.texture->height());
    // The uv rectangle in texels, with y turned to count from the top row: on a texture 64 high,
    // uv.y 0.5 and uv.h 0.25 give sy = (1 - 0.5 - 0.25) * 64 = 16 and sh = 16.
    const float sx = it.uv.x * tw, sw = it.uv.w * tw, sh = it.uv.h * th, sy = (1 - it.uv.y - it.uv.h) * th;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    if (it.uv.x < 0 || it.uv.y < 0 || it.uv.xMax() > 1.0001f || it.uv.yMax() > 1.0001f) return false;
    if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh) || sw <= 0 || sh <= 0) return false;
    // Triangles gathered earlier belong underneath, so they are drawn first; closing the batch
    // makes the next item start a new one with its own state.
    Flush();
    _batchOpen = false;
    SDL_Rect clipRect{clip[0], clip[1], clip[2], clip[3]};
    SDL_RenderSetClipRect(_renderer, &clipRect);
    Vec2 tl = cam.WorldToScreen(m.Apply({it.rect.x, it.rect.yMax()}));
    Vec2 br = cam.WorldToScreen(m.Apply({it.rect.xMax(), it.rect.y}));
    SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)), static_cast<int>(std::lround(sw)),
                 static_cast<int>(std::lround(sh))};
    SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    SDL_SetTextureColorMod(tex, Byte(it.color.r), Byte(it.color.g), Byte(it.color.b));
    SDL_SetTextureAlphaMod(tex, Byte(it.color.a));
    SDL_SetTextureBlendMode(tex, BlendOf(it.material));
    int flip = (it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The SDL texture is cached and shared between items, so this item's tint must not stay on it.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    ++_drawCalls;
    return true;
}

void SdlBackend::Render(const DrawList& list) {
    _drawCalls = 0;
    Camera cam = list.camera;
    cam.SetOutputSize(width(), height());
    const Rect vp = cam.Viewport();
    // Rounds outward to whole pixels: x 10.5 with width 99.2 ends at 109.7, so the frame runs from
    // 10 to 110 and vpw is 100.
    const int vpx = static_cast<int>(std::floor(vp.x)), vpy = static_cast<int>(std::floor(vp.y));
    const int vpw = static_cast<int>(std::ceil(vp.x + vp.w)) - vpx, vph = static_cast<int>(std::ceil(vp.y + vp.h)) - vpy;

    // The whole output is cleared to black and only the camera's frame gets the clear colour, so
    // borders outside it stay black. The clip is reset first because the fill would obey it.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_Rect frame{vpx, vpy, vpw, vph};
    const Color cc = list.clearColor;
    SDL_SetRenderDrawColor(_renderer, Byte(cc.r), Byte(cc.g), Byte(cc.b), Byte(cc.a));
    SDL_RenderFillRect(_renderer, &frame);

    _batchOpen = false;
    _sdlVerts.clear();
    _sdlIdx.clear();
    for (std::uint32_t index : list.drawOrder()) {
        const DrawItem& it = list[index];
        if (it.color.a <= 0) continue;
        // Clip in output pixels: the frame, narrowed by the item's clip.
        int clip[4] = {vpx, vpy, vpw, vph};
        if (it.clipped) {
            // World y points up and output y down, so the clip's upper-left corner gives the
            // minimum. In a frame from 0 to 800, a clip from 700 to 900 leaves 700 to 800; an
            // empty overlap skips the item.
            Vec2 a = cam.WorldToScreen({it.clip.x, it.clip.yMax()});
            Vec2 b = cam.WorldToScreen({it.clip.xMax(), it.clip.y});
            int x0 = std::max(vpx, static_cast<int>(std::lround(a.x)));
            int y0 = std::max(vpy, static_cast<int>(std::lround(a.y)));
            int x1 = std::min(vpx + vpw, static_cast<int>(std::lround(b.x)));
            int y1 = std::min(vpy + vph, static_cast<int>(std::lround(b.y)));
            if (x1 <= x0 || y1 <= y0) continue;
            clip[0] = x0;
            clip[1] = y0;
            clip[2] = x1 - x0;
            clip[3] = y1 - y0;
        }
        SDL_Texture* tex = nullptr;
        if (it.texture) {
            tex = TextureOf(it.texture);
            if (!tex) continue;
        }
        int blend = static_cast<int>(BlendOf(it.material));
        bool same = _batchOpen && tex == _batchTex && blend == _batchBlend && clip[0] == _batchClip[0] &&
                    clip[1] == _batchClip[1] && clip[2] == _batchClip[2] && clip[3] == _batchClip[3];
        if (!same) {
            // Flush still needs the old batch's texture, blend mode and clip, so it runs before
            // they are overwritten.
            Flush();
            _batchOpen = true;
            _batchTex = tex;
            _batchBlend = blend;
            for (int k = 0; k < 4; ++k) _batchClip[k] = clip[k];
        }
        if (tex && _software && CopyRect(it, cam, tex, clip)) continue;
        _world.clear();
        _worldIdx.clear();
        Tessellate(it, &list, _world, _worldIdx);
        const int base = static_cast<int>(_sdlVerts.size() / sizeof(SDL_Vertex));
        const size_t oldBytes = _sdlVerts.size();
        _sdlVerts.resize(oldBytes + _world.size() * sizeof(SDL_Vertex));
        auto* out = reinterpret_cast<SDL_Vertex*>(_sdlVerts.data() + oldBytes);
        for (const Vertex& v : _world) {
            Vec2 p = cam.WorldToScreen(v.position);
            out->position = {p.x, p.y};
            out->color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
            // Engine v counts from the bottom of the texture, SDL's from the top.
            out->tex_coord = {v.uv.x, 1.0f - v.uv.y};
            ++out;
        }
        // Tessellated indices count from this item's first vertex: with 8 vertices already in the
        // batch, index 2 becomes 10.
        for (std::uint32_t k : _worldIdx) _sdlIdx.push_back(base + static_cast<int>(k));
    }
    Flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Present does nothing for an offscreen surface, so queued SDL commands are executed here to
    // leave the finished frame in it.
    if (_surface) SDL_RenderFlush(_renderer);
}

void SdlBackend::Present() {
    if (_window) SDL_RenderPresent(_renderer);
}

SDL_Surface* SdlBackend::ReadPixels() const {
    int w = width(), h = height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    SDL_Surface* s = ReadPixels();
    if (!s) {
        Log::Error("screenshot failed: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error("screenshot failed: " + path + " (" + IMG_GetError() + ")");
        return false;
    }
    return true;
}

}  // namespace engine
