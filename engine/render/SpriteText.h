#pragma once
// Text drawn from glyph sprites (the hit counts on viruses): each character c is the sprite
// atlas + "/" + prefix + c ("GameAtlas/MainAtlas/bingdu_7"). Glyphs are textures, so the text stays sharp
// at any scale. Laid out on one line around the origin by `alignment`.
#include <array>
#include <cstdint>
#include <string>

#include "engine/render/SpriteRenderer.h"

namespace engine {

class SpriteText : public Renderer {
public:
    SpriteText();

    std::string atlas = "GameAtlas/MainAtlas";
    std::string prefix = "bingdu_";
    HAlign alignment = HAlign::Center;
    float characterSpacing = 0;  // world units added between glyphs (negative tightens)
    float characterSize = 1;     // glyph scale
    Color color = Color::White();

    void SetText(std::string_view text);
    /// Loads every glyph of `atlas` + "/" + `prefix` that has a file, so that texts of the set show new
    /// characters in play without loading them (WarmTemplate does this for the texts a template makes).
    /// Returns how many it found.
    static int WarmGlyphs(const std::string& atlas, const std::string& prefix);
    const std::string& text() const { return _text; }
    /// Total width in local units of the current text.
    float width() const;

    /// "atlas", "prefix", "text", "alignment" ("Left"/"Center"/"Right"), "characterSpacing",
    /// "characterSize", "color", plus the base's.
    void Deserialize(const nlohmann::json& fields) override;
    void Submit(DrawContext& ctx) override;

private:
    // The glyphs of one atlas and prefix, looked up once for every text that uses them.
    struct GlyphSet {
        std::string atlas, prefix;
        std::array<const Sprite*, 128> glyphs{};
        std::array<bool, 128> looked{};
        std::uint32_t generation = 0;  // Sprites::Generation() the lookups were made in
    };
    static GlyphSet& SetFor(const std::string& atlas, const std::string& prefix);
    const Sprite* Glyph(unsigned char c);
    std::string _text;
    GlyphSet* _set = nullptr;
};

}  // namespace engine
