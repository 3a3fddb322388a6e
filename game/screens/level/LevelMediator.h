#pragma once
// "LEVEL_VIEW_SHOW" fills the chapter rows from the current level and slides them in; a chapter tap
// slides them out ("LEVEL_VIEW_ITEM_HIDE") until its dialogue tip closes ("LEVEL_VIEW_ITEM_SHOW").
#include <array>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"

class LevelView;

class LevelMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "LEVEL";
    static constexpr std::array<int, 13> THRESHOLDS = {5, 10, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 999};
    static constexpr float ROW_IN_X = 1080;
    static constexpr float ROW_OUT_X = 2200;
    static constexpr float SLIDE_TIME = 0.6f;
    static constexpr float SLIDE_STEP = 0.05f;

    explicit LevelMediator(LevelView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& n) override;

    void SetView();
    void SetItemHide();
    void SetItemShow();

private:
    LevelView* view() const;
    void SlideIn(size_t from);
};
