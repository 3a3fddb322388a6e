#pragma once
// The tester build's tool screen: a small entry button over every screen that opens a list of tools
// (level jump, upgrade levels, virus angles, weapon trial, background, ship and stock, item drop).
#include <array>

#include "game/core/BaseView.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

class TestView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/TestView/ui_testview";
    static constexpr int ANGLE_INPUTS = 8;
    static constexpr int WEAPON_INPUTS = 8;

    // Root.
    engine::Text* txtVersions = nullptr;
    engine::Button* btnEnter = nullptr;
    /// Where a rejected input is explained (over the open panel).
    engine::Text* txtNotice = nullptr;

    // Tool list.
    engine::RectTransform* tranMain = nullptr;
    engine::Button* btnVenomAngle = nullptr;
    engine::Button* btnWeapon = nullptr;
    engine::Button* btnLevel = nullptr;
    engine::Button* btnChangeWeapon = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnChangeBG = nullptr;
    engine::Button* btnChangePlayer = nullptr;
    engine::Button* btnDropItem = nullptr;
    engine::Text* txtGaId = nullptr;

    // Virus angles.
    engine::RectTransform* tranVenomAngle = nullptr;
    engine::Button* btnEnterAngle = nullptr;
    std::array<engine::InputField*, ANGLE_INPUTS> inputAngleParams{};
    std::array<engine::InputField*, 1> inputPropertyParams{};
    engine::Dropdown* dropVenom = nullptr;

    // Upgrade levels.
    engine::RectTransform* tranWeapon = nullptr;
    engine::Button* btnEnterWeapon = nullptr;
    std::array<engine::InputField*, WEAPON_INPUTS> inputWeaponParams{};

    // Level jump.
    engine::RectTransform* tranLevel = nullptr;
    engine::Button* btnEnterLevel = nullptr;
    std::array<engine::InputField*, 1> inputLevelParams{};
    std::array<engine::InputField*, 1> inputGoldParams{};

    // Weapon trial.
    engine::RectTransform* tranChangeWeapon = nullptr;
    engine::Button* btnEnterChange = nullptr;
    std::array<engine::InputField*, 1> inputChangeWeaponParams{};

    // Background.
    engine::RectTransform* tranChangeBG = nullptr;
    engine::Button* btnEnterChangeBG = nullptr;
    engine::InputField* inputChangeBG = nullptr;

    // Ship and stock.
    engine::RectTransform* tranChangePlayer = nullptr;
    engine::Button* btnEnterChangePlayer = nullptr;
    engine::InputField* inputChangePlayer = nullptr;
    engine::InputField* inputChangeDiamond = nullptr;
    engine::InputField* inputChangeBattleItemID = nullptr;
    engine::InputField* inputChangeBattleItemNums = nullptr;

    // Item drop.
    engine::RectTransform* tranDropItem = nullptr;
    engine::Button* btnEnterItem = nullptr;
    engine::Dropdown* dropItem = nullptr;
    std::array<engine::InputField*, 1> inputDropItemParams{};

    void OnLoad() override;
    void OnInit() override;
    void OnRegister() override;
    void OnRemove() override;
};
