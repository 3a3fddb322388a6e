/*
 * Turns ad reports into game effects. The constructors point the fields of a shared event record
 * at the virtual handlers, which run on whatever thread raises the report. A handler copies what
 * it needs and queues a closure for the main thread. A close hands the outcome to the completion
 * callback and asks the ad manager for the next ad, and an error asks for it after a delay.
 */
#include "game/services/ads/AdAction.h"

#include "engine/io/Dispatcher.h"
#include "engine/time/Timer.h"
#include "game/data/GameData.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustEventConfig.h"

namespace {

void OnMainThread(std::function<void()> action) { engine::Dispatcher::Main().Enqueue(std::move(action)); }

// A one-shot timer on game time, started on the main thread.
void ReloadLater(float seconds, std::function<void()> reload) {
    // Registering inside the queued closure means the delay counts from when the main thread runs
    // it, not from the report.
    OnMainThread([seconds, reload = std::move(reload)] { engine::Timer::Register(seconds, reload); });
}

}  // namespace

void AdAction::onComplete(std::function<void(bool)> callback) {
    std::lock_guard lock(_mutex);
    _onComplete = std::move(callback);
}

std::function<void(bool)> AdAction::CompletionCallback() const {
    std::lock_guard lock(_mutex);
    // Hands out a copy, so the lock is gone before the caller runs it. A callback that itself
    // calls onComplete would otherwise lock the same non-recursive mutex twice.
    return _onComplete;
}

VideoAdAction::VideoAdAction() {
    // Load, click and show end in the base's empty handlers; close, error and reward reach the
    // overrides below.
    _event->OnLoad = [this](const std::string& id) { OnLoad(id); };
    _event->OnClick = [this](const std::string& id) { OnClick(id); };
    _event->OnShow = [this](const std::string& id) { OnShow(id); };
    _event->OnClose = [this](const std::string& id) { OnClose(id); };
    _event->OnError = [this](const std::string& id, const std::string& m) { OnError(id, m); };
    _event->OnReward = [this](const std::string& id, const std::string& t, float a) { OnReward(id, t, a); };
}

void VideoAdAction::OnReward(const std::string&, const std::string&, float) {
    // Only remembered here; OnClose reports it, so the reward has to arrive before the close to
    // count for this video.
    _isReward = true;
    OnMainThread([] {
        GameData::UpdateADSTime(true);
        AdjustEventConfig::Instance().FinishVideoTrack();
    });
}

void VideoAdAction::OnClose(const std::string& unitId) {
    if (auto callback = CompletionCallback()) {
        // Copied before the reset below: the closure runs later and would otherwise read false.
        bool rewarded = _isReward;
        OnMainThread([callback, rewarded] { callback(rewarded); });
    }
    // Cleared even without a callback, so that a reward never carries over to the next video.
    _isReward = false;
    // The manager is main-thread state too.
    OnMainThread([unitId] { AdManager::Instance().LoadVideo(unitId); });
}

void VideoAdAction::OnError(const std::string& unitId, const std::string&) {
    ReloadLater(_reloadTime, [unitId] { AdManager::Instance().LoadVideo(unitId); });
}

InterstitialAdAction::InterstitialAdAction() {
    _event->OnLoad = [this](const std::string& id) { OnLoad(id); };
    _event->OnClick = [this](const std::string& id) { OnClick(id); };
    _event->OnShow = [this](const std::string& id) { OnShow(id); };
    _event->OnClose = [this](const std::string& id) { OnClose(id); };
    _event->OnError = [this](const std::string& id, const std::string& m) { OnError(id, m); };
}

void InterstitialAdAction::OnClose(const std::string&) {
    if (auto callback = CompletionCallback()) {
        OnMainThread([callback] {
            callback(true);
            GameData::UpdateADSTime(false);
        });
    }
    // The reported unit id is ignored: the next load is for AD_INTER whichever unit closed.
    OnMainThread([] { AdManager::Instance().LoadInterstitial(GameData::AD_INTER); });
}

void InterstitialAdAction::OnError(const std::string&, const std::string&) {
    ReloadLater(_reloadTime, [] { AdManager::Instance().LoadInterstitial(GameData::AD_INTER); });
}
