/*
 * Drives the dialog view from four notifications. Each switches on a panel and fills its texts,
 * and the reward panel's buttons later act on the state and slot remembered from the last reward
 * notification. Collecting hides the view and then pays: a mission through TaskManager, offline
 * coins by a notification to the main screen. While a video is open the reward and hide handlers
 * return early, and the video's answer frees them again and makes the claim.
 */
#include "game/screens/dialog/DialogMediator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/mvc/Notification.h"
#include "game/core/AudioManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/LanguageManager.h"
#include "game/data/ResPath.h"
#include "game/data/TaskManager.h"
#include "game/data/WalletCredit.h"
#include "game/screens/dialog/DialogView.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/StoreLink.h"

using UN = UINotifications;
using CN = CommandNotifications;
using VN = ViewNames;

namespace {
void Send(const std::string& name) { GameFacade::Instance().SendNotification(name); }
}  // namespace

DialogMediator::DialogMediator(DialogView* view) : engine::Mediator(NAME, static_cast<BaseView*>(view)), _view(view) {}

std::vector<std::string> DialogMediator::ListNotificationInterests() const {
    // HandleNotification has a branch for each of these names; a new dialog needs an entry in both
    // places.
    return {UN::DIALOG_OFFLINE, UN::DIALOG_TASK, UN::DIALOG_COMMON, UN::DIALOG_DOWNLOAD};
}

void DialogMediator::OnRegister() {
    // The view's pointers must be bound by now, which is why DialogView::OnInit registers the
    // mediator after its last binding.
    DialogView& v = V();
    v.btnLeft->onClick.AddListener([this] { OnClickOfflineReward(); });
    v.btnRight->onClick.AddListener([this] { OnClickOfflineAdReward(); });
    v.dialogBlackGround->onClick.AddListener([this] { OnClickHideView(); });
    v.btnClose->onClick.AddListener([this] { OnClickHideView(); });
    v.btnDialogLeft->onClick.AddListener([this] { OnClickDialogLeft(); });
    v.btnDialogRight->onClick.AddListener([this] { OnClickDialogRight(); });
    v.txtLeftCollect->SetText(GameText::COLLECT);
    // The common dialog's buttons in the player's language; the resource's English stays if the table
    // has none.
    const LanguageManager& lang = LanguageManager::Instance();
    if (std::string t = lang.GetText(OK_TEXT); !t.empty() && v.txtDialogLeft) v.txtDialogLeft->SetText(std::move(t));
    if (std::string t = lang.GetText(CANCEL_TEXT); !t.empty() && v.txtDialogRight) v.txtDialogRight->SetText(std::move(t));
}

void DialogMediator::HandleNotification(const engine::Notification& n) {
    const std::string& name = n.Name();
    if (name == UN::DIALOG_OFFLINE) {
        // Decides what the reward buttons pay: 0 is the offline coins, 1 the mission in
        // _taskIndex. The common and download dialogs leave it as it was.
        _state = 0;
        SetOffLine();
    } else if (name == UN::DIALOG_TASK) {
        const int* slot = n.BodyAs<int>();
        // Leaves before _state changes, so a bad body cannot turn an offline panel that is showing
        // into a mission one.
        if (!slot) {
            engine::Log::Error("[DIALOG] DIALOG_TASK needs an int mission slot");
            return;
        }
        _state = 1;
        SetTask(*slot);
    } else if (name == UN::DIALOG_COMMON) {
        if (const DialogData* data = n.BodyAs<DialogData>()) SetCommonDialog(*data);
        else engine::Log::Error("[DIALOG] DIALOG_COMMON needs a DialogData body");
    } else if (name == UN::DIALOG_DOWNLOAD) {
        SetDownloadDialog();
    }
}

// Switches on its own panel only; the others are switched off when the view hides.
void DialogMediator::ShowPanel(engine::Transform* panel) {
    if (!panel) return;
    panel->gameObject().SetActive(true);
    // A short pop, so a panel never just appears.
    if (auto* base = static_cast<BaseView*>(_view)) base->Show(*panel, 1.0f);
}

