/*
 * Binds the exchange pop-up's widgets, registers ConversionMediator on them and plays the opening
 * and closing animations. Showing cancels a hide that is still waiting, while hiding starts the
 * closing animation and takes the root away only after it.
 */
#include "game/screens/exchange/ConversionView.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/exchange/ConversionMediator.h"

void ConversionView::OnShow(std::function<void()> callback) {
    const bool wasShown = IsShow();
    // Without this, reopening the pop-up during its closing animation would let the delayed hide
    // take it down again.
    CancelPendingHide();
    BaseView::OnShow(std::move(callback));
    if (!wasShown && Root()) _anim.In();
}

void ConversionView::OnHide(std::function<void()> /*callback*/) {
    if (!IsShow()) return;
    _anim.Out();
    // The root stays for the length of the closing animation; removed at once, it would take the
    // animation off the screen.
    HideRootAfter(PopupAnim::OUT_TIME);
}

void ConversionView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    if (!Root()) return;
    btnClose = b.Get<engine::Button>("btn_close");
    tranConversion = b.Rect("root_conversion");
    const std::string panel = "root_conversion/";
    btnAdd = b.Get<engine::Button>(panel + "btn_add");
    btnSub = b.Get<engine::Button>(panel + "btn_sub");
    // The same two objects carry both a button, for the look, and an event handler, for press and
    // release.
    eventAdd = b.Get<engine::CustomEventHandler>(panel + "btn_add");
    eventSub = b.Get<engine::CustomEventHandler>(panel + "btn_sub");
    btnConver = b.Get<engine::Button>(panel + "btn_conver");
    btnFree = b.Get<engine::Button>(panel + "btn_free");
    txtDiamondCount = b.Get<engine::Text>(panel + "txt_diamondcount");
    txtConverDiamond = b.Get<engine::Text>(panel + "txt_converdiamond");
    txtConverCoin = b.Get<engine::Text>(panel + "txt_converdiamond/txt_convercoin");
    txtTitle = b.Get<engine::Text>(panel + "txt_title");
    txtConvert = b.Get<engine::Text>(panel + "btn_conver/TxtCost");
    txtGetMore = b.Get<engine::Text>(panel + "btn_free/TxtCost");
    _anim.Bind(b.TryGet<engine::CanvasGroup>(""), {&tranConversion->transform(), &btnClose->transform()});
    // Registered last because ConversionMediator::OnRegister uses the pointers bound above without
    // checking them.
    GameFacade::Instance().RegisterMediator(std::make_shared<ConversionMediator>(this));
}

void ConversionView::OnRemove() { GameFacade::Instance().RemoveMediator(UINotifications::CONVERSION); }

void ConversionView::OnRegister() { BaseView::OnRegister(); }

void ConversionView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}
