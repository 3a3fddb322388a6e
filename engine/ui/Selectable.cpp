/*
 * Turns pointer events and the interactable flags into one of four visual states, shown by tinting
 * the target graphic or swapping its sprite. Handlers and setters change a field and call
 * ApplyState, which works the state out afresh and records it in _shown; LateUpdate compares
 * against that record to catch changes from elsewhere, such as a CanvasGroup above. Button and
 * Toggle add the click. Deserialize only stores values and paths, so it has to run before Awake,
 * which resolves the paths to graphics.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Matches exact spellings only: "NONE" or an unknown name gives ColorTint, which is also the
// default of _transition.
Transition ParseTransition(std::string_view n) {
    if (n == "None" || n == "none") return Transition::None;
    if (n == "SpriteSwap" || n == "spriteSwap") return Transition::SpriteSwap;
    return Transition::ColorTint;
}

namespace {
// An empty path means the owner itself. A path that leads nowhere gives null.
Graphic* FindGraphic(GameObject& owner, const std::string& path) {
    Transform* t = path.empty() ? &owner.transform() : owner.transform().Find(path);
    return t ? t->gameObject().GetComponent<Graphic>() : nullptr;
}
}  // namespace

// _wantsLateUpdate is left alone, because LateUpdate has to run to notice changes in the groups
// above.
Selectable::Selectable() { _wantsUpdate = false; }

void Selectable::Awake() {
    // A target set from code before Awake wins over the path from the resource.
    if (!_target) _target = FindGraphic(gameObject(), _targetPath);
}

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    ApplyState();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(transform()); }

void Selectable::SetTransition(Transition t) {
    // Both effects are cleared first, because ApplyState writes only the effect of the new
    // transition and a tint left by ColorTint would otherwise stay under SpriteSwap.
    if (_target) _target->SetTint(Color::White());
    if (Image* img = image()) img->SetOverrideSprite(nullptr);
    _transition = t;
    ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    if (_target && _target != g) _target->SetTint(Color::White());
    _target = g;
    ApplyState();
}

// Null when there is no target or it is another kind of Graphic; SpriteSwap then does nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(_target); }

// The order of the tests is the priority. A widget held down under a blocking group reads
// Disabled, and reads Pressed again once the group allows it, as _down is kept. Pressed also
// survives the pointer leaving, since only OnPointerUp and OnDisable clear _down.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_down) return State::Pressed;
    if (_inside) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    // Recorded even without a target, or LateUpdate would see a difference on every frame.
    _shown = currentState();
    if (!_target) return;
    switch (_transition) {
        case Transition::None: break;
        case Transition::ColorTint: {
            Color c = colors.normalColor;
            if (_shown == State::Highlighted) c = colors.highlightedColor;
            if (_shown == State::Pressed) c = colors.pressedColor;
            if (_shown == State::Disabled) c = colors.disabledColor;
            // The multiplier scales alpha as well: the default disabled colour with 0.5 becomes
            // 0.39, 0.39, 0.39, 0.25.
            float m = colors.colorMultiplier;
            _target->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
            break;
        }
        case Transition::SpriteSwap:
            if (Image* img = image()) {
                // Stays null for Normal and for states without a sprite, which clears the
                // override.
                const Sprite* s = nullptr;
                if (_shown == State::Highlighted) s = spriteState.highlightedSprite;
                if (_shown == State::Pressed) s = spriteState.pressedSprite;
                if (_shown == State::Disabled) s = spriteState.disabledSprite;
                img->SetOverrideSprite(s);
            }
            break;
    }
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // Forgets the pointer, so that a press held while disabling does not show as Pressed on the
    // next OnEnable.
    _down = _inside = false;
    if (_target) _target->SetTint(Color::White());
    if (Image* img = image(); img && _transition == Transition::SpriteSwap) img->SetOverrideSprite(nullptr);
}

void Selectable::LateUpdate() {
    if (currentState() != _shown) ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    _down = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _down = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _inside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _inside = false;
    ApplyState();
}

void Selectable::Deserialize(const nlohmann::json& f) {
    ReadField(f, "interactable", _interactable);
    std::string_view t;
    if (ReadField(f, "transition", t)) _transition = ParseTransition(t);
    ReadField(f, "targetGraphic", _targetPath);
    ReadField(f, "normalColor", colors.normalColor);
    ReadField(f, "highlightedColor", colors.highlightedColor);
    ReadField(f, "pressedColor", colors.pressedColor);
    ReadField(f, "disabledColor", colors.disabledColor);
    ReadField(f, "colorMultiplier", colors.colorMultiplier);
    // An empty name clears the sprite without a lookup.
    if (ReadField(f, "highlightedSprite", t)) spriteState.highlightedSprite = t.empty() ? nullptr : Sprites::Get(t);
    if (ReadField(f, "pressedSprite", t)) spriteState.pressedSprite = t.empty() ? nullptr : Sprites::Get(t);
    if (ReadField(f, "disabledSprite", t)) spriteState.disabledSprite = t.empty() ? nullptr : Sprites::Get(t);
}

// --- Button ---

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// --- Toggle ---

void Toggle::Awake() {
    Selectable::Awake();
    // Unlike the target, an empty path here does not mean the toggle's own object: ShowGraphic
    // would then switch off the toggle itself.
    if (!_graphic && !_graphicPath.empty()) _graphic = FindGraphic(gameObject(), _graphicPath);
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (_graphic) _graphic->gameObject().SetActive(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    // An unchanged value raises nothing, so a listener that writes the same value back does not
    // loop.
    if (_isOn == on) return;
    // State and mark are updated before the event, so listeners already read the new isOn.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Deserialize(const nlohmann::json& f) {
    Selectable::Deserialize(f);
    ReadField(f, "isOn", _isOn);
    ReadField(f, "graphic", _graphicPath);
}

// --- CustomEventHandler ---

CustomEventHandler::CustomEventHandler() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void CustomEventHandler::OnDrag(PointerEventData& e) {
    // Calling an empty std::function would throw, so each relay tests its action first.
    if (ActionDrag) ActionDrag(e);
}
void CustomEventHandler::OnPointerClick(PointerEventData& e) {
    if (ActionPointerClick) ActionPointerClick(e);
}
void CustomEventHandler::OnPointerDown(PointerEventData& e) {
    if (ActionPointerDown) ActionPointerDown(e);
}
void CustomEventHandler::OnPointerUp(PointerEventData& e) {
    if (ActionPointerUp) ActionPointerUp(e);
}
void CustomEventHandler::OnPointerEnter(PointerEventData& e) {
    if (ActionPointerEnter) ActionPointerEnter(e);
}
void CustomEventHandler::OnPointerExit(PointerEventData& e) {
    if (ActionPointerExit) ActionPointerExit(e);
}

}  // namespace engine
