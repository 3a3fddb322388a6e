#pragma once
// Screen logic of the battle HUD: progress, run coins, marks, tips, boosts, settings and the hand-overs
// after a pass (to the result screen) and after a result (back to the main screen).
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"

class BattleView;
class UIItemIconRenderer;

class BattleMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "BATTLE";

    static constexpr const char* LEVEL_OUT = "anim_battleview_level_out";
    static constexpr const char* LEVEL_IN = "anim_battleview_level_in";
    static constexpr const char* LEVEL_RECOVER = "anim_battleview_level_recover";
    static constexpr const char* LEVEL_NEXT = "anim_battleview_level_nextlevel";
    static constexpr const char* LEVEL_PROGRESS_IN = "anim_battleview_progress_in";
    static constexpr const char* LEVEL_PROGRESS_OUT = "anim_battleview_progress_out";
    static constexpr const char* LEVEL_PROGRESS_MOVE = "anim_battleview_progress_move";
    static constexpr const char* ANIM_BG_OUT = "anim_battleview_bg_out";
    static constexpr const char* ANIM_BG_IN = "anim_battleview_bg_in";
    static constexpr const char* ANIM_EXIT_GAME = "anim_battleview_level_exit_to_main";
    static constexpr const char* ANIM_NEXT_LEVEL_EXIT_GAME = "anim_battleview_level_nextleveltomain";
    static constexpr const char* ANIM_ENTRY_MAIN = "anim_battleview_level_entry_to_main";
    static constexpr const char* SHAKE = "zhendong-01";
    static constexpr const char* UNSHAKE = "zhendong-02";

    explicit BattleMediator(BattleView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& n) override;
    void OnRegister() override;
    void OnRemove() override;

    /// Progress p in [0, 1]: the bar keeps 1 - p of its length, the text the percentage still to clear.
    void SetProgress(float p);
    /// Fills the strip for the 0-based level index `curLevel`: previous, current and the next two.
    void SetLevelStrip(int curLevel);
    /// State of the five boost buttons and the use counter.
    void RefreshBattleItems();
    void ResetBattleItemUseTimes() { _useBattleItemTimes = 0; }

    bool CrossLevel() const { return _crossLevel; }
    bool IsMark() const { return _isMark; }
    int UseBattleItemTimes() const { return _useBattleItemTimes; }
    bool ProgressParked() const { return _progressParked; }

private:
    BattleView* view() const;
    void Init();
    /// A new icon at the end of the strip; null when its resource is broken.
    UIItemIconRenderer* AddItemIcon();
    void BossTips(bool boss);
    void CloseTips();
    void Mark(bool on);
    void PassGame();
    void EndGame();
    void Hide();
    void ExitGame();
    void CoinPulse();
    void FadeMarks(float alpha, float duration);
    void SetBattleItemPanel(bool open);
    void CloseBattleItemPanel();
    void PressBattleItem(int index);
    void PressSetting();
    void CloseSetting();
    void MoveDrawer(float x);
    void ShowSharePanel(bool open);
    void RefreshSound();
    void RefreshShake();
    void RefreshShareBadges();
    void ShareResult(bool ok);
    /// Parks the progress widget off screen or puts it home: an absolute state, so out and back
    /// moves can never add up to leave it off screen.
    void SetProgressParked(bool parked);

    bool _crossLevel = false;
    bool _isMark = false;
    int _useBattleItemTimes = 0;
    std::string _progressText;  // the progress line, rewritten in place
    bool _progressParked = false;
    bool _hideWanted = false;
    engine::Tween _coinTweener;
    engine::Timer _exitTimer;
    engine::Timer _passTimer;
    engine::Timer _entryTimer;
};
