#include "game/screens/widgets/ShopWidgets.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace ShopWidgets {

std::string Fill(std::string text, const std::string& value) {
    const std::string slot = "{0}";
    for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
        text.replace(at, slot.size(), value);
    return text;
}

void SetButtonEnabled(engine::Button* button, bool on) {
    if (!button) return;
    button->SetInteractable(on);
    SetButtonGrey(button, !on);
}

void SetButtonGrey(engine::Button* button, bool grey) {
    if (!button) return;
    const engine::Material m = grey ? engine::Material::Grey : engine::Material::Normal;
    std::function<void(engine::Transform&)> apply = [&](engine::Transform& t) {
        if (auto* image = t.gameObject().GetComponent<engine::Image>()) image->SetMaterial(m);
        for (engine::Transform* child : t.children()) apply(*child);
    };
    apply(button->transform());
}

engine::Vec2 WorldPoint(const engine::Component* c) {
    if (!c) return {};
    const engine::Vec3 p = c->transform().position();
    return {p.x, p.y};
}

engine::Vec2 WorldPoint(const engine::Transform* t) {
    if (!t) return {};
    const engine::Vec3 p = t->position();
    return {p.x, p.y};
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace ShopWidgets
