/*
 * Turns presses on the exchange pop-up into a diamond count, and that count into one booked
 * exchange. CONVERSION_INIT resets everything for a new opening; after that, plus and minus step
 * the count once at the press and go on stepping from a repeating timer until the finger lifts.
 * The count reaches the labels and buttons through SetDiamondCount. ClickConver books the count
 * and starts the coin burst, whose end callback closes the pop-up.
 */
#include "game/screens/exchange/ConversionMediator.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/mvc/Notification.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/battle/rewards/FloatGold.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/core/AudioManager.h"
#include "game/core/GameFacade.h"
#include "game/core/ServiceShims.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/DiamondManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/ResPath.h"
#include "game/data/WalletCredit.h"
#include "game/screens/exchange/ConversionView.h"
#include "game/screens/widgets/ShopWidgets.h"

using UN = UINotifications;
using VN = ViewNames;

ConversionMediator::ConversionMediator(ConversionView* view) : engine::Mediator(NAME, view), _view(view) {}

void ConversionMediator::OnRemove() {
    // The timer's callback holds a bare pointer to this mediator, so a running repeat has to end
    // before the mediator goes.
    StopRepeat();
    engine::Mediator::OnRemove();
}

std::vector<std::string> ConversionMediator::ListNotificationInterests() const { return {UN::CONVERSION_INIT}; }

void ConversionMediator::OnRegister() {
    ConversionView& v = V();
    // Plus and minus listen for pointer down and up instead of clicks, because a hold has to start
    // the repeat and its release has to stop it.
    v.eventAdd->ActionPointerDown = [this](engine::PointerEventData&) { ClickAddDown(); };
    v.eventAdd->ActionPointerUp = [this](engine::PointerEventData&) { ClickUp(); };
    v.eventSub->ActionPointerDown = [this](engine::PointerEventData&) { ClickSubDown(); };
    v.eventSub->ActionPointerUp = [this](engine::PointerEventData&) { ClickUp(); };
    v.btnConver->onClick.AddListener([this] { ClickConver(); });
    v.btnFree->onClick.AddListener([this] { ClickFree(); });
    v.btnClose->onClick.AddListener([this] { ClickClose(); });
    v.txtTitle->SetText(GameText::CONVERSION_TITLE);
    v.txtConvert->SetText(GameText::CONVERT);
    v.txtGetMore->SetText(GameText::item_sale_getmore);
    if (ServiceShims::IsIPhone()) ShopWidgets::SetActive(v.btnFree, false);
}

void ConversionMediator::HandleNotification(const engine::Notification& n) {
    if (n.Name() == UN::CONVERSION_INIT) Init();
}

void ConversionMediator::Init() {
    ++_opening;
    _converting = false;
    StopRepeat();
    // Cleared first because SetDiamondCount keeps the larger of the old and new counts: after an
    // opening that ended at 7, asking for 1 would otherwise leave 7.
    _diamondCount = 0;
    const bool has = GameData::CurDiamond != 0;
    // Switches the buttons on before the count is set. In the other order, an opening with no
    // diamonds would end with the convert button enabled at 0.
    SetControls(true);
    SetDiamondCount(has ? 1 : 0);
}

void ConversionMediator::SetDiamondCount(int n) {
    // A nonzero n can raise the count but not lower it: at 5, a request for 3 leaves 5. Code that
    // lowers it writes _diamondCount first, as StepDown does: 5 becomes 4, then the largest of 4,
    // 1 and 4 is 4. Zero always resets to 0.
    _diamondCount = n != 0 ? std::max({_diamondCount, 1, n}) : 0;
    ConversionView& v = V();
    v.txtDiamondCount->SetText(std::to_string(_diamondCount));
    v.txtConverDiamond->SetText(ShopWidgets::Fill(GameText::CONVERSION_USE_DIAMOND, std::to_string(_diamondCount)));
    const float coins = DiamondManager::Instance().CalDiamondExchangeGold(_diamondCount);
    v.txtConverCoin->SetText(ShopWidgets::Fill(GameText::CONVERSION_GET_COIN, GameUtils::FloatToUnit(coins)));
    if (_converting) return;
    // Nothing to convert at 0, so the button says so; plus and minus look spent at their ends.
    ShopWidgets::SetButtonEnabled(v.btnConver, _diamondCount >= 1);
    ShopWidgets::SetButtonGrey(v.btnAdd, !DiamondManager::Instance().IsEnough(_diamondCount + 1));
    ShopWidgets::SetButtonGrey(v.btnSub, _diamondCount == 0);
}

void ConversionMediator::StepUp() {
    if (!DiamondManager::Instance().IsEnough(_diamondCount + 1)) return;
    _diamondCount += 1;
    SetDiamondCount(_diamondCount);
}

