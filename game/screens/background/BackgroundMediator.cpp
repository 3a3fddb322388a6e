/*
 * Swaps and moves the background made of scrolling pieces. A notification leads either to SetItem,
 * which replaces the piece set and tints the backdrop, or to the zoom and drift inherited from the
 * base class, applied to the root that holds the pieces. Ids run from 1 to BG_COUNT, while the
 * tester's indices and the colour array start at 0.
 */
#include "game/screens/background/BackgroundMediator.h"

#include <algorithm>

#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "game/core/UINotifications.h"
#include "game/data/ResPath.h"
#include "game/screens/background/BackgroundLevel.h"
#include "game/screens/background/BackgroundView.h"
#include "game/screens/background/UIBackgroundItem.h"

using UN = UINotifications;

namespace {
constexpr engine::Color Rgb255(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
}  // namespace

// Three colours repeat over the ids: 1 and 4 share the first, 2 and 5 the second, 3 and 6 the
// third.
engine::Color BackgroundMediator::BgColor(int id) {
    switch ((id - 1) % 3) {
        case 0: return Rgb255(22, 14, 44);
        case 1: return Rgb255(6, 40, 74);
        default: return Rgb255(117, 37, 34);
    }
}

BackgroundMediator::BackgroundMediator(BackgroundView* view) : ZoomingBackgroundMediator(UN::BACKGROUND, view) {
    for (int id = 1; id <= BG_COUNT; ++id) _bgColors[static_cast<size_t>(id - 1)] = BgColor(id);
}

BackgroundView* BackgroundMediator::view() const { return View<BackgroundView>(); }

void BackgroundMediator::HandleNotification(const engine::Notification& n) {
    const std::string& name = n.Name();
    if (name == UN::BG_INIT || name == UN::BG_CHANGE) {
        ChangeBg();
    } else if (name == UN::BG_ZOOM) {
        // A notification without a bool body counts as false and zooms out to the battle scale.
        Zoom(n.BodyOr<bool>(false));
    } else if (name == UN::BG_CHANGE_TEST) {
        const int* index = TestIndex(n);
        if (!index) return;
        // The tester panel may ask for any index; one without a template keeps the current set.
        if (*index < 0 || *index >= BG_COUNT) {
            engine::Log::Error("[Background] no background for index " + std::to_string(*index));
            return;
        }
        // Index 5 becomes id 6, the last one.
        SetItem(*index + 1);
    }
    // "BG_MOVE" has no sender and does nothing.
}

void BackgroundMediator::ChangeBg() {
    BackgroundView* v = view();
    if (!v || !v->rootItem) return;
    // The 0 of a missing level row becomes 1, and an id of 9 becomes 6.
    int id = std::clamp(LevelBgID(), 1, BG_COUNT);
    // An unchanged id keeps its pieces and their scroll positions. _curID starts at 0, which is no
    // valid id, so the first call builds a set.
    if (id != _curID) SetItem(id);
    ResetZoom(v->rootItem->transform());
}

// `id` must lie within 1 to BG_COUNT, as it indexes the colours unchecked; both callers ensure
// this.
void BackgroundMediator::SetItem(int id) {
    BackgroundView* v = view();
    if (!v || !v->rootItem) return;
    _curID = id;
    if (v->item) {
        v->item->SetDestroy();
        // Cleared at once, so that Zoom finds null and not the destroyed set if the new template
        // cannot be made.
        v->item = nullptr;
    }
    std::string path = std::string(ResPath::BACKGROUND_ITEM) + std::to_string(id);
    if (engine::GameObject* go = engine::Templates::Instantiate(path, &v->rootItem->transform())) {
        v->item = go->GetComponent<UIBackgroundItem>();
        if (v->item)
            v->item->Play();
        else
            engine::Log::Error("[Background] " + path + " has no UIBackgroundItem");
    }
    if (v->rimgBgLong) v->rimgBgLong->SetColor(_bgColors[static_cast<size_t>(id - 1)]);
}

void BackgroundMediator::Zoom(bool zoomIn) {
    BackgroundView* v = view();
    if (!v || !v->rootItem) return;
    ZoomAndDrift(v->rootItem->transform(), zoomIn);
    // A zoom in either direction also sets the pieces scrolling, since UIBackgroundItem::Start
    // leaves them paused.
    if (v->item) v->item->Play();
}

void BackgroundMediator::Move() {
    BackgroundView* v = view();
    if (!v || !v->rootItem) return;
    engine::RectTransform* rt = v->rootItem;
    // Sideways only: the y of the root stays as it is.
    rt->SetAnchoredPosition(DriftStep(rt->anchoredPosition(), false));
}
