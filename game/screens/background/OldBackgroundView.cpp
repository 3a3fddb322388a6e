/*
 * Loads the single-image background, binds it and registers its mediator under the same name that
 * the piece-based view uses, so senders need not know which of the two is running.
 */
#include "game/screens/background/OldBackgroundView.h"

#include <memory>
#include <string>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/background/OldBackgroundMediator.h"

void OldBackgroundView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder binder(PATH, Root());
    // A second init would otherwise leave the old pointer at index 0, the one that the mediator
    // uses.
    TranBgs.clear();
    for (int i = 0; i < 1; ++i) TranBgs.push_back(binder.Rect("TranBg" + std::to_string(i)));
    // "TranBg0" serves twice: its rect is what zooms and drifts, and its raw image takes the
    // texture.
    RImgBg = binder.Get<engine::RawImage>("TranBg0");
    GameFacade::Instance().RegisterMediator(std::make_shared<OldBackgroundMediator>(this));
}

void OldBackgroundView::OnRemove() { GameFacade::Instance().RemoveMediator(UINotifications::BACKGROUND); }

void OldBackgroundView::OnRegister() { BaseView::OnRegister(); }

void OldBackgroundView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(UIManager::LAYER_LONG));
}
