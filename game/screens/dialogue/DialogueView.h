#pragma once
// The NPC dialogue overlay: a portrait slides in beside a text box with one line; a tap (or, for tips,
// a timer) closes it. The logic is in DialogueMediator.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

class DialogueView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/DialogueView/ui_dialogueview";
    static constexpr const char* NPC_PATH = "GameUI/DialogueView/img_npc_";
    static constexpr int LAYER = 100;

    engine::GameObject* objBg = nullptr;
    engine::Button* btnClick = nullptr;
    engine::GameObject* tranDialogue = nullptr;
    engine::Text* continueTxt = nullptr;
    engine::Text* txtContent = nullptr;
    engine::Text* txtName = nullptr;
    engine::Image* imgDialogueBg = nullptr;
    engine::Transform* tranNpc = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* objStar = nullptr;

    void OnLoad() override;
    void OnInit() override;
    void OnShow(std::function<void()> callback) override;
    void OnHide(std::function<void()> callback) override;
    void OnRemove() override;
};
