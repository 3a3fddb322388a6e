/*
 * Loads the overlay's resource onto its own UI layer, finds the widgets by path and hands itself
 * to a new TutorialMediator. OnInit works on the root that OnLoad created, and OnRemove takes the
 * mediator out again by its name.
 */
#include "game/screens/tutorial/TutorialView.h"

#include <memory>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/screens/tutorial/TutorialMediator.h"

void TutorialView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}

void TutorialView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    tranGamingTip = &b.Find("TranGamingTip");
    rectTranBg = b.Rect("ImgBg");
    rectTranFinger = b.Rect("TranFinger");
    rectTranFingerRow = b.Rect("TranFinger2");
    rectTranTip = b.Rect("ImgTip");
    txtTip = b.Get<engine::Text>("ImgTip/TxtTip");
    tranPlane = &b.Find("TranGamingTip/ImgMark/ImgPlane");
    btnComfirn = b.Get<engine::Button>("TranGamingTip/BtnComfirn");
    // The mediator receives a raw pointer to this view, so it is registered last, once the widget
    // fields are filled.
    GameFacade::Instance().RegisterMediator(std::make_shared<TutorialMediator>(this));
}

void TutorialView::OnRemove() { GameFacade::Instance().RemoveMediator(TutorialMediator::NAME); }
