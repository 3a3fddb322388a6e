#pragma once
// "STORY_VIEW_SHOW": types the story in, waits for a tap or a short pause, then hands over to the first
// NPC line and records that the story was seen, so it never plays again.
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"

class StoryView;

class StoryMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "STORY";
    static constexpr float TYPE_TIME = 2.0f;
    static constexpr float WAIT_TIME = 2.0f;

    explicit StoryMediator(StoryView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& n) override;
    void OnRegister() override;
    void OnRemove() override;

    void OnClick();
    int ClickIndex() const { return _clickIndex; }

private:
    StoryView* view() const;

    int _clickIndex = 0;
    engine::Timer _timer;
    engine::Tween _typing;
};
