/*
 * Loads the piece-based background, binds its widgets and ties the life of its mediator to the
 * view. OnLoad has to run before OnInit, because the binder searches the root that CreateView
 * makes.
 */
#include "game/screens/background/BackgroundView.h"

#include <memory>

#include "engine/core/Template.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/screens/background/BackgroundMediator.h"
#include "game/screens/background/RawImageWidget.h"
#include "game/screens/background/UIBackgroundItem.h"

void RegisterBackgroundComponents() {
    engine::ComponentRegistry::Register<UIBackgroundItem>("UIBackgroundItem");
    engine::ComponentRegistry::Register<RawImageWidget>("RawImageWidget");
}

// The widgets are bound before the mediator is registered, because the mediator reads them
// straight from this view. `item` stays null until the mediator makes the first set.
void BackgroundView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder binder(PATH, Root());
    rimgBgLong = binder.Get<engine::Image>("img_bg_0");
    rootItem = binder.Rect("root_uiitem");
    GameFacade::Instance().RegisterMediator(std::make_shared<BackgroundMediator>(this));
}

// The mediator holds a plain pointer to this view, so it is taken out by name when the view goes.
void BackgroundView::OnRemove() { GameFacade::Instance().RemoveMediator(UINotifications::BACKGROUND); }

void BackgroundView::OnLoad() {
    BaseView::OnLoad();
    // The piece templates name these components.
    RegisterBackgroundComponents();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(UIManager::LAYER_LONG));
}
