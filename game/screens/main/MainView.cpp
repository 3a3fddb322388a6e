/*
 * Binds the main screen's widgets, hands the bound view to its mediator and plays the entrance and
 * exit animations. OnLoad asks for the layout under its UI layer; OnInit looks up the widgets,
 * registers the mediator and publishes the coin and diamond icon positions. OnShow and OnHide pass
 * the caller's callback to a sequence, and the root is hidden by a delayed call that the next show
 * cancels.
 */
#include "game/screens/main/MainView.h"

#include <memory>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/screens/main/MainMediator.h"

void MainView::OnShow(std::function<void()> callback) {
    // A hide still waiting out its 0.3 delay would otherwise switch off a root that has just been
    // shown again: hidden at 0 and shown at 0.1, it would vanish at 0.3.
    CancelPendingHide();
    // The base gets null because the callback travels with the entrance sequence below; passing it
    // here as well could run it twice.
    BaseView::OnShow(nullptr);
    if (!Root()) return;
    RestartSequence(_sequenceIn, std::move(callback));
    if (ani) ani->Play(ANIM_IN, 0, 0.0f);
}

void MainView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    // Without a root there is nothing to bind, so the pointers keep their null defaults and no
    // mediator is registered.
    if (!Root()) return;

    tranCoin = b.Rect("TranCoin");
    txtCoin = b.Get<engine::Text>("TranCoin/TxtCoin");
    traIcon = &b.Find("TranCoin/ImgIcon");
    btnCoinAdd = b.Get<engine::Button>("TranCoin/BtnAdd");
    objShootText = &b.Object("ShootText");
    shooterImg = b.Get<engine::Image>("ShootText");
    eventStart = b.Get<engine::CustomEventHandler>("BtnStart");
    tranDiamond = b.Rect("TranDiamond");
    txtDiamond = b.Get<engine::Text>("TranDiamond/TxtDiamond");
    btnDiamondAdd = b.Get<engine::Button>("TranDiamond/BtnAdd");
    traDiamondIcon = &b.Find("TranDiamond/ImgDiamond");
    tranOffline = b.Rect("TranOffline");
    btnOffline = b.Get<engine::Button>("TranOffline/ImgOffline/BtnGet");
    imgYellowBg = b.Get<engine::Image>("TranOffline/ImgOffline/ImgBg");
    imgProgress = b.Get<engine::Image>("TranOffline/ImgOffline/ImgProgress");
    txtOfflineCost = b.Get<engine::Text>("TranOffline/ImgOffline/TxtCost");
    txtOfflineTime = b.Get<engine::Text>("TranOffline/ImgOffline/TxtTime");
    txtCollect = b.Get<engine::Text>("TranOffline/ImgOffline/TxtTip");
    btnShop = b.Get<engine::Button>("BtnShop");
    btnLevel = b.Get<engine::Button>("BtnLevel");
    // btnLevel is dereferenced at once, so the layout must contain BtnLevel. The fixed path is
    // tried only when the search under the button finds no text.
    txtLevelName = btnLevel->gameObject().GetComponentInChildren<engine::Text>(true);
    if (!txtLevelName) txtLevelName = b.Get<engine::Text>("BtnLevel/TxtLevelName");

    const std::string extend = "root_extent/btn_extend";
    // Prefix for the side-bar entries; the task button, for example, resolves to
    // root_extent/btn_extend/img_extend/Button/BtnTask.
    const std::string bar = extend + "/img_extend/Button";
    btnExtend = b.Get<engine::Button>(extend);
    // This button is a child with the same name as its parent, hence btn_extend twice in the full
    // path.
    btnExtendClose = b.Get<engine::Button>(extend + "/btn_extend");
    objExtendTip = &b.Object(extend + "/img_redtip");
    btnTask = b.Get<engine::Button>(bar + "/BtnTask");
    btnProp = b.Get<engine::Button>(bar + "/BtnProp");
    btnRate = b.Get<engine::Button>(bar + "/BtnRate");
    btnCar = b.Get<engine::Button>(bar + "/BtnCar");
    btnLuckDrawBox = b.Get<engine::Button>(bar + "/BtnLuckyBox");
    tranTaskTip = &b.Find(bar + "/BtnTask/ImgTip");
    tranTaskUnlockTip = b.Rect(bar + "/BtnTask/ImgFinger");
    tranPropTip = &b.Find(bar + "/BtnProp/ImgTip");
    tranPropUnlockTip = b.Rect(bar + "/BtnProp/ImgFinger");
    imgLuckDrawBoxUnLock = b.Get<engine::Image>(bar + "/BtnLuckyBox/img_bg_0");
    imgLuckDrawBoxLock = b.Get<engine::Image>(bar + "/BtnLuckyBox/img_bg_1");
    txtLuckDrawBoxTime = b.Get<engine::Text>(bar + "/BtnLuckyBox/txt_time");
    tranLuckUnlockTip = b.Rect(bar + "/BtnLuckyBox/ImgFinger");
    objLuckUnlockRedTip = &b.Object(bar + "/BtnLuckyBox/ImgTip");
    const std::string dia = bar + "/TranDiamondOffline";
    tranDiamondOffline = b.Rect(dia);
    btnDiamondOffline = b.Get<engine::Button>(dia + "/BtnGet");
    imgDiamondOffline = b.Get<engine::Image>(dia + "/BtnGet/img_bg");
    tranDiamondOfflineTip = b.Rect(dia + "/BtnGet/ImgFinger");
    objDiamondOfflineBubble = &b.Object(dia + "/img_bg_0");
    txtDiamondOfflineTime = b.Get<engine::Text>(dia + "/TxtTime");
    txtDiamondOfflineFree = b.Get<engine::Text>(dia + "/img_bg_0/TxtFree");
    txtFree = txtDiamondOfflineFree;
    imgDiamond = b.Get<engine::Image>(dia + "/img_bg_0/TxtCost/ImgDiamond");

    // Unlike the lookups above, these two may yield null, so each use needs a check like the one
    // for txtShop.
    txtLevelNum = b.TryGet<engine::Text>("BtnLevel/TxtLevelNum");
    txtShop = b.TryGet<engine::Text>("BtnShop/TxtShop");
    if (txtShop) txtShop->SetText(GameText::Shop_Title);

    // Registered after the widget lookups because the mediator reaches the widgets through this
    // pointer. The animator and the icon positions are set later, so code run during registration
    // can't count on them.
    GameFacade::Instance().RegisterMediator(std::make_shared<MainMediator>(this));

    ani = b.Get<engine::Animator>("");
    // Read once at binding, with z dropped; moving the icons afterwards does not update the stored
    // positions.
    const engine::Vec3 coin = traIcon->position();
    const engine::Vec3 diamond = traDiamondIcon->position();
    GameData::CoinRecoverTopLeftPos = {coin.x, coin.y};
    GameData::DiamondRecoverTopLeftPos = {diamond.x, diamond.y};
}

void MainView::OnRemove() {
    BaseView::OnRemove();
    // The mediator keeps a bare pointer to this view, so it must not stay registered once the view
    // is gone.
    GameFacade::Instance().RemoveMediator(UINotifications::MAIN);
}

void MainView::OnRegister() { BaseView::OnRegister(); }

void MainView::OnHide(std::function<void()> callback) {
    // Switched off before the exit starts, so a press during the animation can't start a level.
    if (eventStart) eventStart->gameObject().SetActive(false);
    if (Root()) {
        RestartSequence(_sequenceOut, std::move(callback));
        if (ani) ani->Play(ANIM_OUT, 0, 0.0f);
    }
    // The delay keeps the root visible while the exit plays; an exit clip longer than 0.3 would be
    // cut off.
    HideRootAfter(0.3f);
}

void MainView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}
