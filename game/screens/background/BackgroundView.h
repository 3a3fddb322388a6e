#pragma once
// The background behind every screen and the battle on iPhone: a tinted long backdrop and a set of
// scrolling pieces per background.
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BaseView.h"

class UIBackgroundItem;

class BackgroundView : public BaseView {
public:
    static constexpr const char* PATH = "GameUI/BackgroundView/ui_backgroundview";

    engine::RectTransform* rootItem = nullptr;
    engine::Image* rimgBgLong = nullptr;
    UIBackgroundItem* item = nullptr;

    void OnInit() override;
    void OnRemove() override;
    void OnLoad() override;
};

/// Registers the background piece components for templates ("UIBackgroundItem", "RawImageWidget").
void RegisterBackgroundComponents();
