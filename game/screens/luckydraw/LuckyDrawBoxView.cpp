/*
 * Binds the lucky draw's template parts, plays the popup's opening and closing animation and keeps
 * the decorative tweens running while it is shown. OnLoad creates the view, OnInit fills the
 * pointers and then registers the mediator that uses them, and OnShow and OnHide start and stop
 * the movement.
 */
#include "game/screens/luckydraw/LuckyDrawBoxView.h"

#include <memory>
#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/data/GameText.h"
#include "game/screens/luckydraw/LuckyDrawBoxMediator.h"

void LuckyDrawBoxView::OnShow(std::function<void()> callback) {
    // Read before the base call, which changes the shown state: the opening animation plays just
    // on a real opening. Cancelling the pending hide keeps a reopened popup from vanishing when
    // the old delay ends.
    const bool wasShown = IsShow();
    CancelPendingHide();
    BaseView::OnShow(std::move(callback));
    if (!wasShown && Root()) _anim.In();
    StartDecorations();
}

void LuckyDrawBoxView::OnHide(std::function<void()> /*callback*/) {
    if (!IsShow()) return;
    StopDecorations();
    _anim.Out();
    // The root stays active until the closing animation has played.
    HideRootAfter(PopupAnim::OUT_TIME);
}

void LuckyDrawBoxView::OnInit() {
    BaseView::OnInit();
    engine::UiBinder b(PATH, Root());
    if (!Root()) return;
    btnConfirm = b.Get<engine::Button>("boxItemPanel/btn_conofirm");
    TreasureBox = &b.Find("TreasureBox");
    BoxItemTransform = &b.Find("boxItemPanel");
    TitleText = b.Get<engine::Text>("boxItemPanel/txtTitle");
    AnimationTransform = &b.Find("boxItemPanel/animationParent");
    btn_conofirm_text = b.Get<engine::Text>("boxItemPanel/btn_conofirm/Text");
    // Cell i is named item i + 1, so index 0 holds item1 and index 7 holds item8.
    for (int i = 0; i < CELLS; ++i)
        ItemNumsTexts[static_cast<size_t>(i)] =
            b.Get<engine::Text>("boxItemPanel/animationParent/itemList/item" + std::to_string(i + 1) + "/nums");
    if (auto* t = Root()->transform().Find("TreasureBox/img_chest")) _chest = t;
    if (auto* t = Root()->transform().Find("TreasureBox/img_rays")) _boxRays = t;
    if (auto* t = Root()->transform().Find("boxItemPanel/img_rays")) _rays = t;

    _anim.Bind(b.TryGet<engine::CanvasGroup>(""), {});
    TitleText->SetText(GameText::LUCKYDRAW);
    btn_conofirm_text->SetText(GameText::LUCKYDRAW_CONFIRM);
    // Registered last, because the mediator adds its listener to btnConfirm on registration.
    GameFacade::Instance().RegisterMediator(std::make_shared<LuckyDrawBoxMediator>(this));
}

void LuckyDrawBoxView::StartDecorations() {
    // These tweens loop without end, so old ones are killed before new ones start on the same
    // objects.
    StopDecorations();
    if (_chest) {
        // Starting at -6 makes the chest swing evenly between -6 and 6 degrees, 0.25 s each way.
        _chest->SetLocalRotation(-6);
        _chestTween = engine::DOLocalRotate(*_chest, 6, 0.25f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (_boxRays)
        _boxRaysTween = engine::DOLocalRotate(*_boxRays, -360, 8.0f, engine::RotateMode::FastBeyond360)
                            .SetEase(engine::Ease::Linear)
                            .SetLoops(-1, engine::LoopType::Restart);
    if (_rays)
        _raysTween = engine::DOLocalRotate(*_rays, 360, 12.0f, engine::RotateMode::FastBeyond360)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Restart);
}

void LuckyDrawBoxView::StopDecorations() {
    _chestTween.Kill();
    _boxRaysTween.Kill();
    _raysTween.Kill();
}

void LuckyDrawBoxView::OnRemove() {
    StopDecorations();
    // The name has to equal the one the mediator registered under.
    GameFacade::Instance().RemoveMediator(UINotifications::LUCKYDRAWBOX);
}

void LuckyDrawBoxView::OnLoad() {
    BaseView::OnLoad();
    CreateView(PATH, &UIManager::Instance().GetLayerTran(LAYER));
}
