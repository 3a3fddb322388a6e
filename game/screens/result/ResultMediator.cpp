/*
 * Runs the screen shown after a death or a finished level. Notifications choose the panel: a
 * revive offer with a countdown, or the reward panel with its coin, slot and diamond offers.
 * Giving up leads to GAME_RESULT, while collecting credits the wallet, plays the coin flight and
 * hides the view later. _curType says which panel is live, and the flags _isVideoOpen, _isPlayCoin
 * and _isClickSlots keep two payouts or video requests from overlapping. Delayed work and video
 * answers check the _alive token, so they do nothing once the mediator is removed.
 */
#include "game/screens/result/ResultMediator.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/mvc/Notification.h"
#include "engine/time/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/AudioManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/DiamondStorageManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/ResPath.h"
#include "game/data/TaskManager.h"
#include "game/data/WalletCredit.h"
#include "game/screens/result/ResultView.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/AnalyticsManager.h"

using UN = UINotifications;
using CN = CommandNotifications;
using VN = ViewNames;

namespace {
// Both overloads ignore null, so optional widgets can be passed unchecked.
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Send(const std::string& name) { GameFacade::Instance().SendNotification(name); }
void Click(const char* type) { AnalyticsManager::Instance().OnEventByArgs("Click", {std::string("type@") + type}); }
void VideoReward(const char* type) {
    // The common parameters come first and the type is appended after them.
    std::vector<std::string> args = AnalyticsEvent::SetCommonParam();
    args.push_back(std::string("type@") + type);
    AnalyticsManager::Instance().OnEventByArgs("ADSVideoReward", args);
}
void SetLocalX(engine::Transform& t, float x) {
    engine::Vec3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}
/// The countdown rides on the video button; it stays centred on the panel when the button moves aside.
void CentreCountdown(ResultView& v, float buttonX) {
    // The opposite offset cancels the button's own: with the button at 210 the text sits at -210
    // inside it, which is 0 on the panel. Call this whenever the button's x is set.
    SetLocalX(v.txtTime->transform(), -buttonX);
    if (engine::Transform* ring = v.btnContinue->transform().Find("ImgRing")) SetLocalX(*ring, -buttonX);
}
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1.0f, 0.86f, 0.2f, 1};
}  // namespace

ResultMediator::ResultMediator(ResultView* view) : engine::Mediator(NAME, static_cast<BaseView*>(view)), _view(view) {}

std::vector<std::string> ResultMediator::ListNotificationInterests() const {
    // HandleNotification has a branch for each of these names; a new branch there needs its name
    // added here to be reached.
    return {UN::CONTINUE_INIT, UN::DIAMOND_CONTINUE_INIT, UN::CONTINUE_INIT_NOAD, UN::RESULT_INIT,
            UN::PASS_INIT,     UN::DIE_INIT,              UN::RESULT_VIEW_HIDE,   UN::SET_COIN,
            UN::SET_DIAMOND,   UN::VIEW_GET_COIN_ANI};
}

void ResultMediator::OnRegister() {
    ResultView& v = V();
    v.btnContinue->onClick.AddListener([this] { OnClickContinue(); });
    v.btnDiamondContinue->onClick.AddListener([this] { OnClickDiamondContinue(); });
    v.btnAgain->onClick.AddListener([this] { OnClickAgain(); });
    v.btnGetReward->onClick.AddListener([this] { OnClickGetReward(); });
    v.btnGetAdReward->onClick.AddListener([this] { OnClickGetAdReward(); });
    v.btnSlots->onClick.AddListener([this] { OnClickSlots(); });
    v.btnGetDiamond->onClick.AddListener([this] { OnClickGetResultDiamond(); });
    // Clears what a previous registration may have left, such as a collect whose delayed end was
    // dropped by OnRemove.
    _isPlayCoin = false;
    _isClickSlots = false;
    _isGetDiamond = false;
    // The coin icon's position becomes the shared target that CoinFlight and CoinBurst send their
    // pieces to.
    const engine::Vec3 coin = v.tranImgCoin->position();
    GameData::CoinRecoverTopLeftPos = {coin.x, coin.y};
    v.txtNoThanks->SetText(GameText::NO_THANKS);
    v.txtContinue->SetText(GameText::REVIVE);
    v.txtDiamondContinue->SetText(GameText::REVIVE);
    if (v.txtContinueHeader) v.txtContinueHeader->SetText(GameText::REVIVE);
    v.txtTitle->SetText(GameText::RESULT_TITLE);
    v.txtRewardCollect->SetText(GameText::COLLECT);
    v.TxtFree->SetText(GameText::FREE);
}

