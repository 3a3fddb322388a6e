#pragma once
// The lucky draw's logic. The prize is drawn, saved as pending and the day's draw used up the moment the
// screen opens; the reel then only shows it: fast spins, a slower one and the stop on the drawn cell.
// The confirm button grants the prize once; a prize left pending by an end before the confirmation is
// granted at the next start by the lucky-draw manager.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "game/data/LuckyDrawVO.h"

class LuckyDrawBoxView;

class LuckyDrawBoxMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "LUCKYDRAWBOX";
    static constexpr float BOX_TIME = 3.0f;

    explicit LuckyDrawBoxMediator(LuckyDrawBoxView* view);

    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void HandleNotification(const engine::Notification& n) override;

    const std::optional<LuckyDrawVO>& drawVo() const { return _drawVo; }
    float itemWide() const { return _itemWide; }

    void ClickConfirm();

private:
    LuckyDrawBoxView& V() const { return *_view; }
    void LuckDrawInit();
    void TreasureBoxOpenFinish();
    void SpinSlow();
    void SpinStop();
    void BoxItemDrawFinish();
    void StopAll();

    LuckyDrawBoxView* _view;
    std::optional<LuckyDrawVO> _drawVo;
    float _itemWide = 420;
    engine::Timer _boxTimer;
    engine::Tween _reelTween;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
