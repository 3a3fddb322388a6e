/*
 * Loads the toast layout, binds the banner and its text, and registers the TipMediator that
 * animates them.
 */
#include "game/screens/tip/TipView.h"

#include <memory>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/tip/TipMediator.h"

void TipView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder binder(PATH, Root());
    // The same node supplies both the transform, used to switch the banner on and off, and the
    // canvas group, used to fade it.
    tranAnimTip = &binder.Find("root_animtip");
    _animTipGroup = binder.Get<engine::CanvasGroup>("root_animtip");
    txtAnimTip = binder.Get<engine::Text>("root_animtip/img_bg_0/txt_content");
    // Registered last, so the mediator finds the widget pointers already filled.
    GameFacade::Instance().RegisterMediator(std::make_shared<TipMediator>(this));
}

void TipView::OnRemove() { GameFacade::Instance().RemoveMediator(UINotifications::TIP); }

void TipView::OnRegister() { BaseView::OnRegister(); }

void TipView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(UIManager::LAYER_UI_130));
}
