/*
 * Fills the chapter rows of the level view and runs their slide animations, driven by three
 * notifications. A show compares the player's level with THRESHOLDS: rows below it are passed, the
 * first one not below it is current and the rest are locked; then the rows slide in. An item hide
 * slides the rows out and hides the close button, and an item show brings both back.
 */
#include "game/screens/level/LevelMediator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/UINotifications.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/screens/level/LevelNewItemComponent.h"
#include "game/screens/level/LevelView.h"

using velmoraGame::LevelNewItemComponent;

LevelMediator::LevelMediator(LevelView* view) : engine::Mediator(NAME, view) {}

LevelView* LevelMediator::view() const { return View<LevelView>(); }

std::vector<std::string> LevelMediator::ListNotificationInterests() const {
    return {UINotifications::LEVEL_VIEW_SHOW, UINotifications::LEVEL_VIEW_ITEM_HIDE,
            UINotifications::LEVEL_VIEW_ITEM_SHOW};
}

void LevelMediator::HandleNotification(const engine::Notification& n) {
    if (n.Name() == UINotifications::LEVEL_VIEW_SHOW) SetView();
    else if (n.Name() == UINotifications::LEVEL_VIEW_ITEM_HIDE) SetItemHide();
    else if (n.Name() == UINotifications::LEVEL_VIEW_ITEM_SHOW) SetItemShow();
}

void LevelMediator::SetView() {
    LevelView* v = view();
    const int level = GameData::ActualLevel();
    int current = -1;
    const engine::Material grey = engine::Material::Grey;
    if (auto* title = v->Root() ? v->Root()->transform().Find("tran_top/txt_title") : nullptr)
        if (auto* t = title->gameObject().GetComponent<engine::Text>())
            t->SetText(GameText::Format(GameText::UNLOCK, static_cast<long long>(level)));
    for (size_t i = 0; i < v->levelItems.size(); ++i) {
        LevelNewItemComponent* row = v->levelItems[i];
        row->SetItemText(static_cast<int>(i));
        row->SetBtnClick();
        // A row beyond the thresholds has nothing to show progress against.
        if (i >= THRESHOLDS.size()) continue;
        const int t = THRESHOLDS[i];
        // The comparison is strict, so a chapter stays current while the level equals its
        // threshold. At level 25 the rows for 5, 10 and 20 are passed and the row for 40 is
        // current with 25/40; at level 40 it still is, with 40/40.
        if (t < level) {
            if (row->txtProgress) row->txtProgress->SetText(GameText::Format("({0}/{0})", static_cast<long long>(t)));
            row->SetImageDark();
            continue;
        }
        current = static_cast<int>(i);
        if (row->txtProgress)
            row->txtProgress->SetText(GameText::Format("({0}{1}</color>/{2})",
                                                       {"<color=#00ffffff>", std::to_string(level), std::to_string(t)}));
        row->SetImageActive();
        // The later rows are filled here because the break below ends the outer loop before it
        // reaches them.
        for (size_t j = i + 1; j < v->levelItems.size(); ++j) {
            LevelNewItemComponent* later = v->levelItems[j];
            later->SetItemText(static_cast<int>(j));
            if (later->txtProgress && j < THRESHOLDS.size())
                later->txtProgress->SetText(GameText::Format("(0/{0})", static_cast<long long>(THRESHOLDS[j])));
            later->SetImageGray(&grey);
            // Locked rows take no taps.
            if (later->btnClick) later->btnClick->onClick.RemoveAllListeners();
        }
        break;
    }
    // From the third row on, the list is scrolled and the slide starts one row before the current
    // one. With current at 3 the position is 4/13, about 0.31, and the slide starts at index 2. If
    // every threshold is passed, current stays -1, the scroll position is left alone and the slide
    // starts at index 0.
    size_t start = 0;
    if (current >= 0 && current + 1 >= 3) {
        if (v->srlRect) v->srlRect->SetVerticalNormalizedPosition(static_cast<float>(current + 1) / 13.0f);
        start = static_cast<size_t>(current - 1);
    }
    SlideIn(start);
}

void LevelMediator::SlideIn(size_t from) {
    LevelView* v = view();
    for (size_t k = from; k < v->levelItems.size(); ++k) {
        auto* rt = v->levelItems[k]->gameObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        // Each run starts from the outer position, wherever the row stood. The delay uses the
        // row's own index, not its distance from the first one moved: index 4 waits 0.2 s even
        // when it leads.
        rt->SetAnchoredPositionX(ROW_OUT_X);
        engine::DOAnchorPosX(*rt, ROW_IN_X, SLIDE_TIME)
            .SetDelay(static_cast<float>(k) * SLIDE_STEP)
            .SetEase(engine::Ease::OutQuad)
            .SetAutoKill(true);
    }
}

void LevelMediator::SetItemHide() {
    LevelView* v = view();
    v->btnClose->gameObject().SetActive(false);
    for (size_t k = 0; k < v->levelItems.size(); ++k) {
        auto* rt = v->levelItems[k]->gameObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        engine::DOAnchorPosX(*rt, ROW_OUT_X, SLIDE_TIME)
            .SetDelay(static_cast<float>(k) * SLIDE_STEP)
            .SetEase(engine::Ease::OutQuad)
            .SetAutoKill(true);
    }
}

void LevelMediator::SetItemShow() {
    view()->btnClose->gameObject().SetActive(true);
    SlideIn(0);
}
