#pragma once
// The daily task screen: the six missions of the day, one row each, and the countdown to the next
// 05:00, when the set is renewed. Claims go to the daily-task command and the reward dialog.
#include <functional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

namespace engine {
class Transform;
}

class DailyTaskView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/DailyTask/ui_dailytaskview";
    static constexpr int LAYER = 80;

    void OnShow(std::function<void()> callback) override;
    void OnLoad() override;
    void OnInit() override;
    void OnHide(std::function<void()> callback) override;
    void OnRemove() override;

    engine::Transform* tranTask = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtTimeTitle = nullptr;
};
