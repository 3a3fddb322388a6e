#pragma once
// Toasts: texts posted with "TIP_ANIM" wait in arrival order and show one after another, each fading in
// for 0.5 s, staying 1 s and fading out for 0.5 s, on game time. A text equal to one showing or waiting
// is dropped.
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/tween/Tween.h"

class TipView;

class TipMediator : public engine::Mediator {
public:
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float HOLD_DURATION = 1.0f;

    explicit TipMediator(TipView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& n) override;
    void OnRegister() override;
    void OnRemove() override;

    /// The queue; the first entry is the text showing.
    const std::vector<std::string>& Queue() const { return _animTip; }

private:
    TipView* view() const;
    void ShowAnimTip();

    std::vector<std::string> _animTip;
    engine::Tween _fade;
};