void ConversionMediator::StepDown() {
    if (_diamondCount - 1 < 0) return;
    _diamondCount -= 1;
    SetDiamondCount(_diamondCount);
}

// Steps once at the press, then waits 0.8 s for the next step and shortens the wait by 0.2 s after
// each one: 0.8, 0.6, 0.4, 0.2, then about 0, from where every timer tick steps.
void ConversionMediator::StartRepeat(void (ConversionMediator::*step)()) {
    (this->*step)();
    StopRepeat();
    _diamondTime = 0.8f;
    _curDiamondTime = 0;
    // One period per frame: the update sees each frame's time and steps on the accelerating rhythm.
    const float period = engine::Time::deltaTime > 0 ? engine::Time::deltaTime : 1.0f / 60.0f;
    _diamondCountTimer = engine::Timer::Register(
        period, nullptr,
        [this, step](float e) {
            _curDiamondTime += e;
            if (_curDiamondTime < _diamondTime) return;
            (this->*step)();
            _curDiamondTime = 0;
            _diamondTime = _diamondTime <= 0 ? 0 : _diamondTime - 0.2f;
        },
        true);
}

void ConversionMediator::StopRepeat() {
    if (_diamondCountTimer.IsRunning()) _diamondCountTimer.Cancel();
    _diamondCountTimer = {};
}

void ConversionMediator::ClickAddDown() {
    if (_converting) return;
    StartRepeat(&ConversionMediator::StepUp);
}

void ConversionMediator::ClickSubDown() {
    if (_converting) return;
    StartRepeat(&ConversionMediator::StepDown);
}

void ConversionMediator::ClickUp() {
    StopRepeat();
    _diamondTime = 0.8f;
    _curDiamondTime = 0;
}

void ConversionMediator::SetControls(bool on) {
    ConversionView& v = V();
    ShopWidgets::SetButtonEnabled(v.btnAdd, on);
    ShopWidgets::SetButtonEnabled(v.btnSub, on);
    ShopWidgets::SetButtonEnabled(v.btnConver, on);
    ShopWidgets::SetButtonEnabled(v.btnFree, on);
}

void ConversionMediator::ClickConver() {
    if (_converting) return;
    // The count as it stands at the press is what is booked, whatever the buttons do afterwards.
    const int count = _diamondCount;
    if (count < 1) return;
    DiamondManager& dm = DiamondManager::Instance();
    if (!dm.IsEnough(count)) {
        GameFacade::Instance().SendNotification(UN::TIP_ANIM, GameText::NOT_ENOUGH_DIAMONDS);
        // Zeroed so that SetDiamondCount can go down. With a count of 8 and 5.9 diamonds left, the
        // smaller value is cut to 5; with less than one diamond it becomes 0 and the convert
        // button is switched off.
        _diamondCount = 0;
        SetDiamondCount(static_cast<int>(std::min(GameData::CurDiamond, static_cast<float>(count))));
        return;
    }
    // A refusal leaves before _converting is set, so the controls stay as they were and the press
    // can be repeated.
    if (!dm.DiamondExchangeGold(count, false)) {
        engine::Log::Error("[CONVERSION] the exchange of " + std::to_string(count) + " diamonds was refused");
        return;
    }
    _converting = true;
    StopRepeat();
    SetControls(false);
    const int opening = _opening;
    FloatRewards::FloatByCircle<FloatGold>(
        ResPath::FLOATCOIN, BURST_PIECES, {0, 0}, GameData::CoinRecoverTopLeftPos, 0.25f,
        [this, opening, alive = std::weak_ptr<int>(_alive)] {
            // The coins are saved already; their arrival only shows them.
            WalletCredit::AnnounceCoins();
            // Has to come before the _opening check, which reads a member: the burst can outlive
            // this mediator, and the weak pointer is what tells. The coin announcement above needs
            // no member, so it runs either way.
            if (alive.expired()) return;
            GameFacade::Instance().SendNotification(UN::PROPERTY_INIT);
            if (opening != _opening) return;
            _converting = false;
            UIManager::Instance().HideView(VN::CONVERSION_VIEW);
        },
        FloatRewards::BurstLayer());
    AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

void ConversionMediator::ClickFree() {
    if (_converting) return;
    UIManager::Instance().ShowView(VN::SHOP_VIEW, UN::SHOP_INIT);
    UIManager::Instance().HideView(VN::CONVERSION_VIEW);
}

void ConversionMediator::ClickClose() {
    StopRepeat();
    UIManager::Instance().HideView(VN::CONVERSION_VIEW);
}
