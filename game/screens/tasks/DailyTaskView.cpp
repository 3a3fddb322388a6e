/*
 * Creates the daily task screen, binds its widgets and registers DailyTaskMediator, which does the
 * rest. Showing adds a fade, hiding stops the mediator's countdown, and removal drops the
 * mediator.
 */
#include "game/screens/tasks/DailyTaskView.h"

#include <memory>

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/tasks/DailyTaskMediator.h"
#include "game/screens/tasks/UITaskItem.h"

void DailyTaskView::OnShow(std::function<void()> callback) {
    // Read before the base call, which may change it; a repeated show of an open screen must not
    // fade again.
    const bool wasShown = IsShow();
    BaseView::OnShow(std::move(callback));
    engine::GameObject* root = Root();
    if (wasShown || !root) return;
    // A quick fade in, so the list does not just appear over the main screen.
    if (auto* group = root->GetComponent<engine::CanvasGroup>()) {
        // A fade still running from an earlier show would fight the new one over the same alpha.
        engine::Tweens::Kill(group);
        group->SetAlpha(0);
        engine::DOFade(*group, 1, 0.2f);
    }
}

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
    // Without a root nothing is bound and no mediator is registered, which is why OnHide tests its
    // lookup for null.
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
    // This name must equal DailyTaskMediator::NAME, under which the mediator was registered.
    GameFacade::Instance().RemoveMediator(UINotifications::DAILYTASK);
}
