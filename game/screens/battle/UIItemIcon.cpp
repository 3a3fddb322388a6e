/*
 * Lays child icons out in slots worked out from their sibling index. A new child is set straight
 * on the last slot, and each update moves every child that has a RectTransform part of the way to
 * the slot of its present index. No slot is stored per icon, so removing one is enough to make the
 * later ones move up.
 */
#include "game/screens/battle/UIItemIcon.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

void UIItemIcon::Awake() { _rectTran = gameObject().GetComponent<engine::RectTransform>(); }

void UIItemIcon::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "GridSize", GridSize);
    engine::ReadField(fields, "ApproachSpeed", ApproachSpeed);
}

engine::Vec2 UIItemIcon::GetAnchoredPos(int index) const {
    const auto k = static_cast<float>(index);
    return {k * GridSize.x, k * GridSize.y + SLOT_Y};
}

void UIItemIcon::AppendChild(engine::Transform& child) {
    child.SetParent(&transform(), false);
    child.SetAsLastSibling();
    if (auto* rt = child.gameObject().GetComponent<engine::RectTransform>())
        rt->SetAnchoredPosition(GetAnchoredPos(transform().childCount() - 1));
}

void UIItemIcon::Update() {
    // At 0.02 s and speed 4 a child covers 0.08 of the gap left; the clamp lets a long frame land
    // on the slot, not past it.
    const float t = std::clamp(engine::Time::deltaTime * ApproachSpeed, 0.0f, 1.0f);
    const auto& kids = transform().children();
    for (size_t i = 0; i < kids.size(); ++i) {
        auto* rt = kids[i]->gameObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        const engine::Vec2 from = rt->anchoredPosition();
        const engine::Vec2 to = GetAnchoredPos(static_cast<int>(i));
        rt->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
}
