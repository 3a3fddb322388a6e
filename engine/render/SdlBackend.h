#pragma once
// SDL_Renderer back end: every item becomes SDL_RenderGeometry triangles; consecutive items with the
// same texture, blend mode and clip are drawn in one call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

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
        int w = 0, h = 0;
    };
    SDL_Texture* TextureOf(const Texture* texture, Material material);
    void Flush();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    std::vector<TexEntry> _textures;  // open-addressed by serial
    size_t _textureCount = 0;
    int _drawCalls = 0;
    // Batch being gathered.
    std::vector<float> _xy;
    std::vector<int> _rgba;
    std::vector<float> _uv;
    std::vector<std::uint8_t> _colors;
    std::vector<int> _batchIndices;
    struct SdlVertexBuf;
    std::unique_ptr<SdlVertexBuf> _buf;
    SDL_Texture* _batchTex = nullptr;
    int _batchBlend = 0;
    bool _batchClipped = false;
    int _clipX = 0, _clipY = 0, _clipW = 0, _clipH = 0;
};

}  // namespace engine