void DialogMediator::SetHeader(int textId) {
    if (!V().txtHeader) return;
    std::string text = LanguageManager::Instance().GetText(textId);
    // An empty text leaves the label with the words it had.
    if (!text.empty()) V().txtHeader->SetText(std::move(text));
}

void DialogMediator::SetVideoButton(const char* checkPath) {
    DialogView& v = V();
    // Asked once, as the panel is filled: a video that becomes ready later does not enable the
    // button until the panel is set up again.
    const bool ready = AdManager::Instance().IsLoad(GameData::AD_VEDIO, checkPath);
    if (auto* img = v.btnRight->gameObject().GetComponent<engine::Image>())
        img->SetSprite(std::string(ATLAS) + "/" + (ready ? UPGRADE_GREEN : UPGRADE_INACTIVE));
    v.btnRight->SetInteractable(ready);
}

void DialogMediator::SetOffLine() {
    DialogView& v = V();
    // A newly filled panel starts with live buttons, even if an earlier video never gave its
    // answer.
    _videoOpen = false;
    // The 4 is written out here and in SetTask, while the payment uses VIDEO_MULTIPLE, so a new
    // multiple has to be changed in all three places.
    v.txtRightCollect->SetText(GameText::COLLECT + " x4");
    ShowPanel(v.tranReward);
    SetHeader(HEADER_OFFLINE_TEXT);
    // The title shows the plain amount, before any video multiple.
    v.txtTitle->SetText(GameText::Format(GameText::DIALOG_OFFLINE, GameUtils::CoinParse(GameData::OffLineCoin)));
    SetVideoButton("OnClickOffline");
}

void DialogMediator::SetTask(int slot) {
    DialogView& v = V();
    _videoOpen = false;
    ShowPanel(v.tranReward);
    SetHeader(HEADER_TASK_TEXT);
    v.txtRightCollect->SetText(GameText::COLLECT + " x4");
    v.txtTitle->SetText(GameText::Format(GameText::DIALOG_TASK,
                                         GameUtils::FloatToUnit(TaskManager::Instance().GetRewardCoin(slot))));
    SetVideoButton("SetTask");
    _taskIndex = slot;
}

void DialogMediator::SetCommonDialog(const DialogData& data) {
    DialogView& v = V();
    ShowPanel(v.tranDialog);
    // Copied because the callback is needed at a later click, when the notification's body need
    // not exist any more.
    _dialogData = data;
    _hasDialogData = true;
    v.txtDialogContent->SetText(data.content);
}

void DialogMediator::SetDownloadDialog() {
    DialogView& v = V();
    ShowPanel(v.tranDownload);
    // The panel cannot be dismissed: the backdrop stops closing the screen for the rest of the run.
    v.dialogBlackGround->SetEnabled(false);
    // One listener, however often the panel is asked for: a press opens the page once.
    if (!_downloadWired) {
        _downloadWired = true;
        v.btnDonwload->onClick.AddListener([] { StoreLink::Open(GameData::GARDE_URL); });
    }
}

// ---- Reward panel -----------------------------------------------------------------------------------------

void DialogMediator::OnClickOfflineReward() {
    if (_videoOpen) return;
    if (_state == 1) GetTaskReward(false, _taskIndex);
    else if (_state == 0) GetReward(false);
}

void DialogMediator::OnClickOfflineAdReward() {
    if (_videoOpen) return;
    if (_state == 1) {
        // Set before ShowVideo: if the answer came within the call, setting it afterwards would
        // leave the buttons dead.
        _videoOpen = true;
        // The slot is the one shown now, whatever opens next.
        const int slot = _taskIndex;
        AdManager::Instance().ShowVideo(GameData::AD_VEDIO, "taskgold", [this, slot](bool watched) {
            _videoOpen = false;
            AdsTaskReward(watched, slot);
        });
    } else if (_state == 0) {
        _videoOpen = true;
        AdManager::Instance().ShowVideo(GameData::AD_VEDIO, "offlinegold", [this](bool watched) {
            _videoOpen = false;
            AdOfflineAdReward(watched);
        });
    }
}

