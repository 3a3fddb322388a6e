/*
 * Runs a pop-up's fade and panel scaling as a set of tweens kept in one list. Bind supplies the
 * targets first; In and Out then each replace whatever is still running.
 */
#include "game/screens/widgets/PopupAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

void PopupAnim::Bind(engine::CanvasGroup* group, std::vector<engine::Transform*> panels) {
    _group = group;
    _panels = std::move(panels);
}

// In and Out drive the same alpha and scales, so tweens left running would pull against the new
// ones.
void PopupAnim::Kill() {
    for (engine::Tween& t : _tweens) t.Kill();
    _tweens.clear();
}

void PopupAnim::In() {
    Kill();
    if (_group) {
        _group->SetBlocksRaycasts(true);
        _group->SetAlpha(0);
        _tweens.push_back(engine::DOFade(*_group, 1.0f, IN_TIME * 0.6f));
    }
    for (engine::Transform* p : _panels) {
        if (!p) continue;
        p->SetLocalScale({0, 0, 0});
        _tweens.push_back(engine::DOScale(*p, 1.0f, IN_TIME).SetEase(engine::Ease::OutBack));
    }
}

void PopupAnim::Out() {
    Kill();
    if (_group) {
        _group->SetBlocksRaycasts(false);
        // No start value is set here: closing during the opening carries on from the current alpha
        // and scale.
        _tweens.push_back(engine::DOFade(*_group, 0.0f, OUT_TIME));
    }
    for (engine::Transform* p : _panels)
        if (p) _tweens.push_back(engine::DOScale(*p, 0.6f, OUT_TIME).SetEase(engine::Ease::InQuart));
}
