#pragma once
// The dialog screen's logic: which panel shows, the reward panel's two collects (plain, or x4 after a
// rewarded video), the common dialog's confirm and cancel, and the update panel's store link.
//
// Credits: a mission reward is paid and saved (with its slot marked claimed) at the claim, for the slot
// and amount shown at that moment; the coin burst only announces it. An offline collection is paid by
// the main screen when "MAIN_GET_OFFLINE" arrives.
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "game/core/DialogData.h"

class DialogView;
namespace engine {
class Transform;
}

class DialogMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "DIALOG";
    static constexpr const char* UPGRADE_GREEN = "anniu_b_2";
    static constexpr const char* UPGRADE_INACTIVE = "anniu_b_3";
    static constexpr const char* ATLAS = "GameAtlas/MainAtlas";
    static constexpr int VIDEO_MULTIPLE = 4;
    // Language-table words of the reward panel's ribbon.
    static constexpr int HEADER_OFFLINE_TEXT = 120;  // "Offline earnings"
    static constexpr int HEADER_TASK_TEXT = 134;     // "Daily reward"
    // The common dialog's buttons.
    static constexpr int OK_TEXT = 80;
    static constexpr int CANCEL_TEXT = 73;

    explicit DialogMediator(DialogView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void HandleNotification(const engine::Notification& n) override;

    void SetOffLine();
    void SetTask(int slot);
    void SetCommonDialog(const DialogData& data);
    void SetDownloadDialog();

    void OnClickOfflineReward();
    void OnClickOfflineAdReward();
    void AdOfflineAdReward(bool watched);
    void GetReward(bool watched);
    void AdsTaskReward(bool watched, int slot);
    void GetTaskReward(bool byVideo, int slot);
    void OnClickDialogLeft();
    void OnClickDialogRight();
    void OnClickHideView();

    int state() const { return _state; }
    int taskIndex() const { return _taskIndex; }
    bool videoOpen() const { return _videoOpen; }

private:
    DialogView& V() const { return *_view; }
    void SetVideoButton(const char* checkPath);
    void ShowPanel(engine::Transform* panel);
    void SetHeader(int textId);

    DialogView* _view;
    int _state = 0;
    int _taskIndex = 0;
    DialogData _dialogData;
    bool _hasDialogData = false;
    // A video is playing for the reward panel: its buttons wait for the answer.
    bool _videoOpen = false;
    bool _downloadWired = false;
};
