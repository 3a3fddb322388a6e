/*
 * Gives one chapter row its texts, its look and its tap action. The level mediator sets the text
 * and the listener, then picks a look; each look setter records its state and returns early when
 * the row already has it, so a refill repaints only rows that changed. A tap slides the rows out
 * and opens a dialogue tip with the chapter's name, whose callback brings the rows back; on an
 * iPhone it just closes the level view.
 */
#include "game/screens/level/LevelNewItemComponent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "game/core/ServiceShims.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameText.h"

namespace velmoraGame {

namespace {
// An empty path gives null silently; a path that leads to no such component gives null and is
// logged, unless the part is optional.
template <class T>
T* Bind(engine::Component& self, const std::string& path, bool optional = false) {
    if (path.empty()) return nullptr;
    engine::Transform* t = self.transform().Find(path);
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!c && !optional) engine::Log::Error("[LevelNewItemComponent] nothing to bind at " + path);
    return c;
}
}  // namespace

void LevelNewItemComponent::Deserialize(const nlohmann::json& f) {
    engine::ReadField(f, "btnClick", _btnClickPath);
    engine::ReadField(f, "txtTitle", _txtTitlePath);
    engine::ReadField(f, "txtProgress", _txtProgressPath);
    engine::ReadField(f, "txtContent", _txtContentPath);
    engine::ReadField(f, "imgIcon", _imgIconPath);
    engine::ReadField(f, "imgWeapon", _imgWeaponPaths);
    engine::ReadField(f, "objClear", _objClearPath);
}

void LevelNewItemComponent::Awake() {
    btnClick = Bind<engine::Button>(*this, _btnClickPath);
    txtTitle = Bind<engine::Text>(*this, _txtTitlePath);
    txtProgress = Bind<engine::Text>(*this, _txtProgressPath);
    txtContent = Bind<engine::Text>(*this, _txtContentPath, true);
    imgIcon = Bind<engine::Image>(*this, _imgIconPath);
    // Cleared first so that a second run does not list the weapon icons twice.
    imgWeapon.clear();
    for (const auto& p : _imgWeaponPaths)
        if (auto* i = Bind<engine::Image>(*this, p)) imgWeapon.push_back(i);
    if (!_objClearPath.empty())
        if (engine::Transform* t = transform().Find(_objClearPath)) objClear = &t->gameObject();
}

void LevelNewItemComponent::SetItemText(int i) {
    index = i;
    const auto& names = GameText::constellation_names;
    // An index outside the name list gives an empty title instead of reading past the end.
    if (txtTitle) txtTitle->SetText(i >= 0 && static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : "");
    if (txtContent) txtContent->SetText(GameText::level_unlock_weapon);
}

void LevelNewItemComponent::SetBtnClick() {
    if (!btnClick) return;
    // The rows are refilled on each show of the level view, so without this one tap would run
    // OnClick once for every show so far.
    btnClick->onClick.RemoveAllListeners();
    btnClick->onClick.AddListener([this] { OnClick(); });
}

std::vector<engine::Image*> LevelNewItemComponent::Images() const {
    std::vector<engine::Image*> out;
    if (btnClick)
        if (auto* i = btnClick->gameObject().GetComponent<engine::Image>()) out.push_back(i);
    if (imgIcon) out.push_back(imgIcon);
    for (auto* i : imgWeapon) out.push_back(i);
    return out;
}

void LevelNewItemComponent::SetImageDark() {
    if (_state == STATE_PASSED) return;
    _state = STATE_PASSED;
    if (btnClick) btnClick->SetEnabled(true);
    const engine::Color dark{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    for (auto* i : Images()) {
        // The normal material takes off the grey of a locked look, which the tint alone would not
        // replace.
        i->SetMaterial(engine::Material::Normal);
        i->SetColor(dark);
    }
    if (objClear) objClear->SetActive(true);
}

void LevelNewItemComponent::SetImageActive() {
    if (_state == STATE_CURRENT) return;
    _state = STATE_CURRENT;
    if (btnClick) btnClick->SetEnabled(true);
    for (auto* i : Images()) {
        i->SetMaterial(engine::Material::Normal);
        i->SetColor(engine::Color::White());
    }
    if (objClear) objClear->SetActive(false);
}

void LevelNewItemComponent::SetImageGray(const engine::Material* material) {
    // A null material leaves _state untouched, so a later call with a material still takes effect.
    if (_state == STATE_LOCKED || !material) return;
    _state = STATE_LOCKED;
    if (btnClick) btnClick->SetEnabled(false);
    for (auto* i : Images()) i->SetMaterial(*material);
    if (objClear) objClear->SetActive(false);
}

void LevelNewItemComponent::OnClick() {
    UIManager& ui = UIManager::Instance();
    if (ServiceShims::IsIPhone()) {
        ui.HideView(ViewNames::LEVEL_VIEW);
        return;
    }
    GameFacade& facade = GameFacade::Instance();
    facade.SendNotification(UINotifications::LEVEL_VIEW_ITEM_HIDE);
    // The dialogue view is shown before the tip is sent, so the notification comes after the
    // request to open the view it is meant for.
    ui.ShowView(ViewNames::DIALOGUE_VIEW);
    DialogueVO vo;
    vo.npcID = 0;
    vo.type = DialogueType::GameTip;
    const auto& names = GameText::constellation_names;
    const std::string name = index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : "";
    vo.content = GameText::Format(GameText::level_click_tip, name);
    // Goes through the facade instead of capturing this row, so it does not depend on the row
    // still existing when the callback runs.
    vo.callback = [] { GameFacade::Instance().SendNotification(UINotifications::LEVEL_VIEW_ITEM_SHOW); };
    facade.SendNotification(UINotifications::SHOW_DIALOGUE_TIP, vo);
}

}  // namespace velmoraGame
