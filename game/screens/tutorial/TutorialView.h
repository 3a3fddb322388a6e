#pragma once
// The first-run guidance overlay: the how-to-play hint of the first battle, then pointers at the upgrade
// panel's first tab and at the fire-power upgrade. The logic is in TutorialMediator.
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BaseView.h"

class TutorialView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/TutorialView/ui_tutorialview";
    static constexpr int LAYER = 90;

    engine::Transform* tranGamingTip = nullptr;
    engine::RectTransform* rectTranBg = nullptr;
    engine::RectTransform* rectTranFinger = nullptr;
    engine::RectTransform* rectTranFingerRow = nullptr;
    engine::RectTransform* rectTranTip = nullptr;
    engine::Text* txtTip = nullptr;
    engine::Transform* tranPlane = nullptr;
    engine::Button* btnComfirn = nullptr;

    void OnLoad() override;
    void OnInit() override;
    void OnRemove() override;
};
