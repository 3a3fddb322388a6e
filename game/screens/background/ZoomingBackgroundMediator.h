#pragma once
// What both background screens share: their notifications, the zoom between the main screen and the
// battle, and the drift away from the finger that the first zoom starts.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"

class ZoomingBackgroundMediator : public engine::Mediator {
public:
    static constexpr float ZOOM_0 = 1.5f;         // on the main screen
    static constexpr float ZOOM_1 = 1.1f;         // in battle
    static constexpr float ZOOM_DURATION = 0.5f;  // seconds
    static constexpr float MOVE_LIMIT = 30.0f;    // UI units from the centre
    static constexpr float MOVE_LERP = 0.7f;

    using engine::Mediator::Mediator;

    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void OnRemove() override;

    int CurID() const { return _curID; }
    bool IsDrifting() const { return _timer.IsRunning(); }

protected:
    /// Puts `t` back to the main screen's zoom at once; a zoom still running would overwrite it.
    void ResetZoom(engine::Transform& t);
    /// Zooms `t` in (main screen) or out (battle) and starts the drift, every 0.1 s, on its first call.
    void ZoomAndDrift(engine::Transform& t, bool zoomIn);
    /// One drift step from `cur`: away from the finger, within MOVE_LIMIT; `vertical` drifts on y too.
    static engine::Vec2 DriftStep(engine::Vec2 cur, bool vertical);
    /// The index a "BG_CHANGE_TEST" asks for; null, with an error line, when its body is not an int.
    static const int* TestIndex(const engine::Notification& n);
    virtual void Move() = 0;

    int _curID = 0;

private:
    engine::Timer _timer;
    engine::Tween _zoomTween;
};
