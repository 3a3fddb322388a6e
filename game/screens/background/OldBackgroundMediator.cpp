/*
 * Shows the background as a single raw image: a level change swaps its texture, and the inherited
 * zoom and drift move its transform. Here _curID is not the background's id but the position in
 * TranBgs of the image to move, and it stays 0.
 */
#include "game/screens/background/OldBackgroundMediator.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/render/Texture.h"
#include "game/core/UINotifications.h"
#include "game/data/ResPath.h"
#include "game/screens/background/BackgroundLevel.h"
#include "game/screens/background/OldBackgroundView.h"

using UN = UINotifications;

OldBackgroundMediator::OldBackgroundMediator(OldBackgroundView* view) : ZoomingBackgroundMediator(UN::BACKGROUND, view) {}

OldBackgroundView* OldBackgroundMediator::view() const { return View<OldBackgroundView>(); }

void OldBackgroundMediator::HandleNotification(const engine::Notification& n) {
    const std::string& name = n.Name();
    if (name == UN::BG_INIT) {
        _curID = 0;
        ChangeBg();
    } else if (name == UN::BG_CHANGE) {
        ChangeBg();
    } else if (name == UN::BG_ZOOM) {
        Zoom(n.BodyOr<bool>(false));
    } else if (name == UN::BG_CHANGE_TEST) {
        const int* index = TestIndex(n);
        if (!index) return;
        SetTexture(*index);
    }
    // "BG_MOVE" has no sender and does nothing.
}

void OldBackgroundMediator::ChangeBg() {
    OldBackgroundView* v = view();
    if (!v || v->TranBgs.empty()) return;
    // The table's ids start at 1 and the texture list at 0: id 3 loads entry 2, and the 0 of a
    // missing level row is raised to 1 and loads entry 0.
    SetTexture(std::clamp(LevelBgID(), 1, static_cast<int>(ResPath::BACKGROUNDS.size())) - 1);
    // Done even when the texture stays the same, so a level change brings the main screen's scale
    // back at once.
    ResetZoom(v->TranBgs[static_cast<size_t>(_curID)]->transform());
}

// Takes an index from 0, unlike BackgroundMediator::SetItem, which takes an id from 1. A rejected
// index changes nothing on the screen.
void OldBackgroundMediator::SetTexture(int index) {
    OldBackgroundView* v = view();
    if (!v || !v->RImgBg) return;
    // The tester panel may ask for any index; one without a texture keeps the current one.
    if (index < 0 || static_cast<size_t>(index) >= ResPath::BACKGROUNDS.size()) {
        engine::Log::Error("[Background] no background for index " + std::to_string(index));
        return;
    }
    v->RImgBg->SetTexture(engine::Textures::Load(ResPath::BACKGROUNDS[static_cast<size_t>(index)]));
}

void OldBackgroundMediator::Zoom(bool zoomIn) {
    OldBackgroundView* v = view();
    if (!v || v->TranBgs.empty()) return;
    ZoomAndDrift(v->TranBgs[static_cast<size_t>(_curID)]->transform(), zoomIn);
}

void OldBackgroundMediator::Move() {
    OldBackgroundView* v = view();
    if (!v || v->TranBgs.empty()) return;
    engine::RectTransform* rt = v->TranBgs[static_cast<size_t>(_curID)];
    // Drifts on both axes, as nothing else in this mediator moves the image vertically.
    rt->SetAnchoredPosition(DriftStep(rt->anchoredPosition(), true));
}
