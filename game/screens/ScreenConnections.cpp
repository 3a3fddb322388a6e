/*
 * Ties the game's lower layers to the screens: it registers a view under each key, finds widgets
 * for the flows that point at them, and passes on reward bursts and the opening NPC line. Widget
 * lookups walk the live object tree on every call and cache nothing, so a caller gets null or an
 * empty optional while a screen is not there, and a fresh pointer after it is rebuilt. The battle
 * walls are handled by a mediator of their own, which builds them on first need and afterwards
 * only switches them on and off.
 */
#include "game/screens/ScreenConnections.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mvc/Mediator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/battle/levels/BattleWalls.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/core/DialogData.h"
#include "game/core/DialogueCheckCommand.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameText.h"
#include "game/screens/InterimScreens.h"
#include "game/screens/background/BackgroundView.h"
#include "game/screens/background/OldBackgroundView.h"
#include "game/screens/battle/BattleView.h"
#include "game/screens/main/MainView.h"
#include "game/screens/property/PropertyView.h"
#include "game/screens/result/ResultView.h"
#include "game/screens/dialog/DialogView.h"
#include "game/screens/dialogue/DialogueView.h"
#include "game/screens/exchange/ConversionView.h"
#include "game/screens/itemshop/PropShopView.h"
#include "game/screens/level/LevelView.h"
#include "game/screens/luckydraw/LuckyDrawBoxView.h"
#include "game/screens/rating/GradeView.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/story/StoryView.h"
#include "game/screens/tasks/DailyTaskView.h"
#include "game/screens/tester/TestView.h"
#include "game/screens/tip/TipView.h"
#include "game/screens/tutorial/TutorialView.h"

using VN = ViewNames;

namespace {

// The walls stand on the battle screen from "BATTLE_WALL_ACTIVE" until the next "BATTLE_INIT".
class BattleWallMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "BATTLE_WALL";
    BattleWallMediator() : engine::Mediator(NAME) {}

    // HandleNotification tells just these two apart: the first switches the walls on, and the
    // other one counts as off.
    std::vector<std::string> ListNotificationInterests() const override {
        return {UINotifications::BATTLE_WALL_ACTIVE, UINotifications::BATTLE_VIEW_INIT};
    }
    void HandleNotification(const engine::Notification& n) override {
        // The same test decides both whether a missing node may be created and whether it ends up
        // active, so an init never creates the node just to hide it.
        engine::GameObject* wall = WallNode(n.Name() == UINotifications::BATTLE_WALL_ACTIVE);
        if (wall) wall->SetActive(n.Name() == UINotifications::BATTLE_WALL_ACTIVE);
    }

private:
    // Returns the node that holds the walls, building its content once. Null means that the battle
    // view has no root yet or, with `create` false, that there is no node to switch off.
    engine::GameObject* WallNode(bool create) {
        // The id is looked up in the scene instead of keeping a pointer: when the battle view has
        // been destroyed with its walls, the lookup fails and they are built again under the new
        // root.
        if (engine::GameObject* known = engine::Scene::Current().FindById(_wallId)) return known;
        auto* view = UIManager::Instance().GetView<BattleView>(ViewNames::BATTLE_VIEW);
        engine::GameObject* root = view ? view->Root() : nullptr;
        if (!root) return nullptr;
        engine::Transform* node = root->transform().Find("TranWall");
        if (!node && !create) return nullptr;
        if (!node) {
            engine::GameObject* made = engine::GameObject::Create("TranWall", &root->transform());
            // Stretched over the whole battle root, so that the walls' origin follows the screen's
            // rect.
            engine::EnsureRectTransform(*made).Stretch();
            node = &made->transform();
        }
        // The screen is in UI units; the walls are built in world units, 100 UI units each.
        engine::GameObject* walls = engine::GameObject::Create("Walls", node);
        // At this scale a wall placed at x = 5 world units stands at 500 UI units from the node's
        // origin.
        walls->transform().SetLocalScale({100, 100, 1});
        BattleWalls::Build(walls->transform());
        // Stored only after the build, so a known id implies that the walls below it exist.
        _wallId = node->gameObject().GetInstanceID();
        return &node->gameObject();
    }
    std::uint64_t _wallId = 0;
};

// The shared lookup behind the position and button getters. The mediator, the view and its root
// are checked in turn, and the first one missing ends the search with null; `path` is relative to
// the view's root.
engine::Transform* ViewNode(const char* viewKey, const char* mediator, const char* path) {
    if (!GameFacade::Instance().HasMediator(mediator)) return nullptr;
    UIManager& ui = UIManager::Instance();
    if (!ui.HasView(viewKey)) return nullptr;
    BaseView* view = ui.GetView<BaseView>(viewKey);
    engine::GameObject* root = view ? view->Root() : nullptr;
    return root ? root->transform().Find(path) : nullptr;
}

// Null also when the node exists but carries no Button, so callers need a single check.
engine::Button* ViewButton(const char* viewKey, const char* mediator, const std::string& path) {
    engine::Transform* t = ViewNode(viewKey, mediator, path.c_str());
    return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
}


}  // namespace

