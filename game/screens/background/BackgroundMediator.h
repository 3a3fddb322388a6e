#pragma once
// Logic of the iPhone background screen: the level's pieces and backdrop colour, the zoom between the
// main screen and the battle, and the sideways drift away from the finger.
#include <array>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/render/RenderTypes.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"

class BackgroundView;

class BackgroundMediator : public engine::Mediator {
public:
    static constexpr float ZOOM_0 = 1.5f;         // on the main screen
    static constexpr float ZOOM_1 = 1.1f;         // in battle
    static constexpr float ZOOM_DURATION = 0.5f;  // seconds
    static constexpr float MOVE_LIMIT = 30.0f;    // UI units from the centre
    static constexpr float MOVE_LERP = 0.7f;
    static constexpr int BG_COUNT = 6;

    explicit BackgroundMediator(BackgroundView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& n) override;
    void OnRegister() override;
    void OnRemove() override;

    int CurID() const { return _curID; }
    bool IsDrifting() const { return _timer.IsRunning(); }
    static engine::Color BgColor(int id);

private:
    BackgroundView* view() const;
    void ChangeBg();
    void SetItem(int id);
    void Zoom(bool zoomIn);
    void Move();

    int _curID = 0;
    engine::Timer _timer;
    engine::Tween _zoomTween;
    std::array<engine::Color, BG_COUNT> _bgColors;
};
