#include "game/core/StubScreens.h"

#include "engine/io/Log.h"
#include "engine/mvc/BodySummary.h"
#include "engine/time/Timer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/CommandNotifications.h"
#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/data/GameData.h"

void StubView::OnLoad() {
    BaseView::OnLoad();
    CreateView(_path, &UIManager::Instance().GetLayerTran(_layer));
}

void StubView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder binder(_path, Root());
    if (Root())
        for (const auto& path : _binds) binder.Object(path);
    GameFacade::Instance().RegisterMediator(MakeMediator());
    if (Root()) Bind(binder);
    // The stand-in has no close button of its own: a tap on its dimmed mask closes it, so a screen that
    // is not built yet never leaves the game covered for good.
    if (auto* mask = Root() ? binder.TryGet<engine::Graphic>("ImgMask") : nullptr) {
        auto* relay = mask->gameObject().AddComponent<engine::CustomEventHandler>();
        relay->ActionPointerClick = [this](engine::PointerEventData&) { OnHide(nullptr); };
    }
}

void StubView::OnRemove() { GameFacade::Instance().RemoveMediator(_mediatorName); }

void StubMediator::HandleNotification(const engine::Notification& n) {
    engine::Log::Info("[" + MediatorName() + "] " + n.Name() + " " + engine::SummarizeBody(n.Body()) +
                      " (screen not built yet)");
}

std::shared_ptr<engine::Mediator> TestView::MakeMediator() { return std::make_shared<TestMediator>(this); }

