/*
 * Drives the battle screen's overlay: level strip, progress strip, tips, boost panel, settings
 * drawer and sharing. Notifications enter through HandleNotification, button presses through the
 * listeners set in OnRegister, and both end in the same small refresh and panel methods. Longer
 * sequences are chained through animation end callbacks, tweens and timers, so the order of a
 * pass, an end or an exit lies in those chains. Much of the state is read back from the widgets,
 * such as a scale of 0 for a closed panel; flags cover what the widgets cannot tell.
 */
#include "game/screens/battle/BattleMediator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BallManager.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/AudioManager.h"
#include "game/battle/BattleConnections.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/BattleItemData.h"
#include "game/data/BattleItemManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/ResPath.h"
#include "game/data/ShareManager.h"
#include "game/screens/battle/BattleView.h"
#include "game/battle/ItemIconSource.h"
#include "game/screens/battle/UIItemIcon.h"
#include "game/screens/battle/UIItemIconRenderer.h"
#include "game/battle/items/ItemManagers.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/NativeBridge.h"

namespace {

// Added to x, y and z of the progress strip's home position while it is parked.
constexpr float kParkOffset = 3000.0f;
constexpr float kDrawerOpenX = 0.0f;
constexpr float kDrawerClosedX = 800.0f;
constexpr float kDrawerTime = 0.4f;
constexpr float kHalfScreenHeight = 9.6f;  // world units

// A null animator also drops `onEnd`, so whatever is chained behind it does not happen.
void Play(engine::Animator* anim, const char* state, std::function<void()> onEnd = nullptr) {
    if (!anim) return;
    if (onEnd) anim->Play(state, std::move(onEnd));
    else anim->Play(state);
}

// Null does nothing, so callers can pass optional nodes. The template below does the same for
// components such as buttons and images.
void SetActive(engine::Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}

template <class C>
void SetActive(C* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace

BattleMediator::BattleMediator(BattleView* view) : engine::Mediator(NAME, view) {}

BattleView* BattleMediator::view() const { return View<BattleView>(); }

// A name that HandleNotification tests must be listed here too, or it never arrives. The last
// three are plain strings and have to match the handler letter for letter.
std::vector<std::string> BattleMediator::ListNotificationInterests() const {
    return {UINotifications::BATTLE_VIEW_INIT,
            UINotifications::BATTLE_VIEW_BOSSTPIS,
            UINotifications::BATTLE_START_GAME,
            UINotifications::BATTLE_END_GAME,
            UINotifications::BATTLE_EXIT_GAME,
            UINotifications::BATTLE_PASS_GAME,
            UINotifications::BATTLE_HIDE,
            UINotifications::BATTLE_SET_PROGRESS,
            UINotifications::BATTLE_GAMING_MARK,
            UINotifications::BATTLE_GAIN_ITEM,
            UINotifications::VIEW_GET_COIN_ANI,
            UINotifications::BATTLE_ROLE_BEHIT,
            UINotifications::BATTLE_ROLE_REVIVE,
            UINotifications::BATTLE_LEVEL_RESULT_MOVEDOWN,
            UINotifications::BATTLE_WALL_ACTIVE,
            UINotifications::BATTLE_ITEM_STATE_TIMEOUT,
            UINotifications::BATTLE_ITEM_STATE_START,
            "SHARE_SUCCESS",
            "SHARE_FAIL",
            "SET_TEMPCOIN"};
}

void BattleMediator::OnRegister() {
    engine::Mediator::OnRegister();
    BattleView* v = view();
    if (!v || !v->Root()) return;
    // RefreshSound shows just one of the two sound buttons, so both carry the same toggle. The
    // report comes after the change and sends the new state: 0 for sound on, 1 for off.
    v->btnSound->onClick.AddListener([this] {
        GameData::SetIsMusice(!GameData::IsMusice);
        RefreshSound();
        AnalyticsEventReport::SendSoundState(GameData::IsMusice ? 0 : 1);
    });
    v->btnNoSound->onClick.AddListener([this] {
        GameData::SetIsMusice(!GameData::IsMusice);
        RefreshSound();
        AnalyticsEventReport::SendSoundState(GameData::IsMusice ? 0 : 1);
    });
    v->btnShake->onClick.AddListener([this] {
        GameData::SetShake();
        RefreshShake();
        AnalyticsEventReport::SendShakeState(GameData::ShakeFlag);
    });
    v->btnSetting->onClick.AddListener([this] { PressSetting(); });
    v->btnSettingClose->onClick.AddListener([this] { CloseSetting(); });
    v->btnShare->onClick.AddListener([this] { ShowSharePanel(true); });
    // The share buttons only start a share. Its outcome is handled in ShareResult when
    // "SHARE_SUCCESS" or "SHARE_FAIL" arrives.
    v->btnShareFb->onClick.AddListener([] {
        AnalyticsEventReport::Share("FaceBook");
        NativeBridge::Instance().ShareFB(GameText::FaceBookShareTitle, GameText::shareLink, "");
    });
    v->btnShareMessage->onClick.AddListener([] {
        AnalyticsEventReport::Share("Message");
        NativeBridge::Instance().ShareMessenger(GameText::MessageShareTitle, GameText::shareLink, "");
    });
    for (int i = 0; i < 5; ++i) {
        // `i` is captured by value, so each button keeps its own index after the loop has moved
        // on.
        v->BattleItemButtons[i]->onClick.AddListener([this, i] { PressBattleItem(i); });
        v->BattleItemButtonsCustomEventHandler[i]->ActionDrag = [this](engine::PointerEventData&) {
            CloseBattleItemPanel();
        };
    }
    v->BattleItemBgClose->ActionPointerDown = [this](engine::PointerEventData&) { CloseBattleItemPanel(); };
    v->BattleItemBgClose->ActionDrag = [this](engine::PointerEventData&) { CloseBattleItemPanel(); };

    // Taken once, at registration: code that reads CoinRecoverPos gets the coin counter's place at
    // this moment, without z.
    const engine::Vec3 coin = v->tranCoin->position();
    GameData::CoinRecoverPos = {coin.x, coin.y};
    v->FinalTxt->SetText(GameText::FINAL_WAVE);
    v->txtBossTip->SetText(GameText::BOSS_TIP);
    v->shareTxt->SetText(GameText::Share);
}

// The timers' callbacks hold `this`, so they are cancelled before the mediator is let go.
void BattleMediator::OnRemove() {
    _exitTimer.Cancel();
    _passTimer.Cancel();
    _entryTimer.Cancel();
    _coinTweener.Kill();
    engine::Mediator::OnRemove();
}

void BattleMediator::HandleNotification(const engine::Notification& n) {
    BattleView* v = view();
    // The methods called below rely on this check and use the view directly; those that are also
    // reached from elsewhere test it again.
    if (!v || !v->Root()) return;
    const std::string& name = n.Name();
    if (name == UINotifications::BATTLE_VIEW_INIT) {
        Init();
    } else if (name == UINotifications::BATTLE_START_GAME) {
        // A start inside the entry delay: the late entry would bring the strip back over the battle.
        _entryTimer.Cancel();
        // The progress strip comes in from the end callback, so it starts only after the level
        // strip has left.
        Play(v->animWidgetLevel, LEVEL_OUT, [v] { Play(v->animWidgetProgress, LEVEL_PROGRESS_IN); });
        RefreshBattleItems();
    } else if (name == UINotifications::BATTLE_WALL_ACTIVE) {
        SetActive(v->tranWall, true);
    } else if (name == UINotifications::BATTLE_SET_PROGRESS) {
        const float need = static_cast<float>(GameData::NeedHitCount);
        // 30 hits of 120 give 0.25; a need of 0 gives 0 instead of a division by zero.
        SetProgress(need > 0 ? static_cast<float>(GameData::HitCount) / need : 0.0f);
    } else if (name == "SET_TEMPCOIN") {
        v->txtCurCoin->SetText(GameUtils::FloatToUnit(GameData::CurGetCoin));
    } else if (name == UINotifications::VIEW_GET_COIN_ANI) {
        CoinPulse();
    } else if (name == UINotifications::BATTLE_GAMING_MARK) {
        const bool* b = n.BodyAs<bool>();
        // A missing or non-bool body counts as false.
        Mark(b && *b);
    } else if (name == UINotifications::BATTLE_VIEW_BOSSTPIS) {
        const bool* b = n.BodyAs<bool>();
        BossTips(b && *b);
    } else if (name == UINotifications::BATTLE_ITEM_STATE_TIMEOUT) {
        RefreshBattleItems();
    } else if (name == UINotifications::BATTLE_GAIN_ITEM) {
        // The body holds a pointer, so BodyAs gives a pointer to that pointer and both are tested.
        // This comes before AddItemIcon, so a notification without an item does not use up a
        // parked icon.
        if (const auto* item = n.BodyAs<ItemIconSource*>(); item && *item) {
            if (UIItemIconRenderer* icon = AddItemIcon()) icon->SetItem(**item);
        }
    } else if (name == UINotifications::BATTLE_ITEM_STATE_START) {
        if (const auto* boost = n.BodyAs<BoostIconSource*>(); boost && *boost) {
            if (UIItemIconRenderer* icon = AddItemIcon()) icon->SetBattleItem(**boost);
        }
    } else if (name == UINotifications::BATTLE_ROLE_BEHIT) {
        Play(v->animRoot, ANIM_BG_IN);
    } else if (name == UINotifications::BATTLE_ROLE_REVIVE) {
        Play(v->animRoot, ANIM_BG_OUT);
    } else if (name == UINotifications::BATTLE_PASS_GAME) {
        PassGame();
    } else if (name == UINotifications::BATTLE_END_GAME) {
        EndGame();
    } else if (name == UINotifications::BATTLE_HIDE) {
        Hide();
    } else if (name == UINotifications::BATTLE_EXIT_GAME) {
        ExitGame();
    } else if (name == "SHARE_SUCCESS") {
        ShareResult(true);
    } else if (name == "SHARE_FAIL") {
        ShareResult(false);
    } else if (name == UINotifications::BATTLE_LEVEL_RESULT_MOVEDOWN) {
        // The move is relative to the present place: a parent at y = 300 goes to 200, and a
        // further notification lowers it again.
        if (engine::Transform* parent = v->tranLevel->transform().parent())
            engine::DOLocalMoveY(*parent, parent->localPosition().y - 100, 0.3f);
    }
}

// Gives an icon ready to be filled, at the end of the strip. A parked one is used first, and a new
// one is made only when none is left. Null means that the template or its component is missing.
UIItemIconRenderer* BattleMediator::AddItemIcon() {
    BattleView* v = view();
    if (UIItemIconRenderer* parked = UIItemIconRenderer::TakeParked()) {
        v->uIItemIconContent->AppendChild(parked->transform());
        return parked;
    }
    engine::GameObject* go = engine::Templates::Instantiate(ResPath::UI_ITEM_ICON, &v->uIItemIconContent->transform());
    if (!go) return nullptr;
    v->uIItemIconContent->AppendChild(go->transform());
    auto* icon = go->GetComponent<UIItemIconRenderer>();
    if (!icon) {
        engine::Log::Error(std::string("resource error: ") + ResPath::UI_ITEM_ICON + " UIItemIconRenderer");
        // Without the component nothing could fill the object, so it is removed from the strip;
        // `icon` is null here and is returned as such.
        engine::GameObject::Destroy(go);
    }
    return icon;
}

// Puts the overlay into its state before a battle: strips reset, counters and badges refreshed,
// icons prepared. The level strip's entry follows a moment later by timer.
void BattleMediator::Init() {
    BattleView* v = view();
    SetActive(v->tranWall, false);
    Play(v->animWidgetLevel, LEVEL_RECOVER);
    SetLevelStrip(GameData::CurLevel);
    SetProgress(0);
    // Undoes the parking that Hide may have left behind.
    SetProgressParked(false);
    RefreshSound();
    v->txtCurCoin->SetText(GameUtils::FloatToUnit(GameData::CurGetCoin));
    RefreshShake();
    RefreshShareBadges();
    v->BattleItemButtonUseTitleText->SetText(GameText::BATTLE_ITEM_LIMIT_ITEM_TITLE);
    v->BattleUseItemHasntTitleText->SetText(GameText::BATTLE_ITEM_NO_ITEM_TITLE);
    // The limit on boosts counts per battle, so it starts anew here.
    _useBattleItemTimes = 0;
    // An icon per item the level can drop and per boost slot, made now and parked until shown.
    const int icons = std::max(DropItemManager::Instance().DropItemCount(), 0) +
                      static_cast<int>(BattleItemManager::Instance().GetUseItems().size());
    // With 3 drops and 4 boosts, 7 icons are parked. A negative drop count is taken as 0, so it
    // cannot eat into the boosts' share.
    UIItemIconRenderer::Park(ResPath::UI_ITEM_ICON, icons);
    // The strip has room for all of them at once, so showing one never grows its list of children.
    if (v->uIItemIconContent) {
        engine::Transform& strip = v->uIItemIconContent->transform();
        strip.ReserveChildren(strip.childCount() + icons);
    }
    // Free boosts are given once, from actual level 20 on. The flag is set along with the gift, so
    // later inits skip this.
    if (GameData::ActualLevel() > 19 && GameData::BattleItemData && !GameData::BattleItemData->IsGiveProps()) {
        GameData::BattleItemData->SetIsGiveProps(true);
        BattleItemManager::Instance().GivePropsFree();
    }
    // A repeated init leaves a single entry pending. The view is fetched again when the timer
    // fires, as it may be gone by then.
    _entryTimer.Cancel();
    _entryTimer = engine::Timer::Register(0.1f, [this] {
        if (BattleView* bv = view()) Play(bv->animWidgetLevel, ANIM_ENTRY_MAIN);
    });
}

void BattleMediator::SetProgress(float p) {
    BattleView* v = view();
    if (!v || !v->Root()) return;
    // Hits beyond the needed count would otherwise give the bar a negative scale.
    p = std::clamp(p, 0.0f, 1.0f);
    v->imgProgress->SetLocalScale({1 - p, 1, 1});
    // Rounded up, so the text reaches 0 only when the bar is done: p = 0.25 leaves 75, and p =
    // 0.996 still leaves 1.
    const long long left = static_cast<long long>(std::ceil(100.0f + (0.0f - 100.0f) * p));
    // Written into one buffer: the text changes with every kill.
    GameText::FormatInto(_progressText, GameText::BATTLE_PROGRESS, left);
    // An unchanged percentage does not touch the text widget.
    if (v->txtProgress->text() != _progressText) v->txtProgress->SetText(_progressText);
}

// Fills the four slots from level `c` on: c = 4 shows 4, 5, 6 and 7. A level whose row has Type 2
// shows the boss image in place of its number.
void BattleMediator::SetLevelStrip(int c) {
    BattleView* v = view();
    if (!v || !v->Root()) return;
    const auto& rows = ConfigManager::Instance().LevelJson;
    for (int k = 0; k < 4; ++k) {
        const int number = c + k;
        engine::Text* txt = v->txtLevels[k];
        engine::RectTransform* tou = v->bossTou[k];
        txt->SetText(std::to_string(number));
        bool boss = false;
        // Level n is read from row n - 1. Level 0 and levels beyond the table count as ordinary,
        // and the range test has to come before the access.
        if (number > 0 && number - 1 < static_cast<int>(rows.size())) boss = rows[number - 1].Type == 2;
        txt->gameObject().SetActive(!boss);
        tou->gameObject().SetActive(boss);
    }
    // With c = 0 the first slot would show a level 0, so its whole parent is hidden.
    if (engine::Transform* first = v->txtLevels[0]->transform().parent())
        first->gameObject().SetActive(c != 0);
}

// Fades the mark in or out. Switching it on also opens the boost panel from actual level 20 on, if
// that is closed; switching it off leaves the panel alone.
void BattleMediator::Mark(bool on) {
    BattleView* v = view();
    _isMark = on;
    if (on && v->TranBattleItem->localScale().x == 0 && GameData::ActualLevel() > 19)
        SetBattleItemPanel(true);
    // A fade still under way in the other direction would fight the new one.
    engine::Tweens::Kill(v->imgMark_0);
    // SetUpdate(true) keeps the fade running on unscaled time, so it does not depend on the
    // timeScale that PressBattleItem sets back to 1.
    engine::DOFade(*v->imgMark_0, on ? 1.0f : 0.0f, 0.5f).SetUpdate(true);
}

void BattleMediator::BossTips(bool boss) {
    BattleView* v = view();
    if (boss) {
        SetActive(v->bossImg, true);
        SetActive(v->bossTipsBg, true);
        AudioManager::Instance().PlaySpeciSound("boss");
        // Five passes between visible and clear end on clear. With the delay this takes 0.5 + 5 x
        // 1 = 5.5 s; both images run alike, so only one of them reports the end.
        engine::DOFade(*v->bossImg, 0, 1).SetDelay(0.5f).SetEase(engine::Ease::Linear).SetLoops(5, engine::LoopType::Yoyo);
        engine::DOFade(*v->bossTipsBg, 0, 1)
            .SetDelay(0.5f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(5, engine::LoopType::Yoyo)
            .OnComplete([this] { CloseTips(); });
    } else {
        SetActive(v->FinalTxt, true);
        // The very short fade serves as a timer: the text stands for 1.5 s, then CloseTips runs.
        engine::DOFade(*v->FinalTxt, 0, 0.01f).SetDelay(1.5f).OnComplete([this] { CloseTips(); });
    }
}

// The common end of both kinds of tip.
void BattleMediator::CloseTips() {
    BattleView* v = view();
    if (!v) return;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(v->bossImg), static_cast<engine::Graphic*>(v->bossTipsBg),
                               static_cast<engine::Graphic*>(v->FinalTxt)}) {
        engine::Tweens::Kill(g);
        // The fades end at alpha 0. Without this reset the next tip would be active but invisible.
        // The tweens are killed first so that none can overwrite the colour.
        g->SetColor({1, 1, 1, 1});
        g->gameObject().SetActive(false);
    }
    // Called only here, so the invasion waits until the tip has closed.
    BallManager::Instance().Invading();
}

void BattleMediator::CoinPulse() {
    BattleView* v = view();
    // Coins that arrive during a pulse do not restart it. One pulse goes up to 1.5 and back in 2 x
    // 0.05 = 0.1 s.
    if (_coinTweener.IsPlaying()) return;
    v->tranCoin->SetLocalScale({1, 1, 1});
    _coinTweener = engine::DOScale(*v->tranCoin, 1.5f, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
}

// Fades both marks together, killing their running fades first, so a mark that is still coming in
// cannot win over this one.
void BattleMediator::FadeMarks(float alpha, float duration) {
    BattleView* v = view();
    for (engine::Image* img : {v->imgMark_0, v->imgMark_1}) {
        engine::Tweens::Kill(img);
        engine::DOFade(*img, alpha, duration);
    }
}

// The win sequence: the level strip returns, a second passes, the strip moves on to the next
// level, and only at the end of that animation does the result screen open.
void BattleMediator::PassGame() {
    BattleView* v = view();
    engine::Tweens::Kill(v->imgMark_1);
    engine::DOFade(*v->imgMark_1, 0.7f, 0.5f);
    if (engine::Transform* ship = RoleManager::Instance().GetLeader()) {
        // The ship waits 1 s and then flies to y = 9.6 + 8 = 17.6 world units, well above the
        // upper edge of the screen.
        engine::DOMoveY(*ship, kHalfScreenHeight + 8, 0.45f).SetDelay(1).SetEase(engine::Ease::InSine);
    }
    Play(v->animWidgetProgress, LEVEL_PROGRESS_OUT);
    Play(v->animWidgetLevel, LEVEL_IN, [this] {
        // If the sequence is played twice, only the latest timer may go on to the result screen.
        _passTimer.Cancel();
        _passTimer = engine::Timer::Register(1.0f, [this] {
            BattleView* bv = view();
            if (!bv) return;
            Play(bv->animWidgetLevel, LEVEL_NEXT, [] {
                // The result view is shown before the dialogue check is sent, so the check finds
                // the result screen already asked for.
                UIManager::Instance().ShowView(ViewNames::RESULT_VIEW, UINotifications::PASS_INIT);
                GameFacade::Instance().SendNotification(CommandNotifications::DIALOGUE_CHECK_RESULT);
            });
        });
    });
    // Remembered for ExitGame, which then plays the exit that fits a strip already moved to the
    // next level.
    _crossLevel = true;
}

void BattleMediator::EndGame() {
    BattleView* v = view();
    Play(v->animWidgetLevel, LEVEL_IN);
    // The result is announced only when the progress strip has finished its move.
    Play(v->animWidgetProgress, LEVEL_PROGRESS_MOVE,
         [] { GameFacade::Instance().SendNotification(UINotifications::RESULT_INIT); });
    FadeMarks(0, 0.1f);
    SetBattleItemPanel(false);
}

void BattleMediator::Hide() {
    BattleView* v = view();
    FadeMarks(0, 0.1f);
    SetBattleItemPanel(false);
    // Set before the animation starts, because its end callback reads the flag. ExitGame's timer
    // clears it when it brings the strip home.
    _hideWanted = true;
    Play(v->animWidgetProgress, LEVEL_PROGRESS_OUT, [this] {
        // An exit that came first has already brought it home; a late end must not park it again.
        if (_hideWanted) SetProgressParked(true);
    });
}

// Starts the exit animations and cleans the field at once, but sends GAME_MAIN only after 1.5 s. A
// second exit within that time restarts the wait instead of sending it twice.
void BattleMediator::ExitGame() {
    BattleView* v = view();
    _exitTimer.Cancel();
    _exitTimer = engine::Timer::Register(1.5f, [this] {
        _hideWanted = false;
        SetProgressParked(false);
        GameFacade::Instance().SendNotification(CommandNotifications::GAME_MAIN);
    });
    Play(v->animRoot, ANIM_BG_OUT);
    Play(v->animWidgetLevel, _crossLevel ? ANIM_NEXT_LEVEL_EXIT_GAME : ANIM_EXIT_GAME);
    // Cleared after the choice above, so the next exit without a pass plays the plain animation.
    _crossLevel = false;
    BattleConnections::Items().CleanAllItems();
    BallManager::Instance().Clean();
}

// Moves the progress strip far off the screen and back without deactivating it. The place is
// always counted from ProgressHome, so parking twice does not add the offset twice: a home of (0,
// -100, 0) gives (3000, 2900, 3000).
void BattleMediator::SetProgressParked(bool parked) {
    BattleView* v = view();
    if (!v || !v->Root()) return;
    _progressParked = parked;
    engine::Vec3 p = v->ProgressHome();
    if (parked) p = {p.x + kParkOffset, p.y + kParkOffset, p.z + kParkOffset};
    v->animWidgetProgress->transform().SetLocalPosition(p);
}

// Rebuilds the five boost buttons from the present stock and the uses so far. Call it after either
// has changed, as nothing here watches them.
void BattleMediator::RefreshBattleItems() {
    BattleView* v = view();
    if (!v || !v->Root()) return;
    auto& mgr = BattleItemManager::Instance();
    // Without saved data the limit is 2. PressBattleItem works out the same value, so the two have
    // to change together.
    const int limit = GameData::BattleItemData ? GameData::BattleItemData->BattleItemLimitTimes : 2;
    const int rows = static_cast<int>(mgr.battleItemStructs.size());
    bool anyStock = false;
    for (int i = 0; i < 5; ++i) {
        engine::Button* btn = v->BattleItemButtons[i];
        // Buttons beyond the number of defined boosts are hidden and do not count towards the
        // stock.
        if (i >= rows) {
            btn->gameObject().SetActive(false);
            continue;
        }
        const int id = mgr.GetBattleItemStructByIndex(i).ID;
        const int owned = mgr.GetOwnBattleItem(id);
        const bool has = owned > 0;
        // Counts stock even when the limit is used up, so the use counter stays visible then.
        anyStock = anyStock || has;
        v->BattleItemButtonsTexts[i]->SetText("x" + std::to_string(owned));
        // Hidden when none is owned or no use is left; shown but not pressable while the boost's
        // state is not ready.
        btn->gameObject().SetActive(_useBattleItemTimes < limit && has);
        btn->SetInteractable(mgr.CheckItemStateReady(id));
    }
    // With a limit of 2 this reads "0/2", "1/2" and then "2/2" in red.
    v->BattleItemButtonUseNumText->SetText(_useBattleItemTimes < limit
                                               ? std::to_string(_useBattleItemTimes) + "/" + std::to_string(limit)
                                               : "<color=#ff2121>" + std::to_string(limit) + "/" + std::to_string(limit) +
                                                     "</color>");
    SetActive(v->TranBattleItemButtonUse, anyStock);
    SetActive(v->TranUseItemHasnt, !anyStock && _useBattleItemTimes < limit);
}

void BattleMediator::PressBattleItem(int index) {
    auto& mgr = BattleItemManager::Instance();
    const int limit = GameData::BattleItemData ? GameData::BattleItemData->BattleItemLimitTimes : 2;
    // Both checks stand before ConsumeItem, so a refused press costs the player nothing. If
    // ConsumeItem itself fails, the battle stays as it was.
    if (_useBattleItemTimes >= limit) return;
    if (index >= static_cast<int>(mgr.battleItemStructs.size())) return;
    if (!mgr.ConsumeItem(mgr.GetBattleItemStructByIndex(index).ID)) return;
    // A used boost takes the battle back into play: automatic mode on, the mark faded out, time at
    // normal speed and the panel closed.
    GameData::IsGameAuto = true;
    GameFacade::Instance().SendNotification(UINotifications::BATTLE_GAMING_MARK, false);
    engine::Time::timeScale = 1;
    SetBattleItemPanel(false);
    // Raised before the refresh, which shows the count and hides the buttons at the limit.
    ++_useBattleItemTimes;
    RefreshBattleItems();
}

void BattleMediator::SetBattleItemPanel(bool open) {
    BattleView* v = view();
    if (!v || !v->Root()) return;
    // The scale doubles as the open or closed state: Mark and CloseBattleItemPanel test x against
    // 0, so a closed panel must have exactly 0 there.
    v->TranBattleItem->SetLocalScale(open ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1});
    // A panel shrunk to nothing must not swallow the presses meant for the screens beneath.
    if (v->battleItemGroup) v->battleItemGroup->SetBlocksRaycasts(open);
}

// Reached from presses and drags, which may come many times in a row; once the panel is closed,
// further calls do nothing.
void BattleMediator::CloseBattleItemPanel() {
    BattleView* v = view();
    if (v && v->TranBattleItem->localScale().x != 0) SetBattleItemPanel(false);
}

// Kills the running slide first, so a quick second press turns the drawer round from where it is.
// SetUpdate(true) makes it independent of timeScale.
void BattleMediator::MoveDrawer(float x) {
    BattleView* v = view();
    engine::DOKill(*v->tranSettingDetail);
    engine::DOLocalMoveX(*v->tranSettingDetail, x, kDrawerTime).SetEase(engine::Ease::OutQuart).SetUpdate(true);
}

void BattleMediator::PressSetting() {
    BattleView* v = view();
    // The first press on the settings button retires its hint for good, as HasClickShareTips is
    // also what RefreshShareBadges asks.
    if (!ShareManager::HasClickShareTips()) {
        ShareManager::SetClickShareTips(1);
        SetActive(v->tranSettingTips, false);
    }
    // The direction comes from where the drawer stands: at x = 800 the press opens it, at 0 it
    // closes it. Halfway, at 300, it opens.
    const bool open = std::fabs(v->tranSettingDetail->localPosition().x - kDrawerOpenX) > 0.01f;
    MoveDrawer(open ? kDrawerOpenX : kDrawerClosedX);
    if (open) {
        // The last sibling is drawn on top, so the drawer covers the other screens; closing puts
        // the root back behind them.
        v->Root()->transform().SetAsLastSibling();
        SetActive(v->btnSettingClose, true);
        const bool share = GameData::ActualLevel() > 15;
        SetActive(v->tranShare, share);
        // Without the share row the background starts further right, at 220 instead of 89, and so
        // is narrower.
        v->tranSettingbg->SetOffsetMin({share ? 89.0f : 220.0f, v->tranSettingbg->offsetMin().y});
    } else {
        v->Root()->transform().SetAsFirstSibling();
    }
    ShowSharePanel(false);
}

// Closes the drawer whatever its position, unlike PressSetting, which toggles it.
void BattleMediator::CloseSetting() {
    BattleView* v = view();
    v->Root()->transform().SetAsFirstSibling();
    MoveDrawer(kDrawerClosedX);
    SetActive(v->btnSettingClose, false);
    ShowSharePanel(false);
}

void BattleMediator::ShowSharePanel(bool open) {
    BattleView* v = view();
    // Slides the panel between y = 960 and y = -960. It is also called to close a panel that is
    // already closed, which changes nothing visible.
    engine::DOAnchorPos(*v->rectTranSharePanel, {0, open ? 960.0f : -960.0f}, kDrawerTime)
        .SetEase(engine::Ease::OutQuart);
}

// Applies the flag to the volumes as well as to the buttons, so it must run after each change of
// IsMusice.
void BattleMediator::RefreshSound() {
    BattleView* v = view();
    SetActive(v->btnSound, GameData::IsMusice);
    SetActive(v->btnNoSound, !GameData::IsMusice);
    if (GameData::IsMusice) AudioManager::Instance().SetAllVolume(GameData::BGM_VOLUME, GameData::SOUND_VOLUME);
    else AudioManager::Instance().SetAllVolume(0, 0);
}

void BattleMediator::RefreshShake() {
    BattleView* v = view();
    if (auto* img = v->btnShake->gameObject().GetComponent<engine::Image>()) {
        img->SetSprite(std::string("GameAtlas/MainAtlas/") + (GameData::ShakeFlag != 0 ? UNSHAKE : SHAKE));
        // The size is taken from the sprite in place, so this follows SetSprite.
        img->SetNativeSize();
    }
}

void BattleMediator::RefreshShareBadges() {
    BattleView* v = view();
    // The same threshold as the share row in PressSetting, written there as > 15, so the badges
    // never point at a row that is not shown.
    const bool from16 = GameData::ActualLevel() >= 16;
    SetActive(v->tranSettingTips, from16 && !ShareManager::HasClickShareTips());
    SetActive(v->tranShareDiamondBG, from16 && !ShareManager::HasShareToday());
}

void BattleMediator::ShareResult(bool ok) {
    AnalyticsEventReport::ShareCallBack(ok);
    // The panel closes on success and failure alike; only a failure shows a tip.
    ShowSharePanel(false);
    if (!ok) {
        GameFacade::Instance().SendNotification(UINotifications::TIP_ANIM, GameText::ShareTips);
        return;
    }
    ShareManager::GotShareReward();
    // Asked after the reward has been booked, so the diamond badge goes as soon as today's share
    // counts.
    if (ShareManager::HasShareToday()) SetActive(view()->tranShareDiamondBG, false);
}
