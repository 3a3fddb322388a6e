#pragma once
// The rating prompt: five stars; four or five open the store page, one to three switch to a feedback
// field. A decline is remembered for the level it happened at; any confirm marks the game as rated.
#include <array>

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

class GradeView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/GradeView/ui_gradeview";
    static constexpr const char* MEDIATOR = "GRADE";

    engine::RectTransform* tranStar = nullptr;
    engine::RectTransform* tranContent = nullptr;
    engine::Button* btnExit = nullptr;
    engine::Button* btnConfirm = nullptr;
    std::array<engine::Button*, 5> btnStars{};
    std::array<engine::Image*, 5> imgStars{};
    engine::Text* txtContent = nullptr;
    /// The field behind `txtContent`: its text is what was typed (the text component also draws the caret).
    engine::InputField* inputContent = nullptr;

    void OnLoad() override;
    void OnInit() override;
    void OnRegister() override { BaseView::OnRegister(); }
    void OnRemove() override;
};
