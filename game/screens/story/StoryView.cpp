/*
 * Creates the story screen on its layer, binds its widgets by child path and ties the life of
 * StoryMediator to its own.
 */
#include "game/screens/story/StoryView.h"

#include <memory>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/screens/background/BackgroundView.h"
#include "game/screens/background/UIBackgroundItem.h"
#include "game/screens/story/StoryMediator.h"

void StoryView::OnLoad() {
    BaseView::OnLoad();
    // The Android build shows the old background screen, which never registers the drifting pieces.
    RegisterBackgroundComponents();
    // Follows the registration because the resource is built from components that must be known by
    // then.
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}

void StoryView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    item = b.Get<UIBackgroundItem>("root_uiitem/ui_bg_1");
    txtContent = b.Get<engine::Text>("txt_content");
    btnClick = b.Get<engine::Button>("btn_click");
    txtClick = b.Get<engine::Text>("btn_click/txt_content");
    // Comes last: the mediator's OnRegister dereferences the button and both labels bound above.
    GameFacade::Instance().RegisterMediator(std::make_shared<StoryMediator>(this));
}

void StoryView::OnRemove() { GameFacade::Instance().RemoveMediator(StoryMediator::NAME); }
