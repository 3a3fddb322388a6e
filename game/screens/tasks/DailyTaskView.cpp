#include "game/screens/tasks/DailyTaskView.h"

#include <memory>

#include "engine/core/Template.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/tasks/DailyTaskMediator.h"
#include "game/screens/tasks/UITaskItem.h"

void DailyTaskView::OnLoad() {
    BaseView::OnLoad();
    // The row template names this component.
    if (!engine::ComponentRegistry::Has(velmoraGame::UITaskItem::TYPE))
        engine::ComponentRegistry::Register<velmoraGame::UITaskItem>(velmoraGame::UITaskItem::TYPE);
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}

void DailyTaskView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    if (!Root()) return;
    tranTask = &b.Find("TranTask");
    btnClose = b.Get<engine::Button>("TranTask/BtnClose");
    txtTime = b.Get<engine::Text>("TranTask/TxtTime");
    txtTitle = b.Get<engine::Text>("TranTask/TxtTitle");
    txtTimeTitle = b.Get<engine::Text>("TranTask/TxtTimeTitle");
    GameFacade::Instance().RegisterMediator(std::make_shared<DailyTaskMediator>(this));
}

void DailyTaskView::OnHide(std::function<void()> callback) {
    BaseView::OnHide(std::move(callback));
    // However the screen goes away, its countdown goes with it.
    if (auto* m = GameFacade::Instance().RetrieveMediator<DailyTaskMediator>(UINotifications::DAILYTASK)) m->StopTimer();
}

void DailyTaskView::OnRemove() {
    BaseView::OnRemove();
    GameFacade::Instance().RemoveMediator(UINotifications::DAILYTASK);
}
