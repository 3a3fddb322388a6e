/*
 * Queues toast texts and plays them one at a time on a single banner. A notification appends a
 * text, and ShowAnimTip runs a chain of two fades that removes the front entry and calls itself
 * until the queue is empty.
 */
#include "game/screens/tip/TipMediator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/UiTweens.h"
#include "game/core/UINotifications.h"
#include "game/screens/tip/TipView.h"

TipMediator::TipMediator(TipView* view) : engine::Mediator(UINotifications::TIP, view) {}

TipView* TipMediator::view() const { return View<TipView>(); }

std::vector<std::string> TipMediator::ListNotificationInterests() const { return {UINotifications::TIP_ANIM}; }

void TipMediator::OnRegister() {
    engine::Mediator::OnRegister();
    _animTip.clear();
}

void TipMediator::OnRemove() {
    // The tween callbacks capture this and the banner's canvas group, so a running fade must be
    // stopped before the mediator goes.
    _fade.Kill();
    engine::Mediator::OnRemove();
}

void TipMediator::HandleNotification(const engine::Notification& n) {
    if (n.Name() != UINotifications::TIP_ANIM) return;
    std::string text;
    if (const auto* s = n.BodyAs<std::string>())
        text = *s;
    else if (const auto* c = n.BodyAs<const char*>())
        text = *c ? *c : "";
    else if (n.HasBody())
        engine::Log::Error("[TIP] TIP_ANIM with a body that is not a text");
    // The same text showing or waiting says nothing new: a held button must not queue it again.
    if (std::find(_animTip.begin(), _animTip.end(), text) != _animTip.end()) return;
    _animTip.push_back(std::move(text));
    // Only the first entry starts the chain; with a longer queue a chain is already running and
    // reaches the new text by itself.
    if (_animTip.size() == 1) ShowAnimTip();
}

void TipMediator::ShowAnimTip() {
    TipView* v = view();
    engine::CanvasGroup* group = v ? v->AnimTipGroup() : nullptr;
    if (!v || !v->tranAnimTip || !group) return;
    engine::GameObject& banner = v->tranAnimTip->gameObject();
    if (_animTip.empty()) {
        banner.SetActive(false);
        return;
    }
    if (!banner.activeSelf()) banner.SetActive(true);
    if (v->txtAnimTip) v->txtAnimTip->SetText(_animTip.front());
    _fade = engine::DOFade(*group, 1.0f, FADE_DURATION).OnComplete([this, group] {
        // Stored in _fade as well, so that OnRemove can stop the hold and fade-out too.
        _fade = engine::DOFade(*group, 0.0f, FADE_DURATION).SetDelay(HOLD_DURATION).OnComplete([this] {
            // The entry leaves only now, which keeps its text blocked as a duplicate for the whole
            // 0.5 + 1 + 0.5 = 2 s.
            if (!_animTip.empty()) _animTip.erase(_animTip.begin());
            ShowAnimTip();
        });
    });
}
