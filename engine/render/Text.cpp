/*
 * Strings and styles become measured lines here, then a cached raster, then a draw item placed in
 * a rectangle. LayoutText strips the colour tags, picks a font family from the characters and
 * records each line as a byte range of the stripped text. TextBlock holds one such layout and its
 * texture, and its dirty flags put the work off until the layout or raster is asked for. Font
 * paths, open fonts, default family and raster scale form one process-wide state behind Fonts.
 * Measuring and wrapping run in raster pixels, and the results are divided by the raster scale to
 * give local units.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

// `open` is keyed by family, bold flag and pixel size and owns the fonts in it. `failed` holds the
// paths whose error was already logged, plus the key "TTF" for a failed library start. It only
// silences repeated messages: Get still tries to open the file on each call.
struct FontState {
    std::string paths[2][2];  // [family][bold]
    FontFamily family = FontFamily::Latin;
    float rasterScale = 1;
    bool ttfOpenedHere = false;
    std::map<std::tuple<int, int, int>, TTF_Font*> open;
    std::set<std::string> failed;
    FontState() {
        // A variable that is set but empty counts as unset, so the default path applies.
        auto env = [](const char* name, const char* def) {
            const char* v = std::getenv(name);
            return std::string(v && *v ? v : def);
        };
        paths[0][0] = env("CELLBURST_FONT_LATIN", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        paths[0][1] = env("CELLBURST_FONT_LATIN_BOLD", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        paths[1][0] = env("CELLBURST_FONT_CJK", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        paths[1][1] = std::string();  // no bold face: synthesised from the regular one
    }
};
FontState& FS() {
    // Never destroyed: closing fonts at exit could follow the app's TTF_Quit.
    static FontState* s = new FontState;
    return *s;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 0x7F become where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Decodes one UTF-8 code point at `i`, advancing it; malformed bytes decode as themselves.
std::uint32_t NextCodepoint(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length. For E4 B8 AD, 0xE4 >> 4 is 14, so three bytes are read: 0x4,
    // then 0x138, then 0x4E2D. A stray continuation byte matches no pattern and counts as one
    // byte, so `i` moves by at least one and the callers' loops end.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the string is read as a single byte, which keeps s[i + k]
    // inside the view.
    if (i + len > s.size()) len = 1;
    std::uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        // When a continuation byte is wrong, only the lead byte is consumed, so the character that
        // follows is not swallowed.
        if ((c & 0xC0) != 0x80) {
            len = 1;
            cp = b;
            break;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

bool IsHangul(std::uint32_t cp) {
    return (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F);
}

// Used both to choose the font family and, without Hangul, to find places where a line may break.
// The first range also takes in kana and CJK punctuation.
bool IsCjk(std::uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           IsHangul(cp);
}

// Chinese and Japanese lines may end before any ideograph; Korean separates its words with spaces, so a
// Hangul word is only broken when it alone is longer than the line.
bool BreaksBefore(std::uint32_t cp) { return IsCjk(cp) && !IsHangul(cp); }

}  // namespace

FontFamily Fonts::FamilyForLanguage(std::string_view code) {
    std::string c = Lower(code);
    // rfind(x, 0) == 0 is a prefix test on the lowered code, so "zh-TW" matches through "zh",
    // while the names compared with == must match whole.
    if (c.rfind("zh", 0) == 0 || c.rfind("cn", 0) == 0 || c.rfind("ko", 0) == 0 || c == "chinese" ||
        c == "chinesesimplified" || c == "chinesetraditional" || c == "traditional" || c == "korean" ||
        c == "ja" || c == "japanese") {
        return FontFamily::Cjk;
    }
    return FontFamily::Latin;
}

void Fonts::SetLanguage(std::string_view code) { FS().family = FamilyForLanguage(code); }

FontFamily Fonts::defaultFamily() { return FS().family; }

void Fonts::SetFontPath(FontFamily family, std::string path, bool bold) {
    FS().paths[static_cast<int>(family)][bold ? 1 : 0] = std::move(path);
    // Fonts opened from the old file are closed lazily by Shutdown; new sizes use the new file.
    auto& open = FS().open;
    // Both the regular and the bold fonts of the family are closed at once, since a synthesised
    // bold is opened from the regular file. A TTF_Font pointer obtained earlier for this family is
    // dead after this call.
    for (auto it = open.begin(); it != open.end();) {
        if (std::get<0>(it->first) == static_cast<int>(family)) {
            TTF_CloseFont(it->second);
            it = open.erase(it);
        } else {
            ++it;
        }
    }
}

const std::string& Fonts::FontPath(FontFamily family, bool bold) {
    return FS().paths[static_cast<int>(family)][bold ? 1 : 0];
}

// Zero and negative scales become 1, because layout and placement divide by this value.
void Fonts::SetRasterScale(float scale) { FS().rasterScale = scale > 0 ? scale : 1; }

float Fonts::rasterScale() { return FS().rasterScale; }

// The returned font belongs to the cache: callers must not close it, and it lasts until
// SetFontPath for its family or Shutdown. The size is clamped before the key is built, so requests
// for 1000 and 5000 share one font.
TTF_Font* Fonts::Get(FontFamily family, bool bold, int pixelSize) {
    auto& s = FS();
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_tuple(static_cast<int>(family), bold ? 1 : 0, pixelSize);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            if (s.failed.insert("TTF").second) Log::Error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
            return nullptr;
        }
        // Remembered so that Shutdown quits SDL_ttf only if it was started here and not by the
        // application.
        s.ttfOpenedHere = true;
    }
    const std::string& boldPath = s.paths[static_cast<int>(family)][1];
    // With no bold file the regular one is opened and styled bold. A bold file that is set but
    // cannot be opened does not fall back to this.
    const bool synth = bold && boldPath.empty();
    const std::string& path = bold && !synth ? boldPath : s.paths[static_cast<int>(family)][0];
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        if (s.failed.insert(path).second) Log::Error("text: cannot open font " + path + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    TTF_SetFontKerning(f, 0);  // widths are summed per glyph; kerning would make the raster disagree
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // The style is a property of the open font. The bold flag is part of the key, so the regular
    // font of the same size is a separate handle and stays unstyled.
    if (synth) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    s.open.emplace(key, f);
    return f;
}

// Fonts must be closed before TTF_Quit. The map is emptied as well, so a later Get opens fonts
// afresh instead of returning closed ones.
void Fonts::Shutdown() {
    auto& s = FS();
    for (auto& [k, f] : s.open) TTF_CloseFont(f);
    s.open.clear();
    if (s.ttfOpenedHere && TTF_WasInit()) TTF_Quit();
    s.ttfOpenedHere = false;
}

// Works in three passes: find the tags, pair them, then copy the text between paired tags while
// tracking the active colour. Offsets in `runs` refer to `plain`, not to `src`:
// "a<color=#FF0000>b</color>c" gives "abc" with one run from 1 to 2.
void ParseRichText(std::string_view src, std::string& plain, std::vector<ColorRun>& runs) {
    plain.clear();
    runs.clear();
    // Tokens: well-formed open and close tags; everything else is literal text.
    struct Tag {
        size_t pos, len;
        bool open;
        Color color;
        int match = -1;
    };
    // Small texts: a fixed stack of tags keeps parsing free of allocation in the common case.
    constexpr int kMaxTags = 64;
    Tag tags[kMaxTags];
    int nTags = 0;
    // Once 64 tags are recorded the scan stops, and later tags stay in the text as literals. The
    // same limit bounds both stacks below.
    for (size_t i = 0; i < src.size() && nTags < kMaxTags; ++i) {
        if (src[i] != '<') continue;
        std::string_view rest = src.substr(i);
        if (rest.starts_with("</color>")) {
            tags[nTags++] = {i, 8, false, {}};
            // Seven here and one from the loop's ++i step over the eight characters of the closing
            // tag.
            i += 7;
            continue;
        }
        if (rest.starts_with("<color=#")) {
            size_t close = rest.find('>');
            if (close == std::string_view::npos) continue;
            // The slice starts at the '#', so six digits give size 7 and eight digits give size 9.
            // In "<color=#FF0000>" the '>' is at index 14, and 14 - 7 is 7.
            std::string_view hex = rest.substr(7, close - 7);
            Color c;
            if ((hex.size() == 7 || hex.size() == 9) && ParseHexColor(hex, c)) {
                tags[nTags++] = {i, close + 1, true, c};
                i += close;
            }
        }
    }
    // Pair them like brackets; unmatched tags stay literal.
    int stack[kMaxTags];
    int depth = 0;
    for (int t = 0; t < nTags; ++t) {
        if (tags[t].open) {
            stack[depth++] = t;
        } else if (depth > 0) {
            // A closing tag takes the most recent open one. A close with nothing open, and opens
            // still on the stack at the end, keep match -1 and are shown as text.
            int o = stack[--depth];
            tags[o].match = t;
            tags[t].match = o;
        }
    }
    Color colors[kMaxTags];
    int active = 0;
    size_t pos = 0;
    auto emit = [&](size_t from, size_t to) {
        if (to <= from) return;
        auto begin = static_cast<std::uint32_t>(plain.size());
        plain.append(src.substr(from, to - from));
        if (active == 0) return;
        auto end = static_cast<std::uint32_t>(plain.size());
        const Color& c = colors[active - 1];
        // Touching stretches of equal colour are merged, so they are later drawn as one piece.
        // Runs come out in ascending order without overlap, which Rasterise relies on.
        if (!runs.empty() && runs.back().end == begin && runs.back().color == c) runs.back().end = end;
        else runs.push_back({begin, end, c});
    };
    for (int t = 0; t < nTags; ++t) {
        if (tags[t].match < 0) continue;
        emit(pos, tags[t].pos);
        pos = tags[t].pos + tags[t].len;
        // Only paired tags get here, and each open comes before its close, so `active` cannot fall
        // below zero.
        if (tags[t].open) colors[active++] = tags[t].color;
        else --active;
    }
    emit(pos, src.size());
}

namespace {

struct Measurer {
    TTF_Font* font;
    float invScale;
    // The result is in raster pixels, not local units. A glyph whose metrics cannot be read counts
    // as zero wide.
    float Advance(std::uint32_t cp) const {
        int adv = 0;
        if (cp == '\t') cp = ' ';
        if (TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &adv) != 0) return 0;
        return static_cast<float>(adv);
    }
};

}  // namespace

// Wrapping is greedy: characters are added until one overflows, then the line ends at the latest
// break point, or inside the word if there is none. Without a font, `plain`, `runs`, `family` and
// `pixelSize` are still filled in, while `lines` is empty and the size is zero.
bool LayoutText(std::string_view text, const TextStyle& style, float wrapWidth, TextLayout& out) {
    out.lines.clear();
    out.width = out.height = 0;
    if (style.richText) {
        ParseRichText(text, out.plain, out.runs);
    } else {
        out.plain.assign(text);
        out.runs.clear();
    }
    // A text uses one font throughout. A single CJK character anywhere moves the whole text to the
    // CJK family, so the language default decides only for texts without any.
    FontFamily family = Fonts::defaultFamily();
    for (size_t i = 0; i < out.plain.size();) {
        if (IsCjk(NextCodepoint(out.plain, i))) {
            family = FontFamily::Cjk;
            break;
        }
    }
    const float scale = Fonts::rasterScale();
    const int px = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    TTF_Font* font = Fonts::Get(family, style.bold, px);
    out.family = family;
    out.pixelSize = px;
    if (!font) return false;
    const float inv = 1.0f / scale;
    out.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing * inv;
    const float fontHeight = static_cast<float>(TTF_FontHeight(font)) * inv;
    Measurer m{font, inv};
    // Zero stands for no limit. Otherwise the width is converted to raster pixels, the unit of the
    // advances it is compared with.
    const float limit = style.wrap && wrapWidth > 0 ? wrapWidth * scale : 0;

    const std::string_view s = out.plain;
    size_t lineStart = 0;
    float lineW = 0;
    size_t breakAt = std::string::npos;  // byte where the line may end (before a space / CJK char)
    float breakW = 0;
    size_t i = 0;
    auto push = [&](size_t begin, size_t end, float w) {
        // Trailing spaces do not count towards the width, nor does the carriage return of a "\r\n".
        while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\r')) {
            --end;
            // Only spaces are subtracted, because a carriage return never added to the width.
            if (s[end] == ' ') w -= m.Advance(' ');
        }
        out.lines.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end), std::max(0.0f, w) * inv});
    };
    while (i < s.size()) {
        size_t at = i;
        std::uint32_t cp = NextCodepoint(s, i);
        if (cp == '\n') {
            push(lineStart, at, lineW);
            lineStart = i;
            lineW = 0;
            breakAt = std::string::npos;
            continue;
        }
        if (cp == '\r') continue;
        const float adv = m.Advance(cp);
        // A break is recorded before the character, with the width up to there. An ideograph at
        // the start of a line is no break point, since ending there would leave an empty line.
        if (cp == ' ' || (BreaksBefore(cp) && at > lineStart)) {
            breakAt = at;
            breakW = lineW;
        }
        // Spaces may run past the limit, as push trims them from the line end. The test on
        // lineStart lets a line keep one character even when that alone is too wide.
        if (limit > 0 && lineW + adv > limit && at > lineStart && cp != ' ') {
            if (breakAt != std::string::npos && breakAt > lineStart) {
                // With a limit of 50 and advances of 10, "abc defg" overflows at 'e': "abc" is
                // pushed with width 30, the next line starts at 'd' with width 10, and 'e' then
                // makes it 20.
                push(lineStart, breakAt, breakW);
                // Resume after the break: skip the space it was on.
                size_t resume = breakAt;
                if (s[resume] == ' ') ++resume;
                lineStart = resume;
                lineW = 0;
                // The characters between the break and the current one move to the new line, so
                // their widths are summed again. The current one is added below.
                for (size_t k = resume; k < at;) lineW += m.Advance(NextCodepoint(s, k));
            } else {
                push(lineStart, at, lineW);  // one long word: break inside it
                lineStart = at;
                lineW = 0;
            }
            breakAt = std::string::npos;
        }
        lineW += adv;
    }
    // Runs for empty text too, so a successful layout has at least one line, and "a\n" has two.
    push(lineStart, s.size(), lineW);
    for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
    // Line spacing applies between lines only: three lines with a line height of 20 and a font
    // height of 18 give 58.
    out.height = out.lines.empty() ? 0 : out.lineHeight * static_cast<float>(out.lines.size() - 1) + fontHeight;
    if (out.plain.empty()) out.width = 0;
    return true;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    // Reused: measuring for layout runs often and must not allocate once warm.
    static TextLayout l;
    LayoutText(text, style, wrapWidth, l);
    return {l.width, l.height};
}

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

bool TextBlock::Set(std::string_view text, const TextStyle& style, float wrapWidth) {
    // Without wrapping the width has no effect, so it is set to zero and a resized rectangle does
    // not count as a change.
    if (!style.wrap) wrapWidth = 0;
    if (text == _text && style == _style && wrapWidth == _wrapWidth) return false;
    const bool sameShape = text == _text && wrapWidth == _wrapWidth && style.fontSize == _style.fontSize &&
                           style.bold == _style.bold && style.lineSpacing == _style.lineSpacing &&
                           style.richText == _style.richText && style.wrap == _style.wrap;
    // If only the colour differs and the raster is white, Place applies the new colour and the
    // raster is kept. A dirty layout rules this out, as _tintable then still describes the
    // previous text.
    const bool onlyTint = sameShape && style.hAlign == _style.hAlign && style.vAlign == _style.vAlign && _tintable &&
                          !_layoutDirty;
    if (text != _text) _text.assign(text);
    _style = style;
    _wrapWidth = wrapWidth;
    if (!sameShape) _layoutDirty = true;
    if (!onlyTint) _rasterDirty = true;
    return true;
}

const TextLayout& TextBlock::layout() {
    if (_layoutDirty) {
        LayoutText(_text, _style, _wrapWidth, _layout);
        _layoutDirty = false;
        _rasterDirty = true;
        // Colour runs have to be baked into the raster, so a text with any run cannot be tinted as
        // a whole.
        _tintable = _layout.runs.empty();
    }
    return _layout;
}

const Texture* TextBlock::texture() {
    layout();
    if (_rasterDirty) Rasterise();
    return _texture && _texture->surface() ? _texture.get() : nullptr;
}

void TextBlock::Rasterise() {
    _rasterDirty = false;
    const TextLayout& l = _layout;
    TTF_Font* font = l.plain.empty() ? nullptr : Fonts::Get(l.family, _style.bold, l.pixelSize);
    if (!font || l.lines.empty() || l.width <= 0) {
        // The Texture object stays and only its pixels go, which makes texture() return null.
        if (_texture) _texture->SetSurface(nullptr);
        return;
    }
    ++_rasterCount;
    const float scale = Fonts::rasterScale();
    // The extra column leaves room for pieces whose start is rounded to a whole pixel: a width of
    // 30.2 pixels gives 32.
    const int w = std::max(1, static_cast<int>(std::ceil(l.width * scale)) + 1);
    const int h = std::max(1, static_cast<int>(std::ceil(l.height * scale)));
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!dst) return;
    SDL_FillRect(dst, nullptr, 0);
    // A tintable raster is drawn white because Place multiplies in the style colour. Otherwise the
    // style's RGB is baked in for untagged text, and its alpha is left to Place.
    const Color base = _tintable ? Color::White() : Color{_style.color.r, _style.color.g, _style.color.b, 1};
    auto sdlColor = [](Color c) {
        auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
    };
    Measurer m{font, 1.0f / scale};
    std::string piece;
    for (size_t li = 0; li < l.lines.size(); ++li) {
        const TextLine& line = l.lines[li];
        const float align = _style.hAlign == HAlign::Left ? 0 : _style.hAlign == HAlign::Center ? 0.5f : 1.0f;
        // Shifts a short line inside the block: a line of 60 centred in a block of 100 starts at
        // 20. Place aligns the block itself in its rectangle.
        float x = (l.width - line.width) * align * scale;
        const int y = static_cast<int>(std::lround(l.lineHeight * scale * static_cast<float>(li)));
        // Split the line where the colour changes.
        std::uint32_t p = line.begin;
        // Each pass draws one stretch of a single colour. A line from 0 to 5 with a run from 1 to
        // 3 is drawn as 0-1, 1-3 and 3-5.
        while (p < line.end) {
            Color c = base;
            std::uint32_t q = line.end;
            for (const ColorRun& r : l.runs) {
                if (r.begin <= p && p < r.end) {
                    c = r.color;
                    q = std::min(q, r.end);
                    break;
                }
                if (r.begin > p) q = std::min(q, r.begin);
            }
            piece.assign(l.plain, p, q - p);
            float pieceW = 0;
            for (size_t k = 0; k < piece.size();) pieceW += m.Advance(NextCodepoint(piece, k));
            if (!piece.empty()) {
                if (SDL_Surface* g = TTF_RenderUTF8_Blended(font, piece.c_str(), sdlColor(c))) {
                    // Copies colour and alpha as they are. Blending onto the transparent black
                    // target would darken the soft edges of the glyphs.
                    SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
                    SDL_Rect at{static_cast<int>(std::lround(x)), y, g->w, g->h};
                    SDL_BlitSurface(g, nullptr, dst, &at);
                    SDL_FreeSurface(g);
                }
            }
            // The pen moves by the summed advances that layout used, not by the width of the
            // rendered surface, so pieces land where they were measured.
            x += pieceW;
            p = q;
        }
    }
    if (_texture) _texture->SetSurface(dst);
    else _texture = std::make_unique<Texture>(dst, "text");
}

// Needs a current layout and a non-null _texture, so both callers go through texture() first.
// Alignment uses the layout's size, while the item's rectangle uses the texture's, which is
// slightly larger from rounding.
DrawItem* TextBlock::Place(DrawItem& item, const Affine2& transform, const Rect& rect, Color color) {
    const TextLayout& l = _layout;
    const float scale = Fonts::rasterScale();
    const float w = static_cast<float>(_texture->width()) / scale;
    const float h = static_cast<float>(_texture->height()) / scale;
    float x = _style.hAlign == HAlign::Left     ? rect.x
              : _style.hAlign == HAlign::Center ? rect.center().x - l.width * 0.5f
                                                : rect.xMax() - l.width;
    // The y axis points up, so the block hangs down from `top`. For bottom alignment its lower
    // edge falls on rect.y.
    float top = _style.vAlign == VAlign::Top      ? rect.yMax()
                : _style.vAlign == VAlign::Middle ? rect.center().y + l.height * 0.5f
                                                  : rect.y + l.height;
    item.transform = transform;
    item.rect = {x, top - h, w, h};
    item.texture = _texture.get();
    item.uv = {0, 0, 1, 1};
    item.text = this;
    item.color = _tintable ? Color{_style.color.r * color.r, _style.color.g * color.g, _style.color.b * color.b,
                                   _style.color.a * color.a}
                           : Color{1, 1, 1, _style.color.a * color.a};
    return &item;
}

DrawItem* TextBlock::Submit(DrawContext& ctx, const Component& source, const Affine2& transform, const Rect& rect,
                            Color color) {
    // Checked before an item is added, so a text with nothing to draw leaves no item in the list.
    if (!texture()) return nullptr;
    return Place(ctx.AddUi(DrawKind::Text, source), transform, rect, color);
}

DrawItem* TextBlock::SubmitRenderer(DrawContext& ctx, const Component& source, const Affine2& transform,
                                    const Rect& rect, int sortingOrder, float worldZ, Color color) {
    if (!texture()) return nullptr;
    return Place(ctx.AddRenderer(DrawKind::Text, source, sortingOrder, worldZ), transform, rect, color);
}

}  // namespace engine