void ResultMediator::OnRemove() {
    _timer.Cancel();
    // Replacing the token drops the old one, so weak pointers held by pending timers, tweens and
    // video answers expire. Callbacks from before the removal stay dead even if the mediator is
    // registered again.
    _alive = std::make_shared<int>(0);
}

// The first chain opens or refreshes a panel. The second sets the parts around it: the diamond
// display is hidden for revive offers and shown for rewards, and objMark, which DepositStorage
// switches on, is cleared for both.
void ResultMediator::HandleNotification(const engine::Notification& n) {
    const std::string& name = n.Name();
    ResultView& v = V();
    if (name == UN::CONTINUE_INIT) {
        SetTranActive(PanelType::Continue);
        HandleContinue();
        RefreshDiamond();
    } else if (name == UN::DIAMOND_CONTINUE_INIT) {
        SetTranActive(PanelType::DiamondContinue, true);
        HandleContinue();
    } else if (name == UN::CONTINUE_INIT_NOAD) {
        SetTranActive(PanelType::DiamondContinue, false);
        // This offer has no time limit: a countdown left from an earlier offer is stopped, and
        // giving up is possible at once.
        _timer.Cancel();
        EnableNoThanks();
        RefreshCoin();
    } else if (name == UN::DIE_INIT) {
        // OnClickAgain returns early while the type is still Result from the last death, so it is
        // cleared first.
        _curType = PanelType::None;
        OnClickAgain();
    } else if (name == UN::PASS_INIT || name == UN::RESULT_INIT) {
        // Both open the same panel; PASS_INIT adds the weapon unlock preview.
        ShowReward(name == UN::PASS_INIT);
    } else if (name == UN::SET_COIN) {
        RefreshCoin();
    } else if (name == UN::SET_DIAMOND) {
        RefreshDiamond();
    } else if (name == UN::VIEW_GET_COIN_ANI) {
        CoinPulse();
    } else if (name == UN::RESULT_VIEW_HIDE) {
        DepositStorage();
    }
    if (name == UN::CONTINUE_INIT || name == UN::DIAMOND_CONTINUE_INIT || name == UN::CONTINUE_INIT_NOAD) {
        SetActive(v.objMark, false);
        SetActive(&v.tranDiamond->gameObject(), false);
    } else if (name == UN::PASS_INIT || name == UN::RESULT_INIT) {
        SetActive(v.objMark, false);
        SetActive(&v.tranDiamond->gameObject(), true);
    }
}

void ResultMediator::After(float seconds, std::function<void()> action) {
    // The weak pointer does not keep the token alive. Actions may capture this because they run
    // only while the token exists.
    engine::Timer::Register(seconds, [alive = std::weak_ptr<int>(_alive), a = std::move(action)] {
        if (!alive.expired()) a();
    });
}

engine::Vec3 ResultMediator::LeaderLocalPos() const {
    engine::Transform* leader = RoleManager::Instance().GetLeader();
    // Falls back to the origin when there is no leader, so effects can still be spawned.
    return leader ? leader->localPosition() : engine::Vec3{0, 0, 0};
}

// ---- Panels ---------------------------------------------------------------------------------------------

