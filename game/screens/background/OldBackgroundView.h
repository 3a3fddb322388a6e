#pragma once
// The background behind every screen and the battle (every platform but iPhone): one of seven textures
// in a raw image that zooms and drifts.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BaseView.h"

class OldBackgroundView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/BackgroundView/ui_oldbackgroundview";

    std::vector<engine::RectTransform*> TranBgs;
    engine::RawImage* RImgBg = nullptr;

    void OnInit() override;
    void OnRemove() override;
    void OnRegister() override;
    void OnLoad() override;
};
