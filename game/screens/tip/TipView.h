#pragma once
// The toast screen on the topmost layer: a banner with a text that fades in, stays and fades out.
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/BaseView.h"

class TipView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/TipView/ui_tipview";

    engine::Transform* tranAnimTip = nullptr;
    engine::Text* txtAnimTip = nullptr;

    /// The banner's canvas group, whose alpha the toast fades.
    engine::CanvasGroup* AnimTipGroup() const { return _animTipGroup; }

    void OnInit() override;
    void OnRemove() override;
    void OnRegister() override;
    void OnLoad() override;

private:
    engine::CanvasGroup* _animTipGroup = nullptr;
};
