/*
 * Drives one weapon entry: it resolves its child widgets from configurable paths, reports clicks
 * with its ID, and switches between a locked and an unlocked look. Deserialize has to run before
 * Awake for its paths to count, and the setters work on what Awake found. Widgets that are missing
 * are skipped.
 */
#include "game/screens/property/UIWeaponItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/GameText.h"

void UIWeaponItem::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "TxtContent", _txtPath);
    engine::ReadField(fields, "imgWeapons", _imgPaths);
}

void UIWeaponItem::Awake() {
    btnClick = gameObject().GetComponent<engine::Button>();
    if (engine::Transform* t = transform().Find(_txtPath)) TxtContent = t->gameObject().GetComponent<engine::Text>();
    // Cleared first so that a repeated Awake does not list an icon twice.
    imgWeapons.clear();
    for (const std::string& p : _imgPaths)
        if (engine::Transform* t = transform().Find(p))
            if (auto* img = t->gameObject().GetComponent<engine::Image>()) imgWeapons.push_back(img);
}

void UIWeaponItem::SetParent(engine::Transform& parent) {
    transform().SetParent(&parent, false);
    // Reset after the reparenting, so that scale and position are relative to the new parent.
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, 0, 0});
}

// Call it once per item. The stored callback is replaced but a further listener is added, so a
// second call would run the new callback twice per click. ID is read at the click and may be set
// later.
void UIWeaponItem::SetOnClick(std::function<void(int)> callback) {
    _callback = std::move(callback);
    if (btnClick)
        btnClick->onClick.AddListener([this] {
            if (_callback) _callback(ID);
        });
}

void UIWeaponItem::SetIcon(const std::string& sprite) {
    for (engine::Image* img : imgWeapons) {
        img->SetSprite(sprite);
        img->SetNativeSize();
    }
}

void UIWeaponItem::SetLock(const std::string& sprite, int level) {
    _locked = true;
    for (engine::Image* img : imgWeapons) img->SetMaterial(engine::Material::Grey);
    // The sprite goes on the item's own image, the frame, not on the weapon icons.
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
    if (btnClick) btnClick->SetInteractable(false);
    if (TxtContent) {
        std::string text = GameText::UNLOCK;
        // Replaces the first "{0}", three characters long, with the level: "Lv {0}" and 5 give "Lv
        // 5". Text without the marker is shown as it is.
        const std::size_t at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, std::to_string(level));
        TxtContent->SetText(text);
    }
}

void UIWeaponItem::SetUnLock(const std::string& sprite) {
    _locked = false;
    for (engine::Image* img : imgWeapons) img->SetMaterial(engine::Material::Normal);
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
    if (btnClick) btnClick->SetInteractable(true);
    if (TxtContent) TxtContent->SetText("");
}
