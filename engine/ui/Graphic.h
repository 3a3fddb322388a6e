#pragma once
// UI graphics: the widgets that draw into a canvas and take pointer hits over their rect.
//
// Every graphic draws with its colour times a tint (which selectables set for their transition) times
// the alpha of the canvas groups above it, in the canvas's sorting order and tree order. A graphic with
// `raycastTarget` catches pointer hits over its rect (inside any mask above it), whether or not it is
// visible; an object without a graphic is never hit.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Drawable {
public:
    Graphic();

    Color color() const { return _color; }
    virtual void SetColor(Color c) { _color = c; }
    void SetAlpha(float a) { SetColor({_color.r, _color.g, _color.b, a}); }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    Material material() const { return _material; }
    void SetMaterial(Material m) { _material = m; }
    /// Colour multiplier owned by a selectable's transition, apart from the colour the game sets.
    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }

    RectTransform& rectTransform();
    Canvas* canvas() const;
    /// True when `world` falls on this graphic (its rect by default).
    virtual bool Raycast(Vec2 world);

    void Submit(DrawContext& ctx) final;
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

protected:
    /// Adds this graphic's items; `color` already includes the tint and the group alpha.
    virtual void Draw(DrawContext& ctx, Color color) = 0;

    Color _color = Color::White();
    Color _tint = Color::White();
    Material _material = Material::Normal;
    bool _raycastTarget = true;
    RectTransform* _rect = nullptr;
};

/// An invisible graphic that only catches pointer hits over its rect (a touch area).
class RaycastArea : public Graphic {
protected:
    void Draw(DrawContext&, Color) override {}
};

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    const Sprite* sprite() const { return _sprite; }
    void SetSprite(const Sprite* s) { _sprite = s; }
    /// Looks the sprite up by "Atlas/name" path; an unknown path leaves no sprite (logged once).
    void SetSprite(std::string_view path);
    const Sprite* overrideSprite() const { return _override; }
    /// A sprite shown instead of `sprite` while set (sprite-swap transitions).
    void SetOverrideSprite(const Sprite* s) { _override = s; }
    const Sprite* activeSprite() const { return _override ? _override : _sprite; }

    ImageType type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float v) { _fillAmount = Clamp01(v); }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }
    /// Sizes the rect to the sprite's pixels (one UI unit per pixel at 100 pixels per unit).
    void SetNativeSize();
    /// The rect the sprite is drawn in (the rect, narrowed when preserving the aspect).
    Rect DrawRect();

    void Deserialize(const nlohmann::json& fields) override;

protected:
    void Draw(DrawContext& ctx, Color color) override;

private:
    const Sprite* _sprite = nullptr;
    const Sprite* _override = nullptr;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

class RawImage : public Graphic {
public:
    const Texture* texture() const { return _texture; }
    void SetTexture(const Texture* t) { _texture = t; }
    /// Normalised, lower-left origin; values outside 0..1 repeat the texture.
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect r) { _uvRect = r; }
    void SetNativeSize();

    void Deserialize(const nlohmann::json& fields) override;

protected:
    void Draw(DrawContext& ctx, Color color) override;

private:
    const Texture* _texture = nullptr;
    Rect _uvRect{0, 0, 1, 1};
};

/// A polyline drawn in the canvas (in its sorting order and tree order), points in the object's local
/// UI units; for countdown paths and guides. Not a raycast target unless asked.
class UiLineRenderer : public Graphic {
public:
    UiLineRenderer();
    std::vector<Vec2> positions;
    bool loop = false;
    float startWidth = 4, endWidth = 4;  // UI units
    Color startColor = Color::White(), endColor = Color::White();
    const Sprite* sprite = nullptr;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    void SetPosition(int index, Vec2 p);
    void SetWidth(float w) { startWidth = endWidth = w; }

    void Deserialize(const nlohmann::json& fields) override;

protected:
    void Draw(DrawContext& ctx, Color color) override;

private:
    std::vector<Vec2> _strip;  // the frame's points, reused
};

/// Text alignment names as screen resources write them ("UpperLeft" ... "LowerRight").
enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return _text; }
    /// Copied into the text's own buffer, which keeps its capacity: a changing counter allocates nothing.
    void SetText(std::string_view text) { _text.assign(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float s) { _fontSize = s; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    bool wrap() const { return _wrap; }
    void SetWrap(bool v) { _wrap = v; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float v) { _lineSpacing = v; }
    bool bold() const { return _bold; }
    void SetBold(bool v) { _bold = v; }
    bool richText() const { return _richText; }
    void SetRichText(bool v) { _richText = v; }
    /// Best fit: the largest size in [minSize, maxSize] at which the text fits its rect.
    bool bestFit() const { return _bestFit; }
    void SetBestFit(bool v, float minSize = 10, float maxSize = 40);
    /// The size used at the last draw (best fit may shrink it).
    float shownFontSize() const { return _shownSize; }
    Vec2 preferredSize();
    float preferredWidth() { return preferredSize().x; }
    float preferredHeight() { return preferredSize().y; }

    void Deserialize(const nlohmann::json& fields) override;

protected:
    void Draw(DrawContext& ctx, Color color) override;

private:
    TextStyle StyleAt(float size) const;
    float FitSize(const Rect& r);

    std::string _text;
    float _fontSize = 28;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    float _lineSpacing = 1;
    bool _bold = false;
    bool _richText = true;
    bool _bestFit = false;
    float _minSize = 10, _maxSize = 40;
    float _shownSize = 28;
    // best-fit cache
    std::string _fitText;
    Vec2 _fitRect{-1, -1};
    float _fitFor = -1;
    std::unique_ptr<TextBlock> _block;
};

/// Clips the children of its object to its rect (axis-aligned in world space), for drawing and hits.
/// With `showMaskGraphic` false the graphic on the same object is not drawn.
class Mask : public Drawable {
public:
    Mask();
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool v) { _showMaskGraphic = v; }
    /// The world rect children are clipped to.
    Rect WorldClipRect() const;

    void Submit(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool _showMaskGraphic = true;
};

ImageType ParseImageType(std::string_view name);
FillMethod ParseFillMethod(std::string_view name);
TextAnchor ParseTextAnchor(std::string_view name);

}  // namespace engine
