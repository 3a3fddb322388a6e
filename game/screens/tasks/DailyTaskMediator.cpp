/*
 * Drives the task rows and the reset countdown from TaskManager's list. TASK_INIT builds the rows
 * if there are none, fills them and starts a repeating one-second timer; the other two
 * notifications carry a slot and touch single rows. Row i always shows list entry i, and the last
 * row is drawn as the final mission. The timer runs until the screen closes, hides or is removed.
 */
#include "game/screens/tasks/DailyTaskMediator.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/mvc/Notification.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/TaskManager.h"
#include "game/screens/tasks/DailyTaskView.h"
#include "game/screens/tasks/UITaskItem.h"

using UN = UINotifications;
using velmoraGame::UITaskItem;

DailyTaskMediator::DailyTaskMediator(DailyTaskView* view)
    : engine::Mediator(NAME, static_cast<BaseView*>(view)), _view(view) {}

std::vector<std::string> DailyTaskMediator::ListNotificationInterests() const {
    return {UN::TASK_INIT, UN::TASK_REWARD, UN::TASK_ITEM_REFRESH};
}

void DailyTaskMediator::OnRegister() {
    DailyTaskView& v = V();
    v.btnClose->onClick.AddListener([this] { OnClickClose(); });
    _items.clear();
    v.txtTitle->SetText(GameText::DIALY_TASK_TITLE);
    v.txtTimeTitle->SetText(GameText::DIALY_TASK_TIME_TITLE);
}

void DailyTaskMediator::OnRemove() { StopTimer(); }

void DailyTaskMediator::HandleNotification(const engine::Notification& n) {
    const std::string& name = n.Name();
    if (name == UN::TASK_INIT) {
        // Rows outlive a close, so a later opening only refills them.
        if (_items.empty()) InitTaskItems();
        SetTaskItems();
        SetTimer();
        return;
    }
    // TASK_INIT has returned by now; both remaining notifications need a slot in their body.
    const int* slot = n.BodyAs<int>();
    if (!slot) {
        engine::Log::Error("[DAILYTASK] " + name + " needs an int mission slot");
        return;
    }
    const auto& list = TaskManager::Instance().GetList();
    // Checked against rows and list separately, since the rows are built once and may be fewer
    // than the missions if a template failed to load.
    if (*slot < 0 || *slot >= static_cast<int>(_items.size()) || *slot >= static_cast<int>(list.size())) return;
    if (name == UN::TASK_REWARD) {
        _items[static_cast<size_t>(*slot)]->SetBtnRewardActive(false);
        // The final mission counts the claims: its row is refreshed at once.
        const size_t last = _items.size() - 1;
        if (last < list.size()) _items[last]->SetSpecialTask(list[last], GameData::TaskFirePowerCost);
    } else if (name == UN::TASK_ITEM_REFRESH) {
        _items[static_cast<size_t>(*slot)]->SetTask(list[static_cast<size_t>(*slot)], GameData::TaskFirePowerCost);
    }
}

void DailyTaskMediator::InitTaskItems() {
    if (!_items.empty()) return;
    engine::GameObject* root = V().Root();
    if (!root) return;
    const int n = static_cast<int>(TaskManager::Instance().GetList().size());
    for (int i = 0; i < n; ++i) {
        auto* item = ResourceManager::Instance().ResLoad<UITaskItem>(ITEM_PATH, false);
        if (!item) {
            engine::Log::Error("[DAILYTASK] row template without a UITaskItem: " + std::string(ITEM_PATH));
            return;
        }
        // Rows run downwards from the first: y is 450, 265, 80 and so on.
        item->Init(&root->transform(), {0, FIRST_ROW_Y - ROW_STEP * static_cast<float>(i)});
        _items.push_back(item);
    }
}

void DailyTaskMediator::SetTaskItems() {
    const auto& list = TaskManager::Instance().GetList();
    const size_t n = std::min(_items.size(), list.size());
    if (n == 0) return;
    // Stops one short, because the last row takes the special look below. With six missions, rows
    // 0 to 4 are plain and row 5 is special.
    for (size_t i = 0; i + 1 < n; ++i) _items[i]->SetTask(list[i], GameData::TaskFirePowerCost);
    _items[n - 1]->SetSpecialTask(list[n - 1], GameData::TaskFirePowerCost);
}

void DailyTaskMediator::SetTimer() {
    // A second opening without a close must not leave the first countdown running.
    StopTimer();
    _curTime = TaskManager::Instance().GetTime();
    V().txtTime->SetText(GameUtils::ParseSecondToHHMMSS(_curTime));
    _timer = engine::Timer::Register(1.0f, [this] { TimerCallback(); }, nullptr, true);
}

void DailyTaskMediator::TimerCallback() {
    TaskManager& tasks = TaskManager::Instance();
    // Zero stays on screen for one tick. The next tick renews the set, refills the rows and takes
    // the new time, then falls through to the decrement, so a fresh 86400 is first shown as 86399
    // seconds.
    if (_curTime < 1) {
        tasks.Init();
        SetTaskItems();
        _curTime = tasks.GetTime();
    }
    _curTime -= 1;
    V().txtTime->SetText(GameUtils::ParseSecondToHHMMSS(_curTime));
}

void DailyTaskMediator::StopTimer() {
    // Cancelling and then resetting the handle makes repeated calls harmless; closing by the
    // button stops the timer here and again in the view's OnHide.
    _timer.Cancel();
    _timer = {};
}

void DailyTaskMediator::OnClickClose() {
    StopTimer();
    UIManager::Instance().HideView(ViewNames::TASK_VIEW);
}