void DialogMediator::AdOfflineAdReward(bool watched) {
    if (!watched) {
        // A video that was not watched through still collects the plain amount.
        GetReward(false);
        return;
    }
    // Multiplied in 64 bits and held to what the game state's int can take.
    const std::int64_t times = static_cast<std::int64_t>(std::max(GameData::OffLineCoin, 0)) * VIDEO_MULTIPLE;
    // Stored before GetReward, because its notification carries only the watched flag and not the
    // amount.
    GameData::OffLineCoin = static_cast<int>(std::min<std::int64_t>(times, std::numeric_limits<int>::max()));
    GetReward(true);
    TaskManager::Instance().AddProgress(TaskType::CoinReward_3, 1);
}

void DialogMediator::GetReward(bool watched) {
    UIManager::Instance().HideView(VN::DIALOG_VIEW);
    GameFacade::Instance().SendNotification(UN::MAIN_GET_OFFLINE, watched);
}

// Either answer claims the mission; the video only decides between the multiple and the plain
// reward.
void DialogMediator::AdsTaskReward(bool watched, int slot) {
    if (watched) {
        GetTaskReward(true, slot);
        Send(CN::TASK_COIN_MULT);
    } else {
        GetTaskReward(false, slot);
    }
}

void DialogMediator::GetTaskReward(bool byVideo, int slot) {
    // Hidden before the check, so a claim that comes too late closes the panel as well and pays
    // nothing.
    UIManager::Instance().HideView(VN::DIALOG_VIEW);
    TaskManager& tasks = TaskManager::Instance();
    if (!tasks.IsReward(slot)) {
        // Claimed meanwhile, or the day's set was renewed while the panel was open.
        engine::Log::Warn("[DIALOG] mission slot " + std::to_string(slot) + " is no longer claimable");
        return;
    }
    // Read before the claim, so that the report below names the mission as it was when collected,
    // whatever claiming does to the list.
    const TaskType type = tasks.GetList()[static_cast<size_t>(slot)].type;
    // Paid and marked claimed now, both saved: the burst below only shows the coins arriving.
    tasks.ClaimReward(slot, byVideo ? static_cast<float>(VIDEO_MULTIPLE) : 1.0f);
    GameFacade::Instance().SendNotification(UN::TASK_REWARD, slot);
    Send(UN::MAIN_TASK_TIP);
    FloatRewards::FlyPieces(ResPath::FLOATCOIN, 20, GameData::CoinRecoverTopLeftPos, [] { WalletCredit::AnnounceCoins(); });
    if (byVideo) AnalyticsEventReport::SendShowVedio("taskgold");
    AnalyticsEventReport::GetMissionReward(static_cast<int>(type), byVideo ? 1 : 0);
    AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
}

// ---- Common dialog and closing ----------------------------------------------------------------------------

void DialogMediator::OnClickDialogLeft() {
    // The callback runs while the dialog is still up, and the hide follows; without a callback the
    // button just closes.
    if (_hasDialogData && _dialogData.callback) _dialogData.callback();
    OnClickDialogRight();
}

void DialogMediator::OnClickDialogRight() { UIManager::Instance().HideView(VN::DIALOG_VIEW); }

// Shared by the backdrop and the reward panel's close button. It waits while a video is open,
// since the answer still has a reward to pay for this panel. Unlike the collects and the common
// dialog's buttons, it also sends the offline click state as false.
void DialogMediator::OnClickHideView() {
    if (_videoOpen) return;
    UIManager::Instance().HideView(VN::DIALOG_VIEW);
    GameFacade::Instance().SendNotification(UN::MAIN_SET_CLICK_OFFLINE_STATE, false);
}
