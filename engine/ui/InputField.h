#pragma once
// InputField: single-line text entry. A tap focuses it (SDL text input starts, so IME composition works
// and is shown in place); typing, Backspace and Return edit it; Return, Escape or a press elsewhere ends
// the edit and raises onEndEdit. Text is UTF-8; the character limit counts code points.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

enum class ContentType : std::uint8_t { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler, public Input::ITextReceiver {
public:
    InputField();
    ~InputField() override;

    const std::string& text() const { return _text; }
    /// Sets the text (cut to the limit and filtered by the content type) and raises onValueChanged.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType t) { _contentType = t; }
    bool readOnly = false;

    Text* textComponent() const { return _textComponent; }
    void SetTextComponent(Text* t) { _textComponent = t; }
    Graphic* placeholder() const { return _placeholder; }
    void SetPlaceholder(Graphic* g) { _placeholder = g; }

    bool isFocused() const { return _focused; }
    /// The IME composition being typed (shown after the text, not yet part of it).
    const std::string& composition() const { return _composition; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // Text entry (from Input while focused).
    void OnTextInput(std::string_view utf8) override;
    void OnTextEditing(std::string_view composition, int cursor) override;
    void OnKey(Key key) override;

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::string Filter(std::string_view in, const std::string& current) const;
    void Refresh();

    std::string _text;
    std::string _composition;
    int _characterLimit = 0;  // 0: none
    ContentType _contentType = ContentType::Standard;
    bool _focused = false;
    Text* _textComponent = nullptr;
    Graphic* _placeholder = nullptr;
    std::string _textPath = "Text", _placeholderPath = "Placeholder";
    std::string _shown;
};

/// Number of UTF-8 code points.
size_t Utf8Length(std::string_view s);
/// The first `n` code points.
std::string Utf8Prefix(std::string_view s, size_t n);

}  // namespace engine