void ResultMediator::SetTranActive(PanelType type, bool withVideo) {
    // Shows one panel and hides the other. It also undoes what the last offer left on the revive
    // buttons, since OnExpire may have shrunk the video button to zero and a video request
    // disables both.
    ResultView& v = V();
    _curType = type;
    engine::Transform& video = v.btnContinue->transform();
    engine::Transform& dia = v.btnDiamondContinue->transform();
    switch (type) {
    case PanelType::Continue:
        // Stopped before the scale is reset; a shrink still running would overwrite it.
        engine::Tweens::Kill(&video);
        video.SetLocalScale({1, 1, 1});
        SetLocalX(video, 0);
        CentreCountdown(v, 0);
        v.animatorContinue->SetEnabled(true);
        SetActive(&v.tranContinue->gameObject(), true);
        SetActive(&v.tranPass->gameObject(), false);
        SetActive(v.btnDiamondContinue, false);
        SetActive(v.btnContinue, true);
        break;
    case PanelType::DiamondContinue:
        engine::Tweens::Kill(&video);
        engine::Tweens::Kill(&dia);
        // With a video the buttons stand side by side at 210 and -200. Without one the diamond
        // button takes the centre, and the hidden video button keeps its old x.
        if (withVideo) {
            SetLocalX(video, 210);
            CentreCountdown(v, 210);
            SetLocalX(dia, -200);
        } else {
            SetLocalX(dia, 0);
        }
        v.txtDiamond->SetText(std::to_string(DiamondManager::Instance().CalCostDiamondRetry()));
        v.animatorContinue->SetEnabled(true);
        video.SetLocalScale({1, 1, 1});
        SetActive(v.btnContinue, withVideo);
        SetActive(v.btnDiamondContinue, true);
        SetActive(&v.tranContinue->gameObject(), true);
        SetActive(&v.tranPass->gameObject(), false);
        break;
    case PanelType::Pass:
        SetActive(&v.tranContinue->gameObject(), false);
        SetActive(&v.tranPass->gameObject(), true);
        break;
    // None and Result hide both panels. After a give-up, the reward panel appears only when
    // RESULT_INIT or PASS_INIT arrives.
    default:
        SetActive(&v.tranContinue->gameObject(), false);
        SetActive(&v.tranPass->gameObject(), false);
        break;
    }
    SetReviveButtonsInteractable(true);
}

void ResultMediator::SetReviveButtonsInteractable(bool on) {
    ResultView& v = V();
    v.btnContinue->SetInteractable(on);
    v.btnDiamondContinue->SetInteractable(on);
}

void ResultMediator::EnableNoThanks() {
    ResultView& v = V();
    // A fade still running would go on writing the alpha, so it is stopped before the button is
    // made fully visible.
    engine::Tweens::Kill(v.cGAgain);
    v.btnAgain->SetInteractable(true);
    v.cGAgain->SetAlpha(1);
}

// ---- Revive countdown -----------------------------------------------------------------------------------

void ResultMediator::HandleContinue() {
    // Starts the countdown afresh. The give-up button is invisible and disabled until OnTick
    // reaches _showAgainTime or EnableNoThanks is called.
    ResultView& v = V();
    _time = _timeContinue;
    engine::Tweens::Kill(v.cGAgain);
    v.btnAgain->SetInteractable(false);
    v.cGAgain->SetAlpha(0);
    v.txtTime->SetText(std::to_string(_time));
    // The old timer has to go first, or two would tick and the count would drop by two a second.
    // The new one repeats until it is cancelled.
    _timer.Cancel();
    _timer = engine::Timer::Register(1.0f, [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) OnTick();
    }, nullptr, true);
    RefreshCoin();
}

void ResultMediator::OnTick() {
    ResultView& v = V();
    _time -= 1;
    // Zero is still displayed for a full second. A count starting at 5 shows 5, 4, 3, 2, 1, 0 and
    // expires on the sixth tick.
    if (_time < 0) {
        _timer.Cancel();
        OnExpire();
        return;
    }
    v.txtTime->SetText(std::to_string(_time));
    // Equality makes the fade start once per countdown. _showAgainTime must lie below the starting
    // value and not under zero, or the button is never revealed by the ticks.
    if (_time == _showAgainTime) {
        v.btnAgain->SetInteractable(true);
        engine::DOFade(*v.cGAgain, 1, 0.8f);
    }
}

