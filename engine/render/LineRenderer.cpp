#include "engine/render/LineRenderer.h"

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
    float w = 0;
    if (ReadField(fields, "width", w)) SetWidth(w);
    ReadField(fields, "startWidth", startWidth);
    ReadField(fields, "endWidth", endWidth);
    Color c;
    if (ReadField(fields, "color", c)) SetColor(c);
    ReadField(fields, "startColor", startColor);
    ReadField(fields, "endColor", endColor);
    std::string path;
    if (ReadField(fields, "sprite", path)) sprite = path.empty() ? nullptr : Sprites::Get(path);
}

void LineRenderer::Submit(DrawContext& ctx) {
    const int n = positionCount();
    if (n < 2) return;
    const Transform& t = transform();
    const Affine2& m = t.worldMatrix();
    const int pts = loop ? n + 1 : n;
    auto world = [&](int i) {
        Vec2 p = positions[static_cast<size_t>(i % n)].xy();
        return useWorldSpace ? p : m.Apply(p);
    };
    // Segment lengths for the colour, width and u ramps.
    float total = 0;
    for (int i = 1; i < pts; ++i) total += Vec2::Distance(world(i - 1), world(i));
    if (total <= 0) return;

    Vertex* v = nullptr;
    const std::uint32_t first = ctx.list.AddVertices(static_cast<std::uint32_t>(pts * 2), &v);
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    float along = 0;
    for (int i = 0; i < pts; ++i) {
        Vec2 p = world(i);
        if (i > 0) along += Vec2::Distance(world(i - 1), p);
        Vec2 dPrev = i > 0 ? (p - world(i - 1)).Normalized() : Vec2{};
        Vec2 dNext = i + 1 < pts ? (world(i + 1) - p).Normalized() : Vec2{};
        Vec2 dir = (dPrev + dNext).Normalized();
        if (dir.SqrLength() == 0) dir = dNext.SqrLength() > 0 ? dNext : dPrev;
        Vec2 normal{-dir.y, dir.x};
        // Mitre joins, limited so sharp turns do not spike.
        float scale = 1;
        if (i > 0 && i + 1 < pts) {
            float c = Vec2::Dot(normal, Vec2{-dPrev.y, dPrev.x});
            scale = 1.0f / std::max(0.5f, c);
        }
        float f = along / total;
        float w = (startWidth + (endWidth - startWidth) * f) * 0.5f * scale;
        Color c = Color::Lerp(startColor, endColor, f);
        float u = uv.x + uv.w * f;
        v[2 * i] = {p + normal * w, c, {u, uv.y + uv.h}};
        v[2 * i + 1] = {p - normal * w, c, {u, uv.y}};
    }
    std::uint32_t* idx = nullptr;
    const std::uint32_t firstIndex = ctx.list.AddIndices(static_cast<std::uint32_t>((pts - 1) * 6), &idx);
    for (int i = 0; i + 1 < pts; ++i) {
        std::uint32_t a = first + 2 * i, b = a + 1, c = a + 2, d = a + 3;
        const std::uint32_t q[6] = {a, b, d, a, d, c};
        for (int k = 0; k < 6; ++k) idx[6 * i + k] = q[k];
    }
    DrawItem& it = ctx.AddRenderer(DrawKind::Mesh, *this, sortingOrder, t.position().z);
    it.material = material;
    it.texture = sprite ? sprite->TextureFor(material) : nullptr;
    it.firstIndex = firstIndex;
    it.indexCount = static_cast<std::uint32_t>((pts - 1) * 6);
}

}  // namespace engine
