#include "engine/render/SpriteText.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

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

const Sprite* SpriteText::Glyph(unsigned char c) {
    if (c >= 128) return nullptr;
    if (!_looked[c]) {
        _looked[c] = true;
        std::string path;
        path.reserve(atlas.size() + prefix.size() + 2);
        path.append(atlas).append("/").append(prefix).push_back(static_cast<char>(c));
        _glyphs[c] = Sprites::Get(path);
    }
    return _glyphs[c];
}

float SpriteText::width() const {
    float w = 0;
    int n = 0;
    for (char ch : _text) {
        auto c = static_cast<unsigned char>(ch);
        const Sprite* s = c < 128 && _looked[c] ? _glyphs[c] : nullptr;
        if (!s) continue;
        w += s->size().x * characterSize;
        ++n;
    }
    return n > 1 ? w + characterSpacing * (n - 1) : w;
}

void SpriteText::Deserialize(const nlohmann::json& fields) {
    Renderer::Deserialize(fields);
    ReadField(fields, "atlas", atlas);
    ReadField(fields, "prefix", prefix);
    std::string a;
    if (ReadField(fields, "alignment", a)) alignment = a == "Left" ? HAlign::Left : a == "Right" ? HAlign::Right : HAlign::Center;
    ReadField(fields, "characterSpacing", characterSpacing);
    ReadField(fields, "characterSize", characterSize);
    ReadField(fields, "color", color);
    std::string t;
    if (ReadField(fields, "text", t)) SetText(t);
    _looked.fill(false);  // the atlas or prefix may have changed
    for (char ch : _text) Glyph(static_cast<unsigned char>(ch));
}

void SpriteText::Submit(DrawContext& ctx) {
    if (_text.empty()) return;
    const Transform& t = transform();
    const float total = width();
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
