#include "game/screens/InterimScreens.h"

#include "engine/io/Log.h"
#include "engine/mvc/BodySummary.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"

using VN = ViewNames;

const std::vector<InterimScreen>& InterimScreens::Table() {
    // Every screen is real today; a screen still to come gets a row here.
    static const std::vector<InterimScreen> rows = {};
    return rows;
}

const InterimScreen* InterimScreens::Find(const std::string& viewKey) {
    for (const InterimScreen& row : Table())
        if (viewKey == row.viewKey) return &row;
    return nullptr;
}

void InterimView::OnLoad() {
    BaseView::OnLoad();
    CreateView(_row.resourcePath, &UIManager::Instance().GetLayerTran(_row.layer));
}

void InterimView::OnInit() {
    BaseView::OnInit();
    GameFacade::Instance().RegisterMediator(std::make_shared<InterimMediator>(_row, this));
}

void InterimView::OnShow(std::function<void()> callback) {
    BaseView::OnShow(std::move(callback));
    // Nothing of it is drawn: an empty panel over the game helps nobody. It counts as open for the
    // rest of this frame, so the flow that opened it and the notifications it was sent reach it; from
    // the next frame on it is closed, its job done.
    if (engine::GameObject* root = Root()) root->SetActive(false);
    _doneTimer.Cancel();
    _doneTimer = engine::Timer::Register(0.0f, [this] {
        if (IsShow()) OnHide(nullptr);
    });
}

void InterimView::OnRemove() {
    _doneTimer.Cancel();
    GameFacade::Instance().RemoveMediator(_row.mediatorName);
}

void InterimMediator::HandleNotification(const engine::Notification& n) {
    engine::Log::Info("[" + MediatorName() + "] " + n.Name() + " " + engine::SummarizeBody(n.Body()) +
                      " (screen not built yet)");
}
