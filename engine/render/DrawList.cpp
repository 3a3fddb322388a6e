/*
 * Builds a frame's draw list by walking the scene tree and letting Drawable components append
 * items, then sorts an index over them. DrawContext stamps inherited order and clip onto new
 * items, while DrawList owns the items and the shared vertex and index buffers that mesh items
 * refer to. Items stay where they were added; only the index array is reordered, so it must be
 * sorted again after items are added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Ignores case by lowering `name` only, so the words compared against must be lower case. An empty
// or unknown name gives Normal.
Material ParseMaterial(std::string_view name) {
    auto eq = [&](std::string_view want) {
        if (name.size() != want.size()) return false;
        for (size_t i = 0; i < name.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(name[i])) != want[i]) return false;
        }
        return true;
    };
    if (eq("grey") || eq("gray")) return Material::Grey;
    if (eq("additive") || eq("add")) return Material::Additive;
    return Material::Normal;
}

const char* MaterialName(Material m) {
    switch (m) {
        case Material::Grey: return "Grey";
        case Material::Additive: return "Additive";
        default: return "Normal";
    }
}

// Set `material` first, because it selects the texture variant here. A null sprite clears only the
// texture, and a sprite without borders leaves the border arrays as they were.
void DrawItem::SetSprite(const Sprite* sprite, float localUnitsPerPixel) {
    if (!sprite) {
        texture = nullptr;
        return;
    }
    texture = sprite->TextureFor(material);
    uv = sprite->uvRect();
    if (sprite->hasBorder()) {
        float tw = sprite->texture ? static_cast<float>(sprite->texture->width()) : 1.0f;
        float th = sprite->texture ? static_cast<float>(sprite->texture->height()) : 1.0f;
        // A 20-pixel border at 0.01 units per pixel becomes 0.2 local units; on a 200-pixel-wide
        // texture its uv share is 0.1.
        for (int i = 0; i < 4; ++i) border[i] = sprite->border[i] * localUnitsPerPixel;
        uvBorder[0] = sprite->border[0] / tw;
        uvBorder[1] = sprite->border[1] / th;
        uvBorder[2] = sprite->border[2] / tw;
        uvBorder[3] = sprite->border[3] / th;
    }
}

void DrawItem::WorldCorners(Vec2 out[4]) const {
    out[0] = transform.Apply({rect.x, rect.y});
    out[1] = transform.Apply({rect.x, rect.yMax()});
    out[2] = transform.Apply({rect.xMax(), rect.yMax()});
    out[3] = transform.Apply({rect.xMax(), rect.y});
}

namespace {
// Grow geometrically even when a cleared vector is refilled in one step, so a slowly rising peak
// stops allocating soon.
template <class V>
void Grow(V& v, size_t needed) {
    if (needed > v.capacity()) v.reserve(std::max(needed, v.capacity() * 2));
}
}  // namespace

DrawList::DrawList() {
    _items.reserve(256);
    _order.reserve(256);
    _keys.reserve(256);
}

// Clearing keeps the vectors' capacity for the next fill. The camera and clear colour are not
// reset.
void DrawList::Clear() {
    _items.clear();
    _order.clear();
    _keys.clear();
    _vertices.clear();
    _indices.clear();
}

DrawItem& DrawList::Add() {
    _items.emplace_back();
    _items.back().seq = static_cast<std::uint32_t>(_items.size() - 1);
    return _items.back();
}

// The pointer in `out` holds only until the vertex buffer next grows, so fill the vertices before
// reserving more. The returned index stays usable until Clear.
std::uint32_t DrawList::AddVertices(std::uint32_t count, Vertex** out) {
    auto first = static_cast<std::uint32_t>(_vertices.size());
    Grow(_vertices, _vertices.size() + count);
    _vertices.resize(_vertices.size() + count);
    *out = _vertices.data() + first;
    return first;
}

std::uint32_t DrawList::AddIndices(std::span<const std::uint32_t> indices, std::uint32_t baseVertex) {
    auto first = static_cast<std::uint32_t>(_indices.size());
    Grow(_indices, _indices.size() + indices.size());
    // Stored indices are absolute in the list: 0, 1, 2 with base 8 become 8, 9, 10.
    for (auto i : indices) _indices.push_back(i + baseVertex);
    return first;
}

std::uint32_t DrawList::AddIndices(std::uint32_t count, std::uint32_t** out) {
    auto first = static_cast<std::uint32_t>(_indices.size());
    Grow(_indices, _indices.size() + count);
    _indices.resize(_indices.size() + count);
    *out = _indices.data() + first;
    return first;
}

void DrawList::Sort() {
    const size_t n = _items.size();
    Grow(_keys, n);
    Grow(_order, n);
    _keys.resize(n);
    _order.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const DrawItem& it = _items[i];
        // Negating depth lets one ascending sort put farther items first: z 5 gives -5, ahead of
        // -2 for z 2. An item without depth uses 0, so it sorts like a renderer at z 0 when orders
        // match.
        _keys[i] = {it.order, it.useDepth ? -it.depth : 0.0f, it.seq};
        _order[i] = static_cast<std::uint32_t>(i);
    }
    // Keys are unique through seq, so an unstable sort still keeps equal (order, depth) in tree order.
    std::sort(_order.begin(), _order.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Key& x = _keys[a];
        const Key& y = _keys[b];
        if (x.order != y.order) return x.order < y.order;
        if (x.negDepth != y.negDepth) return x.negDepth < y.negDepth;
        return x.seq < y.seq;
    });
}

// Group alpha is not applied here; the submitter multiplies it into its colour.
DrawItem& DrawContext::AddUi(DrawKind kind, const Component& source) {
    DrawItem& it = list.Add();
    it.kind = kind;
    it.order = state.order;
    it.clipped = state.clipped;
    it.clip = state.clip;
    it.source = &source;
    return it;
}

DrawItem& DrawContext::AddRenderer(DrawKind kind, const Component& source, int sortingOrder, float worldZ) {
    DrawItem& it = list.Add();
    it.kind = kind;
    it.order = sortingOrder;
    it.useDepth = true;
    it.depth = worldZ;
    it.clipped = state.clipped;
    it.clip = state.clip;
    it.source = &source;
    return it;
}

void DrawContext::IntersectClip(const Rect& worldRect) {
    // The first clip replaces the stored rect, which means nothing until `clipped` is set. Later
    // ones can only shrink it.
    state.clip = state.clipped ? Rect::Intersect(state.clip, worldRect) : worldRect;
    state.clipped = true;
}

void CollectDrawList(GameObject& root, DrawContext& ctx) {
    if (!root.activeInHierarchy()) return;
    // Components submit before children, so their state changes reach later components of this
    // object and its whole subtree. Restoring the copy afterwards keeps them from siblings.
    const DrawState saved = ctx.state;
    for (const auto& c : root.components()) {
        // Skipping a component does not skip the object's children.
        if (!c->enabled() || c->IsDestroyed()) continue;
        if (auto* d = ComponentCast<Drawable>(c.get())) d->Submit(ctx);
    }
    for (Transform* child : root.transform().children()) CollectDrawList(child->gameObject(), ctx);
    ctx.state = saved;
}

void CollectDrawList(Scene& scene, DrawList& list) {
    list.Clear();
    DrawContext ctx(list);
    for (GameObject* root : scene.roots()) CollectDrawList(*root, ctx);
    list.Sort();
}

}  // namespace engine
