#pragma once
// Dropdown: a caption showing the chosen option; a tap opens a scrolling list of the options below it
// (drawn above everything else), a tap on an option chooses it, a press anywhere else closes the list.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class RectTransform;

class Dropdown : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    struct OptionData {
        std::string text;
        const Sprite* image = nullptr;
    };

    Dropdown();

    const std::vector<OptionData>& options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return _value; }
    /// Chooses an option (clamped to the list) and raises onValueChanged when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    Event<int> onValueChanged;

    Text* captionText() const { return _caption; }
    void SetCaptionText(Text* t) { _caption = t; }
    float itemHeight = 60;
    int visibleItems = 6;
    float captionFontSize = 0;  // 0: the caption's size

    void Show();
    void Hide();
    bool isExpanded() const { return _list != 0; }
    /// The open list's root object, or null.
    GameObject* list() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void Awake() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::vector<OptionData> _options;
    int _value = 0;
    Text* _caption = nullptr;
    std::string _captionPath = "Label";
    std::uint64_t _list = 0;
};

}  // namespace engine
