/*
 * Turns widget settings, read from JSON or set by code, into draw items, and answers whether a
 * world point falls on a widget. Graphic::Submit is the shared way in: it settles the canvas state
 * and final colour, skips what would not show, and calls the subclass's Draw, which adds the item.
 * Layout comes from the object's RectTransform, created on demand. Mask supplies one world rect
 * that serves both the drawing clip here and the hit test in the event system.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Geometry.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, hence the cast for bytes
        // above 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// UI units per sprite pixel: 100 pixels per unit gives 1, 50 gives 2, 200 gives 0.5. Zero or less
// counts as 1, which also avoids dividing by zero.
float UnitsPerPixel(const Sprite& s) { return s.pixelsPerUnit > 0 ? 100.0f / s.pixelsPerUnit : 1.0f; }

}  // namespace

// An unknown name is not an error here or in the two parsers below; each falls back to a default,
// here Simple.
ImageType ParseImageType(std::string_view n) {
    if (EqualsNoCase(n, "sliced")) return ImageType::Sliced;
    if (EqualsNoCase(n, "filled")) return ImageType::Filled;
    return ImageType::Simple;
}

FillMethod ParseFillMethod(std::string_view n) {
    if (EqualsNoCase(n, "horizontal")) return FillMethod::Horizontal;
    if (EqualsNoCase(n, "vertical")) return FillMethod::Vertical;
    if (EqualsNoCase(n, "radial90")) return FillMethod::Radial90;
    if (EqualsNoCase(n, "radial180")) return FillMethod::Radial180;
    return FillMethod::Radial360;
}

TextAnchor ParseTextAnchor(std::string_view n) {
    static constexpr std::pair<const char*, TextAnchor> kNames[] = {
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    for (const auto& [name, a] : kNames) {
        if (EqualsNoCase(n, name)) return a;
    }
    return TextAnchor::UpperLeft;
}

// --- Graphic ---

Graphic::Graphic() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void Graphic::Awake() { _rect = &EnsureRectTransform(gameObject()); }

RectTransform& Graphic::rectTransform() {
    // Makes the rect usable before Awake has run.
    if (!_rect) _rect = &EnsureRectTransform(gameObject());
    return *_rect;
}

Canvas* Graphic::canvas() const { return Canvas::Of(transform()); }

bool Graphic::Raycast(Vec2 world) { return rectTransform().ContainsWorldPoint(world); }

void Graphic::Submit(DrawContext& ctx) {
    // A canvas or group listed after this graphic on the same object still applies to it.
    const DrawState saved = ctx.state;
    bool after = false;
    for (const auto& cp : gameObject().components()) {
        Component* comp = cp.get();
        if (comp == this) {
            after = true;
            continue;
        }
        // Components listed before this one are passed over; only later ones are applied here, to
        // a state that is put back at the end.
        if (!after || !comp->enabled() || comp->IsDestroyed()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(comp)) canvas->Submit(ctx);
        if (auto* group = dynamic_cast<CanvasGroup*>(comp)) group->Submit(ctx);
    }
    Color c = _color * _tint;
    // With a colour alpha of 0.8, a tint alpha of 0.5 and a group alpha of 0.5 the result is 0.2.
    c.a *= ctx.state.alpha;
    bool hidden = false;
    // This stops only the drawing: Raycast does not look at it, so a hidden mask graphic can still
    // take hits.
    if (auto* mask = GetComponent<Mask>(); mask && mask->enabled() && !mask->showMaskGraphic()) hidden = true;
    if (ctx.state.inCanvas && !hidden && c.a > 0) Draw(ctx, c);
    // Without this, a canvas or group applied above would leak into whatever is submitted next.
    ctx.state = saved;
}

// Fields missing from the JSON leave the current values, so defaults come from the member
// initialisers.
void Graphic::Deserialize(const nlohmann::json& f) {
    ReadField(f, "color", _color);
    ReadField(f, "raycastTarget", _raycastTarget);
    std::string_view m;
    if (ReadField(f, "material", m)) _material = ParseMaterial(m);
}

// --- Image ---

void Image::SetSprite(std::string_view path) { _sprite = path.empty() ? nullptr : Sprites::Get(path); }

void Image::SetNativeSize() {
    // An override sprite counts here as well. A 64 by 32 sprite at 50 pixels per unit gives a size
    // of 128 by 64; with no sprite the size is left alone.
    const Sprite* s = activeSprite();
    if (!s) return;
    float k = UnitsPerPixel(*s);
    rectTransform().SetSizeDelta({static_cast<float>(s->rectW) * k, static_cast<float>(s->rectH) * k});
}

Rect Image::DrawRect() {
    Rect r = rectTransform().rect();
    const Sprite* s = activeSprite();
    if (!_preserveAspect || !s || s->rectW <= 0 || s->rectH <= 0 || r.w <= 0 || r.h <= 0) return r;
    float spriteAspect = static_cast<float>(s->rectW) / static_cast<float>(s->rectH);
    float rectAspect = r.w / r.h;
    Vec2 pivot = rectTransform().pivot();
    if (spriteAspect > rectAspect) {
        float h = r.w / spriteAspect;
        // The pivot shares out the spare height: 0 leaves y where it is, 1 moves the sprite by all
        // of it.
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    } else {
        // The sprite is narrower than the rect, so the height is kept and the spare width is
        // shared out by pivot.x.
        float w = r.h * spriteAspect;
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    }
    return r;
}

void Image::Draw(DrawContext& ctx, Color color) {
    const Sprite* s = activeSprite();
    DrawKind kind = DrawKind::Quad;
    if (_type == ImageType::Filled) {
        // An empty fill adds no item at all.
        if (_fillAmount <= 0) return;
        kind = DrawKind::Filled;
    } else if (_type == ImageType::Sliced && s && s->hasBorder()) {
        // Without a sprite, or with one that has no border, a sliced image stays a plain quad.
        kind = DrawKind::Sliced;
    }
    DrawItem& item = ctx.AddUi(kind, *this);
    item.material = _material;
    item.transform = transform().worldMatrix();
    // The sliced type takes the full rect even when drawn as a quad, so preserveAspect matters
    // only for the simple and filled types.
    item.rect = _type == ImageType::Sliced ? rectTransform().rect() : DrawRect();
    item.color = color;
    if (s) item.SetSprite(s, UnitsPerPixel(*s));
    if (kind == DrawKind::Filled) {
        item.fillMethod = _fillMethod;
        item.fillOrigin = static_cast<std::uint8_t>(_fillOrigin);
        item.fillAmount = _fillAmount;
        item.fillClockwise = _fillClockwise;
    }
}

void Image::Deserialize(const nlohmann::json& f) {
    Graphic::Deserialize(f);
    std::string_view text;
    if (ReadField(f, "sprite", text)) SetSprite(text);
    if (ReadField(f, "imageType", text)) _type = ParseImageType(text);
    if (ReadField(f, "fillMethod", text)) _fillMethod = ParseFillMethod(text);
    ReadField(f, "fillOrigin", _fillOrigin);
    // The read writes the member directly, past the clamp in SetFillAmount.
    if (ReadField(f, "fillAmount", _fillAmount)) _fillAmount = Clamp01(_fillAmount);
    ReadField(f, "fillClockwise", _fillClockwise);
    ReadField(f, "preserveAspect", _preserveAspect);
    bool native = false;
    // Comes after the sprite has been read, since the size is taken from it.
    if (ReadField(f, "nativeSize", native) && native) SetNativeSize();
}

// --- RawImage ---

void RawImage::SetNativeSize() {
    if (!_texture) return;
    // Counts only the part of the texture shown: 256 by 128 with a uv width of 0.5 and height of 1
    // gives 128 by 128.
    rectTransform().SetSizeDelta({_texture->width() * _uvRect.w, _texture->height() * _uvRect.h});
}

void RawImage::Draw(DrawContext& ctx, Color color) {
    DrawItem& item = ctx.AddUi(DrawKind::Quad, *this);
    item.material = _material;
    item.transform = transform().worldMatrix();
    item.rect = rectTransform().rect();
    item.texture = _texture;
    item.uv = _uvRect;
    item.color = color;
}

void RawImage::Deserialize(const nlohmann::json& f) {
    Graphic::Deserialize(f);
    std::string_view path;
    if (ReadField(f, "texture", path)) _texture = path.empty() ? nullptr : Textures::Load(path);
    if (auto it = f.find("uvRect"); it != f.end()) {
        std::vector<float> v;
        FromJson(*it, v);
        // A wrong count is rejected before the rect is touched, so v[0] to v[3] always exist
        // below.
        if (v.size() != 4) throw std::invalid_argument("\"uvRect\" must be [x, y, w, h]");
        _uvRect = {v[0], v[1], v[2], v[3]};
    }
}

// --- UiLineRenderer ---

UiLineRenderer::UiLineRenderer() { _raycastTarget = false; }

void UiLineRenderer::SetPosition(int index, Vec2 p) {
    // An index out of range is ignored and does not grow the line; set the count first.
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

void UiLineRenderer::Draw(DrawContext& ctx, Color color) {
    const int n = positionCount();
    if (n < 2) return;
    _strip.clear();  // keeps its capacity: steady frames do not allocate
    // A loop repeats the first point at the end: three points give 0, 1, 2, 0.
    for (int i = 0; i < (loop ? n + 1 : n); ++i) _strip.push_back(positions[static_cast<size_t>(i % n)]);
    // Built in local UI units (widths too), then mapped to world units.
    const LineStripStyle style{startWidth, endWidth, startColor, endColor, color,
                               sprite ? sprite->uvRect() : Rect{0, 0, 1, 1}};
    // The world matrix is applied while the strip is built, so the item below sets no transform
    // and only names its range of indices.
    const LineStripRange range = AddLineStrip(ctx.list, _strip, transform().worldMatrix(), style);
    if (range.indexCount == 0) return;
    DrawItem& it = ctx.AddUi(DrawKind::Mesh, *this);
    it.material = _material;
    it.texture = sprite ? sprite->TextureFor(_material) : nullptr;
    it.firstIndex = range.firstIndex;
    it.indexCount = range.indexCount;
}

void UiLineRenderer::Deserialize(const nlohmann::json& f) {
    Graphic::Deserialize(f);
    ReadField(f, "positions", positions);
    ReadField(f, "loop", loop);
    float w = 0;
    // Read before the separate ends, which can then override it: width 4 with endWidth 1 gives a
    // line from 4 to 1. lineColor works the same way below.
    if (ReadField(f, "width", w)) startWidth = endWidth = w;
    ReadField(f, "startWidth", startWidth);
    ReadField(f, "endWidth", endWidth);
    Color c;
    if (ReadField(f, "lineColor", c)) startColor = endColor = c;
    ReadField(f, "startColor", startColor);
    ReadField(f, "endColor", endColor);
    std::string_view path;
    if (ReadField(f, "sprite", path)) sprite = path.empty() ? nullptr : Sprites::Get(path);
}

// --- Text ---

Text::Text() : _block(std::make_unique<TextBlock>()) {}
Text::~Text() = default;

void Text::SetBestFit(bool v, float minSize, float maxSize) {
    _bestFit = v;
    _minSize = minSize;
    _maxSize = maxSize;
    // The size limits are not part of the cache check in FitSize, so the cached size has to be
    // dropped here.
    _fitFor = -1;
}

// Shared by measuring and drawing, so that a size found by best fit matches what is shown.
TextStyle Text::StyleAt(float size) const {
    TextStyle st;
    st.fontSize = size;
    // The raster keeps the colour opaque so that fades only change the item alpha.
    st.color = {_color.r, _color.g, _color.b, 1};
    st.bold = _bold;
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, 5 % 3 = 2 gives Right
    // and 5 / 3 = 1 gives Middle.
    int a = static_cast<int>(_alignment);
    st.hAlign = a % 3 == 0 ? HAlign::Left : a % 3 == 1 ? HAlign::Center : HAlign::Right;
    st.vAlign = a / 3 == 0 ? VAlign::Top : a / 3 == 1 ? VAlign::Middle : VAlign::Bottom;
    st.wrap = _wrap;
    st.lineSpacing = _lineSpacing;
    st.richText = _richText;
    return st;
}

// Returns the set size, or under best fit the largest whole size that fits. With limits 10 and 40
// it tries 40, 39 and so on; if none fits, the lower limit is used and the text may overflow.
float Text::FitSize(const Rect& r) {
    if (!_bestFit) return _fontSize;
    // A negative _fitFor means nothing is cached yet.
    if (_fitText == _text && _fitRect == r.size() && _fitFor >= 0) return _fitFor;
    // Limits given in the wrong order still work.
    float lo = std::min(_minSize, _maxSize), hi = std::max(_minSize, _maxSize);
    float best = lo;
    // Whole sizes from the top down; texts are short, and the result is cached until they change.
    for (float s = std::floor(hi); s >= lo; s -= 1) {
        Vec2 need = MeasureText(_text, StyleAt(s), _wrap ? r.w : 0);
        // Half a unit of slack lets a text that is over by a small fraction keep its size.
        if (need.x <= r.w + 0.5f && need.y <= r.h + 0.5f) {
            best = s;
            break;
        }
    }
    _fitText = _text;
    _fitRect = r.size();
    _fitFor = best;
    return best;
}

// Wrapped text is measured at the rect's current width, so the height answers for that width;
// under best fit the fitted size is used.
Vec2 Text::preferredSize() {
    Rect r = rectTransform().rect();
    return MeasureText(_text, StyleAt(FitSize(r)), _wrap ? r.w : 0);
}

void Text::Draw(DrawContext& ctx, Color color) {
    if (_text.empty()) return;
    Rect r = rectTransform().rect();
    _shownSize = FitSize(r);
    _block->Set(_text, StyleAt(_shownSize), _wrap ? r.w : 0);
    // The text's own red, green and blue are already in the style, so only the tint's are passed
    // here, or the colour would apply twice. The alpha is the final one, with colour, tint and
    // groups included.
    _block->Submit(ctx, *this, transform().worldMatrix(), r, {_tint.r, _tint.g, _tint.b, color.a});
}

void Text::Deserialize(const nlohmann::json& f) {
    Graphic::Deserialize(f);
    ReadField(f, "text", _text);
    ReadField(f, "fontSize", _fontSize);
    std::string_view a;
    if (ReadField(f, "alignment", a)) _alignment = ParseTextAnchor(a);
    ReadField(f, "wrap", _wrap);
    ReadField(f, "lineSpacing", _lineSpacing);
    ReadField(f, "bold", _bold);
    ReadField(f, "richText", _richText);
    ReadField(f, "bestFit", _bestFit);
    ReadField(f, "minSize", _minSize);
    ReadField(f, "maxSize", _maxSize);
    // Gives shownFontSize a value before the first draw.
    _shownSize = _fontSize;
}

// --- Mask ---

Mask::Mask() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

// The result is the upright box around the four corners, so a rotated mask clips to more than its
// shape: a square of side 100 turned by 45 degrees gives a box about 141 wide. Without a
// RectTransform it is a default Rect.
Rect Mask::WorldClipRect() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    Vec3 c[4];
    rt->GetWorldCorners(c);
    Vec2 mn = c[0].xy(), mx = c[0].xy();
    for (const Vec3& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

// Intersecting means a nested mask can only narrow the clip already in force.
void Mask::Submit(DrawContext& ctx) { ctx.IntersectClip(WorldClipRect()); }

void Mask::Deserialize(const nlohmann::json& f) { ReadField(f, "showMaskGraphic", _showMaskGraphic); }

}  // namespace engine
