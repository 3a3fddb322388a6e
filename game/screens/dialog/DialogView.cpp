/*
 * Loads the dialog's layout onto its UI layer, binds panels, buttons and texts by child path, and
 * hands itself to a DialogMediator. The mediator is registered last in OnInit, because its setup
 * uses the buttons and labels at once, and OnRemove takes it out again by name.
 */
#include "game/screens/dialog/DialogView.h"

#include <memory>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/dialog/DialogMediator.h"

void DialogView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}

void DialogView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    // Without a root nothing is bound and no mediator is registered, so no handler meets the null
    // pointers.
    if (!Root()) return;
    dialogBlackGround = b.Get<engine::Button>("ImgBg_0");
    tranReward = &b.Find("TranGetReward");
    txtTitle = b.Get<engine::Text>("TranGetReward/TxtTitle");
    btnLeft = b.Get<engine::Button>("TranGetReward/BtnLeft");
    txtLeftCollect = b.Get<engine::Text>("TranGetReward/BtnLeft/TxtCost");
    btnRight = b.Get<engine::Button>("TranGetReward/BtnRight");
    txtRightCollect = b.Get<engine::Text>("TranGetReward/BtnRight/TxtCost");
    btnClose = b.Get<engine::Button>("TranGetReward/BtnClose");
    tranDialog = &b.Find("root_dialog");
    txtDialogContent = b.Get<engine::Text>("root_dialog/txt_content");
    btnDialogLeft = b.Get<engine::Button>("root_dialog/btn_left");
    btnDialogRight = b.Get<engine::Button>("root_dialog/btn_right");
    txtDialogLeft = b.Get<engine::Text>("root_dialog/btn_left/txt_content");
    txtDialogRight = b.Get<engine::Text>("root_dialog/btn_right/txt_content");
    tranDownload = &b.Find("root_download");
    btnDonwload = b.Get<engine::Button>("root_download/btn_download");
    txtDownLoad = b.Get<engine::Text>("root_download/txt_content");
    // TryGet, as a layout may lack the ribbon; the mediator tests this pointer before use.
    txtHeader = b.TryGet<engine::Text>("TranGetReward/ImgRibbon/TxtHeader");
    GameFacade::Instance().RegisterMediator(std::make_shared<DialogMediator>(this));
}

void DialogView::OnRegister() { BaseView::OnRegister(); }

void DialogView::OnHide(std::function<void()> callback) {
    BaseView::OnHide(std::move(callback));
    // The mediator switches on one panel without touching the others, so a panel left active here
    // would show beside the next one.
    if (tranDialog) tranDialog->gameObject().SetActive(false);
    if (tranReward) tranReward->gameObject().SetActive(false);
    if (tranDownload) tranDownload->gameObject().SetActive(false);
}

void DialogView::OnRemove() {
    BaseView::OnRemove();
    // This name has to match DialogMediator::NAME.
    GameFacade::Instance().RemoveMediator(UINotifications::DIALOG);
}
