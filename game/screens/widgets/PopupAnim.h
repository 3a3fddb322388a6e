#pragma once
// The opening and closing of a pop-up: the whole screen fades in while its panels pop from scale 0, and
// on closing it fades out while the panels shrink. While closing it lets taps through, so the screen
// below answers at once; the view hides its root when the closing ends.
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

class PopupAnim {
public:
    static constexpr float IN_TIME = 0.3f;
    static constexpr float OUT_TIME = 0.2f;

    void Bind(engine::CanvasGroup* group, std::vector<engine::Transform*> panels);
    void In();
    void Out();

private:
    void Kill();

    engine::CanvasGroup* _group = nullptr;
    std::vector<engine::Transform*> _panels;
    std::vector<engine::Tween> _tweens;
};
