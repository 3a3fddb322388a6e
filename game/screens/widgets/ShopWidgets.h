#pragma once
// Small helpers the shop screens share: text slots, a button that greys out while it cannot be pressed,
// and the world point of a widget for reward bursts.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Component;
class Transform;
}  // namespace engine

namespace ShopWidgets {

/// `text` with every "{0}" replaced by `value`.
std::string Fill(std::string text, const std::string& value);
/// Interactable and normal, or not interactable with the grey material on its image (and its children's).
void SetButtonEnabled(engine::Button* button, bool on);
/// Only the look: the grey material on the button's images, which still take presses.
void SetButtonGrey(engine::Button* button, bool grey);
/// The world position of a widget's pivot (the origin when there is none).
engine::Vec2 WorldPoint(const engine::Component* c);
engine::Vec2 WorldPoint(const engine::Transform* t);
void SetActive(engine::Component* c, bool on);
/// `text` (UTF-8) with its first letter in upper case when it is a lower-case Latin or Cyrillic letter;
/// any other text (CJK, Hangul, a digit first) is given back as it is.
std::string UpperFirst(std::string text);

}  // namespace ShopWidgets
