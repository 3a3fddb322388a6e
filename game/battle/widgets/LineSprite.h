#pragma once
// A sprite stretched between two points (the healer's and the slowing virus's beams).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class LineSprite : public engine::Component {
public:
    LineSprite() { _wantsUpdate = false; }

    std::array<engine::Vec3, 2> Positions{};

    void Awake() override;
    void LateUpdate() override;
    void SetPosition(int index, const engine::Vec3& point);
    engine::SpriteRenderer* Renderer() const { return _spriteRenderer; }

private:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
};
