/*
 * Draws a string as a row of sprites, one quad per character, looked up by atlas, prefix and
 * character. Lookups are cached in glyph sets shared by texts with the same atlas and prefix, and
 * a set is stale once Sprites::Generation() has changed. SetText, Deserialize and WarmGlyphs fill
 * the cache ahead of drawing; width reads it without filling it, and Submit lays out the quads.
 */
#include "engine/render/SpriteText.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"

namespace engine {

SpriteText::SpriteText() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void SpriteText::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    for (char ch : _text) Glyph(static_cast<unsigned char>(ch));  // resolve now, not while drawing
}

SpriteText::GlyphSet& SpriteText::SetFor(const std::string& atlas, const std::string& prefix) {
    // A game uses a handful; kept for good so that the texts pointing at them never dangle.
    static std::deque<GlyphSet> sets;
    for (GlyphSet& set : sets) {
        if (set.atlas == atlas && set.prefix == prefix) return set;
    }
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay valid.
    GlyphSet& set = sets.emplace_back();
    set.atlas = atlas;
    set.prefix = prefix;
    return set;
}

const Sprite* SpriteText::Glyph(unsigned char c) {
    if (c >= 128) return nullptr;
    // Every virus has a text of its own: the path of a glyph is made once for all of them.
    if (!_set || _set->atlas != atlas || _set->prefix != prefix) _set = &SetFor(atlas, prefix);
    GlyphSet& set = *_set;
    // Sprite pointers from another generation must not be used again; clearing looked forces a
    // fresh lookup of each character.
    if (set.generation != Sprites::Generation()) {
        set.looked.fill(false);
        set.generation = Sprites::Generation();
    }
    if (!set.looked[c]) {
        // Marked even if Get finds nothing, so a missing glyph is looked up here once per
        // generation.
        set.looked[c] = true;
        std::string path;
        path.reserve(atlas.size() + prefix.size() + 2);
        path.append(atlas).append("/").append(prefix).push_back(static_cast<char>(c));
        set.glyphs[c] = Sprites::Get(path);
    }
    return set.glyphs[c];
}

// A glyph with no file is left to its first use, which reports it as before.
int SpriteText::WarmGlyphs(const std::string& atlas, const std::string& prefix) {
    GlyphSet& set = SetFor(atlas, prefix);
    if (set.generation != Sprites::Generation()) {
        set.looked.fill(false);
        set.generation = Sprites::Generation();
    }
    int found = 0;
    std::string path;
    for (int c = '!'; c <= '~'; ++c) {
        const auto i = static_cast<size_t>(c);
        // Glyphs already cached are counted too, so a repeated call does not return less for
        // skipping them.
        if (set.looked[i]) {
            found += set.glyphs[i] != nullptr;
            continue;
        }
        path.assign(atlas).append("/").append(prefix).push_back(static_cast<char>(c));
        if (!Resources::Resolve(path, {".png"})) continue;
        set.glyphs[i] = Sprites::Get(path);
        set.looked[i] = true;
        found += set.glyphs[i] != nullptr;
    }
    return found;
}

float SpriteText::width() const {
    float w = 0;
    int n = 0;
    for (char ch : _text) {
        auto c = static_cast<unsigned char>(ch);
        const Sprite* s = c < 128 && _set && _set->looked[c] && _set->generation == Sprites::Generation() ? _set->glyphs[c] : nullptr;
        if (!s) continue;
        w += s->size().x * characterSize;
        ++n;
    }
    // With n glyphs there are n - 1 gaps: three glyphs 0.5 wide with spacing 0.1 give 1.5 + 0.2 =
    // 1.7.
    return n > 1 ? w + characterSpacing * (n - 1) : w;
}

void SpriteText::Deserialize(const nlohmann::json& fields) {
    Renderer::Deserialize(fields);
    ReadField(fields, "atlas", atlas);
    ReadField(fields, "prefix", prefix);
    std::string_view a;
    if (ReadField(fields, "alignment", a)) alignment = a == "Left" ? HAlign::Left : a == "Right" ? HAlign::Right : HAlign::Center;
    ReadField(fields, "characterSpacing", characterSpacing);
    ReadField(fields, "characterSize", characterSize);
    ReadField(fields, "color", color);
    std::string_view t;
    if (ReadField(fields, "text", t)) SetText(t);
    _set = nullptr;  // the atlas or prefix may have changed
    // SetText returns early when the text is unchanged, so the glyphs are resolved again here for
    // the new atlas or prefix.
    for (char ch : _text) Glyph(static_cast<unsigned char>(ch));
}

void SpriteText::Submit(DrawContext& ctx) {
    if (_text.empty()) return;
    const Transform& t = transform();
    const float total = width();
    // Left edge of the first glyph. A centred text 1.7 wide starts at -0.85; with glyphs 0.5 wide
    // and spacing 0.1 the next two start at -0.25 and 0.35, and the last ends at 0.85.
    float x = alignment == HAlign::Left ? 0 : alignment == HAlign::Right ? -total : -total * 0.5f;
    const float z = t.position().z;
    const Affine2& m = t.worldMatrix();
    for (char ch : _text) {
        const Sprite* s = Glyph(static_cast<unsigned char>(ch));
        if (!s || !s->texture) continue;
        Vec2 size = s->size() * characterSize;
        DrawItem& it = ctx.AddRenderer(DrawKind::Quad, *this, sortingOrder, z);
        it.material = material;
        it.transform = m;
        it.rect = {x, -s->pivot.y * size.y, size.x, size.y};
        it.color = color;
        it.SetSprite(s, characterSize / s->pixelsPerUnit);
        x += size.x + characterSpacing;
    }
}

}  // namespace engine
