#pragma once
// The result screen's logic: the revive offer with its countdown, the give-up, the reward panel with its
// multiplied rewards, the saving box, and the return to the main screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "game/battle/effects/ImpactWaveEffect.h"
#include "game/battle/effects/PlayerDieSmokeEffect.h"

class ResultView;

class ResultMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "RESULT";

    enum class PanelType : int { None = 0, Continue = 1, DiamondContinue = 2, Result = 3, Pass = 4, Womman = 5 };

    explicit ResultMediator(ResultView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void OnRemove() override;
    void HandleNotification(const engine::Notification& n) override;

    void SetTranActive(PanelType type, bool withVideo = false);
    void HandleContinue();
    void OnClickContinue();
    void OnClickDiamondContinue();
    void OnClickAgain();
    void OnClickGetReward();
    void OnClickGetAdReward();
    void OnClickSlots();
    void OnClickGetResultDiamond();

    PanelType curType() const { return _curType; }
    int time() const { return _time; }
    int diamond() const { return _diamond; }
    bool isPlayCoin() const { return _isPlayCoin; }
    bool isClickSlots() const { return _isClickSlots; }
    /// A rewarded video asked by this screen has not answered yet.
    bool isVideoOpen() const { return _isVideoOpen; }

private:
    ResultView& V() const { return *_view; }
    void OnTick();
    void OnExpire();
    void Revive();
    void ShowReward(bool pass);
    void SetNextWeapon();
    void SetRewardButtons(bool on);
    void RefreshCoin();
    void RefreshDiamond();
    void EnableNoThanks();
    void SetReviveButtonsInteractable(bool on);
    /// Credits `amount` at once (saved) and flies 20 coins as a show; the counter follows 0.8 s later.
    void CoinFlight(float amount);
    void CoinBurst();
    void FinishVideoReward(float coins, const char* path);
    void DepositStorage();
    void CoinPulse();
    void After(float seconds, std::function<void()> action);
    engine::Vec3 LeaderLocalPos() const;

    ResultView* _view;
    int _time = 0;
    engine::Timer _timer;
    bool _isPlayCoin = false;
    bool _isClickSlots = false;
    bool _isGetDiamond = false;
    bool _isVideoOpen = false;
    PanelType _curType = PanelType::None;
    int _diamond = 0;
    engine::Tween _coinTweener;
    PlayerDieSmokeEffect _dieSmoke;
    ImpactWaveEffect _impactWave;
    // Timers and video answers that outlive the mediator do nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);

    static constexpr int _timeContinue = 9;
    static constexpr int _showAgainTime = 6;
};