// When only the video is offered, running out of time gives up. With the diamond offer the panel
// stays: the video button shrinks for 0.2 s and is hidden, then the diamond button slides to the
// centre, and the player can still pay or give up.
void ResultMediator::OnExpire() {
    ResultView& v = V();
    if (_curType == PanelType::Continue) {
        OnClickAgain();
    } else if (_curType == PanelType::DiamondContinue) {
        v.animatorContinue->SetEnabled(false);
        engine::Transform& video = v.btnContinue->transform();
        engine::Transform& dia = v.btnDiamondContinue->transform();
        engine::DOScale(video, 0.0f, 0.2f).OnComplete([this, &dia, alive = std::weak_ptr<int>(_alive)] {
            if (alive.expired()) return;
            SetActive(V().btnContinue, false);
            engine::DOLocalMoveX(dia, 0, 0.3f);
        });
    }
}

// ---- Revive and give-up ---------------------------------------------------------------------------------

void ResultMediator::OnClickContinue() {
    if (_isVideoOpen) return;
    if (_curType != PanelType::Continue && _curType != PanelType::DiamondContinue) return;
    Click("复活");
    // Stopped before the video opens, so the countdown cannot give up while it plays.
    _timer.Cancel();
    // One request at a time: the other revive choices wait for its answer.
    _isVideoOpen = true;
    SetReviveButtonsInteractable(false);
    V().btnAgain->SetInteractable(false);
    AdManager::Instance().ShowVideo(GameData::AD_VEDIO, "retry", [this, alive = std::weak_ptr<int>(_alive)](bool ok) {
        if (alive.expired()) return;
        // Cleared before the outcome is handled, because OnClickAgain refuses to run while it is
        // set.
        _isVideoOpen = false;
        // If another panel has taken over in the meantime, the answer neither revives nor gives
        // up.
        if (_curType != PanelType::Continue && _curType != PanelType::DiamondContinue) return;
        SetReviveButtonsInteractable(true);
        if (ok) {
            VideoReward("复活");
            AnalyticsEventReport::SendShowVedio("retry");
            Revive();
        } else {
            // A video that fails or is not completed ends the attempt: the normal give-up runs
            // straight away, even if diamonds were also offered.
            EnableNoThanks();
            OnClickAgain();
        }
    });
}

void ResultMediator::OnClickDiamondContinue() {
    if (_isVideoOpen) return;
    if (_curType != PanelType::Continue && _curType != PanelType::DiamondContinue) return;
    DiamondManager& dm = DiamondManager::Instance();
    // The cost is asked for again at the press, not taken from the label. Without enough diamonds
    // the shop opens and nothing is spent.
    if (!dm.IsEnough(dm.CalCostDiamondRetry())) {
        UIManager::Instance().ShowView(VN::SHOP_VIEW, UN::SHOP_INIT);
        return;
    }
    _timer.Cancel();
    dm.SetUseDiamondRetry();
    Revive();
}

void ResultMediator::Revive() {
    _timer.Cancel();
    // With the type at None, the two revive handlers ignore further presses and the result of a
    // late video.
    _curType = PanelType::None;
    UIManager::Instance().HideView(VN::RESULT_VIEW);
    Send(UN::BATTLE_ROLE_REVIVE);
    GameFacade::Instance().SendNotification(CN::GAME_CONTINUE, 0);
    // Spawned where the leader stands, using the leader's local position.
    _impactWave.Spawn(LeaderLocalPos());
    TaskManager::Instance().AddProgress(TaskType::Revive_3, 1);
}

