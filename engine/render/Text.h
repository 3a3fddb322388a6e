#pragma once
// Text: fonts by language, rich-text colour tags, layout (wrapping, alignment, line spacing) and a
// cached raster per text block.
//
// Sizes are in local units: a font size of 40 under a canvas is 40 UI units tall. Rasters are made at
// `Fonts::rasterScale` pixels per local unit and drawn scaled, so a text that does not change is
// rasterised once.
//
// Rich text: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, nested. A tag that is malformed or
// unmatched is shown as plain text.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFamily : std::uint8_t { Latin, Cjk };

class Fonts {
public:
    /// Picks the default family from a language code: Chinese ("zh", "cn", "zh-TW", "traditional" ...)
    /// and Korean ("ko", "korean") use the CJK font, every other language the Latin one.
    static void SetLanguage(std::string_view code);
    static FontFamily FamilyForLanguage(std::string_view code);
    static FontFamily defaultFamily();
    /// Font files; defaults are DejaVu Sans (Latin, Cyrillic) and WenQuanYi Micro Hei (CJK, Hangul),
    /// overridable here or by CELLBURST_FONT_LATIN / CELLBURST_FONT_CJK / CELLBURST_FONT_LATIN_BOLD.
    static void SetFontPath(FontFamily family, std::string path, bool bold = false);
    static const std::string& FontPath(FontFamily family, bool bold = false);
    /// Multiplier of raster pixels per local unit (1 by default).
    static void SetRasterScale(float scale);
    static float rasterScale();
    /// The open font at a pixel size; null (logged once per file) when the file cannot be opened.
    static TTF_Font* Get(FontFamily family, bool bold, int pixelSize);
    /// Closes every font (and TTF when it was opened here).
    static void Shutdown();
};

struct TextStyle {
    float fontSize = 14;       // local units
    Color color = Color::White();
    bool bold = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;          // wrap at the rect's width
    float lineSpacing = 1;     // multiplier of the font's line height
    bool richText = true;
    bool operator==(const TextStyle&) const = default;
};

/// A stretch of plain text (byte offsets) with its colour from tags.
struct ColorRun {
    std::uint32_t begin = 0, end = 0;
    Color color;
    bool operator==(const ColorRun&) const = default;
};

/// Strips well-formed colour tags from `source` into `plain`; `runs` receives the tagged stretches
/// (innermost colour wins). Text outside every tag has no run. Never fails.
void ParseRichText(std::string_view source, std::string& plain, std::vector<ColorRun>& runs);

struct TextLine {
    std::uint32_t begin = 0, end = 0;  // bytes of the plain text, without the line break
    float width = 0;                   // local units
};

struct TextLayout {
    std::string plain;
    std::vector<ColorRun> runs;
    std::vector<TextLine> lines;
    float width = 0, height = 0;       // the laid-out block in local units
    float lineHeight = 0;              // distance between baselines, spacing included
    FontFamily family = FontFamily::Latin;
    int pixelSize = 0;                 // raster font size
};

/// Lays out `text` for `style`; `wrapWidth` <= 0 means no wrapping. Returns false when no font is
/// available (the layout is then empty).
bool LayoutText(std::string_view text, const TextStyle& style, float wrapWidth, TextLayout& out);
/// The size a text needs (no wrapping when wrapWidth <= 0).
Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);

/// One text with its layout and raster, re-made only when the text, style or width changes.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    /// Returns true when something changed (the layout and raster are then re-made lazily).
    bool Set(std::string_view text, const TextStyle& style, float wrapWidth);
    const std::string& text() const { return _text; }
    const TextStyle& style() const { return _style; }
    const TextLayout& layout();
    /// Width and height the text needs at the current width.
    Vec2 preferredSize() { return {layout().width, layout().height}; }
    /// The raster (null for empty text or no font); made when dirty.
    const Texture* texture();
    /// True when the item colour should tint the raster (no colour tags); otherwise the raster holds
    /// the colours and only the alpha of the item colour applies.
    bool tintable() const { return _tintable; }
    /// Times the raster was made (tests check that unchanged text is not re-made).
    int rasterCount() const { return _rasterCount; }

    /// Adds a Text item placing the block in `rect` (local units of `transform`) by its alignment.
    /// `color` multiplies the style colour; null when there is nothing to draw.
    DrawItem* Submit(DrawContext& ctx, const Component& source, const Affine2& transform, const Rect& rect,
                     Color color = Color::White());
    /// The same as a renderer item (sorting order and world z).
    DrawItem* SubmitRenderer(DrawContext& ctx, const Component& source, const Affine2& transform,
                             const Rect& rect, int sortingOrder, float worldZ, Color color = Color::White());

private:
    DrawItem* Place(DrawItem& item, const Affine2& transform, const Rect& rect, Color color);
    void Rasterise();
    std::string _text;
    TextStyle _style;
    float _wrapWidth = 0;
    TextLayout _layout;
    bool _layoutDirty = true;
    bool _rasterDirty = true;
    bool _tintable = true;
    int _rasterCount = 0;
    std::unique_ptr<Texture> _texture;
};

}  // namespace engine
