/*
 * Plays dialogue lines over the game: a list advances a line at a time by clicks, and a tip also
 * closes itself by timer. Both ways in first call Replace to settle a dialogue that is still open,
 * then store the new lines, set _open and create the portraits before presenting. Finish takes the
 * lines out of the members, hides the view, gives back a hidden result view or a paused battle,
 * and runs the callback that is due.
 */
#include "game/screens/dialogue/DialogueMediator.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BallManager.h"
#include "game/battle/items/ItemManagers.h"
#include "game/battle/bullets/BulletManager.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameText.h"
#include "game/screens/dialogue/DialogueView.h"

DialogueMediator::DialogueMediator(DialogueView* view) : engine::Mediator(NAME, view) {}

DialogueView* DialogueMediator::view() const { return View<DialogueView>(); }

std::vector<std::string> DialogueMediator::ListNotificationInterests() const {
    return {UINotifications::SHOW_DIALOGUE, UINotifications::SHOW_DIALOGUE_TIP};
}

void DialogueMediator::OnRegister() {
    engine::Mediator::OnRegister();
    DialogueView* v = view();
    if (!v) return;
    v->btnClick->onClick.AddListener([this] { OnClick(); });
    SetPanel(false);
    v->btnClick->gameObject().SetActive(false);
    v->continueTxt->SetText(GameText::clickAndContinues);
    v->continueTxt->gameObject().SetActive(true);
    v->txtName->SetText(GameText::npcName);
}

void DialogueMediator::OnRemove() {
    // The auto-close timer calls into this object and the tweens move the view's objects, so they
    // are stopped before either goes away.
    _autoCloseTimer.Cancel();
    _clickTimer.Cancel();
    _slide.Kill();
    _fade.Kill();
    engine::Mediator::OnRemove();
}

void DialogueMediator::HandleNotification(const engine::Notification& n) {
    if (n.Name() == UINotifications::SHOW_DIALOGUE) {
        const auto* lines = n.BodyAs<std::vector<DialogueVO>>();
        // ShowLines reads the first line unchecked, so an empty list has to stop here.
        if (!lines || lines->empty()) {
            engine::Log::Error("DialogueVO is null");
            return;
        }
        ShowLines(*lines);
    } else if (n.Name() == UINotifications::SHOW_DIALOGUE_TIP) {
        const auto* line = n.BodyAs<DialogueVO>();
        if (!line) return;
        ShowTip(*line);
    }
}

void DialogueMediator::ShowLines(std::vector<DialogueVO> lines) {
    const DialogueType type = lines.front().type;
    // Replace is told what the new dialogue will do, so that a paused battle or hidden result view
    // is not brought back just to be taken away again.
    Replace(type == DialogueType::GameBegin, type != DialogueType::GameBegin,
            static_cast<bool>(lines.front().callback));
    _index = 0;
    _dialogueVOs = std::move(lines);
    _open = true;
    CreateNPC();
    if (type != DialogueType::GameBegin) {
        SetPanel(true);
        UIManager::Instance().HideView(ViewNames::RESULT_VIEW);
        // The result view is hidden for each type but GameBegin, yet only GameResult notes it for
        // Finish to show again.
        _resultHidden = type == DialogueType::GameResult;
    } else {
        PauseBattle();
        SetPanel(true);
    }
    Show();
}

void DialogueMediator::ShowTip(DialogueVO line) {
    Replace(false, false, static_cast<bool>(line.callback));
    _index = 0;
    _dialogueVOs = {std::move(line)};
    _open = true;
    CreateNPC();
    DialogueView* v = view();
    v->btnClick->gameObject().SetActive(false);
    SetPanel(true);
    const DialogueVO& vo = _dialogueVOs.front();
    // Despite its name, moveSpeed is passed as the slide's duration, so a larger value makes a
    // slower slide.
    Present(vo.content, CLICK_DELAY, vo.moveSpeed);
    // The timer ends the tip through OnClick, the same way as a tap.
    _autoCloseTimer = engine::Timer::Register(vo.firstClickStart ? FIRST_CLICK_CLOSE_TIME : AUTO_CLOSE_TIME,
                                              [this] { OnClick(); });
    v->objStar->SetActive(false);
}

