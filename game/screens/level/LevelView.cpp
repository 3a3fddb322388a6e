/*
 * Builds the level screen from its template, gathers the parts its mediator works with and
 * switches between the two pages. OnLoad registers the component types and creates the view;
 * OnInit then binds the children, wires the buttons and hands the finished view to a
 * LevelMediator, which OnRemove takes away again by name.
 */
#include "game/screens/level/LevelView.h"

#include <functional>
#include <memory>

#include "engine/core/Template.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/screens/level/LevelBackGroundComponent.h"
#include "game/screens/level/LevelItemComponent.h"
#include "game/screens/level/LevelMediator.h"
#include "game/screens/level/LevelNewItemComponent.h"
#include "game/screens/level/LevelUnLockComponent.h"
#include "game/screens/level/LevelViewComponent.h"

void RegisterLevelComponents() {
    using namespace velmoraGame;
    engine::ComponentRegistry::Register<LevelNewItemComponent>("LevelNewItemComponent");
    engine::ComponentRegistry::Register<LevelViewComponent>("LevelViewComponent");
    engine::ComponentRegistry::Register<LevelItemComponent>("LevelItemComponent");
    engine::ComponentRegistry::Register<LevelUnLockComponent>("LevelUnLockComponent");
    engine::ComponentRegistry::Register<LevelBackGroundComponent>("LevelBackGroundComponent");
}

void LevelView::OnLoad() {
    BaseView::OnLoad();
    // Registration comes before CreateView because the template names these components, and they
    // must be known by name when it is built.
    RegisterLevelComponents();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}

void LevelView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    btnClose = b.Get<engine::Button>("btn_close");
    levelViewComponent = Root() ? Root()->GetComponent<velmoraGame::LevelViewComponent>() : nullptr;
    srlRect = b.Get<engine::ScrollRect>("slv_list");
    // Emptied first, so that a repeated init does not list the same rows twice.
    levelItems.clear();
    // Rows in hierarchy order: row i is chapter i.
    std::function<void(engine::Transform&)> collect = [&](engine::Transform& t) {
        for (int i = 0; i < t.childCount(); ++i) {
            engine::Transform& c = *t.GetChild(i);
            // A row is added before its own children are searched, which makes the walk
            // depth-first from top to bottom and keeps the list index equal to the chapter index.
            if (auto* row = c.gameObject().GetComponent<velmoraGame::LevelNewItemComponent>()) levelItems.push_back(row);
            collect(c);
        }
    };
    collect(b.Find("slv_list/slv_viewport/slv_content"));

    // The tabs and pages are optional: a part the template lacks stays null and is skipped here
    // and in ShowPage.
    btnTabChapters = b.TryGet<engine::Button>("tran_tabs/btn_tab_chapters");
    btnTabMap = b.TryGet<engine::Button>("tran_tabs/btn_tab_map");
    if (auto* t = Root() ? Root()->transform().Find("slv_list") : nullptr) _pageChapters = &t->gameObject();
    if (auto* t = Root() ? Root()->transform().Find("page_map") : nullptr) _pageMap = &t->gameObject();
    if (auto* t = Root() ? Root()->transform().Find("tran_tabs/btn_tab_chapters/img_on") : nullptr) _tabChaptersOn = &t->gameObject();
    if (auto* t = Root() ? Root()->transform().Find("tran_tabs/btn_tab_map/img_on") : nullptr) _tabMapOn = &t->gameObject();
    if (btnTabChapters) btnTabChapters->onClick.AddListener([this] { ShowPage(false); });
    if (btnTabMap) btnTabMap->onClick.AddListener([this] { ShowPage(true); });
    btnClose->onClick.AddListener([] { UIManager::Instance().HideView(ViewNames::LEVEL_VIEW); });

    // Comes last, since the mediator works on the pointers filled in above.
    GameFacade::Instance().RegisterMediator(std::make_shared<LevelMediator>(this));
}

// Each page and its tab marker switch together, so one page shows at a time.
void LevelView::ShowPage(bool map) {
    if (_pageChapters) _pageChapters->SetActive(!map);
    if (_pageMap) _pageMap->SetActive(map);
    if (_tabChaptersOn) _tabChaptersOn->SetActive(!map);
    if (_tabMapOn) _tabMapOn->SetActive(map);
}

void LevelView::OnRemove() { GameFacade::Instance().RemoveMediator(LevelMediator::NAME); }