void ResultMediator::OnClickAgain() {
    // Once per death: a second press, the expiry or a late answer never gives up twice.
    if (_curType == PanelType::Result || _isVideoOpen) return;
    _timer.Cancel();
    // Setting the type to Result is what makes later calls return at the guard above.
    SetTranActive(PanelType::Result);
    // GAME_RESULT is sent from the callback given to the shake, not from here. The sound, the
    // leader's death and the smoke do not wait for it.
    UIManager::Instance().LayerShake(UIManager::LAYER_LONG, 0.8f, {0, 10, 0}, 15, 10, false, false,
                                     [alive = std::weak_ptr<int>(_alive)] {
                                         if (!alive.expired()) Send(CN::GAME_RESULT);
                                     });
    AudioManager::Instance().PlaySound("die");
    RoleManager::Instance().LeaderDie();
    _dieSmoke.Spawn(LeaderLocalPos());
}

// ---- Reward panel ---------------------------------------------------------------------------------------

void ResultMediator::SetRewardButtons(bool on) {
    ResultView& v = V();
    SetActive(v.txtTitle, on);
    SetActive(v.btnGetReward, on);
    SetActive(v.btnGetAdReward, on);
    SetActive(v.btnSlots, on);
}

// Fills the reward panel from CurGetCoin. The buttons are first switched on and enabled together,
// then the sections below hide those that do not apply, so nothing carries over from the last
// result.
void ResultMediator::ShowReward(bool pass) {
    ResultView& v = V();
    AdManager& ads = AdManager::Instance();
    const float coins = GameData::CurGetCoin;
    _isClickSlots = false;
    SetRewardButtons(true);
    v.btnGetReward->SetInteractable(true);
    v.btnGetAdReward->SetInteractable(true);
    v.btnSlots->SetInteractable(true);
    // Hidden before SetNextWeapon, which shows it again only if a weapon qualifies.
    SetActive(&v.tranUnLock->gameObject(), false);
    if (pass) SetNextWeapon();
    SetTranActive(PanelType::Pass);

    v.txtReward->SetText(GameUtils::FloatToUnit(coins));
    // The video offer needs both coins to multiply and a loaded video. For 250 coins the label
    // shows 1000 in unit format.
    if (coins > 0) {
        const bool video = ads.IsLoad(GameData::AD_VEDIO, "SetRewardText");
        SetActive(v.btnGetAdReward, video);
        v.txtAdRate->SetText("x4");
        v.txtAdReward->SetText(GameUtils::FloatToUnit(4 * coins));
    } else {
        SetActive(v.btnGetAdReward, false);
    }
    RefreshCoin();
    if (!GameText::TIPS.empty())
        v.txtTips->SetText(GameText::TIPS[engine::Random::Range(0, static_cast<int>(GameText::TIPS.size()))]);
    // Five steps fill the bar: a progress of 3 gives 0.6.
    v.imgSlotsProgress->SetFillAmount(static_cast<float>(GameData::SlotProgress) / 5.0f);
    // When the slot offer is available it replaces the video button, so the two are not shown
    // together. It needs a progress above 4, a loaded video and some coins.
    if (GameData::SlotProgress > 4 && ads.IsLoad(GameData::AD_VEDIO, "SetSlotsBtnState") && coins > 0) {
        SetActive(v.btnSlots, true);
        SetActive(v.btnGetAdReward, false);
        v.textSlotsRate->SetText("x8");
        v.textSlots->SetText(GameUtils::FloatToUnit(8 * coins));
    } else {
        SetActive(v.btnSlots, false);
    }

    DiamondStorageManager& box = DiamondStorageManager::Instance();
    // Drawn once per panel and kept, so the amount on the label is the amount later claimed or
    // deposited.
    _diamond = box.RandomDiamond();
    v.TxtCost->SetText("x" + std::to_string(_diamond));
    // The same limit of 15 is tested in DepositStorage; change both together, or a hidden box
    // would be filled or a visible one skipped.
    if (GameData::ActualLevel() <= 15) {
        SetActive(&v.tranDiamondStorage->gameObject(), false);
    } else {
        SetActive(&v.tranDiamondStorage->gameObject(), true);
        // Without a loaded video the claim button and its parts disappear, but the box still shows
        // how full it is.
        const bool video = ads.IsLoad(GameData::AD_VEDIO, "OnClickGetResultDiamond");
        SetActive(v.btnGetDiamond, video);
        SetActive(v.ImgDiamond, video);
        SetActive(v.ImgAds, video);
        SetActive(v.TxtCost, video);
        SetActive(v.TxtFree, video);
        // Rounded down so that FULL appears only when the box really is: 0.996 gives 99 and still
        // shows the total, 1.0 gives 100.
        const int pct = static_cast<int>(std::floor(box.GetProcess() * 100));
        if (pct < 100) {
            v.txtLuckyBoxProgress->SetText(std::to_string(box.GetTotalDiamond()));
            SetActive(v.txtLuckyBoxProgress, true);
            SetActive(v.fullImgDiamond, true);
            SetActive(v.TxtFull, false);
        } else {
            v.TxtFull->SetText(GameText::FULL);
            SetActive(v.TxtFull, true);
            SetActive(v.txtLuckyBoxProgress, false);
            SetActive(v.fullImgDiamond, false);
        }
    }
    RefreshDiamond();
}

