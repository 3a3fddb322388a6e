/*
 * Builds the battle HUD from its template, caches pointers to its widgets and hands them to the
 * mediator that drives it. Loading registers the custom components and then creates the screen;
 * initialisation looks up the nodes by path, puts the movable panels in their closed state and
 * registers the mediator last. The view holds no game logic itself: its public pointers are the
 * state shared with the mediator, and removal unregisters that mediator by name.
 */
#include "game/screens/battle/BattleView.h"

#include <string>

#include "engine/core/Template.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/screens/battle/BattleMediator.h"
#include "game/screens/battle/UIItemIcon.h"
#include "game/screens/battle/UIItemIconRenderer.h"

// The string keys are the names templates use, so renaming a class here means keeping its key or
// changing the templates as well.
void RegisterBattleHudComponents() {
    engine::ComponentRegistry::Register<UIItemIcon>("UIItemIcon");
    engine::ComponentRegistry::Register<UIItemIconRenderer>("UIItemIconRenderer");
}

void BattleView::OnLoad() {
    BaseView::OnLoad();
    // The screen and its icon template name these components.
    RegisterBattleHudComponents();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(UIManager::LAYER_SHORT));
}

void BattleView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    // Without a root no lookup runs, and every widget pointer keeps the null default from its
    // declaration.
    if (Root()) {
        tranWall = &b.Find("TranWall");
        const std::string sound = "TraSettingDetailCull/TraSettingDetail/TranSound";
        tranSound = b.Rect(sound);
        btnSound = b.Get<engine::Button>(sound + "/BtnSound");
        btnNoSound = b.Get<engine::Button>(sound + "/BtnNoSound");
        btnSetting = b.Get<engine::Button>("TranSetting/BtnSetting");
        btnSettingClose = b.Get<engine::Button>("BtnCloseSetting");
        tranSettingTips = &b.Find("TranSetting/SettingTips");
        const std::string drawer = "TraSettingDetailCull/TraSettingDetail";
        tranSettingDetail = &b.Find(drawer);
        tranShare = &b.Find(drawer + "/TranShare");
        tranShareDiamondBG = &b.Find(drawer + "/TranShare/ShareDiamondBG");
        tranSettingbg = b.Rect(drawer + "/TranSettingbg");
        tranLevel = b.Rect("TranLevel");
        btnShare = b.Get<engine::Button>(drawer + "/TranShare/BtnShare");
        rectTranSharePanel = b.Rect("TranSharePanel");
        btnShareFb = b.Get<engine::Button>("TranSharePanel/btnFaceBookShare");
        shareTxt = b.Get<engine::Text>("TranSharePanel/Text");
        btnShareMessage = b.Get<engine::Button>("TranSharePanel/btnMessageShare");
        animWidgetProgress = b.Get<engine::Animator>("TranProgress");
        txtProgress = b.Get<engine::Text>("TranProgress/TxtProgress");
        imgProgress = &b.Find("TranProgress/TranProgress/ImgProgress");
        txtCurCoin = b.Get<engine::Text>("TranProgress/TxtCurCoin");
        tranCoin = &b.Find("TranProgress/TxtCurCoin/ImgCoin");
        imgMark_0 = b.Get<engine::Image>("ImgMark_0");
        imgMark_1 = b.Get<engine::Image>("ImgMark_1");
        bossTips = &b.Find("BossTips");
        bossImg = b.Get<engine::Image>("BossTips/img");
        bossTipsBg = b.Get<engine::Image>("BossTips/bosstips");
        FinalTxt = b.Get<engine::Text>("BossTips/FinalTxt");
        txtBossTip = b.Get<engine::Text>("BossTips/bosstips/Text");
        TranBattleItem = &b.Find("TranBattleItem");
        battleItemGroup = b.Get<engine::CanvasGroup>("TranBattleItem");
        BattleItemBgClose = b.Get<engine::CustomEventHandler>("TranBattleItem/bgClose");
        // Node names count from 1 while the arrays count from 0: i = 0 binds btnItem1 and i = 4
        // binds btnItem5. The button and the custom event handler sit on the same node.
        for (int i = 0; i < 5; ++i) {
            const std::string btn = "TranBattleItem/btnItemParent/btnItem" + std::to_string(i + 1);
            BattleItemButtons[i] = b.Get<engine::Button>(btn);
            BattleItemButtonsTexts[i] = b.Get<engine::Text>(btn + "/Text");
            BattleItemButtonsCustomEventHandler[i] = b.Get<engine::CustomEventHandler>(btn);
        }
        TranBattleItemButtonUse = &b.Find("TranBattleItem/btnItemParent/useitemTips");
        BattleItemButtonUseNumText = b.Get<engine::Text>("TranBattleItem/btnItemParent/useitemTips/useitemNums");
        BattleItemButtonUseTitleText = b.Get<engine::Text>("TranBattleItem/btnItemParent/useitemTips/tiptitle");
        TranUseItemHasnt = &b.Find("TranBattleItem/useitemHasnt");
        BattleUseItemHasntTitleText = b.Get<engine::Text>("TranBattleItem/useitemHasnt/tiptitle");
        btnShake = b.Get<engine::Button>(drawer + "/TranShake/BtnShake");
        // Unlike the boost buttons, these nodes count from 0, so k is used unchanged: ImgLevel0 to
        // ImgLevel3.
        for (int k = 0; k < 4; ++k) {
            const std::string node = "TranLevel/ImgLevel" + std::to_string(k);
            txtLevels[k] = b.Get<engine::Text>(node + "/TxtLevel");
            bossTou[k] = b.Rect(node + "/Tou");
        }
        animWidgetLevel = b.Get<engine::Animator>("TranLevel");
        uIItemIconContent = b.Get<UIItemIcon>("TranItemIcon");
        tranTask = b.Rect("TranTask");
        txtTaskProgress = b.Get<engine::Text>("TranTask/TxtTaskProgress");
        animRoot = b.Get<engine::Animator>("");

        // The HUD starts with everything closed: the settings drawer is shifted to x = 800 and the
        // share panel to y = -960, both by position rather than by deactivating them.
        btnSettingClose->gameObject().SetActive(false);
        tranSettingDetail->SetLocalPosition({800, -18, 0});
        rectTranSharePanel->SetAnchoredPosition({0, -960});
        // Zero x and y scale makes the boost panel invisible while its object stays active, so
        // raycasts are switched off separately to keep it from catching taps.
        TranBattleItem->SetLocalScale({0, 0, 1});
        battleItemGroup->SetBlocksRaycasts(false);
        // Read before the mediator exists, so the stored position is the one from the template and
        // not one already moved by parking.
        _progressHome = b.Find("TranProgress").localPosition();
    }
    // Comes after the binding because the mediator receives this view and works through its
    // pointers. It also runs when there is no root, in which case those pointers are null.
    GameFacade::Instance().RegisterMediator(std::make_shared<BattleMediator>(this));
}

// The mediator was built with a raw pointer to this view, so it has to be unregistered when the
// view goes.
void BattleView::OnRemove() { GameFacade::Instance().RemoveMediator(BattleMediator::NAME); }
