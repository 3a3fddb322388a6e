/*
 * Fills text slots, switches buttons between their normal and grey look, reads widget positions
 * and capitalises UTF-8 text. The widget helpers accept null, so screens can pass optional widgets
 * without checking.
 */
#include "game/screens/widgets/ShopWidgets.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace ShopWidgets {

std::string Fill(std::string text, const std::string& value) {
    const std::string slot = "{0}";
    // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends.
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
    // A std::function, because the lambda has to call itself by name to walk the whole subtree.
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

std::string UpperFirst(std::string text) {
    if (text.empty()) return text;
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 >= 'a' && b0 <= 'z') {
        text[0] = static_cast<char>(b0 - 'a' + 'A');
        return text;
    }
    // Two-byte UTF-8: Latin-1 letters (à ... þ) and Cyrillic (а ... я, ѐ ... џ).
    if ((b0 & 0xE0) != 0xC0 || text.size() < 2) return text;
    const auto b1 = static_cast<unsigned char>(text[1]);
    if ((b1 & 0xC0) != 0x80) return text;
    // Joins the payload bits of both bytes: é is C3 A9, which gives 0xE9; less 0x20 that is 0xC9,
    // written back as C3 89.
    unsigned cp = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
    // 0xF7 is the division sign in the middle of the letters, and 0xFF (ÿ) is left out because its
    // capital lies outside Latin-1.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) cp -= 0x20;
    else if (cp >= 0x430 && cp <= 0x44F) cp -= 0x20;
    else if (cp >= 0x450 && cp <= 0x45F) cp -= 0x50;
    else return text;
    // Both bytes are rewritten since the lead byte can change too: я (D1 8F) becomes Я (D0 AF).
    // The length stays at two.
    text[0] = static_cast<char>(0xC0 | (cp >> 6));
    text[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return text;
}

}  // namespace ShopWidgets
