#pragma once
// Logic of the background screen (every platform but iPhone): the level's texture, the zoom between the
// main screen and the battle, and the drift away from the finger.
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"

class OldBackgroundView;

class OldBackgroundMediator : public engine::Mediator {
public:
    static constexpr float ZOOM_0 = 1.5f;         // on the main screen
    static constexpr float ZOOM_1 = 1.1f;         // in battle
    static constexpr float ZOOM_DURATION = 0.5f;  // seconds
    static constexpr float MOVE_LIMIT = 30.0f;    // UI units from the centre
    static constexpr float MOVE_LERP = 0.7f;

    explicit OldBackgroundMediator(OldBackgroundView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& n) override;
    void OnRegister() override;
    void OnRemove() override;

    void SetBg() { _curID = 0; }
    int CurID() const { return _curID; }
    bool IsDrifting() const { return _timer.IsRunning(); }

private:
    OldBackgroundView* view() const;
    void ChangeBg();
    void SetTexture(int index);
    void Zoom(bool zoomIn);
    void Move();

    int _curID = 0;
    engine::Timer _timer;
    engine::Tween _zoomTween;
};