void ScreensSide::Install() { GameFacade::Instance().RegisterMediator(std::make_shared<BattleWallMediator>()); }

// Both background views go under the same key, so other code can show the background without
// knowing the platform. The view objects are made here, but their resources are loaded later, in
// OnLoad.
void ScreensSide::RegisterViews(UIManager& ui, bool iphone) {
    if (iphone)
        ui.RegisterView(VN::BACKGROUND_VIEW, std::make_unique<BackgroundView>());
    else
        ui.RegisterView(VN::BACKGROUND_VIEW, std::make_unique<OldBackgroundView>());
    ui.RegisterView(VN::MAIN_VIEW, std::make_unique<MainView>());
    ui.RegisterView(VN::BATTLE_VIEW, std::make_unique<BattleView>());
    ui.RegisterView(VN::RESULT_VIEW, std::make_unique<ResultView>());
    ui.RegisterView(VN::PROPERTY_VIEW, std::make_unique<PropertyView>());
    ui.RegisterView(VN::DIALOG_VIEW, std::make_unique<DialogView>());
    ui.RegisterView(VN::GRADE_VIEW, std::make_unique<GradeView>());
    ui.RegisterView(VN::TASK_VIEW, std::make_unique<DailyTaskView>());
    ui.RegisterView(VN::TIP_VIEW, std::make_unique<TipView>());
    ui.RegisterView(VN::CONVERSION_VIEW, std::make_unique<ConversionView>());
    ui.RegisterView(VN::SHOP_VIEW, std::make_unique<ShopView>());
    ui.RegisterView(VN::PROPSHOP_VIEW, std::make_unique<PropShopView>());
    ui.RegisterView(VN::LUCK_BOX_DRAW_VIEW, std::make_unique<LuckyDrawBoxView>());
    ui.RegisterView(VN::DIALOGUE_VIEW, std::make_unique<DialogueView>());
    ui.RegisterView(VN::LEVEL_VIEW, std::make_unique<LevelView>());
    ui.RegisterView(VN::STORY_VIEW, std::make_unique<StoryView>());
    // The interim ones, if any.
    for (const InterimScreen& row : InterimScreens::Table()) ui.RegisterView(row.viewKey, std::make_unique<InterimView>(row));
}

void ScreensSide::RegisterTestView(UIManager& ui) { ui.RegisterView(VN::TEST_VIEW, std::make_unique<TestView>()); }
void ScreensSide::RegisterTutorialView(UIManager& ui) { ui.RegisterView(VN::TUTORIAL_VIEW, std::make_unique<TutorialView>()); }

// A key has a row in the interim table exactly as long as its real screen is not built, so finding
// the row is the whole test.
bool ScreensSide::IsInterim(const std::string& viewKey) { return InterimScreens::Find(viewKey) != nullptr; }

// An empty optional keeps "no such button now" apart from a button that really stands at the
// origin.
std::optional<engine::Vec3> ScreensSide::OfflineCollectorPos() {
    engine::Transform* t = ViewNode(VN::MAIN_VIEW, "MAIN", "TranOffline/ImgOffline/BtnGet");
    if (!t) return std::nullopt;
    return t->position();
}

// The tab number becomes part of the node name: tab 2 looks for "TranProperty/BtnProperty2". A
// number without a node gives null.
engine::Button* ScreensSide::PropertyTabButton(int tab) {
    return ViewButton(VN::PROPERTY_VIEW, "PROPERTY", "TranProperty/BtnProperty" + std::to_string(tab));
}

// The same node as PropertyTabButton(0), but only its position is wanted, so it need not carry a
// Button.
std::optional<engine::Vec3> ScreensSide::MainPropertyPos() {
    engine::Transform* t = ViewNode(VN::PROPERTY_VIEW, "PROPERTY", "TranProperty/BtnProperty0");
    if (!t) return std::nullopt;
    return t->position();
}

// Rows share the leaf names of the tabs and differ by parent: row 2 is "TranMain/BtnProperty2",
// not "TranProperty/BtnProperty2".
engine::Button* ScreensSide::MainUpgradeButton(int row) {
    return ViewButton(VN::PROPERTY_VIEW, "PROPERTY", "TranMain/BtnProperty" + std::to_string(row));
}

void ScreensSide::FlyPieces(const std::string& templatePath, int count, engine::Vec2 target,
                            std::function<void()> onArrive) {
    FloatRewards::FlyPieces(templatePath, count, target, std::move(onArrive));
}

void ScreensSide::ShowFirstNpcTip() {
    // The opening NPC line: a tip that waits for a click; closing it hides the story screen.
    DialogueVO vo;
    vo.npcID = 0;
    vo.type = DialogueType::GameTip;
    vo.firstClickStart = true;
    vo.content = GameText::level_start_npc;
    // Captures nothing, so it stays valid however long after this call the tip is closed.
    vo.callback = [] { UIManager::Instance().HideView(VN::STORY_VIEW); };
    DialogueCheckCommand::PresentTip(std::move(vo));
}
