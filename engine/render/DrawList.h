#pragma once
// The frame's draw list: every sprite renderer, particle system, line and UI widget submits items into
// one list, which is then sorted and handed to a back end.
//
// Order: by `order` (a UI item takes its canvas's sorting order, a renderer its own sorting order, which
// already includes its layer's offset), then, among renderers of equal order, farther (larger world z)
// first, then by submission order, which is tree order (depth-first, siblings in order, the components of
// one object in order). Sorting never reorders items whose keys are equal.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

class Scene;
class TextBlock;

enum class DrawKind : std::uint8_t {
    Quad,    // `rect` textured with `texture` over `uv` (or untextured when texture is null)
    Sliced,  // 9-slice of `rect` with `border` (local units) over `uvBorder`
    Filled,  // part of `rect` by fillMethod/fillOrigin/fillAmount/fillClockwise
    Text,    // rasterised text (`text`), drawn as a quad of `rect` with its texture
    Mesh,    // triangles: `indexCount` indices from `firstIndex` into the list's vertices (world space)
};

struct DrawItem {
    DrawKind kind = DrawKind::Quad;
    Material material = Material::Normal;
    bool clipped = false;     // `clip` applies
    bool useDepth = false;    // renderers sort by world z among equal orders; UI items do not
    bool flipX = false, flipY = false;
    bool fillClockwise = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    std::uint8_t fillOrigin = 0;
    float fillAmount = 1;

    int order = 0;
    float depth = 0;          // world z
    std::uint32_t seq = 0;    // submission order, set by the list

    Affine2 transform{};      // local -> world
    Rect rect{};              // in local units
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};      // normalised, lower-left origin
    Color color = Color::White();
    Rect clip{};              // world space

    float border[4]{0, 0, 0, 0};    // sliced: left, bottom, right, top in local units
    float uvBorder[4]{0, 0, 0, 0};  // the same borders in uv units

    const TextBlock* text = nullptr;

    std::uint32_t firstIndex = 0, indexCount = 0;

    const Component* source = nullptr;  // the submitting component (hit tests, debugging)

    /// Sets texture (the material's variant), uv and, for a sprite with borders, the slice borders;
    /// `localUnitsPerPixel` converts sprite pixels to the item's local units (0.01 for a world sprite,
    /// 1 for a UI image under a canvas).
    void SetSprite(const Sprite* sprite, float localUnitsPerPixel);
    /// The four corners of `rect` in world space: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vec2 out[4]) const;
};

class DrawList {
public:
    DrawList();

    void Clear();
    /// A new item with its seq set; the reference is valid until the next Add.
    DrawItem& Add();
    /// Reserves `count` vertices; returns the index of the first. Mesh items index into vertices().
    std::uint32_t AddVertices(std::uint32_t count, Vertex** out);
    /// Appends indices (relative to `baseVertex`) and returns the index of the first.
    std::uint32_t AddIndices(std::span<const std::uint32_t> indices, std::uint32_t baseVertex);
    std::uint32_t AddIndices(std::uint32_t count, std::uint32_t** out);

    /// Computes the draw order; call once after all items are in.
    void Sort();

    std::span<const DrawItem> items() const { return _items; }
    std::span<DrawItem> items() { return _items; }
    size_t size() const { return _items.size(); }
    /// Item indices in draw order (after Sort).
    std::span<const std::uint32_t> drawOrder() const { return _order; }
    const DrawItem& operator[](size_t i) const { return _items[i]; }
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }

    Camera camera;                      // the world view; back ends set their own output size
    Color clearColor = Color::Black();  // the frame (letterbox bars are black)

private:
    struct Key {
        int order;
        float negDepth;
        std::uint32_t seq;
    };
    std::vector<DrawItem> _items;
    std::vector<std::uint32_t> _order;
    std::vector<Key> _keys;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

/// State inherited down the tree while collecting. The collector saves it before an object's components
/// submit and restores it after the object's subtree, so a canvas or mask changes it for its subtree only.
struct DrawState {
    int order = 0;          // sorting order for UI items (a canvas sets it)
    bool inCanvas = false;  // set by canvases
    bool clipped = false;
    Rect clip{};            // world-space clip for everything below (masks intersect it)
    float alpha = 1;        // group alpha (canvas groups multiply it); submitters apply it to their colour
};

class DrawContext {
public:
    DrawContext(DrawList& list) : list(list) {}

    /// A UI item: order from the state, clip from the state.
    DrawItem& AddUi(DrawKind kind, const Component& source);
    /// A renderer item: its own sorting order, sorted by world z among equals; clip from the state.
    DrawItem& AddRenderer(DrawKind kind, const Component& source, int sortingOrder, float worldZ);
    /// Narrows the clip of the rest of this subtree.
    void IntersectClip(const Rect& worldRect);

    DrawList& list;
    DrawState state;
};

/// Anything that draws: renderers and UI graphics. Submit runs in tree order for enabled components of
/// objects active in the hierarchy; it may also change `ctx.state` for the subtree (canvases, masks).
class Drawable : public Component {
public:
    virtual void Submit(DrawContext& ctx) = 0;
};

/// Fills `list` from the scene (cleared first) and sorts it.
void CollectDrawList(Scene& scene, DrawList& list);
/// The same for one subtree (with `state` as the inherited state).
void CollectDrawList(GameObject& root, DrawContext& ctx);

}  // namespace engine
