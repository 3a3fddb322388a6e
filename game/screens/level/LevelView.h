#pragma once
// The level map: thirteen chapter rows with the player's progress, and the level-node scroller on its
// own page. The logic is in LevelMediator and the row and scroller components.
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

namespace velmoraGame {
class LevelNewItemComponent;
class LevelViewComponent;
}  // namespace velmoraGame

/// Registers the level map's components for templates.
void RegisterLevelComponents();

class LevelView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/LevelView/ui_newlevelview";
    static constexpr int LAYER = 90;

    engine::Button* btnClose = nullptr;
    velmoraGame::LevelViewComponent* levelViewComponent = nullptr;
    engine::ScrollRect* srlRect = nullptr;
    std::vector<velmoraGame::LevelNewItemComponent*> levelItems;

    // The two pages of the screen: the chapter list and the node map.
    engine::Button* btnTabChapters = nullptr;
    engine::Button* btnTabMap = nullptr;
    void ShowPage(bool map);

    void OnLoad() override;
    void OnInit() override;
    void OnRemove() override;

private:
    engine::GameObject* _pageChapters = nullptr;
    engine::GameObject* _pageMap = nullptr;
    engine::GameObject* _tabChaptersOn = nullptr;
    engine::GameObject* _tabMapOn = nullptr;
};
