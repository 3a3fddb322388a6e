#pragma once
// Ad actions: one per ad kind, registered by the ad manager under that kind's unit ids. Each fills its
// event record with its handlers, which the platform calls from SDK threads; every effect on game state
// (the completion callback, the watched-video count, attribution, reload timers) is queued onto the
// main-thread dispatcher.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "game/services/ads/AdEvent.h"

class AdAction {
public:
    AdAction() = default;
    virtual ~AdAction() = default;
    AdAction(const AdAction&) = delete;
    AdAction& operator=(const AdAction&) = delete;

    virtual void OnShow(const std::string& /*unitId*/) {}
    virtual void OnClose(const std::string& /*unitId*/) {}
    virtual void OnError(const std::string& /*unitId*/, const std::string& /*message*/) {}
    virtual void OnReward(const std::string& /*unitId*/, const std::string& /*rewardType*/, float /*amount*/) {}
    virtual void OnClick(const std::string& /*unitId*/) {}
    virtual void OnLoad(const std::string& /*unitId*/) {}

    /// The record a platform raises; empty fields for a kind without handlers.
    const std::shared_ptr<AdEvent>& Adevent() const { return _event; }
    /// Replaces the completion callback (main thread).
    void onComplete(std::function<void(bool)> callback);

    /// Seconds of game time before a failed ad is loaded again.
    static constexpr float kReloadSeconds = 10;

protected:
    /// The completion callback as it is now (the SDK thread reads it while the main thread may set it).
    std::function<void(bool)> CompletionCallback() const;

    float _reloadTime = kReloadSeconds;
    std::shared_ptr<AdEvent> _event = std::make_shared<AdEvent>();

private:
    mutable std::mutex _mutex;
    std::function<void(bool)> _onComplete;
};

class VideoAdAction : public AdAction {
public:
    VideoAdAction();
    void OnReward(const std::string& unitId, const std::string& rewardType, float amount) override;
    void OnClose(const std::string& unitId) override;
    void OnError(const std::string& unitId, const std::string& message) override;

private:
    // Written and read on the SDK's callback thread only; atomic so a stray report elsewhere is no race.
    std::atomic<bool> _isReward{false};
};

class InterstitialAdAction : public AdAction {
public:
    InterstitialAdAction();
    void OnClose(const std::string& unitId) override;
    void OnError(const std::string& unitId, const std::string& message) override;
};

/// Banners report nothing the game acts on: its record stays empty.
class BannerAdAction : public AdAction {};
