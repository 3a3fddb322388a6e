#include "game/screens/InterimScreens.h"

#include "engine/io/Log.h"
#include "engine/mvc/BodySummary.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"

using VN = ViewNames;

const std::vector<InterimScreen>& InterimScreens::Table() {
    static const std::vector<InterimScreen> rows = {
        {VN::DIALOG_VIEW, "GameUI/DialogView/ui_dialogview", 90, "DIALOG",
         {"DIALOG_OFFLINE", "DIALOG_TASK", "DIALOG_COMMON", "DIALOG_DOWNLOAD"}},
        {VN::GRADE_VIEW, "GameUI/GradeView/ui_gradeview", 90, "GRADE", {}},
        {VN::TASK_VIEW, "GameUI/DailyTask/ui_dailytaskview", 80, "DAILYTASK", {"TASK_INIT", "TASK_REWARD", "TASK_ITEM_REFRESH"}},
        {VN::CONVERSION_VIEW, "GameUI/ConversionView/ui_conversionView", 90, "CONVERSION", {"CONVERSION_INIT"}},
        {VN::SHOP_VIEW, "GameUI/ShopView/ui_shopview", 90, "SHOP", {"SHOP_INIT", "SET_COIN", "SET_DIAMOND"}},
        {VN::PROPSHOP_VIEW, "GameUI/PropShopView/ui_propshopview", 90, "PROPSHOP",
         {"PROPSHOP_INIT", "PROPSHOP_BUY_SUCCESS", "PROPSHOP_BUY_FAIL"}},
        {VN::LUCK_BOX_DRAW_VIEW, "GameUI/LuckyDrawBox/ui_luckydrawboxview", 90, "LUCKYDRAWBOX", {"LUCK_DRAW_BOX_INIT"}},
        {VN::DIALOGUE_VIEW, "GameUI/DialogueView/ui_dialogueview", 100, "DIALOGUE", {"SHOW_DIALOGUE", "SHOW_DIALOGUE_TIP"}},
        {VN::LEVEL_VIEW, "GameUI/LevelView/ui_newlevelview", 90, "LEVEL",
         {"LEVEL_VIEW_SHOW", "LEVEL_VIEW_ITEM_HIDE", "LEVEL_VIEW_ITEM_SHOW"}},
        {VN::STORY_VIEW, "GameUI/StoryView/ui_storyview", 100, "STORY", {"STORY_VIEW_SHOW"}},
        // Registered only in a tester build and while the tutorial runs.
        {VN::TEST_VIEW, "GameUI/TestView/ui_testview", 90, "TEST", {}},
        {VN::TUTORIAL_VIEW, "GameUI/TutorialView/ui_tutorialview", 90, "TUTORIAL",
         {"TUTORIAL_GAMING_TIP", "TUTORIAL_OPEN_UPGAREDVIEW", "TUTORIAL_UPGARED_POWER"}},
    };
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
