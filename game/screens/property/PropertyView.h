/*
 * Declares the panel's view as a set of public widget pointers plus the lifecycle overrides that
 * fill and animate them. The pointers start null, are set in OnInit and refer to objects of the
 * created layout, which this class does not delete. Code outside the class reads them directly, so
 * they are usable only once OnInit has run with a root.
 */
#pragma once
// The upgrade panel at the foot of the main screen: three tab buttons and the card each one raises (main
// gun, side weapons, coins). All logic lives in PropertyMediator; the view binds and animates.
#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

class PropertyView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/PropertyView/ui_propertyview";
    static constexpr const char* ANIM_IN = "anim_propertyview_in";
    static constexpr const char* ANIM_OUT = "anim_propertyview_out";
    static constexpr int LAYER = 80;

    void OnShow(std::function<void()> callback) override;
    void OnInit() override;
    void OnRemove() override;
    void OnRegister() override;
    void OnHide(std::function<void()> callback) override;
    void OnLoad() override;

    engine::Button* btnSelcet = nullptr;
    engine::RectTransform* tranProperty = nullptr;
    // Index i is the tab bound from BtnProperty<i>; the tip, finger and label arrays use the same
    // index.
    std::array<engine::Button*, 3> btnPropertys{};
    std::array<engine::Transform*, 3> tranUpGradeTips{};
    std::array<engine::Transform*, 3> tranGuideTips{};
    // Position of tab 0, read once in OnInit and not updated here afterwards.
    engine::Vec3 mainPropertyPos{};
    // Both icons belong to tab 1.
    std::array<engine::Image*, 2> imgWeapons{};
    engine::RectTransform* rectTranFreeTip = nullptr;
    engine::GameObject* objLock = nullptr;
    engine::GameObject* objNewWeaponTip = nullptr;

    engine::RectTransform* tranMain = nullptr;
    engine::RectTransform* tranWeapon = nullptr;
    engine::RectTransform* tranCoin = nullptr;
    // In the pairs from here to the level texts, slot i is row i of its card: button, icon, cost,
    // title and level with the same index describe one upgrade.
    std::array<engine::Button*, 2> btnMainUpGrades{};
    std::array<engine::Button*, 2> btnWeaponUpGrades{};
    std::array<engine::Button*, 2> btnCoinUpGrades{};
    std::array<engine::Image*, 2> imgMainUpGradeIcons{};
    std::array<engine::Image*, 2> imgWeaponUpGradeIcons{};
    std::array<engine::Image*, 2> imgCoinUpGradeIcons{};
    std::array<engine::Text*, 2> txtMainUpGradeCosts{};
    std::array<engine::Text*, 2> txtWeaponUpGradeCosts{};
    std::array<engine::Text*, 2> txtCoinUpGradeCosts{};
    std::array<engine::Text*, 2> txtMainUpGradeTitles{};
    std::array<engine::Text*, 2> txtWeaponUpGradeTitles{};
    std::array<engine::Text*, 2> txtCoinUpGradeTitles{};
    std::array<engine::Text*, 2> txtMainLevels{};
    std::array<engine::Text*, 2> txtWeaponLevels{};
    std::array<engine::Text*, 2> txtCoinLevels{};
    engine::Transform* upTranSpeed = nullptr;
    engine::Transform* upTranFire = nullptr;
    engine::RectTransform* tranListParent = nullptr;
    engine::GameObject* objMaxWeapon = nullptr;
    engine::RectTransform* tranSelectWeapon = nullptr;
    engine::Text* txtContent = nullptr;
    engine::Animator* ani = nullptr;
    // Optional decorations of this layout: the tab labels and the unlock level on the tab-1 lock.
    std::array<engine::Text*, 3> txtTabs{};
    engine::Text* txtLock = nullptr;

private:
    // Restarted by OnShow and OnHide with the caller's callback.
    engine::Sequence _sequenceIn;
    engine::Sequence _sequenceOut;
};
