/*
 * Fills one level node with its number and shows or hides an unlock badge on it. The button and
 * label are looked up once, on wake or on the first SetDate, whichever comes first, and the badge
 * is created only when first needed.
 */
#include "game/screens/level/LevelItemComponent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace velmoraGame {

void LevelItemComponent::Deserialize(const nlohmann::json& f) {
    engine::ReadField(f, "btnClick", _btnClickPath);
    engine::ReadField(f, "txtContent", _txtContentPath);
}

void LevelItemComponent::Bind() {
    if (_bound) return;
    // Set before the search, so a part that is not found stays null and is not looked for again.
    _bound = true;
    tran = gameObject().GetComponent<engine::RectTransform>();
    auto find = [this](const std::string& path) -> engine::GameObject* {
        // An empty path means the part sits on the node itself.
        if (path.empty()) return &gameObject();
        engine::Transform* t = transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    if (auto* go = find(_btnClickPath)) btnClick = go->GetComponent<engine::Button>();
    if (auto* go = find(_txtContentPath)) txtContent = go->GetComponent<engine::Text>();
}

void LevelItemComponent::SetDate(int value, int i) {
    Bind();
    if (txtContent) txtContent->SetText(std::to_string(value));
    data = value;
    index = i;
}

void LevelItemComponent::SetUnLock(bool show) {
    // The badge is looked up by id on each call. When nothing is found, a show makes a new badge
    // and a hide does nothing.
    engine::GameObject* badge = _unLockComponent ? engine::Scene::Current().FindById(_unLockComponent) : nullptr;
    if (show) {
        if (!badge) {
            badge = engine::Templates::Instantiate(UNLOCK_PATH, &transform());
            if (!badge) return;
            _unLockComponent = badge->GetInstanceID();
        }
        badge->SetActive(true);
    } else if (badge) {
        badge->SetActive(false);
    }
}

bool LevelItemComponent::HasUnLockShown() const {
    engine::GameObject* badge = _unLockComponent ? engine::Scene::Current().FindById(_unLockComponent) : nullptr;
    return badge && badge->activeSelf();
}

}  // namespace velmoraGame
