/*
 * Types the story out when STORY_VIEW_SHOW arrives, then ends it in two steps through OnClick. The
 * button, the finished typing and the wait timer all call that one method, and `_clickIndex` tells
 * it which step is due: first the full text with the prompt, then the hand-over to
 * FirstNpcManager.
 */
#include "game/screens/story/StoryMediator.h"

#include "engine/ui/UiTweens.h"
#include "game/core/UINotifications.h"
#include "game/data/FirstNpcManager.h"
#include "game/data/GameText.h"
#include "game/screens/background/UIBackgroundItem.h"
#include "game/screens/story/StoryView.h"

StoryMediator::StoryMediator(StoryView* view) : engine::Mediator(NAME, view) {}

StoryView* StoryMediator::view() const { return View<StoryView>(); }

std::vector<std::string> StoryMediator::ListNotificationInterests() const {
    return {UINotifications::STORY_VIEW_SHOW};
}

void StoryMediator::OnRegister() {
    engine::Mediator::OnRegister();
    StoryView* v = view();
    if (!v) return;
    v->btnClick->onClick.AddListener([this] { OnClick(); });
    v->txtContent->SetText("");
    v->txtClick->SetText("");
}

void StoryMediator::OnRemove() {
    // Both callbacks capture `this`, so they are stopped before the mediator goes.
    _timer.Cancel();
    _typing.Kill();
    engine::Mediator::OnRemove();
}

void StoryMediator::HandleNotification(const engine::Notification& n) {
    if (n.Name() != UINotifications::STORY_VIEW_SHOW) return;
    StoryView* v = view();
    if (v->item) v->item->Play();
    _typing.Kill();
    v->txtContent->SetText("");
    _typing = engine::DOText(*v->txtContent, GameText::story, TYPE_TIME, true).OnComplete([this] { OnClick(); });
}

void StoryMediator::OnClick() {
    StoryView* v = view();
    if (_clickIndex == 0) {
        _clickIndex = 1;
        // A tap may come mid-typing; the tween must stop before the full text is set, or it would
        // write over it.
        _typing.Kill();
        v->txtContent->SetText(GameText::story);
        v->txtClick->SetText(GameText::clickAndContinues);
        // Without a tap, the timer makes the second call itself after WAIT_TIME.
        _timer = engine::Timer::Register(WAIT_TIME, [this] { OnClick(); });
        return;
    }
    _timer.Cancel();
    _timer = {};
    v->txtContent->SetText("");
    v->txtClick->SetText("");
    FirstNpcManager::Instance().ShowFirstNpcTip();
    FirstNpcManager::Instance().SetShowFirstNpc();
}
