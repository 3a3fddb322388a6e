/*
 * Drives the main screen: wallet counters, start area, side bar with its hints, and the timed
 * rewards. Buttons enter through the listeners set in OnRegister and other screens through
 * HandleNotification; MAIN_INIT refreshes the whole screen and MAIN_HIDE stops its timers. A
 * reward is credited at once and announced when its flying pieces land, with _isClickOffline
 * holding off another collection in between. Most side-bar features depend on the actual level,
 * and _isExtend tells the tip and finger methods whether the bar is open, so the moment it changes
 * matters.
 */
#include "game/screens/main/MainMediator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/io/Log.h"
#include "engine/mvc/Notification.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/rewards/FloatGold.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/core/AudioManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/ServiceShims.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/UpgradeHooks.h"
#include "game/core/ViewNames.h"
#include "game/data/DiamondManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/LanguageManager.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/ResPath.h"
#include "game/data/TaskManager.h"
#include "game/data/WalletCredit.h"
#include "game/screens/main/MainView.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameSettings.h"
#include "game/services/StoreLink.h"

using UN = UINotifications;
using CN = CommandNotifications;
using VN = ViewNames;

namespace {
struct Chapter {
    int bound;
    const char* code;
};
// Bounds are inclusive and must ascend, as ChapterCode takes the first one that is not below the
// level: 5 gives ARI, 6 gives TAU.
constexpr std::array<Chapter, 13> kChapters{{{5, "ARI"},
                                             {10, "TAU"},
                                             {20, "GEN"},
                                             {40, "CMC"},
                                             {60, "LEO"},
                                             {80, "VIR"},
                                             {100, "LIB"},
                                             {120, "SCO"},
                                             {140, "SGR"},
                                             {160, "CAP"},
                                             {180, "AGR"},
                                             {200, "PSC"},
                                             {999, "EXT"}}};

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
// Asks for the object's own flag, which can be true under an inactive parent. Null counts as
// inactive.
bool IsActive(const engine::Component* c) { return c && c->gameObject().activeSelf(); }

}  // namespace

MainMediator::MainMediator(MainView* view) : engine::Mediator(NAME, static_cast<BaseView*>(view)), _view(view) {}

