#pragma once
// The item shop: five boost rows with their prices in diamonds and owned counts, and the panel that sets
// how many to buy. All logic lives in PropShopMediator.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"
#include "game/screens/widgets/PopupAnim.h"

class PropShopView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/PropShopView/ui_propshopview";
    static constexpr int LAYER = 90;

    void OnShow(std::function<void()> callback) override;
    void OnHide(std::function<void()> callback) override;
    void OnInit() override;
    void OnRemove() override;
    void OnLoad() override;

    engine::Transform* tranShop = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Transform* tranItemParent = nullptr;
    engine::Transform* tranConversion = nullptr;
    engine::CustomEventHandler* eventSub = nullptr;
    engine::CustomEventHandler* eventAdd = nullptr;
    engine::Button* btnSub = nullptr;
    engine::Button* btnAdd = nullptr;
    engine::Button* btnConver = nullptr;
    engine::Button* btnShop = nullptr;
    engine::Text* txtConverCount = nullptr;
    engine::Text* txtCostValue = nullptr;
    engine::Text* txtCostNumber = nullptr;
    engine::Image* imaCostIcon = nullptr;
    engine::Text* converTxt = nullptr;
    engine::Text* useTxt = nullptr;
    engine::Text* getTxt = nullptr;
    engine::Text* getMoreTxt = nullptr;
    engine::Transform* tranPropList = nullptr;
    /// The player's diamonds, under the title: what the prices are paid from.
    engine::Text* txtDiamond = nullptr;

    // One entry per BattleItem row.
    std::vector<engine::Transform*> tranPropItem;
    std::vector<engine::Button*> btnItem;
    std::vector<engine::Image*> imaPropItemBg;
    std::vector<engine::Text*> txtItemName;
    std::vector<engine::Text*> txtItemValue;
    std::vector<engine::Text*> txtItemOwn;
    std::vector<engine::Image*> imaItemIcon;
    std::vector<engine::Text*> txtItemOwnTxt;

private:
    PopupAnim _anim;
};
