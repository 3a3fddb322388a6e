#pragma once
// The main screen's logic: counters, chapter code, start press, coin pulse, red dots and finger hints,
// and the side bar.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class MainView;

class MainMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "MAIN";
    static constexpr const char* Shooting_en = "drag-to-shoot";
    static constexpr const char* Shooting_cn = "drag-to-shoot_cn";
    static constexpr const char* Shooting_korean = "drag-to-shoot_korean";
    static constexpr const char* Shooting_portuguese = "drag-to-shoot_portuguese";
    static constexpr const char* Shooting_spanish = "drag-to-shoot_spanish";
    static constexpr const char* Shooting_traditional = "drag-to-shoot_traditional";
    static constexpr const char* Shooting_ru = "drag-to-shoot_ru";
    static constexpr const char* Shooting_de = "drag-to-shoot_de";
    /// The drag hint picture in the player's language.
    static const char* ShootingSprite();
    static constexpr float EXTEND_X_COLLAPSED = 43;
    static constexpr float EXTEND_X_EXTENDED = 264;

    explicit MainMediator(MainView* view);

    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void HandleNotification(const engine::Notification& n) override;

    /// The chapter code shown for a level; empty above the last bound.
    static std::string ChapterCode(int actualLevel);

    // Side bar and red dots.
    void SetTaskTip();
    void CheckExtendTip();
    void OnClickExtend();
    void CheckPropShopState();
    void SetPropShopState();
    void SetDiamondOffline();
    void SetLuckDrawBoxState();
    void SetLuckDrawBoxTime();
    void ClickLuckDrawBox();

    // Offline earnings.
    /// Coins per started 10-second step at the current offline level.
    static float OfflineRate();
    void SetOffline();
    /// The collector's per-frame update, with the seconds elapsed in its 10-second period.
    void UpdateLogic(float elapsed);
    void OnClickOffline();
    void GetOffLineReward(bool byVideo);
    void OnCompleteRewardOffline();

    // Free diamonds for a video.
    void SetDiamondOfflineTime();
    void OnDiamondOfflineTimerComplete();
    void OnClickDiamondOffline();
    void ClickDiamondOfflineCallback(bool finished);

    // Side-bar links.
    void OnClickRate();
    void OnClickCar();
    /// Shows a finger hint bouncing 15 units along x (dx) or y (dy) and back every 0.5 s.
    void ShowFinger(engine::RectTransform* finger, float dx, float dy);
    void HideFinger(engine::RectTransform* finger);

    bool IsExtend() const { return _isExtend; }
    bool IsClickOffline() const { return _isClickOffline; }
    std::int64_t DiamondOfflineTime() const { return _diamondOfflineTime; }
    /// Coins of the collection whose burst is in the air (already saved); 0 when none.
    int CollectingCoins() const { return _collectCoin; }

private:
    MainView& V() const { return *_view; }
    void InitMain();
    void RefreshCoin();
    void RefreshDiamond();
    void SetLevelName();
    void StartPress(bool hasPointer, float x, float y);
    void CoinPulse();
    void WriteMainViewPropBtnPos();
    void CancelTimers();

    MainView* _view;
    engine::Timer _offlintTimer;
    engine::Timer _diamondOfflineTimer;
    engine::Timer _luckyDrawTimer;
    engine::Timer _startTimer;
    std::int64_t _diamondOfflineTime = 0;
    float _curTime = 0;
    bool _isClickOffline = false;
    engine::Tween _coinTweener;
    std::string _mainAtlas;
    bool _isExtend = false;
    bool _isClickBtnProp = false;
    std::map<engine::RectTransform*, engine::Vec2> _fingerHome;
    // The coins of a collection, captured when it is paid; the burst only announces them.
    int _collectCoin = 0;
    bool _collecting = false;
    bool _diamondBurst = false;
};
