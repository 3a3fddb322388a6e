#pragma once
// The opening story of a new player: typed-out text over a drifting background, then the first NPC line.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

class UIBackgroundItem;

class StoryView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/StoryView/ui_storyview";
    static constexpr int LAYER = 100;

    UIBackgroundItem* item = nullptr;
    engine::Text* txtContent = nullptr;
    engine::Button* btnClick = nullptr;
    engine::Text* txtClick = nullptr;

    void OnLoad() override;
    void OnInit() override;
    void OnRemove() override;
};