// Shows the first row, in table order, that is still locked or was unlocked by the level just
// passed. With unlock levels 3, 5 and 8, level 5 shows the second row as locked, level 6 shows it
// as unlocked, and level 7 shows the third as locked. If no row fits, the panel stays as the
// caller left it.
void ResultMediator::SetNextWeapon() {
    ResultView& v = V();
    for (auto& item : v.unLockItems) SetActive(item.root, false);
    const int level = GameData::ActualLevel();
    const auto& rows = ConfigManager::Instance().WeaponJson;
    // Bounded by both sizes, so extra table rows without an entry in the view are ignored.
    for (std::size_t i = 0; i < rows.size() && i < v.unLockItems.size(); ++i) {
        const int unlock = rows[i].UnLockLevel;
        const bool locked = unlock >= level;
        const bool justUnlocked = level == unlock + 1;
        if (!locked && !justUnlocked) continue;
        ResultUnLockEntry& item = v.unLockItems[i];
        SetActive(item.root, true);
        SetActive(item.objLock, locked);
        SetActive(item.objUnLock, !locked);
        if (locked) {
            v.txtUnLockContent->SetColor(kWhite);
            v.txtUnLockContent->SetText(GameText::Format(GameText::unlock_content, static_cast<long long>(unlock)));
        } else {
            v.txtUnLockContent->SetColor(kYellow);
            v.txtUnLockContent->SetText(GameText::unlock_success);
        }
        SetActive(&v.tranUnLock->gameObject(), true);
        return;
    }
}

void ResultMediator::RefreshCoin() { V().txtCoin->SetText(GameUtils::FloatToUnit(GameData::CurCoin)); }

void ResultMediator::RefreshDiamond() { V().txtCurDiamond->SetText(GameUtils::FloatToUnit(GameData::CurDiamond)); }

