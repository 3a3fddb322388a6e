#pragma once
// Loading ahead of play: a template, the templates it instances, every sprite they name and the glyphs
// of their sprite texts, read now so that instancing them in the middle of a battle reads no file and
// parses nothing, and their texts show new digits without loading.
#include <string_view>

namespace engine {

/// False (with the template's error line) when the template is missing or malformed.
bool WarmTemplate(std::string_view path);

}  // namespace engine
