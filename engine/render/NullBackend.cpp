/*
 * Counts frames and, when recording, copies each draw list so that its items can be turned into
 * triangles after the frame.
 */
#include "engine/render/NullBackend.h"

#include "engine/io/Log.h"
#include "engine/render/Geometry.h"

namespace engine {

void NullBackend::Render(const DrawList& list) {
    ++_frames;
    if (!record) return;
    _items.clear();
    // Recorded mesh items refer to their geometry by index range, so the whole vertex and index
    // buffers are kept with them.
    _vertices.assign(list.vertices().begin(), list.vertices().end());
    _indices.assign(list.indices().begin(), list.indices().end());
    for (std::uint32_t i : list.drawOrder()) _items.push_back(list[i]);
}

bool NullBackend::SaveScreenshot(const std::string& path) {
    Log::Error("screenshot needs an SDL back end: " + path);
    return false;
}

std::vector<Vertex> NullBackend::Triangles(size_t i) const {
    std::vector<Vertex> out;
    if (i >= _items.size()) return out;
    // A stand-in list holding the recorded mesh data, so Mesh items tessellate too.
    DrawList tmp;
    if (!_vertices.empty()) {
        Vertex* v = nullptr;
        tmp.AddVertices(static_cast<std::uint32_t>(_vertices.size()), &v);
        std::copy(_vertices.begin(), _vertices.end(), v);
        // The vertices sit at the start of the new list, so the recorded indices stay valid with a
        // base of 0.
        tmp.AddIndices(_indices, 0);
    }
    std::vector<Vertex> verts;
    std::vector<std::uint32_t> idx;
    Tessellate(_items[i], &tmp, verts, idx);
    for (auto k : idx) out.push_back(verts[k]);
    return out;
}

}  // namespace engine
