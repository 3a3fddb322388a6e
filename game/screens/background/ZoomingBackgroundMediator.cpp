/*
 * Holds the zoom and drift that the two background mediators share. A repeating timer calls the
 * subclass's Move, which picks the transform and passes its position through DriftStep.
 */
#include "game/screens/background/ZoomingBackgroundMediator.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/UINotifications.h"
#include "game/data/GameData.h"

using UN = UINotifications;

std::vector<std::string> ZoomingBackgroundMediator::ListNotificationInterests() const {
    return {UN::BG_INIT, UN::BG_ZOOM, UN::BG_MOVE, UN::BG_CHANGE, UN::BG_CHANGE_TEST};
}

void ZoomingBackgroundMediator::OnRegister() { engine::Mediator::OnRegister(); }

void ZoomingBackgroundMediator::OnRemove() {
    // The timer's callback holds `this`, so it must stop before the mediator goes.
    _timer.Cancel();
    _zoomTween.Kill();
    engine::Mediator::OnRemove();
}

void ZoomingBackgroundMediator::ResetZoom(engine::Transform& t) {
    _zoomTween.Kill();
    t.SetLocalScale({ZOOM_0, ZOOM_0, ZOOM_0});
}

void ZoomingBackgroundMediator::ZoomAndDrift(engine::Transform& t, bool zoomIn) {
    _zoomTween.Kill();
    // The old tween is killed first, so two zooms never pull at the same scale; the new one starts
    // from whatever scale was reached.
    _zoomTween = engine::DOScale(t, zoomIn ? ZOOM_0 : ZOOM_1, ZOOM_DURATION);
    // Later zooms keep the running timer.
    if (!_timer) {
        _timer = engine::Timer::Register({.duration = 0.1f,
                                          .onUpdate = [this](float) { Move(); },
                                          .isLooped = true,
                                          .owner = &t.gameObject()});
    }
}

engine::Vec2 ZoomingBackgroundMediator::DriftStep(engine::Vec2 cur, bool vertical) {
    const engine::Vec2 dir = GameData::TouchPos.Normalized();
    const engine::Vec2 target{std::clamp(cur.x - dir.x, -MOVE_LIMIT, MOVE_LIMIT),
                              vertical ? std::clamp(cur.y - dir.y, -MOVE_LIMIT, MOVE_LIMIT) : cur.y};
    // From x = 0 with a direction of 1 the target is -1 and the step ends at -0.7. At -29.8 the
    // target is held at -30, giving -29.94.
    return engine::Vec2::Lerp(cur, target, MOVE_LERP);
}

// The pointer reads from the notification's own body, so it must not be kept after handling.
const int* ZoomingBackgroundMediator::TestIndex(const engine::Notification& n) {
    const int* index = n.BodyAs<int>();
    if (!index) engine::Log::Error("[Background] BG_CHANGE_TEST without an int index");
    return index;
}