// The finger hint bounces 15 units away and back every 0.5 s until it is hidden.
void MainMediator::ShowFinger(engine::RectTransform* finger, float dx, float dy) {
    if (!finger) return;
    auto home = _fingerHome.find(finger);
    // The home position is stored on the first showing and reused afterwards; reading it again in
    // the middle of a bounce would make the finger drift.
    if (home == _fingerHome.end()) home = _fingerHome.emplace(finger, finger->anchoredPosition()).first;
    engine::Tweens::Kill(finger);
    finger->SetAnchoredPosition(home->second);
    finger->gameObject().SetActive(true);
    const engine::Vec2 p = home->second;
    // One axis moves at a time, and dx wins if both are given: (15, 0) swings sideways between
    // home and 15 units right of it.
    if (dx != 0) engine::DOAnchorPosX(*finger, p.x + dx, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    else engine::DOAnchorPosY(*finger, p.y + dy, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void MainMediator::HideFinger(engine::RectTransform* finger) {
    if (!finger || !finger->gameObject().activeSelf()) return;
    engine::Tweens::Kill(finger);
    // Put back home, because the killed tween leaves the finger wherever it was.
    if (auto home = _fingerHome.find(finger); home != _fingerHome.end()) finger->SetAnchoredPosition(home->second);
    finger->gameObject().SetActive(false);
}

void MainMediator::OnRemove() { engine::Mediator::OnRemove(); }

// Each name here has its branch in HandleNotification; a new one needs both, or it does not arrive
// or is ignored.
std::vector<std::string> MainMediator::ListNotificationInterests() const {
    return {UN::MAIN_INIT,          UN::MAIN_HIDE,         UN::SET_COIN,
            UN::SET_DIAMOND,        UN::MAIN_TIP_SET_ACTIVE, UN::MAIN_GET_OFFLINE,
            UN::MAIN_SET_CLICK_OFFLINE_STATE, UN::VIEW_GET_COIN_ANI, UN::MAIN_TASK_TIP,
            UN::MAIN_PROPSHOP_TIP,  UN::MAIN_START_GAME,   UN::MAIN_EXTEND_INACTIVE};
}

// The first matching language wins and English is the fallback.
const char* MainMediator::ShootingSprite() {
    const LanguageManager& lang = LanguageManager::Instance();
    if (lang.IsCn()) return Shooting_cn;
    if (lang.IsKorean()) return Shooting_korean;
    if (lang.IsTraditional()) return Shooting_traditional;
    if (lang.IsSpanish()) return Shooting_spanish;
    if (lang.IsPortuguese()) return Shooting_portuguese;
    if (lang.IsRu()) return Shooting_ru;
    if (lang.IsDe()) return Shooting_de;
    return Shooting_en;
}

void MainMediator::OnRegister() {
    MainView& v = V();
    UIManager& ui = UIManager::Instance();
    // Reacts to the press and not to a completed click, and keeps the screen position for
    // StartPress.
    v.eventStart->ActionPointerDown = [this](engine::PointerEventData& data) {
        StartPress(true, data.pointerCurrentRaycast.screenPosition.x, data.pointerCurrentRaycast.screenPosition.y);
    };
    v.btnCoinAdd->onClick.AddListener([&ui] { ui.ShowView(VN::CONVERSION_VIEW, UN::CONVERSION_INIT); });
    v.btnShop->onClick.AddListener([&ui] { ui.ShowView(VN::SHOP_VIEW, UN::SHOP_INIT); });
    v.btnLevel->onClick.AddListener([&ui] {
        ui.ShowView(VN::LEVEL_VIEW);
        GameFacade::Instance().SendNotification(UN::LEVEL_VIEW_SHOW);
    });
    // The handle and the close button share one toggle; _isExtend decides which way it goes.
    v.btnExtend->onClick.AddListener([this] { OnClickExtend(); });
    v.btnExtendClose->onClick.AddListener([this] { OnClickExtend(); });
    v.btnTask->onClick.AddListener([&ui] {
        // Tasks open from level 8 on. The manager is initialised before the view that shows its
        // tasks.
        if (GameData::ActualLevel() <= 7) return;
        TaskManager::Instance().Init();
        ui.ShowView(VN::TASK_VIEW, UN::TASK_INIT);
    });
    v.btnProp->onClick.AddListener([this, &ui] {
        HideFinger(V().tranPropUnlockTip);
        ui.ShowView(VN::PROPSHOP_VIEW, UN::PROPSHOP_INIT);
    });
    v.btnLuckDrawBox->onClick.AddListener([this] { ClickLuckDrawBox(); });
    v.btnOffline->onClick.AddListener([this] { OnClickOffline(); });
    v.btnDiamondOffline->onClick.AddListener([this] { OnClickDiamondOffline(); });
    v.btnRate->onClick.AddListener([this] { OnClickRate(); });
    v.btnCar->onClick.AddListener([this] { OnClickCar(); });

    SetActive(v.btnExtendClose, false);
    _isClickOffline = false;

    v.txtCollect->SetText(GameText::COLLECT);
    v.txtFree->SetText(GameText::FREE);

    _mainAtlas = "GameAtlas/MainAtlas";
    v.shooterImg->SetSprite(_mainAtlas + "/" + ShootingSprite());

    // On an iPhone the shop button is hidden and the diamond button gets no listener, so neither
    // leads to the shop.
    if (ServiceShims::IsIPhone()) {
        SetActive(v.btnShop, false);
    } else {
        v.btnDiamondAdd->onClick.AddListener([&ui] { ui.ShowView(VN::SHOP_VIEW, UN::SHOP_INIT); });
    }
}

void MainMediator::HandleNotification(const engine::Notification& n) {
    const std::string& name = n.Name();
    if (name == UN::MAIN_INIT) {
        InitMain();
    } else if (name == UN::MAIN_HIDE) {
        CancelTimers();
    } else if (name == UN::SET_COIN) {
        RefreshCoin();
    } else if (name == UN::SET_DIAMOND) {
        RefreshDiamond();
    } else if (name == UN::MAIN_TIP_SET_ACTIVE) {
        // A body that is missing or not a bool gives null, and the notification then changes
        // nothing.
        if (const bool* on = n.BodyAs<bool>()) V().objShootText->SetActive(*on);
    } else if (name == UN::MAIN_GET_OFFLINE) {
        // Here a missing body is accepted and means a collection without a video.
        const bool* byVideo = n.BodyAs<bool>();
        GetOffLineReward(byVideo && *byVideo);
    } else if (name == UN::MAIN_SET_CLICK_OFFLINE_STATE) {
        if (const bool* on = n.BodyAs<bool>()) _isClickOffline = *on;
    } else if (name == UN::VIEW_GET_COIN_ANI) {
        CoinPulse();
    } else if (name == UN::MAIN_TASK_TIP) {
        SetTaskTip();
        CheckExtendTip();
    } else if (name == UN::MAIN_PROPSHOP_TIP) {
        if (const bool* on = n.BodyAs<bool>()) V().tranPropTip->gameObject().SetActive(*on);
        CheckExtendTip();
    } else if (name == UN::MAIN_START_GAME) {
        // Sent for instance by the level map's dialog, so there is no pointer position to pass.
        StartPress(false, 0, 0);
    } else if (name == UN::MAIN_EXTEND_INACTIVE) {
        // The toggle is called just while the bar is open; otherwise this would open it.
        if (_isExtend) OnClickExtend();
    }
}

// Returns an empty string above the last bound, 999.
std::string MainMediator::ChapterCode(int actualLevel) {
    for (const Chapter& c : kChapters)
        if (c.bound >= actualLevel) return c.code;
    return {};
}

// Brings the whole screen up to date. The order matters: the task manager is initialised before
// SetTaskTip asks it for rewards, the tips and the lucky-draw button are set before CheckExtendTip
// reads them, and CheckPropShopState comes after _isExtend is cleared because it may open the bar.
void MainMediator::InitMain() {
    MainView& v = V();
    const int level = GameData::ActualLevel();
    if (level > 7) {
        SetActive(v.btnTask, true);
        TaskManager::Instance().Init();
    }
    _isExtend = false;
    _curTime = 0;
    RefreshCoin();
    RefreshDiamond();
    SetOffline();
    SetTaskTip();
    SetDiamondOffline();
    SetActive(v.btnProp, level > 19);
    SetLuckDrawBoxState();
    SetLevelName();
    CheckExtendTip();
    // A repeated init restarts the guard rather than stacking a second one.
    _startTimer.Cancel();
    // The start area becomes active after one second, so a press carried over from the previous
    // screen does not start a level. The prop button's position is recorded at the same moment.
    _startTimer = engine::Timer::Register(1.0f, [this] {
        V().eventStart->gameObject().SetActive(true);
        WriteMainViewPropBtnPos();
    });
    CheckPropShopState();
    SetActive(v.btnExtend, level > 7);
}

void MainMediator::RefreshCoin() { V().txtCoin->SetText(GameUtils::FloatToUnit(GameData::CurCoin)); }

void MainMediator::RefreshDiamond() { V().txtDiamond->SetText(GameUtils::FloatToUnit(GameData::CurDiamond)); }

void MainMediator::SetLevelName() {
    std::string code = ChapterCode(GameData::ActualLevel());
    // With no code the label keeps its previous text; the level number is written regardless.
    if (!code.empty() && V().txtLevelName) V().txtLevelName->SetText(std::move(code));
    if (V().txtLevelNum) V().txtLevelNum->SetText("Lv." + std::to_string(GameData::ActualLevel()));
}

void MainMediator::WriteMainViewPropBtnPos() {
    auto* rect = V().btnProp->gameObject().GetComponent<engine::RectTransform>();
    const engine::Vec3 p = V().btnProp->transform().position();
    // Moves x left by the pivot's fraction, as a plain number: a pivot of 0.5 takes 0.5 off the
    // world x.
    GameData::MainViewPropBtnPos = {p.x - (rect ? rect->pivot().x : 0.0f), p.y};
}

void MainMediator::StartPress(bool hasPointer, float x, float y) {
    GameFacade& facade = GameFacade::Instance();
    // While the property panel is open, a press closes it and does not start the level.
    if (UIManager::Instance().GetPropertyViewShow()) {
        facade.SendNotification(UN::PROPERTY_HIDE_VIEW, false);
        return;
    }
    if (_isExtend) OnClickExtend();
    // Stored before the notifications go out, so that their receivers can read it. A start without
    // a pointer uses the origin.
    GameData::ClickStartPos = hasPointer ? engine::Vec3{x, y, 0} : engine::Vec3{0, 0, 0};
    facade.SendNotification(CN::GAME_START);
    facade.SendNotification(UN::BG_ZOOM, false);
    facade.SendNotification(UN::BATTLE_START_GAME);
}

void MainMediator::CoinPulse() {
    // A pulse in progress is left to finish, since a new one would start from the enlarged scale
    // and take that as its resting size. One pulse lasts 0.05 s up and 0.05 s back.
    if (_coinTweener.IsActive() && _coinTweener.IsPlaying()) return;
    _coinTweener = engine::DOScale(*V().traIcon, engine::Vec3{1.5f, 1.5f, 1.5f}, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
}

// Called on MAIN_HIDE; the next MAIN_INIT registers the timers it needs again.
void MainMediator::CancelTimers() {
    // A guard still pending from a quick start must not reopen the start area behind the level.
    _startTimer.Cancel();
    _offlintTimer.Cancel();
    _diamondOfflineTimer.Cancel();
    _luckyDrawTimer.Cancel();
    _luckyDrawTimer = {};
}

void MainMediator::SetTaskTip() {
    const bool on = GameData::ActualLevel() > 7 && TaskManager::Instance().IsReward();
    V().tranTaskTip->gameObject().SetActive(on);
}

// The handle's red dot sums up what the closed bar hides: a task tip, a prop tip or an available
// lucky draw. It reads the active flags of those objects, so call it after they have been updated.
void MainMediator::CheckExtendTip() {
    MainView& v = V();
    bool on = false;
    if (!_isExtend) {
        if (v.tranTaskTip->gameObject().activeSelf() || v.tranPropTip->gameObject().activeSelf()) on = true;
        else on = IsActive(v.btnLuckDrawBox) && LuckyDrawManager::Instance().CanLuckyDraw();
    }
    v.objExtendTip->SetActive(on);
}

// Opens or closes the side bar, sliding it in 0.3 s. While it is open the handle's image is
// disabled and the close button takes over.
void MainMediator::OnClickExtend() {
    MainView& v = V();
    auto* root = v.btnExtend->gameObject().GetComponent<engine::RectTransform>();
    auto* handle = v.btnExtend->gameObject().GetComponent<engine::Image>();
    const int level = GameData::ActualLevel();
    if (!_isExtend) {
        if (root) engine::DOAnchorPosX(*root, EXTEND_X_EXTENDED, 0.3f).SetEase(engine::Ease::OutQuad);
        v.objExtendTip->SetActive(false);
        SetActive(v.btnExtendClose, true);
        if (handle) handle->SetEnabled(false);
        // Runs while _isExtend is still false, the state in which SetPropShopState may show the
        // finger. Setting the flag first would suppress the hint.
        SetPropShopState();
        GameFacade::Instance().SendNotification(UN::PROPERTY_HIDE_VIEW);
        _isExtend = true;
        if (level == 26 && LuckyDrawManager::Instance().CanLuckyDraw()) ShowFinger(v.tranLuckUnlockTip, 15, 0);
    } else {
        if (root) engine::DOAnchorPosX(*root, EXTEND_X_COLLAPSED, 0.3f).SetEase(engine::Ease::OutQuad);
        SetActive(v.btnExtendClose, false);
        if (handle) handle->SetEnabled(true);
        // Here the flag is still true, so the same call hides the finger. CheckExtendTip has to
        // wait until the flag is cleared, because it shows no dot for an open bar.
        SetPropShopState();
        _isExtend = false;
        CheckExtendTip();
        HideFinger(v.tranLuckUnlockTip);
    }
}

// Opens the bar by itself at the levels where something in it is new: 8 for tasks and free
// diamonds, 20 for props, 26 for the lucky draw if it can still be used.
void MainMediator::CheckPropShopState() {
    const int level = GameData::ActualLevel();
    if (_isExtend) return;
    const bool prop = level == 20 && !IsActive(V().tranPropUnlockTip);
    const bool luck = level == 26 && LuckyDrawManager::Instance().CanLuckyDraw();
    if (level == 8 || prop || luck) OnClickExtend();
}

void MainMediator::SetPropShopState() {
    MainView& v = V();
    const int level = GameData::ActualLevel();
    if (level <= 19) return;
    SetActive(v.btnProp, true);
    if (level == 20 && !IsActive(v.tranPropUnlockTip) && !_isExtend && !_isClickBtnProp) {
        // Set when the hint is shown, not when the button is pressed, so opening the bar again at
        // level 20 does not repeat it.
        _isClickBtnProp = true;
        ShowFinger(v.tranPropUnlockTip, -15, 0);
    } else {
        HideFinger(v.tranPropUnlockTip);
    }
}

// ---- Free diamonds ----------------------------------------------------------------------------------------

void MainMediator::SetDiamondOffline() {
    MainView& v = V();
    if (GameData::ActualLevel() <= 7) return;
    v.tranDiamondOffline->gameObject().SetActive(true);
    if (GameData::ActualLevel() == 8) {
        // Level 8 is the first with free diamonds, so the finger points at them there, provided a
        // reward is ready. A finger already bouncing is left alone.
        if (!IsActive(v.tranDiamondOfflineTip) && DiamondManager::Instance().IsCanGotShowVideoReward())
            ShowFinger(v.tranDiamondOfflineTip, 0, 15);
    } else {
        HideFinger(v.tranDiamondOfflineTip);
    }
    SetDiamondOfflineTime();
}

// Switches the button between ready and cooling down. The old timer is cancelled first, so
// repeated calls do not leave two countdowns running.
void MainMediator::SetDiamondOfflineTime() {
    MainView& v = V();
    _diamondOfflineTimer.Cancel();
    DiamondManager& dm = DiamondManager::Instance();
    if (dm.IsCanGotShowVideoReward()) {
        SetActive(v.txtDiamondOfflineTime, false);
        SetActive(v.txtDiamondOfflineFree, true);
        SetActive(v.imgDiamondOffline, false);
        v.btnDiamondOffline->SetEnabled(true);
        return;
    }
    SetActive(v.txtDiamondOfflineTime, true);
    SetActive(v.txtDiamondOfflineFree, false);
    SetActive(v.imgDiamondOffline, true);
    // The manager counts in milliseconds and the label in whole seconds. With 150000 left of a
    // 600000 cool-down, the label starts at 150 s and the veil covers 150 / 600 = 0.25; a
    // cool-down of zero gives no veil and no division.
    _diamondOfflineTime = dm.RemainGetShowVideoRewardTime() / 1000;
    v.txtDiamondOfflineTime->SetText(GameUtils::ParseSecondToHHMMSS(static_cast<int>(_diamondOfflineTime)));
    const float cool = static_cast<float>(dm.GetCoolTime()) / 1000.0f;
    v.imgDiamondOffline->SetFillAmount(cool > 0 ? std::clamp(static_cast<float>(_diamondOfflineTime) / cool, 0.0f, 1.0f) : 0.0f);
    _diamondOfflineTimer = engine::Timer::Register(1.0f, [this] { OnDiamondOfflineTimerComplete(); }, nullptr, true);
    v.btnDiamondOffline->SetEnabled(false);
    CheckExtendTip();
}

void MainMediator::OnDiamondOfflineTimerComplete() {
    MainView& v = V();
    _diamondOfflineTime -= 1;
    if (_diamondOfflineTime <= 0) {
        // At zero the manager is asked again: either the button becomes ready or a new countdown
        // starts from the time it still reports.
        SetDiamondOfflineTime();
        return;
    }
    v.txtDiamondOfflineTime->SetText(GameUtils::ParseSecondToHHMMSS(static_cast<int>(_diamondOfflineTime)));
    // The veil shrinks with the wait that is left, so the button fills back in as the cool-down ends.
    const float cool = static_cast<float>(DiamondManager::Instance().GetCoolTime()) / 1000.0f;
    if (cool > 0) v.imgDiamondOffline->SetFillAmount(std::clamp(static_cast<float>(_diamondOfflineTime) / cool, 0.0f, 1.0f));
}

void MainMediator::OnClickDiamondOffline() {
    MainView& v = V();
    HideFinger(v.tranDiamondOfflineTip);
    AdManager& ads = AdManager::Instance();
    // _isClickOffline is shared with the offline gold, so the two collections cannot overlap.
    if (!ads.IsLoad(GameData::AD_VEDIO, "ClickDiamondOffline") || _isClickOffline ||
        !DiamondManager::Instance().IsCanGotShowVideoReward())
        return;
    // Set before the video starts; each way out of the callback has to clear it, or both reward
    // buttons stay blocked.
    _isClickOffline = true;
    ads.ShowVideo(GameData::AD_VEDIO, "offlinediamond", [this](bool finished) { ClickDiamondOfflineCallback(finished); });
}

void MainMediator::ClickDiamondOfflineCallback(bool finished) {
    if (!finished) {
        _isClickOffline = false;
        return;
    }
    DiamondManager& dm = DiamondManager::Instance();
    // Checked again because time has passed since the press; if the reward is no longer due, the
    // display is refreshed and nothing is paid.
    if (!dm.IsCanGotShowVideoReward()) {
        _isClickOffline = false;
        SetDiamondOfflineTime();
        return;
    }
    AnalyticsEventReport::SendShowVedio("offlinediamond");
    // Paid and saved now with its cool-down; the pieces only announce it when they land.
    dm.DoGotShowVideoReward(false);
    _diamondBurst = true;
    const engine::Vec3 icon = V().traDiamondIcon->position();
    // Sends 20 pieces from the centre to the diamond icon. The callback at their landing updates
    // the counter, starts the cool-down display and releases the button.
    IUpgradeHooks::Get().FloatByCircle(ResPath::FLOATDIAMOND, 20, {0, 0}, {icon.x, icon.y}, 0.25f,
                                       UIManager::LAYER_SPRITE_SHORT, [this] {
                                           _diamondBurst = false;
                                           WalletCredit::AnnounceDiamonds();
                                           SetDiamondOfflineTime();
                                           _isClickOffline = false;
                                       });
    AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

// ---- Lucky draw -------------------------------------------------------------------------------------------

void MainMediator::SetLuckDrawBoxState() {
    MainView& v = V();
    const bool shown = GameData::ActualLevel() > 25;
    SetActive(v.btnLuckDrawBox, shown);
    if (!shown) return;
    SetLuckDrawBoxTime();
    const bool can = LuckyDrawManager::Instance().CanLuckyDraw();
    // The finger belongs to level 26 with a draw available. If it is already bouncing, neither
    // branch applies and it goes on undisturbed.
    if (can && GameData::ActualLevel() == 26 && !IsActive(v.tranLuckUnlockTip)) ShowFinger(v.tranLuckUnlockTip, 15, 0);
    else if (!(can && GameData::ActualLevel() == 26)) HideFinger(v.tranLuckUnlockTip);
}

// Sets button, pictures and red dot from one answer, so they agree. When the draw is used, a
// repeating timer shows the time left until the next day.
void MainMediator::SetLuckDrawBoxTime() {
    MainView& v = V();
    _luckyDrawTimer.Cancel();
    _luckyDrawTimer = {};
    const bool can = LuckyDrawManager::Instance().CanLuckyDraw();
    v.btnLuckDrawBox->SetEnabled(can);
    SetActive(v.imgLuckDrawBoxUnLock, can);
    SetActive(v.imgLuckDrawBoxLock, !can);
    v.objLuckUnlockRedTip->SetActive(can);
    if (can) {
        v.txtLuckDrawBoxTime->SetText("");
        return;
    }
    auto refresh = [this] {
        V().txtLuckDrawBoxTime->SetText(GameUtils::ParseSecondToHHMMSS(static_cast<int>(GameUtils::GetNextDayTime())));
    };
    // Called once directly, as the timer's first tick comes a second later.
    refresh();
    _luckyDrawTimer = engine::Timer::Register(1.0f, refresh, nullptr, true);
}

void MainMediator::ClickLuckDrawBox() {
    HideFinger(V().tranLuckUnlockTip);
    UIManager::Instance().ShowView(VN::LUCK_BOX_DRAW_VIEW, UN::LUCK_DRAW_BOX_INIT);
    // Opening the screen uses up the day's draw, so the button is refreshed right after and shows
    // the countdown.
    SetLuckDrawBoxTime();
}

// ---- Offline earnings -------------------------------------------------------------------------------------

namespace {
// Whole seconds since the offline clock, held to the range the labels work in.
int OfflineSeconds() {
    // A clock set back gives 0 instead of a negative time. Half the int range as upper limit keeps
    // the narrowing and the later subtractions from overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(GameData::GetOutOfflineTime(), 0, std::numeric_limits<int>::max() / 2));
}
void ShowOfflineWindow(MainView& v, int elapsed) {
    const int window = GameData::OffLineTime;
    v.txtOfflineTime->SetText(GameUtils::ParseSecondToMMSS(window - elapsed));
    // The inner subtraction comes out as elapsed: 1800 s of a 7200 s window fill 0.25, with 5400 s
    // left on the label.
    v.imgYellowBg->SetFillAmount(std::clamp(static_cast<float>(window - (window - elapsed)) / static_cast<float>(window), 0.0f, 1.0f));
}
}  // namespace

// The table holds tenths: 25 means a rate of 2.5.
float MainMediator::OfflineRate() {
    return static_cast<float>(GameData::GetCoinLevelData(GameData::CoinOffLineLevel).OffLine) / 10.0f;
}

void MainMediator::SetOffline() {
    MainView& v = V();
    _offlintTimer.Cancel();
    const int elapsed = OfflineSeconds();
    // While a collection is open its amount stays what the player was shown.
    if (!_isClickOffline && !_collecting) GameData::OffLineCoin = GameData::MaxGetOutOfflineGold(0, OfflineRate());
    v.txtOfflineCost->SetText(GameUtils::FloatToUnit(static_cast<float>(GameData::OffLineCoin)));
    ShowOfflineWindow(v, elapsed);
    // A looping ten-second timer with no completion callback; UpdateLogic receives the running
    // time and does the work itself.
    _offlintTimer = engine::Timer::Register(10.0f, nullptr, [this](float t) { UpdateLogic(t); }, true);
    GameData::UpdateOfflineTimeRecord(false);
}

// Fills the progress bar during each ten-second round, 4 s giving 0.4, and recomputes the waiting
// gold when the round is full.
void MainMediator::UpdateLogic(float elapsed) {
    MainView& v = V();
    v.imgProgress->SetFillAmount(std::clamp(elapsed * 0.1f, 0.0f, 1.0f));
    if (elapsed < 10.0f) return;
    // Paused while a collection is open: the dialog's amount (and its x4) must not be overwritten.
    if (_isClickOffline || _collecting) return;
    GameData::OffLineCoin = GameData::MaxGetOutOfflineGold(0, OfflineRate());
    _curTime += 10;
    // Six rounds of 10 make a minute, after which the window label and its fill are refreshed. The
    // tolerance is there because _curTime is compared as a fraction.
    if (std::abs(_curTime - 60) < 0.01f) {
        _curTime = 0;
        ShowOfflineWindow(v, OfflineSeconds());
    }
    v.txtOfflineCost->SetText(GameUtils::CoinParse(GameData::OffLineCoin));
}

// After a long absence the dialog opens and its answer comes back as MAIN_GET_OFFLINE; a shorter
// one is collected directly. The flag set here freezes the amount meanwhile.
void MainMediator::OnClickOffline() {
    if (GameData::OffLineCoin == 0 || _isClickOffline || _collecting) return;
    _isClickOffline = true;
    if (GameData::GetOutOfflineTime() > GameData::ShowOfflineAdsTime) {
        UIManager::Instance().ShowView(VN::DIALOG_VIEW, UN::DIALOG_OFFLINE);
    } else {
        GetOffLineReward(false);
    }
}

// Pays the waiting gold once. _collecting turns away further calls until the burst has landed, and
// the amount is zeroed as soon as it is credited.
void MainMediator::GetOffLineReward(bool byVideo) {
    if (_collecting) return;
    MainView& v = V();
    // The amount is taken once, here: what the dialog showed (times 4 after its video).
    const int coins = std::max(GameData::OffLineCoin, 0);
    if (coins == 0) {
        // Nothing to pay: the flag set by the press is released, or the button would stay blocked.
        _isClickOffline = false;
        return;
    }
    _collecting = true;
    _collectCoin = coins;

    std::vector<std::string> args = AnalyticsEvent::SetCommonParam();
    args.push_back(std::string("video@") + (byVideo ? "1" : "0"));
    AnalyticsManager::Instance().OnEventByArgs("GetOfflineGold", args);
    if (byVideo) {
        std::vector<std::string> ad = AnalyticsEvent::SetCommonParam();
        ad.push_back("type@离线金币");
        AnalyticsManager::Instance().OnEventByArgs("ADSVideoReward", ad);
        AnalyticsEventReport::SendShowVedio("offlinegold");
    }
    AnalyticsEventReport::SendGetOffline(byVideo, static_cast<float>(coins));
    AnalyticsEventReport::GetGold(static_cast<float>(coins), "offline");

    // Saved before the clock restarts: an end between the two writes pays nothing twice that was not
    // earned, and an end during the burst loses nothing.
    WalletCredit::AddCoins(static_cast<float>(coins), false);
    GameData::OffLineCoin = 0;
    GameData::UpdateOfflineTimeRecord(true);

    v.txtOfflineCost->SetText("0");
    v.imgYellowBg->SetFillAmount(0);
    _curTime = 0;
    const engine::Vec3 from = v.btnOffline->transform().position();
    const engine::Vec3 to = v.traIcon->position();
    // From the collector itself, so the coins are seen leaving it for the counter.
    FloatRewards::FloatByCircle<FloatGold>(ResPath::FLOATCOIN, 20, {from.x, from.y}, {to.x, to.y}, 0.25f,
                                           [this] { OnCompleteRewardOffline(); }, FloatRewards::BattleLayer());
    AudioManager::Instance().PlaySound("coin", 0.5f, 4, 0.2f);
}

// Runs when the coins have landed. Clearing both flags lets UpdateLogic compute new earnings
// again, and the label returns to the full window.
void MainMediator::OnCompleteRewardOffline() {
    MainView& v = V();
    WalletCredit::AnnounceCoins();
    GameFacade::Instance().SendNotification(UN::PROPERTY_REFRESH_VIEW);
    _collecting = false;
    _collectCoin = 0;
    _isClickOffline = false;
    v.imgYellowBg->SetFillAmount(0);
    v.txtOfflineCost->SetText("0");
    v.txtOfflineTime->SetText(GameUtils::ParseSecondToMMSS(GameData::OffLineTime));
}

// ---- Side-bar links ---------------------------------------------------------------------------------------

void MainMediator::OnClickRate() { StoreLink::Open(GameData::GARDE_URL); }

// The address is looked up under its settings key at each press, not stored when the button is
// wired.
void MainMediator::OnClickCar() { StoreLink::Open(GameSettings::String("crossPromoLink")); }
