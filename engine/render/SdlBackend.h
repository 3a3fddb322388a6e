#pragma once
// SDL_Renderer back end: every item becomes SDL_RenderGeometry triangles; consecutive items with the
// same texture, blend mode and clip are drawn in one call.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
struct DrawItem;
class Camera;
}

namespace engine {

class SdlBackend : public RenderBackend {
public:
    struct Options {
        bool vsync = true;
        bool software = false;  // force SDL's software renderer
    };
    /// A renderer for an existing window (the app creates the window). Null (with an error) on failure.
    static std::unique_ptr<SdlBackend> CreateForWindow(SDL_Window* window, Options options);
    static std::unique_ptr<SdlBackend> CreateForWindow(SDL_Window* window) { return CreateForWindow(window, {}); }
    /// A software renderer drawing into its own surface; needs no video driver and no window.
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height);

    ~SdlBackend() override;

    void Render(const DrawList& list) override;
    void Present() override;
    int width() const override;
    int height() const override;
    bool SaveScreenshot(const std::string& path) override;

    SDL_Renderer* renderer() const { return _renderer; }
    /// The offscreen target (null for a window).
    SDL_Surface* surface() const { return _surface; }
    /// Reads back the last frame as an RGBA32 surface (caller frees); null on failure.
    SDL_Surface* ReadPixels() const;
    /// Draw calls issued by the last Render.
    int drawCalls() const { return _drawCalls; }

private:
    SdlBackend() = default;
    struct TexEntry {
        std::uint64_t serial = 0;
        std::uint32_t version = 0;
        SDL_Texture* tex = nullptr;
    };
    SDL_Texture* TextureOf(const Texture* texture);
    static void OnTextureReleased(void* self, std::uint64_t serial);
    void Flush();
    bool CopyRect(const DrawItem& it, const Camera& cam, SDL_Texture* tex, const int clip[4]);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    std::unordered_map<std::uint64_t, TexEntry> _textures;  // by texture serial
    int _drawCalls = 0;
    // The batch being gathered: vertices in output pixels, indices into them.
    std::vector<Vertex> _world;
    std::vector<std::uint32_t> _worldIdx;
    std::vector<unsigned char> _sdlVerts;  // SDL_Vertex storage
    std::vector<int> _sdlIdx;
    SDL_Texture* _batchTex = nullptr;
    int _batchBlend = 0;
    bool _batchOpen = false;
    bool _software = false;
    int _batchClip[4]{0, 0, 0, 0};
};

}  // namespace engine
