/*
 * Runs the lucky draw as a chain of timed steps, each started when the one before completes:
 * closed box, fast spins, slow spin, stop, confirm button. The result is fixed in LuckDrawInit and
 * kept in _drawVo until ClickConfirm grants it, so the animation has no influence on the prize.
 * One timer and one tween handle carry the chain, and StopAll breaks it off when the screen is
 * initialised again or the mediator is removed.
 */
#include "game/screens/luckydraw/LuckyDrawBoxMediator.h"

#include "engine/io/Log.h"
#include "engine/mvc/Notification.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"
#include "game/data/LuckyDrawManager.h"
#include "game/screens/luckydraw/LuckyDrawBoxView.h"

using UN = UINotifications;
using VN = ViewNames;

namespace {
void SetActive(engine::Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}
void SetReelX(engine::Transform& reel, float x) {
    engine::Vec3 p = reel.localPosition();
    p.x = x;
    reel.SetLocalPosition(p);
}
}  // namespace

LuckyDrawBoxMediator::LuckyDrawBoxMediator(LuckyDrawBoxView* view) : engine::Mediator(NAME, view), _view(view) {}

void LuckyDrawBoxMediator::OnRemove() {
    // The timer and tween callbacks use this mediator and its view, so they are stopped before it
    // goes.
    StopAll();
    engine::Mediator::OnRemove();
}

std::vector<std::string> LuckyDrawBoxMediator::ListNotificationInterests() const { return {UN::LUCK_DRAW_BOX_INIT}; }

void LuckyDrawBoxMediator::OnRegister() { V().btnConfirm->onClick.AddListener([this] { ClickConfirm(); }); }

void LuckyDrawBoxMediator::HandleNotification(const engine::Notification& n) {
    if (n.Name() == UN::LUCK_DRAW_BOX_INIT) LuckDrawInit();
}

void LuckyDrawBoxMediator::StopAll() {
    _boxTimer.Cancel();
    _reelTween.Kill();
}

void LuckyDrawBoxMediator::LuckDrawInit() {
    LuckyDrawBoxView& v = V();
    // A chain still running from an earlier opening would otherwise go on moving the reel and show
    // the button too early.
    StopAll();
    SetActive(v.TreasureBox, true);
    SetActive(v.BoxItemTransform, false);
    SetActive(&v.btnConfirm->transform(), false);
    v.AnimationTransform->SetLocalPosition({0, 0, 0});

    const std::vector<LuckyDrawStruct>& rows = ConfigManager::Instance().LuckyDrawJson;
    const float cost = GameData::GetFireCost(GameData::GetFirePowerData());
    for (size_t i = 0; i < rows.size() && i < v.ItemNumsTexts.size(); ++i) {
        // Rows of types 6 and 7 show coins scaled by the current fire cost: a cost of 50 and an
        // AddNum of 20 give 1000. Other cells keep their template text.
        if (rows[i].Type != 6 && rows[i].Type != 7) continue;
        const float coins = cost * static_cast<float>(rows[i].AddNum);
        v.ItemNumsTexts[i]->SetText("+ " + GameUtils::FloatToUnit(coins));
    }

    _drawVo = LuckyDrawManager::Instance().LuckyDraw();
    if (!_drawVo) {
        // Today's draw is used already (the main screen only opens this while it is not): nothing to show.
        engine::Log::Warn("[LUCKYDRAWBOX] opened with today's draw used; nothing is drawn");
        UIManager::Instance().HideView(VN::LUCK_BOX_DRAW_VIEW);
        return;
    }
    // The weak pointer expires with the mediator, so a late timer does nothing.
    _boxTimer = engine::Timer::Register(BOX_TIME, [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) TreasureBoxOpenFinish();
    });
}

void LuckyDrawBoxMediator::TreasureBoxOpenFinish() {
    LuckyDrawBoxView& v = V();
    SetActive(v.TreasureBox, false);
    SetActive(v.BoxItemTransform, true);
    // Five runs of 0.6 s over eight cells, 8 * 420 = 3360 units, each restarting from the
    // beginning: 3 s in all.
    _reelTween = engine::DOLocalMoveX(*v.AnimationTransform, -_itemWide * 8, 0.6f)
                     .SetLoops(5, engine::LoopType::Restart)
                     .SetEase(engine::Ease::Linear)
                     .SetAutoKill(true)
                     .OnComplete([this] { SpinSlow(); });
}

void LuckyDrawBoxMediator::SpinSlow() {
    engine::Transform& reel = *V().AnimationTransform;
    SetReelX(reel, -8);
    _reelTween = engine::DOLocalMoveX(reel, -_itemWide * 8, 0.8f)
                     .SetEase(engine::Ease::Linear)
                     .SetAutoKill(true)
                     .OnComplete([this] { SpinStop(); });
}

void LuckyDrawBoxMediator::SpinStop() {
    engine::Transform& reel = *V().AnimationTransform;
    SetReelX(reel, -8);
    // Types count from 1 and cells from 0: type 3 stops at -840, type 1 at 0. The run takes 1 s
    // whatever the distance.
    const float stop = _drawVo ? -_itemWide * static_cast<float>(_drawVo->type - 1) : 0.0f;
    _reelTween = engine::DOLocalMoveX(reel, stop, 1.0f)
                     .SetEase(engine::Ease::Linear)
                     .SetAutoKill(true)
                     .OnComplete([this] { BoxItemDrawFinish(); });
}

void LuckyDrawBoxMediator::BoxItemDrawFinish() { SetActive(&V().btnConfirm->transform(), true); }

void LuckyDrawBoxMediator::ClickConfirm() {
    // Granted once: the prize is taken out of the screen before it is granted.
    std::optional<LuckyDrawVO> vo = std::move(_drawVo);
    // A moved-from optional still counts as holding a value, so without the reset a second press
    // would grant again.
    _drawVo.reset();
    SetActive(&V().btnConfirm->transform(), false);
    if (vo) LuckyDrawManager::Instance().AddLuckyDraw(*vo);
    UIManager::Instance().HideView(VN::LUCK_BOX_DRAW_VIEW);
}