void DialogueMediator::Replace(bool nextPausesBattle, bool nextHidesResult, bool nextHasCallback) {
    // Cancelled even if nothing is open, so that an old timer cannot close or unlock the dialogue
    // about to start.
    _autoCloseTimer.Cancel();
    _clickTimer.Cancel();
    if (!_open) return;
    // The old dialogue leaves the members before views and callbacks are called, so an
    // OnViewHidden during those calls finds _open false and does not finish it a second time.
    _open = false;
    const std::vector<DialogueVO> old = std::move(_dialogueVOs);
    _dialogueVOs.clear();
    if (_resultHidden && !nextHidesResult) UIManager::Instance().ShowView(ViewNames::RESULT_VIEW);
    _resultHidden = false;
    if (_battlePaused && !nextPausesBattle) ContinueBattle();
    // A start-of-level line that never got its tap still owes the level its start, unless the newer
    // line carries one of its own.
    const bool owesStart = !old.empty() && old.front().type == DialogueType::GameBegin;
    // Only a new GameBegin dialogue with a callback takes over the start. A tip passes false for
    // nextPausesBattle, so the old callbacks run even if the tip has one.
    if (owesStart && !(nextPausesBattle && nextHasCallback)) {
        for (const auto& vo : old)
            if (vo.callback) vo.callback();
    }
}

void DialogueMediator::PauseBattle() {
    // ContinueBattle undoes the three pauses below, but neither this time scale nor the bullet
    // clean.
    engine::Time::timeScale = 1;
    BulletManager::Instance().Clean();
    BallManager::Instance().Pause();
    RoleManager::Instance().PauseLeader(false, false);
    GameItemManager::Instance().PauseAllItems();
    _battlePaused = true;
}

void DialogueMediator::ContinueBattle() {
    // Replace and Finish can both come here; the flag lets one pause be undone only once.
    if (!_battlePaused) return;
    _battlePaused = false;
    BallManager::Instance().Continue();
    RoleManager::Instance().ContinueLeader(false, false);
    GameItemManager::Instance().ContinueAllItems();
}

void DialogueMediator::DestroyNPC() {
    // Looked up by id, so a portrait that has already been destroyed is skipped.
    for (std::uint64_t id : _npcObjs)
        if (engine::GameObject* go = engine::Scene::Current().FindById(id)) engine::GameObject::Destroy(go);
    _npcObjs.clear();
}

void DialogueMediator::CreateNPC() {
    DestroyNPC();
    DialogueView* v = view();
    for (size_t i = 0; i < _dialogueVOs.size(); ++i) {
        engine::GameObject* npc =
            engine::Templates::Instantiate(std::string(DialogueView::NPC_PATH) + std::to_string(i), v->tranNpc);
        if (!npc) {
            // The 0 keeps entry i in step with line i when a template gives no object; Portraits
            // returns null for it.
            _npcObjs.push_back(0);
            continue;
        }
        npc->SetActive(false);
        _npcObjs.push_back(npc->GetInstanceID());
    }
}

std::vector<engine::GameObject*> DialogueMediator::Portraits() const {
    std::vector<engine::GameObject*> out;
    for (std::uint64_t id : _npcObjs) out.push_back(id ? engine::Scene::Current().FindById(id) : nullptr);
    return out;
}

void DialogueMediator::Show() {
    view()->objStar->SetActive(true);
    Present(_dialogueVOs[static_cast<size_t>(_index)].content, CLICK_DELAY, SLIDE_TIME);
}

