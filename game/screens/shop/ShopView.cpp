/*
 * Loads the shop popup, binds its widgets and plays its opening and closing animation. OnLoad
 * registers the shop's component type and creates the view, OnInit fills the pointers and then
 * registers the ShopMediator that uses them, and OnRemove takes that mediator out.
 */
#include "game/screens/shop/ShopView.h"

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/data/GameText.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/screens/shop/UIShopDiamond.h"

void ShopView::OnShow(std::function<void()> callback) {
    // Read before the base call, which may change it: showing an open shop again must not replay
    // the opening animation.
    const bool wasShown = IsShow();
    // Without this, a shop reopened while it is still closing would be hidden by the earlier
    // delayed hide.
    CancelPendingHide();
    BaseView::OnShow(std::move(callback));
    if (!wasShown && Root()) _anim.In();
}

void ShopView::OnHide(std::function<void()> /*callback*/) {
    if (!IsShow()) return;
    _anim.Out();
    // The root stays up for OUT_TIME so that the closing animation can be seen.
    HideRootAfter(PopupAnim::OUT_TIME);
}

void ShopView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    if (!Root()) return;
    btnClose = b.Get<engine::Button>("btn_close");
    txtCoin = b.Get<engine::Text>("root_currency/root_coin/txt_count");
    txtDiamond = b.Get<engine::Text>("root_currency/root_diamond/txt_count");
    tranCoin = &b.Find("root_currency/root_coin/img_icon");
    tranDiamond = &b.Find("root_currency/root_diamond/img_icon");
    const std::string content = "slv_list/slv_viewport/slv_content/";
    shopDiamond = b.Get<UIShopDiamond>(content + "ui_shopview_diamond");
    shopTitle = b.Get<engine::Text>("txt_title");
    diamondTitle = b.Get<engine::Text>(content + "ui_shopview_diamond/txt_title");
    for (size_t i = 0; i < txtRowLabels.size(); ++i) {
        const std::string row = content + "ui_shopview_diamond/row_" + std::to_string(i) + "/";
        // Either text may be null afterwards; ShopMediator::OnRegister tests each one.
        txtRowLabels[i] = b.TryGet<engine::Text>(row + "txt_label");
        txtRowButtons[i] = b.TryGet<engine::Text>(row + "btn_ads/TxtCost");
    }
    const std::string box = content + "ui_shopview_box/";
    txtBoxTitle = b.Get<engine::Text>(box + "txt_title");
    imgBoxFill = b.Get<engine::Image>(box + "img_bar/img_fill");
    txtBoxProgress = b.Get<engine::Text>(box + "img_bar/txt_progress");
    btnBoxOpen = b.Get<engine::Button>(box + "btn_open");
    txtBoxOpen = b.Get<engine::Text>(box + "btn_open/TxtCost");
    imgBoxChest = b.Get<engine::Image>(box + "img_chest");
    _anim.Bind(b.TryGet<engine::CanvasGroup>(""), {&b.Find("slv_list")});

    shopTitle->SetText(GameText::Shop_Title);
    diamondTitle->SetText(GameText::Shop_diamondTitle);
    // Comes after the binding because the mediator's OnRegister uses the buttons and texts at
    // once.
    GameFacade::Instance().RegisterMediator(std::make_shared<ShopMediator>(this));
}

// The key has to equal ShopMediator::NAME, under which the mediator was constructed.
void ShopView::OnRemove() { GameFacade::Instance().RemoveMediator(UINotifications::SHOP); }

void ShopView::OnLoad() {
    BaseView::OnLoad();
    // Needed before CreateView: the resource's UIShopDiamond component can be built only once its
    // type is registered.
    RegisterShopComponents();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}
