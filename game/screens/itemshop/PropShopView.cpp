/*
 * Builds the item shop's popup and hands its widgets to PropShopMediator, where the logic lives.
 * Loading registers the card component and creates the view; initialisation looks the widgets up
 * by path under the root, gathers one set for each battle item row and registers the mediator once
 * they are in place. Showing and hiding wrap the popup animation around the base view's handling,
 * and removal takes the mediator out of the facade.
 */
#include "game/screens/itemshop/PropShopView.h"

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/data/ConfigManager.h"
#include "game/screens/itemshop/PropShopMediator.h"
#include "game/screens/itemshop/UIPropShopItem.h"
#include "engine/core/Template.h"

// The shown state is read before the base call so that a repeated show of an open shop does not
// replay the entrance. A hide still waiting from OnHide is cancelled first; otherwise it could
// switch the root off under a reopened shop.
void PropShopView::OnShow(std::function<void()> callback) {
    const bool wasShown = IsShow();
    CancelPendingHide();
    BaseView::OnShow(std::move(callback));
    if (!wasShown && Root()) _anim.In();
}

// The root is hidden only after PopupAnim::OUT_TIME, so the closing animation can be seen. A call
// while the shop is not shown does nothing.
void PropShopView::OnHide(std::function<void()> /*callback*/) {
    if (!IsShow()) return;
    _anim.Out();
    HideRootAfter(PopupAnim::OUT_TIME);
}

void PropShopView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    // Without a root no widget is bound and no mediator is registered.
    if (!Root()) return;
    tranShop = &b.Find("root_shop");
    btnClose = b.Get<engine::Button>("root_shop/btn_close");
    txtTitle = b.Get<engine::Text>("root_shop/txt_title");
    tranItemParent = &b.Find("root_shop/slv_list/slv_viewport/slv_content");
    tranConversion = &b.Find("root_conversion");
    const std::string panel = "root_conversion/";
    eventSub = b.Get<engine::CustomEventHandler>(panel + "btn_sub");
    eventAdd = b.Get<engine::CustomEventHandler>(panel + "btn_add");
    btnSub = b.Get<engine::Button>(panel + "btn_sub");
    btnAdd = b.Get<engine::Button>(panel + "btn_add");
    btnConver = b.Get<engine::Button>(panel + "btn_conver");
    btnShop = b.Get<engine::Button>(panel + "btn_shop");
    txtConverCount = b.Get<engine::Text>(panel + "txt_convercount");
    txtCostValue = b.Get<engine::Text>(panel + "img_bg_1/txt_value");
    txtCostNumber = b.Get<engine::Text>(panel + "img_bg_1/txt_number");
    imaCostIcon = b.Get<engine::Image>(panel + "img_bg_1/ima_propicon");
    converTxt = b.Get<engine::Text>(panel + "btn_conver/TxtCost");
    useTxt = b.Get<engine::Text>(panel + "img_bg_1/txt_use");
    getTxt = b.Get<engine::Text>(panel + "img_bg_1/txt_get");
    getMoreTxt = b.Get<engine::Text>(panel + "btn_shop/TxtCost");
    tranPropList = &b.Find("root_shop/root_list");
    txtDiamond = b.Get<engine::Text>("root_shop/root_diamond/txt_count");

    // The row vectors share one index: entry i of each belongs to config row i and to the child
    // prop_item_i, so five rows need prop_item_0 to prop_item_4 in the prefab. The config must
    // therefore be loaded before this runs; an empty table binds no rows.
    const size_t rows = ConfigManager::Instance().BattleItemJson.size();
    for (size_t i = 0; i < rows; ++i) {
        const std::string item = "root_shop/root_list/prop_item_" + std::to_string(i);
        tranPropItem.push_back(&b.Find(item));
        btnItem.push_back(b.Get<engine::Button>(item));
        imaPropItemBg.push_back(b.Get<engine::Image>(item));
        txtItemName.push_back(b.Get<engine::Text>(item + "/txt_name"));
        txtItemValue.push_back(b.Get<engine::Text>(item + "/img_icon_1/txt_value"));
        txtItemOwn.push_back(b.Get<engine::Text>(item + "/txt_cotent"));
        imaItemIcon.push_back(b.Get<engine::Image>(item + "/img_icon_0"));
        txtItemOwnTxt.push_back(b.Get<engine::Text>(item + "/txt_owned"));
    }
    _anim.Bind(b.TryGet<engine::CanvasGroup>(""), {tranShop, tranConversion});
    GameFacade::Instance().RegisterMediator(std::make_shared<PropShopMediator>(this));
}

void PropShopView::OnRemove() { GameFacade::Instance().RemoveMediator(UINotifications::PROPSHOP); }

void PropShopView::OnLoad() {
    BaseView::OnLoad();
    // The list builder's cards carry their own component.
    if (!engine::ComponentRegistry::Has("UIPropShopItem"))
        engine::ComponentRegistry::Register<velmoraGame::UIPropShopItem>("UIPropShopItem");
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}
