#pragma once
// One glyph of a TextMesh.
#include <string>

namespace engine {
class SpriteRenderer;
}

struct TextMeshChar {
    engine::SpriteRenderer* renderer = nullptr;
    std::string name;
    float wide = 0;
    float wideHalf() const { return wide * 0.5f; }
};
