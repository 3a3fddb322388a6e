/*
 * Edits one line of UTF-8 text and keeps a Text component and a placeholder in step with it. While
 * focused, the field is Input's text receiver: typed text passes through Filter into _text,
 * Refresh redraws it, and onValueChanged follows. An IME composition is held apart from _text and
 * only drawn after it. Return, Escape, deselection, disabling and loss of interactability all end
 * in DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) {
        // Continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of "é" count
        // once.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::string Utf8Prefix(std::string_view s, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts only where a code point starts, so no character is split. If n is at least the
            // length, the whole text is returned.
            if (count == n) return std::string(s.substr(0, i));
            ++count;
        }
    }
    return std::string(s);
}

InputField::InputField() { _transition = Transition::None; }

InputField::~InputField() {
    // Input holds a plain pointer, which would dangle after this. onEndEdit is not raised here.
    if (Input::textReceiver() == this) Input::SetTextReceiver(nullptr);
}

void InputField::Awake() {
    Selectable::Awake();
    // A component set beforehand wins over the path lookup.
    if (!_textComponent) {
        if (Transform* t = transform().Find(_textPath)) _textComponent = t->gameObject().GetComponent<Text>();
    }
    if (!_placeholder) {
        if (Transform* t = transform().Find(_placeholderPath)) _placeholder = t->gameObject().GetComponent<Graphic>();
    }
    Refresh();
}

void InputField::SetCharacterLimit(int n) {
    _characterLimit = std::max(0, n);
    // Runs the present text through the new limit; onValueChanged is raised only if that changed
    // it.
    SetText(_text);
}

std::string InputField::Filter(std::string_view in, const std::string& current) const {
    std::string out;
    size_t have = Utf8Length(current);
    for (size_t i = 0; i < in.size();) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        // The lead byte gives the length: 0xE2 >> 4 is 14, so "€" takes 3 bytes. A stray byte
        // counts as 1, and substr stops at the end if a sequence is cut short.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        std::string_view ch = in.substr(i, len);
        i += len;
        if (c == '\n' || c == '\r') continue;
        bool ok = true;
        switch (_contentType) {
            case ContentType::Standard: break;
            case ContentType::IntegerNumber:
                // A minus is accepted only as the very first character, counting both the existing
                // text and what was accepted so far.
                ok = (c >= '0' && c <= '9') || (c == '-' && current.empty() && out.empty());
                break;
            case ContentType::DecimalNumber:
                // One point at most over both parts: "1.2.3" becomes "1.23".
                ok = (c >= '0' && c <= '9') || (c == '-' && current.empty() && out.empty()) ||
                     (c == '.' && current.find('.') == std::string::npos && out.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                break;
        }
        if (!ok) continue;
        // Comes after the type check, so refused characters use up none of the limit. With limit 5
        // and "abc" present, "defg" adds "de".
        if (_characterLimit > 0 && have >= static_cast<size_t>(_characterLimit)) break;
        out += ch;
        ++have;
    }
    return out;
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = Filter(text, {});
    Refresh();
}

void InputField::SetText(std::string text) {
    std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    // Compares the filtered result, so input that filters back to the old text raises nothing.
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (_focused || readOnly || !IsInteractable()) return;
    _focused = true;
    _composition.clear();
    Input::SetTextReceiver(this);
    EventSystem::SetSelectedGameObject(&gameObject());
    // Skipped when SDL video is not running, so the field also works headless.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared first, so a nested call, for instance through OnDeselect, returns at once and
    // onEndEdit is not raised twice.
    _focused = false;
    _composition.clear();
    // If another field has already taken over as receiver, SDL text input has to stay on for it.
    if (Input::textReceiver() == this) {
        Input::SetTextReceiver(nullptr);
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    }
    if (EventSystem::selectedGameObject() == &gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused) return;
    _composition.clear();
    std::string add = Filter(utf8, _text);
    if (add.empty()) {
        // The composition was just cleared, so the display must be updated even though _text is
        // unchanged.
        Refresh();
        return;
    }
    _text += add;
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::OnTextEditing(std::string_view composition, int) {
    if (!_focused) return;
    _composition = std::string(composition);
    Refresh();
}

void InputField::OnKey(Key key) {
    if (!_focused) return;
    switch (key) {
        case Key::Backspace: {
            // During a composition Backspace belongs to the IME and must not eat committed text.
            if (!_composition.empty() || _text.empty()) return;
            size_t n = Utf8Length(_text);
            _text = Utf8Prefix(_text, n - 1);
            Refresh();
            onValueChanged.Invoke(_text);
            break;
        }
        case Key::Return:
        // Both keys keep the text as typed; Escape does not restore the earlier one.
        case Key::Escape: DeactivateInputField(); break;
    }
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData&) { DeactivateInputField(); }

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Refresh() {
    std::string shown = _text + _composition;
    // The caret exists only in the shown string and never enters _text.
    if (_focused) shown += "|";
    // A field set while its object is still inactive has no text component yet; Awake shows the text.
    if (_textComponent && shown != _shown) {
        // Shown without tag parsing, so typed angle brackets stay as typed.
        _textComponent->SetRichText(false);
        _textComponent->SetText(shown);
        _shown = shown;
    }
    if (_placeholder) _placeholder->SetEnabled(_text.empty() && _composition.empty() && !_focused);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Interactability can change without any event reaching the field, so it is checked each
    // frame.
    if (_focused && !IsInteractable()) DeactivateInputField();
}

void InputField::Deserialize(const nlohmann::json& f) {
    Selectable::Deserialize(f);
    ReadField(f, "text", _text);
    ReadField(f, "characterLimit", _characterLimit);
    ReadField(f, "readOnly", readOnly);
    // Only the paths are stored; Awake resolves them, so they have to be read before it runs.
    ReadField(f, "textComponent", _textPath);
    ReadField(f, "placeholder", _placeholderPath);
    std::string_view ct;
    // An unknown name falls back to Standard.
    if (ReadField(f, "contentType", ct))
        _contentType = ct == "IntegerNumber" ? ContentType::IntegerNumber
                       : ct == "DecimalNumber" ? ContentType::DecimalNumber
                       : ct == "Alphanumeric"  ? ContentType::Alphanumeric
                                               : ContentType::Standard;
}

}  // namespace engine
