/*
 * Builds the dialogue overlay, binds its widgets to public pointers for DialogueMediator to use,
 * and tells that mediator about a hide that comes while the view is showing. OnLoad creates the
 * view on its layer, OnInit finds the widgets and then registers the mediator with this view, and
 * OnRemove takes the mediator out again by name.
 */
#include "game/screens/dialogue/DialogueView.h"

#include <memory>

#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/screens/dialogue/DialogueMediator.h"

void DialogueView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}

void DialogueView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    objBg = &b.Object("img_bg_mark");
    btnClick = b.Get<engine::Button>("btn_click");
    tranDialogue = &b.Object("root_dialogue");
    continueTxt = b.Get<engine::Text>("root_dialogue/img_bg_0/txt_clickcontent");
    txtContent = b.Get<engine::Text>("root_dialogue/img_bg_0/txt_content");
    txtName = b.Get<engine::Text>("root_dialogue/img_bg_0/txt_name");
    imgDialogueBg = b.Get<engine::Image>("root_dialogue/img_bg_0");
    tranNpc = &b.Find("root_dialogue/img_bg_0/root_npn");
    canvasGroup = b.Get<engine::CanvasGroup>("root_dialogue/img_bg_0");
    objStar = &b.Object("ui_storyview");
    GameFacade::Instance().RegisterMediator(std::make_shared<DialogueMediator>(this));
}

void DialogueView::OnShow(std::function<void()> callback) {
    BaseView::OnShow(std::move(callback));
    // The story shares the layer: a line always goes over it.
    if (engine::GameObject* root = Root()) root->transform().SetAsLastSibling();
}

void DialogueView::OnHide(std::function<void()> callback) {
    // Read before the base class handles the hide, so it still tells whether the view was up when
    // the call came. Hiding a view that was not shown does not reach the mediator.
    const bool wasShown = IsShow();
    BaseView::OnHide(std::move(callback));
    // Hidden by someone else while a line is up: the line still has to let go of the battle.
    if (wasShown)
        if (auto* m = GameFacade::Instance().RetrieveMediator<DialogueMediator>(DialogueMediator::NAME))
            m->OnViewHidden();
}

void DialogueView::OnRemove() { GameFacade::Instance().RemoveMediator(DialogueMediator::NAME); }
