#pragma once
// The daily task screen's logic: builds the rows once, fills them from the mission set, and counts down
// to the next reset, renewing the set and the rows when it is reached. It only shows and forwards.
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"

class DailyTaskView;
namespace velmoraGame {
class UITaskItem;
}

class DailyTaskMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "DAILYTASK";
    static constexpr const char* ITEM_PATH = "GameUI/DailyTask/ui_dailytaskview_item_task";
    static constexpr float FIRST_ROW_Y = 450;
    static constexpr float ROW_STEP = 185;

    explicit DailyTaskMediator(DailyTaskView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void OnRemove() override;
    void HandleNotification(const engine::Notification& n) override;

    void InitTaskItems();
    void SetTaskItems();
    void SetTimer();
    void TimerCallback();
    /// Cancels the countdown (the screen closes).
    void StopTimer();
    void OnClickClose();

    const std::vector<velmoraGame::UITaskItem*>& items() const { return _items; }
    int curTime() const { return _curTime; }
    bool timerRunning() const { return _timer.IsRunning(); }

private:
    DailyTaskView& V() const { return *_view; }

    DailyTaskView* _view;
    engine::Timer _timer;
    int _curTime = 0;
    std::vector<velmoraGame::UITaskItem*> _items;
};
