/*
 * Keeps a clamped choice among options and shows its text on a caption. Show builds the popup from
 * scratch as child objects, and Hide destroys it, so the rows always reflect the options at the
 * moment of opening. A row's button feeds its index to SetValue and then closes the list. Losing
 * the selection or being disabled closes it too.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

Dropdown::Dropdown() {}

void Dropdown::Awake() {
    Selectable::Awake();
    // A caption that is already set wins over the path lookup.
    if (!_caption) {
        if (Transform* t = transform().Find(_captionPath)) _caption = t->gameObject().GetComponent<Text>();
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Resets the choice to 0 without raising onValueChanged.
void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int v) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp
    // needs its upper bound to be no less than its lower.
    _value = _options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(_options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    int before = _value;
    SetValueWithoutNotify(v);
    // Compared after clamping, so asking for 9 while the last option is already chosen raises
    // nothing.
    if (_value != before) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    if (!_caption) return;
    // An index outside the options, as when there are none, shows an empty caption.
    _caption->SetText(_value >= 0 && _value < static_cast<int>(_options.size()) ? _options[static_cast<size_t>(_value)].text
                                                                                  : std::string());
}

// The popup is held by id and looked up on each call, with 0 meaning none is open.
GameObject* Dropdown::list() const {
    return _list && Scene::HasCurrent() ? gameObject().scene().FindById(_list) : nullptr;
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable() || !isActiveAndEnabled()) return;
    // Taking the selection first is what lets a later OnDeselect close the list.
    EventSystem::SetSelectedGameObject(&gameObject());
    float fontSize = captionFontSize > 0 ? captionFontSize : _caption ? _caption->fontSize() : 28;
    int n = static_cast<int>(_options.size());
    // With itemHeight 40, visibleItems 6 and 10 options, the view is 240 high over content of 400,
    // and the rest scrolls. No options still gives one row of height, and the inner max keeps the
    // clamp bounds in order when visibleItems is below 1.
    float viewH = itemHeight * static_cast<float>(std::clamp(n, 1, std::max(1, visibleItems)));

    // A child of the dropdown, so a press on it does not count as a press elsewhere; its own canvas
    // puts it above every screen.
    GameObject* root = GameObject::Create("Dropdown List", &transform());
    _list = root->GetInstanceID();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(30000);
    RectTransform& rt = EnsureRectTransform(*root);
    // Anchored along the dropdown's bottom edge with the pivot at its own top, so the list hangs
    // below at the same width.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, viewH});
    rt.SetAnchoredPosition({0, 0});
    auto* bg = root->AddComponent<Image>();
    bg->SetColor(Color::FromBytes(245, 245, 245));
    root->AddComponent<Mask>();
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;

    GameObject* content = GameObject::Create("Content", &root->transform());
    RectTransform& crt = EnsureRectTransform(*content);
    // Pinned to the top of the view, so the content grows downwards from the first row.
    crt.SetAnchors({0, 1}, {1, 1});
    crt.SetPivot({0.5f, 1});
    crt.SetSizeDelta({0, itemHeight * static_cast<float>(n)});
    crt.SetAnchoredPosition({0, 0});
    scroll->SetContent(&crt);
    scroll->SetViewport(&rt);

    for (int i = 0; i < n; ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + _options[static_cast<size_t>(i)].text,
                                              &content->transform());
        RectTransform& irt = EnsureRectTransform(*item);
        irt.SetAnchors({0, 1}, {1, 1});
        irt.SetPivot({0.5f, 1});
        irt.SetSizeDelta({0, itemHeight});
        // Rows step down from the top: at height 40 they sit at 0, -40, -80.
        irt.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        auto* img = item->AddComponent<Image>();
        // The current choice is tinted once, here; the next Show builds new rows with the new
        // tint.
        img->SetColor(i == _value ? Color::FromBytes(200, 220, 255) : Color::White());
        if (_options[static_cast<size_t>(i)].image) {
            GameObject* icon = GameObject::Create("Item Image", &item->transform());
            RectTransform& ir = EnsureRectTransform(*icon);
            ir.SetAnchors({0, 0.5f}, {0, 0.5f});
            ir.SetSizeDelta({itemHeight * 0.8f, itemHeight * 0.8f});
            ir.SetAnchoredPosition({itemHeight * 0.5f, 0});
            icon->AddComponent<Image>()->SetSprite(_options[static_cast<size_t>(i)].image);
        }
        GameObject* label = GameObject::Create("Item Label", &item->transform());
        EnsureRectTransform(*label).Stretch();
        EnsureRectTransform(*label).SetOffsetMin({20, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(_options[static_cast<size_t>(i)].text);
        text->SetFontSize(fontSize);
        text->SetColor(Color::Black());
        text->SetAlignment(TextAnchor::MiddleLeft);
        // Leaves the row's image, not its text, to take the pointer.
        text->SetRaycastTarget(false);
        auto* button = item->AddComponent<Button>();
        button->SetTargetGraphic(img);
        // The index is captured by value because the loop has ended by the time of a click.
        // SetValue runs before Hide, so onValueChanged listeners are called while the list is
        // still open.
        button->onClick.AddListener([this, i] {
            SetValue(i);
            Hide();
        });
    }
}

void Dropdown::Hide() {
    if (GameObject* l = list()) GameObject::Destroy(l);
    // Cleared before the selection changes, so if that leads back here through OnDeselect, the
    // second pass finds no list to destroy.
    _list = 0;
    // Drops the selection only if this dropdown holds it, so a widget that has just taken it keeps
    // it.
    if (EventSystem::selectedGameObject() == &gameObject()) EventSystem::SetSelectedGameObject(nullptr);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // A click that landed on the open list belongs to its items.
    if (GameObject* l = list(); l && e.rawPointerPress && e.rawPointerPress->transform().IsChildOf(l->transform()))
        return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDeselect(PointerEventData&) { Hide(); }

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Deserialize(const nlohmann::json& f) {
    Selectable::Deserialize(f);
    ReadField(f, "captionText", _captionPath);
    ReadField(f, "itemHeight", itemHeight);
    ReadField(f, "visibleItems", visibleItems);
    if (auto it = f.find("options"); it != f.end()) {
        std::vector<std::string> texts;
        FromJson(*it, texts);
        // Options loaded from data are text only; images come in through AddOptions.
        for (auto& t : texts) _options.push_back({std::move(t), nullptr});
    }
    // Stored without raising onValueChanged; the caption gets its text when Awake refreshes it.
    ReadField(f, "value", _value);
}

}  // namespace engine
