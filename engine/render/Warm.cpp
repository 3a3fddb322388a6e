#include "engine/render/Warm.h"

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/render/SpriteText.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The glyph set of a sprite text component node (its atlas and prefix, or the defaults).
void WarmGlyphs(const nlohmann::json& component) {
    const SpriteText defaults;
    auto text = [&](const char* key, const std::string& fallback) {
        auto it = component.find(key);
        return it != component.end() && it->is_string() ? it->get<std::string>() : fallback;
    };
    SpriteText::WarmGlyphs(text("atlas", defaults.atlas), text("prefix", defaults.prefix));
}

void WarmNested(const nlohmann::json& node, int depth) {
    if (depth > 16) return;  // templates instancing each other in a ring are refused when instanced
    if (node.is_object()) {
        if (auto it = node.find("type"); it != node.end() && it->is_string() && *it == "SpriteText") WarmGlyphs(node);
        if (auto it = node.find("template"); it != node.end() && it->is_string()) {
            if (auto nested = Templates::Load(it->get_ref<const std::string&>())) {
                Sprites::Warm(*nested);
                WarmNested(*nested, depth + 1);
            }
        }
        for (const auto& item : node) WarmNested(item, depth);
    } else if (node.is_array()) {
        for (const auto& item : node) WarmNested(item, depth);
    }
}

}  // namespace

bool WarmTemplate(std::string_view path) {
    auto json = Templates::Load(path);
    if (!json) return false;
    // Sprites, nested templates and the glyphs of sprite texts, at any depth.
    Sprites::Warm(*json);
    WarmNested(*json, 0);
    return true;
}

}  // namespace engine
