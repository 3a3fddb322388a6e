#pragma once
// The upgrade panel's logic: tab presses with the ship lift, price buttons (coins, the free offer's video,
// the coin exchange), hint marks and guide fingers. Prices, levels and texts come from the game state;
// upgrades go out as notifications to the upgrade command.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/mvc/Mediator.h"
#include "engine/tween/Tween.h"

class PropertyView;
class UIWeaponItem;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PropertyMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "PROPERTY";
    static constexpr const char* UPGRADE_ACTIVE = "anniu_b_1";
    static constexpr const char* UPGRADE_INACTIVE = "anniu_b_3";
    static constexpr const char* UPGRADE_GREEN = "anniu_b_4";
    static constexpr const char* PROP_SELECT = "anniu_a_2";
    static constexpr const char* PROP_UNSELECT = "anniu_a_1";
    static constexpr const char* WEAPON_ITEM_SELECT = "anniu_c_3";
    static constexpr const char* WEAPON_ITEM_UN_SELECT = "anniu_c_3";
    static constexpr const char* WEAPON_ITEM_LOCK = "anniu_c_2";
    static constexpr const char* ADICON = "ADStubiao";
    static constexpr const char* COINICON = "zhuanniu3-0";
    static constexpr const char* UPGRADE_TIP = "biaoshi_1";
    static constexpr const char* FREE_UPGRADE_TIP = "biaoshi_2";
    static constexpr const char* ANIM_TAB_UP = "anim_propertyview_tab_up";
    static constexpr const char* ANIM_TAB_DOWN = "anim_propertyview_tab_down";
    static constexpr const char* ANIM_SUBVIEW_IN = "anim_propertyview_subview_in";
    static constexpr const char* ANIM_SUBVIEW_APPEAR = "anim_propertyview_subview_appear";
    /// How far the ship rises while a tab is open, and how long it takes (world units, seconds).
    static constexpr float SHIP_LIFT = 1.7f;
    static constexpr float SHIP_LIFT_TIME = 0.3f;

    explicit PropertyMediator(PropertyView* view);

    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void HandleNotification(const engine::Notification& n) override;

    /// The price colour when the coins do not suffice.
    static constexpr engine::Color col = engine::Color::FromBytes(139, 41, 41);

    int index() const { return _index; }
    int propertyIndex() const { return _propertyIndex; }

    // Presses, as the buttons make them.
    void OnClickProperty(int tab);
    void OnClickMainUpGrade(int row);
    void OnClickCoinUpGrade(int row);

    /// Hides both guide arrows and the three fingers; with a guide standing, finger i takes `flag` and the
    /// others its opposite.
    void SetGuideTipSetActive(int i, bool flag);
    /// The guide arrow of tab t's first upgrade (tab 0 only), shown once.
    void SendGuideUp(int tab);

private:
    PropertyView& V() const { return *_view; }
    void InitProperty();
    void RefreshView();
    void CloseOpenTab();
    void MoveShip(float dy);
    void SetPropertyTabSprites();
    void CheckMainUpGradeTip();
    void CheckCoinUpGradeTip();
    void SetMainTabView();
    void SetCoinTabView();
    /// One main or coin row's price button: top level, free offer or price (`enableWhenPriced`: the coin
    /// tab re-enables the button there, the main tab leaves it).
    void SetPriceButton(engine::Button* button, engine::Image* icon, engine::Text* cost, bool topLevel, bool free,
                        bool affordable, bool enableWhenPriced);
    void ShowFreeVideo(const char* path, const char* upgradeName);
    void HideGuideArrows();
    std::string Sprite(const char* name) const { return _mainAtlas + "/" + name; }

    // The side-weapon tab.
    void BuildWeaponList();
    void SetWeaponIcon();
    void SetWeaponLockState();
    void SetWeaponTabView();
    void CheckWeaponUpGradeTip();
    bool IsWeaponUpGradeTip() const;
    void SetMaxWeaponState();
    void SelectFrame(int id);
    void MaxWeaponVideoDone(bool watched);

public:
    void OnClickWeaponUpGrade(int row);
    void OnClickWeaponSelect(int id);
    void SelectWeapon(int id);
    const std::vector<UIWeaponItem*>& weaponItems() const { return _itemList; }

private:
    std::vector<UIWeaponItem*> _itemList;

    PropertyView* _view;
    int _index = -1;
    int _weaponID = -1;
    std::array<int, 2> _levelMaxs{};
    int _propertyIndex = 0;
    std::string _weaponAtlas;
    std::string _mainAtlas;
    // One lift or lower at a time: a new one first finishes the running one, so the ship keeps its place.
    engine::Tween _shipTween;
    // Video answers that come after the mediator is gone do nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
