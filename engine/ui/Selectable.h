#pragma once
// Selectable widgets: Button and Toggle, and the pointer relay.
//
// `interactable` is apart from `enabled`: a button that is not interactable (or sits under a
// non-interactable CanvasGroup) still takes the pointer, so a tap on it goes nowhere else, but it does
// not click. A disabled button component lets events through to the objects above it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Image;

enum class Transition : std::uint8_t { None, ColorTint, SpriteSwap };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

struct SpriteState {
    const Sprite* highlightedSprite = nullptr;
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    Selectable();

    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    /// Interactable and allowed by the canvas groups above.
    bool IsInteractable() const;

    Transition transition() const { return _transition; }
    void SetTransition(Transition t);
    Graphic* targetGraphic() const { return _target; }
    void SetTargetGraphic(Graphic* g);
    Image* image() const;
    ColorBlock colors;
    SpriteState spriteState;

    enum class State : std::uint8_t { Normal, Highlighted, Pressed, Disabled };
    State currentState() const;
    bool isPointerDown() const { return _down; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Deserialize(const nlohmann::json& fields) override;

protected:
    void ApplyState();

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    Graphic* _target = nullptr;
    bool _down = false;
    bool _inside = false;
    State _shown = State::Normal;
    std::string _targetPath;  // child path of the target graphic, from the resource
};

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on a click while interactable.
    Event<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    /// Clicks the button as a tap would (when interactable and active).
    void Press();
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return _isOn; }
    /// Sets the state and raises onValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// The check mark, shown while on.
    Graphic* graphic() const { return _graphic; }
    void SetGraphic(Graphic* g);
    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    void ShowGraphic();
    bool _isOn = false;
    Graphic* _graphic = nullptr;
    std::string _graphicPath;
};

/// Relays the pointer events of its object to optional actions (game callbacks); does nothing else.
class CustomEventHandler : public Component,
                           public IPointerClickHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IDragHandler {
public:
    using Action = std::function<void(PointerEventData&)>;
    CustomEventHandler();

    Action ActionDrag;
    Action ActionPointerClick;
    Action ActionPointerDown;
    Action ActionPointerUp;
    Action ActionPointerEnter;
    Action ActionPointerExit;

    void OnDrag(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
};

Transition ParseTransition(std::string_view name);

}  // namespace engine
