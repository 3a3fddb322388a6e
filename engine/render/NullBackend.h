#pragma once
// Records what would be drawn, for tests and headless runs.
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend : public RenderBackend {
public:
    explicit NullBackend(int width = 1080, int height = 1920) : _w(width), _h(height) {}

    void Render(const DrawList& list) override;
    int width() const override { return _w; }
    int height() const override { return _h; }
    /// No pixels here: logs an error and returns false.
    bool SaveScreenshot(const std::string& path) override;

    /// Off by default so headless runs cost nothing; tests turn it on.
    bool record = false;
    /// The last frame's items in draw order (copies), when recording.
    const std::vector<DrawItem>& items() const { return _items; }
    /// World-space triangles (3 vertices each) of recorded item `i`, tessellated as a back end would.
    std::vector<Vertex> Triangles(size_t i) const;
    int frames() const { return _frames; }

private:
    int _w, _h;
    int _frames = 0;
    std::vector<DrawItem> _items;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