void DialogueMediator::Present(const std::string& text, float clickDelay, float slideDuration) {
    DialogueView* v = view();
    if (engine::GameObject* npc = _npcObjs.empty() ? nullptr : engine::Scene::Current().FindById(_npcObjs[0])) {
        if (auto* rt = npc->GetComponent<engine::RectTransform>()) {
            engine::Vec2 p = rt->anchoredPosition();
            // The slide ends at x 0 wherever it starts, so the portrait's own x only sets the
            // starting point.
            rt->SetAnchoredPosition({p.x - SLIDE_DISTANCE, p.y});
            _slide = engine::DOAnchorPosX(*rt, 0.0f, slideDuration).SetEase(engine::Ease::InQuart);
        }
        npc->SetActive(true);
    }
    // A fade still running would go on raising the alpha that is set to 0 next.
    _fade.Kill();
    v->canvasGroup->SetAlpha(0);
    // After 0.4 s of delay and 0.5 s of fade the group is fully visible at 0.9 s.
    _fade = engine::DOFade(*v->canvasGroup, 1.0f, 0.5f).SetDelay(0.4f);
    v->txtContent->SetText(text);
    _clickTimer.Cancel();
    engine::Button* click = v->btnClick;
    // OnClick and ShowTip switch the button off before presenting, and this timer brings it back,
    // so a quick second tap does not skip the new line.
    _clickTimer = engine::Timer::Register(clickDelay, [click] { click->gameObject().SetActive(true); }, nullptr,
                                          false, false, &click->gameObject());
}

void DialogueMediator::SetPanel(bool on) {
    DialogueView* v = view();
    // Opening the panel does not switch the button on; that is left to the timer in Present.
    if (!on) v->btnClick->gameObject().SetActive(false);
    v->tranDialogue->SetActive(on);
    v->objBg->SetActive(on);
}

void DialogueMediator::OnClick() {
    if (!_open || _dialogueVOs.empty()) return;
    if (_dialogueVOs.front().type == DialogueType::GameTip) {
        _autoCloseTimer.Cancel();
        Finish();
        return;
    }
    // With 3 lines, the first two clicks move to index 1 and 2, and the third reaches 3, the size,
    // and finishes.
    ++_index;
    if (static_cast<size_t>(_index) < _dialogueVOs.size()) {
        view()->btnClick->gameObject().SetActive(false);
        Show();
        return;
    }
    Finish();
}

void DialogueMediator::Finish() {
    // Moved out, with _open cleared, before Hide and the callbacks: OnViewHidden then does
    // nothing, and a callback may open a new dialogue without its lines being wiped here.
    const std::vector<DialogueVO> lines = std::move(_dialogueVOs);
    _dialogueVOs.clear();
    _open = false;
    Hide();
    const DialogueType type = lines.empty() ? DialogueType::GameTip : lines.front().type;
    if (type == DialogueType::GameTip) {
        if (!lines.empty() && lines.front().callback) lines.front().callback();
        return;
    }
    if (type == DialogueType::GameResult && _resultHidden) {
        _resultHidden = false;
        UIManager::Instance().ShowView(ViewNames::RESULT_VIEW);
    }
    if (type == DialogueType::GameBegin) {
        // The battle resumes before the callback, so the level-start action does not run against a
        // paused battle.
        ContinueBattle();
        // A start-of-level line always carries the level-start action.
        for (const auto& vo : lines)
            if (vo.callback) {
                vo.callback();
                // Stops at the first callback, so the start action runs once even if several lines
                // carry it.
                break;
            }
    }
}

void DialogueMediator::Hide() {
    _autoCloseTimer.Cancel();
    _clickTimer.Cancel();
    SetPanel(false);
    UIManager::Instance().HideView(ViewNames::DIALOGUE_VIEW);
}

void DialogueMediator::OnViewHidden() {
    // Covers a hide that did not come from Finish: the pause, the result view and the callback are
    // still settled. After Finish, _open is false and nothing is repeated.
    if (_open) Finish();
}
