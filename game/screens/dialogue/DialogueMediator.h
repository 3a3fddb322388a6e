#pragma once
// Shows NPC lines ("SHOW_DIALOGUE": a list; "SHOW_DIALOGUE_TIP": one tip). A start-of-level line holds
// the battle still while it is up and releases it when closed; an after-pass line hides the result
// screen until it is closed; a tip closes itself after a few seconds unless it waits for a tap.
//
// Whatever ends a request (its last tap, its timer, a newer request, or the screen being hidden by
// someone else) gives back what it took: the battle resumes and the level-start action runs, the result
// screen returns, and no panel stays up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "game/core/DialogData.h"

class DialogueView;
namespace engine {
class GameObject;
}

class DialogueMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "DIALOGUE";
    static constexpr float AUTO_CLOSE_TIME = 3.0f;
    static constexpr float CLICK_DELAY = 0.5f;
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float SLIDE_DISTANCE = 500.0f;
    /// A tip that waits for a tap still has a timer, far beyond any session.
    static constexpr float FIRST_CLICK_CLOSE_TIME = 100000.0f;

    explicit DialogueMediator(DialogueView* view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& n) override;
    void OnRegister() override;
    void OnRemove() override;

    void OnClick();
    /// The view was hidden while a request was still up.
    void OnViewHidden();

    const std::vector<DialogueVO>& Lines() const { return _dialogueVOs; }
    int Index() const { return _index; }
    /// A request is on screen.
    bool IsOpen() const { return _open; }
    /// The portraits of the request on screen (null entries for ones already gone).
    std::vector<engine::GameObject*> Portraits() const;

private:
    DialogueView* view() const;
    void ShowLines(std::vector<DialogueVO> lines);
    void ShowTip(DialogueVO line);
    void CreateNPC();
    void DestroyNPC();
    void Show();
    void Present(const std::string& text, float clickDelay, float slideDuration);
    void SetPanel(bool on);
    void Hide();
    /// Ends the request on screen: gives back the battle or the result screen and runs its callback.
    void Finish();
    /// A newer request replaces the one on screen; what the old one took is given back first.
    void Replace(bool nextPausesBattle, bool nextHidesResult, bool nextHasCallback);
    void PauseBattle();
    void ContinueBattle();

    std::vector<DialogueVO> _dialogueVOs;
    std::vector<std::uint64_t> _npcObjs;  // by object id, so a torn-down scene leaves nothing dangling
    int _index = 0;
    engine::Timer _autoCloseTimer;
    engine::Timer _clickTimer;
    engine::Tween _slide;
    engine::Tween _fade;
    bool _open = false;
    bool _battlePaused = false;
    bool _resultHidden = false;
};
