#pragma once
// One chapter row of the level map: its name, the progress through its levels, and one of three looks
// (passed, current, locked). A tap on a passed or current row names the chapter in a dialogue tip.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace velmoraGame {

class LevelNewItemComponent : public engine::Component {
public:
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_PASSED = 1;
    static constexpr int STATE_CURRENT = 2;
    static constexpr int STATE_LOCKED = 3;

    engine::Button* btnClick = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtProgress = nullptr;
    engine::Text* txtContent = nullptr;  // may be absent
    engine::Image* imgIcon = nullptr;
    std::vector<engine::Image*> imgWeapon;
    engine::GameObject* objClear = nullptr;

    int index = 0;

    void SetItemText(int i);
    void SetBtnClick();
    void SetImageDark();
    void SetImageActive();
    /// Greys the row out; does nothing without a material to use.
    void SetImageGray(const engine::Material* material);
    void OnClick();

    int State() const { return _state; }

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    /// The button's own image, the icon and the weapon icons.
    std::vector<engine::Image*> Images() const;

    int _state = STATE_NONE;
    std::string _btnClickPath, _txtTitlePath, _txtProgressPath, _txtContentPath, _imgIconPath, _objClearPath;
    std::vector<std::string> _imgWeaponPaths;
};

}  // namespace velmoraGame
