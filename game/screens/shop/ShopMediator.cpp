/*
 * Runs the diamond shop between the view's widgets and the managers that own the numbers.
 * SHOP_INIT fills both counters, hooks up the video rows and draws the saving box; later coin and
 * diamond notifications rewrite one counter each. A row press asks for a video, and its answer
 * returns through ShowVedioByDiamond, with the pressed row parked in ShopAdsManager in between. A
 * paid row and an opened box both end in FlyDiamonds, whose last step announces the new balance.
 */
#include "game/screens/shop/ShopMediator.h"

#include "engine/mvc/Notification.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/battle/rewards/FloatDiamond.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/core/AudioManager.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/DiamondStorageManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/LanguageManager.h"
#include "game/data/ResPath.h"
#include "game/data/ShopAdsManager.h"
#include "game/data/WalletCredit.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/shop/UIShopDiamond.h"
#include "game/screens/widgets/ShopWidgets.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/AnalyticsType.h"

using UN = UINotifications;
using VN = ViewNames;

// The view is borrowed, not owned: it creates this mediator and has to outlive it.
ShopMediator::ShopMediator(ShopView* view) : engine::Mediator(NAME, view), _view(view) {}

std::vector<std::string> ShopMediator::ListNotificationInterests() const {
    // Keep this list in step with the branches of HandleNotification; a name missing here never
    // reaches its branch.
    return {UN::SHOP_INIT, UN::SET_COIN, UN::SET_DIAMOND};
}

// Writes straight through the view's pointers, so ShopView::OnInit must have bound them first.
void ShopMediator::OnRegister() {
    ShopView& v = V();
    v.btnClose->onClick.AddListener([] { UIManager::Instance().HideView(VN::SHOP_VIEW); });
    v.btnBoxOpen->onClick.AddListener([this] { OnClickBoxOpen(); });
    const LanguageManager& lang = LanguageManager::Instance();
    // An empty translation leaves the text of the layout in place instead of blanking it.
    if (std::string t = lang.GetText(TEXT_SAVING_BOX); !t.empty()) v.txtBoxTitle->SetText(std::move(t));
    if (std::string t = lang.GetText(TEXT_OPEN); !t.empty()) v.txtBoxOpen->SetText(std::move(t));
    const std::string rowLabel = lang.GetText(TEXT_VIDEO_ROW);
    for (size_t i = 0; i < v.txtRowLabels.size(); ++i) {
        // The row texts are optional parts of the layout, hence the null tests; a missing label
        // does not stop its button from getting its text.
        if (v.txtRowLabels[i] && !rowLabel.empty()) v.txtRowLabels[i]->SetText(rowLabel);
        if (v.txtRowButtons[i]) v.txtRowButtons[i]->SetText(GameText::FREE);
    }
}

void ShopMediator::HandleNotification(const engine::Notification& n) {
    const std::string& name = n.Name();
    ShopView& v = V();
    if (name == UN::SHOP_INIT) {
        v.txtCoin->SetText(GameUtils::FloatToUnit(GameData::CurCoin));
        v.txtDiamond->SetText(GameUtils::FloatToUnit(GameData::CurDiamond));
        // Only the first call attaches the press handlers; on a later SHOP_INIT it returns at
        // once, and the loop below is what brings the rows up to date.
        v.shopDiamond->InitAdsDiamond([this](int row) { OnClickAdsDiamond(row); });
        for (int a = 0; a < UIShopDiamond::ROWS; ++a) v.shopDiamond->ResetAdsDiamond(a);
        RefreshBox();
    } else if (name == UN::SET_COIN) {
        // The value comes from GameData, not from the notification, so a sender must update
        // GameData before it notifies.
        v.txtCoin->SetText(GameUtils::FloatToUnit(GameData::CurCoin));
    } else if (name == UN::SET_DIAMOND) {
        v.txtDiamond->SetText(GameUtils::FloatToUnit(GameData::CurDiamond));
    }
}

void ShopMediator::OnClickAdsDiamond(int row) {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsLoad(GameData::AD_VEDIO, "OnClickAdsDiamond")) return;
    // Stored before the video starts, because the answer carries only the watched flag and reads
    // the row back from here.
    ShopAdsManager::Instance().SetTempIndex(row);
    // The answer may arrive after this mediator is gone. The weak pointer expires together with
    // _alive, and the test then keeps the captured this from being used.
    ads.ShowVideo(GameData::AD_VEDIO, AnalyticsType::VEDIO_TYPE_SHOP_BUY_DIAMOND,
                  [this, alive = std::weak_ptr<int>(_alive)](bool watched) {
                      if (!alive.expired()) ShowVedioByDiamond(watched);
                  });
}

void ShopMediator::ShowVedioByDiamond(bool watched) {
    // An unfinished video stops here, before it is reported or counted for the row.
    if (!watched) return;
    AnalyticsEventReport::SendShowVedio(AnalyticsType::VEDIO_TYPE_SHOP_BUY_DIAMOND);
    ShopAdsManager& rows = ShopAdsManager::Instance();
    // Read before the reward call, so the redraw does not depend on what that call does with the
    // stored index.
    const int row = rows.GetTempIndex();
    // Counts the video and, at the row's need, saves its diamonds: the burst must not add them again.
    const int n = rows.ShowVedioAndGetReward();
    // Three outcomes: a negative n changes nothing on screen, 0 redraws the row's progress, and a
    // positive n redraws it and starts the burst.
    if (n < 0) return;
    V().shopDiamond->ResetAdsDiamond(row);
    if (n > 0) FlyDiamonds();
}

void ShopMediator::FlyDiamonds() {
    // The number of pieces is fixed at 20 whatever was paid, so it says nothing about the amount.
    FloatRewards::FloatByCircle<FloatDiamond>(ResPath::FLOATDIAMOND, BURST_PIECES, {0, 0},
                                              ShopWidgets::WorldPoint(V().tranDiamond),
                                              0.25f, [] { WalletCredit::AnnounceDiamonds(); },
                                              FloatRewards::BurstLayer());
    AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

// Draws the box wholly from the manager's current state, so call it after each change to the box.
// The button and the chest picture use the same test and therefore agree.
void ShopMediator::RefreshBox() {
    ShopView& v = V();
    const DiamondStorageManager& box = DiamondStorageManager::Instance();
    v.imgBoxFill->SetFillAmount(box.GetProcess());
    v.txtBoxProgress->SetText(std::to_string(box.GetTotalDiamond()) + " / " + std::to_string(box.MaxStorage));
    ShopWidgets::SetButtonEnabled(v.btnBoxOpen, box.IsCanPayOut());
    v.imgBoxChest->SetSprite(std::string("GameAtlas/MainAtlas/") + (box.IsCanPayOut() ? "icon_chest_open" : "icon_chest"));
}

void ShopMediator::OnClickBoxOpen() {
    DiamondStorageManager& box = DiamondStorageManager::Instance();
    // Asked again at the press, since the button shows only the state of the last RefreshBox.
    if (!box.IsCanPayOut()) return;
    // Saved with the pay-out; the box is empty before the first piece flies.
    box.PayOutAndClean(false);
    // Must follow the pay-out; called earlier, it would draw the old total and leave the button
    // enabled.
    RefreshBox();
    FlyDiamonds();
}
