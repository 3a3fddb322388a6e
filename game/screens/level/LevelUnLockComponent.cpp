/*
 * Reads two child paths from the template's fields and, in Awake, turns them into the badge's
 * button and text pointers, so Deserialize has to run first; an empty path or a missing child
 * leaves its pointer null.
 */
#include "game/screens/level/LevelUnLockComponent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace velmoraGame {

void LevelUnLockComponent::Deserialize(const nlohmann::json& f) {
    engine::ReadField(f, "btnClick", _btnClickPath);
    engine::ReadField(f, "txtContent", _txtContentPath);
}

void LevelUnLockComponent::Awake() {
    tran = gameObject().GetComponent<engine::RectTransform>();
    if (engine::Transform* t = _btnClickPath.empty() ? nullptr : transform().Find(_btnClickPath))
        btnClick = t->gameObject().GetComponent<engine::Button>();
    if (engine::Transform* t = _txtContentPath.empty() ? nullptr : transform().Find(_txtContentPath))
        txtContent = t->gameObject().GetComponent<engine::Text>();
}

}  // namespace velmoraGame