void ResultMediator::CoinPulse() {
    // A request during a running pulse is dropped. A new tween would start from the enlarged scale
    // and return to that instead of the normal size.
    if (_coinTweener.IsActive() && _coinTweener.IsPlaying()) return;
    // Two yoyo loops of 0.05 s: up to 1.5 and back in 0.1 s.
    _coinTweener = engine::DOScale(*V().tranImgCoin, engine::Vec3{1.5f, 1.5f, 1.5f}, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
}

// ---- Collecting -----------------------------------------------------------------------------------------

void ResultMediator::CoinFlight(float amount) {
    // Credits amount and shows it, provided the level earned coins; the test is on CurGetCoin, of
    // which callers pass a multiple. BATTLE_HIDE is sent even when there is nothing to credit.
    if (GameData::CurGetCoin > 0) {
        FloatRewards::FlyPieces(ResPath::FLOATCOIN, 20, GameData::CoinRecoverTopLeftPos, nullptr);
        // Saved now; the pieces only show it. The counter moves when they land.
        WalletCredit::AddCoins(amount, false);
        After(0.8f, [amount] {
            AnalyticsEventReport::GetGold(amount, "result");
            WalletCredit::AnnounceCoins();
            AudioManager::Instance().PlaySound("coin", 0.0f, 4, 0.2f);
        });
    }
    Send(UN::BATTLE_HIDE);
}

void ResultMediator::CoinBurst() {
    // Only for show: no coins are credited here, so it can be repeated to make a payout look
    // bigger.
    FloatRewards::FlyPieces(ResPath::FLOATCOIN, 20, GameData::CoinRecoverTopLeftPos, nullptr);
    AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

void ResultMediator::OnClickGetReward() {
    if (_isPlayCoin || _isClickSlots || _isVideoOpen) return;
    ResultView& v = V();
    SetActive(&v.tranDiamond->gameObject(), true);
    // Blocks the other payout buttons until the delayed block below has hidden the view.
    _isPlayCoin = true;
    const float coins = GameData::CurGetCoin;
    // This mediator listens to this name itself, and DepositStorage answers it by banking the
    // drawn diamonds.
    Send(UN::RESULT_VIEW_HIDE);
    CoinFlight(coins);
    Send(UN::BATTLE_EXIT_GAME);
    SetRewardButtons(false);
    SetActive(&v.tranUnLock->gameObject(), false);
    // With coins the view stays for 1.5 s, past the counter update at 0.8 s in CoinFlight. With
    // none there is nothing to wait for and 0.5 s is enough.
    After(coins == 0 ? 0.5f : 1.5f, [this] {
        Click("结算获取金币");
        UIManager::Instance().HideView(VN::RESULT_VIEW);
        _isPlayCoin = false;
    });
}

void ResultMediator::FinishVideoReward(float coins, const char* path) {
    // The pointer is read 1.5 s later, so path must outlive the call; the callers pass string
    // literals. This second announcement covers the extra share they credited without one.
    After(1.5f, [this, coins, path] {
        VideoReward("结算界面获取金币");
        AnalyticsEventReport::SendShowVedio("getgold");
        AnalyticsEventReport::GetGold(coins, path);
        WalletCredit::AnnounceCoins();
        UIManager::Instance().HideView(VN::RESULT_VIEW);
        _isPlayCoin = false;
    });
    // Sent at once, before the delayed block above runs. The task progress below does not wait
    // either.
    Send(UN::BATTLE_EXIT_GAME);
    TaskManager::Instance().AddProgress(TaskType::CoinReward_3, 1);
}

void ResultMediator::OnClickGetAdReward() {
    if (_isPlayCoin || _isClickSlots || _isVideoOpen) return;
    ResultView& v = V();
    SetActive(&v.tranDiamond->gameObject(), true);
    Click("结算看视频获取金币");
    // Held from the press: no second request and no collect while this one is open.
    _isPlayCoin = true;
    _isVideoOpen = true;
    v.btnGetAdReward->SetInteractable(false);
    AdManager::Instance().ShowVideo(GameData::AD_VEDIO, "getgold", [this, alive = std::weak_ptr<int>(_alive)](bool ok) {
        if (alive.expired()) return;
        _isVideoOpen = false;
        ResultView& view = V();
        view.btnGetAdReward->SetInteractable(true);
        if (!ok) {
            // Releases the lock so that the plain collect button works again; the video offer
            // itself is withdrawn.
            _isPlayCoin = false;
            SetActive(view.btnGetAdReward, false);
            SetActive(view.objMark, false);
            return;
        }
        const float coins = GameData::CurGetCoin;
        Send(UN::RESULT_VIEW_HIDE);
        // With 100 coins, 400 are credited here and 100 by the next call. They are reported
        // separately, the 400 after 0.8 s and the 100 after 1.5 s. _isPlayCoin stays set until
        // FinishVideoReward hides the view.
        CoinFlight(4 * coins);
        // The fifth share is saved with the rest; its counter update comes at 1.5 s.
        WalletCredit::AddCoins(coins, false);
        // Together with the flight above, this makes three waves of pieces at 0, 0.2 and 0.4 s.
        After(0.2f, [this] { CoinBurst(); });
        After(0.4f, [this] { CoinBurst(); });
        SetRewardButtons(false);
        FinishVideoReward(coins, "resultX3");
    });
}

void ResultMediator::OnClickSlots() {
    if (_isClickSlots || _isPlayCoin || _isVideoOpen) return;
    ResultView& v = V();
    SetActive(&v.tranDiamond->gameObject(), true);
    Click("点击幸运大奖");
    _isClickSlots = true;
    _isVideoOpen = true;
    v.btnSlots->SetInteractable(false);
    AdManager::Instance().ShowVideo(GameData::AD_VEDIO, "luckyReward", [this, alive = std::weak_ptr<int>(_alive)](bool ok) {
        if (alive.expired()) return;
        _isVideoOpen = false;
        _isClickSlots = false;
        ResultView& view = V();
        view.btnSlots->SetInteractable(true);
        if (!ok) {
            // Unlike the video offer, the slot button stays visible and enabled, so the player can
            // try again.
            SetActive(view.objMark, false);
            return;
        }
        // Takes over from _isClickSlots, which was cleared above, so the other payouts stay
        // blocked until the view is hidden.
        _isPlayCoin = true;
        const float coins = GameData::CurGetCoin;
        Send(UN::RESULT_VIEW_HIDE);
        // Works like the video reward with a larger share: 100 coins give 800 here and 100 below,
        // with one more burst.
        CoinFlight(8 * coins);
        WalletCredit::AddCoins(coins, false);
        After(0.2f, [this] { CoinBurst(); });
        After(0.4f, [this] { CoinBurst(); });
        After(0.6f, [this] { CoinBurst(); });
        SetRewardButtons(false);
        // Spent with the credit, so the slot cannot pay twice.
        GameData::SetSlotProgress(0);
        FinishVideoReward(coins, "resultX6");
    });
}

// ---- Saving box -----------------------------------------------------------------------------------------

void ResultMediator::OnClickGetResultDiamond() {
    // Besides running videos and payouts, an earlier claim blocks this one until DepositStorage
    // clears _isGetDiamond.
    if (_isVideoOpen || _isPlayCoin || _isClickSlots || _isGetDiamond) return;
    _isVideoOpen = true;
    V().btnGetDiamond->SetInteractable(false);
    AdManager::Instance().ShowVideo(GameData::AD_VEDIO, "resultdiamond", [this, alive = std::weak_ptr<int>(_alive)](bool ok) {
        if (alive.expired()) return;
        _isVideoOpen = false;
        ResultView& view = V();
        view.btnGetDiamond->SetInteractable(true);
        if (!ok) return;
        // Tells DepositStorage that this draw is already paid out. Without it, the same _diamond
        // would also be added to the box when the panel closes.
        _isGetDiamond = true;
        SetActive(&view.tranDiamondStorage->gameObject(), false);
        const engine::Vec3 icon = view.tranDiamondIcon->position();
        FloatRewards::FlyPieces(ResPath::FLOATDIAMOND, 20, {icon.x, icon.y}, nullptr);
        DiamondStorageManager::Instance().ShowVideoAndClean(_diamond);
        AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
    });
}

// Runs on RESULT_VIEW_HIDE and adds the unclaimed draw to the saving box. A claimed draw only
// resets the flag, which readies it for the next result.
void ResultMediator::DepositStorage() {
    if (GameData::ActualLevel() <= 15) return;
    if (_isGetDiamond) {
        _isGetDiamond = false;
        return;
    }
    ResultView& v = V();
    // Stays on until the next panel opens, when HandleNotification switches it off.
    SetActive(v.objMark, true);
    DiamondStorageManager& box = DiamondStorageManager::Instance();
    // A full box takes nothing more, and no pieces fly to it.
    if (box.GetProcess() < 1) {
        const engine::Vec3 target = v.btnJumpLuckyBox->transform().position();
        FloatRewards::FlyPieces(ResPath::FLOATDIAMOND, 20, {target.x, target.y}, nullptr);
        box.AddStorageDiamond(_diamond);
    }
}
