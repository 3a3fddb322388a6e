#pragma once
// Logic of the iPhone background screen: the level's pieces and backdrop colour, the zoom between the
// main screen and the battle, and the sideways drift away from the finger.
#include <array>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "game/screens/background/ZoomingBackgroundMediator.h"

class BackgroundView;

class BackgroundMediator : public ZoomingBackgroundMediator {
public:
    static constexpr int BG_COUNT = 6;

    explicit BackgroundMediator(BackgroundView* view);

    void HandleNotification(const engine::Notification& n) override;

    static engine::Color BgColor(int id);

private:
    BackgroundView* view() const;
    void ChangeBg();
    void SetItem(int id);
    void Zoom(bool zoomIn);
    void Move() override;

    std::array<engine::Color, BG_COUNT> _bgColors;
};
