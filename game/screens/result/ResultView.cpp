/*
 * Connects the result screen's layout to its logic. OnLoad creates the view from its resource
 * under layer 80, OnInit looks up the widgets by path and stores them in the public pointers, and
 * the ResultMediator registered at the end of OnInit works through those pointers. The binding has
 * to come before the registration, and OnRemove takes the mediator out again because it holds a
 * plain pointer to this view.
 */
#include "game/screens/result/ResultView.h"

#include <memory>
#include <string>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/result/ResultMediator.h"
#include "game/screens/widgets/UnLockItem.h"

void ResultView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    // Without a root there is nothing to bind: the widget pointers stay null and no mediator is
    // started on them.
    if (!Root()) return;

    tranContinue = &b.Find("TranContinue");
    animatorContinue = b.Get<engine::Animator>("TranContinue");
    btnContinue = b.Get<engine::Button>("TranContinue/BtnContinue");
    txtTime = b.Get<engine::Text>("TranContinue/BtnContinue/TxtTime");
    txtContinue = b.Get<engine::Text>("TranContinue/BtnContinue/TxtTitle");
    btnDiamondContinue = b.Get<engine::Button>("TranContinue/BtnDiamondContinue");
    txtDiamondContinue = b.Get<engine::Text>("TranContinue/BtnDiamondContinue/TxtTitle");
    txtDiamond = b.Get<engine::Text>("TranContinue/BtnDiamondContinue/TxtDiamond");
    btnAgain = b.Get<engine::Button>("TranContinue/BtnAgain");
    cGAgain = b.Get<engine::CanvasGroup>("TranContinue/BtnAgain");
    txtNoThanks = b.Get<engine::Text>("TranContinue/BtnAgain/TxtContent");

    const std::string pass = "TranPass";
    tranPass = &b.Find(pass);
    btnGetReward = b.Get<engine::Button>(pass + "/BtnGetReward");
    txtReward = b.Get<engine::Text>(pass + "/BtnGetReward/TxtContent");
    txtRewardCollect = b.Get<engine::Text>(pass + "/BtnGetReward/TxtTitle");
    btnGetAdReward = b.Get<engine::Button>(pass + "/BtnGetAdReward");
    txtAdReward = b.Get<engine::Text>(pass + "/BtnGetAdReward/TxtContent");
    txtAdRate = b.Get<engine::Text>(pass + "/BtnGetAdReward/TxtRate");
    txtTips = b.Get<engine::Text>(pass + "/Image/TxtTips");
    txtTipsImg = b.Get<engine::Image>(pass + "/Image");
    txtTitle = b.Get<engine::Text>(pass + "/TxtTitle");
    // Both names point to the same text, so a write through one replaces what was written through
    // the other.
    txtResultTitle = txtTitle;
    imgSlotsProgress = b.Get<engine::Image>(pass + "/TranSlots/ImgSlotsProgress");
    btnSlots = b.Get<engine::Button>(pass + "/BtnSlots");
    textSlots = b.Get<engine::Text>(pass + "/BtnSlots/TxtContent");
    textSlotsRate = b.Get<engine::Text>(pass + "/BtnSlots/TxtRate");
    const std::string box = pass + "/TranDiamondStorage";
    tranDiamondStorage = &b.Find(box);
    btnGetDiamond = b.Get<engine::Button>(box + "/BtnGet");
    ImgDiamond = b.Get<engine::Image>(box + "/ImgDiamond");
    ImgAds = b.Get<engine::Image>(box + "/ImgAds");
    TxtCost = b.Get<engine::Text>(box + "/TxtCost");
    TxtFree = b.Get<engine::Text>(box + "/TxtFree");
    btnJumpLuckyBox = b.Get<engine::Button>(box + "/BtnLuckyBox");
    txtLuckyBoxProgress = b.Get<engine::Text>(box + "/ImgBg/TxtProgress");
    TxtFull = b.Get<engine::Text>(box + "/ImgBg/TxtFull");
    fullImgDiamond = b.Get<engine::Image>(box + "/ImgBg/fullImgDiamond");
    tranUnLock = &b.Find(pass + "/root_unlock");
    // The bound must match the size of unLockItems, and the layout must number its entries from 0:
    // i = 3 looks up TranPass/root_unlock/item_3.
    for (int i = 0; i < 5; ++i) {
        const std::string item = pass + "/root_unlock/item_" + std::to_string(i);
        unLockItems[i].root = &b.Object(item);
        // The entry's two looks come from its UnLockItem in the resource.
        auto* entry = b.Get<UnLockItem>(item);
        // A look that the component leaves unset is taken from the entry's child of a fixed name,
        // for entry 0 TranPass/root_unlock/item_0/ImgLock. The unlocked look below follows the
        // same rule with ImgUnLock.
        unLockItems[i].objLock = entry->objLock() ? entry->objLock() : &b.Object(item + "/ImgLock");
        unLockItems[i].objUnLock = entry->objUnLock() ? entry->objUnLock() : &b.Object(item + "/ImgUnLock");
    }
    txtUnLockContent = b.Get<engine::Text>(pass + "/root_unlock/txt_content");
    txtAdNotice = b.Get<engine::Text>(pass + "/TxtAdNotice");
    // Hidden from the start, so the notice appears only once something activates it.
    txtAdNotice->gameObject().SetActive(false);

    tranCoin = &b.Find("TranCoin");
    txtCoin = b.Get<engine::Text>("TranCoin/TxtCoin");
    tranImgCoin = &b.Find("TranCoin/ImgIcon");
    tranDiamond = &b.Find("TranDiamond");
    tranDiamondIcon = &b.Find("TranDiamond/ImgIcon");
    txtCurDiamond = b.Get<engine::Text>("TranDiamond/TxtCoin");
    objMark = &b.Object("ImgMark");
    // Looked up with TryGet because a layout may lack it; test the pointer for null before using
    // it.
    txtContinueHeader = b.TryGet<engine::Text>("TranContinue/ImgRibbon/TxtHeader");

    // Kept last so that the mediator finds the pointers above already filled.
    GameFacade::Instance().RegisterMediator(std::make_shared<ResultMediator>(this));
}

// This key must equal the name the mediator is registered under, or the mediator stays behind with
// its pointer to the view.
void ResultView::OnRemove() { GameFacade::Instance().RemoveMediator(UINotifications::RESULT); }

void ResultView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}
