/*
 * Draws a list of points as one coloured ribbon, rebuilt on each Submit. Submit converts the
 * points to 2D world units in a reused buffer, lets AddLineStrip build the triangles, then adds
 * one mesh item that refers to the returned index range. Deserialize and the setters only change
 * fields, which the next Submit reads.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Geometry.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

LineRenderer::LineRenderer() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::Deserialize(const nlohmann::json& fields) {
    Renderer::Deserialize(fields);
    ReadField(fields, "positions", positions);
    ReadField(fields, "useWorldSpace", useWorldSpace);
    ReadField(fields, "loop", loop);
    // The shorthand is read first so that the specific keys can override it: width 0.2 with
    // endWidth 0 tapers from 0.2 to 0.
    float w = 0;
    if (ReadField(fields, "width", w)) SetWidth(w);
    ReadField(fields, "startWidth", startWidth);
    ReadField(fields, "endWidth", endWidth);
    Color c;
    if (ReadField(fields, "color", c)) SetColor(c);
    ReadField(fields, "startColor", startColor);
    ReadField(fields, "endColor", endColor);
    std::string_view path;
    if (ReadField(fields, "sprite", path)) sprite = path.empty() ? nullptr : Sprites::Get(path);
}

void LineRenderer::Submit(DrawContext& ctx) {
    const int n = positionCount();
    if (n < 2) return;
    const Transform& t = transform();
    const Affine2& m = t.worldMatrix();
    _strip.clear();  // keeps its capacity: steady frames do not allocate
    // A loop visits index 0 again at the end: three points give 0, 1, 2, 0.
    for (int i = 0; i < (loop ? n + 1 : n); ++i) {
        Vec2 p = positions[static_cast<size_t>(i % n)].xy();
        _strip.push_back(useWorldSpace ? p : m.Apply(p));
    }
    const LineStripStyle style{startWidth, endWidth, startColor, endColor, Color::White(),
                               sprite ? sprite->uvRect() : Rect{0, 0, 1, 1}};
    // The points are already in world units; passing m here would apply it twice.
    const LineStripRange range = AddLineStrip(ctx.list, _strip, Affine2{}, style);
    if (range.indexCount == 0) return;
    DrawItem& it = ctx.AddRenderer(DrawKind::Mesh, *this, sortingOrder, t.position().z);
    it.material = material;
    it.texture = sprite ? sprite->TextureFor(material) : nullptr;
    it.firstIndex = range.firstIndex;
    it.indexCount = range.indexCount;
}

}  // namespace engine
