#pragma once
// The coin exchange's logic: the diamond count with hold-repeat plus and minus, the coins it gives, and
// the convert press. The exchange is booked and saved at the press; the coin burst that follows only
// shows it, and every control but close stays off until the pop-up closes, so a burst never shows an
// exchange that did not happen and a second press never books a second one.
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"

class ConversionView;

class ConversionMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "CONVERSION";
    static constexpr int BURST_PIECES = 20;

    explicit ConversionMediator(ConversionView* view);

    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void HandleNotification(const engine::Notification& n) override;

    int diamondCount() const { return _diamondCount; }
    /// An exchange was booked and its burst has not ended yet.
    bool converting() const { return _converting; }

    // Presses, as the buttons make them.
    void ClickAddDown();
    void ClickSubDown();
    void ClickUp();
    void ClickConver();
    void ClickFree();
    void ClickClose();

private:
    ConversionView& V() const { return *_view; }
    void Init();
    void SetDiamondCount(int n);
    void StepUp();
    void StepDown();
    void StartRepeat(void (ConversionMediator::*step)());
    void StopRepeat();
    void SetControls(bool on);

    ConversionView* _view;
    int _diamondCount = 0;
    float _diamondTime = 0.8f;
    float _curDiamondTime = 0;
    engine::Timer _diamondCountTimer;
    bool _converting = false;
    // Counts openings, so a burst that ends after the pop-up was opened again leaves the new one alone.
    int _opening = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
